#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "chart/foundation/TeeFilterTransforms.h"
#include "chart/foundation/TeeGradient.h"
#include "tests/chart/foundation/GeometryPrinters.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/foundation/SurfaceFixture.h"

namespace {

using TDrawn = TSurfaceOnBitmap<TTeeCanvas3D>;
using TRecorded = TSurfaceOnBitmap<TRecordingCanvas3D>;

// A single row is one band, in the start colour (at the bottom edge going down).
TEST(TeeGradientDrawTest, BandsAreAtMost256AndOneRowIsABand) {
    struct TCase {
        int Height;
        size_t Colours;  // distinct colours down the first column
    };
    for (const TCase& c : {TCase{1, 1}, TCase{2, 2}, TCase{300, 256}}) {
        TDrawn f(3, c.Height);
        f.Surface.FillGradient(TRect{0, 0, 3, c.Height}, clRed, clYellow, gdTopBottom, 50, 0, 0);
        std::set<TColor> colours;
        for (int y = 0; y < c.Height; ++y) colours.insert(f.At(0, y));
        EXPECT_EQ(colours.size(), c.Colours) << "height " << c.Height;
        EXPECT_EQ(f.At(0, c.Height - 1), clRed) << "height " << c.Height;
    }
}

TEST(TeeGradientDrawTest, EachDirectionPutsItsColoursAtItsEdges) {
    struct TCase {
        TGradientDirection Direction;
        TPoint StartAt, EndAt;
    };
    // White to yellow in a 20 x 20 square.
    const TCase cases[] = {
        {gdTopBottom, {10, 19}, {10, 0}},     {gdBottomTop, {10, 0}, {10, 19}},
        {gdLeftRight, {19, 10}, {0, 10}},     {gdRightLeft, {0, 10}, {19, 10}},
        {gdFromCenter, {9, 9}, {0, 0}},       {gdFromTopLeft, {19, 19}, {0, 0}},
        {gdFromBottomLeft, {19, 0}, {0, 19}},
    };
    for (const TCase& c : cases) {
        TDrawn f(22, 22);
        f.Surface.FillGradient(TRect{1, 1, 21, 21}, clWhite, clBlack, c.Direction, 50, 0, 0);
        const TColor start = f.At(c.StartAt.X + 1, c.StartAt.Y + 1);
        const TColor end = f.At(c.EndAt.X + 1, c.EndAt.Y + 1);
        EXPECT_GT(start & 0xFF, 200u) << "direction " << c.Direction;
        EXPECT_LT(end & 0xFF, 40u) << "direction " << c.Direction;
        for (int i = 0; i < 22; ++i) {  // nothing beyond the rectangle
            EXPECT_EQ(f.At(i, 0), clWhite) << "direction " << c.Direction;
            EXPECT_EQ(f.At(i, 21), clWhite) << "direction " << c.Direction;
            EXPECT_EQ(f.At(0, i), clWhite) << "direction " << c.Direction;
            EXPECT_EQ(f.At(21, i), clWhite) << "direction " << c.Direction;
        }
    }
}

// A surface shows of a gradient larger than itself the part that lies on it, pixel for pixel as
// a surface large enough for the whole gradient shows it, in every direction, with or without a
// clip; the fill costs what the surface shows.
TEST(TeeGradientDrawTest, ASurfaceShowsItsPartOfAGradientLargerThanItself) {
    constexpr int W = 300, H = 200;  // the gradient, whose pattern may reach one pixel beyond
    const TPoint offsets[] = {{-2, -2}, {-130, -87}, {-262, -172}, {-7, -170}, {-255, 3}};
    for (int d = 0; d <= gdDiagonalDown; ++d) {
        const auto direction = TGradientDirection(d);
        for (const int balance : {50, 80}) {
            if (direction == gdRadial && balance == 80) continue;
            TDrawn whole(W + 4, H + 4);
            whole.Surface.FillGradient(TRect{2, 2, W + 2, H + 2}, clRed, clBlue, direction, balance,
                                       0, 0);
            for (const TPoint o : offsets)
                for (const bool clipped : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << "direction " << d << " balance " << balance << " at " << o.X
                                 << "," << o.Y << (clipped ? " clipped" : ""));
                    TDrawn part(40, 30);
                    const TRect clip{9, 7, 31, 22};
                    if (clipped) part.Surface.ClipToRectangle(clip);
                    part.Surface.FillGradient(TRect{o.X, o.Y, o.X + W, o.Y + H}, clRed, clBlue,
                                              direction, balance, 0, 0);
                    if (clipped) part.Surface.RemoveClipping();
                    int differences = 0;
                    for (int y = 0; y < 30; ++y)
                        for (int x = 0; x < 40; ++x) {
                            const bool shown = !clipped || (x >= clip.Left && x < clip.Right &&
                                                            y >= clip.Top && y < clip.Bottom);
                            const int wx = x - o.X + 2, wy = y - o.Y + 2;
                            const bool inWhole = wx >= 0 && wy >= 0 && wx < W + 4 && wy < H + 4;
                            const TColor expected =
                                shown && inWhole ? whole.At(wx, wy) : TColor(clWhite);
                            if (part.At(x, y) != expected) ++differences;
                        }
                    EXPECT_EQ(differences, 0);
                }
        }
    }
}

