/*
 * Runs the draw line tool. Mouse events from the chart go to MouseDown, MouseMove and MouseUp,
 * which either draw a new line from the press or select a line and drag its start, its end or the
 * whole line. While a gesture runs, the moving shape is drawn straight onto the canvas in NOT-XOR
 * and drawn again to erase it; on the smoothing canvas the chart is repainted instead. Positions
 * during a gesture are front-plane pixels; ScreenToValue turns them into the axis values each line
 * keeps. After each chart draw, all lines, the selected line's handles and the line in progress
 * are painted on top.
 */
#include "chart/tools/overlay/DrawLineTool.h"

#include <optional>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/tools/SeriesToolArea.h"
#include "chart/tools/overlay/NotXorPen.h"
#include "chart/tools/view/AntiAliasCanvas.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"

TDrawLineTool::TDrawLineTool(TComponent* owner)
    : TTeeCustomToolSeries(owner), FLines(std::make_unique<TDrawLines>(this)) {}

TDrawLineTool::~TDrawLineTool() {
    // The lines go first, while they can still tell the tool.
    FLines->Clear();
}

void TDrawLineTool::LineGoing(TDrawLine* line) {
    // The selection is the only place the tool keeps a line by pointer.
    if (line == FSelected) FSelected = nullptr;
}

void TDrawLineTool::SetEnableSelect(bool value) {
    if (value == FEnableSelect) return;
    FEnableSelect = value;
    // The selection is dropped through SetSelected, which repaints so the handles disappear.
    if (!value) SetSelected(nullptr);
}

void TDrawLineTool::SetSelected(TDrawLine* line) {
    if (line == FSelected) return;
    FSelected = line;
    Repaint();
}

TPoint TDrawLineTool::ValueToScreen(double x, double y) const {
    const TChartAxis* h = GetHorizAxis();
    const TChartAxis* v = GetVertAxis();
    // Without both axes, every value maps to (0, 0).
    if (!h || !v) return {};
    return TPoint{h->PixelOfValue(x), v->PixelOfValue(y)};
}

void TDrawLineTool::ScreenToValue(TPoint p, double& x, double& y) const {
    const TChartAxis* h = GetHorizAxis();
    const TChartAxis* v = GetVertAxis();
    // A missing axis gives 0 for its value.
    x = h ? h->ValueAtPixel(p.X) : 0;
    y = v ? v->ValueAtPixel(p.Y) : 0;
}

TPoint TDrawLineTool::PlanePoint(int x, int y) const {
    TCustomAxisPanel& chart = *ParentChart();
    // On a 3-D chart the call moves x and y to the point in the z = 0 plane that shows under the
    // mouse, and that point is returned.
    if (chart.View3D()) chart.Canvas3D()->UnprojectPoint(x, y, 0);
    return TPoint{x, y};
}

TDrawLine* TDrawLineTool::FindLine(int x, int y, int tolerance, TDrawLinePart kind) const {
    // The selected line is tested first, so where lines overlap a press keeps acting on the
    // selected one, for example on its handle where another line crosses it.
    if (FSelected && FSelected->Clicked(x, y, tolerance, kind)) return FSelected;
    for (int i = 0; i < FLines->Count(); ++i)
        if (TDrawLine* line = FLines->Line(i); line->Clicked(x, y, tolerance, kind)) return line;
    return nullptr;
}

TDrawLine* TDrawLineTool::LineUnderMouse(int x, int y) const {
    // Each kind is searched across all lines before the next kind, so the body of any line wins
    // over a handle of another line.
    for (TDrawLinePart kind : {dlpBody, dlpStart, dlpEnd})
        if (TDrawLine* line = FindLine(x, y, FClickTolerance, kind)) return line;
    return nullptr;
}

bool TDrawLineTool::ClipToSeriesArea() { return ClipToSeriesToolArea(*this); }

void TDrawLineTool::DrawLineShape(TDrawLineStyle style, TPoint p0, TPoint p1) {
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    const bool is3D = ParentChart()->View3D();
    const auto segment = [&](int x0, int y0, int x1, int y1) {
        if (is3D)
            canvas.DrawLineAtZ(x0, y0, x1, y1, 0);
        else
            canvas.DrawLine(x0, y0, x1, y1);
    };
    const TRect r{p0.X, p0.Y, p1.X, p1.Y};
    switch (style) {
        case dlLine:
            segment(p0.X, p0.Y, p1.X, p1.Y);
            break;
        case dlHorizParallel:
            segment(p0.X, p0.Y, p1.X, p0.Y);
            segment(p0.X, p1.Y, p1.X, p1.Y);
            break;
        case dlVertParallel:
            segment(p0.X, p0.Y, p0.X, p1.Y);
            segment(p1.X, p0.Y, p1.X, p1.Y);
            break;
        case dlRectangle:
            if (is3D)
                canvas.DrawRectangleAtZ(r, 0);
            else
                canvas.DrawRectangleFromRect(r);
            break;
        case dlEllipse:
            if (is3D)
                canvas.DrawEllipseAtZFromRect(r, 0);
            else
                canvas.DrawEllipseFromRect(r);
            break;
    }
}

