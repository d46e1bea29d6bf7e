#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "chart/foundation/TeeShadow.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/foundation/ShadowOnWhite.h"
#include "tests/chart/foundation/SurfaceFixture.h"

namespace {

using TRecorded = TSurfaceOnBitmap<TRecordingCanvas3D>;
using TDrawn = TSurfaceOnBitmap<TTeeCanvas3D>;
using TArgs = std::vector<int>;

const TRect Box{10, 10, 50, 30};

TEST(TeeShadowDrawTest, NoColourOrNoSizeDrawsNothingAndBlendsNothing) {
    struct TCase {
        TColor Color;
        int H, V;
    };
    for (const TCase& c : {TCase{clNone, 3, 3}, TCase{clBlack, 0, 0}}) {
        TRecorded f(60, 60);
        TTeeShadow shadow;
        shadow.SetColor(c.Color);
        shadow.SetHorizSize(c.H);
        shadow.SetVertSize(c.V);
        shadow.SetTransparency(40);
        f.Surface.Pen()->SetColor(clRed);
        shadow.DrawRectShadow(f.Surface, Box);
        shadow.DrawEllipseShadow(f.Surface, Box, 0);
        const TPoint triangle[] = {{0, 0}, {9, 0}, {0, 9}};
        shadow.DrawPolygonShadow(f.Surface, triangle, 2);
        EXPECT_TRUE(f.Surface.Calls().empty());
        EXPECT_EQ(f.Surface.BlendPercent(), 0);
        EXPECT_EQ(f.Surface.Pen()->Color(), clRed);
    }
}

TEST(TeeShadowDrawTest, SolidShadowFillsOnlyTheStripsBeyondTheRectangle) {
    struct TCase {
        int H, V;
        std::vector<TArgs> Rectangles;
    };
    const TCase cases[] = {
        {3, 3, {{13, 30, 53, 34}, {50, 13, 54, 34}}},
        {-3, 3, {{7, 30, 47, 34}, {11, 13, 7, 34}}},
        {0, -2, {{10, 11, 50, 8}}},
    };
    for (const TCase& c : cases) {
        TRecorded f(60, 60);
        TTeeShadow shadow;
        shadow.SetSmooth(false);
        shadow.SetColor(clGray);
        shadow.SetHorizSize(c.H);
        shadow.SetVertSize(c.V);
        shadow.DrawRectShadow(f.Surface, Box);
        std::vector<TArgs> drawn;
        for (const TCanvas3DCall& call : f.Surface.Calls()) {
            EXPECT_EQ(call.Op, "Rectangle");
            EXPECT_EQ(call.BrushColor, clGray);
            drawn.push_back(call.Args);
        }
        EXPECT_EQ(drawn, c.Rectangles) << "H " << c.H << " V " << c.V;
        EXPECT_EQ(f.Surface.Pen()->Style(), psSolid);  // the pen is given back
    }
}

// A rectangle given from its right or its bottom corner (a bar of a negative value, a bar on an
// inverted axis) casts the same shadow as the same rectangle given from its top-left corner,
// solid, faded where nothing can blur, and blurred on the buffer: not strips on its other sides,
// nor no shadow at all.
TEST(TeeShadowDrawTest, AMirroredRectangleCastsTheSameShadow) {
    const TRect mirrored[] = {TRect{50, 10, 10, 30}, TRect{10, 30, 50, 10}, TRect{50, 30, 10, 10}};
    enum TWay { Solid, Faded, Blurred };
    // The 60 x 60 top-left pixels after Box's shadow is drawn the given way.
    auto shadowOf = [](TWay way, const TRect& rect) {
        std::vector<TColor> pixels;
        if (way == Blurred) {
            TShadowOnWhite f;
            f.Shadow.DrawRectShadow(f.Surface, rect);
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 60; ++x) pixels.push_back(f.Buffer()->Pixel(x, y));
            return pixels;
        }
        TDrawn f(60, 60);
        TTeeShadow shadow;
        shadow.SetSmooth(way == Faded);
        shadow.SetColor(clBlack);
        shadow.SetHorizSize(4);
        shadow.SetVertSize(4);
        shadow.DrawRectShadow(f.Surface, rect);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) pixels.push_back(f.At(x, y));
        return pixels;
    };
    for (const TWay way : {Solid, Faded, Blurred}) {
        const std::vector<TColor> usual = shadowOf(way, Box);
        for (const TRect& rect : mirrored) {
            const std::vector<TColor> drawn = shadowOf(way, rect);
            int differ = 0;
            for (size_t i = 0; i < usual.size(); ++i) differ += drawn[i] != usual[i];
            EXPECT_EQ(differ, 0) << "way " << int(way) << ", rectangle " << rect.Left << ","
                                 << rect.Top << "," << rect.Right << "," << rect.Bottom;
        }
    }
}

