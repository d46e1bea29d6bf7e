// Every value a chart file can hold in a published number, for every registered series, function
// and tool on its sample chart and for the chart's own parts (its six axes as numbers, as dates,
// logarithmic and inverted, a custom axis, the legend, the titles, the walls, the 3-D view, the
// pages, the zoom and the panel): each number set as a chart text sets it to NaN, the infinities,
// 1e300, -1e300 and the extremes of its type, the chart then paints, shows in the chart editor on
// every page that shows the element (the series' own form and its data grid, the tool's form,
// the chart pages with the axis or title chosen) with no message and nothing changed, and saves
// in both forms into streams that read back (ExtremeNumbers.h). The classes are found as the
// end-to-end check finds them, never by a list of names; the walk is split into several tests
// (and ctest entries) that each walk every n-th element of a group.
#include <gtest/gtest.h>

#include <QTabBar>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "chart/editors/pages/AxisEditorTexts.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/pages/TitlesPage.h"
#include "chart/editors/pages/ToolsPage.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/export/ChartStream.h"
#include "platform/classes/Collection.h"
#include "platform/classes/PropInfo.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "tests/app/ExtremeNumbers.h"
#include "tests/app/GallerySamples.h"
#include "tests/app/HintPausesKept.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/SettingRoundTrips.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// --- The editor's pages, reached as the user reaches them.

// The chart's pages that show the part: on the axis page the walked axis, on the titles page the
// walked title.
std::vector<TTabSheet*> PagesOfPart(TChartEditForm& f, const std::string& part) {
    if (part.ends_with("Axis") || part.starts_with("CustomAxes")) return {f.TabAxis};
    if (part == "Legend") return {f.TabLegend};
    if (part.ends_with("Title") || part.ends_with("Foot")) return {f.TabTitle};
    if (part.ends_with("Wall")) return {f.TabWalls};
    if (part == "View3DOptions") return {f.Tab3D};
    if (part == "Pages") return {f.TabPaging};
    if (part.starts_with("SeriesGroups")) return {f.TabSeriesList};
    // The chart's own numbers and its look: the panel page, and the margins and zoom on the
    // general page.
    return {f.TabGeneral, f.TabPanel};
}

TEditorVisit ChartPages(const std::string& part) {
    return [part](TChartEditForm& f, TCustomChart& chart) {
        f.Show();
        ClickSheet(f.TabChart);
        for (TTabSheet* sheet : PagesOfPart(f, part)) {
            ClickSheet(sheet);
            TForm* page = f.SubPageForm(sheet->PageIndex());
            if (auto* axes = dynamic_cast<TFormTeeAxis*>(page))
                for (int i = 0; i < axes->LBAxes->Count(); ++i) {
                    const TChartAxis* axis = AxisOfListIndex(chart, i);
                    const TPropInfo* prop = chart.ClassType().Properties().Find(part);
                    const bool custom = part.starts_with("CustomAxes[") &&
                                        chart.CustomAxes()->Count() > 0 &&
                                        axis == chart.CustomAxes()->GetAxis(0);
                    if (custom || (prop && prop->GetObject && prop->GetObject(&chart) == axis))
                        ClickListItem(axes->LBAxes, i);
                }
            if (auto* titles = dynamic_cast<TFormTeeTitle*>(page))
                for (int i = 0; i < titles->CBTitles->Items()->Count(); ++i)
                    if (titles->CBTitles->Items()->Strings(i) == part) {
                        titles->CBTitles->SetItemIndex(i);
                        titles->CBTitles->OnChange(titles->CBTitles);
                    }
            ShowEveryTab(*sheet);
        }
    };
}

// --- The elements.

struct TWalked {
    std::string What;
    std::function<void(std::vector<std::string>& faults, int& numbers, int& unplaced)> Walk;
};

std::string TextOf(TCustomChart& chart) {
    TMemoryStream s;
    WriteChartStream(chart, s, true, true);
    return std::string(s.Memory(), size_t(s.Size()));
}

// Each number is walked once for the class that holds it: a pen, the marks or a pointer that
// many series publish are walked on the first of them, each series' own numbers on it.
std::vector<TNumberSetting> NumbersNotYetWalked(TObject& element) {
    static std::set<std::string> walked;
    std::vector<TNumberSetting> out;
    for (const TNumberSetting& s : NumberSettings(element)) {
        TObject* holder = nullptr;
        const TPropInfo* prop = nullptr;
        if (!ResolveSetting(element, s.Path, holder, prop)) continue;
        if (walked.insert(holder->ClassName() + "." + prop->Name).second) out.push_back(s);
    }
    return out;
}

