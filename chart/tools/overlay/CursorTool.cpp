/*
 * A cursor tool draws a horizontal line, a vertical line or both, with an optional scope figure,
 * over the finished chart. It keeps its place as axis values (FXValue, FYValue) and derives the
 * pixels FX and FY from them at each drawing, so the cursor stays on its values when the axes
 * change. Lines are drawn with an XOR pen, and drawing twice at the same spot restores the pixels;
 * MoveTo relies on this to erase, move and redraw. A mouse press picks the line to drag, a move
 * drags it, follows the mouse or sets the hover cursor, and a release ends the drag. Snapping
 * moves the values onto the nearest visible series point, and OnChange and OnSnapChange report the
 * new place.
 */
#include "chart/tools/overlay/CursorTool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Colors.h"

const TEnumInfo& CursorToolStyleNames() {
    static const TEnumInfo names{"cssHorizontal", "cssVertical", "cssBoth", "cssScope",
                                 "cssScopeOnly"};
    return names;
}

const TEnumInfo& ScopeCursorStyleNames() {
    static const TEnumInfo names{"scsRectangle", "scsCircle", "scsDiamond", "scsEmpty",
                                 "scsCamera"};
    return names;
}

const TEnumInfo& SnapStyleNames() {
    static const TEnumInfo names{"ssDefault", "ssHorizontal", "ssVertical"};
    return names;
}

TCursorTool::TCursorTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}

TCursorTool::~TCursorTool() = default;

void TCursorTool::Publish(TPublisher<TCursorTool>& p) {
    p.Integer("ClickTolerance", &TCursorTool::ClickTolerance, &TCursorTool::SetClickTolerance)
        .Default(3);
    p.Boolean("FollowMouse", &TCursorTool::FollowMouse, &TCursorTool::SetFollowMouse)
        .Default(false);
    p.Integer("HorizSize", &TCursorTool::HorizSize, &TCursorTool::SetHorizSize).Default(0);
    p.Object("Pen", &TCursorTool::Pen, &TCursorTool::SetPen);
    p.Integer("ScopeSize", &TCursorTool::ScopeSize, &TCursorTool::SetScopeSize).Default(4);
    p.Enumeration("ScopeStyle", ScopeCursorStyleNames(), &TCursorTool::ScopeStyle,
                  &TCursorTool::SetScopeStyle)
        .Default(scsRectangle);
    p.Boolean("Snap", &TCursorTool::Snap, &TCursorTool::SetSnap).Default(false);
    p.Enumeration("SnapStyle", SnapStyleNames(), &TCursorTool::SnapStyle,
                  &TCursorTool::SetSnapStyle)
        .Default(TSnapStyle::ssDefault);
    p.Enumeration("Style", CursorToolStyleNames(), &TCursorTool::Style, &TCursorTool::SetStyle)
        .Default(cssBoth);
    p.Boolean("UseSeriesZ", &TCursorTool::UseSeriesZ, &TCursorTool::SetUseSeriesZ).Default(false);
    p.Integer("VertSize", &TCursorTool::VertSize, &TCursorTool::SetVertSize).Default(0);
}

// Only the values are copied, not FX and FY. With FPlaced copied, the next drawing derives the
// copy's pixels from those values. FLastSnap is not copied either, so the copy's first snap
// compares against its own last one.
void TCursorTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TCursorTool*>(source)) {
        FClickTolerance = other->FClickTolerance;
        FFollowMouse = other->FFollowMouse;
        FHorizSize = other->FHorizSize;
        FScopeSize = other->FScopeSize;
        FScopeStyle = other->FScopeStyle;
        FSnap = other->FSnap;
        FSnapStyle = other->FSnapStyle;
        FStyle = other->FStyle;
        FUseSeriesZ = other->FUseSeriesZ;
        FVertSize = other->FVertSize;
        FullChartRect = other->FullChartRect;
        FXValue = other->FXValue;
        FYValue = other->FYValue;
        // A copy of a cursor already placed stands where it does, not at the axes' centre.
        FPlaced = other->FPlaced;
    }
    TTeeCustomToolSeries::Assign(source);
}

