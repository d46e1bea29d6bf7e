// The colour band on the bench: values in either order draw the same band, a band outside the
// axis range draws nothing and takes no click, the drawing phase follows DrawBehind and
// DrawBehindAxes, the band's cursor and click, and its lines dragged to resize it.
#include <gtest/gtest.h>

#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// Each test starts from a red band on the bottom axis between 33 and 57, with a series from (10,
// 10) to (90, 90) on the chart.
struct ColorBandToolTest : ::testing::Test {
    TToolBench bench;
    TColorBandTool* band = bench.AddTool<TColorBandTool>();
    ColorBandToolTest() {
        bench.AddSeries({{10, 10}, {90, 90}});
        band->SetAxis(&bench.Bottom());
        band->SetColor(clRed);
        band->SetStartValue(33);
        band->SetEndValue(57);
    }
    // A point inside the band, away from the grid lines.
    TPoint Inside() { return TPoint{bench.XPixel(45), bench.YPixel(33)}; }
};

TEST_F(ColorBandToolTest, ValuesInEitherOrderDrawTheSameBand) {
    // Every pairing of axis orientation and direction is tried, and the band moves to the left
    // axis for the vertical cases.
    for (const bool vertical : {false, true}) {
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "vertical " << vertical << ", inverted " << inverted);
            TChartAxis& axis = vertical ? bench.Left() : bench.Bottom();
            axis.SetInverted(inverted);
            band->SetAxis(&axis);
            band->SetStartValue(33);
            band->SetEndValue(57);
            bench.Render();
            const std::vector<uint8_t> ordered = bench.FrontPixels();
            // The band's rectangle and the whole front picture from the ordered values are the
            // reference that the swapped values must match.
            const TRect rect = band->BandRect();
            band->SetStartValue(57);
            band->SetEndValue(33);
            bench.Render();
            EXPECT_EQ(band->BandRect(), rect);
            EXPECT_EQ(bench.FrontPixels(), ordered);
            // Inversion is undone before the next case, which may use the other axis, so each case
            // starts from plain axes.
            axis.SetInverted(false);
        }
    }
}

TEST_F(ColorBandToolTest, ABandOutsideTheAxisRangeDrawsNothingAndTakesNoClick) {
    int clicks = 0;
    band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
    // The picture with the band inactive is what a band outside the range must leave unchanged.
    band->SetActive(false);
    bench.Render();
    const std::vector<uint8_t> without = bench.FrontPixels();
    band->SetActive(true);
    // One range lies wholly above the axis values and one wholly below, and each is also clicked
    // where the band would be.
    for (const auto& [start, end] : {std::pair{120.0, 150.0}, std::pair{-40.0, -5.0}}) {
        band->SetStartValue(start);
        band->SetEndValue(end);
        bench.Render();
        EXPECT_EQ(bench.FrontPixels(), without) << start;
        EXPECT_TRUE(band->BandRect().IsEmpty());
        bench.Press(Inside().X, Inside().Y);
        bench.Release(Inside().X, Inside().Y);
    }
    // Neither out-of-range band counted a click.
    EXPECT_EQ(clicks, 0);
    // In range it takes them.
    band->SetStartValue(33);
    band->SetEndValue(57);
    bench.Render();
    // A right-button click counts as well, so the click is not limited to the left button.
    bench.Press(Inside().X, Inside().Y, mbRight);
    bench.Release(Inside().X, Inside().Y, mbRight);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ColorBandToolTest, ItIsDrawnBehindTheAxesTheSeriesOrOverTheChart) {
    // DrawBehindAxes takes precedence: with it set, the band comes before the axes whether
    // DrawBehind is set or not. DrawBehind alone puts it before the series, and neither flag puts
    // it after the whole drawing.
    const struct {
        bool DrawBehind, DrawBehindAxes;
        int Phase;
    } cases[] = {{true, false, cteBeforeDrawSeries},
                 {false, false, cteAfterDraw},
                 {false, true, cteBeforeDrawAxes},
                 {true, true, cteBeforeDrawAxes}};
    TPhaseProbe* probe = bench.AddTool<TPhaseProbe>();
    probe->At = Inside();
    for (const auto& c : cases) {
        band->SetDrawBehind(c.DrawBehind);
        band->SetDrawBehindAxes(c.DrawBehindAxes);
        bench.Render();
        // The first render lays the chart out with the new flags; the point taken again and the
        // cleared record make the second render the only one checked.
        probe->At = Inside();
        probe->Seen.clear();
        bench.Render();
        EXPECT_EQ(probe->PhaseOfColor(clRed), c.Phase) << c.DrawBehind << c.DrawBehindAxes;
    }
}

