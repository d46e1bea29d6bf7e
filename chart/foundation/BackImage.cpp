#include "chart/foundation/BackImage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/TeePanelExtended.h"
#include "platform/classes/AssignIfChanged.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Graphic.h"

const TEnumInfo& BackImageModeNames() {
    static const TEnumInfo names{"pbmStretch", "pbmTile", "pbmCenter", "pbmCustom"};
    return names;
}

TBackImage::TBackImage() = default;
TBackImage::~TBackImage() = default;

void TBackImage::Publish(TPublisher<TBackImage>& p) {
    using T = TBackImage;
    p.Boolean("Inside", &T::Inside, &T::SetInside).Default(false);
    p.Integer("Left", &T::Left, &T::SetLeft).Default(0);
    p.Enumeration("Mode", BackImageModeNames(), &T::Mode, &T::SetMode).Default(pbmStretch);
    p.Integer("Top", &T::Top, &T::SetTop).Default(0);
}

void TBackImage::SetInside(bool value) {
    if (AssignIfChanged(FInside, value)) NotifyChanged();
}
void TBackImage::SetLeft(int value) {
    if (AssignIfChanged(FLeft, value)) NotifyChanged();
}
void TBackImage::SetMode(TTeeBackImageMode value) {
    if (AssignIfChanged(FMode, value)) NotifyChanged();
}
void TBackImage::SetTop(int value) {
    if (AssignIfChanged(FTop, value)) NotifyChanged();
}

void TBackImage::Assign(const TPersistent* source) {
    if (const auto* image = dynamic_cast<const TBackImage*>(source)) {
        FInside = image->FInside;
        FLeft = image->FLeft;
        FMode = image->FMode;
        FTop = image->FTop;
    }
    TTeePicture::Assign(source);
}

namespace {

// Rect seen at depth Z on an orthogonal view; a 2-D panel's picture starts one row lower, as
// its frame does.
TRect ProjectedAt(TCanvas3D& c, const TCustomTeePanel& Panel, const TRect& Rect, int Z) {
    TRect r = c.ProjectRect(Rect, Z);
    if (!Panel.View3D()) ++r.Top;
    return r;
}

// Lays the copies of a tiled picture mapped onto the plane at depth Z of a turned view, only those
// whose projection meets the surface: a block of copies whose projected corners miss it is passed
// by whole, one that meets it is halved until single copies remain. A small picture over a wall
// seen at a high zoom thus costs the copies on the surface, not every copy of the wall.
class TTilesOnPlane {
public:
    TTilesOnPlane(TCanvas3D& c, TGraphic* g, const TRect& r, int pw, int ph, int z)
        : C(c), G(g), R(r), PW(pw), PH(ph), Z(z), Seen(c.PaintBounds()) {}

    void Lay() {
        const int64_t across = (int64_t(R.Right) - R.Left + PW - 1) / PW;
        const int64_t down = (int64_t(R.Bottom) - R.Top + PH - 1) / PH;
        if (across > 0 && down > 0) LayBlock(0, across, 0, down);
    }

private:
    static int Clamped(int64_t v) {
        return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max()));
    }
    // The plane rectangle of copies [i0, i1) across and [j0, j1) down.
    TRect Block(int64_t i0, int64_t i1, int64_t j0, int64_t j1) const {
        return TRect{Clamped(R.Left + i0 * PW), Clamped(R.Top + j0 * PH), Clamped(R.Left + i1 * PW),
                     Clamped(R.Top + j1 * PH)};
    }
    void LayBlock(int64_t i0, int64_t i1, int64_t j0, int64_t j1) {
        const TRect block = Block(i0, i1, j0, j1);
        const TRect shown = C.ProjectedRectBounds(block, Z);
        if (shown.Right < Seen.Left || shown.Left > Seen.Right || shown.Bottom < Seen.Top ||
            shown.Top > Seen.Bottom)
            return;
        // Rows are halved before columns, so the copies come row by row, left to right, as a
        // walk over every copy lays them (where copies overlap, the later one shows).
        if (j1 - j0 > 1) {
            const int64_t mid = j0 + (j1 - j0) / 2;
            LayBlock(i0, i1, j0, mid);
            LayBlock(i0, i1, mid, j1);
        } else if (i1 - i0 > 1) {
            const int64_t mid = i0 + (i1 - i0) / 2;
            LayBlock(i0, mid, j0, j1);
            LayBlock(mid, i1, j0, j1);
        } else {
            C.DrawPictureOnPlane(block, G, cpZ, Z);
        }
    }

    TCanvas3D& C;
    TGraphic* G;
    const TRect R;
    const int PW, PH, Z;
    const TRect Seen;
};

