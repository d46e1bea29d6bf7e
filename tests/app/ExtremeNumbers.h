#pragma once
// Every value a chart file can hold in a published number, as a chart text sets it: the walk of
// one element of a chart (a series, a function, a tool, a part of the chart itself). Each of the
// element's published numbers (those of its sub-objects and of its collections' first items too,
// stored or not) gets, in the rounds of the walk, each of the values below written into the
// chart's text at its place, and the text is read into a new chart, which then
// - paints (a paint without end runs into the test's time limit, naming nothing but the test);
// - shows in the chart editor on every page that shows the element with no message, no
//   exception and nothing saved changed;
// - saves in both stream forms, each reading back into a chart that saves the same text.
// A round gives every number a value of its own (the values turn with the number's place), so
// that few rounds give each number each value; a round that fails is tried again one number at a
// time, so that a fault is named by the number and value that make it.
#include <functional>
#include <string>
#include <vector>

class TChartEditForm;
class TCustomChart;
class TListBox;
class TObject;
class TTabSheet;

// The values of a float, as the text writes them: NaN, the infinities, 1e300 and the double's
// extremes; and of an integer, its type's extremes.
extern const char* const ExtremeFloatTexts[7];
extern const char* const ExtremeIntegerTexts[2];

// One published number of an element and the text of its value.
struct TNumberLine {
    std::string Path;  // below the element: "Pen.Width", "Ranges[0].Value"
    std::string Value;
};

// Where an element's numbers go in its chart's text: the block of the object of that name (the
// chart's own block for an empty name), each path after the prefix ("LeftAxis." for an axis).
struct TTextPlace {
    std::string Object;
    std::string Prefix;
};

// text with the line of each number put last among the properties of its object (or of its
// collection item), where the reader reads it last. A number of an item that the text holds no
// collection for has no place: it is left out, and its path added to unplaced.
std::string ChartTextWith(std::string text, const TTextPlace& place,
                          const std::vector<TNumberLine>& numbers,
                          std::vector<std::string>* unplaced = nullptr);

// The published numbers of element, integers and floats that a text can set: paths and whether
// each is a float.
struct TNumberSetting {
    std::string Path;
    bool Float;
};
std::vector<TNumberSetting> NumberSettings(TObject& element);

// What the chart editor is shown for the element: the form with the chart read from the text, on
// the pages that show the element. It raises, or fails with gtest, when it cannot get there.
using TEditorVisit = std::function<void(TChartEditForm& editor, TCustomChart& chart)>;

// The faults of one chart text: each a line naming the step ("painting raised: ...").
std::vector<std::string> ChartTextFaults(const std::string& text, const std::string& chartName,
                                         const TEditorVisit& visit);

// The walk of an element: its numbers in rounds through ChartTextFaults, a failed round again
// one number at a time. Returns the faults as lines "Path = VALUE: fault" (or the round's lines
// when no number alone makes them); tried counts the numbers walked.
std::vector<std::string> WalkExtremeNumbers(const std::string& chartText,
                                            const std::string& chartName, const TTextPlace& place,
                                            const std::vector<TNumberSetting>& numbers,
                                            const TEditorVisit& visit, int* unplaced = nullptr);

// Clicks every tab of every tab bar that shows under root, those that come into view as tabs
// are clicked too: a tab in view by a click on it, one beyond the bar's end as its scroll
// buttons and a click bring it. shown, when given, runs before the first click and after each.
void ShowEveryTab(TObject& root, const std::function<void()>& shown = {});
// Brings the sheet to the front of its page control so, by its tab; raises when it stays away.
void ClickSheet(TTabSheet* sheet);

// The editor's pages of the series of that name (its own form's tabs, then its data), and those
// of the chart's tool at index on the tools page, each tab clicked; shown as ShowEveryTab's.
TEditorVisit SeriesPages(const std::string& name, std::function<void()> shown = {});
TEditorVisit ToolPages(int index, std::function<void()> shown = {});
// A click on the list's item; raises when it stays unchosen.
void ClickListItem(TListBox* list, int index);