TEST(TeeShadowDrawTest, SteppedShadowFadesRowByRowWhereNothingCanBlur) {
    TRecorded f(60, 60);  // unbuffered: no blur
    TTeeShadow shadow;
    shadow.SetColor(clBlack);
    shadow.SetVertSize(3);
    shadow.DrawRectShadow(f.Surface, Box);
    const auto& calls = f.Surface.Calls();
    ASSERT_EQ(calls.size(), 6u);
    struct TLine {
        TArgs To;
        TColor Color;
    };
    // Step round(255 / 3) = 85; row i runs to Right + i - V - 1.
    const TLine lines[] = {
        {{47, 30}, clBlack}, {{48, 31}, RGB(85, 85, 85)}, {{49, 32}, RGB(170, 170, 170)}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[2 * i].Op, "MoveTo");
        EXPECT_EQ(calls[2 * i].Args, (TArgs{10, 30 + i}));
        EXPECT_EQ(calls[2 * i + 1].Args, lines[i].To) << "row " << i;
        EXPECT_EQ(calls[2 * i + 1].PenColor, lines[i].Color) << "row " << i;
    }
}

// Where nothing can blur (a chart drawn straight onto another's surface), a shadow cast left or
// up fades as one cast right or down does, mirrored about the box: drawn, its darkest line along
// the box, its corner cut the same way, not left out nor left at the box's other side. Longer
// than the box is high or wide, it still draws only between the box and where it is cast, not
// back past the box's side it is cast from.
TEST(TeeShadowDrawTest, SteppedShadowCastLeftOrUpIsTheMirrorOfOneCastRightOrDown) {
    // The box's mirror lines are the bitmap's: x to 79 - x, y to 54 - y.
    const TRect box{20, 15, 60, 40};
    auto fadeOf = [&](int h, int v) {
        TDrawn f(80, 55);
        TTeeShadow shadow;
        shadow.SetColor(clBlack);
        shadow.SetHorizSize(h);
        shadow.SetVertSize(v);
        shadow.DrawRectShadow(f.Surface, box);
        std::vector<TColor> pixels;
        for (int y = 0; y < 55; ++y)
            for (int x = 0; x < 80; ++x) pixels.push_back(f.At(x, y));
        return pixels;
    };
    const struct { int H, V; } casts[] = {{4, 0}, {0, 4}, {4, 4}, {6, 3}, {30, 0}, {0, 45}};
    for (const auto& cast : casts) {
        SCOPED_TRACE("cast " + std::to_string(cast.H) + "," + std::to_string(cast.V));
        const std::vector<TColor> usual = fadeOf(cast.H, cast.V);
        int shaded = 0, astray = 0;
        for (int y = 0; y < 55; ++y)
            for (int x = 0; x < 80; ++x) {
                if (usual[size_t(y) * 80 + x] == clWhite) continue;
                ++shaded;
                astray += x < box.Left || x >= box.Right + cast.H || y < box.Top ||
                          y >= box.Bottom + cast.V;
            }
        EXPECT_GT(shaded, 0);
        EXPECT_EQ(astray, 0) << "shaded beyond the box and where it is cast";
        for (const bool turnX : {false, true})
            for (const bool turnY : {false, true}) {
                // A size of 0 has no way back: that mirror is the cast itself.
                const bool left = turnX && cast.H != 0, up = turnY && cast.V != 0;
                if (turnX != left || turnY != up || (!left && !up)) continue;
                const int h = left ? -cast.H : cast.H, v = up ? -cast.V : cast.V;
                const std::vector<TColor> drawn = fadeOf(h, v);
                int differ = 0;
                for (int y = 0; y < 55; ++y)
                    for (int x = 0; x < 80; ++x) {
                        const int mx = left ? 79 - x : x, my = up ? 54 - y : y;
                        differ += drawn[size_t(y) * 80 + x] != usual[size_t(my) * 80 + mx];
                    }
                EXPECT_EQ(differ, 0) << "cast " << h << "," << v;
            }
    }
}