// A corner for a picture, held far outside any surface: an offset from a file may be any
// integer, and added to the rectangle's corner (or by the drawing to the picture's size) it would
// wrap round to the other side.
int PictureCorner(int64_t v) {
    constexpr int64_t reach = int64_t(1) << 30;
    return int(std::clamp<int64_t>(v, -reach, reach));
}

}  // namespace

void DrawTilesOnPlane(TCanvas3D& Canvas, TGraphic* Graphic, const TRect& Area, int TileWidth,
                      int TileHeight, int Z) {
    if (TileWidth > 0 && TileHeight > 0)
        TTilesOnPlane(Canvas, Graphic, Area, TileWidth, TileHeight, Z).Lay();
}

void DrawPictureInRect(TBackImage& Image, TCustomTeePanel& Panel, const TRect& Rect, int Z) {
    TGraphic* g = Image.FilteredGraphic();
    if (!g) return;
    TCanvas3D& c = *Panel.Canvas3D();
    // A 2-D surface projects nothing, so it counts as orthogonal.
    const bool ortho = c.OrthoProjection() || !Panel.View3D();
    if (Image.Mode() == pbmStretch) {
        if (Z < 1)
            c.StretchDrawGraphic(Rect, g);
        else if (ortho)
            c.StretchDrawGraphic(ProjectedAt(c, Panel, Rect, Z), g);
        else
            c.DrawPictureOnPlane(Rect, g, cpZ, Z);
        return;
    }

    const bool clip = Panel.ClipAllowed();
    if (clip) {
        if (Z == 0)
            c.ClipToRectangle(Rect);
        else
            c.ClipToCube(Rect, 0, Panel.Width3D());
    }
    const TRect r = Z > 0 && ortho ? ProjectedAt(c, Panel, Rect, Z) : Rect;
    // The filtered picture's own size: a filter may grow it (a mirror) or turn it.
    const int pw = g->Width();
    const int ph = g->Height();
    // At depth on a turned view each copy is mapped onto the front plane instead.
    const bool onPlane = Z > 0 && !ortho;
    auto place = [&](int x, int y) {
        if (onPlane)
            c.DrawPictureOnPlane(TRect{x, y, x + pw, y + ph}, g, cpZ, Z);
        else
            c.DrawGraphic(x, y, g);
    };
    if (Image.Mode() == pbmTile && onPlane) {
        DrawTilesOnPlane(c, g, r, pw, ph, Z);
    } else if (Image.Mode() == pbmTile) {
        if (pw > 0 && ph > 0) {
            // Copies drawn flat are laid only where they meet the surface: a small picture over
            // a rectangle far larger than the chart (a wall at a high zoom) would otherwise be
            // drawn billions of times on every paint.
            const TRect seen = c.PaintBounds();
            const int64_t x0 = std::max<int64_t>(0, (int64_t(seen.Left) - r.Left) / pw * pw);
            const int64_t y0 = std::max<int64_t>(0, (int64_t(seen.Top) - r.Top) / ph * ph);
            const int64_t x1 =
                std::min<int64_t>(int64_t(r.Right) - r.Left, int64_t(seen.Right) - r.Left);
            const int64_t y1 =
                std::min<int64_t>(int64_t(r.Bottom) - r.Top, int64_t(seen.Bottom) - r.Top);
            for (int64_t y = y0; y < y1; y += ph)
                for (int64_t x = x0; x < x1; x += pw) place(int(r.Left + x), int(r.Top + y));
        }
    } else {
        if (auto* extended = dynamic_cast<TCustomTeePanelExtended*>(&Panel))
            extended->FillPanelBackground(Rect);
        // The centred image grows Rect by half the difference on each side.
        const TPoint at =
            Image.Mode() == pbmCustom
                ? TPoint{PictureCorner(int64_t(r.Left) + Image.Left()),
                         PictureCorner(int64_t(r.Top) + Image.Top())}
                : TPoint{PictureCorner(r.Left - (int64_t(pw) - (int64_t(r.Right) - r.Left)) / 2),
                         PictureCorner(r.Top - (int64_t(ph) - (int64_t(r.Bottom) - r.Top)) / 2)};
        place(at.X, at.Y);
    }
    if (clip) c.RemoveClipping();
}