// A radial gradient a few pixels tall, partly past the surface (a thin bar scrolled half out of
// sight), shows what the whole of it shows there: its middle row came out in another ring's
// colour, its centre on a half pixel rounding to even where the rectangle lay.
TEST(TeeGradientDrawTest, AThinRadialGradientShowsItsPartAsTheWholeShowsIt) {
    const struct { int Width, Height, Left; } cases[] = {{60, 3, -2}, {60, 3, -20}, {400, 3, -150}};
    for (const auto& c : cases) {
        TDrawn whole(c.Width + 4, c.Height + 4);
        whole.Surface.FillGradient(TRect{2, 2, c.Width + 2, c.Height + 2}, clRed, clBlue, gdRadial,
                                   50, 0, 0);
        TDrawn part(40, 10);
        part.Surface.FillGradient(TRect{c.Left, 3, c.Left + c.Width, 3 + c.Height}, clRed, clBlue,
                                  gdRadial, 50, 0, 0);
        int differences = 0;
        for (int y = 3; y < 3 + c.Height; ++y)
            for (int x = 0; x < std::min(40, c.Left + c.Width); ++x)
                differences += part.At(x, y) != whole.At(x - c.Left + 2, y - 3 + 2);
        EXPECT_EQ(differences, 0) << c.Width << " x " << c.Height << " from " << c.Left;
    }
}

TEST(TeeGradientDrawTest, BalanceBendsTheSteps) {
    // Eleven rows, one band each, black to white: band i is row 10 - i.
    struct TCase {
        int Balance;
        int Band;
        uint8_t Grey;
    };
    const TCase cases[] = {
        {50, 0, 0},   {50, 5, 127}, {50, 10, 255},  // i * 255 div 10
        {100, 5, 76},                               // 255 * (6 / 11)^2 = 75.9
        {0, 5, 188},                                // 255 * (6 / 11)^0.5 = 188.3
    };
    for (const TCase& c : cases) {
        TDrawn f(2, 11);
        f.Surface.FillGradient(TRect{0, 0, 2, 11}, clBlack, clWhite, gdTopBottom, c.Balance, 0, 0);
        EXPECT_EQ(f.At(0, 10 - c.Band), RGB(c.Grey, c.Grey, c.Grey))
            << "balance " << c.Balance << " band " << c.Band;
    }
}

