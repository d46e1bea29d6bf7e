/*
 * Draws each bar through the bar series, then a line from the bar drawn before it to the new one.
 * The previous bar's bounds are kept in FPrevious, and FFirstBar marks that there is none yet.
 * PrepareForChartDraw sets that flag for each drawing, so the first bar drawn gets no line. The
 * lines therefore follow the order in which the bars are drawn.
 */
#include "chart/series/variant/BarJoinSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "platform/classes/Publisher.h"

TBarJoinSeries::TBarJoinSeries(TComponent* owner)
    : TBarSeries(owner), FJoinPen(CreateLinkedPen()) {}
TBarJoinSeries::~TBarJoinSeries() = default;

void TBarJoinSeries::PrepareForChartDraw() {
    TBarSeries::PrepareForChartDraw();
    FFirstBar = true;
}

void TBarJoinSeries::DrawBar(int valueIndex, int barStart, int barEnd) {
    TBarSeries::DrawBar(valueIndex, barStart, barEnd);
    // A join needs two bars, so the first bar drawn in a pass only records its bounds.
    if (!FFirstBar) DrawJoin(valueIndex);
    FFirstBar = false;
    // This must come after DrawJoin, which reads the previous bar's bounds from FPrevious.
    FPrevious = BarBounds;
}

void TBarJoinSeries::DrawJoin(int valueIndex) {
    const TRect& b = BarBounds;
    const TRect& q = FPrevious;
    TPoint s, e;
    // When values are not drawn forward, the previous bar lies to the right, so the line runs from
    // the new bar's top right to the previous bar's top left.
    if (!DrawsValuesForward()) {
        s = {b.Right, b.Top};
        e = {q.Left, q.Top};
    } else {
        switch (PointBarStyle(valueIndex)) {
            case bsPyramid:
            case bsEllipse:
            case bsArrow:
            case bsCone:
                // Pointed and round tops have no flat corners, so the line joins the tops'
                // centres: a previous bar spanning 10..30 gives an x of 20.
                s = {(q.Left + q.Right) / 2, q.Top};
                e = {(b.Left + b.Right) / 2, b.Top};
                break;
            default:
                s = {q.Right, q.Top};
                e = {b.Left, b.Top};
        }
    }
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(FJoinPen.get());
    // In 3-D the line lies at the series' middle depth, inside the bars.
    if (FParentChart->View3D())
        canvas.DrawLineAtZ(s.X, s.Y, e.X, e.Y, MidDepth);
    else
        canvas.DrawLine(s.X, s.Y, e.X, e.Y);
}

void TBarJoinSeries::PrepareForGallery(bool enabled) {
    TBarSeries::PrepareForGallery(enabled);
    FJoinPen->SetColor(clBlue);
    FJoinPen->SetWidth(2);
    // Two sample bars give exactly one visible join in the gallery.
    FillSampleValues(2);
}

void TBarJoinSeries::Assign(const TPersistent* source) {
    // Only another bar join series has a join pen to copy; everything else goes through the bar
    // series.
    if (auto* other = dynamic_cast<const TBarJoinSeries*>(source))
        FJoinPen->Assign(other->FJoinPen.get());
    TBarSeries::Assign(source);
}

void TBarJoinSeries::Publish(TPublisher<TBarJoinSeries>& p) {
    using S = TBarJoinSeries;
    p.Object("JoinPen", &S::JoinPen, &S::SetJoinPen);
}
