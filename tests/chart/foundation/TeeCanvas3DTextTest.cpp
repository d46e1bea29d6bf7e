#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/RtlMath.h"
#include "tests/chart/foundation/SurfaceFixture.h"

namespace {

using TOnBitmap = TSurfaceOnBitmap<TTeeCanvas3D>;

// The extent of the pixels matching a test: left, top, right, bottom inclusive; -1 when none.
struct TInk {
    int Left = -1, Top = -1, Right = -1, Bottom = -1, Count = 0;
};
TInk InkOf(TOnBitmap& f, const std::function<bool(TColor)>& match) {
    TInk ink;
    for (int y = 0; y < f.Target.Height(); ++y)
        for (int x = 0; x < f.Target.Width(); ++x) {
            if (!match(f.At(x, y))) continue;
            if (ink.Count++ == 0) ink = {x, y, x, y, 1};
            ink.Left = std::min(ink.Left, x);
            ink.Top = std::min(ink.Top, y);
            ink.Right = std::max(ink.Right, x);
            ink.Bottom = std::max(ink.Bottom, y);
        }
    return ink;
}
bool Dark(TColor c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; }
bool Red(TColor c) { return GetRValue(c) > 200 && GetGValue(c) < 100 && GetBValue(c) < 100; }
bool Blue(TColor c) { return GetBValue(c) > 200 && GetRValue(c) < 100 && GetGValue(c) < 100; }
bool Green(TColor c) { return GetGValue(c) > 100 && GetRValue(c) < 100 && GetBValue(c) < 100; }

// A large bold black font selected on the surface.
struct TTextFixture : TOnBitmap {
    TTeeFont Font;
    TTextFixture() : TOnBitmap(120, 80) {
        Font.SetSize(36);
        Font.SetStyle(TFontStyles{fsBold});
        Font.SetColor(clBlack);
        Surface.UseFont(&Font);
    }
    void Select() { Surface.UseFont(&Font); }
};

TEST(TeeCanvas3DTextTest, ShadowNeverPushesTheTextUpOrLeftAndIsMeasured) {
    TTextFixture plain;
    const int width = plain.Surface.MeasureTextWidth("W");
    const int height = plain.Surface.MeasureTextHeight("W");
    plain.Surface.DrawTextAt(10, 10, "W");
    const TInk reference = InkOf(plain, Dark);
    ASSERT_GT(reference.Count, 0);

    TTextFixture f;
    TTeeShadow* shadow = f.Font.Shadow();
    shadow->SetColor(clRed);
    shadow->SetHorizSize(-3);
    shadow->SetVertSize(2);
    shadow->SetVisible(true);
    f.Select();
    EXPECT_EQ(f.Surface.MeasureTextWidth("W"), width + 3);
    EXPECT_EQ(f.Surface.MeasureTextHeight("W"), height + 2);
    f.Surface.DrawTextAt(10, 10, "W");
    const TInk text = InkOf(f, Dark);
    const TInk shade = InkOf(f, Red);
    EXPECT_EQ(text.Left, reference.Left + 3);
    EXPECT_EQ(text.Top, reference.Top);
    EXPECT_EQ(shade.Left, reference.Left);
    EXPECT_EQ(shade.Top, reference.Top + 2);
}

// The same for a text aligned to its right or its bottom (the labels of a left axis, a title
// standing on a line): the shadow and the text stay within the room measured for them, on the
// side of the point they are aligned to, not past it by the shadow's size.
TEST(TeeCanvas3DTextTest, ShadowStaysOnTheAlignedSideOfARightOrBottomAlignedText) {
    struct TCase {
        unsigned Align;
        int Horiz, Vert;
    };
    for (const TCase c :
         {TCase{TA_RIGHT, 3, 2}, TCase{TA_RIGHT, -3, -2}, TCase{TA_LEFT | TA_BOTTOM, 3, 2},
          TCase{TA_LEFT | TA_BOTTOM, -3, -2}, TCase{TA_RIGHT | TA_BOTTOM, 3, -2}}) {
        SCOPED_TRACE("alignment " + std::to_string(c.Align) + ", shadow " +
                     std::to_string(c.Horiz) + ", " + std::to_string(c.Vert));
        const int x = (c.Align & TA_RIGHT) ? 100 : 10, y = (c.Align & TA_BOTTOM) ? 70 : 10;
        TTextFixture plain;
        plain.Surface.SetTextAlignment(c.Align);
        plain.Surface.DrawTextAt(x, y, "W");
        const TInk reference = InkOf(plain, Dark);
        ASSERT_GT(reference.Count, 0);

        TTextFixture f;
        TTeeShadow* shadow = f.Font.Shadow();
        shadow->SetColor(clRed);
        shadow->SetHorizSize(c.Horiz);
        shadow->SetVertSize(c.Vert);
        shadow->SetVisible(true);
        f.Select();
        f.Surface.SetTextAlignment(c.Align);
        f.Surface.DrawTextAt(x, y, "W");
        const TInk text = InkOf(f, Dark), shade = InkOf(f, Red);
        ASSERT_GT(shade.Count, 0);
        if (c.Align & TA_RIGHT) {
            EXPECT_LE(std::max(text.Right, shade.Right), reference.Right);
        }
        if (c.Align & TA_BOTTOM) {
            EXPECT_LE(std::max(text.Bottom, shade.Bottom), reference.Bottom);
        }
    }
}

TEST(TeeCanvas3DTextTest, CharacterSpacingWidensMeasuringAndOutput) {
    TTextFixture plain;
    const int width = plain.Surface.MeasureTextWidth("II");
    plain.Surface.DrawTextAt(10, 10, "II");
    const TInk reference = InkOf(plain, Dark);

    TTextFixture f;
    f.Font.SetInterCharSize(6);
    f.Select();
    EXPECT_EQ(f.Surface.MeasureTextWidth("II"), width + 12);
    f.Surface.DrawTextAt(10, 10, "II");
    const TInk spaced = InkOf(f, Dark);
    EXPECT_EQ(spaced.Left, reference.Left);
    EXPECT_EQ(spaced.Right, reference.Right + 6);

    // Spacing a file may hold (two billion) is kept to what a drawing can show, and a width
    // never overflows into a negative one.
    f.Font.SetInterCharSize(2147483647);
    EXPECT_EQ(f.Font.InterCharSize(), TTeeFont::MaxInterCharSize);
    f.Select();
    EXPECT_GT(f.Surface.MeasureTextWidth(std::string(300000, 'I')), 0);
}

// Turned text keeps its spacing along its turned baseline: the spaced glyphs make one turned line
// one gap longer than the plain one, upwards at 90 degrees and downwards at 270, as wide as the
// plain line across.
TEST(TeeCanvas3DTextTest, TurnedSpacedTextRunsAlongItsTurnedBaseline) {
    const struct {
        double Angle;
        int X, Y;
        int LongerUp, LongerDown;
    } cases[] = {{90, 20, 70, 6, 0}, {270, 60, 10, 0, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Angle);
        TTextFixture plain;
        plain.Surface.DrawRotatedText(c.X, c.Y, "II", c.Angle);
        const TInk reference = InkOf(plain, Dark);
        ASSERT_GT(reference.Count, 0);
        TTextFixture f;
        f.Font.SetInterCharSize(6);
        f.Select();
        f.Surface.DrawRotatedText(c.X, c.Y, "II", c.Angle);
        const TInk spaced = InkOf(f, Dark);
        EXPECT_NEAR(spaced.Left, reference.Left, 1);
        EXPECT_NEAR(spaced.Right, reference.Right, 1);
        EXPECT_NEAR(spaced.Top, reference.Top - c.LongerUp, 1);
        EXPECT_NEAR(spaced.Bottom, reference.Bottom + c.LongerDown, 1);
    }
}

TEST(TeeCanvas3DTextTest, OutlineAndGradientPaintTheGlyphsThroughTheirPath) {
    struct TCase {
        const char* Name;
        TColor FontColour;
        bool Gradient, GradientOutline;
        bool Fill, Stroke, Gradiented;  // blue fill, red outline, green gradient seen
    };
    const TCase cases[] = {
        {"outline and fill", clBlue, false, false, true, true, false},
        {"outline of clear glyphs", clNone, false, false, false, true, false},
        {"gradient inside the outline", clBlue, true, false, false, true, true},
        {"gradient band only", clBlue, true, true, false, false, true},
    };
    for (const TCase& c : cases) {
        TTextFixture f;
        f.Font.SetColor(c.FontColour);
        f.Font.OutLine()->SetColor(clRed);
        f.Font.OutLine()->SetWidth(2);
        f.Font.OutLine()->SetVisible(true);
        if (c.Gradient) {
            TTeeFontGradient* g = f.Font.Gradient();
            g->SetStartColor(RGB(0, 160, 0));
            g->SetEndColor(RGB(0, 160, 0));
            g->SetOutline(c.GradientOutline);
            g->SetVisible(true);
        }
        f.Select();
        f.Surface.DrawTextAt(10, 10, "W");
        EXPECT_EQ(InkOf(f, Blue).Count > 0, c.Fill) << c.Name;
        EXPECT_EQ(InkOf(f, Red).Count > 0, c.Stroke) << c.Name;
        EXPECT_EQ(InkOf(f, Green).Count > 0, c.Gradiented) << c.Name;
        EXPECT_EQ(SavedClipCount(), 0) << c.Name;
    }
}

TEST(TeeCanvas3DTextTest, PictureFillOfTheGlyphsIsFiltered) {
    for (bool inverted : {false, true}) {
        TTextFixture f;
        TBitmap red;
        red.SetSize(4, 4);
        red.Canvas()->Brush()->SetColor(clRed);
        red.Canvas()->FillRect(TRect{0, 0, 4, 4});
        f.Font.Picture()->SetGraphic(&red);
        if (inverted) f.Font.Picture()->Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
        f.Select();
        f.Surface.DrawTextAt(10, 10, "W");
        const bool aqua = InkOf(f, [](TColor c) { return c == clAqua; }).Count > 0;
        EXPECT_EQ(InkOf(f, Red).Count > 0, !inverted) << inverted;
        EXPECT_EQ(aqua, inverted) << inverted;
        EXPECT_EQ(InkOf(f, Dark).Count, 0) << inverted;  // no glyph keeps the font colour
    }
}

// The fills and the blending of a text cover its glyphs however it is turned and aligned: the
// gradient or the picture paints as many pixels as the plain text has, and a see-through shadow is
// see-through all along. (They covered the unturned box hanging from the anchor only: a corner of
// a turned text, and nothing of a text standing on its anchor or on its baseline, as the labels
// of a top axis and the titles of a left one are.)
TEST(TeeCanvas3DTextTest, TextIsFilledAndBlendedAllAlongHoweverTurnedAndAligned) {
    enum TEffect { Gradient, Picture, SeeThroughShadow };
    TBitmap red;
    red.SetSize(4, 4);
    red.Canvas()->Brush()->SetColor(clRed);
    red.Canvas()->FillRect(TRect{0, 0, 4, 4});
    for (const double angle : {0.0, 90.0, 270.0, 45.0, 180.0})
        for (const unsigned align : {TA_LEFT, TA_RIGHT, TA_CENTER, TA_CENTER | TA_BOTTOM,
                                     TA_RIGHT | TA_BOTTOM, TA_BASELINE})
            for (const TEffect effect : {Gradient, Picture, SeeThroughShadow}) {
                SCOPED_TRACE(std::to_string(angle) + " degrees, alignment " +
                             std::to_string(align) + ", effect " + std::to_string(int(effect)));
                TSurfaceOnBitmap<TTeeCanvas3D> plain(160, 160);
                TTeeFont plainFont;
                plainFont.SetSize(20);
                plainFont.SetColor(clRed);
                plain.Surface.UseFont(&plainFont);
                plain.Surface.SetTextAlignment(align);
                plain.Surface.DrawRotatedText(80, 80, "WWW", angle);
                const int glyphs = InkOf(plain, Red).Count;
                ASSERT_GT(glyphs, 200);

                TSurfaceOnBitmap<TTeeCanvas3D> f(160, 160);
                TTeeFont font;
                font.SetSize(20);
                font.SetColor(effect == SeeThroughShadow ? clNone : clBlue);
                if (effect == Gradient) {
                    font.Gradient()->SetStartColor(clRed);
                    font.Gradient()->SetMidColor(clRed);
                    font.Gradient()->SetEndColor(clRed);
                    font.Gradient()->SetVisible(true);
                } else if (effect == Picture) {
                    font.Picture()->SetGraphic(&red);
                } else {
                    font.Shadow()->SetColor(clRed);
                    font.Shadow()->SetHorizSize(1);
                    font.Shadow()->SetTransparency(50);
                    font.Shadow()->SetVisible(true);
                }
                f.Surface.UseFont(&font);
                f.Surface.SetTextAlignment(align);
                f.Surface.DrawRotatedText(80, 80, "WWW", angle);
                if (effect == SeeThroughShadow) {
                    const int pink = InkOf(f, [](TColor c) {
                                         return GetRValue(c) > 200 && GetGValue(c) > 90 &&
                                                GetGValue(c) < 170 && GetBValue(c) > 90;
                                     }).Count;
                    EXPECT_EQ(InkOf(f, Red).Count, 0);
                    EXPECT_GT(pink, 0);
                } else {
                    EXPECT_GT(InkOf(f, Red).Count, glyphs * 8 / 10);
                }
            }
}

TEST(TeeCanvas3DTextTest, SmoothShadowIsBlurredOnTheBuffer) {
    // The pale red between a shadow and the white ground, counted with and without the blur.
    auto paleShadow = [](bool smooth) {
        TBitmap window(120, 80);
        TTeeCanvas3D s;
        s.PrepareDrawing(window.Canvas(), nullptr, clWhite, false, TRect{0, 0, 120, 80});
        s.ResetDrawingState();
        s.Brush()->SetColor(clWhite);
        s.FillRectangle(TRect{0, 0, 120, 80});
        TTeeFont font;
        font.SetSize(36);
        font.SetColor(clBlack);
        TTeeShadow* shadow = font.Shadow();
        shadow->SetColor(clRed);
        shadow->SetHorizSize(6);
        shadow->SetVertSize(6);
        shadow->SetSmooth(smooth);
        shadow->SetSmoothBlur(3);
        shadow->SetVisible(true);
        s.UseFont(&font);
        s.DrawTextAt(10, 10, "W");
        int pale = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x) {
                const TColor c = s.GetPixelColor(x, y);
                pale += GetRValue(c) > 200 && GetGValue(c) > 60 && GetGValue(c) < 200;
            }
        return pale;
    };
    EXPECT_GT(paleShadow(true), 2 * paleShadow(false));
}

