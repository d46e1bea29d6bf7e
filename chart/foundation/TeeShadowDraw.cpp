// How a shadow draws itself through a drawing surface: solid, a stepped fade to white, or a
// Gaussian blur of a mask of the shape laid over the surface's buffer bitmap.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "chart/foundation/ColorRoutines.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeBlend.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/SaturatedMove.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/SaturatedInt.h"

namespace {

// A shape may lie anywhere an int does (a place read from a file): its shadow stops at the int's
// end instead of wrapping round to the other one, across the picture.
int Moved(int value, int by) { return SaturatedInt(int64_t(value) + by); }
TRect Moved(const TRect& r, int dx, int dy) { return SaturatedMove(r, dx, dy); }

// The surface's buffer bitmap when the shadow may be blurred on it: a buffered pass of the GDI
// surface, not recording a metafile.
TBitmap* BlurTarget(TCanvas3D& canvas) {
    auto* gdi = dynamic_cast<TTeeCanvas3D*>(&canvas);
    if (!gdi || gdi->RecordingMetafile() || !gdi->GetBufferedDisplay()) return nullptr;
    return gdi->BufferBitmap();
}

bool CanBlur(TCanvas3D& canvas) { return BlurTarget(canvas) != nullptr; }

// Begun blend (if any) ended on every path.
struct TShadowPass {
    TCanvas3D& Canvas;
    TTeeBlend* Blend = nullptr;
    ~TShadowPass() {
        if (Blend) Canvas.EndBlending(Blend);
    }
};

// Where the blur's mask of a shape in rect lies on the buffer bitmap (a negative size lays it up
// or left): the blur changes no pixel outside it.
struct TMaskPlace {
    int64_t X, Y, W, H;
};

TMaskPlace MaskPlace(const TTeeShadow& shadow, const TRect& rect) {
    const int64_t ah = std::abs(int64_t(shadow.HorizSize()));
    const int64_t av = std::abs(int64_t(shadow.VertSize()));
    return TMaskPlace{int64_t(rect.Left) - (shadow.HorizSize() < 0 ? 2 * ah : 0),
                      int64_t(rect.Top) - (shadow.VertSize() < 0 ? 2 * av : 0),
                      std::max<int64_t>(1, int64_t(rect.Right) + 2 * ah - rect.Left + 1),
                      std::max<int64_t>(1, int64_t(rect.Bottom) + 2 * av - rect.Top + 1)};
}

// False when nothing is to be drawn. Otherwise the brush and pen are set for a filled shadow
// (unless it will be blurred) and a blend is begun for a see-through shadow. The blend covers
// every pixel the shadow may darken, or the part drawn outside it would show at full strength:
// the blur's whole mask when blurred is the rectangle the blur is given, else the box and its
// cast together (a shadow longer than the box is wide runs on from the box's side).
bool PrepareShadowDraw(const TTeeShadow& shadow, TShadowPass& pass, const TRect& rect, int z,
                       const TRect* blurred = nullptr) {
    if (shadow.Color() == clNone || (shadow.HorizSize() == 0 && shadow.VertSize() == 0))
        return false;
    TCanvas3D& canvas = pass.Canvas;
    if (!(shadow.Smooth() && CanBlur(canvas))) {
        canvas.Brush()->SetColor(shadow.Color());
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Pen()->SetStyle(psClear);
    }
    if (shadow.Transparency() > 0) {
        TRect bounds;
        if (blurred) {
            const TMaskPlace mask = MaskPlace(shadow, *blurred);
            bounds = TRect{SaturatedInt(mask.X), SaturatedInt(mask.Y),
                           SaturatedInt(mask.X + mask.W), SaturatedInt(mask.Y + mask.H)};
        } else {
            const TRect cast = Moved(rect, shadow.HorizSize(), shadow.VertSize());
            bounds = canvas.ProjectedRectBounds(
                TRect{std::min(rect.Left, cast.Left), std::min(rect.Top, cast.Top),
                      std::max(rect.Right, cast.Right), std::max(rect.Bottom, cast.Bottom)},
                z);
        }
        pass.Blend = canvas.BeginBlending(bounds, shadow.Transparency());
    }
    return true;
}

int GaussianWeight(int offset, int radius, double base) {
    if (radius == 0) return 100000;
    return RoundToInt(std::pow(base, -double(offset) * offset / radius) * 100000);
}

// Bytes per pixel of a bitmap whose scan lines the blur reads and writes.
int PixelBytes(TBitmap& bitmap) {
    if (bitmap.PixelFormat() == pf24bit) return 3;
    if (bitmap.PixelFormat() == pf32bit || bitmap.PixelFormat() == pfDevice) return 4;
    bitmap.SetPixelFormat(pf24bit);
    return 3;
}

// The blur reaches at most this many pixels each way: every pixel costs twice the reach, so a
// large shadow keeps its offset but blurs no wider.
constexpr int MaxShadowBlurRadius = 64;

// The part of a blur's mask that is made: its top-left corner's place on the target, and where
// it lies in the whole mask (its column and row there, the whole mask's size).
struct TMaskPart {
    int X, Y;
    int64_t Column, Row, FullW, FullH;
};

// Darkens Target by the blurred Mask laid as part says: white mask pixels leave it,
// shadow-coloured ones bring it toward the shadow colour. The blur's radius is the shadow's
// offset (h, v) up to MaxShadowBlurRadius; beyond the mask's edge it reads white, so that the
// edge does not cut it. Unless full, only the strips on the sides the shadow is cast to are
// blurred (the 2 |v| + 1 rows and 2 |h| + 1 columns of the mask there, what shows beside the
// shape), and a shadow cast left or up is the one cast right or down mirrored.
void BlurShadowMask(TBitmap& mask, TBitmap& target, const TMaskPart& part, bool clip,
                    TCanvas3D& canvas, bool full, double base, int h, int v) {
    const int64_t ox = std::abs(int64_t(h)), oy = std::abs(int64_t(v));
    const int rx = int(std::min<int64_t>(ox, MaxShadowBlurRadius));
    const int ry = int(std::min<int64_t>(oy, MaxShadowBlurRadius));
    // Below 1 the weights would grow away from the centre and overflow.
    base = std::max(base, 1.01);
    std::vector<int64_t> hk(2 * rx + 1), vk(2 * ry + 1);
    for (int i = 0; i <= 2 * rx; ++i) hk[i] = GaussianWeight(i - rx, rx, base);
    for (int i = 0; i <= 2 * ry; ++i) vk[i] = GaussianWeight(i - ry, ry, base);
    int64_t hTotal = 0, vTotal = 0;
    for (const int64_t w : hk) hTotal += w;
    for (const int64_t w : vk) vTotal += w;

    const int w = mask.Width();
    const int ht = mask.Height();
    const int tw = target.Width();
    const int th = target.Height();
    const int mb = PixelBytes(mask);
    const int tb = PixelBytes(target);
    const int x = part.X, y = part.Y;
    // The strips, in the whole mask's columns and rows; the rows grown by the blur's reach
    // inward for the first pass, which the second reads them from. The mask's one column and
    // row more than its shape and margins lie at its right and bottom, so that the strips at its
    // left and top are one narrower: the same pixels beside the shape, mirrored.
    auto inColumns = [&](int col) {
        const int64_t c = part.Column + col;
        return h < 0 ? c < 2 * ox : c >= part.FullW - (2 * ox + 1);
    };
    auto inRows = [&](int row, int grown) {
        const int64_t r = part.Row + row;
        return v < 0 ? r < 2 * oy + grown : r >= part.FullH - (2 * oy + 1) - grown;
    };
    auto across = [&](int col, int row) {
        const int tx = x + col, ty = y + row;
        if (tx < 0 || tx >= tw || ty < -ry || ty >= th + ry) return false;
        return full || inColumns(col) || inRows(row, ry);
    };
    auto wanted = [&](int col, int row) {
        const int tx = x + col, ty = y + row;
        if (tx < 0 || ty < 0 || tx >= tw || ty >= th) return false;
        return full || inColumns(col) || inRows(row, 0);
    };

    // Pass 1: across, into a buffer of the mask's size.
    std::vector<uint8_t> blurred(size_t(w) * ht * 3, 255);
    for (int row = 0; row < ht; ++row) {
        const uint8_t* line = mask.ScanLine(row);
        for (int col = 0; col < w; ++col) {
            if (!across(col, row)) continue;
            int64_t sum[3] = {0, 0, 0};
            for (int k = -rx; k <= rx; ++k) {
                const int c = col + k;
                const int64_t weight = hk[k + rx];
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += weight * (c < 0 || c >= w ? 255 : line[c * mb + ch]);
            }
            uint8_t* out = &blurred[(size_t(row) * w + col) * 3];
            for (int ch = 0; ch < 3; ++ch) out[ch] = uint8_t(sum[ch] / hTotal);
        }
    }
    // Pass 2: down, multiplied into the target.
    TCanvas* device = canvas.BoundCanvas();
    for (int row = 0; row < ht; ++row) {
        for (int col = 0; col < w; ++col) {
            if (!wanted(col, row)) continue;
            if (clip && !device->PtVisible(x + col, y + row)) continue;
            int64_t sum[3] = {0, 0, 0};
            for (int k = -ry; k <= ry; ++k) {
                const int r = row + k;
                const int64_t weight = vk[k + ry];
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] +=
                        weight * (r < 0 || r >= ht ? 255 : blurred[(size_t(r) * w + col) * 3 + ch]);
            }
            uint8_t* px = target.ScanLine(y + row) + (x + col) * tb;
            const bool grey = sum[0] == sum[1] && sum[1] == sum[2];
            for (int ch = 0; ch < 3; ++ch) {
                const double factor = double(grey ? sum[0] : sum[ch]) / 255 / double(vTotal);
                px[ch] = uint8_t(std::clamp(RoundToInt(px[ch] * factor), 0, 255));
            }
        }
    }
}

