// Every published setting of a chart's legend, titles and walls, changed alone and set back after
// a change, comes back from a save in both stream forms into a fresh chart; and a legend with every
// setting changed at once is saved as the same text by the chart that read it back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/export/ChartStream.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Form.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/SettingRoundTrips.h"

namespace {

class ChartPartSettingRoundTrips : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }
};

using TFind = std::function<TObject*(TCustomChart&)>;

// Turns a getter of the chart into a finder, so the same part can be looked up again in the chart
// read back from a save.
template <class T>
TFind Part(T* (TCustomChart::*get)() const) {
    return [get](TCustomChart& c) -> TObject* { return (c.*get)(); };
}

std::string SettingsSavedAsText(TCustomChart& chart) {
    TMemoryStream binary, text;
    // The binary form is written and then converted to text, so the text shows exactly what the
    // binary save holds.
    WriteChartStream(chart, binary, false, false);
    binary.SetPosition(0);
    ChartStreamToText(binary, text);
    return std::string(text.Memory(), size_t(text.Size()));
}

TEST_F(ChartPartSettingRoundTrips, EverySettingOfTheLegendTitlesAndWallsComesBackFromASave) {
    TForm window(nullptr);
    auto* chart = new TChart(&window);
    chart->SetName("Chart1");
    const struct {
        const char* What;
        TFind Find;
    } places[] = {
        {"legend", Part(&TCustomChart::Legend)},
        {"title", Part(&TCustomChart::Title)},
        {"subtitle", Part(&TCustomChart::SubTitle)},
        {"foot", Part(&TCustomChart::Foot)},
        {"subfoot", Part(&TCustomChart::SubFoot)},
        {"back wall", Part(&TCustomChart::BackWall)},
        {"left wall", Part(&TCustomChart::LeftWall)},
        {"bottom wall", Part(&TCustomChart::BottomWall)},
        {"right wall", Part(&TCustomChart::RightWall)},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.What);
        TObject* element = place.Find(*chart);
        ASSERT_NE(element, nullptr);
        const TSettingsOutcome outcome = SettingsThroughSaves(*chart, *element, place.Find, true);
        EXPECT_TRUE(outcome.Lost.empty()) << LostSettingsText(outcome.Lost, 40);
        EXPECT_GT(outcome.Tried, 0);
    }
}

TEST_F(ChartPartSettingRoundTrips, ALegendWithEverySettingChangedIsSavedAgainAsTheSameText) {
    TForm window(nullptr);
    auto* chart = new TChart(&window);
    chart->SetName("Chart1");
    const std::string plain = SettingsSavedAsText(*chart);
    // More than 60 changed settings shows the change reached most of the legend, not a few
    // properties.
    EXPECT_GT(ChangeEverySetting(*chart->Legend()), 60);
    const std::string changed = SettingsSavedAsText(*chart);
    // ASSERT, so the comparison below cannot pass when the changes left the saved text as it was.
    ASSERT_NE(changed, plain);

    TForm other(nullptr);
    auto* readBack = new TChart(&other);
    // The read-back chart gets the same name as the saved one, so names in the two texts match.
    readBack->SetName("Chart1");
    TMemoryStream stream;
    WriteChartStream(*chart, stream, false, false);
    stream.SetPosition(0);
    ReadChartStream(*readBack, stream);
    // The text saved by the chart read back must equal the first save, so nothing was lost or
    // added on the way through the stream.
    EXPECT_EQ(SettingsSavedAsText(*readBack), changed);
}

}  // namespace