// Writes down the font each text goes out with instead of drawing it.
class TFontCapture : public TTeeCanvas3D {
public:
    std::vector<std::pair<int, int>> Seen;  // orientation, size
    void DrawTextAt(int, int, std::string_view) override {
        Seen.emplace_back(Font()->Orientation(), Font()->Size());
    }
};

TEST(TeeCanvas3DTextTest, TurnedTextReducesTheAngleAndDepthTextFollowsTheZoom) {
    TSurfaceOnBitmap<TFontCapture> f(10, 10);
    struct TCase {
        double Angle;
        int Orientation;
    };
    // Huge angles are reduced in one step (1e12 once took seconds, 1e300 never ended), to the
    // turn that subtracting 360 while above 360 leaves: 1e300 is a whole number of turns.
    for (const TCase& c : {TCase{450, 900}, TCase{-30, -300}, TCase{360, 3600}, TCase{720, 3600},
                           TCase{1e12 + 45, 3250}, TCase{1e300, 3600}, TCase{-1e12 - 45, -3250}}) {
        f.Surface.Seen.clear();
        f.Surface.DrawRotatedText(0, 0, "x", c.Angle);
        ASSERT_EQ(f.Surface.Seen.size(), 1u);
        EXPECT_EQ(f.Surface.Seen[0].first, c.Orientation) << c.Angle;
        EXPECT_EQ(f.Surface.Font()->Orientation(), 0);
    }
    // No angle at all: nothing is drawn.
    for (double angle : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        f.Surface.Seen.clear();
        f.Surface.DrawRotatedText(0, 0, "x", angle);
        EXPECT_TRUE(f.Surface.Seen.empty()) << angle;
    }

    TView3DOptions options;
    options.SetZoom(50);
    f.Surface.PrepareDrawing(f.Target.Canvas(), &options, clWhite, true, TRect{0, 0, 10, 10});
    f.Surface.PrepareProjection(0, TRect{0, 0, 10, 10});
    struct TSizeCase {
        int Size, Written;
    };
    for (const TSizeCase& c : {TSizeCase{10, 5}, TSizeCase{1, 1}, TSizeCase{3, 2}}) {
        f.Surface.Font()->SetSize(c.Size);
        f.Surface.Seen.clear();
        f.Surface.DrawTextAtZ(0, 0, 0, "x");
        ASSERT_EQ(f.Surface.Seen.size(), 1u);
        EXPECT_EQ(f.Surface.Seen[0].second, c.Written) << c.Size;
        EXPECT_EQ(f.Surface.Font()->Size(), c.Size) << c.Size;
    }
}

