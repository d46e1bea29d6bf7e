// A mark dragged by hand stays where the user put it, and the marks drawn after it are moved off
// it where it shows: also when the chart is drawn into a part of a page (printed or exported
// with a margin), where the dragged box is drawn shifted with the chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/support/RectChecks.h"

namespace {

const TColor Frames[] = {RGB(3, 2, 1), RGB(3, 2, 2)};

// The frames of the two marks as last drawn.
std::vector<TRect> DrawnFrames(const TBareRecordedChart& bare) {
    std::vector<TRect> frames(2);
    for (const TCanvas3DCall& c : bare.Recorded->Calls())
        for (int k = 0; k < 2; ++k)
            if (c.Op == "Rectangle" && c.PenColor == Frames[k])
                frames[size_t(k)] = TRect{c.Args[0], c.Args[1], c.Args[2], c.Args[3]};
    return frames;
}

TEST(DraggedMarkNeighbours, AMarkAfterADraggedOneIsMovedOffItWhereItIsDrawnInAPartOfAPage) {
    // The dragged box is drawn shifted by the drawing rectangle's corner: the neighbour must be
    // measured against it there, not where it lies stored.
    TSeriesLibraryStartup library;
    TComponent form{nullptr};
    const TBareRecordedChart bare = NewBareRecordedChart(form, 400, 300);
    TChartSeries& s = *CreateChartSeries(&form, bare.Chart, &TBarSeries::StaticClass());
    s.AddValue(30, "a");
    s.AddValue(30, "b");
    TSeriesMarks& marks = *s.Marks();
    marks.SetVisible(true);
    for (int k = 0; k < 2; ++k) {
        marks.Item(k).Pen()->SetVisible(true);
        marks.Item(k).Pen()->SetColor(Frames[k]);
    }
    TBitmap target(400, 500);
    target.SetPixelFormat(pf24bit);
    bare.Chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
    // The first mark dragged onto the second's place.
    marks.Positions().SetPosition(0, *marks.Positions().Position(1));
    for (const TRect& part : {TRect{0, 0, 400, 300}, TRect{0, 200, 400, 500}}) {
        SCOPED_TRACE(RectText(part));
        bare.Recorded->ClearCalls();
        bare.Chart->Draw(target.Canvas(), part);
        const std::vector<TRect> f = DrawnFrames(bare);
        ASSERT_LT(f[0].Left, f[0].Right);
        ASSERT_LT(f[1].Left, f[1].Right);
        EXPECT_FALSE(f[0].Left < f[1].Right && f[1].Left < f[0].Right && f[0].Top < f[1].Bottom &&
                     f[1].Top < f[0].Bottom)
            << RectText(f[0]) << " over " << RectText(f[1]);
    }
}

}  // namespace
