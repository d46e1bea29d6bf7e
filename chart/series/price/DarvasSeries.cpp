/*
 * Draws the candles, then a translucent box over each Darvas box found in the series. Each
 * DrawAllValues pass recomputes FBoxes from the highs and lows of all points and rebuilds
 * FBoxRects in pixels. Each box is then drawn with the box pen and brush, inside a blend of the
 * series' transparency.
 */
#include "chart/series/price/DarvasSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

TDarvasSeries::TDarvasSeries(TComponent* owner)
    : TCandleSeries(owner),
      FBoxBrush(std::make_unique<TChartBrush>(StyleChangedEvent())),
      FBoxPen(CreateLinkedPen()) {
    // clDefault makes the box back colour the chart's palette colour 1 at drawing time.
    FBoxBrush->SetBackColor(clDefault);
    // 70 is also the published default.
    SetTransparency(70);
}
TDarvasSeries::~TDarvasSeries() = default;

void TDarvasSeries::SetBoxBrush(const TChartBrush* value) { FBoxBrush->Assign(value); }
void TDarvasSeries::SetBoxPen(const TChartPen* value) { FBoxPen->Assign(value); }

void TDarvasSeries::DrawAllValues() {
    // The candles are drawn first, so the boxes blend over them.
    TCandleSeries::DrawAllValues();
    const size_t n = size_t(Count());
    // Boxes are sought over every point, not only those in view.
    FBoxes = FindDarvasBoxes(std::span<const double>(HighValues().Data(), n),
                             std::span<const double>(LowValues().Data(), n));
    FBoxRects.clear();
    for (const TDarvasBox& b : FBoxes)
        FBoxRects.push_back(
            TRect{XValueToPixel(DateValues()[b.First]), YValueToPixel(HighValues()[b.Top]),
                  XValueToPixel(DateValues()[b.Last]), YValueToPixel(LowValues()[b.Bottom])});
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool is3D = FParentChart->View3D();
    const TColor back = FBoxBrush->BackColor() == clDefault ? FParentChart->PaletteColor(1)
                                                            : FBoxBrush->BackColor();
    for (const TRect& r : FBoxRects) {
        // The blend covers the box as drawn: in a turned view its projected corners lie on no
        // rectangle.
        const TRect area = is3D ? canvas.ProjectedFillBounds(r, FrontDepth) : NormalizedRect(r);
        const TBlendScope blend(canvas, area, Transparency());
        canvas.UsePen(FBoxPen.get());
        canvas.UseBrushColored(FBoxBrush.get(), back);
        if (is3D)
            canvas.DrawRectangleAtZ(r, FrontDepth);
        else
            canvas.DrawRectangleFromRect(r);
    }
}

void TDarvasSeries::Assign(const TPersistent* source) {
    // Box brush and pen are copied only from another Darvas series; the base Assign then copies
    // the rest.
    if (auto* other = dynamic_cast<const TDarvasSeries*>(source)) {
        FBoxBrush->Assign(other->FBoxBrush.get());
        FBoxPen->Assign(other->FBoxPen.get());
    }
    TCandleSeries::Assign(source);
}

void TDarvasSeries::SetTransparency(int value) {
    // The value passes through ClampTransparency before the base stores it.
    TCandleSeries::SetTransparency(ClampTransparency(value));
}

void TDarvasSeries::Publish(TPublisher<TDarvasSeries>& p) {
    using S = TDarvasSeries;
    p.Object("BoxBrush", &S::BoxBrush, &S::SetBoxBrush);
    p.Object("BoxPen", &S::BoxPen, &S::SetBoxPen);
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Integer("Transparency", &S::Transparency, &S::SetTransparency).Default(70);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "BoxBrush", "BackColor", clDefault);
}
