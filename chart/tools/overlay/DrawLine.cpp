/*
 * Holds one drawn line of a draw line tool: its two ends in axis values, its style, and a pen of
 * its own if it has one, otherwise the tool's pen. A line finds its tool through the collection it
 * belongs to, and turns its ends into pixels through that tool's axes on every call, so it follows
 * the axes as they scroll or zoom. Changing the style, a coordinate or the pen repaints the tool.
 * A line being destroyed tells the tool, so the tool's selection never points at it. Clicked tests
 * a mouse point against a handle, the body or the area of the line.
 */
#include "chart/tools/overlay/DrawLine.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/tools/SeriesToolArea.h"
#include "chart/tools/overlay/DrawLineTool.h"
#include "platform/classes/Publisher.h"

const TEnumInfo& DrawLineStyleNames() {
    static const TEnumInfo names{"dlLine", "dlHorizParallel", "dlVertParallel", "dlRectangle",
                                 "dlEllipse"};
    return names;
}

// A handle is a square centred on the end: an end at (10, 20) gives the rect (7, 17, 13, 23).
TRect DrawLineHandle(TPoint p) { return TRect{p.X - 3, p.Y - 3, p.X + 3, p.Y + 3}; }

// --- Line.

TDrawLine::TDrawLine(TCollection* collection) : TCollectionItem(collection) {}

TDrawLine::~TDrawLine() {
    // The tool clears its selection if it holds this line, so Selected never points at a destroyed
    // line.
    if (TDrawLineTool* tool = Tool()) tool->LineGoing(this);
}

TDrawLineTool* TDrawLine::Tool() const {
    auto* lines = dynamic_cast<TDrawLines*>(Collection());
    return lines ? lines->Tool() : nullptr;
}

void TDrawLine::Repaint() const {
    if (TDrawLineTool* tool = Tool()) tool->Repaint();
}

// The first call gives the line a pen of its own, starting as a copy of the tool's pen. From then
// on LinePen returns this pen, so changes to it affect only this line.
TChartPen* TDrawLine::Pen() {
    if (!FPen) {
        TDrawLineTool* tool = Tool();
        FPen = std::make_unique<TChartPen>([this](TObject*) { Repaint(); });
        if (tool) {
            // A copy without telling anyone: the line looks as it did.
            TNotifyEvent quiet = std::move(FPen->OnChange);
            FPen->Assign(tool->Pen());
            FPen->OnChange = std::move(quiet);
        }
    }
    return FPen.get();
}

void TDrawLine::SetPen(const TChartPen* value) {
    // A null value drops the line's own pen, so the line draws with the tool's pen again. The
    // chart repaints only if the line had a pen to drop.
    if (!value) {
        if (!FPen) return;
        FPen.reset();
        Repaint();
        return;
    }
    Pen()->Assign(value);
}

const TChartPen* TDrawLine::LinePen() const {
    if (FPen) return FPen.get();
    const TDrawLineTool* tool = Tool();
    return tool ? tool->Pen() : nullptr;
}

void TDrawLine::SetStyle(TDrawLineStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    Repaint();
}

void TDrawLine::ChangeCoordinate(double& field, double value) {
    // The compare is exact, so setting the same value again causes no repaint.
    if (field == value) return;
    field = value;
    Repaint();
}

TPoint TDrawLine::StartPixel() const {
    const TDrawLineTool* tool = Tool();
    // A line that is not in a tool's collection reports both of its ends at (0, 0).
    return tool ? tool->ValueToScreen(FX0, FY0) : TPoint{};
}

TPoint TDrawLine::EndPixel() const {
    const TDrawLineTool* tool = Tool();
    return tool ? tool->ValueToScreen(FX1, FY1) : TPoint{};
}

