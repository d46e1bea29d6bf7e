/*
 * Draws arrows at one or both ends of an axis and turns presses on them into scroll steps.
 * ChartDrawEvent paints them once the chart is drawn, and ArrowAtPoint hit-tests the same length,
 * position and depth that the drawing uses, so a point finds the arrow it sees. ArrowTakenAt drops
 * an arrow when another tool takes the press. ChartMouseEvent sets the hand cursor over an arrow
 * on a move, and on a press calls ScrollAxisBy, which moves the limits through ShiftedAxisLimits
 * and reports to the chart's OnAllowScroll and OnScroll.
 */
#include "chart/tools/axis/AxisArrowTool.h"

#include <cstdlib>

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "chart/tools/axis/AxisRangeShift.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/Publisher.h"

// The names are in the enum's order, so a name's index is the value it stands for.
const TEnumInfo& AxisArrowToolPositionNames() {
    static const TEnumInfo names{"aaStart", "aaEnd", "aaBoth"};
    return names;
}

TAxisArrowTool::TAxisArrowTool(TComponent* owner) : TTeeCustomToolAxis(owner) {}

TAxisArrowTool::~TAxisArrowTool() = default;

// Sizes in pixels (the shaft's percent of the head too): a file may hold any integer, and the
// arrow's points must stay within the axis' pixel range.
void TAxisArrowTool::SetLength(int value) { ChangeField(FLength, BoundedPixelSize(value)); }
void TAxisArrowTool::SetHeadWidth(int value) { ChangeField(FHeadWidth, BoundedPixelSize(value)); }
void TAxisArrowTool::SetSizePercent(int value) {
    ChangeField(FSizePercent, BoundedPixelSize(value));
}

void TAxisArrowTool::Assign(const TPersistent* source) {
    TTeeCustomToolAxis::Assign(source);
    if (dynamic_cast<const TAxisArrowTool*>(source)) AssignPublished(this, source);
}

void TAxisArrowTool::Publish(TPublisher<TAxisArrowTool>& p) {
    using A = TAxisArrowTool;
    // Every default here matches the field's initial value in the class.
    p.Enumeration("Position", AxisArrowToolPositionNames(), &A::Position, &A::SetPosition)
        .Default(aaBoth);
    p.Object("Brush", &A::Brush, &A::SetBrush);
    p.Integer("HeadWidth", &A::HeadWidth, &A::SetHeadWidth).Default(8);
    p.Integer("Length", &A::Length, &A::SetLength).Default(16);
    p.Object("Pen", &A::Pen, &A::SetPen);
    p.Boolean("ScrollInverted", &A::ScrollInverted, &A::SetScrollInverted).Default(false);
    p.Integer("ScrollPercent", &A::ScrollPercent, &A::SetScrollPercent).Default(10);
    p.Integer("SizePercent", &A::SizePercent, &A::SetSizePercent).Default(50);
}

TAxisArrowTool::TArrow TAxisArrowTool::ArrowAtPoint(int x, int y) const {
    const TChartAxis* axis = Axis();
    if (!axis) return arNone;
    TCustomAxisPanel* chart = ParentChart();
    // Without a chart the test falls back to the flat band, so Canvas3D is only reached when a
    // chart is present.
    const bool is3D = chart && chart->View3D();
    const int at = axis->AxisPosition();
    // Strictly between the pixels from and to along the axis and within 3 pixels of its line
    // across; in 3-D where that band shows at the arrows' depth (seen turned, the arrows lie far
    // from the flat pixels of the axis line).
    auto inBand = [&](int from, int to) {
        if (is3D) {
            // The band is inset by one pixel at each end along the axis, so an arrow shorter than
            // two pixels leaves no band to hit.
            if (to - from < 2) return false;
            const TRect band = axis->Horizontal() ? TRect{from + 1, at - 2, to - 1, at + 2}
                                                  : TRect{at - 2, from + 1, at + 2, to - 1};
            return TProjectedHitTest(*chart->Canvas3D(), true, TPoint{x, y})
                .Rect(band, ArrowDepth());
        }
        const int across = axis->Horizontal() ? y : x;
        const int along = axis->Horizontal() ? x : y;
        // Example: a horizontal axis at y 300 starting at x 50 with Length 16 takes x from 51 to
        // 65 and y from 298 to 302.
        return std::abs(across - at) < 3 && along > from && along < to;
    };
    // The start arrow is tested first, so where the two arrows overlap on a short axis, the start
    // wins.
    if (FPosition != aaEnd && inBand(axis->StartPos(), axis->StartPos() + FLength)) return arStart;
    if (FPosition != aaStart && inBand(axis->EndPos() - FLength, axis->EndPos())) return arEnd;
    return arNone;
}