TEST(TeeShadowDrawTest, BlurredRectangleDarkensOnlyTheRightAndBottomStrips) {
    TShadowOnWhite f;
    f.Shadow.DrawRectShadow(f.Surface, Box);
    TCanvas* buffer = f.Buffer();
    // The mask covers 10..58 by 10..38 with the shape at 14..54 by 14..34; only its last 9
    // columns (from 50) and rows (from 30) are blurred.
    EXPECT_EQ(buffer->Pixel(20, 20), clWhite);  // under the shape, outside the strips
    EXPECT_EQ(buffer->Pixel(5, 5), clWhite);
    EXPECT_EQ(buffer->Pixel(60, 20), clWhite);
    const TColor right = buffer->Pixel(52, 20);
    const TColor below = buffer->Pixel(20, 33);
    EXPECT_LT(right & 0xFF, 128u) << std::hex << right;
    EXPECT_LT(below & 0xFF, 128u) << std::hex << below;
    EXPECT_EQ(right & 0xFF, (right >> 8) & 0xFF);  // a black shadow stays grey
    const TColor fading = buffer->Pixel(20, 38);
    EXPECT_GT(fading & 0xFF, below & 0xFF);  // lighter toward the edge
}

// Below a square box its blurred shadow fades as it does beside it: darkest along the box, the
// same row by row as column by column. The rows next to the box were blurred with rows above
// them read as white, and the shadow under the box came out lighter than beside it.
TEST(TeeShadowDrawTest, ABlurredShadowFadesBelowItsBoxAsBesideIt) {
    TShadowOnWhite f;
    const TRect square{10, 10, 40, 40};
    f.Shadow.DrawRectShadow(f.Surface, square);
    for (int k = -1; k <= 9; ++k) {
        const TColor below = f.Buffer()->Pixel(25, square.Bottom + k);
        const TColor beside = f.Buffer()->Pixel(square.Right + k, 25);
        EXPECT_NEAR(int(GetGValue(below)), int(GetGValue(beside)), 2) << "at " << k;
    }
    EXPECT_LT(GetGValue(f.Buffer()->Pixel(25, square.Bottom)), 64);
}

// A blur strength near the top of the integers, as a file may hold it, overflows on its way to
// the blur's base: the shadow comes out smeared wider than at the default strength, where a
// slightly weaker strength paints it sharp.
TEST(TeeShadowDrawTest, AStrongerBlurNeverSmearsTheShadowWider) {
    auto paint = [](int smoothBlur) {
        TShadowOnWhite f;
        f.Shadow.SetSmoothBlur(smoothBlur);
        f.Shadow.DrawRectShadow(f.Surface, Box);
        std::vector<TColor> pixels;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) pixels.push_back(f.Buffer()->Pixel(x, y));
        return pixels;
    };
    auto shaded = [&](int smoothBlur) {
        int n = 0;
        for (TColor c : paint(smoothBlur)) n += (c & 0xFF) < 250;
        return n;
    };
    // Each step up the strength narrows the shadow (or keeps it).
    const int strengths[] = {0, 100, 1'000'000'000, INT_MAX};
    for (size_t i = 1; i < std::size(strengths); ++i)
        EXPECT_LE(shaded(strengths[i]), shaded(strengths[i - 1]))
            << strengths[i] << " against " << strengths[i - 1];
}