// A text's turned box, as measured, holds the glyphs the surface writes turned by that angle,
// at each alignment, and reaches no further than the text's own box does: along the text it
// spans the ink from the first glyph to the last, across it the line's height.
TEST(TeeCanvas3DTextTest, ATurnedTextsBoxHoldsTheGlyphsWrittenAtThatTurn) {
    const std::string text = "Wj8";
    for (const double angle : {30.0, 90.0, 135.0, 200.0, 315.0, -60.0, 400.0})
        for (const unsigned align : {unsigned(TA_LEFT | TA_TOP), unsigned(TA_CENTER | TA_BOTTOM),
                                     unsigned(TA_RIGHT | TA_TOP)}) {
            SCOPED_TRACE("turned by " + std::to_string(angle) + ", alignment " +
                         std::to_string(align));
            TSurfaceOnBitmap<TTeeCanvas3D> f(200, 200);
            TTeeFont font;
            font.SetSize(24);
            font.SetColor(clBlack);
            f.Surface.UseFont(&font);
            f.Surface.SetTextAlignment(align);
            f.Surface.SetBackgroundMode(TRANSPARENT);
            const TTurnedBox box = f.Surface.RotatedTextBox(100, 100, text, angle);
            const int width = f.Surface.MeasureTextWidth(text);
            f.Surface.DrawRotatedText(100, 100, text, angle);
            // Along the text (top-left to top-right) and down across it (top-left to
            // bottom-left), from the box's top-left corner.
            const auto& c = box.Corners;
            const double ax = c[1].X - c[0].X, ay = c[1].Y - c[0].Y;
            const double dx = c[3].X - c[0].X, dy = c[3].Y - c[0].Y;
            const double along = std::hypot(ax, ay), across = std::hypot(dx, dy);
            ASSERT_NEAR(along, width, 0.01);
            double first = HUGE_VAL, last = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
            int ink = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x) {
                    if (!Dark(f.At(x, y))) continue;
                    ++ink;
                    const double px = x + 0.5 - c[0].X, py = y + 0.5 - c[0].Y;
                    const double u = (px * ax + py * ay) / along;
                    const double v = (px * dx + py * dy) / across;
                    first = std::min(first, u);
                    last = std::max(last, u);
                    top = std::min(top, v);
                    bottom = std::max(bottom, v);
                }
            ASSERT_GT(ink, 0);
            // A pixel's slack: the glyphs are drawn smoothed on the pixel grid.
            EXPECT_GE(first, -1.5);
            EXPECT_LE(last, along + 1.5);
            EXPECT_GE(top, -1.5);
            EXPECT_LE(bottom, across + 1.5);
            EXPECT_LE(first, 4);
            EXPECT_GE(last, along - 4);
            EXPECT_GE(bottom - top, across / 2);
        }
}

