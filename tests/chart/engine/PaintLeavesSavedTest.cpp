// A paint changes nothing that is saved: the chart's stream is the same before and after two
// paints, for the series whose drawing used to write a setting.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "ChartStubs.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Streams.h"

namespace {

// Writes the component as binary, rewinds, and converts it to text. The string spans the whole
// text buffer, so comparing two results compares every saved property.
std::string PaintLeavesSavedText(TComponent* component) {
    TMemoryStream binary;
    WriteComponentToStream(binary, component);
    // The converter reads from the current position, which writing left at the end.
    binary.SetPosition(0);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    // The length comes from Size, so the text needs no terminator.
    return std::string(static_cast<const char*>(text.Memory()), size_t(text.Size()));
}

TEST(PaintLeavesSaved, TheStreamIsTheSameAfterPaints) {
    RegisterTestChartClasses();
    // Pins the number format so both streams write floating values alike.
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const struct {
        const char* Name;
        std::function<void(TChart&)> Fill;
    } cases[] = {
        {"bubbles of several sizes",
         [](TChart& chart) {
             auto* bubbles = new TBubble3DSeries(&chart);
             bubbles->SetName("Bubbles");
             chart.AddSeries(bubbles);
             // Three bubbles with different last arguments, so the drawing changes from point to
             // point.
             bubbles->AddBubble(1, 10, 1, 1);
             bubbles->AddBubble(2, 20, 2, 4);
             bubbles->AddBubble(3, 15, 3, 2.5);
         }},
        {"a line with marks",
         [](TChart& chart) {
             auto* line = new TLineSeries(&chart);
             line->SetName("Line");
             chart.AddSeries(line);
             line->Marks()->SetVisible(true);
             for (int i = 0; i < 5; ++i) line->AddXYPoint(i, i * 3 % 7);
         }},
        {"a horizontal area with marks",
         [](TChart& chart) {
             auto* area = new THorizAreaSeries(&chart);
             area->SetName("Area");
             chart.AddSeries(area);
             area->Marks()->SetVisible(true);
             for (int i = 0; i < 5; ++i) area->AddXYPoint(i * 2 % 5, i);
         }},
    };
    for (const auto& c : cases)
        for (const bool view3D : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (view3D ? " in 3-D" : ""));
            // A fresh form and chart for each case and view, so nothing from an earlier paint is
            // in the stream.
            TComponent form(nullptr);
            auto* chart = new TChart(&form);
            chart->SetName("Chart1");
            chart->SetBounds(0, 0, 320, 240);
            chart->SetView3D(view3D);
            c.Fill(*chart);
            // The stream taken before any paint is the reference.
            const std::string before = PaintLeavesSavedText(chart);
            TBitmap target(320, 240);
            // Two paints: a value that the first paint writes and the second reads back would show
            // up as a change in the stream.
            for (int paint = 0; paint < 2; ++paint)
                chart->Draw(target.Canvas(), TRect{0, 0, 320, 240});
            EXPECT_EQ(PaintLeavesSavedText(chart), before);
        }
}

// The pointer's sizes are the bubbles' setting; each bubble is drawn at its own size.
TEST(PaintLeavesSaved, BubblesDrawAtTheirOwnSizesAndLeaveThePointer) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 320, 240);
    auto* bubbles = new TBubble3DSeries(&form);
    chart->AddSeries(bubbles);
    bubbles->AddBubble(1, 10, 1, 1);
    bubbles->AddBubble(2, 20, 2, 4);
    // The pointer's sizes are recorded before any paint, to check that drawing the bubbles leaves
    // them unchanged.
    const int horiz = bubbles->Pointer()->HorizSize(), vert = bubbles->Pointer()->VertSize();
    TBitmap first(320, 240), second(320, 240);
    // Three bytes a pixel make each row 320 * 3 bytes for the memcmp below.
    first.SetPixelFormat(pf24bit);
    second.SetPixelFormat(pf24bit);
    chart->Draw(first.Canvas(), TRect{0, 0, 320, 240});
    EXPECT_EQ(bubbles->Pointer()->HorizSize(), horiz);
    EXPECT_EQ(bubbles->Pointer()->VertSize(), vert);
    // The margins do not follow the last bubble: the next paint draws the same pixels.
    chart->Draw(second.Canvas(), TRect{0, 0, 320, 240});
    // ASSERT stops at the first row that differs and prints its index.
    for (int y = 0; y < 240; ++y)
        ASSERT_EQ(std::memcmp(first.ScanLine(y), second.ScanLine(y), 320 * 3), 0) << "row " << y;
}

}  // namespace
