#include "chart/series/xy/ImageBarSeries.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/xy/OwnDefaultEntry.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Bitmap.h"

TImageBarSeries::TImageBarSeries(TComponent* owner)
    : TBarSeries(owner), FImage(std::make_unique<TTeePicture>()) {
    LoadProgramBitmap(*FImage->Bitmap(), "TeeMoney");
    FImage->OnChange = StyleChangedEvent();
}
TImageBarSeries::~TImageBarSeries() = default;

void TImageBarSeries::SetImage(const TTeePicture* value) { FImage->Assign(value); }

namespace {

// Copies of the picture, each the bar's width and the picture's height, from the bar's base
// (its bottom, or its top for a bar drawn downwards) along the bar. Only the tiles that reach the
// drawing's bounds are drawn: a bar whose value lies far beyond a fixed axis range is a billion
// pixels long, and drawing every tile of it made the paint last for minutes.
void DrawTiles(TCanvas3D& canvas, const TRect& r, bool downwards, TGraphic* graphic, int64_t tile) {
    if (tile <= 0) return;
    int64_t top = r.Top, bottom = r.Bottom;
    if (const TRect bounds = canvas.PaintBounds(); bounds.Bottom > bounds.Top) {
        top = std::max<int64_t>(top, bounds.Top);
        bottom = std::min<int64_t>(bottom, bounds.Bottom);
    }
    if (top >= bottom) return;
    // The tiles' offsets y from the base, from the first that reaches the visible part.
    const int64_t height = int64_t(r.Bottom) - r.Top;
    const int64_t hidden = downwards ? top - r.Top : r.Bottom - bottom;
    for (int64_t y = hidden / tile * tile; y < height; y += tile) {
        const int64_t from = downwards ? r.Top + y : r.Bottom - y - tile;
        if (downwards ? from >= bottom : from + tile <= top) break;
        canvas.StretchDrawGraphic(TRect{r.Left, int(from), r.Right, int(from + tile)}, graphic);
    }
}

// The same copies mapped onto the bar's front face in a turned view, clipped to that face. The
// grid is laid from the bar's base, so the copy the face cuts short lies at the bar's far end.
void DrawTilesOnFace(TCanvas3D& canvas, const TRect& r, bool downwards, TGraphic* graphic, int z) {
    const int64_t tile = graphic->Height();
    if (tile <= 0) return;
    const int64_t laid = (int64_t(r.Bottom) - r.Top + tile - 1) / tile * tile;
    TRect area = r;
    if (downwards)
        area.Bottom = int(std::min<int64_t>(int64_t(r.Top) + laid, INT32_MAX));
    else
        area.Top = int(std::max<int64_t>(int64_t(r.Bottom) - laid, INT32_MIN));
    canvas.ClipToCube(r, z, z);
    DrawTilesOnPlane(canvas, graphic, area, r.Right - r.Left, int(tile), z);
    canvas.RemoveClipping();
}

}  // namespace

void TImageBarSeries::DrawBar(int valueIndex, int barStart, int barEnd) {
    TBarSeries::DrawBar(valueIndex, barStart, barEnd);
    DrawPicture(valueIndex);
}

void TImageBarSeries::DrawPicture(int /*valueIndex*/) {
    TGraphic* graphic = FImage->Graphic();
    if (!graphic || graphic->Empty() || graphic->Width() <= 0) return;
    graphic->SetTransparent(FImageTransparent);
    TRect r = BarBounds;
    const bool downwards = r.Bottom < r.Top;
    if (downwards) std::swap(r.Top, r.Bottom);
    const bool view3D = FParentChart->View3D();
    if (Pen()->Visible()) {
        int w = Pen()->Width();
        if (w >= 2 && w % 2 == 0) --w;
        r.Left += w;
        r.Top += w;
        if (!view3D) {
            --r.Right;
            --r.Bottom;
        }
    }
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool oblique = view3D && !FParentChart->View3DOptions()->Orthogonal();
    if (oblique) {
        const std::array<TPoint, 4> corners = canvas.ProjectRectCorners(r, FrontDepth);
        const TPoint front[3] = {corners[0], corners[1], corners[2]};
        if (!IsCulledTriangle(front)) return;  // seen from behind
    } else {
        r = canvas.ProjectRect(r, FrontDepth);
    }
    TGraphic* filtered = FImage->FilteredGraphic();
    if (FImageTiled && oblique) {
        DrawTilesOnFace(canvas, r, downwards, filtered, FrontDepth);
    } else if (FImageTiled) {
        canvas.ClipToRectangle(r);
        DrawTiles(canvas, r, downwards, filtered, filtered->Height());
        canvas.RemoveClipping();
    } else if (oblique) {
        canvas.DrawPictureOnPlane(r, filtered, cpZ, FrontDepth);
    } else {
        canvas.StretchDrawGraphic(r, filtered);
    }
}

void TImageBarSeries::PrepareForGallery(bool enabled) {
    TBarSeries::PrepareForGallery(enabled);
    FillSampleValues(2);
    if (FParentChart) FParentChart->View3DOptions()->SetOrthogonal(true);
}

void TImageBarSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TImageBarSeries*>(source)) {
        FImage->Assign(other->FImage.get());
        FImageTiled = other->FImageTiled;
        FImageTransparent = other->FImageTransparent;
    }
    TBarSeries::Assign(source);
}

void TImageBarSeries::DefineProperties(TFiler& filer) {
    TBarSeries::DefineProperties(filer);
    DefineOwnDefaultEntry(filer, "ImageCleared", !FImage->Graphic(),
                          [this] { FImage->SetGraphic(nullptr); });
}

void TImageBarSeries::Publish(TPublisher<TImageBarSeries>& p) {
    using S = TImageBarSeries;
    p.Object("Image", &S::Image, &S::SetImage);
    p.Boolean("ImageTiled", &S::ImageTiled, &S::SetImageTiled).Default(false);
    p.Boolean("ImageTransparent", &S::ImageTransparent, &S::SetImageTransparent).Default(false);
}