bool TDrawLineTool::OnSmoothingCanvas() const {
    return dynamic_cast<TAntiAliasCanvas*>(ParentChart()->Canvas3D()) != nullptr;
}

void TDrawLineTool::DrawLineXor(const TDrawLine* line) {
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& canvas = *chart.Canvas3D();
    // Passing no line draws the line in progress, with the tool's pen and style. A stored line
    // uses its own pen, or the tool's pen if it has none.
    const TChartPen* pen = line ? line->LinePen() : Pen();
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    // The smoothing canvas blends its lines into the picture, which no pen mode inverts: there
    // the pen draws as it is, and a moved line is taken off by drawing the chart anew.
    std::optional<TNotXorPen> inverting;
    if (OnSmoothingCanvas())
        canvas.UsePen(pen);
    else
        inverting.emplace(canvas, *pen, chart.GetBackColor());
    if (line)
        DrawLineShape(line->Style(), line->StartPixel(), line->EndPixel());
    else
        DrawLineShape(FStyle, FFromPoint, FToPoint);
    canvas.MarkDirty();
}

void TDrawLineTool::DrawHandles(const TDrawLine& line) {
    TCustomAxisPanel& chart = *ParentChart();
    TCanvas3D& canvas = *chart.Canvas3D();
    canvas.Brush()->SetStyle(bsSolid);
    // The handles contrast with the chart's colour: silver on a black chart, black on any other.
    canvas.Brush()->SetColor(chart.Color() == clBlack ? clSilver : clBlack);
    canvas.Pen()->SetStyle(psClear);
    for (TPoint p : {line.StartPixel(), line.EndPixel()}) {
        const TRect h = DrawLineHandle(p);
        // The handle's right and bottom edges are its own too.
        const TRect filled{h.Left, h.Top, h.Right + 1, h.Bottom + 1};
        if (chart.View3D())
            canvas.DrawRectangleAtZ(filled, 0);
        else
            canvas.FillRectangle(filled);
    }
    canvas.Pen()->SetStyle(psSolid);
    canvas.MarkDirty();
}

void TDrawLineTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomToolSeries::ChartDrawEvent(event);
    // The lines are drawn only once the chart has finished drawing, so they sit on top of it.
    if (event != cteAfterDraw || !ParentChart()) return;
    TCanvas3D& canvas = *ParentChart()->Canvas3D();
    canvas.SetBackgroundMode(TRANSPARENT);
    const bool clipped = ClipToSeriesArea();
    // Each stored line is drawn once over the freshly drawn chart. Drawn once, the NOT-XOR pen
    // leaves the line showing.
    for (int i = 0; i < FLines->Count(); ++i) DrawLineXor(FLines->Line(i));
    if (FSelected) DrawHandles(*FSelected);
    // The line in progress is drawn again after a repaint, so the next move's erase finds it on
    // the canvas.
    if (FDrawing) DrawLineXor(nullptr);
    if (clipped) canvas.RemoveClipping();
}

void TDrawLineTool::SetActive(bool value) {
    // A line half drawn is dropped; a dragged one keeps the values it was given on the way.
    if (!value) {
        FDrawing = false;
        FDragged = false;
        FDragPart = dldNone;
    }
    TTeeCustomToolSeries::SetActive(value);
}

void TDrawLineTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                    int x, int y) {
    TTeeCustomToolSeries::ChartMouseEvent(kind, button, shift, x, y);
    if (!ParentChart()) return;
    // A move goes on whatever the button; a press or release counts only with the tool's button.
    if (kind == cmeDown && button == FButton)
        MouseDown(x, y);
    else if (kind == cmeMove)
        MouseMove(x, y);
    else if (kind == cmeUp && button == FButton)
        MouseUp();
}

TDrawLine* TDrawLineTool::LineTakenAt(int x, int y) {
    TDrawLine* line = FEnableSelect ? LineUnderMouse(x, y) : nullptr;
    // A tool painted over the line there hides it or takes the press: the press is that tool's.
    return line && !PressTakenOverAt(FButton, x, y) ? line : nullptr;
}