// The mask is the shape grown by twice the shadow's size, but only the part of it that can reach
// the surface is made: a shape far larger than the surface (a mark in a huge font, a wall at a
// high zoom) would otherwise cost a mask of its own size on every paint. The part left out lies
// beyond the blur's reach of every pixel drawn, so the shadow is the same.
void BlurShape(const TTeeShadow& shadow, TCanvas3D& canvas, const TRect& rect,
               std::span<const TPoint> points, int roundSize, bool isPolygon, bool isEllipse) {
    TBitmap& target = *BlurTarget(canvas);
    const int ah = std::abs(shadow.HorizSize());
    const int av = std::abs(shadow.VertSize());
    const TMaskPlace place = MaskPlace(shadow, rect);
    const int64_t fullW = place.W, fullH = place.H, maskX = place.X, maskY = place.Y;
    const int64_t reachX = std::min(ah, MaxShadowBlurRadius);
    const int64_t reachY = std::min(av, MaxShadowBlurRadius);
    const int64_t c0 = std::clamp<int64_t>(-maskX - reachX, 0, fullW);
    const int64_t c1 = std::clamp<int64_t>(target.Width() - maskX + reachX, 0, fullW);
    const int64_t r0 = std::clamp<int64_t>(-maskY - reachY, 0, fullH);
    const int64_t r1 = std::clamp<int64_t>(target.Height() - maskY + reachY, 0, fullH);
    if (c0 >= c1 || r0 >= r1) return;
    const int dx = int(-c0), dy = int(-r0);
    auto moved = [&](int64_t left, int64_t top, int64_t right, int64_t bottom) {
        return TRect{int(std::clamp<int64_t>(left + dx, INT_MIN, INT_MAX)),
                     int(std::clamp<int64_t>(top + dy, INT_MIN, INT_MAX)),
                     int(std::clamp<int64_t>(right + dx, INT_MIN, INT_MAX)),
                     int(std::clamp<int64_t>(bottom + dy, INT_MIN, INT_MAX))};
    };

    TBitmap mask;
    mask.SetPixelFormat(pf24bit);
    mask.SetSize(int(c1 - c0), int(r1 - r0));
    const TRect inner = moved(ah, av, fullW - ah, fullH - av);
    TCanvas* m = mask.Canvas();
    m->Brush()->SetColor(shadow.Color());
    m->Brush()->SetStyle(bsSolid);
    m->Pen()->SetStyle(psClear);
    if (isPolygon) {
        // The polygon's points lie in rect: moved as its box is to the inner rectangle.
        std::vector<TPoint> shifted(points.size());
        for (size_t i = 0; i < points.size(); ++i)
            shifted[i] = TPoint{SaturatedInt(int64_t(points[i].X) - rect.Left + inner.Left),
                                SaturatedInt(int64_t(points[i].Y) - rect.Top + inner.Top)};
        m->Polygon(shifted);
    } else if (isEllipse) {
        m->Ellipse(inner);
    } else if (roundSize != 0) {
        m->RoundRect(inner.Left, inner.Top, inner.Right, inner.Bottom, roundSize, roundSize);
    } else {
        m->Rectangle(inner);
    }
    const bool full = isPolygon || isEllipse || shadow.BlurWholeShape || roundSize != 0;
    const TMaskPart part{int(maskX + c0), int(maskY + r0), c0, r0, fullW, fullH};
    BlurShadowMask(mask, target, part, shadow.Clip(), canvas, full,
                   (double(shadow.SmoothBlur()) + 180) * 0.01, shadow.HorizSize(),
                   shadow.VertSize());
}