void WalkElement(TGalleryRoundTrip& trip, TComponent& element, const TEditorVisit& visit,
                 std::vector<std::string>& faults, int& numbers, int& unplaced) {
    NameSampleComponents(trip);
    const std::vector<TNumberSetting> settings = NumbersNotYetWalked(element);
    numbers += int(settings.size());
    faults = WalkExtremeNumbers(TextOf(*trip.Chart), trip.Chart->Name(), {element.Name(), ""},
                                settings, visit, &unplaced);
}

std::vector<TWalked> SeriesElements() {
    std::vector<TWalked> out;
    for (const TGalleryKey& key : GalleryKeys()) {
        if (key.Function || key.Variant != 0) continue;
        out.push_back({EntryName(key), [key](auto& faults, int& numbers, int& unplaced) {
                           TGalleryRoundTrip trip(EntryOf(key));
                           MakeSeriesSample(trip, key);
                           WalkElement(trip, *trip.Series, SeriesPages(trip.Series->Name()), faults,
                                       numbers, unplaced);
                       }});
    }
    for (TClass cls : StreamOnlyClasses({})) {
        if (!cls->InheritsFrom(TChartSeries::StaticClass())) continue;
        out.push_back({cls->ClassName(), [cls](auto& faults, int& numbers, int& unplaced) {
                           TGalleryRoundTrip trip(cls);
                           WalkElement(trip, *trip.Series, SeriesPages(trip.Series->Name()), faults,
                                       numbers, unplaced);
                       }});
    }
    return out;
}

std::vector<TWalked> FunctionElements() {
    std::vector<TWalked> out;
    for (const TGalleryKey& key : GalleryKeys()) {
        if (!key.Function || key.Variant != 0) continue;
        out.push_back({EntryName(key), [key](auto& faults, int& numbers, int& unplaced) {
                           TGalleryRoundTrip trip(EntryOf(key));
                           if (!MakeFunctionSample(trip, key)) return;
                           NameSampleComponents(trip);
                           WalkElement(trip, *trip.Function(), SeriesPages(trip.Series->Name()),
                                       faults, numbers, unplaced);
                       }});
    }
    return out;
}

std::vector<TWalked> ToolElements() {
    std::vector<TWalked> out;
    for (int i = 0; i < ToolTypeList().Count(); ++i) {
        const TClass cls = ToolTypeList().GetItem(i);
        out.push_back({cls->ClassName(), [cls](auto& faults, int& numbers, int& unplaced) {
                           TGalleryRoundTrip trip(ToolSampleSeriesClass(cls));
                           TTeeCustomTool* tool = AddToolSample(trip, cls);
                           WalkElement(trip, *tool, ToolPages(trip.Chart->Tools().IndexOf(tool)),
                                       faults, numbers, unplaced);
                       }});
    }
    return out;
}

// The chart's parts on a line chart: its own numbers, and each object it publishes (its custom
// axes' first). kind "numeric" keeps the axes as they are; "date-time" makes the bottom axis show
// dates, the left one logarithmic and both inverted.
std::vector<TWalked> ChartPartElements(const std::string& kind) {
    auto prepare = [kind](TGalleryRoundTrip& trip) {
        new TChartAxis(trip.Chart->CustomAxes());
        if (kind == "numeric") return;
        trip.Series->XValues().SetDateTime(true);
        for (int i = 0; i < trip.Series->Count(); ++i) {
            trip.Series->XValues().SetValue(i, 46000 + i);
            trip.Series->YValues().SetValue(i, 1 + i * i);
        }
        trip.Chart->LeftAxis()->SetLogarithmic(true);
        trip.Chart->LeftAxis()->SetInverted(true);
        trip.Chart->BottomAxis()->SetInverted(true);
    };
    TGalleryRoundTrip probe(&TLineSeries::StaticClass());
    prepare(probe);
    // What every control publishes (its place on its form, its constraints, cursor and tag) is
    // the form's, not the chart's.
    auto controls = [](const std::string& name) {
        return TWinControl::StaticClass().Properties().Find(name) != nullptr;
    };
    std::vector<std::string> parts = {""};
    for (const TPropInfo& prop : probe.Chart->ClassType().Properties()) {
        if (prop.Kind != tkClass || !prop.GetObject || controls(prop.Name)) continue;
        TObject* sub = prop.GetObject(probe.Chart);
        if (!sub || dynamic_cast<TComponent*>(sub)) continue;
        if (kind != "numeric" && !dynamic_cast<TChartAxis*>(sub) && prop.Name != "CustomAxes")
            continue;
        parts.push_back(dynamic_cast<TCollection*>(sub) ? prop.Name + "[0]" : prop.Name);
    }
    std::vector<TWalked> out;
    for (const std::string& part : parts)
        out.push_back({"chart " + kind + " " + (part.empty() ? "(its own numbers)" : part),
                       [part, prepare, controls](auto& faults, int& numbers, int& unplaced) {
                           TGalleryRoundTrip trip(&TLineSeries::StaticClass());
                           prepare(trip);
                           NameSampleComponents(trip);
                           std::vector<TNumberSetting> settings;
                           for (const TNumberSetting& s : NumberSettings(*trip.Chart)) {
                               const bool own = s.Path.find_first_of(".[") == std::string::npos &&
                                                !controls(s.Path);
                               if (part.empty() ? own
                                                : s.Path.starts_with(part + ".") ||
                                                      s.Path.starts_with(part + "[")) {
                                   settings.push_back(s);
                                   if (!part.empty())
                                       settings.back().Path.erase(0, part.size() + 1);
                               }
                           }
                           numbers += int(settings.size());
                           const std::string prefix = part.empty() ? "" : part + ".";
                           faults = WalkExtremeNumbers(TextOf(*trip.Chart), trip.Chart->Name(),
                                                       {"", prefix}, settings, ChartPages(part),
                                                       &unplaced);
                       }});
    return out;
}

