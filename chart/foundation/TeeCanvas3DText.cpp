// Text output of the surface: at a point, turned, or at a depth, with the effects of the chart
// font selected last: a shadow that stays on the text's aligned side, an outline, and gradient
// or picture fills of the glyphs through a text path.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/SavedClipRegion.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/Utf8.h"

namespace {

// The selected font's shadow when it shows, else null.
const TTeeShadow* VisibleShadow(const TTeeFont* font) {
    const TTeeShadow* shadow = font ? font->ShadowIfAny() : nullptr;
    if (!shadow || !shadow->Visible()) return nullptr;
    return shadow->HorizSize() != 0 || shadow->VertSize() != 0 ? shadow : nullptr;
}

// Bytes in the UTF-8 sequence that starts with lead.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Whether the device must lay Text out whole to write it right: letters of a right-to-left
// script read the other way, and joined or combined letters (an accent, a vowel sign, a joiner,
// a direction mark) lose their joins or marks when each character is written alone. Spacing
// such a text letter by letter would spell it backwards or break it apart; it is written as the
// device lays it out, without the spacing.
bool NeedsWholeLayout(std::string_view Text) {
    struct TRange {
        char32_t First, Last;
    };
    static constexpr TRange ranges[] = {
        {0x0300, 0x036F},    // combining accents
        {0x0483, 0x0489},    // Cyrillic combining marks
        {0x0590, 0x08FF},    // Hebrew, Arabic, Syriac, Thaana, N'Ko and their neighbours
        {0x0900, 0x0FFF},    // Indic scripts, Thai, Lao, Tibetan: vowel signs join their letters
        {0x1000, 0x109F},    // Myanmar
        {0x1780, 0x17FF},    // Khmer
        {0x1AB0, 0x1AFF},    // combining accents
        {0x1DC0, 0x1DFF},    // combining accents
        {0x200C, 0x200F},    // joiners and direction marks
        {0x202A, 0x202E},    // direction embeddings
        {0x2066, 0x2069},    // direction isolates
        {0x20D0, 0x20FF},    // combining marks for symbols
        {0xFB1D, 0xFDFF},    // Hebrew and Arabic presentation forms
        {0xFE00, 0xFE0F},    // variation selectors
        {0xFE20, 0xFE2F},    // combining half marks
        {0xFE70, 0xFEFF},    // Arabic presentation forms
        {0x10800, 0x10FFF},  // historic right-to-left scripts
        {0x1E800, 0x1EFFF},  // right-to-left scripts and Arabic mathematical letters
    };
    for (size_t i = 0; i < Text.size();) {
        const char32_t c = DecodeUtf8(Text, i);
        if (c < 0x0300) continue;
        for (const TRange& r : ranges)
            if (c >= r.First && c <= r.Last) return true;
    }
    return false;
}

// Sets the surface font's size for one output and gives the old height back afterwards.
class TFontSizeGuard {
public:
    TFontSizeGuard(TFont* font, int size) : FFont(font), FHeight(font->Height()) {
        font->SetSize(size);
    }
    ~TFontSizeGuard() { FFont->SetHeight(FHeight); }
    TFontSizeGuard(const TFontSizeGuard&) = delete;
    TFontSizeGuard& operator=(const TFontSizeGuard&) = delete;

private:
    TFont* FFont;
    int FHeight;
};

// A text written at a depth grows with the zoom when the surface scales text: the font's size
// for that one output.
void ScaleFontAtZ(TTeeCanvas3D& canvas, std::optional<TFontSizeGuard>& scaled) {
    if (!canvas.ScaleText() || canvas.ZoomScale() == 1) return;
    const int size = std::max(1, RoundToInt(canvas.Font()->Size() * canvas.ZoomScale()));
    if (size != canvas.Font()->Size()) scaled.emplace(canvas.Font(), size);
}

// The left end of text `Width` wide written at X under the horizontal alignment of Flags. Only
// the horizontal bits count: the vertical ones (bottom, and baseline, which holds the bottom
// bit and another) leave the text's left end where it is.
int AlignedTextLeft(unsigned Flags, int X, int Width) {
    const unsigned horizontal = Flags & TA_CENTER;
    if (horizontal == TA_RIGHT) return X - Width;
    if (horizontal == TA_CENTER) return X - Width / 2;
    return X;
}

// The box of the glyphs that Box measures for a text written at (X, Y), before any turn: moved
// up by its height when the text stands on Y (the bottom flag) and grown up by it when its
// baseline is at Y (the box measures from Y down, as for a text hanging from Y).
TRect GlyphsUnturned(TRect Box, unsigned Flags) {
    const int height = Box.Bottom - Box.Top;
    if ((Flags & TA_BASELINE) == TA_BASELINE) {
        Box.Top -= height;
    } else if (Flags & TA_BOTTOM) {
        Box.Top -= height;
        Box.Bottom -= height;
    }
    return Box;
}

// Those glyphs on the screen: turned counter-clockwise by Orientation tenths of a degree about
// (X, Y), as the device turns them.
TTurnedBox GlyphsCorners(const TRect& Box, unsigned Flags, int X, int Y, int Orientation) {
    TTurnedBox turned = TurnedBoxOf(GlyphsUnturned(Box, Flags));
    if (Orientation % 3600 == 0) return turned;
    const double radians = Orientation / 10.0 * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    for (TTurnedBox::TCorner& corner : turned.Corners) {
        const double dx = corner.X - X, dy = corner.Y - Y;
        corner = TTurnedBox::TCorner{X + dx * c + dy * s, Y - dx * s + dy * c};
    }
    return turned;
}

// The upright screen box round those glyphs.
TRect GlyphsBox(const TRect& Box, unsigned Flags, int X, int Y, int Orientation) {
    if (Orientation % 3600 == 0) return GlyphsUnturned(Box, Flags);
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const TTurnedBox::TCorner& corner : GlyphsCorners(Box, Flags, X, Y, Orientation).Corners) {
        left = std::min(left, corner.X);
        right = std::max(right, corner.X);
        top = std::min(top, corner.Y);
        bottom = std::max(bottom, corner.Y);
    }
    auto held = [](double v) { return int(std::clamp(v, double(INT_MIN), double(INT_MAX))); };
    return TRect{held(std::floor(left)), held(std::floor(top)), held(std::ceil(right)),
                 held(std::ceil(bottom))};
}

