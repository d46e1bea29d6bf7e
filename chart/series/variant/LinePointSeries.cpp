#include "chart/series/variant/LinePointSeries.h"

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

// Draws, for each point, guide lines in the lines pen before the point's marker. They start at the
// vertical axis's position, run across to the point, then go down to the horizontal axis's
// position. The constructor gives a flat diamond pointer and a red pen. Publish records these
// starting values as the nested defaults, so they are not stored needlessly.
TMyPointSeries::TMyPointSeries(TComponent* owner)
    : TPointSeries(owner), FLinesPen(CreateLinkedPen()) {
    Pointer()->SetDraw3D(false);
    Pointer()->SetStyle(psDiamond);
    FLinesPen->SetColor(clRed);
}
TMyPointSeries::~TMyPointSeries() = default;

void TMyPointSeries::DrawValue(int valueIndex) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const int x = PointXPixel(valueIndex), y = PointYPixel(valueIndex);
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    canvas.UsePen(FLinesPen.get());
    // With the vertical axis at x 40, a point at (100, 60) and the horizontal axis at y 300, the
    // guide runs (40, 60), (100, 60), (100, 300).
    const TPoint guide[3] = {
        {ResolvedVertAxis()->AxisPosition(), y}, {x, y}, {x, ResolvedHorizAxis()->AxisPosition()}};
    canvas.DrawPolylineAtZ(guide, 2, FrontDepth);
    // The marker is drawn after the guide so that it covers the corner where the two lines meet.
    TPointSeries::DrawValue(valueIndex);
}

void TMyPointSeries::Assign(const TPersistent* source) {
    // Only another series of this class has a lines pen to copy.
    if (auto* other = dynamic_cast<const TMyPointSeries*>(source))
        FLinesPen->Assign(other->FLinesPen.get());
    TPointSeries::Assign(source);
}

void TMyPointSeries::Publish(TPublisher<TMyPointSeries>& p) {
    using S = TMyPointSeries;
    p.Object("LinesPen", &S::LinesPen, &S::SetLinesPen);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Pointer", "Draw3D", false);
    NestedDefault(p, "LinesPen", "Color", clRed);
}