struct TShard {
    const char* Group;
    int Index;
    int Count;
};

std::string ShardName(const ::testing::TestParamInfo<TShard>& info) {
    return std::string(info.param.Group) + std::to_string(info.param.Index);
}

class ExtremeNumbersWalk : public ::testing::TestWithParam<TShard> {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }

private:
    THintPausesKept FHintPauses;
};

TEST_P(ExtremeNumbersWalk, EveryNumberAtEveryExtremeShowsPaintsAndSaves) {
    const TShard shard = GetParam();
    const std::string group = shard.Group;
    // Repeated in one run with every other test (scripts/repeat-tests), the series are walked in
    // their first share only: all of them would take longer than a program may run there.
    if (group == "Series" && shard.Index > 0 && std::getenv("KV_SHUFFLED_REPEATS"))
        GTEST_SKIP() << "the series' other shares run under ctest";
    const std::vector<TWalked> elements = group == "Series"       ? SeriesElements()
                                          : group == "Functions"  ? FunctionElements()
                                          : group == "Tools"      ? ToolElements()
                                          : group == "ChartParts" ? ChartPartElements("numeric")
                                                                  : ChartPartElements("date-time");
    // KV_WALK_ONLY names the elements to walk alone, by a part of their names, when a fault is
    // looked into.
    const char* only = std::getenv("KV_WALK_ONLY");
    int walked = 0, numbers = 0, unplaced = 0;
    for (size_t i = size_t(shard.Index); i < elements.size(); i += size_t(shard.Count)) {
        const TWalked& element = elements[i];
        if (only && element.What.find(only) == std::string::npos) continue;
        SCOPED_TRACE(element.What);
        std::cout << "walking " << element.What << std::endl;
        std::vector<std::string> faults;
        try {
            element.Walk(faults, numbers, unplaced);
        } catch (const std::exception& e) {
            faults.push_back(std::string("the walk raised: ") + e.what());
        }
        ++walked;
        std::string text;
        for (size_t f = 0; f < faults.size() && f < 40; ++f) text += "\n  " + faults[f];
        EXPECT_TRUE(faults.empty()) << element.What << ":" << text;
    }
    std::cout << "Walked " << walked << " elements, " << numbers << " numbers (" << unplaced
              << " in collection items the text holds none of)\n";
    EXPECT_TRUE(walked > 0 || only);
}

INSTANTIATE_TEST_SUITE_P(, ExtremeNumbersWalk,
                         ::testing::Values(TShard{"Series", 0, 4}, TShard{"Series", 1, 4},
                                           TShard{"Series", 2, 4}, TShard{"Series", 3, 4},
                                           TShard{"Functions", 0, 2}, TShard{"Functions", 1, 2},
                                           TShard{"Tools", 0, 2}, TShard{"Tools", 1, 2},
                                           TShard{"ChartParts", 0, 1},
                                           TShard{"DateTimeAxes", 0, 1}),
                         ShardName);

}  // namespace
