// What a chart's saved text holds of its pens: the dotted settings of every pen, always; a pen the
// chart makes only on first use (a font's outline, the zoom rectangle's) only once it holds
// something a new one does not, whether the chart is new or was read from a file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/ZoomPanning.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/support/ComponentText.h"

namespace {

bool Holds(const std::string& text, const std::string& line) {
    return text.find("  " + line + "\r\n") != std::string::npos;
}

TEST(PenSettingsSaved, DottedSettingsAlwaysAndPensMadeOnFirstUseOnlyOnceChanged) {
    RegisterTestChartClasses();
    TChart fresh(nullptr);
    const std::string asNew = StreamText(fresh);
    for (const char* line : {"LeftAxis.Grid.SmallDots = False", "LeftAxis.Grid.SmallSpace = 0",
                             "Title.Frame.SmallDots = False", "Title.Frame.SmallSpace = 0"})
        EXPECT_TRUE(Holds(asNew, line)) << line << "\n" << asNew;
    for (const char* part : {"Title.Font.OutLine", "Zoom.Pen"})
        EXPECT_EQ(asNew.find(part), std::string::npos) << part;

    const auto lookAtOptionalPens = [](TChart& chart) {
        chart.Title()->Font()->OutLine();
        chart.Zoom()->Pen();
    };
    const struct {
        const char* Name;
        std::function<void(TChart&)> Change;
        std::vector<std::string> Lines;  // what the saved text then holds; none: as a new chart
    } cases[] = {
        {"the optional pens looked at", lookAtOptionalPens, {}},
        {"the outline dotted",
         [](TChart& chart) {
             chart.Title()->Font()->OutLine()->SetSmallDots(true);
             chart.Title()->Font()->OutLine()->SetSmallSpace(3);
         },
         {"Title.Font.OutLine.SmallDots = True", "Title.Font.OutLine.SmallSpace = 3"}},
        {"the outline shown",
         [](TChart& chart) { chart.Title()->Font()->OutLine()->SetVisible(true); },
         {"Title.Font.OutLine.SmallDots = False", "Title.Font.OutLine.SmallSpace = 0",
          "Title.Font.OutLine.Visible = True"}},
        {"the zoom pen dotted",
         [](TChart& chart) { chart.Zoom()->Pen()->SetSmallSpace(2); },
         {"Zoom.Pen.SmallDots = False", "Zoom.Pen.SmallSpace = 2"}},
        {"a grid pen dotted",
         [](TChart& chart) { chart.LeftAxis()->Grid()->SetSmallDots(true); },
         {"LeftAxis.Grid.SmallDots = True", "LeftAxis.Grid.SmallSpace = 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TChart chart(nullptr);
        c.Change(chart);
        const std::string saved = StreamText(chart);
        if (c.Lines.empty()) {
            EXPECT_EQ(saved, asNew);
        }
        for (const std::string& line : c.Lines)
            EXPECT_TRUE(Holds(saved, line)) << line << "\n" << saved;

        // Read into a new chart, looked at, and saved again: the same text.
        TChart read(nullptr);
        ReadText(saved, read);
        lookAtOptionalPens(read);
        EXPECT_EQ(StreamText(read), saved);
    }

    // A file that holds an outline and a zoom pen as new ones are (as an earlier save of a font
    // whose outline was merely looked at did) is saved again without them.
    std::string earlier = asNew;
    earlier.insert(earlier.find("  Title.Frame"),
                   "  Title.Font.OutLine.Width = 1\r\n  Zoom.Pen.Width = 1\r\n");
    TChart read(nullptr);
    ReadText(earlier, read);
    ASSERT_NE(read.Title()->Font()->OutLineIfAny(), nullptr);
    EXPECT_EQ(StreamText(read), asNew);
}

}  // namespace
