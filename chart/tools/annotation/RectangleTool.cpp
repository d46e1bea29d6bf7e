#include "chart/tools/annotation/RectangleTool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/DrawnPlace.h"
#include "platform/classes/Cursors.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/SaturatedMove.h"
#include "platform/rtl/SaturatedInt.h"

namespace {

// Resizing keeps the box's edges this far apart: it is never less than 4 pixels across.
constexpr int LeastEdgeDistance = 3;
// A point this close to an edge (less than it) grabs the edge.
constexpr int EdgeReach = 4;

// The box's edges may lie anywhere an int does (an application stretched it from near an int's
// end to the chart): its sums are taken wide and stopped at the int's ends, never wrapped round.
bool Near(int a, int b) { return std::abs(int64_t(a) - b) < EdgeReach; }
int Beside(int edge, int by) { return SaturatedInt(int64_t(edge) + by); }
bool MovesLeft(TRectanglePart p) { return p == rpLeft || p == rpLeftTop || p == rpLeftBottom; }
bool MovesTop(TRectanglePart p) { return p == rpTop || p == rpLeftTop || p == rpRightTop; }
bool MovesRight(TRectanglePart p) { return p == rpRight || p == rpRightTop || p == rpRightBottom; }
bool MovesBottom(TRectanglePart p) {
    return p == rpBottom || p == rpLeftBottom || p == rpRightBottom;
}

TCursor ResizeCursor(TRectanglePart part) {
    switch (part) {
        case rpTop:
        case rpBottom:
            return crSizeNS;
        case rpLeftTop:
        case rpRightBottom:
            return crSizeNWSE;
        case rpLeftBottom:
        case rpRightTop:
            return crSizeNESW;
        default:
            return crSizeWE;
    }
}

}  // namespace

TRectangleTool::TRectangleTool(TComponent* owner) : TAnnotationTool(owner) {
    TTextShape& shape = *Shape();
    shape.PlaceByOwnPositionByDefault();
    shape.Shadow()->SetCommonSize(0);
    shape.SetTransparency(75);
    shape.SetShapeBounds(TRect{10, 10, 59, 59});
    shape.SetAutoSize(false);
    shape.SetCursor(crHandPoint);
}

TRectanglePart TRectangleTool::HitPart(int x, int y) {
    if (!ParentChart()) return rpNone;
    const TPoint own = InOwnPixels(*ParentChart(), x, y);
    return PartAt(own.X, own.Y);
}

TRectanglePart TRectangleTool::PartAt(int x, int y) {
    const TRect box = ShapeBounds();
    // The box is painted up to, not on, its Right and Bottom: the pixel beyond shows what lies
    // under it, and is not the box's to take.
    if (!box.Contains(x, y)) return rpNone;
    if (Near(x, box.Left)) {
        if (Near(y, box.Top)) return rpLeftTop;
        if (Near(y, box.Bottom)) return rpLeftBottom;
        return rpLeft;
    }
    if (Near(y, box.Top)) return Near(x, box.Right) ? rpRightTop : rpTop;
    if (Near(x, box.Right)) return Near(y, box.Bottom) ? rpRightBottom : rpRight;
    if (Near(y, box.Bottom)) return rpBottom;
    return rpNone;
}

std::unique_ptr<TBitmap> TRectangleTool::ChartBitmap(bool fullRedraw) {
    return ChartBitmap(fullRedraw, ShapeBounds());
}

std::unique_ptr<TBitmap> TRectangleTool::ChartBitmap(bool fullRedraw, const TRect& box) {
    auto bitmap = std::make_unique<TBitmap>(box.Right - box.Left + 1, box.Bottom - box.Top + 1);
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return bitmap;
    const TRect whole{0, 0, bitmap->Width(), bitmap->Height()};
    const TRect under{box.Left, box.Top, box.Right + 1, box.Bottom + 1};
    // What the chart just drew lies where it was drawn.
    const TRect drawn = PlacedWhereDrawn(*chart, under);
    if (fullRedraw) {
        // The chart without this box; Active comes back whatever the rendering does.
        const bool active = Active();
        struct TRestore {
            TRectangleTool& Tool;
            bool Active;
            ~TRestore() { Tool.SetActive(Active); }
        } restore{*this, active};
        SetActive(false);
        std::unique_ptr<TBitmap> rendered =
            chart->RenderRectToBitmap(chart->Color(), chart->GetPanelRect(), pf24bit);
        bitmap->Canvas()->CopyRect(whole, *rendered->Canvas(), under);
        return bitmap;
    }
    auto* canvas = dynamic_cast<TTeeCanvas3D*>(chart->Canvas3D());
    if (!canvas) return bitmap;
    if (!canvas->GetBufferedDisplay()) {
        // Drawn straight onto its target (a chart inside another draws onto that one's
        // surface, at its place there; an exported picture into that picture): the picture is
        // on that surface, not in the buffer the window's picture keeps meanwhile.
        if (TCanvas* surface = canvas->GetDeviceHandle())
            bitmap->Canvas()->CopyRect(whole, *surface, drawn);
        return bitmap;
    }
    if (!canvas->BufferBitmap()) chart->DrawToClient();
    if (TBitmap* buffer = canvas->BufferBitmap())
        bitmap->Canvas()->CopyRect(whole, *buffer->Canvas(), drawn);
    return bitmap;
}

void TRectangleTool::SetActive(bool value) {
    if (!value) {
        FDragging = false;
        FResizing = rpNone;
    }
    TAnnotationTool::SetActive(value);
}

