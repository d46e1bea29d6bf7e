#include "chart/tools/annotation/MagnifyTool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/BlendScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/tools/DrawnPlace.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/PaintedPixels.h"
#include "platform/rtl/RtlMath.h"

namespace {

// The wheel's kind for a turn with a delta.
constexpr int WheelWithDelta = 1;
constexpr double LeastPercent = 0.001;
constexpr double MostPercent = 100;
// The question the glass asks the other tools: whether its press is left to one of them.
const char PressLeftToOthers = 0;

// One direction of a glass that spans [first, first + size) and shows the middle of what lies
// under it enlarged to its whole size. Of the part that shows, [shownFrom, shownTo), the pixels
// under the glass it takes them from (Source), within what the chart drew ([areaFrom, areaTo)),
// and where they go (Target): near an edge of the chart the glass still enlarges around its own
// middle, whatever of it lies past that edge.
struct TZoomSpan {
    int SourceFrom = 0, SourceTo = 0, TargetFrom = 0, TargetTo = 0;
};

bool ZoomSpan(int first, int size, double percent, int shownFrom, int shownTo, int areaFrom,
              int areaTo, TZoomSpan& span) {
    // The margin left out on each side, as the zoom of a whole picture leaves it.
    const double margin = double(Round(size * percent * 0.005));
    const double scale = std::max(1.0, size - 2 * margin) / size;
    const auto source = [&](double x) { return first + margin + (x - first) * scale; };
    const auto target = [&](double x) { return first + (x - first - margin) / scale; };
    span.SourceFrom = int(std::floor(std::max(source(shownFrom), double(areaFrom))));
    span.SourceTo = int(std::ceil(std::min(source(shownTo), double(areaTo))));
    if (span.SourceTo <= span.SourceFrom) return false;
    span.TargetFrom =
        int(std::clamp(std::round(target(span.SourceFrom)), double(shownFrom), double(shownTo)));
    span.TargetTo =
        int(std::clamp(std::round(target(span.SourceTo)), double(shownFrom), double(shownTo)));
    return span.TargetTo > span.TargetFrom;
}

// A round glass is drawn as the circle the canvas paints in its box: in the corners the chart
// shows as it is.
bool OutsideTheCircle(TMagnifyTool& glass, int x, int y) {
    TCustomAxisPanel* chart = glass.ParentChart();
    return glass.Circled() && chart &&
           !EllipsePaints(glass.ShapeBounds(), InOwnPixels(*chart, x, y));
}

}  // namespace

TMagnifyTool::TMagnifyTool(TComponent* owner) : TRectangleTool(owner) {
    Shape()->SetTransparency(0);
    Shape()->Brush()->SetStyle(bsClear);
}

void TMagnifyTool::SetCircled(bool value) { ChangeField(FCircled, value); }
void TMagnifyTool::SetPercent(double value) { ChangeFiniteField(FPercent, value); }
void TMagnifyTool::SetSmooth(bool value) { ChangeField(FSmooth, value); }

void TMagnifyTool::SetParentChart(TCustomAxisPanel* value) {
    TRectangleTool::SetParentChart(value);
    if (ParentChart()) Repaint();
}

void TMagnifyTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                   int x, int y) {
    if (Active() && FFollowMouse && kind == cmeMove && ParentChart()) {
        // The box is kept in the chart's own pixels, as the mouse is not in a chart drawn
        // elsewhere (one inside another).
        const TRect box = ShapeBounds();
        const TPoint at = InOwnPixels(*ParentChart(), x, y);
        MoveBoxTo(
            TPoint{at.X - (box.Right - box.Left + 1) / 2, at.Y - (box.Bottom - box.Top + 1) / 2});
        return;
    }
    TRectangleTool::ChartMouseEvent(kind, button, shift, x, y);
}

bool TMagnifyTool::ActsOnPressAt(TMouseButton button, int x, int y) {
    return TRectangleTool::TakesPressAt(button, x, y);
}

bool TMagnifyTool::PressLeftToOthersAt(TMouseButton button, int x, int y) {
    if (OutsideTheCircle(*this, x, y)) return true;
    return TRectangleTool::PressLeftToOthersAt(button, x, y) || PressTakenByAnotherAt(button, x, y);
}

bool TMagnifyTool::PressTakenByAnotherAt(TMouseButton button, int x, int y) {
    // Only glasses listed after this one are asked whether they act on the press, and each asks
    // only those after it in turn: two glasses never wait on each other.
    if (!ParentChart()) return false;
    // A tool asked may ask the others in turn (the selector asks whether any takes the press over
    // a box), this glass among them: asked again while asking, it claims nothing for the others,
    // so that the question ends.
    if (TToolAsking::Asks(*this, &PressLeftToOthers)) return false;
    const TToolAsking asking(*this, &PressLeftToOthers);
    TChartTools& tools = ParentChart()->Tools();
    bool over = false;
    for (int i = 0; i < tools.Count(); ++i) {
        TTeeCustomTool* tool = tools[i];
        if (tool == this) {
            over = true;
            continue;
        }
        if (!tool->Active()) continue;
        if (tool->TakesPressAt(button, x, y) || tool->ClickAnswerAt(button, x, y) ||
            (over && tool->ActsOnPressAt(button, x, y)))
            return true;
    }
    return false;
}

void TMagnifyTool::ChartWheelEvent(int kind, int delta, int x, int y) {
    TRectangleTool::ChartWheelEvent(kind, delta, x, y);
    TCustomAxisPanel* chart = ParentChart();
    if (FWheelZoom == 0 || !chart || !Clicked(x, y) || OutsideTheCircle(*this, x, y)) return;
    if (!chart->Focused() && chart->CanFocus()) chart->SetFocus();
    if (kind != WheelWithDelta) return;
    const int step = std::abs(FWheelZoom);
    if (delta < 1)
        SetPercent(std::max(LeastPercent, FPercent - step));
    else
        SetPercent(std::min(MostPercent, FPercent + step));
}