// A gradient read with a negative balance paints stripes of colours that are neither its start
// nor its end colour nor between them: the bent steps run past the end colour and wrap.
TEST(TeeGradientDrawTest, ABalanceOutOfRangeKeepsTheColoursBetweenStartAndEnd) {
    const TColor start = RGB(100, 100, 100), end = RGB(200, 200, 200);
    for (const int balance : {-100, -40})
        for (const TGradientDirection direction : {gdTopBottom, gdLeftRight, gdRadial}) {
            TDrawn f(30, 30);
            TTeeGradient g;
            g.SetStartColor(start);
            g.SetEndColor(end);
            g.SetDirection(direction);
            g.SetBalance(balance);
            g.DrawInRect(f.Surface, TRect{0, 0, 30, 30});
            int outside = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x) {
                    const unsigned red = f.At(x, y) & 0xFF;
                    if (red < 100 || red > 200) ++outside;
                }
            EXPECT_EQ(outside, 0) << "balance " << balance << " direction " << direction;
        }
}

TEST(TeeGradientDrawTest, MiddleColourHalvesMeetInTheMiddle) {
    TDrawn f(4, 10);
    TTeeGradient g;
    g.SetStartColor(clRed);
    g.SetMidColor(clLime);
    g.SetEndColor(clBlue);
    g.DrawInRect(f.Surface, TRect{0, 0, 4, 10});
    EXPECT_EQ(f.At(0, 9), clRed);   // bottom of the lower half: start
    EXPECT_EQ(f.At(0, 5), clLime);  // top of the lower half: middle
    EXPECT_EQ(f.At(0, 4), clLime);  // bottom of the upper half: middle
    EXPECT_EQ(f.At(0, 0), clBlue);  // top: end
}

TEST(TeeGradientDrawTest, RadialPaintsEllipsesFromTheEndColourInward) {
    TRecorded f(12, 12);
    f.Surface.FillGradient(TRect{0, 0, 10, 10}, clBlack, clWhite, gdRadial, 50, 0, 0);
    const auto& calls = f.Surface.Calls();
    ASSERT_EQ(calls.size(), 12u);  // the end colour, then k = 10 down to 0
    EXPECT_EQ(calls[0].Op, "FillRect");
    EXPECT_EQ(calls[0].BrushColor, clWhite);
    EXPECT_EQ(calls[1].Args, (std::vector<int>{1, 1, 11, 11}));  // centre offset by one
    EXPECT_EQ(calls[1].BrushColor, clWhite);
    EXPECT_EQ(calls[6].BrushColor, RGB(128, 128, 128));  // k = 5: 127.5 rounds to even
    EXPECT_EQ(calls[11].Args, (std::vector<int>{6, 6, 6, 6}));
    EXPECT_EQ(calls[11].BrushColor, clBlack);
    EXPECT_EQ(f.Surface.Pen()->Style(), psSolid);  // restored
    EXPECT_EQ(SavedClipCount(), 0);

    // A rectangle without area gets the end colour and nothing to divide.
    f.Surface.ClearCalls();
    f.Surface.FillGradient(TRect{5, 5, 5, 5}, clBlack, clWhite, gdRadial, 50, 0, 0);
    ASSERT_EQ(f.Surface.Calls().size(), 1u);
    EXPECT_EQ(f.Surface.Calls()[0].Op, "FillRect");
}

TEST(TeeGradientDrawTest, TurnedGradientIsPaintedIntoALargerBitmap) {
    EXPECT_EQ(RotatedGradientSize(100, 50, 30), (TSize{114, 95}));
    EXPECT_EQ(RotatedGradientSize(100, 50, 0), (TSize{102, 52}));
    EXPECT_EQ(RotatedGradientSize(100, 50, 90), (TSize{52, 102}));
}

}  // namespace

