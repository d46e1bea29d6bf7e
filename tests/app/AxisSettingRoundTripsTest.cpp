// Every published setting of a chart's axes (the six standard ones and a custom one, with their
// pens, titles, label fonts and grid) and of its pages, changed alone and set back after a change,
// comes back from a save in both stream forms into a fresh chart. The settings an axis keeps out
// of the stream by design are named, each with its reason.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartPage.h"
#include "platform/ui/Form.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/SettingRoundTrips.h"

namespace {

struct TKeptOut {
    const char* Setting;
    const char* Reason;
};

// Limits of an automatic axis are computed from the series at each paint.
const TKeptOut AutomaticLimits[] = {
    {"Maximum", "stored only while the axis' maximum is fixed"},
    {"Minimum", "stored only while the axis' minimum is fixed"},
};
// A standard axis' orientation and side are its place in the chart.
const TKeptOut StandardPlace[] = {
    {"Horizontal", "stored for custom axes only"},
    {"OtherSide", "stored for custom axes only"},
};
// A depth axis lies at the depth its chart gives it.
const TKeptOut DepthPlace[] = {{"ZPosition", "not stored for a depth axis"}};

class AxisSettingRoundTrips : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }
};

TEST_F(AxisSettingRoundTrips, EveryAxisSettingComesBackFromASave) {
    TForm window(nullptr);
    auto* chart = new TChart(&window);
    chart->SetName("Chart1");
    auto* custom = new TChartAxis(chart->CustomAxes());
    custom->SetOtherSide(true);
    // One axis with a fixed range, whose limits are then settings of their own.
    chart->RightAxis()->SetLimits(-3, 7);

    using TFind = std::function<TObject*(TCustomChart&)>;
    struct TPlace {
        const char* What;
        TFind Find;
        std::vector<const TKeptOut*> KeptOut;
        bool Automatic = true;
    };
    auto axis = [](TChartAxis* (TCustomChart::*get)() const) -> TFind {
        return [get](TCustomChart& c) -> TObject* { return (c.*get)(); };
    };
    auto depth = [](TChartDepthAxis* (TCustomChart::*get)() const) -> TFind {
        return [get](TCustomChart& c) -> TObject* { return (c.*get)(); };
    };
    auto joined = [](std::initializer_list<std::span<const TKeptOut>> groups) {
        std::vector<const TKeptOut*> out;
        for (std::span<const TKeptOut> group : groups)
            for (const TKeptOut& k : group) out.push_back(&k);
        return out;
    };
    const auto automatic = joined({AutomaticLimits});
    const auto standard = joined({AutomaticLimits, StandardPlace});
    const auto fixedStandard = joined({StandardPlace});
    const auto depthAxis = joined({AutomaticLimits, StandardPlace, DepthPlace});

    const TPlace places[] = {
        {"bottom axis", axis(&TCustomChart::BottomAxis), standard},
        {"top axis", axis(&TCustomChart::TopAxis), standard},
        {"left axis", axis(&TCustomChart::LeftAxis), standard},
        {"right axis with a fixed range", axis(&TCustomChart::RightAxis), fixedStandard, false},
        {"depth axis", depth(&TCustomChart::DepthAxis), depthAxis},
        {"depth top axis", depth(&TCustomChart::DepthTopAxis), depthAxis},
        {"custom axis",
         [](TCustomChart& c) -> TObject* {
             return c.CustomAxes()->Count() == 1 ? c.CustomAxes()->GetAxis(0) : nullptr;
         },
         automatic},
        {"pages", [](TCustomChart& c) -> TObject* { return c.Pages(); }, {}, false},
    };
    for (const TPlace& place : places) {
        SCOPED_TRACE(place.What);
        TObject* element = place.Find(*chart);
        ASSERT_NE(element, nullptr);
        TSettingsOutcome outcome = SettingsThroughSaves(*chart, *element, place.Find, true);
        std::vector<TLostSetting> lost;
        for (TLostSetting& l : outcome.Lost) {
            bool excused = false;
            for (const TKeptOut* k : place.KeptOut) excused = excused || l.Setting == k->Setting;
            // The limits an automatic end last computed (a logarithmic axis computes them when
            // it is switched on) are no setting: a chart read back computes its own.
            const bool computedLimits = place.Automatic || l.Setting.starts_with("Automatic");
            std::erase_if(l.Differences, [&](const TPropertyDifference& d) {
                return computedLimits && (d.Path == ".Maximum" || d.Path == ".Minimum");
            });
            if (!excused && !l.Differences.empty()) lost.push_back(std::move(l));
        }
        EXPECT_TRUE(lost.empty()) << LostSettingsText(lost, 40);
        EXPECT_GT(outcome.Tried, 0);
    }
}

}  // namespace