void TMagnifyTool::ChartDrawEvent(TChartToolEvent event) {
    // The rectangle's own box is not drawn: the glass takes its place.
    TTeeCustomTool::ChartDrawEvent(event);
    if (event == cteAfterDraw && Active() && ParentChart() &&
        !ParentChart()->Canvas3D()->RecordingMetafile())
        DrawGlass();
}

void TMagnifyTool::DrawGlass() {
    TCustomAxisPanel& chart = *ParentChart();
    // Its box is a place in the chart's own pixels, shown where the chart is drawn (a box of a
    // page, a chart inside another at its place on that one's surface), as annotations are.
    const TRect r = PlacedWhereDrawn(chart, ShapeBounds());
    // The glass enlarges what lies under it where the chart was just drawn: a box reaching past
    // it (a size from a file may be any) would otherwise need a picture of its whole size, which
    // ran out of memory and failed every paint of the chart.
    const TRect& area = chart.DrawingRect();
    const TRect shown{std::max(r.Left, area.Left), std::max(r.Top, area.Top),
                      std::min(r.Right, area.Right - 1), std::min(r.Bottom, area.Bottom - 1)};
    if (shown.Left > shown.Right || shown.Top > shown.Bottom) return;
    // No percentage at all (NaN, an infinity) enlarges nothing; past 100 % either way it is
    // held there, as the zoom of a picture holds it.
    const double percent = std::isfinite(FPercent) ? std::clamp(FPercent, -100.0, 100.0) : 0.0;
    TZoomSpan across, down;
    const bool held = ZoomSpan(r.Left, r.Right - r.Left + 1, percent, shown.Left, shown.Right + 1,
                               area.Left, area.Right, across) &&
                      ZoomSpan(r.Top, r.Bottom - r.Top + 1, percent, shown.Top, shown.Bottom + 1,
                               area.Top, area.Bottom, down);
    // From the chart's buffer or, drawn unbuffered, from the surface just drawn on: drawing the
    // whole chart again for it would bind the chart to a surface of its own (a chart inside
    // another then showed no glass at all) and run every tool's drawing a second time.
    std::unique_ptr<TBitmap> picture;
    if (held) {
        const TPoint origin = DrawnOrigin(chart);
        picture = ChartBitmap(false, MovedBy(TRect{across.SourceFrom, down.SourceFrom,
                                                   across.SourceTo - 1, down.SourceTo - 1},
                                             TPoint{-origin.X, -origin.Y}));
    }
    TBitmap enlarged;
    if (picture) {
        picture->SetPixelFormat(pf24bit);
        enlarged.SetPixelFormat(pf24bit);
        enlarged.SetSize(across.TargetTo - across.TargetFrom, down.TargetTo - down.TargetFrom);
        if (FSmooth)
            ResampleBitmapBest(*picture, enlarged);
        else
            enlarged.Canvas()->StretchDraw(TRect{0, 0, enlarged.Width(), enlarged.Height()},
                                           picture.get());
    }
    const TRect covered =
        picture ? TRect{across.TargetFrom, down.TargetFrom, across.TargetTo - 1, down.TargetTo - 1}
                : TRect{};
    TCanvas3D& c = *chart.Canvas3D();
    if (FCircled) c.ClipToEllipse(r, false);
    {
        const TBlendScope blend(c, r, Shape()->Transparency());
        // What the glass enlarges there lies past the chart's edge (its middle is off the
        // chart): it shows the chart's background, not the chart under it as it is.
        const TColor back = chart.GetBackColor();
        if (covered != shown && back != clNone) {
            c.Pen()->SetStyle(psClear);
            c.Brush()->SetStyle(bsSolid);
            c.Brush()->SetColor(back);
            c.FillRectangle(TRect{shown.Left, shown.Top, shown.Right + 1, shown.Bottom + 1});
        }
        if (picture) c.DrawGraphic(across.TargetFrom, down.TargetFrom, &enlarged);
    }
    if (FCircled) c.RemoveClipping();
    if (!Pen()->Visible()) return;
    c.UsePen(Pen());
    c.Brush()->SetStyle(bsClear);
    if (FCircled)
        c.DrawEllipse(r.Left, r.Top, r.Right, r.Bottom);
    else
        c.DrawRectangleFromRect(r);
}

void TMagnifyTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TMagnifyTool*>(source)) {
        FCircled = other->FCircled;
        FFollowMouse = other->FFollowMouse;
        FPercent = other->FPercent;
        FSmooth = other->FSmooth;
        FWheelZoom = other->FWheelZoom;
    }
    TRectangleTool::Assign(source);
}

void TMagnifyTool::Publish(TPublisher<TMagnifyTool>& p) {
    using T = TMagnifyTool;
    p.Boolean("Circled", &T::Circled, &T::SetCircled).Default(false);
    p.Boolean("FollowMouse", &T::FollowMouse, &T::SetFollowMouse).Default(false);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Float("Percent", &T::Percent, &T::SetPercent).Default(50.0);
    p.Boolean("Smooth", &T::Smooth, &T::SetSmooth).Default(false);
    p.Integer("WheelZoom", &T::WheelZoom, &T::SetWheelZoom).Default(5);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Shape", "Brush.Style", bsClear);
    // Not the rectangle's three quarters: a magnifier is opaque.
    NestedDefault(p, "Shape", "Transparency", 0);
}