namespace {

TEST(TeeGradientDrawTest, SubGradientIsLaidOverThroughItsTransparency) {
    struct TCase {
        int Transparency;
        TColor Result;
    };
    for (const TCase& c : {TCase{100, clRed}, TCase{0, clBlue}}) {
        TDrawn f(10, 10);
        TTeeGradient g;
        g.SetStartColor(clRed);
        g.SetEndColor(clRed);
        g.SubGradient()->SetVisible(true);
        g.SubGradient()->SetStartColor(clBlue);
        g.SubGradient()->SetEndColor(clBlue);
        g.SubGradient()->SetTransparency(c.Transparency);
        g.DrawInRect(f.Surface, TRect{0, 0, 10, 10});
        EXPECT_EQ(f.At(5, 5), c.Result) << "transparency " << c.Transparency;
    }
}

// A red gradient turned by 30 degrees painted into Rect, with no pen; the size of the bitmap the
// rotation hook turned.
TSize PaintTurnedRed(TDrawn& f, const TRect& rect) {
    static TSize turned;
    GradientRotationHook = [](const TCustomTeeGradient&, TBitmap& bitmap) {
        turned = TSize{bitmap.Width(), bitmap.Height()};
    };
    f.Surface.Pen()->SetStyle(psClear);
    TTeeGradient g;
    g.SetStartColor(clRed);
    g.SetEndColor(clRed);
    g.SetAngle(30);
    turned = TSize{};
    EXPECT_NO_THROW(g.DrawInRect(f.Surface, rect));
    GradientRotationHook = nullptr;
    return turned;
}

TEST(TeeGradientDrawTest, TurnedGradientGoesThroughTheRotationHookAndStaysInItsRect) {
    TDrawn f(130, 80);
    const TSize turned = PaintTurnedRed(f, TRect{10, 10, 110, 60});
    EXPECT_EQ(turned, (TSize{114, 95}));
    EXPECT_EQ(f.At(10, 10), clRed);
    EXPECT_EQ(f.At(109, 59), clRed);
    EXPECT_EQ(f.At(9, 9), clWhite);
    EXPECT_EQ(f.At(110, 60), clWhite);
    EXPECT_EQ(SavedClipCount(), 0);
}

// A turned gradient leaves a band of its rectangle unpainted (at 90 degrees its left columns and
// bottom rows): the picture the rotation hands back is larger than the one painted, and it is
// placed by the size it had before it was turned.
TEST(TeeGradientDrawTest, ATurnedGradientCoversItsWholeRectangle) {
    GradientRotationHook = [](const TCustomTeeGradient& gradient, TBitmap& bitmap) {
        TRotateFilter rotate;
        rotate.SetAngle(gradient.Angle());
        ApplyToBitmap(rotate, bitmap);
    };
    for (const int angle : {30, 90, 270, 300}) {
        TDrawn f(80, 60);
        TTeeGradient g;
        g.SetStartColor(clRed);
        g.SetEndColor(clBlue);
        g.SetAngle(angle);
        f.Surface.Pen()->SetStyle(psClear);
        g.DrawInRect(f.Surface, TRect{10, 10, 70, 50});
        int unpainted = 0;
        for (int y = 10; y < 50; ++y)
            for (int x = 10; x < 70; ++x) unpainted += f.At(x, y) == clWhite;
        EXPECT_EQ(unpainted, 0) << "angle " << angle;
    }
    GradientRotationHook = nullptr;
}

// The same at every degree the gradient can be turned by, over a narrow rectangle and one a
// pixel wide: no strip of the left column left white near a right angle (87, 93, 177, 183
// degrees), nor a corner at the other angles.
TEST(TeeGradientDrawTest, ATurnedGradientCoversItsWholeRectangleAtEveryAngle) {
    GradientRotationHook = [](const TCustomTeeGradient& gradient, TBitmap& bitmap) {
        TRotateFilter rotate;
        rotate.SetAngle(gradient.Angle());
        ApplyToBitmap(rotate, bitmap);
    };
    for (const TRect& rect : {TRect{10, 10, 31, 77}, TRect{20, 5, 21, 75}})
        for (int angle = 1; angle < 360; ++angle) {
            TDrawn f(40, 90);
            TTeeGradient g;
            g.SetStartColor(clRed);
            g.SetEndColor(clBlue);
            g.SetAngle(angle);
            f.Surface.Pen()->SetStyle(psClear);
            g.DrawInRect(f.Surface, rect);
            int unpainted = 0;
            for (int y = rect.Top; y < rect.Bottom; ++y)
                for (int x = rect.Left; x < rect.Right; ++x) unpainted += f.At(x, y) == clWhite;
            EXPECT_EQ(unpainted, 0) << "angle " << angle << ", " << rect.Right - rect.Left << " x "
                                    << rect.Bottom - rect.Top;
        }
    GradientRotationHook = nullptr;
}

// Over a shape far larger than any surface (a wall at a high zoom) the turned gradient is painted
// smaller and stretched over its place, instead of failing every paint for want of memory.
TEST(TeeGradientDrawTest, ATurnedGradientOverAHugeShapeIsPaintedSmallerAndStretched) {
    TDrawn f(40, 30);
    const TSize turned = PaintTurnedRed(f, TRect{-100'000'000, -50'000'000, 100'000'000, 100});
    EXPECT_LE(std::max(turned.cx, turned.cy), 2048);
    EXPECT_GT(std::min(turned.cx, turned.cy), 500);
    for (const TPoint p : {TPoint{0, 0}, TPoint{39, 29}, TPoint{20, 15}})
        EXPECT_EQ(f.At(p.X, p.Y), clRed);
    EXPECT_EQ(SavedClipCount(), 0);
}

TEST(TeeGradientDrawTest, PolygonGradientStaysInsideAndKeepsItsOutline) {
    TDrawn f(20, 20);
    TTeeGradient g;
    g.SetStartColor(clRed);
    g.SetEndColor(clRed);
    f.Surface.Pen()->SetColor(clBlue);
    const TPoint triangle[] = {{2, 2}, {17, 2}, {2, 17}};
    f.Surface.FillPolygonGradient(triangle, 2, g);
    EXPECT_EQ(f.At(5, 5), clRed);
    EXPECT_EQ(f.At(15, 15), clWhite);  // beyond the diagonal
    EXPECT_EQ(f.At(2, 10), clBlue);    // outline over the fill
    EXPECT_EQ(f.Surface.Brush()->Style(), bsSolid);
}

}  // namespace