void SolidShadow(const TTeeShadow& shadow, TCanvas3D& canvas, const TRect& rect, int angle,
                 int roundSize, int z) {
    const int h = shadow.HorizSize();
    const int v = shadow.VertSize();
    const TRect r = Moved(rect, h, v);
    if (angle != 0) {
        // The moved rectangle turned about its centre.
        const int64_t cx = (int64_t(r.Left) + r.Right) / 2;
        const int64_t cy = (int64_t(r.Top) + r.Bottom) / 2;
        const double a = angle * M_PI / 180;
        const double s = std::sin(a), c = std::cos(a);
        const TPoint corners[] = {
            {r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}};
        TPoint turned[4];
        for (int i = 0; i < 4; ++i) {
            const double x = double(corners[i].X - cx), y = double(corners[i].Y - cy);
            turned[i] = TPoint{SaturatedInt(RoundToInt(x * c + y * s) + cx),
                               SaturatedInt(RoundToInt(-x * s + y * c) + cy)};
        }
        if (canvas.SupportsFreeRotation()) {
            canvas.DrawPolygonAtZ(turned, 3, z);
        } else {
            canvas.DrawPolygon(turned, 3);
        }
        return;
    }
    if (roundSize >= 1) {
        canvas.DrawRoundRect(r.Left, r.Top, r.Right, r.Bottom, roundSize, roundSize);
        return;
    }
    // Only the strips that show beyond the rectangle.
    if (canvas.SupportsFreeRotation()) {
        canvas.DrawBoundsAtZ(r.Left, rect.Bottom, r.Right, r.Bottom, z);
        canvas.DrawBoundsAtZ(rect.Right, r.Top, r.Right, r.Bottom, z);
        return;
    }
    if (v > 0) canvas.DrawRectangle(r.Left, rect.Bottom, r.Right, Moved(r.Bottom, 1));
    if (v < 0) canvas.DrawRectangle(r.Left, Moved(rect.Top, 1), r.Right, r.Top);
    if (h > 0) canvas.DrawRectangle(rect.Right, r.Top, Moved(r.Right, 1), Moved(r.Bottom, 1));
    if (h < 0) canvas.DrawRectangle(Moved(rect.Left, 1), r.Top, r.Left, Moved(r.Bottom, 1));
}