TEST_F(ColorBandToolTest, ItsCursorShowsOverItAndClaimsTheMove) {
    TPhaseProbe* later = bench.AddTool<TPhaseProbe>();
    band->SetCursor(crHandPoint);
    bench.Render();
    bench.Move(Inside().X, Inside().Y);
    EXPECT_EQ(bench.Chart().Cursor(), crHandPoint);
    // Over the band the move is the band's, so the probe added after it receives nothing.
    EXPECT_TRUE(later->Mouse.empty());
    // At value 80, past the band's end of 57, the move passes on and the probe gets exactly one
    // event.
    bench.Move(bench.XPixel(80), Inside().Y);
    EXPECT_EQ(later->Mouse.size(), 1u);
}

TEST_F(ColorBandToolTest, ItsLinesResizeItWhenDragged) {
    int resized = 0;
    band->OnResized = [&](TObject*) { ++resized; };
    band->SetResizeStart(true);
    band->SetResizeEnd(true);
    bench.Render();
    const int y = Inside().Y;
    // The start line from 33 to the pixel of 20; the end line from 57 to that of 70.
    bench.Drag(bench.XPixel(33), y, bench.XPixel(20), y);
    // The drag ends on a pixel, so the value expected is the one the axis gives for that pixel
    // rather than 20 exactly.
    EXPECT_EQ(band->StartValue(), bench.Bottom().ValueAtPixel(bench.XPixel(20)));
    bench.Drag(bench.XPixel(57), y, bench.XPixel(70), y);
    EXPECT_EQ(band->EndValue(), bench.Bottom().ValueAtPixel(bench.XPixel(70)));
    // One OnResized for each of the two drags.
    EXPECT_EQ(resized, 2);
    // Dragging a band line leaves the chart's zoom off.
    EXPECT_FALSE(bench.Chart().Zoom()->Active);
    // Lines not active are not dragged: the press is the chart's.
    band->SetResizeStart(false);
    const double start = band->StartValue();
    bench.Render();
    // A press on the start line, which can no longer be resized, moves away down and left; the
    // start value must stay where it was.
    bench.Drag(bench.XPixel(start), y, bench.XPixel(10), y + 40);
    EXPECT_EQ(band->StartValue(), start);
}

TEST_F(ColorBandToolTest, APictureOrAGradientFillsItAndTransparencyLetsTheChartThrough) {
    band->SetActive(false);
    bench.Render();
    // The chart's own colour at the point, taken with the band off, is the other half of the blend
    // below.
    const TColor chartThere = bench.FrontPixel(Inside().X, Inside().Y);
    band->SetActive(true);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(Inside().X, Inside().Y), clRed);

    // Half see-through: each channel halfway between the band's and the chart's.
    band->SetTransparency(50);
    bench.Render();
    const TColor mixed = bench.FrontPixel(Inside().X, Inside().Y);
    // The shifts 0, 8 and 16 pick out the three colour bytes. Each may differ by 1 from the
    // integer mean, as with 255 and 100 giving 177.
    for (const int shift : {0, 8, 16}) {
        const int a = (clRed >> shift) & 0xFF, b = (chartThere >> shift) & 0xFF;
        EXPECT_NEAR((mixed >> shift) & 0xFF, (a + b) / 2, 1) << shift;
    }
    // Transparency is turned off again so the gradient and picture below are checked on an opaque
    // band.
    band->SetTransparency(0);

    // A gradient of one colour from top to bottom.
    band->Gradient()->SetStartColor(clLime);
    band->Gradient()->SetEndColor(clLime);
    band->Gradient()->SetVisible(true);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(Inside().X, Inside().Y), clLime);
    // The gradient is hidden again so that it does not cover the picture check.
    band->Gradient()->SetVisible(false);

    // A picture, stretched over the band.
    TBitmap blue(4, 4);
    blue.Canvas()->Brush()->SetColor(clBlue);
    blue.Canvas()->FillRect(TRect{0, 0, 4, 4});
    band->Picture()->SetGraphic(&blue);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(Inside().X, Inside().Y), clBlue);
    // Clearing the picture with nullptr leaves none, and the band goes back to its plain red.
    band->SetPicture(nullptr);
    EXPECT_FALSE(band->HasPicture());
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(Inside().X, Inside().Y), clRed);
}

}  // namespace
