#include "chart/tools/view/RotateTool.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Brush.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timer.h"

namespace {

// Increments this small count as no turn at all.
constexpr double RestIncrement = 0.01;

bool AtRest(double increment) { return std::fabs(increment) <= RestIncrement; }

// An angle brought back into the one turn the 3-D page shows and edits (0..360). A fast fling
// or an inertia tick can step by more than a whole turn at once, so a single 360 taken off or
// added would not do; an angle already within the turn is kept as it is (360 stays 360).
double Wrapped(double angle) {
    if (angle >= 0 && angle <= 360) return angle;
    const double turned = std::fmod(angle, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

}  // namespace

const TEnumInfo& RotateToolStyleNames() {
    static const TEnumInfo names{"rsAll", "rsRotation", "rsElevation"};
    return names;
}

TRotateTool::TRotateTool(TComponent* owner) : TTeeCustomTool(owner), FCursor(crTeeHand) {
    Pen()->SetDefaultVisible(false);
    Pen()->SetMode(pmXor);
    Pen()->SetColor(clWhite);
}

TRotateTool::~TRotateTool() { Stop(); }

void TRotateTool::Publish(TPublisher<TRotateTool>& p) {
    using T = TRotateTool;
    p.Enumeration("Button", MouseButtonIdents(), &T::Button, &T::SetButton).Default(mbLeft);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor)
        .Default(crTeeHand)
        .Idents(CursorIdentConverter());
    p.Integer("Inertia", &T::Inertia, &T::SetInertia).Default(0);
    p.Boolean("Inverted", &T::Inverted, &T::SetInverted).Default(false);
    p.Object("Pen", &T::Pen, &T::SetPen);
    p.Integer("Speed", &T::Speed, &T::SetSpeed).Default(50);
    p.Enumeration("Style", RotateToolStyleNames(), &T::Style, &T::SetStyle).Default(rsAll);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Pen", "Color", clWhite);
    NestedDefault(p, "Pen", "Mode", pmXor);
}

void TRotateTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TRotateTool*>(source)) {
        FButton = other->FButton;
        FCursor = other->FCursor;
        FInertia = other->FInertia;
        FInverted = other->FInverted;
        FSpeed = other->FSpeed;
        FStyle = other->FStyle;
    }
    TTeeCustomTool::Assign(source);
}

void TRotateTool::SetInertia(int value) { FInertia = std::clamp(value, 0, 100); }

void TRotateTool::SetSpeed(int value) { FSpeed = std::clamp(value, 0, 300); }

bool TRotateTool::OutlineMode() const { return Pen()->Visible(); }

bool TRotateTool::Turning() const { return FTimer && FTimer->Enabled(); }

void TRotateTool::Rotate(double ElevationDelta, double RotationDelta) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    TView3DOptions& view = *chart->View3DOptions();
    view.SetOrthogonal(false);
    const bool free = chart->Canvas3D()->SupportsFreeRotation();
    if (FStyle == rsAll || FStyle == rsRotation) {
        const double old = view.RotationExact();
        // Either canvas turns round and round about the vertical.
        if (free || RotationDelta != 0) view.SetRotationExact(Wrapped(old + RotationDelta));
    }
    if (FStyle == rsAll || FStyle == rsElevation) {
        const double old = view.ElevationExact();
        // The normal canvas shows the chart from above only: 270 to 360 degrees.
        if (free)
            view.SetElevationExact(Wrapped(old + ElevationDelta));
        else if (ElevationDelta > 0)
            view.SetElevationExact(std::min(old + ElevationDelta, 360.0));
        else if (ElevationDelta < 0)
            view.SetElevationExact(std::max(old + ElevationDelta, 270.0));
    }
}

void TRotateTool::DrawOutline() {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    TCanvas3D& c = *chart->Canvas3D();
    c.Brush()->SetStyle(bsClear);
    c.UsePen(Pen());
    const TRect r = chart->ChartRect();
    const int depth = chart->Width3D();
    c.DrawRectangleAtZ(r, 0);
    c.DrawRectangleAtZ(r, depth);
    for (const TPoint corner : {TPoint{r.Left, r.Top}, TPoint{r.Right, r.Top},
                                TPoint{r.Left, r.Bottom}, TPoint{r.Right, r.Bottom}}) {
        c.MovePenTo3D(corner.X, corner.Y, 0);
        c.DrawLineTo3D(corner.X, corner.Y, depth);
    }
    c.MarkDirty();
}

void TRotateTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState, int x,
                                  int y) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    switch (kind) {
        case cmeDown:
            if (button != FButton) return;
            // A press on what another tool takes there, or answers as a click (a line, a box),
            // is that tool's: the chart turns from its background only.
            if (PressTakenElsewhereAt(button, x, y)) return;
            if (FTimer) FTimer->SetEnabled(false);
            FDragging = true;
            FOldX = x;
            FOldY = y;
            FFirstMove = true;
            if (FCursor != crDefault) {
                FSavedCursor = Screen()->Cursor();
                Screen()->SetCursor(FCursor);
            }
            chart->SetCancelMouse(true);
            return;
        case cmeMove:
            if (FDragging) MouseMove(x, y);
            return;
        case cmeUp:
            if (FDragging) MouseUp();
            return;
    }
}

void TRotateTool::MouseMove(int x, int y) {
    TCustomAxisPanel& chart = *ParentChart();
    const double factor = (FSpeed - 50) * 0.01 + 1;
    FRotationIncrement = (x - FOldX) * 90.0 / std::max(chart.Width(), 1) * factor;
    FElevationIncrement = (FOldY - y) * 90.0 / std::max(chart.Height(), 1) * factor;
    if (FInverted) {
        FRotationIncrement = -FRotationIncrement;
        FElevationIncrement = -FElevationIncrement;
    }
    const bool outline = OutlineMode();
    // A flat chart is first drawn in 3-D: the outline is drawn over a picture laid out for the
    // depth it shows (laid out flat, its box has no depth and comes out drawn twice over).
    if (outline && FFirstMove && !chart.View3D()) {
        chart.SetView3D(true);
        chart.Repaint();
    }
    if (outline) {
        if (FFirstMove) {
            FSavedAutoRepaint = chart.AutoRepaint();
            chart.SetAutoRepaint(false);
            FHoldingRepaint = true;
        } else {
            DrawOutline();  // a second time: the old outline goes
        }
    }
    FFirstMove = false;
    chart.SetView3D(true);
    Rotate(FElevationIncrement, FRotationIncrement);
    FOldX = x;
    FOldY = y;
    chart.SetCancelMouse(true);
    if (outline) {
        if (auto* canvas = dynamic_cast<TTeeCanvas3D*>(chart.Canvas3D()))
            canvas->ProjectAgain(chart.Width3D(), chart.ChartRect());
        DrawOutline();
    }
    if (OnRotate) OnRotate(this);
}

void TRotateTool::MouseUp() {
    TCustomAxisPanel& chart = *ParentChart();
    FDragging = false;
    if (FHoldingRepaint) {
        FHoldingRepaint = false;
        chart.SetAutoRepaint(FSavedAutoRepaint);
        chart.Invalidate();
    }
    if (FInertia > 0) {
        if (!FTimer) {
            FTimer = new TTimer(this);
            FTimer->OnTimer = [this](TObject*) { TimerTick(); };
        }
        FTimer->SetInterval(1);
        FTimer->SetEnabled(true);
    }
    if (FCursor != crDefault) Screen()->SetCursor(FSavedCursor);
}

void TRotateTool::Stop() {
    if (FTimer) FTimer->SetEnabled(false);
    if (!FDragging) return;
    FDragging = false;
    TCustomAxisPanel* chart = ParentChart();
    if (FHoldingRepaint && chart && !chart->ComponentState().Contains(csDestroying)) {
        chart->SetAutoRepaint(FSavedAutoRepaint);
        chart->Invalidate();
    }
    FHoldingRepaint = false;
    if (FCursor != crDefault && Screen()) Screen()->SetCursor(FSavedCursor);
}

void TRotateTool::SetActive(bool value) {
    if (!value) Stop();
    TTeeCustomTool::SetActive(value);
}

void TRotateTool::SetParentChart(TCustomAxisPanel* value) {
    if (value != ParentChart()) Stop();
    TTeeCustomTool::SetParentChart(value);
}

void TRotateTool::TimerTick() {
    FTimer->SetEnabled(false);
    if (FDragging) return;
    Rotate(FElevationIncrement, FRotationIncrement);
    FTimer->SetEnabled(true);
}

void TRotateTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomTool::ChartDrawEvent(event);
    if (FInertia <= 0) return;
    if (AtRest(FRotationIncrement) && AtRest(FElevationIncrement)) {
        if (FTimer) FTimer->SetEnabled(false);
        return;
    }
    // Each drawing slows the turn down; the more Inertia, the less.
    const double c = (100 - FInertia) * 0.001;
    for (double* increment : {&FRotationIncrement, &FElevationIncrement})
        *increment = AtRest(*increment) ? 0 : *increment - *increment * c;
}