// A font copied (a title's font given to another title, a chart copied) writes the same pixels
// as the one it was copied from, with every effect it carries set to other than its default.
TEST(TeeCanvas3DTextTest, ACopiedFontWritesTheSamePixels) {
    TBitmap picture;
    picture.SetSize(4, 4);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect(TRect{0, 0, 4, 4});
    for (const bool gradient : {false, true})
        for (const int angle : {0, 90}) {
            TTeeFont font;
            font.SetSize(30);
            font.SetStyle(TFontStyles{fsBold, fsItalic});
            font.SetColor(clBlue);
            font.SetInterCharSize(4);
            font.OutLine()->SetColor(clMaroon);
            font.OutLine()->SetWidth(2);
            font.OutLine()->SetVisible(true);
            TTeeShadow* shadow = font.Shadow();
            shadow->SetColor(clGreen);
            shadow->SetHorizSize(-4);
            shadow->SetVertSize(3);
            shadow->SetTransparency(40);
            shadow->SetVisible(true);
            if (gradient) {
                TTeeFontGradient* g = font.Gradient();
                g->SetDirection(gdLeftRight);
                g->SetStartColor(clYellow);
                g->SetMidColor(clAqua);
                g->SetEndColor(clFuchsia);
                g->SetBalance(70);
                g->SubGradient()->SetVisible(true);
                g->SubGradient()->SetStartColor(clNavy);
                g->SubGradient()->SetTransparency(30);
                g->SetVisible(true);
            } else {
                font.Picture()->SetGraphic(&picture);
                font.Picture()->Filters()->AddFilterOfClass(&TInvertFilter::StaticClass());
            }
            auto write = [&](TTeeFont& with) {
                TOnBitmap f(160, 160);
                f.Surface.UseFont(&with);
                f.Surface.DrawRotatedText(60, 100, "Wg", angle);
                std::vector<TColor> pixels;
                for (int y = 0; y < 160; ++y)
                    for (int x = 0; x < 160; ++x) pixels.push_back(f.At(x, y));
                return pixels;
            };
            TTeeFont copy;
            copy.Assign(&font);
            EXPECT_TRUE(write(copy) == write(font))
                << (gradient ? "gradient" : "picture") << ", angle " << angle;
        }
}

