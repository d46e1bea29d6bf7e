#include "chart/tools/view/FaderTool.h"

#include <algorithm>
#include <cstdint>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/TeeBlend.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/tools/DrawnPlace.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Timer.h"

const TEnumInfo& FaderStyleNames() {
    static const TEnumInfo names{"fsFadeIn", "fsFadeOut"};
    return names;
}

namespace {

// The least a frame adds, in percentage points: the form's lowest speed.
constexpr double MinFrameStep = 0.1;

// A 24-bit bitmap of the size, made again only when the size changes.
void FitBitmap(std::unique_ptr<TBitmap>& bitmap, int width, int height) {
    if (bitmap && bitmap->Width() == width && bitmap->Height() == height) return;
    bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(width, height);
}

// The chart whose window shows the chart given: that chart itself or, for a chart placed inside
// another, the outermost chart holding it. Place, in the given chart's pixels on the way in,
// comes out in the showing chart's: each inner chart's bounds are a place in its holder.
TCustomAxisPanel* ShowingChart(TCustomAxisPanel& chart, TRect& place) {
    TCustomAxisPanel* shown = &chart;
    while (auto* inner = dynamic_cast<TInnerChart*>(shown)) {
        TSubChartTool* tool = inner->Tool();
        if (!tool || !tool->ParentChart()) break;
        if (shown == &chart) place = TRect{0, 0, inner->Width(), inner->Height()};
        place = MovedBy(place, TPoint{inner->Left(), inner->Top()});
        shown = tool->ParentChart();
    }
    return shown;
}

}  // namespace

TFaderTool::TFaderTool(TComponent* owner) : TTeeCustomTool(owner) {}

TFaderTool::~TFaderTool() = default;

void TFaderTool::Publish(TPublisher<TFaderTool>& p) {
    using T = TFaderTool;
    p.Color("Color", &T::Color, &T::SetColor).Default(clBlack);
    p.Integer("InitialDelay", &T::InitialDelay, &T::SetInitialDelay).Default(100);
    p.Float("Speed", &T::Speed, &T::SetSpeed).Default(3.0);
    p.Enumeration("Style", FaderStyleNames(), &T::Style, &T::SetStyle).Default(fsFadeIn);
}

void TFaderTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TFaderTool*>(source)) {
        FColor = other->FColor;
        FInitialDelay = other->FInitialDelay;
        FSpeed = other->FSpeed;
        FStyle = other->FStyle;
    }
    TTeeCustomTool::Assign(source);
}

bool TFaderTool::Fading() const { return FTimer && FTimer->Enabled(); }

void TFaderTool::Start() {
    if (!FTimer) {
        FTimer = new TTimer(this);
        FTimer->SetEnabled(false);
        FTimer->OnTimer = [this](TObject*) { FadeStep(); };
    }
    FPercent = 0;
    FFirstFrame = true;
    FTimer->SetInterval(1);
    FTimer->SetEnabled(true);
}

void TFaderTool::Stop() {
    FTimer->SetEnabled(false);
    if (OnStop) OnStop(this);
}

void TFaderTool::FadeStep() {
    FTimer->SetEnabled(false);
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) {
        // Nothing to fade: the fade ends, and says so, as when it reached its end.
        Stop();
        return;
    }
    // The chart shows on its own window or, placed inside another chart, on that one's: the fade
    // covers its place there, over the picture that chart drew last (its buffer or, drawn
    // unbuffered, a fresh image of it). Blending makes its source 24-bit: it works on a copy,
    // so the chart's own buffer keeps its format.
    TRect place{0, 0, INT32_MAX, INT32_MAX};
    TCustomAxisPanel* shown = ShowingChart(*chart, place);
    auto* surface = dynamic_cast<TTeeCanvas3D*>(shown->Canvas3D());
    std::unique_ptr<TBitmap> rendered;
    const TBitmap* buffer = surface ? surface->BufferBitmap() : nullptr;
    if (!buffer) {
        rendered = shown->RenderToBitmap();
        buffer = rendered.get();
    }
    place = TRect{std::max(place.Left, 0), std::max(place.Top, 0),
                  std::min(place.Right, buffer->Width()), std::min(place.Bottom, buffer->Height())};
    const int width = std::max(place.Width(), 1), height = std::max(place.Height(), 1);
    FitBitmap(FPicture, width, height);
    FitBitmap(FLayer, width, height);
    const TRect all{0, 0, width, height};
    // An inner chart placed wholly off its outer chart's picture shows nothing to fade.
    if (!place.IsEmpty())
        FPicture->Canvas()->CopyRect(all, *const_cast<TBitmap*>(buffer)->Canvas(), place);
    TCanvas& layer = *FLayer->Canvas();
    layer.Brush()->SetStyle(bsSolid);
    layer.Brush()->SetColor(FColor);
    layer.FillRect(all);
    BlendBitmaps(*FPicture, *FLayer, TPoint{0, 0}, FStyle == fsFadeIn ? 100 - FPercent : FPercent);
    if (!place.IsEmpty()) shown->Canvas()->Draw(place.Left, place.Top, FLayer.get());
    if (FPercent >= 100) {
        Stop();
        return;
    }
    // A tiny positive speed from a file (1e-9) would run a fade of billions of frames: each frame
    // adds at least the smallest step the form offers, so a fade ends within about a thousand.
    FPercent = FSpeed > 0 ? std::min(100.0, FPercent + std::max(FSpeed, MinFrameStep)) : 100.0;
    if (FFirstFrame) {
        if (FTimer->Interval() == 1) {
            FTimer->SetInterval(std::max(1, FInitialDelay));
        } else {
            FFirstFrame = false;
            FTimer->SetInterval(1);
        }
    }
    FTimer->SetEnabled(true);
}