// from moved by the distance d, rounded and held within the integers.
int TextPlace(int from, double d) {
    return int(std::clamp(std::round(from + d), double(INT_MIN), double(INT_MAX)));
}

}  // namespace

int TTeeCanvas3D::MeasureTextWidth(std::string_view Text) {
    // In 64 bits: spacing times a long text stays a width, at most the largest integer.
    int64_t width = BoundCanvas()->TextWidth(Text);
    if (CharacterExtra() != 0 && !NeedsWholeLayout(Text)) {
        for (size_t i = 0; i < Text.size(); i += SequenceLength(Text[i])) width += CharacterExtra();
    }
    const TTeeShadow* shadow = VisibleShadow(SelectedFont());
    if (shadow) width += std::abs(shadow->HorizSize());
    return int(std::clamp<int64_t>(width, INT_MIN, INT_MAX));
}

int TTeeCanvas3D::MeasureTextHeight(std::string_view Text) {
    const int height = BoundCanvas()->TextHeight(Text);
    const TTeeShadow* shadow = VisibleShadow(SelectedFont());
    return shadow ? height + std::abs(shadow->VertSize()) : height;
}

TRect TTeeCanvas3D::TextBox(int X, int Y, std::string_view Text) {
    const int w = MeasureTextWidth(Text);
    const int h = MeasureTextHeight(Text);
    const int left = AlignedTextLeft(GetTextAlignment(), X, w);
    return TRect{left, Y, left + w, Y + h};
}

TRect TTeeCanvas3D::ScreenTextBox(int X, int Y, std::string_view Text) {
    return GlyphsBox(TextBox(X, Y, Text), GetTextAlignment(), X, Y,
                     BoundCanvas()->Font()->Orientation());
}