// A size of 0 makes that line span the whole extent from CursorRect. A non-zero size draws it only
// that far on either side of the cursor, e.g. HorizSize 20 with FX 300 spans 280 to 320.
void TCursorTool::SetHorizSize(int value) { ChangeField(FHorizSize, BoundedPixelSize(value)); }
void TCursorTool::SetScopeSize(int value) { ChangeField(FScopeSize, BoundedPixelSize(value)); }
void TCursorTool::SetVertSize(int value) { ChangeField(FVertSize, BoundedPixelSize(value)); }

// Which values snap and how distance is measured both depend on the style, so the cursor is
// snapped again before repainting.
void TCursorTool::SetStyle(TCursorToolStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    SnapToPoint();
    Repaint();
}

void TCursorTool::SetSeries(TChartSeries* value) {
    TTeeCustomToolSeries::SetSeries(value);
    // With FLastSnap set to -1, the next MoveTo reports OnSnapChange for any point it snaps to on
    // the new series. Snapping waits while the component loads.
    FLastSnap = -1;
    if (value && !ComponentState().Contains(csLoading)) {
        SnapToPoint();
        Repaint();
    }
}

void TCursorTool::SetParentChart(TCustomAxisPanel* value) {
    TTeeCustomToolSeries::SetParentChart(value);
    Repaint();
}

// --- Geometry.

TRect TCursorTool::CursorRect(bool drawnExtent) const {
    // The extent is the chart rectangle when FullChartRect is set, otherwise the span of the two
    // axes, which OnGetAxisRect may still adjust. With drawnExtent, each non-zero line size
    // replaces its side of the extent with a band around the cursor.
    TRect r;
    if (FullChartRect && FParentChart) {
        r = FParentChart->ChartRect();
    } else {
        if (const TChartAxis* h = HorizAxis()) {
            r.Left = h->StartPos();
            r.Right = h->EndPos();
        }
        if (const TChartAxis* v = VertAxis()) {
            r.Top = v->StartPos();
            r.Bottom = v->EndPos();
        }
        if (OnGetAxisRect) OnGetAxisRect(const_cast<TCursorTool*>(this), r);
    }
    if (drawnExtent) {
        if (FHorizSize != 0) {
            r.Left = FX - FHorizSize;
            r.Right = FX + FHorizSize;
        }
        if (FVertSize != 0) {
            r.Top = FY - FVertSize;
            r.Bottom = FY + FVertSize;
        }
    }
    return r;
}

// The depth is the series' front depth only with UseSeriesZ and a series; otherwise the cursor
// lies at depth 0.
int TCursorTool::Depth() const { return FUseSeriesZ && Series() ? Series()->FrontDepth : 0; }

TPoint TCursorTool::Unprojected(int x, int y) const {
    // The lines of a 3-D chart are drawn through the projection at their depth: the mouse is
    // taken back through it, also on a turned chart and without UseSeriesZ.
    if (FParentChart && FParentChart->View3D())
        FParentChart->Canvas3D()->UnprojectPoint(x, y, Depth());
    return TPoint{x, y};
}

TCursorTool::TDragPart TCursorTool::LineAtPoint(int x, int y) const {
    const TPoint p = Unprojected(x, y);
    const TRect r = CursorRect(false);
    // Only a line across the whole extent limits the hit to that extent.
    if (FHorizSize == 0 && (p.X < r.Left || p.X > r.Right)) return dpNone;
    if (FVertSize == 0 && (p.Y < r.Top || p.Y > r.Bottom)) return dpNone;
    // With ClickTolerance 3 and FX at 100, a point at x 97 to 103 is near the vertical line.
    const bool nearY = std::abs(p.Y - FY) <= FClickTolerance;
    const bool nearX = std::abs(p.X - FX) <= FClickTolerance;
    const bool crossing = FStyle == cssBoth || FStyle == cssScope || FStyle == cssScopeOnly;
    // A press near the crossing of both lines takes both, but only for styles that draw both.
    // Otherwise the horizontal line is checked first, and a style never hits a line it does not
    // draw.
    if (crossing && nearX && nearY) return dpBoth;
    if (FStyle != cssVertical && nearY) return dpHorizontal;
    if (FStyle != cssHorizontal && nearX) return dpVertical;
    return dpNone;
}

