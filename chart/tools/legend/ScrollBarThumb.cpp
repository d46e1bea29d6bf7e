/*
 * Keeps the look of one scroll bar's thumb and asks that bar to repaint whenever any part of the
 * look changes. The brush, gradient and picture report their own changes through callbacks to
 * Repaint, while size and style go through setters that skip repeated values. A preset style loads
 * a resource bitmap whose sizes are written into the thumb and the bar. Assign copies all five
 * settings from another thumb, and Publish describes them for streaming.
 */
#include "chart/tools/legend/ScrollBarThumb.h"

#include <algorithm>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/legend/TeeScrollBar.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ResourceBitmap.h"
#include "platform/rtl/Format.h"

const TEnumInfo& ScrollThumbStyleNames() {
    static const TEnumInfo names{"stsCustom", "stsThumb1", "stsThumb2", "stsThumb3", "stsThumb4"};
    return names;
}

TScrollBarThumb::TScrollBarThumb(TTeeScrollBar* bar)
    : FBar(bar),
      FBrush(std::make_unique<TChartBrush>([this](TObject*) { Repaint(); })),
      FGradient(std::make_unique<TTeeGradient>([this](TObject*) { Repaint(); })),
      FImage(std::make_unique<TTeePicture>()) {
    // Both colours start silver, matching the Thumb brush defaults that the bar's Publish
    // declares, so a fresh thumb streams none of them.
    FBrush->SetColor(clSilver);
    FBrush->SetBackColor(clSilver);
    FImage->OnChange = [this](TObject*) { Repaint(); };
}

TScrollBarThumb::~TScrollBarThumb() = default;

// FBar may be null, and then a change is only recorded.
void TScrollBarThumb::Repaint() {
    if (FBar) FBar->Repaint();
}

void TScrollBarThumb::SetBrush(const TChartBrush* value) { FBrush->Assign(value); }
void TScrollBarThumb::SetGradient(const TTeeGradient* value) { FGradient->Assign(value); }
void TScrollBarThumb::SetImage(const TTeePicture* value) { FImage->Assign(value); }

int BoundedBarPixels(int value) { return std::clamp(value, 0, AxisPixelLimit); }

// The comparison comes after clamping, so asking for -3 while the size is already 0 neither
// changes it nor repaints.
void TScrollBarThumb::SetSize(int value) {
    value = BoundedBarPixels(value);
    if (value == FSize) return;
    FSize = value;
    Repaint();
}

void TScrollBarThumb::SetStyle(TScrollThumbStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    // A stream brings the picture and the sizes along with the style.
    if (FBar && FBar->ComponentState().Contains(csLoading)) return;
    if (value == stsCustom) {
        FImage->SetGraphic(nullptr);
    } else {
        TBitmap bitmap;
        // The resource name comes from the enum's ordinal, so stsThumb2 asks for "TeeThumb2".
        if (LoadResourceBitmap(bitmap, Format("TeeThumb%d", {int(value)})))
            FImage->SetGraphic(&bitmap);
    }
    if (const TGraphic* graphic = FImage->Graphic(); graphic && !graphic->Empty()) {
        FSize = graphic->Width();
        // Quietly, so the bar's OnChangeSize is not raised for a size the picture imposes.
        if (FBar) FBar->SetSizeQuietly(graphic->Height());
    }
    Repaint();
}

void TScrollBarThumb::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TScrollBarThumb*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    FBrush->Assign(other->FBrush.get());
    FGradient->Assign(other->FGradient.get());
    FImage->Assign(other->FImage.get());
    // The fields are copied directly rather than through SetStyle, so no preset bitmap is reloaded
    // over the picture just assigned.
    FSize = other->FSize;
    FStyle = other->FStyle;
    Repaint();
}

void TScrollBarThumb::Publish(TPublisher<TScrollBarThumb>& p) {
    using T = TScrollBarThumb;
    p.Object("Brush", &T::Brush, &T::SetBrush);
    p.Object("Gradient", &T::Gradient, &T::SetGradient);
    // The picture is stored only when it holds a graphic.
    p.Object("Image", &T::Image, &T::SetImage).Stored([](const T& t) {
        return t.Image()->Graphic() != nullptr;
    });
    p.Integer("Size", &T::Size, &T::SetSize).Default(0);
    p.Enumeration("Style", ScrollThumbStyleNames(), &T::Style, &T::SetStyle).Default(stsCustom);
}