// How far line i (1..size, counted out from the box) of a stepped strip runs along a side of
// full + 1 pixels: the slanted cut takes size - i off it (the next column's corner pixel fills
// in a column cut to nothing). A strip longer than the side would cut its nearest lines away
// and float off the box, so there the cut is spread over the strip instead, from one pixel next
// to the box to the whole side at its far end.
int64_t SteppedLength(int64_t full, int64_t size, int64_t i) {
    if (size <= full + 1 || full < 0) return full - (size - i);
    return std::max<int64_t>(1, full - (size - i) * (full - 1) / (size - 1));
}

// A fade to white, one line per pixel of the shadow's size, for surfaces that cannot blur. Cast
// left or up it is the fade cast right or down mirrored about the box, the darkest line along
// the box's side: a shadow cast that way on a surface drawn straight onto another (a chart
// inside a chart, a metafile) is drawn, not left out. Each line ends short where the other
// strip's lines meet it, at a slant (SteppedLength), and starts at the box's side as the blurred
// shadow does.
void SteppedShadow(const TTeeShadow& shadow, TCanvas3D& canvas, const TRect& rect, int roundSize,
                   int z) {
    if (roundSize >= 1) {
        SolidShadow(shadow, canvas, rect, 0, roundSize, z);
        return;
    }
    const int64_t h = std::abs(int64_t(shadow.HorizSize()));
    const int64_t v = std::abs(int64_t(shadow.VertSize()));
    // Laid out as cast right and down, then each point mirrored about the box on the axes the
    // shadow is cast back along. A line's end point is not drawn, so a mirrored line runs from
    // its mirrored start to its mirrored end and covers the mirrored pixels.
    const bool leftward = shadow.HorizSize() < 0, upward = shadow.VertSize() < 0;
    const int64_t left = rect.Left, top = rect.Top, right = rect.Right, bottom = rect.Bottom;
    const auto x = [&](int64_t at) { return SaturatedInt(leftward ? left + right - 1 - at : at); };
    const auto y = [&](int64_t at) { return SaturatedInt(upward ? top + bottom - 1 - at : at); };
    const TColor rgb = ColorToRGB(shadow.Color());
    const double mean = double((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF)) / 3;
    const bool flat = canvas.FlatModeDepth() > 0;
    TPen* pen = canvas.Pen();
    pen->SetStyle(psSolid);
    if (v != 0) {
        pen->SetColor(shadow.Color());
        const int step = RoundToInt((255 - mean) / double(v));
        for (int64_t i = 1; i <= v; ++i) {
            const int row = y(bottom + i - 1);
            const int64_t start = left + h, end = start + SteppedLength(right - left - 1, v, i);
            if (end > start) {
                const int from = x(start), to = x(end);
                if (flat) {
                    canvas.DrawHorizontalLine(from, to, row);
                } else {
                    canvas.DrawHorizontalLineAtZ(from, to, row, z);
                }
            }
            pen->SetColor(LightenColor(pen->Color(), step));
        }
    }
    if (h != 0) {
        pen->SetColor(shadow.Color());
        const int step = RoundToInt((255 - mean) / double(h));
        for (int64_t i = 1; i <= h; ++i) {
            const int column = x(right + i - 1);
            const int64_t start = top + v, end = start + SteppedLength(bottom - top - 1, h, i);
            if (end > start) {
                const int from = y(start), to = y(end);
                const int px = x(right + i - 2), py = y(end - 1);
                if (flat) {
                    canvas.DrawVerticalLine(column, from, to);
                    canvas.SetPixelColor(px, py, pen->Color());
                } else {
                    canvas.DrawVerticalLineAtZ(column, from, to, z);
                    canvas.SetPixelColorAtZ(px, py, z, pen->Color());
                }
            }
            pen->SetColor(LightenColor(pen->Color(), step));
        }
    }
}

}  // namespace

