#pragma once
// Chart texts with a small markup: bold, italic, underline and strike-out, font changes, big and
// small, sub- and superscript, headings, preformatted text, centring, line breaks, a rule and
// inline images. The renderer walks the text tag by tag on a surface, changing the surface's font
// as tags come, and draws the runs or only measures them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/rtl/Exceptions.h"

class TTeeCanvas;
class TGraphic;
class TMemoryStream;

// A tag without its closing '>'.
class HtmlParserException : public Exception {
public:
    using Exception::Exception;
};

// Draws Text with its top-left corner at (X, Y), turned by Angle degrees (counter-clockwise on
// the screen) about that corner as a plain text is: its runs turn, pictures stand level at their
// turned places. Turned, a centred line centres within the text's own box (it turns with it).
void DrawMarkupText(TTeeCanvas& Surface, int X, int Y, std::string_view Text, double Angle = 0);
// The same walk from (0, 0) without drawing: the widest X reached and the tallest line met.
TSize MeasureMarkupText(TTeeCanvas& Surface, std::string_view Text);
// The same for a chart's own texts (titles, legend items, marks): a text the markup cannot read
// ("T < 300 K", a tag with a field it does not know) is drawn and measured as the characters it
// holds, in the surface's font, so that one such text does not stop the chart's whole drawing.
// Both leave the surface's font as they found it: a tag one text leaves open changes no other.
// A centred line (CENTER) centres within the text's own box, as wide as its widest line, and
// not on the whole surface: the text's box is where the chart placed it.
void DrawMarkupOrPlainText(TTeeCanvas& Surface, int X, int Y, std::string_view Text,
                           double Angle = 0);
// A line of a text of several lines drawn one by one (an annotation's): its centred lines centre
// within the whole text's box, BoxWidth wide and placed by the surface's alignment as the line is.
void DrawMarkupOrPlainText(TTeeCanvas& Surface, int X, int Y, std::string_view Text, double Angle,
                           int BoxWidth);
TSize MeasureMarkupOrPlainText(TTeeCanvas& Surface, std::string_view Text);
// The room a chart's text takes, as its plain form would: as wide as what it shows (the tags take
// none), as deep as all its lines (MeasureMarkupText gives one line's height). The surface's font
// is left as it was found, so that a box can be measured between drawings in its own font.
TSize MeasureMarkupOrPlainBlock(TTeeCanvas& Surface, std::string_view Text);

// Images: a new graphic for a file extension (with its dot, in capitals) or none, and a loader
// filling Stream from an address, answering 0 on success. Without either, images show a
// placeholder. A text's pictures are read once: drawing or measuring the same text again shows
// what was read then (for the last few texts; setting a hook forgets them). An image's width and
// height, from its tag or its picture, are at most 32767.
using TMarkupPictureForExtension = std::function<std::unique_ptr<TGraphic>(const std::string&)>;
using TMarkupLoadStream = std::function<int(const std::string& Source, TMemoryStream& Stream)>;
void SetMarkupImageHooks(TMarkupPictureForExtension PictureFor, TMarkupLoadStream Load);
// Each hook alone: the export unit serves the pictures, the URL unit the loads; empty until set.
void SetMarkupPictureHook(TMarkupPictureForExtension PictureFor);
void SetUrlReadHook(TMarkupLoadStream Load);
const TMarkupLoadStream& UrlReadHook();

// The style tags and saved fonts of the last text, oldest first; each text starts with both
// empty, so one text's unclosed tags never reach the next.
const std::vector<std::string>& MarkupStyleStack();
const std::vector<std::string>& MarkupFontStack();