int TAxisArrowTool::ArrowDepth() const {
    const TCustomAxisPanel* chart = ParentChart();
    return chart && chart->View3D() && Axis()->OtherSide() ? chart->Width3D() : 0;
}

void TAxisArrowTool::ScrollAxisBy(double percent) {
    TChartAxis* axis = Axis();
    auto* chart = dynamic_cast<TCustomChart*>(ParentChart());
    if (!axis || !chart) return;
    double newMin = 0, newMax = 0;
    // The percent is taken of 100, so ScrollPercent 10 on a range 0..100 gives 10..110.
    ShiftedAxisLimits(*axis, percent, 100, newMin, newMax);
    if (chart->OnAllowScroll) {
        bool allow = true;
        chart->OnAllowScroll(*axis, newMin, newMax, allow);
        // A refusal leaves both axes as they were and fires no OnScroll.
        if (!allow) return;
    }
    axis->SetLimits(newMin, newMax);
    // A series on both horizontal (or both vertical) axes keeps them together.
    TChartAxis* opposite = axis == chart->BottomAxis()  ? chart->TopAxis()
                           : axis == chart->TopAxis()   ? chart->BottomAxis()
                           : axis == chart->LeftAxis()  ? chart->RightAxis()
                           : axis == chart->RightAxis() ? chart->LeftAxis()
                                                        : nullptr;
    if (opposite)
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            const TChartSeries* s = chart->GetSeries(i);
            const bool both = axis->Horizontal() ? s->HorizAxis() == aBothHorizAxis
                                                 : s->VertAxis() == aBothVertAxis;
            if (both && s->UsesAxis(axis)) {
                // The opposite axis shifts by the same percent of its own range, not by the same
                // amount; the break moves it once however many series span both axes.
                ShiftedAxisLimits(*opposite, percent, 100, newMin, newMax);
                opposite->SetLimits(newMin, newMax);
                break;
            }
        }
    if (chart->OnScroll) chart->OnScroll(chart);
}

void TAxisArrowTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolAxis::ChartDrawEvent(event);
    TChartAxis* axis = Axis();
    TCustomAxisPanel* chart = ParentChart();
    // The base handles every event first; the arrows are drawn only after the chart, so they sit
    // on top of it.
    if (event != cteAfterDraw || !axis || !chart) return;
    TCanvas3D& c = *chart->Canvas3D();
    c.UseBrush(Brush());
    c.UsePen(Pen());
    const int z = ArrowDepth();
    const int at = axis->AxisPosition();
    auto point = [&](int along) {
        return axis->Horizontal() ? TPoint{along, at} : TPoint{at, along};
    };
    // Each arrow runs from Length pixels inside the axis out to its end, so the head is at the
    // end, where ArrowAtPoint looks.
    if (FPosition != aaEnd)
        c.DrawArrow(true, point(axis->StartPos() + FLength), point(axis->StartPos()), FHeadWidth,
                    FHeadWidth, z, FSizePercent);
    if (FPosition != aaStart)
        c.DrawArrow(true, point(axis->EndPos() - FLength), point(axis->EndPos()), FHeadWidth,
                    FHeadWidth, z, FSizePercent);
}

void TAxisArrowTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState, int x,
                                     int y) {
    TChartAxis* axis = Axis();
    TCustomAxisPanel* chart = ParentChart();
    if (!axis || !chart || !axis->Visible()) return;
    // Only a press has a button of its own; for other events the test uses the left button.
    const TArrow arrow = ArrowTakenAt(kind == cmeDown ? button : mbLeft, x, y);
    if (arrow == arNone) return;
    if (kind == cmeMove) {
        chart->SetCursor(crHandPoint);
        chart->SetCancelMouse(true);
    } else if (kind == cmeDown && FScrollPercent != 0) {
        // Sign example: ScrollPercent 10 gives +10 on the start arrow and -10 on the end one;
        // ScrollInverted swaps them.
        const double percent = FScrollInverted ? -FScrollPercent : FScrollPercent;
        ScrollAxisBy(arrow == arStart ? percent : -percent);
        chart->SetCancelMouse(true);
        if (OnClick) OnClick(this, arrow == arStart);
    }
}

TAxisArrowTool::TArrow TAxisArrowTool::ArrowTakenAt(TMouseButton button, int x, int y) {
    const TArrow arrow = ArrowAtPoint(x, y);
    // The takeover check runs only when a point is on an arrow.
    return arrow != arNone && PressTakenOverAt(button, x, y) ? arNone : arrow;
}

bool TAxisArrowTool::TakesPressAt(TMouseButton button, int x, int y) {
    // The same conditions that ChartMouseEvent needs before it scrolls, so the tool claims only
    // presses it acts on.
    return Axis() && ParentChart() && Axis()->Visible() && FScrollPercent != 0 &&
           ArrowTakenAt(button, x, y) != arNone;
}