int TTeeShadow::Reach(int size, bool ellipse) const {
    const int64_t offset = std::abs(int64_t(size));
    if (!FSmooth || offset == 0) return SaturatedInt(offset);
    const int64_t spread = std::min<int64_t>(offset, MaxShadowBlurRadius);
    return SaturatedInt((ellipse ? 2 * offset : offset) + spread);
}

// A rectangle may come from its right or bottom corner (a bar of a negative value, one on an
// inverted axis): it is the same rectangle, and casts its shadow on the same sides.
void TTeeShadow::DrawShapeShadow(TCanvas3D& Canvas, const TRect& Given, int Angle, int RoundSize,
                                 int Z) const {
    const TRect Rect = NormalizedRect(Given);
    TPen* pen = Canvas.Pen();
    const TPenStyle savedStyle = pen->Style();
    const TColor savedColor = pen->Color();
    {
        TShadowPass pass{Canvas};
        const bool blurred = FSmooth && GetCommonSize() != 0 && Angle == 0 && CanBlur(Canvas);
        if (PrepareShadowDraw(*this, pass, Rect, Z, blurred ? &Rect : nullptr)) {
            if (!FSmooth || GetCommonSize() == 0) {
                SolidShadow(*this, Canvas, Rect, Angle, RoundSize, Z);
            } else if (!CanBlur(Canvas)) {
                if (Canvas.SupportsFreeRotation()) {
                    SolidShadow(*this, Canvas, Rect, Angle, RoundSize, Z);
                } else {
                    SteppedShadow(*this, Canvas, Rect, RoundSize, Z);
                }
            } else if (Angle == 0) {
                BlurShape(*this, Canvas, Rect, {}, RoundSize, false, false);
            }
        }
    }
    pen->SetStyle(savedStyle);
    pen->SetColor(savedColor);
}