// A line is taken by the tool's button only.
bool TDrawLineTool::TakesPressAt(TMouseButton button, int x, int y) {
    return button == FButton && ParentChart() && LineTakenAt(x, y);
}

void TDrawLineTool::MouseDown(int x, int y) {
    TCustomAxisPanel& chart = *ParentChart();
    // There is no line here when selecting is switched off.
    TDrawLine* line = LineTakenAt(x, y);
    if (line) {
        // The drag starts from the line's present pixels, and FMouse is where each later move is
        // measured from.
        FFromPoint = line->StartPixel();
        FToPoint = line->EndPixel();
        FMouse = PlanePoint(x, y);
        if (line == FSelected) {
            // A press on the line that is already selected chooses what to drag. The start handle
            // is tested before the end handle, and anywhere else the whole line moves.
            if (line->Clicked(x, y, FClickTolerance, dlpStart))
                FDragPart = dldStart;
            else if (line->Clicked(x, y, FClickTolerance, dlpEnd))
                FDragPart = dldEnd;
            else
                FDragPart = dldLine;
        } else {
            bool allow = true;
            // A handler can refuse the line. A refused line is neither selected nor dragged, but
            // the press is still taken.
            if (OnSelecting) OnSelecting(this, line, allow);
            if (allow) {
                const bool hadSelection = FSelected != nullptr;
                FSelected = line;
                // If a line was already selected, its handles must go, so the whole chart is drawn
                // again; otherwise the new handles are simply drawn on top.
                if (hadSelection)
                    chart.Invalidate();
                else
                    DrawHandles(*line);
                if (OnSelect) OnSelect(this);
                FDragPart = dldLine;
            }
        }
        chart.SetCancelMouse(true);
        return;
    }
    // Nothing of the tool's there: a press another tool takes, or answers as a click of its own
    // (a box that hears clicks), is that tool's, and draws no line from there, as it starts no
    // zoom.
    if (PressTakenElsewhereAt(FButton, x, y)) return;
    // A press on empty ground clears the selection, even when drawing is off.
    if (FSelected) {
        FSelected = nullptr;
        chart.Invalidate();
    }
    if (!FEnableDraw) return;
    FDrawing = true;
    // The new line starts with no length and is drawn once, so the first move's erase has
    // something to take off.
    FFromPoint = FToPoint = PlanePoint(x, y);
    DrawLineXor(nullptr);
    chart.SetCancelMouse(true);
}

void TDrawLineTool::MouseMove(int x, int y) {
    TCustomAxisPanel& chart = *ParentChart();
    // A drag needs a selected line as well; FDragPart alone does not start one.
    const bool dragging = FDragPart != dldNone && FSelected;
    if (FDrawing || dragging) {
        const TPoint p = PlanePoint(x, y);
        // A held line the mouse has not moved off keeps its values: written back from pixels they
        // would move by the rounding.
        if (!FDrawing && p == FMouse) {
            chart.SetCancelMouse(true);
            return;
        }
        // A smoothed line does not come off by drawing it again: the chart is drawn anew.
        const bool smoothing = OnSmoothingCanvas();
        // The old shape is taken off by drawing it again before its points change. On the
        // smoothing canvas this step is skipped, and the repaint further down wipes it instead.
        if (!smoothing) DrawLineXor(FDrawing ? nullptr : FSelected);
        if (FDrawing) {
            FToPoint = p;
        } else if (FDragPart == dldStart) {
            FFromPoint = p;
        } else if (FDragPart == dldEnd) {
            FToPoint = p;
        } else {
            // Dragging the whole line shifts both ends by the mouse's step. For example, a move
            // from (50, 50) to (53, 48) takes ends (10, 10)-(90, 90) to (13, 8)-(93, 88).
            const TPoint by{p.X - FMouse.X, p.Y - FMouse.Y};
            FFromPoint = TPoint{FFromPoint.X + by.X, FFromPoint.Y + by.Y};
            FToPoint = TPoint{FToPoint.X + by.X, FToPoint.Y + by.Y};
        }
        FMouse = p;
        // The values are written on every move, so a repaint during the drag (the smoothing
        // repaint, or a chart draw) shows the line where the mouse left it.
        if (!FDrawing) {
            // The line's values follow the pixels, quietly: the chart is not drawn again.
            double x0, y0, x1, y1;
            ScreenToValue(FFromPoint, x0, y0);
            ScreenToValue(FToPoint, x1, y1);
            const TAutoRepaintGuard quiet(chart);
            FSelected->SetX0(x0);
            FSelected->SetY0(y0);
            FSelected->SetX1(x1);
            FSelected->SetY1(y1);
        }
        if (smoothing) chart.Repaint();
        DrawLineXor(FDrawing ? nullptr : FSelected);
        chart.SetCancelMouse(true);
        FDragged = true;
        if (OnDragLine) OnDragLine(this);
        return;
    }
    // The cursor changes over lines only when selecting is on.
    if (!FEnableSelect) return;
    TCursor cursor = crDefault;
    // A cross shows over the selected line's handles, and a hand shows over any line that
    // LineUnderMouse finds.
    if (FSelected && (FSelected->Clicked(x, y, FClickTolerance, dlpStart) ||
                      FSelected->Clicked(x, y, FClickTolerance, dlpEnd)))
        cursor = crCross;
    else if (LineUnderMouse(x, y))
        cursor = crHandPoint;
    // Where a tool painted over the line hides it or takes the press, that tool's cursor shows.
    const bool over = cursor != crDefault && !PressTakenOverAt(FButton, x, y);
    if (over) chart.SetCursor(cursor);
    chart.SetCancelMouse(over);
}

