/*
 * Draws a renko series. The non-null prices go through RenkoBricks with the box size, and each
 * returned run of same-direction bricks is drawn one brick per column, in the up or down colour.
 * The brick count, both axis ranges and the visible range all rebuild the bricks from the present
 * points on each call. Assign copies the renko settings before the base class's own part.
 */
#include "chart/series/price/RenkoSeries.h"

#include <algorithm>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/kernels/RenkoBricks.h"
#include "chart/series/price/PricesGiven.h"
#include "platform/classes/Publisher.h"

TRenkoSeries::TRenkoSeries(TComponent* owner) : TChartSeries(owner) {
    // The X values are not dates; the horizontal axis counts bricks.
    XValues().SetDefaultDateTime(false);
    // One price alone has no brick to show.
    CentresSingleValue = false;
}
TRenkoSeries::~TRenkoSeries() = default;

void TRenkoSeries::SetBoxSize(double value) {
    // Because the test is value > 0, a NaN is refused as well as 0 and negative values.
    if (value > 0) ChangeFiniteField(FBoxSize, value);
}

TRenkoBricks TRenkoSeries::Bricks(bool listRuns) const {
    return RenkoBricks(PricesGiven(*this), FBoxSize, listRuns);
}

int TRenkoSeries::BrickCount() const { return Bricks(false).Count; }
double TRenkoSeries::GetMinYValue() { return Bricks(false).Lowest; }
double TRenkoSeries::GetMaxYValue() { return Bricks(false).Highest; }

void TRenkoSeries::ComputeVisibleRange() {
    TChartSeries::ComputeVisibleRange();
    // There can be more or fewer bricks than points, and the minimum keeps LastInView a valid
    // point index. For example, 3 points and 5 bricks give 2, and no bricks give -1 for both ends.
    const int last = std::min(BrickCount(), Count()) - 1;
    FirstInView = last < 0 ? -1 : 0;
    LastInView = last;
}

void TRenkoSeries::DrawAllValues() {
    TChartSeries::DrawAllValues();
    // Only drawing asks for the runs; the counting calls pass false.
    DrawBricks(Bricks(true));
}

void TRenkoSeries::DrawBricks(const TRenkoBricks& bricks) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // Bricks are drawn as cubes only when the chart is in 3-D and Draw3D is on.
    const bool cubes = FParentChart->View3D() && FDraw3D;
    for (const TRenkoRun& run : bricks.Runs)
        for (int k = 0; k < run.Count; ++k) {
            // Brick k of a run sits in column First + k and spans Base + k·step to one step
            // further. For example, a falling run with Base 10 and box size 2 draws 10..8, then
            // 8..6.
            const double column = run.First + k;
            const double step = run.Up ? FBoxSize : -FBoxSize;
            const double from = run.Base + k * step;
            // Each brick is 0.5 wide on both sides of its column, so neighbouring bricks touch.
            // This matches the X range of -0.5 .. BrickCount - 0.5.
            const TRect r{XValueToPixel(column - 0.5), YValueToPixel(from),
                          XValueToPixel(column + 0.5), YValueToPixel(from + step)};
            // The brick as drawn, its last row and column too: a turned view draws it on no
            // upright rectangle.
            const TRect area = cubes ? canvas.ProjectedBoxFillBounds(r, FrontDepth, BackDepth)
                                     : canvas.ProjectedFillBounds(r, MidDepth);
            const TBlendScope blend(canvas, area, FTransparency);
            canvas.UseBrushColored(Brush(), run.Up ? FUpSwingColor : FDownSwingColor);
            canvas.UsePen(Pen());
            if (cubes)
                canvas.DrawCuboidFromRect(r, FrontDepth, BackDepth, true);
            else
                canvas.DrawRectAtZ(r, MidDepth);
        }
}

TColor TRenkoSeries::LegendItemColor(int legendIndex) const {
    // Index 0 is the up colour; any other index gives the down colour.
    return legendIndex == 0 ? FUpSwingColor : FDownSwingColor;
}

std::string TRenkoSeries::LegendItemText(int legendIndex, TLegendTextStyle /*style*/) {
    return legendIndex == 0 ? TxtExtUp : TxtExtDown;
}

void TRenkoSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const TSampleValueBounds b = SampleValueBounds(numValues);
    double x = b.FirstX;
    for (int i = 0; i < numValues; ++i) {
        // Each Y is scaled by numValues + 2, so the sample prices grow with the sample count.
        AddXYPoint(x, (RandomBelow(1000) * 0.001 + 1) * (numValues + 2));
        x += b.StepX;
    }
}

void TRenkoSeries::PrepareForGallery(bool enabled) {
    TChartSeries::PrepareForGallery(enabled);
    FillSampleValues(5);
}

void TRenkoSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TRenkoSeries*>(source)) {
        // The renko fields are copied only from another renko series. The base Assign runs for any
        // source.
        FBoxSize = other->FBoxSize;
        FDownSwingColor = other->FDownSwingColor;
        FDraw3D = other->FDraw3D;
        FTransparency = other->FTransparency;
        FUpSwingColor = other->FUpSwingColor;
    }
    TChartSeries::Assign(source);
}

void TRenkoSeries::SetTransparency(int value) {
    // ChangeField receives the value after it has been clamped, so a stored out-of-range number is
    // held to the range.
    ChangeField(FTransparency, ClampTransparency(value));
}

void TRenkoSeries::Publish(TPublisher<TRenkoSeries>& p) {
    using S = TRenkoSeries;
    // These defaults match the fields' initial values.
    p.Float("BoxSize", &S::BoxSize, &S::SetBoxSize).Default(1.0);
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Color("DownSwingColor", &S::DownSwingColor, &S::SetDownSwingColor).Default(clBlack);
    p.Boolean("Draw3D", &S::Draw3D, &S::SetDraw3D).Default(true);
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(0);
    p.Color("UpSwingColor", &S::UpSwingColor, &S::SetUpSwingColor).Default(clWhite);
}
