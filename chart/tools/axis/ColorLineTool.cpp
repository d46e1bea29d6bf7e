/*
 * Draws a line across the chart at one axis value and lets the user drag it. The value comes from
 * FValue or, by style, from the axis bounds, and is kept between the axis ends unless NoLimitDrag
 * is set. TColorLinePieces turns that value into the straight pieces of the part behind the series
 * or the part in front, and both drawing and hit testing read those same pieces. The chart's draw
 * events paint the behind part before the series and the front part after the draw. A left press
 * on a taken piece sets FDragging and FGrabDepth; each move then goes through SetValue with
 * DragRepaint, or otherwise erases and redraws the line in NOT-XOR mode, and the release ends the
 * drag.
 */
#include "chart/tools/axis/ColorLineTool.h"

#include <cmath>
#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Colors.h"

const TEnumInfo& ColorLineStyleNames() {
    // The names follow TColorLineStyle's order, so a name's position is its value.
    static const TEnumInfo names{"clCustom", "clMaximum", "clCenter", "clMinimum"};
    return names;
}

TColorLineTool::TColorLineTool(TComponent* owner) : TTeeCustomToolAxis(owner) {}

TColorLineTool::~TColorLineTool() = default;

void TColorLineTool::Publish(TPublisher<TColorLineTool>& p) {
    // Each default equals the field's starting value in the header.
    p.Boolean("AllowDrag", &TColorLineTool::AllowDrag, &TColorLineTool::SetAllowDrag).Default(true);
    p.Boolean("DragRepaint", &TColorLineTool::DragRepaint, &TColorLineTool::SetDragRepaint)
        .Default(false);
    p.Boolean("Draw3D", &TColorLineTool::Draw3D, &TColorLineTool::SetDraw3D).Default(true);
    p.Boolean("DrawBehind", &TColorLineTool::DrawBehind, &TColorLineTool::SetDrawBehind)
        .Default(false);
    p.Boolean("NoLimitDrag", &TColorLineTool::NoLimitDrag, &TColorLineTool::SetNoLimitDrag)
        .Default(false);
    p.Object("Pen", &TColorLineTool::Pen, &TColorLineTool::SetPen);
    p.Enumeration("Style", ColorLineStyleNames(), &TColorLineTool::Style, &TColorLineTool::SetStyle)
        .Default(clCustom);
    p.Float("Value", &TColorLineTool::Value, &TColorLineTool::SetValue).Default(0.0);
}

void TColorLineTool::Assign(const TPersistent* source) {
    // Fields are copied directly, not through the setters, so a copied line keeps the source's
    // style even though a value comes with it. Drag state and host links are not copied.
    if (auto* other = dynamic_cast<const TColorLineTool*>(source)) {
        FAllowDrag = other->FAllowDrag;
        FDragRepaint = other->FDragRepaint;
        FDraw3D = other->FDraw3D;
        FDrawBehind = other->FDrawBehind;
        FNoLimitDrag = other->FNoLimitDrag;
        FStyle = other->FStyle;
        FValue = other->FValue;
    }
    TTeeCustomToolAxis::Assign(source);
}

void TColorLineTool::SetValue(double value) {
    if (!std::isfinite(value)) return;  // no place on the axis: the line stays where it was
    // Only outside loading does a value switch the style to custom, so a streamed Style survives
    // the Value streamed with it.
    const bool styleChanged = !ComponentState().Contains(csLoading) && FStyle != clCustom;
    if (styleChanged) FStyle = clCustom;
    if (FDragging && !FDragRepaint) {
        FValue = value;
        return;
    }
    // When ChangeField reports no change but the style was just switched, the line still moves
    // from the axis bound to FValue, so it repaints here.
    if (!ChangeField(FValue, value) && styleChanged) Repaint();
}