bool TRectangleTool::TakesPressAt(TMouseButton button, int x, int y) {
    if (button != mbLeft || !Active() || !ParentChart()) return false;
    const TPoint own = InOwnPixels(*ParentChart(), x, y);
    const bool grabbed = FAllowResize && PartAt(own.X, own.Y) != rpNone;
    if (!grabbed && !(FAllowDrag && ShapeBounds().Contains(own.X, own.Y))) return false;
    return !PressLeftToOthersAt(button, x, y);
}

void TRectangleTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                     int x, int y) {
    if (!AnnotationMouseEvent(kind, button, shift, x, y)) return;
    if (!Active() || !ParentChart()) return;
    // The box is kept in the chart's own pixels.
    const TPoint own = InOwnPixels(*ParentChart(), x, y);
    switch (kind) {
        // A tool painted over the box hides it there or takes the press (a line across it): the
        // press and the cursor are that tool's.
        case cmeDown:
            if (!PressLeftToOthersAt(button, x, y)) MouseDown(button, own.X, own.Y);
            break;
        case cmeMove:
            if (FDragging || FResizing != rpNone || !PressLeftToOthersAt(mbLeft, x, y))
                MouseMove(own.X, own.Y);
            break;
        case cmeUp:
            if (FDragging) {
                FDragging = false;
                if (OnDragged) OnDragged(this);
            } else if (FResizing != rpNone) {
                FResizing = rpNone;
                if (OnResized) OnResized(this);
            }
            break;
    }
}

void TRectangleTool::MouseDown(TMouseButton button, int x, int y) {
    if (button != mbLeft) return;
    FResizing = FAllowResize ? PartAt(x, y) : rpNone;
    const TRect box = ShapeBounds();
    if (FResizing != rpNone) {
        FGrab.X = x - (MovesRight(FResizing) ? box.Right : box.Left);
        FGrab.Y = y - (MovesBottom(FResizing) ? box.Bottom : box.Top);
        ParentChart()->SetCancelMouse(true);
    } else if (FAllowDrag && box.Contains(x, y)) {
        // The point pressed and the box then: the box moves by the mouse's way from there, its
        // size kept, wherever its edges lie.
        FGrab = TPoint{x, y};
        FGrabbedBox = box;
        FDragging = true;
        ParentChart()->SetCancelMouse(true);
    }
}

void TRectangleTool::MouseMove(int x, int y) {
    if (FDragging) {
        Shape()->SetCustomPosition(true);
        const int64_t dx = int64_t(x) - FGrab.X, dy = int64_t(y) - FGrab.Y;
        const TRect& b = FGrabbedBox;
        if (PositionUnits() == muPixels) {
            // Moved whole: through Left and Top a box reaching past their bound would be cut
            // there, its far edges then carried past the chart by its old extent.
            Shape()->SetShapeBounds(SaturatedMove(b, dx, dy));
            Refresh();
        } else {
            MoveBoxTo(TPoint{SaturatedInt(b.Left + dx), SaturatedInt(b.Top + dy)});
        }
        if (OnDragging) OnDragging(this);
    } else if (FResizing != rpNone) {
        ResizeTo(x - FGrab.X, y - FGrab.Y);
        if (OnResizing) OnResizing(this);
    } else {
        ShowCursorAt(x, y);
    }
}

void TRectangleTool::ResizeTo(int x, int y) {
    SetAutoSize(false);
    TRect b = ShapeBounds();
    if (MovesLeft(FResizing)) b.Left = std::min(Beside(b.Right, -LeastEdgeDistance), x);
    if (MovesTop(FResizing)) b.Top = std::min(Beside(b.Bottom, -LeastEdgeDistance), y);
    if (MovesRight(FResizing)) b.Right = std::max(Beside(b.Left, LeastEdgeDistance), x);
    if (MovesBottom(FResizing)) b.Bottom = std::max(Beside(b.Top, LeastEdgeDistance), y);
    if (PositionUnits() == muPixels) {
        Shape()->SetCustomPosition(true);
        Shape()->SetShapeBounds(b);
    } else {
        // A box placed in percent keeps its size: only its corner follows.
        MoveBoxTo(TPoint{b.Left, b.Top});
    }
    Refresh();
}

void TRectangleTool::ShowCursorAt(int x, int y) {
    TCustomAxisPanel& chart = *ParentChart();
    const TRectanglePart part = PartAt(x, y);
    bool shown = false;
    if (part != rpNone && FAllowResize) {
        chart.SetCursor(ResizeCursor(part));
        shown = true;
    } else if (part == rpNone && Cursor() != crDefault && ShapeBounds().Contains(x, y)) {
        chart.SetCursor(Cursor());
        shown = true;
    }
    chart.SetCancelMouse(shown);
}

void TRectangleTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TRectangleTool*>(source)) {
        FAllowDrag = other->FAllowDrag;
        FAllowResize = other->FAllowResize;
    }
    TAnnotationTool::Assign(source);
}

void TRectangleTool::Publish(TPublisher<TRectangleTool>& p) {
    using T = TRectangleTool;
    p.Boolean("AllowDrag", &T::AllowDrag, &T::SetAllowDrag).Default(true);
    p.Boolean("AllowResize", &T::AllowResize, &T::SetAllowResize).Default(true);
    p.Inherited("AutoSize").Default(false);
    p.Inherited("Cursor").Default(crHandPoint);
    p.Inherited("PositionUnits").Default(muPixels);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Shape", "Transparency", 75);
}
