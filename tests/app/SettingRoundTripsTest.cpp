// The settings step of the end-to-end check, tried on small tools of its own. A marker that keeps
// its own default visibility behind its stored rule, hidden by its owner's constructor through
// its setter (so its kept default stays "shown"), is the fault the check is there to find:
// "Visible = True" is left out at save and reads back hidden, and the check names the setting. A
// chart pen hidden the same way keeps every value, since the writer compares it with a new
// tool's pen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/foundation/ChartPen.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Publisher.h"
#include "platform/ui/Form.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/SettingRoundTrips.h"

namespace {

// Visible is written where it differs from the default the marker keeps, and the writer is not
// told that the owner sets that default.
class TKeptDefaultMarker : public TPersistent {
    KV_DECLARE_CLASS(TKeptDefaultMarker, TPersistent)
public:
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }
    static void Publish(TPublisher<TKeptDefaultMarker>& p) {
        p.Boolean("Visible", &TKeptDefaultMarker::Visible, &TKeptDefaultMarker::SetVisible)
            .Stored([](const TKeptDefaultMarker& m) { return m.FVisible != m.FDefaultVisible; });
    }

private:
    bool FVisible = true;
    bool FDefaultVisible = true;
};

// Hides its marker through the setter, leaving the marker's kept default at "shown".
class TMarkerHidingTool : public TTeeCustomTool {
    KV_DECLARE_CLASS(TMarkerHidingTool, TTeeCustomTool)
public:
    explicit TMarkerHidingTool(TComponent* owner) : TTeeCustomTool(owner) {
        FMarker.SetVisible(false);
    }
    TKeptDefaultMarker* Marker() const { return &FMarker; }
    static void Publish(TPublisher<TMarkerHidingTool>& p) {
        p.Object("Marker", &TMarkerHidingTool::Marker);
    }

private:
    mutable TKeptDefaultMarker FMarker;
};

// Hides its chart pen the same way.
class TPenHidingTool : public TTeeCustomTool {
    KV_DECLARE_CLASS(TPenHidingTool, TTeeCustomTool)
public:
    explicit TPenHidingTool(TComponent* owner) : TTeeCustomTool(owner) { FLine.SetVisible(false); }
    TChartPen* Line() const { return &FLine; }
    static void Publish(TPublisher<TPenHidingTool>& p) { p.Object("Line", &TPenHidingTool::Line); }

private:
    mutable TChartPen FLine;
};

class SettingRoundTripsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterProgramUnitsOnce();
        RegisterClasses({&TMarkerHidingTool::StaticClass(), &TPenHidingTool::StaticClass()});
    }
    static void TearDownTestSuite() {
        UnRegisterClasses({&TMarkerHidingTool::StaticClass(), &TPenHidingTool::StaticClass()});
    }

    template <class T>
    TSettingsOutcome Check() {
        TForm window(nullptr);
        auto* chart = new TChart(&window);
        chart->SetName("Chart1");
        auto* tool = new T(&window);
        tool->SetName("Tool1");
        tool->SetParentChart(chart);
        return SettingsThroughSaves(*chart, *tool, [](TCustomChart& back) -> TObject* {
            return back.Tools().Count() == 1 ? back.Tools().GetTool(0) : nullptr;
        });
    }
};

TEST_F(SettingRoundTripsTest, AVisibilityHiddenByTheSetterBehindAKeptDefaultIsNamed) {
    const TSettingsOutcome outcome = Check<TMarkerHidingTool>();
    ASSERT_EQ(outcome.Lost.size(), 1u) << LostSettingsText(outcome.Lost);
    const TLostSetting& lost = outcome.Lost[0];
    EXPECT_EQ(lost.Setting, "Marker.Visible");
    EXPECT_EQ(lost.Step, "changed from False to True");
    ASSERT_EQ(lost.Differences.size(), 1u);
    EXPECT_EQ(lost.Differences[0].Path, ".Marker.Visible");
    EXPECT_EQ(lost.Differences[0].ReadBack, "0");
    EXPECT_GT(outcome.Tried, 1);
}

TEST_F(SettingRoundTripsTest, AChartPenHiddenByItsSetterKeepsEveryValue) {
    const TSettingsOutcome outcome = Check<TPenHidingTool>();
    EXPECT_TRUE(outcome.Lost.empty()) << LostSettingsText(outcome.Lost);
    EXPECT_GT(outcome.Tried, 5);
}

}  // namespace