double TColorLineTool::CurrentValue() const {
    const TChartAxis* axis = LineAxis();
    // Without an axis the stored value stands, whatever the style.
    if (!axis) return FValue;
    switch (FStyle) {
        case clMaximum:
            return axis->Maximum();
        case clCenter:
            // For an axis showing 20 to 80, clCenter gives (80 + 20) * 0.5 = 50.
            return (axis->Maximum() + axis->Minimum()) * 0.5;
        case clMinimum:
            return axis->Minimum();
        case clCustom:
            break;
    }
    return FValue;
}

double TColorLineTool::LimitValue(double value) const {
    const TChartAxis* axis = LineAxis();
    if (!axis) return value;
    // The high end lies at the start pixel of a vertical axis and at the end pixel of a
    // horizontal one; inverted, the other way round.
    int high = axis->StartPos();
    int low = axis->EndPos();
    if (axis->Horizontal()) std::swap(high, low);
    if (axis->Inverted()) std::swap(high, low);
    // For a horizontal axis from pixel 50 to 450 showing 0 to 100, high is 450 and low is 50 after
    // the swap, so 120 becomes 100 and -5 becomes 0.
    const double highValue = axis->ValueAtPixel(high);
    if (value > highValue) return highValue;
    const double lowValue = axis->ValueAtPixel(low);
    return value < lowValue ? lowValue : value;
}

int TColorLineTool::LinePixel() const {
    // Drawn within the axis (the drawing keeps the value there): taken there too, also when
    // another tool has just set the value beyond.
    const double value = CurrentValue();
    // Needs LineAxis to be set: HitDepth and DrawColorLine both check it before they build pieces.
    return LineAxis()->PixelOfValue(FAllowDrag && !FNoLimitDrag ? LimitValue(value) : value);
}

// The straight pieces of one part of a line, as they are drawn and taken: the drawing and the hit
// test read the same list, so that the line is taken where it shows.
struct TColorLinePieces {
    struct TPiece {
        enum { Vertical, Horizontal, Depth } Kind;
        TPointXYZ From, To;
    };
    // Each part has at most two pieces: one depth line and one line across.
    TPiece Piece[2];
    int Count = 0;

    TColorLinePieces(const TColorLineTool& line, bool behind) {
        const TCustomAxisPanel& chart = *line.HostChart();
        const int p = line.LinePixel();
        const TRect& r = chart.ChartRect();
        const int w = chart.Width3D();
        const bool horizontal = line.LineAxis()->Horizontal();
        // A depth line runs from the front (z 0) to the chart's depth at one point on the chart
        // rectangle.
        auto depth = [&](int x, int y) { Piece[Count++] = {TPiece::Depth, {x, y, 0}, {x, y, w}}; };
        auto across = [&](int z) {
            Piece[Count++] = horizontal
                                 ? TPiece{TPiece::Vertical, {p, r.Top, z}, {p, r.Bottom, z}}
                                 : TPiece{TPiece::Horizontal, {r.Left, p, z}, {r.Right, p, z}};
        };
        // The behind part has a depth line at the bottom or left edge, plus the line across at the
        // back when DrawBehind or Draw3D is set. The front part has a depth line at the top or
        // right edge, plus the line across at the front unless DrawBehind is set. With both
        // settings off, the behind part is empty and the front part is just the line across.
        if (behind) {
            if (line.FDraw3D) horizontal ? depth(p, r.Bottom) : depth(r.Left, p);
            if (line.FDrawBehind || line.FDraw3D) across(w);
        } else {
            if (line.FDraw3D) horizontal ? depth(p, r.Top) : depth(r.Right, p);
            if (!line.FDrawBehind) across(0);
        }
    }
};

