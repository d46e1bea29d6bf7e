#include "chart/series/gauge/CustomGauge.h"

#include <algorithm>
#include <cmath>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeShape.h"
#include "chart/series/gauge/FramedBorder.h"
#include "chart/series/gauge/GaugePalettes.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TCustomGauge::TCustomGauge(TComponent* owner)
    : TChartSeries(owner),
      FFace(std::make_unique<TTeeShape>()),
      FFrame(std::make_unique<TFramedBorder>(StyleChangedEvent())) {
    SetShowInLegend(false);
    ClipsToAxisRange = false;
    FFace->Gradient()->SetVisible(true);
    FFace->Gradient()->SetDirection(gdBottomTop);
    FFace->Brush()->SetColor(clWhite);
    FFace->Shadow()->SetDefaultVisible(false);
    AddY(RandomBelow(1000000) * 1e-4);
}

TCustomGauge::~TCustomGauge() = default;

void TCustomGauge::SetFace(const TTeeShape* value) { FFace->Assign(value); }
void TCustomGauge::SetFrame(const TFramedBorder* value) { FFrame->Assign(value); }

double TCustomGauge::Value() const { return Count() > 0 ? YValues()[0] : 0; }

void TCustomGauge::SetValue(double value) {
    if (!std::isfinite(value)) return;  // no place on the scale: the gauge keeps its value
    if (Count() == 0) {
        AddY(value);
    } else {
        if (YValues()[0] == value) return;
        SetYValueAt(0, value);
    }
    if (OnChange) OnChange(this);
}

TColor TCustomGauge::PaletteColor(int index) const {
    if (!FPalette.empty()) return FPalette[size_t(std::clamp(index, 0, int(FPalette.size()) - 1))];
    return FParentChart ? FParentChart->PaletteColor(index) : clBlack;
}

void TCustomGauge::ApplyPalette(std::span<const TColor> colors) {
    FPalette.assign(colors.begin(), colors.end());
    TTeeGradient& face = *FFace->Gradient();
    face.SetStartColor(PaletteColor(gpeFaceStart));
    face.SetMidColor(PaletteColor(gpeFaceMiddle));
    face.SetEndColor(PaletteColor(gpeFaceEnd));
    auto ring = [this](TFrameBrush& brush, int entry) {
        brush.SetBackColor(PaletteColor(entry));
        brush.Gradient()->SetEndColor(PaletteColor(entry));
    };
    ring(*FFrame->InnerBrush(), gpeInnerRing);
    ring(*FFrame->MiddleBrush(), gpeMiddleRing);
    ring(*FFrame->OuterBrush(), gpeOuterRing);
}

void TCustomGauge::CalcGaugeRect() {
    TRect r = FParentChart->ChartRect();
    if (const TTeeShadow& shadow = *FFrame->Shadow(); shadow.Visible()) {
        // Room for the shadow on the side it falls to, taken from inside the chart rectangle
        // on either side: a shadow falling left or up (negative size) moves Left or Top
        // inward, as a positive one moves Right or Bottom, so that the shadow, drawn beside the
        // gauge, never falls outside the chart rectangle.
        const int h = shadow.HorizSize();
        if (h > 0)
            r.Right -= h;
        else
            r.Left -= h;
        const int v = shadow.VertSize();
        if (v > 0)
            r.Bottom -= v;
        else
            r.Top -= v;
    }
    FGaugeRect = r;
    int count = 0;
    int order = 0;
    for (int i = 0; i < FParentChart->SeriesCount(); ++i) {
        TChartSeries* s = FParentChart->GetSeries(i);
        if (s == this) order = count;
        if (s->Active() && dynamic_cast<TCustomGauge*>(s)) ++count;
    }
    if (count == 0) return;
    const int height = r.Height();
    const int share = height / count;
    const int band = std::min(height, share);
    FGaugeRect.Top = r.Top + share * order;
    FGaugeRect.Bottom = FGaugeRect.Top + band - 3;
}

void TCustomGauge::CalcFaceRect() {
    if (!FFrame->Visible()) return;
    const int w = FFrame->PixelWidth(FFaceRect);
    // A frame wider than half the gauge leaves no room for a face: its sides meet in the middle
    // and stop there, rather than crossing and the face growing inside out past the gauge.
    const int across = std::clamp(w, 0, std::max(0, FFaceRect.Width() / 2));
    const int down = std::clamp(w, 0, std::max(0, FFaceRect.Height() / 2));
    FFaceRect = TRect{FFaceRect.Left + across, FFaceRect.Top + down, FFaceRect.Right - across,
                      FFaceRect.Bottom - down};
}

void TCustomGauge::DrawFace() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    TRect r = FFaceRect;
    if (FFace->Pen()->Visible()) {
        r.Right -= FFace->Pen()->Width();
        r.Bottom -= FFace->Pen()->Width();
    }
    if (FFrame->Circled()) canvas.ClipToEllipse(r, false);
    FFace->DrawOnPanel(FParentChart, r, 0, 0);
    if (FFrame->Circled()) canvas.RemoveClipping();
}

void TCustomGauge::DrawAllValues() {
    CalcGaugeRect();
    FFaceRect = FGaugeRect;
    CalcFaceRect();
    if (FFrame->Visible()) FFrame->Draw(*FParentChart->Canvas3D(), FGaugeRect);
    DrawFace();
}

int TCustomGauge::ValueIndexAt(int x, int y) { return FGaugeRect.Contains(x, y) ? 0 : -1; }

void TCustomGauge::SetParentChart(TCustomAxisPanel* value) {
    TChartSeries::SetParentChart(value);
    if (!ComponentState().Contains(csDestroying)) FFace->SetParentChart(value);
}

void TCustomGauge::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TCustomGauge*>(source);
    if (other) {
        FFace->Assign(other->FFace.get());
        FFrame->Assign(other->FFrame.get());
        SetValue(other->Value());
    }
    TChartSeries::Assign(source);
    // A frame circled as its gauge class draws it takes this class's look (a dial's round frame
    // does not come along to a linear gauge); one the user circled otherwise stays so.
    const bool own = other && other->FFrame->Circled() != other->DefaultFrameCircled();
    const bool circled = own ? other->FFrame->Circled() : DefaultFrameCircled();
    FFrame->SetDefaultCircled(DefaultFrameCircled());
    FFrame->SetCircled(circled);
}

void TCustomGauge::Publish(TPublisher<TCustomGauge>& p) {
    using G = TCustomGauge;
    p.Object("Face", &G::Face, &G::SetFace);
    p.Object("Frame", &G::Frame, &G::SetFrame);
    p.Inherited("ShowInLegend").Default(false);
    p.Float("Value", &G::Value, &G::SetValue).NoDefault();
}