TEST(TeeShadowDrawTest, SeeThroughShadowBlendsOverWhatWasThere) {
    TDrawn f(60, 60);
    f.FillAll(clRed);
    TTeeShadow shadow;
    shadow.SetSmooth(false);
    shadow.SetColor(clBlue);
    shadow.SetVertSize(5);
    shadow.SetTransparency(100);
    shadow.DrawRectShadow(f.Surface, Box);
    EXPECT_EQ(f.At(20, 32), clRed);  // fully see-through
    shadow.SetTransparency(0);
    shadow.DrawRectShadow(f.Surface, Box);
    EXPECT_EQ(f.At(20, 32), clBlue);
}

// A see-through shadow lets half through everywhere it shades at half see-through: where a blur
// spreads past the box it is cast as, where a blurred ellipse lies, and along the gap a shadow
// longer than its box runs over from the box's side.
TEST(TeeShadowDrawTest, ASeeThroughShadowLetsAsMuchThroughEverywhereItShades) {
    enum class TKind { Rectangle, Ellipse, Polygon };
    struct TCase {
        const char* Name;
        TKind Kind;
        bool Smooth, Buffered;
        int H, V;
    };
    const TCase cases[] = {
        {"blurred rectangle", TKind::Rectangle, true, true, 8, 8},
        {"blurred rectangle cast back", TKind::Rectangle, true, true, -8, -8},
        {"blurred ellipse", TKind::Ellipse, true, true, 8, 8},
        {"blurred ellipse cast back", TKind::Ellipse, true, true, -8, -8},
        {"blurred polygon", TKind::Polygon, true, true, 8, 8},
        {"solid, longer than the box", TKind::Rectangle, false, true, 30, 0},
        {"stepped, longer than the box", TKind::Rectangle, true, false, 30, 0},
        {"stepped, longer than the box, cast up", TKind::Rectangle, true, false, 0, -20},
    };
    const TRect box{30, 25, 40, 35};
    const TPoint triangle[] = {{30, 25}, {40, 25}, {30, 35}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto darkening = [&](int transparency) {
            TShadowOnWhite buffered;
            TDrawn straight(80, 60);
            straight.FillAll(clWhite);
            TCanvas3D& surface = c.Buffered ? static_cast<TCanvas3D&>(buffered.Surface)
                                            : static_cast<TCanvas3D&>(straight.Surface);
            TTeeShadow& shadow = buffered.Shadow;
            shadow.SetSmooth(c.Smooth);
            shadow.SetHorizSize(c.H);
            shadow.SetVertSize(c.V);
            shadow.SetTransparency(transparency);
            if (c.Kind == TKind::Rectangle) shadow.DrawRectShadow(surface, box);
            if (c.Kind == TKind::Ellipse) shadow.DrawEllipseShadow(surface, box, 0);
            if (c.Kind == TKind::Polygon) shadow.DrawPolygonShadow(surface, triangle, 2);
            std::vector<int> out;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 80; ++x) {
                    const TColor at =
                        c.Buffered ? buffered.Buffer()->Pixel(x, y) : straight.At(x, y);
                    out.push_back(255 - int((at >> 8) & 0xFF));
                }
            return out;
        };
        const std::vector<int> full = darkening(0), half = darkening(50);
        int shaded = 0, tooDark = 0;
        for (size_t i = 0; i < full.size(); ++i) {
            if (full[i] < 40) continue;
            ++shaded;
            tooDark += half[i] > full[i] / 2 + 8;
        }
        EXPECT_GT(shaded, 0);
        EXPECT_EQ(tooDark, 0) << "of " << shaded << " shaded pixels, at full strength";
    }
}

// Where nothing can blur, a stepped shadow longer than its box is high (or wide) starts at the
// box's side, as the blurred one does, not a gap away from it.
TEST(TeeShadowDrawTest, ASteppedShadowLongerThanItsBoxStartsAtItsSide) {
    const TRect box{30, 25, 40, 32};
    const struct { int H, V; } casts[] = {{20, 0}, {-20, 0}, {0, 20}, {0, -20}, {20, 20}};
    for (const auto& cast : casts) {
        SCOPED_TRACE("cast " + std::to_string(cast.H) + "," + std::to_string(cast.V));
        TDrawn f(80, 60);
        f.FillAll(clWhite);
        TTeeShadow shadow;
        shadow.SetColor(clBlack);
        shadow.SetHorizSize(cast.H);
        shadow.SetVertSize(cast.V);
        shadow.DrawRectShadow(f.Surface, box);
        if (cast.H != 0) {
            const int column = cast.H > 0 ? box.Right : box.Left - 1;
            int touching = 0;
            for (int y = 0; y < 60; ++y) touching += f.At(column, y) != clWhite;
            EXPECT_GT(touching, 0) << "no shade in the column beside the box";
        }
        if (cast.V != 0) {
            const int row = cast.V > 0 ? box.Bottom : box.Top - 1;
            int touching = 0;
            for (int x = 0; x < 80; ++x) touching += f.At(x, row) != clWhite;
            EXPECT_GT(touching, 0) << "no shade in the row beside the box";
        }
    }
}