int TColorLineTool::HitDepth(int x, int y, bool behindToo, bool frontToo) const {
    const TCustomAxisPanel* chart = HostChart();
    if (!chart || !LineAxis()) return -1;
    TCanvas3D& c = *chart->Canvas3D();
    const bool flat = !chart->View3D();
    double nearest = 3;  // within 2 pixels
    int depth = -1;
    for (const bool behind : {true, false}) {
        // A part the chart does not draw is never taken: Front alone skips the behind pieces, and
        // Behind alone skips the front ones.
        if (FDrawnParts == (behind ? TColorLineParts::Front : TColorLineParts::Behind)) continue;
        if (!(behind ? behindToo : frontToo)) continue;
        const TColorLinePieces pieces(*this, behind);
        for (int i = 0; i < pieces.Count; ++i) {
            const TColorLinePieces::TPiece& piece = pieces.Piece[i];
            auto shown = [&](const TPointXYZ& p) {
                return flat ? TPoint{p.X, p.Y} : c.ProjectPoint(p.X, p.Y, p.Z);
            };
            const TPoint a = shown(piece.From), b = shown(piece.To);
            const double dx = b.X - a.X, dy = b.Y - a.Y, length2 = dx * dx + dy * dy;
            // A depth line seen head-on is a point on the line across: that one is taken.
            if (length2 == 0) continue;
            // Beside the piece, not beyond its ends.
            const double t = ((x - a.X) * dx + (y - a.Y) * dy) / length2;
            if (t < 0 || t > 1) continue;
            // This is the distance from the piece's line, the cross product over its length. For a
            // piece from (0,0) to (10,0) with the mouse at (4,2), t is 0.4 and the distance is 20
            // / 10 = 2, which is within reach.
            const double distance = std::fabs(dx * (y - a.Y) - dy * (x - a.X)) / std::sqrt(length2);
            // Only a strictly nearer piece replaces the one found, so on a tie the behind part,
            // tried first, keeps it.
            if (distance >= nearest) continue;
            nearest = distance;
            // This is the depth at the nearest point: t 0.4 along a depth piece running from 0 to
            // 20 gives 8.
            depth = int(std::lround(piece.From.Z + t * (piece.To.Z - piece.From.Z)));
        }
    }
    return depth;
}

bool TColorLineTool::Clicked(int x, int y) const { return HitDepth(x, y) != -1; }

int TColorLineTool::TakenDepth(int x, int y) {
    if (HitDepth(x, y) == -1) return -1;
    // The part behind the series lies under everything the tools paint over the finished chart;
    // the part in front under the tools painted after the line's turn.
    TTeeCustomTool& listed = ListedTool();
    return HitDepth(x, y, !listed.PressTakenOverBehindAt(mbLeft, x, y),
                    !listed.PressTakenOverAt(mbLeft, x, y));
}

bool TColorLineTool::TakesPressAt(TMouseButton button, int x, int y) {
    // Only the left button drags the line.
    return FAllowDrag && button == mbLeft && HitDepth(x, y, false, true) != -1 &&
           !ListedTool().PressTakenOverAt(button, x, y);
}

void TColorLineTool::DrawColorLine(bool behind) {
    TCustomAxisPanel* chart = HostChart();
    TChartAxis* axis = LineAxis();
    if (!chart || !axis) return;
    // Drawing pulls the stored value itself back within the axis, so when the drag is limited, a
    // value set beyond the axis stays at the axis end once drawn.
    if (FAllowDrag && !FNoLimitDrag) FValue = LimitValue(FValue);
    TCanvas3D& c = *chart->Canvas3D();
    c.SetBackgroundMode(TRANSPARENT);
    // A flat chart shows the dragged line by its behind part alone.
    if (!behind && !chart->View3D() && FDragging && !FDragRepaint) return;
    const TColorLinePieces pieces(*this, behind);
    for (int i = 0; i < pieces.Count; ++i) {
        const TColorLinePieces::TPiece& piece = pieces.Piece[i];
        const TPointXYZ& a = piece.From;
        switch (piece.Kind) {
            case TColorLinePieces::TPiece::Depth:
                c.DrawDepthLine(a.X, a.Y, a.Z, piece.To.Z);
                break;
            case TColorLinePieces::TPiece::Vertical:
                c.DrawVerticalLineAtZ(a.X, a.Y, piece.To.Y, a.Z);
                break;
            case TColorLinePieces::TPiece::Horizontal:
                c.DrawHorizontalLineAtZ(a.X, piece.To.X, a.Y, a.Z);
                break;
        }
    }
}

