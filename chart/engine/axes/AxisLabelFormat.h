#pragma once
// Measuring label texts, which may hold several lines separated by carriage returns, and the
// dates that have a text.
#include <string_view>

class TTeeCanvas;
class TTeeCustomShape;

// The widest line of text with the surface's current font, and the number of lines. A last
// line after the final separator counts only when it is not empty; an empty text has no line.
// With asMarkup each line is measured as the markup it is drawn as: its tags take no room.
int MultiLineTextWidth(TTeeCanvas& canvas, std::string_view text, int& lines,
                       bool asMarkup = false);
// The height one of those lines takes with the surface's current font: a normal line, or as
// markup the height of what it shows (a break or a heading makes it taller). Markup that shows
// nothing still takes a normal line, as an empty plain line does.
int TextLineHeight(TTeeCanvas& canvas, std::string_view line, bool asMarkup);
// The height of all the lines of text, each as TextLineHeight gives it.
int MultiLineTextHeight(TTeeCanvas& canvas, std::string_view text, bool asMarkup);

// The value is a date of the years 1 to 9999, which date formats can write. The label step
// search also measures values far beyond (the user's step times the minimum, so a year-long
// step turns a date into a count of days); those are written as numbers rather than failing.
bool HasDateText(double value);

// A level line's exponent ("1E+3" written as 1 with +3) is written in a font this size for the
// labels' size, lifted this far for the line's height above where the line's mantissa stands.
int ExponentFontSize(int size);
int ExponentLift(int lineHeight);
// How far the raised exponent of a level line reaches past the line's top on the screen in the
// surface's current font (0 without an exponent): the room a frame or the panel's edge must
// leave it beyond the line's own. Aligned by its bottom the smaller exponent is lifted from the
// line's bottom, and reaches past the top by less.
int RaisedExponentRise(TTeeCanvas& canvas, std::string_view line, bool bottomAligned);
// How far the frame drawn round a label (a label item not transparent) reaches past its text on
// either side across the axis, in the surface's current font, its text turned by angle (0, 90,
// 180, 270 or a slant): the frame is wider than the text, centred on it.
int LabelFrameOverreach(TTeeCanvas& canvas, std::string_view text, bool horizontal, int angle);
// How much further the shape's frame reaches on every side than a frame of a pen one pixel wide
// without a shadow: half of a wider pen, and the shadow's offset.
int FramePenAndShadowReach(const TTeeCustomShape& shape);
// Calendar steps and alignment may be used between these limits: a year beyond either end is
// still a date.
bool CalendarCovers(double minimum, double maximum);