// A word of a right-to-left script keeps its letters in the order the script reads, spaced or
// not: spacing moves the letters apart, it does not spell the word backwards. (Here the last
// letter of the word is the leftmost on the screen, as the unspaced word shows.)
TEST(TeeCanvas3DTextTest, SpacedRightToLeftTextKeepsItsLettersInReadingOrder) {
    const std::string word = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // shin lamed vav final-mem
    const std::string shin = "\xD7\xA9", mem = "\xD7\x9D";
    auto ink = [](const std::string& text, int spacing) {
        TTextFixture f;
        f.Font.SetStyle({});
        f.Font.SetInterCharSize(spacing);
        f.Select();
        f.Surface.DrawTextAt(10, 10, text);
        return InkOf(f, Dark);
    };
    const TInk alone = ink(mem, 0), other = ink(shin, 0);
    if (alone.Count == 0 ||
        (alone.Left == other.Left && alone.Right == other.Right && alone.Count == other.Count))
        GTEST_SKIP() << "no font with the script's letters";
    // The leftmost letter, unspaced and spaced, covers what the final mem alone covers; aligned
    // to the right, the rightmost one what the shin alone does there.
    struct TCase {
        unsigned Align;
        int X;
        std::string Letter;
    };
    for (const TCase& c : {TCase{TA_LEFT, 10, mem}, TCase{TA_RIGHT, 115, shin}})
        for (const int spacing : {0, 6}) {
            TTextFixture f;
            f.Font.SetStyle({});
            f.Font.SetInterCharSize(spacing);
            f.Select();
            f.Surface.SetTextAlignment(c.Align);
            f.Surface.DrawTextAt(c.X, 10, word);
            TTextFixture m;
            m.Font.SetStyle({});
            m.Select();
            m.Surface.SetTextAlignment(c.Align);
            m.Surface.DrawTextAt(c.X, 10, c.Letter);
            const TInk letter = InkOf(m, Dark);
            int same = 0, differ = 0;
            for (int y = 0; y < 80; ++y)
                for (int x = letter.Left; x <= letter.Right; ++x)
                    (Dark(f.At(x, y)) == Dark(m.At(x, y)) ? same : differ)++;
            EXPECT_LT(differ, same / 10) << "alignment " << c.Align << ", spacing " << spacing;
        }
}