// A blurred shadow cast left or up is the one cast right or down mirrored, for each shape the
// blur is laid for, see-through or not: the mirrored shape's shadow cast the mirrored way is the
// mirrored picture, as far from the shape and as soft on every side. A polygon's shadow cast
// left or up landed three times its size away, its blur cut at the mask's edge on that side.
TEST(TeeShadowDrawTest, ABlurredShadowCastLeftOrUpIsTheMirrorOfOneCastRightOrDown) {
    enum class TKind { Rectangle, Ellipse, Polygon };
    // The window's mirror lines: a pixel x goes to 79 - x, y to 59 - y; an edge x to 80 - x.
    const TRect box{22, 18, 44, 34};
    const TPoint quad[] = {{22, 18}, {44, 21}, {40, 34}, {25, 30}};
    auto paint = [&](TKind kind, int h, int v, int transparency) {
        TShadowOnWhite f;
        f.Shadow.SetHorizSize(h);
        f.Shadow.SetVertSize(v);
        f.Shadow.SetTransparency(transparency);
        auto x = [&](int at) { return h < 0 ? 80 - at : at; };
        auto y = [&](int at) { return v < 0 ? 60 - at : at; };
        const TRect r = NormalizedRect(TRect{x(box.Left), y(box.Top), x(box.Right), y(box.Bottom)});
        std::vector<TPoint> points;
        for (const TPoint& p : quad) points.push_back(TPoint{x(p.X), y(p.Y)});
        if (kind == TKind::Rectangle) f.Shadow.DrawRectShadow(f.Surface, r);
        if (kind == TKind::Ellipse) f.Shadow.DrawEllipseShadow(f.Surface, r, 0);
        if (kind == TKind::Polygon) f.Shadow.DrawPolygonShadow(f.Surface, points, 3);
        std::vector<TColor> pixels;
        for (int py = 0; py < 60; ++py)
            for (int px = 0; px < 80; ++px) pixels.push_back(f.Buffer()->Pixel(px, py));
        return pixels;
    };
    const struct {
        TKind Kind;
        const char* Name;
    } kinds[] = {
        {TKind::Rectangle, "rectangle"}, {TKind::Ellipse, "ellipse"}, {TKind::Polygon, "polygon"}};
    const struct { int H, V; } casts[] = {{6, 0}, {0, 5}, {6, 5}, {3, 8}};
    for (const auto& kind : kinds)
        for (const auto& cast : casts)
            for (const int transparency : {0, 50}) {
                const std::vector<TColor> usual = paint(kind.Kind, cast.H, cast.V, transparency);
                for (const bool left : {false, true})
                    for (const bool up : {false, true}) {
                        if ((!left && !up) || (left && cast.H == 0) || (up && cast.V == 0))
                            continue;
                        const int h = left ? -cast.H : cast.H, v = up ? -cast.V : cast.V;
                        const std::vector<TColor> drawn = paint(kind.Kind, h, v, transparency);
                        int differ = 0;
                        for (int py = 0; py < 60; ++py)
                            for (int px = 0; px < 80; ++px) {
                                const int mx = left ? 79 - px : px, my = up ? 59 - py : py;
                                differ +=
                                    drawn[size_t(py) * 80 + px] != usual[size_t(my) * 80 + mx];
                            }
                        EXPECT_EQ(differ, 0) << kind.Name << " cast " << h << "," << v
                                             << ", see-through " << transparency;
                    }
            }
}

}  // namespace
