#pragma once
// Each published setting of a chart element alone through a save: every single value (Boolean,
// enumeration, set, integer, real, colour, text) of the element, of the sub-objects it publishes
// and of the items of its collections is changed to another value, and, separately, set back to
// the value it had after such a change; each time the chart is written, its text form must
// convert back to the same bytes (the reader reads the text form through that conversion, so it
// reads as the binary form does), and the chart is read back, the element made anew by the
// reading, which must have the same published values, property by property.
#include <functional>
#include <string>
#include <vector>

#include "tests/app/PublishedComparison.h"

class TCustomChart;
class TObject;
struct TPropInfo;

struct TLostSetting {
    std::string Setting;  // its path below the element: "Pen.Visible", "Ranges[0].Color"
    std::string Step;     // "changed from 0 to 1", "set back to 0 after 1"
    std::vector<TPropertyDifference> Differences;
};

// The element's counterpart in a chart read back; none when it is missing.
using TFindReadBack = std::function<TObject*(TCustomChart& readBack)>;

struct TSettingsOutcome {
    int Tried = 0;  // settings changed and set back
    std::vector<TLostSetting> Lost;
};

// Every setting of element (in chart) alone through a save. A setting whose setter
// refuses every other value, or that the class keeps out of the stream at that value on purpose
// (its stored rule says so), is not tried. A series or tool is made anew by every reading, so one
// chart reads them all; an element the chart itself keeps (an axis, the pages) would keep what an
// earlier reading gave it, so freshChart reads each save into a new chart.
TSettingsOutcome SettingsThroughSaves(TCustomChart& chart, TObject& element,
                                      const TFindReadBack& findReadBack, bool freshChart = false);

// The paths of element's single settings ("Pen.Visible", "Ranges[0].Color"), those of its
// sub-objects and of the first items of its collections too; with neverStored, those its class
// never stores as well.
std::vector<std::string> SettingPaths(TObject& element, bool neverStored = false);
// The object holding the setting at path below element, and its entry; false when the path leads
// nowhere now.
bool ResolveSetting(TObject& element, const std::string& path, TObject*& holder,
                    const TPropInfo*& entry);

// Each setting of element (SettingPaths) in turn changed to the first other value its setter
// takes, visited, and set back to the value it had (visited again with visitSetBack). The element
// is asked for anew at each step: a visit may put another object in its place (a series changed
// to its own type). Returns the number of settings changed.
using TSettingVisit = std::function<void(const std::string& path, const std::string& step)>;
int ForEachSettingChanged(const std::function<TObject*()>& element, const TSettingVisit& visit,
                          bool visitSetBack);

// Every setting of element changed at once, each to the first other value its setter takes;
// the number changed.
int ChangeEverySetting(TObject& element);

// The losses as lines for a failure message.
std::string LostSettingsText(const std::vector<TLostSetting>& lost, size_t limit = 30);
