#include "chart/tools/overlay/LightTool.h"

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/tools/DrawnPlace.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"

TLightTool::TLightTool(TComponent* owner)
    : TTeeCustomTool(owner), FFilter(std::make_unique<TLightFilter>()) {}

TLightTool::~TLightTool() = default;

void TLightTool::SetFactor(int value) {
    if (value == FFilter->Factor()) return;
    FFilter->SetFactor(value);
    Repaint();
}

void TLightTool::SetLeft(int value) {
    if (value == FFilter->Left()) return;
    FFilter->SetLeft(value);
    Repaint();
}

void TLightTool::SetTop(int value) {
    if (value == FFilter->Top()) return;
    FFilter->SetTop(value);
    Repaint();
}

void TLightTool::SetStyle(TLightStyle value) {
    if (value == FFilter->Style()) return;
    FFilter->SetStyle(value);
    Repaint();
}

void TLightTool::SetParentChart(TCustomAxisPanel* value) {
    TTeeCustomTool::SetParentChart(value);
    if (ParentChart()) Repaint();
}

void TLightTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomTool::ChartDrawEvent(event);
    if (!Active() || event != cteAfterDraw) return;
    FBitmap.reset();
    ApplyLight();
}

void TLightTool::ApplyLight() {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || chart->Canvas3D()->RecordingMetafile()) return;
    auto* canvas = dynamic_cast<TTeeCanvas3D*>(chart->Canvas3D());
    TCanvas* surface = canvas ? canvas->GetDeviceHandle() : nullptr;
    // The picture this pass has just drawn, the whole of it: the pass's rectangle, which is the
    // buffer when the chart draws into one, else where it lies on the surface drawn on (the
    // window, an exported image of any size, the outer chart of a sub-chart). A buffer kept
    // from the window while the chart draws elsewhere is not this picture.
    const TRect drawn = chart->DrawingRect();
    if (!surface || drawn.Width() <= 0 || drawn.Height() <= 0) return;
    FBitmap = std::make_unique<TBitmap>();
    FBitmap->SetPixelFormat(pf24bit);
    FBitmap->SetSize(drawn.Width(), drawn.Height());
    FBitmap->Canvas()->CopyRect(TRect{0, 0, drawn.Width(), drawn.Height()}, *surface, drawn);
    ApplyToBitmap(*FFilter, *FBitmap);
    canvas->DrawGraphic(drawn.Left, drawn.Top, FBitmap.get());
}

void TLightTool::ChartMouseEvent(TChartMouseEvent kind, TMouseButton button, TShiftState shift,
                                 int x, int y) {
    TTeeCustomTool::ChartMouseEvent(kind, button, shift, x, y);
    if (!Active() || !FFollowMouse || kind != cmeMove || !ParentChart()) return;
    // The light's place is in the picture the chart draws, which starts at the chart's corner.
    const TPoint at = InOwnPixels(*ParentChart(), x, y);
    FFilter->SetLeft(at.X);
    FFilter->SetTop(at.Y);
    Repaint();
}

void TLightTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TLightTool*>(source)) {
        FFilter->Assign(other->FFilter.get());
        FFollowMouse = other->FFollowMouse;
    }
    TTeeCustomTool::Assign(source);
}

void TLightTool::Publish(TPublisher<TLightTool>& p) {
    using T = TLightTool;
    p.Integer("Factor", &T::Factor, &T::SetFactor).Default(10);
    p.Boolean("FollowMouse", &T::FollowMouse, &T::SetFollowMouse).Default(false);
    p.Integer("Left", &T::Left, &T::SetLeft).Default(-1);
    p.Enumeration("Style", LightStyleNames(), &T::Style, &T::SetStyle).Default(lsLinear);
    p.Integer("Top", &T::Top, &T::SetTop).Default(-1);
}