void TColorLineTool::DrawBothInverted() {
    TCustomAxisPanel& chart = *HostChart();
    TCanvas3D& c = *chart.Canvas3D();
    // Over the chart's back colour the line shows in its own colour.
    const TColor invert = 0xFFFFFF - ColorToRGB(chart.GetBackColor());
    c.UsePenWithColor(Pen(), ColorToRGB(Pen()->Color()) ^ invert);
    c.Pen()->SetMode(pmNotXor);
    DrawColorLine(true);
    DrawColorLine(false);
    // Back to copy mode, so later drawing on the canvas paints normally.
    c.Pen()->SetMode(pmCopy);
    c.MarkDirty();
}

void TColorLineTool::DoEndDragLine() {
    if (OnEndDragInternal) OnEndDragInternal(this);
    if (OnEndDragLine) OnEndDragLine(this);
}

void TColorLineTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolAxis::ChartDrawEvent(event);
    if (!LineAxis() || !HostChart()) return;
    if (event != cteBeforeDrawSeries && event != cteAfterDraw) return;
    HostChart()->Canvas3D()->UsePen(Pen());
    DrawColorLine(event == cteBeforeDrawSeries);
}

void TColorLineTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState, int x,
                                     int y) {
    TChartAxis* axis = LineAxis();
    TCustomAxisPanel* chart = HostChart();
    // Without AllowDrag the line ignores the mouse entirely, the hover cursor included.
    if (!FAllowDrag || !axis || !chart) return;
    switch (kind) {
        case cmeDown:
            if (button != mbLeft) return;
            // The depth of the piece pressed is kept for the moves; -1 means the press is not the
            // line's.
            FGrabDepth = TakenDepth(x, y);
            FDragging = FGrabDepth != -1;
            chart->SetCancelMouse(FDragging);
            if (FDragging && OnBeginDragLine) OnBeginDragLine(this);
            return;
        case cmeMove:
            if (FDragging) {
                // The mouse read on the plane of the piece held, as that piece is drawn.
                if (chart->View3D()) chart->Canvas3D()->UnprojectPoint(x, y, FGrabDepth);
                // The value is read at x for a horizontal axis and at y for a vertical one.
                double v = axis->ValueAtPixel(axis->Horizontal() ? x : y);
                if (!FNoLimitDrag) v = LimitValue(v);
                bool moved = false;
                if (FDragRepaint) {
                    SetValue(v);
                } else if (v != CurrentValue()) {
                    DrawBothInverted();  // erases the line where it is
                    // The erase above drew at the old value; the redraw below, after OnDragLine,
                    // draws at the new one.
                    FStyle = clCustom;
                    FValue = v;
                    moved = true;
                }
                chart->SetCancelMouse(true);
                if (OnDragLine) OnDragLine(this);
                if (moved) DrawBothInverted();
            } else if (TakenDepth(x, y) != -1) {
                // Hovering over a taken piece shows a split cursor; anywhere else, the default
                // cursor is set back.
                chart->SetCursor(axis->Horizontal() ? crHSplit : crVSplit);
                chart->SetCancelMouse(true);
            } else {
                chart->SetCursor(crDefault);
            }
            return;
        case cmeUp:
            if (!FDragging) return;
            // Without DragRepaint the chart has not drawn since the press, so invalidating it
            // replaces the NOT-XOR image with a full drawing.
            if (!FDragRepaint) chart->Invalidate();
            DoEndDragLine();
            // Cleared after the end events, so their handlers still see Dragging() as true.
            FDragging = false;
            return;
    }
}