// A text whose baseline is at its anchor, aligned to its right or centre (the device's baseline
// flag with the right or centre one), is spaced and filled where it is written: its spaced
// letters end (or centre) at the anchor as the unspaced ones do, and a gradient fill covers its
// glyphs as it covers those of a text aligned otherwise.
TEST(TeeCanvas3DTextTest, ARightOrCentreAlignedTextOnItsBaselineIsSpacedAndFilledInPlace) {
    for (const unsigned align :
         {unsigned(TA_RIGHT | TA_BASELINE), unsigned(TA_CENTER | TA_BASELINE)}) {
        SCOPED_TRACE("alignment " + std::to_string(align));
        TTextFixture plain;
        plain.Surface.SetTextAlignment(align);
        plain.Surface.DrawTextAt(80, 50, "II");
        const TInk reference = InkOf(plain, Dark);
        ASSERT_GT(reference.Count, 0);

        TTextFixture spaced;
        spaced.Font.SetInterCharSize(6);
        spaced.Select();
        spaced.Surface.SetTextAlignment(align);
        spaced.Surface.DrawTextAt(80, 50, "II");
        const TInk ink = InkOf(spaced, Dark);
        // Six pixels wider, on the anchor's side the alignment names.
        EXPECT_LE(ink.Right, reference.Right + 6);
        EXPECT_LT(ink.Left, reference.Left);

        TTextFixture filled;
        TTeeFontGradient* g = filled.Font.Gradient();
        g->SetStartColor(RGB(0, 160, 0));
        g->SetEndColor(RGB(0, 160, 0));
        g->SetVisible(true);
        filled.Select();
        filled.Surface.SetTextAlignment(align);
        filled.Surface.DrawTextAt(80, 50, "II");
        EXPECT_GT(InkOf(filled, Green).Count, reference.Count / 2);
    }
}
}  // namespace