namespace {

// Every pixel of the surface, row by row.
std::vector<TColor> Pixels(TDrawn& f) {
    std::vector<TColor> all;
    for (int y = 0; y < f.Target.Height(); ++y)
        for (int x = 0; x < f.Target.Width(); ++x) all.push_back(f.At(x, y));
    return all;
}

}  // namespace

// A shape hands its gradient the rectangle it covers from whichever corner it was given (an
// inverted axis, a bar going down): the picture is the one of the same rectangle given from
// its top left corner, in every direction, with and without a middle colour, round or square.
TEST(TeeGradientDrawTest, AGradientGivenFromItsOtherCornersPaintsTheSamePicture) {
    const TRect rect{4, 3, 36, 27};
    const TRect mirrors[] = {{rect.Right, rect.Top, rect.Left, rect.Bottom},
                             {rect.Left, rect.Bottom, rect.Right, rect.Top},
                             {rect.Right, rect.Bottom, rect.Left, rect.Top}};
    for (int d = 0; d <= gdDiagonalDown; ++d)
        for (const bool mid : {false, true})
            for (const int round : {0, 6}) {
                TTeeGradient g;
                g.SetDirection(TGradientDirection(d));
                g.SetStartColor(clRed);
                g.SetEndColor(clBlue);
                if (mid) g.SetMidColor(clLime);
                TDrawn straight(40, 30);
                straight.Surface.Pen()->SetStyle(psClear);
                g.DrawInRect(straight.Surface, rect, round);
                const std::vector<TColor> expected = Pixels(straight);
                for (const TRect& m : mirrors) {
                    TDrawn f(40, 30);
                    f.Surface.Pen()->SetStyle(psClear);
                    g.DrawInRect(f.Surface, m, round);
                    EXPECT_TRUE(Pixels(f) == expected)
                        << "direction " << d << (mid ? " with a middle colour" : "") << " round "
                        << round << ", given as " << m.Left << "," << m.Top << "," << m.Right << ","
                        << m.Bottom;
                }
            }
}