void TTeeCanvas3D::OutputText(int X, int Y, std::string_view Text) {
    TCanvas* canvas = BoundCanvas();
    const int extra = CharacterExtra();
    if (extra == 0 || NeedsWholeLayout(Text)) {
        canvas->TextOut(X, Y, Text);
        return;
    }
    // Spaced characters: each is written left-aligned at its own place, starting where the
    // whole spaced text would start under the current alignment. The places run along the
    // font's baseline, which a turned font turns with its glyphs (counter-clockwise on the
    // screen, where y points down): a turned title stays one turned line.
    const unsigned saved = canvas->TextAlign();
    // In 64 bits, as the width is measured: a long text with a large spacing runs far.
    int64_t along = int64_t(TextBox(X, Y, Text).Left) - X;
    const TTeeShadow* shadow = VisibleShadow(SelectedFont());
    if (shadow && (saved & TA_CENTER) == TA_RIGHT) along += std::abs(shadow->HorizSize());
    const double radians = canvas->Font()->Orientation() / 10.0 * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    canvas->SetTextAlign(saved & ~6u);
    for (size_t i = 0; i < Text.size();) {
        const size_t n = SequenceLength(Text[i]);
        const std::string_view glyph = Text.substr(i, n);
        canvas->TextOut(TextPlace(X, double(along) * c), TextPlace(Y, -double(along) * s), glyph);
        along += canvas->TextWidth(glyph) + extra;
        i += n;
    }
    canvas->SetTextAlign(saved);
}

void TTeeCanvas3D::BlurShadow(int SX, int SY, std::string_view Text, int Steps) {
    TBitmap& bitmap = *BufferBitmap();
    TCanvas* canvas = BoundCanvas();
    const int tw = canvas->TextWidth(Text);
    const int th = canvas->TextHeight(Text);
    const int left = AlignedTextLeft(GetTextAlignment(), SX, tw);
    const TRect turned = GlyphsBox(TRect{left - 1, SY, left + tw, SY + th - 1}, GetTextAlignment(),
                                   SX, SY, canvas->Font()->Orientation());
    const TRect rect{std::max(0, turned.Left), std::max(0, turned.Top),
                     std::min(bitmap.Width() - 1, turned.Right),
                     std::min(bitmap.Height() - 1, turned.Bottom)};
    if (rect.Left <= rect.Right && rect.Top <= rect.Bottom) {
        TBlurFilter blur;
        blur.SetSteps(Steps);
        blur.ApplyToRect(bitmap, rect);
    }
    SetBackgroundMode(TRANSPARENT);
}

void TTeeCanvas3D::DrawTextAt(int X, int Y, std::string_view Text) {
    TCanvas* canvas = BoundCanvas();
    TTeeFont* selected = SelectedFont();
    int x = X, y = Y;
    if (const TTeeShadow* shadow = VisibleShadow(selected)) {
        // The text and its shadow stay together on the side of (X, Y) the text is aligned to,
        // within the room measured for them: right of X and below Y as a rule, but left of X for
        // a text aligned to its right (the labels of a left axis) and above Y for one standing
        // on Y, else they would run past the point by the shadow's size. A turned text keeps
        // the rule: its glyphs lie across those sides, and the shadow's offsets do not turn.
        const unsigned flags = GetTextAlignment();
        const bool unturned = canvas->Font()->Orientation() % 3600 == 0;
        const bool toLeft = unturned && AlignedTextLeft(flags, 1, 1) == 0;
        const bool toTop = unturned && (flags & TA_BASELINE) == TA_BOTTOM;
        const int h = shadow->HorizSize(), v = shadow->VertSize();
        x = X - (toLeft ? std::max(h, 0) : std::min(h, 0));
        y = Y - (toTop ? std::max(v, 0) : std::min(v, 0));
        const int sx = x + h, sy = y + v;
        TTeeBlend* blend = shadow->Transparency() > 0
                               ? BeginBlending(ScreenTextBox(sx, sy, Text), shadow->Transparency())
                               : nullptr;
        canvas->SetTextColor(ColorToRGB(shadow->Color()));
        OutputText(sx, sy, Text);
        if (shadow->Smooth() && shadow->SmoothBlur() > 0 && BufferBitmap())
            BlurShadow(sx, sy, Text, shadow->SmoothBlur());
        if (blend) EndBlending(blend);
    }
    canvas->SetTextColor(ColorToRGB(Font()->Color()));

    const TChartHiddenPen* outline = selected ? selected->OutLineIfAny() : nullptr;
    if (outline && !outline->Visible()) outline = nullptr;
    const TTeeFontGradient* gradient = selected ? selected->GradientIfAny() : nullptr;
    if (gradient && !gradient->Visible()) gradient = nullptr;
    TTeePicture* picture = selected ? selected->PictureIfAny() : nullptr;
    if (picture && !picture->Graphic()) picture = nullptr;
    if (!outline && !gradient && !picture) {
        OutputText(x, y, Text);
        return;
    }

    if (outline)
        UsePen(outline);
    else
        Pen()->SetStyle(psClear);
    Brush()->SetColor(Font()->Color());
    Brush()->SetStyle(bsSolid);
    SetBackgroundMode(TRANSPARENT);
    auto recordPath = [&] {
        canvas->BeginPath();
        OutputText(x, y, Text);
        canvas->EndPath();
    };
    recordPath();
    if (gradient || picture) {
        if (gradient && gradient->Outline()) canvas->WidenPath();
        SaveDeviceClip(*canvas);  // so that RemoveClipping gives any outer clip back
        canvas->SelectClipPath(RGN_AND);
        const TRect box = ScreenTextBox(x, y, Text);
        if (gradient)
            gradient->DrawInRect(*this, box);
        else
            StretchDrawGraphic(box, picture->FilteredGraphic());
        RemoveClipping();
        if (gradient && gradient->Outline()) return;
        if (!outline) return;
        recordPath();
        Brush()->SetStyle(bsClear);
    }
    // Clear glyphs keep only their outline.
    if (Font()->Color() == clNone || Brush()->Style() == bsClear) {
        canvas->StrokePath();
    } else {
        canvas->StrokeAndFillPath();
    }
}