// --- Values.

void TCursorTool::SetPixelValues(int x, int y) {
    // A drag of both lines, or no drag (following the mouse, first placement), sets both values.
    const TPoint p = Unprojected(x, y);
    // Dragging the horizontal line moves only the Y value, the vertical one only the X value.
    if (FDrag != dpHorizontal)
        if (const TChartAxis* h = HorizAxis()) FXValue = h->ValueAtPixel(p.X);
    if (FDrag != dpVertical)
        if (const TChartAxis* v = VertAxis()) FYValue = v->ValueAtPixel(p.Y);
}

// Values outside the axis range give pixels outside the chart; DrawByStyle then hides lines that
// span the whole extent.
void TCursorTool::PixelsFromValues() {
    if (const TChartAxis* h = HorizAxis()) FX = h->PixelOfValue(FXValue);
    if (const TChartAxis* v = VertAxis()) FY = v->PixelOfValue(FYValue);
}

int TCursorTool::NearestPointIndex() const {
    const TChartSeries* s = Series();
    if (!s || s->Count() == 0) return -1;
    const int last = s->Count() - 1;
    // Only points in view are searched. When FirstInView lies beyond LastInView after clamping,
    // the loop does not run and the result is -1.
    const int first = std::clamp(s->FirstInView, 0, last);
    const int end = std::clamp(s->LastInView, 0, last);
    // An explicit SnapStyle wins. Otherwise a horizontal cursor measures only the Y distance and a
    // vertical one only the X distance. For a cursor at (5, 10) and a point at (6, 12),
    // ssHorizontal gives 2, ssVertical gives 1, and ssDefault gives the square root of 5, about
    // 2.24.
    const TSnapStyle by = FSnapStyle != TSnapStyle::ssDefault ? FSnapStyle
                          : FStyle == cssHorizontal           ? TSnapStyle::ssHorizontal
                          : FStyle == cssVertical             ? TSnapStyle::ssVertical
                                                              : TSnapStyle::ssDefault;
    int best = -1;
    double bestDistance = 0;
    for (int i = first; i <= end; ++i) {
        const double dx = FXValue - s->XValues()[i];
        const double dy = FYValue - s->YValues()[i];
        const double d = by == TSnapStyle::ssHorizontal ? std::fabs(dy)
                         : by == TSnapStyle::ssVertical ? std::fabs(dx)
                                                        : std::sqrt(dx * dx + dy * dy);
        // A point without a value (NaN) is no place to snap to: the cursor would leave the
        // chart. A later point must be strictly closer: ties go to the lowest index.
        if (std::isnan(d)) continue;
        if (best == -1 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Only the values of the lines the style draws move: a horizontal cursor takes the point's Y, a
// vertical one its X. The caller must run PixelsFromValues afterwards; -1 means nothing snapped,
// with no series, snapping off or no usable point.
int TCursorTool::SnapToPoint() {
    const TChartSeries* s = Series();
    if (!s || !FSnap) return -1;
    const int index = NearestPointIndex();
    if (index == -1) return -1;
    if (FStyle != cssVertical) FYValue = s->YValues()[index];
    if (FStyle != cssHorizontal) FXValue = s->XValues()[index];
    return index;
}

void TCursorTool::CalcScreenPositions() {
    // Once placed, the values are the cursor's place wherever the axes put them, also on the
    // pixel -1 just outside the chart.
    if (FPlaced) {
        PixelsFromValues();
        return;
    }
    // First placed: at the centre of the axes, snapped, reported once.
    const TChartAxis* h = HorizAxis();
    const TChartAxis* v = VertAxis();
    // With an axis running from 40 to 440, the cursor starts at pixel 240; without that axis it
    // starts at 0.
    FX = h ? (h->StartPos() + h->EndPos()) / 2 : 0;
    FY = v ? (v->StartPos() + v->EndPos()) / 2 : 0;
    SetPixelValues(FX, FY);
    const int index = SnapToPoint();
    PixelsFromValues();
    FPlaced = true;
    // The first placement is reported through OnChange but not through OnSnapChange, and FLastSnap
    // stays unchanged.
    DoChange(index);
}

void TCursorTool::DoChange(int valueIndex) {
    if (OnChange) OnChange(this, FX, FY, FXValue, FYValue, Series(), valueIndex);
}

// --- Drawing.

void TCursorTool::RedrawCursor() {
    // The pen colour is XORed with the background, so over a plain background the line shows in
    // the pen's colour. A monochrome chart uses silver instead.
    if (!FParentChart) return;
    TCustomAxisPanel& chart = *FParentChart;
    TCanvas3D& c = *chart.Canvas3D();
    TColor color = clSilver;
    if (!chart.Monochrome()) {
        const TColor back = chart.Color() == clDefault ? clBtnFace : chart.Color();
        color = ColorToRGB(Pen()->Color()) ^ ColorToRGB(back);
    }
    c.UsePenWithColor(Pen(), color);
    c.Pen()->SetColor(color);
    c.Brush()->SetStyle(bsClear);
    c.Pen()->SetMode(pmXor);
    DrawByStyle(c, CursorRect(true), Depth());
    c.Pen()->SetMode(pmCopy);
    // The screen no longer shows what the chart's buffer holds.
    c.MarkDirty();
}

// In a 3-D chart at depth z, else flat.
void TCursorTool::HorizontalLine(TCanvas3D& c, int left, int right, int y, int z) const {
    // The same call draws through the 3-D projection at depth z or flat, matching how Unprojected
    // reads the mouse back.
    if (FParentChart->View3D())
        c.DrawHorizontalLineAtZ(left, right, y, z);
    else
        c.DrawHorizontalLine(left, right, y);
}

void TCursorTool::VerticalLine(TCanvas3D& c, int x, int top, int bottom, int z) const {
    if (FParentChart->View3D())
        c.DrawVerticalLineAtZ(x, top, bottom, z);
    else
        c.DrawVerticalLine(x, top, bottom);
}

void TCursorTool::DrawByStyle(TCanvas3D& c, const TRect& r, int z) {
    // The scope figure is drawn before the lines; cssScopeOnly draws nothing else.
    const bool scope = FStyle == cssScope || FStyle == cssScopeOnly;
    if (scope) DrawScope(c, z);
    if (FStyle == cssScopeOnly) return;
    // A line across the whole extent whose place the axes have left behind (scrolled past it)
    // is out of sight: drawn over the axes' labels it could not be taken there.
    const TRect full = CursorRect(false);
    if (FStyle != cssVertical && (FVertSize != 0 || (FY >= full.Top && FY <= full.Bottom)))
        HorizontalLine(c, r.Left, r.Right, FY, z);
    if (FStyle != cssHorizontal && (FHorizSize != 0 || (FX >= full.Left && FX <= full.Right)))
        VerticalLine(c, FX, r.Top, r.Bottom, z);
}

void TCursorTool::DrawScope(TCanvas3D& c, int z) {
    const bool flat = !FParentChart->View3D();
    // With x 100, s 4 and h 10, the horizontal arms run from 86 to 96 and from 104 to 114; the
    // vertical arms follow the same pattern with v.
    const int x = FX, y = FY, s = FScopeSize, h = FHorizSize, v = FVertSize;
    auto rectangle = [&](const TRect& r) {
        if (flat)
            c.DrawRectangleFromRect(r);
        else
            c.DrawRectangleAtZ(r, z);
    };
    if (FScopeStyle == scsCamera) {
        // The camera frame is a rectangle reaching past the scope by the line sizes, with a cross
        // of the scope size at its centre and no arms.
        rectangle(TRect{x - h - s, y - v - s, x + h + s, y + v + s});
        HorizontalLine(c, x - s, x + s, y, z);
        VerticalLine(c, x, y - s, y + s, z);
        return;
    }
    // Four arms from the figure out to the line sizes, then the figure.
    HorizontalLine(c, x - h - s, x - s, y, z);
    HorizontalLine(c, x + s, x + h + s, y, z);
    VerticalLine(c, x, y - v - s, y - s, z);
    VerticalLine(c, x, y + s, y + v + s, z);
    const TRect box{x - s, y - s, x + s, y + s};
    switch (FScopeStyle) {
        case scsRectangle:
            rectangle(box);
            break;
        case scsCircle:
            if (flat)
                c.DrawEllipseFromRect(box);
            else
                c.DrawEllipseAtZFromRect(box, z);
            break;
        case scsDiamond: {
            const TPoint diamond[] = {{x - s, y}, {x, y - s}, {x + s, y}, {x, y + s}};
            if (flat)
                c.DrawPolygon(diamond, 3);
            else
                c.DrawPolygonAtZ(diamond, 3, z);
            break;
        }
        // scsEmpty keeps the four arms and draws no figure; scsCamera has already returned above.
        case scsEmpty:
        case scsCamera:
            break;
    }
}

// --- Events.

void TCursorTool::ChartDrawEvent(TChartToolEvent event) {
    // The base class handles the event first, and the cursor is drawn only after the chart has
    // finished drawing.
    TTeeCustomToolSeries::ChartDrawEvent(event);
    // Over the finished chart only.
    if (event != cteAfterDraw || !FParentChart) return;
    // The axes may have moved since the last drawing, so the pixels are taken from the values
    // again before drawing.
    CalcScreenPositions();
    RedrawCursor();
}

// The order matters: the XOR drawing at the old pixels erases, and the one at the new pixels
// draws. OnChange fires on every move, but OnSnapChange fires only when the snapped index differs
// from the last one, including changes to and from -1.
void TCursorTool::MoveTo(int x, int y) {
    RedrawCursor();  // erases the cursor where it is
    SetPixelValues(x, y);
    const int index = SnapToPoint();
    PixelsFromValues();
    FPlaced = true;
    RedrawCursor();
    DoChange(index);
    if (index != FLastSnap && OnSnapChange)
        OnSnapChange(this, FX, FY, FXValue, FYValue, Series(), index);
    FLastSnap = index;
}

void TCursorTool::SetActive(bool value) {
    // A deactivated tool gets no release event, so a drag in progress is dropped here.
    if (!value) FDrag = dpNone;
    TTeeCustomToolSeries::SetActive(value);
}

bool TCursorTool::TakesPressAt(TMouseButton button, int x, int y) {
    // A cursor that follows the mouse never takes a press. Otherwise it takes one only near a line
    // it draws and where no other tool takes the press over.
    return FParentChart && !FFollowMouse && LineAtPoint(x, y) != dpNone &&
           !PressTakenOverAt(button, x, y);
}

void TCursorTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState, int x,
                                  int y) {
    if (!FParentChart) return;
    TCustomAxisPanel& chart = *FParentChart;
    // A tool painted over the line hides it there or takes the press: no press takes the line,
    // no cursor offers it.
    // A hover offers what a left press would take.
    const TMouseButton pressed = kind == cmeDown ? button : mbLeft;
    const auto lineAt = [&] {
        const TDragPart part = LineAtPoint(x, y);
        return part != dpNone && PressTakenOverAt(pressed, x, y) ? dpNone : part;
    };
    switch (kind) {
        case cmeDown:
            if (FFollowMouse) return;
            // The press chooses the part to drag; dpNone leaves the chart's own mouse handling
            // alone.
            FDrag = lineAt();
            // The chart then neither zooms nor scrolls.
            if (FDrag != dpNone) chart.SetCancelMouse(true);
            return;
        case cmeMove: {
            const TRect r = CursorRect(false);
            const TPoint p = Unprojected(x, y);
            // The test uses the unprojected point, the same one the lines are placed by. A drag
            // outside the extent leaves the cursor where it is but keeps the drag until release.
            const bool inside = p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
            if ((FDrag != dpNone || FFollowMouse) && inside) {
                MoveTo(x, y);
                return;
            }
            const TDragPart hit = lineAt();
            if (hit == dpHorizontal)
                chart.SetCursor(crVSplit);
            else if (hit == dpVertical)
                chart.SetCursor(crHSplit);
            else if (hit == dpBoth)
                chart.SetCursor(crSizeAll);
            // A hover over a line keeps the chart from acting on the mouse; anywhere else this is
            // set back to false.
            chart.SetCancelMouse(hit != dpNone);
            return;
        }
        case cmeUp:
            // Any release ends the drag, whichever button was pressed.
            FDrag = dpNone;
            return;
    }
}