bool TDrawLine::Clicked(int x, int y, int tolerance, TDrawLinePart kind) const {
    const TDrawLineTool* tool = Tool();
    if (!tool || !tool->ParentChart()) return false;
    const TPoint p = tool->PlanePoint(x, y);
    // The lines are drawn clipped to the tool's area: beyond it nothing of them shows, and
    // nothing is taken (an end scrolled off the plot into its margin).
    if (tool->ParentChart()->ClipAllowed() && !PointInRect(SeriesToolArea(*tool), p)) return false;
    const TPoint p0 = StartPixel();
    const TPoint p1 = EndPixel();
    switch (kind) {
        case dlpStart:
            // A handle takes the point only inside its fixed square; the tolerance does not widen
            // it.
            return PointInRect(DrawLineHandle(p0), p);
        case dlpEnd:
            return PointInRect(DrawLineHandle(p1), p);
        case dlpBody:
            break;
        case dlpNone:
            return false;
    }
    // A line is as near as it is drawn, on the screen: in a turned view a pixel of the plane
    // may span less than one of the screen, and the drawn line then lies farther off in it.
    TCustomAxisPanel& chart = *tool->ParentChart();
    const auto nearSegment = [&](int ax, int ay, int bx, int by) {
        if (!chart.View3D()) return IsPointNearLine(p, ax, ay, bx, by, tolerance);
        TCanvas3D& c = *chart.Canvas3D();
        return IsPointNearLinePoints(TPoint{x, y}, c.ProjectPoint(ax, ay, 0),
                                     c.ProjectPoint(bx, by, 0), tolerance);
    };
    switch (FStyle) {
        case dlLine:
            return nearSegment(p0.X, p0.Y, p1.X, p1.Y);
        case dlHorizParallel:
            // Each parallel style is tested as its two drawn segments. For example, ends at (0, 0)
            // and (100, 50) give horizontal segments at y 0 and y 50, each running from x 0 to x
            // 100.
            return nearSegment(p0.X, p0.Y, p1.X, p0.Y) || nearSegment(p0.X, p1.Y, p1.X, p1.Y);
        case dlVertParallel:
            return nearSegment(p0.X, p0.Y, p0.X, p1.Y) || nearSegment(p1.X, p0.Y, p1.X, p1.Y);
        case dlRectangle:
        case dlEllipse:
            // A rectangle or ellipse is hit anywhere inside the box spanned by its ends, not only
            // on the outline. The corners of an ellipse's box count as hits too.
            return PointInRect(NormalizedRect(TRect{p0.X, p0.Y, p1.X, p1.Y}), p);
    }
    return false;
}

void TDrawLine::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TDrawLine*>(source)) {
        FX0 = other->FX0;
        FY0 = other->FY0;
        FX1 = other->FX1;
        FY1 = other->FY1;
        FStyle = other->FStyle;
        // The line gets its own pen only when the source has one. Otherwise it drops its own pen
        // and draws with its tool's pen, just as the source does.
        if (other->FPen)
            Pen()->Assign(other->FPen.get());
        else
            FPen.reset();
        return;
    }
    TCollectionItem::Assign(source);
}

void TDrawLine::Publish(TPublisher<TDrawLine>& p) {
    using L = TDrawLine;
    // The getter goes through Pen(), which gives the line a pen of its own. Whether the pen is
    // stored is left to HasOwnPen.
    p.Object(
         "Pen", [](const L& l) { return const_cast<L&>(l).Pen(); }, &L::SetPen)
        .Stored(&L::HasOwnPen);
    p.Enumeration("Style", DrawLineStyleNames(), &L::Style, &L::SetStyle).Default(dlLine);
    p.Float("X0", &L::X0, &L::SetX0);
    p.Float("Y0", &L::Y0, &L::SetY0);
    p.Float("X1", &L::X1, &L::SetX1);
    p.Float("Y1", &L::Y1, &L::SetY1);
}

// --- Lines.

TDrawLines::TDrawLines(TDrawLineTool* tool)
    : TOwnedCollection(tool, &TDrawLine::StaticClass()), FTool(tool) {}