void TTeeCanvas3D::DrawRotatedText(int X, int Y, std::string_view Text, double Angle) {
    // A text turned by no angle at all (NaN, an infinity) has no direction to be drawn in.
    if (!std::isfinite(Angle)) return;
    Angle = AngleNotAbove360(Angle);
    if (Angle < -360) Angle = std::fmod(Angle, 360.0);  // the same direction, within reach
    Brush()->SetStyle(bsClear);
    TFont* font = Font();
    const int savedOrientation = font->Orientation();
    const int savedHeight = font->Height();
    font->SetOrientation(RoundToInt(Angle * 10));  // tenths of a degree
    if (ScaleText() && ZoomScale() != 1)
        font->SetSize(std::max(1, RoundToInt(font->Size() * ZoomScale())));
    DrawTextAt(X, Y, Text);
    font->SetHeight(savedHeight);
    font->SetOrientation(savedOrientation);
}

TTurnedBox TTeeCanvas3D::RotatedTextBox(int X, int Y, std::string_view Text, double Angle) {
    // As DrawRotatedText turns and sizes the font.
    if (!std::isfinite(Angle)) return TTurnedBox{};
    Angle = AngleNotAbove360(Angle);
    if (Angle < -360) Angle = std::fmod(Angle, 360.0);
    std::optional<TFontSizeGuard> scaled;
    ScaleFontAtZ(*this, scaled);
    return GlyphsCorners(TextBox(X, Y, Text), GetTextAlignment(), X, Y, RoundToInt(Angle * 10));
}

void TTeeCanvas3D::DrawTextAtZ(int X, int Y, int Z, std::string_view Text) {
    const TPoint p = ProjectPoint(X, Y, Z);
    std::optional<TFontSizeGuard> scaled;
    ScaleFontAtZ(*this, scaled);
    DrawTextAt(p.X, p.Y, Text);
}

TRect TTeeCanvas3D::TextBoxAtZ(int X, int Y, int Z, std::string_view Text) {
    const TPoint p = ProjectPoint(X, Y, Z);
    std::optional<TFontSizeGuard> scaled;
    ScaleFontAtZ(*this, scaled);
    return ScreenTextBox(p.X, p.Y, Text);
}

void TTeeCanvas3D::DrawRotatedTextAtZ(int X, int Y, int Z, std::string_view Text, double Angle) {
    const TPoint p = ProjectPoint(X, Y, Z);
    DrawRotatedText(p.X, p.Y, Text, Angle);
}