void TDrawLineTool::MouseUp() {
    TCustomAxisPanel& chart = *ParentChart();
    if (FDragPart != dldNone && FSelected) {
        // A click that did not move the line leaves its values as they were: written back from
        // pixels they would move by the rounding.
        if (FDragged) {
            double x, y;
            // Only the ends that were dragged are written back, so a start drag leaves the end
            // values exactly as they were.
            if (FDragPart == dldStart || FDragPart == dldLine) {
                ScreenToValue(FFromPoint, x, y);
                FSelected->SetX0(x);
                FSelected->SetY0(y);
            }
            if (FDragPart == dldEnd || FDragPart == dldLine) {
                ScreenToValue(FToPoint, x, y);
                FSelected->SetX1(x);
                FSelected->SetY1(y);
            }
        }
        FDragPart = dldNone;
        // The chart is drawn anew, so the lines shown in NOT-XOR during the drag give way to
        // normal drawing.
        chart.Invalidate();
        if (FDragged) {
            FDragged = false;
            if (OnDraggedLine) OnDraggedLine(this);
        }
    } else if (FDrawing) {
        FDrawing = false;
        // A press released where it started adds no line.
        if (FFromPoint != FToPoint) {
            // The collection was made for TDrawLine items, so the item it adds is one.
            auto* line = static_cast<TDrawLine*>(FLines->Add());
            double x, y;
            ScreenToValue(FFromPoint, x, y);
            line->SetX0(x);
            line->SetY0(y);
            ScreenToValue(FToPoint, x, y);
            line->SetX1(x);
            line->SetY1(y);
            // The new line takes the tool's current style, and draws with the tool's pen until it
            // gets one of its own.
            line->SetStyle(FStyle);
            // The selection is set directly; the Invalidate below repaints the chart anyway.
            if (FSelectNewLines) FSelected = line;
            chart.Invalidate();
            if (OnNewLine) OnNewLine(this);
        }
    }
    // Both states are reset on every release, whichever branch above ran.
    FDragPart = dldNone;
    FDrawing = false;
}

void TDrawLineTool::Assign(const TPersistent* source) {
    // Only settings and lines are copied; the selection and any gesture in progress are not.
    if (auto* other = dynamic_cast<const TDrawLineTool*>(source)) {
        FButton = other->FButton;
        FClickTolerance = other->FClickTolerance;
        FEnableDraw = other->FEnableDraw;
        FEnableSelect = other->FEnableSelect;
        FLines->Assign(other->FLines.get());
        FSelectNewLines = other->FSelectNewLines;
        FStyle = other->FStyle;
    }
    TTeeCustomToolSeries::Assign(source);
}

void TDrawLineTool::Publish(TPublisher<TDrawLineTool>& p) {
    using T = TDrawLineTool;
    // Each default given matches the initial value of its field. Lines and Pen have no default.
    p.Enumeration("Button", MouseButtonIdents(), &T::Button, &T::SetButton).Default(mbLeft);
    p.Integer("ClickTolerance", &T::ClickTolerance, &T::SetClickTolerance).Default(0);
    p.Boolean("EnableDraw", &T::EnableDraw, &T::SetEnableDraw).Default(true);
    p.Boolean("EnableSelect", &T::EnableSelect, &T::SetEnableSelect).Default(true);
    p.Object("Lines", &T::Lines, &T::SetLines);
    p.Boolean("SelectNewLines", &T::SelectNewLines, &T::SetSelectNewLines).Default(true);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Enumeration("Style", DrawLineStyleNames(), &T::Style, &T::SetStyle).Default(dlLine);
}