void TTeeShadow::DrawEllipseShadow(TCanvas3D& Canvas, const TRect& Given, int Z) const {
    const TRect Rect = NormalizedRect(Given);
    const TRect moved = Moved(Rect, FHorizSize, FVertSize);
    const TRect projected = Canvas.ProjectRect(moved, Z);
    const bool blurred = FSmooth && CanBlur(Canvas);
    TShadowPass pass{Canvas};
    if (!PrepareShadowDraw(*this, pass, Rect, Z, blurred ? &projected : nullptr)) return;
    if (!FSmooth) {
        Canvas.DrawEllipseAtZFromRect(moved, Z);
        return;
    }
    if (blurred) {
        BlurShape(*this, Canvas, projected, {}, 0, false, true);
        return;
    }
    Canvas.ClipToEllipse(projected, false);
    TTeeGradient fade;
    fade.SetStartColor(DarkenColor(FColor, 128));
    fade.SetEndColor(LightenColor(FColor, 32));
    fade.DrawRadial(Canvas, projected);
    Canvas.RemoveClipping();
}

// Blurred, the polygon's mask is laid as a box's is, about the polygon's own bounds with the
// polygon at the shadow's offset in it: its blur spreads on every side, and one cast left or up
// is the one cast right or down mirrored (laid from the moved bounds, the mask's shift for a
// negative size moved it a second time).
void TTeeShadow::DrawPolygonShadow(TCanvas3D& Canvas, std::span<const TPoint> Points,
                                   int LastIndex) const {
    const std::span<const TPoint> shape = Points.first(size_t(LastIndex) + 1);
    const TRect bounds = BoundsOfPoints(shape);
    const bool blurred = FSmooth && CanBlur(Canvas);
    TShadowPass pass{Canvas};
    if (!PrepareShadowDraw(*this, pass, bounds, 0, blurred ? &bounds : nullptr)) return;
    if (blurred) {
        BlurShape(*this, Canvas, bounds, shape, 0, true, false);
        return;
    }
    std::vector<TPoint> moved(shape.begin(), shape.end());
    for (TPoint& p : moved) p = TPoint{Moved(p.X, FHorizSize), Moved(p.Y, FVertSize)};
    Canvas.DrawPolygon(moved, LastIndex);
}