// A gradient paints every pixel of its rectangle and nothing beside it, however few pixels it
// has across (a thin bar, a narrow background strip), in every direction, with or without a
// middle colour, whose halves may then be a pixel each.
TEST(TeeGradientDrawTest, ATinyGradientPaintsEveryPixelOfItsRectangle) {
    for (int d = 0; d <= gdDiagonalDown; ++d)
        for (const bool mid : {false, true})
            for (int w = 1; w <= 4; ++w)
                for (int h = 1; h <= 4; ++h) {
                    TTeeGradient g;
                    g.SetDirection(TGradientDirection(d));
                    g.SetStartColor(clRed);
                    g.SetEndColor(clBlue);
                    if (mid) g.SetMidColor(clLime);
                    TDrawn f(w + 4, h + 4);
                    f.Surface.Pen()->SetStyle(psClear);
                    g.DrawInRect(f.Surface, TRect{2, 2, 2 + w, 2 + h});
                    int unpainted = 0, beside = 0;
                    for (int y = 0; y < h + 4; ++y)
                        for (int x = 0; x < w + 4; ++x) {
                            const bool inside = x >= 2 && x < 2 + w && y >= 2 && y < 2 + h;
                            const bool painted = f.At(x, y) != clWhite;
                            unpainted += inside && !painted;
                            beside += !inside && painted;
                        }
                    EXPECT_EQ(unpainted, 0) << "direction " << d << (mid ? " with a middle" : "")
                                            << ", " << w << " x " << h;
                    EXPECT_EQ(beside, 0) << "direction " << d << (mid ? " with a middle" : "")
                                         << ", " << w << " x " << h;
                }
}

// The same rectangle given from its top-right or bottom-left corner (a bar going down on an
// inverted axis) is covered by a turned gradient as wholly as when given from its top-left one.
TEST(TeeGradientDrawTest, ATurnedGradientGivenFromItsOtherCornersCoversItsRectangle) {
    GradientRotationHook = [](const TCustomTeeGradient& gradient, TBitmap& bitmap) {
        TRotateFilter rotate;
        rotate.SetAngle(gradient.Angle());
        ApplyToBitmap(rotate, bitmap);
    };
    const TRect rect{10, 10, 70, 50};
    const TRect corners[] = {rect,
                             {rect.Right, rect.Top, rect.Left, rect.Bottom},
                             {rect.Left, rect.Bottom, rect.Right, rect.Top},
                             {rect.Right, rect.Bottom, rect.Left, rect.Top}};
    for (const int angle : {30, 135, 300})
        for (const TRect& given : corners) {
            TDrawn f(80, 60);
            TTeeGradient g;
            g.SetStartColor(clRed);
            g.SetEndColor(clBlue);
            g.SetAngle(angle);
            f.Surface.Pen()->SetStyle(psClear);
            g.DrawInRect(f.Surface, given);
            int unpainted = 0;
            for (int y = rect.Top; y < rect.Bottom; ++y)
                for (int x = rect.Left; x < rect.Right; ++x) unpainted += f.At(x, y) == clWhite;
            EXPECT_EQ(unpainted, 0) << "angle " << angle << ", given as " << given.Left << ","
                                    << given.Top << "," << given.Right << "," << given.Bottom;
        }
    GradientRotationHook = nullptr;
}
