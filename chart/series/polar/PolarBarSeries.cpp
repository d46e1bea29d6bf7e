/*
 * Draws each point as a radial line from the centre to its place in the point's colour, and
 * hit-tests that same line, so clicks find only what was painted.
 */
#include "chart/series/polar/PolarBarSeries.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ProjectedHitTest.h"

TPolarBarSeries::TPolarBarSeries(TComponent* owner) : TPolarSeries(owner) {}
TPolarBarSeries::~TPolarBarSeries() = default;

void TPolarBarSeries::DrawValueLine(int valueIndex, int x, int y) {
    // When nulls are not ignored, a null point draws no bar.
    if (IsNullValue(valueIndex) && TreatNulls() != tnIgnore) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePenWithColor(Pen(), ValueColor(valueIndex));
    canvas.DrawLineAtZ(CircleXCenter, CircleYCenter, x, y, FrontDepth);
}

int TPolarBarSeries::ValueLineIndexAt(TProjectedHitTest& shown, int valueIndex, TPoint at,
                                      int /*fromIndex*/, TPoint /*from*/) const {
    // A hidden pen paints nothing, so nothing is hit; the previous point is not used because bars
    // are not joined.
    return Pen()->Visible() && shown.Line(CircleXCenter, CircleYCenter, at.X, at.Y, FrontDepth)
               ? valueIndex
               : -1;
}
