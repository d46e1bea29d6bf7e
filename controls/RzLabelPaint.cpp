// How the enhanced label paints: borders, background, then the caption straight, turned or
// along an arc, with its 3-D copies.
#include <cmath>
#include <numbers>

#include "controls/RzCondensedText.h"
#include "controls/RzLabel.h"
#include "controls/RzWrappedText.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/rtl/RtlMath.h"
#include "platform/ui/Control.h"

namespace {

// One code point of UTF-8 text from pos on.
std::string_view NextCharacter(std::string_view text, size_t pos) {
    // Continuation bytes have the top bits 10, so the scan stops at the next lead byte or at the
    // end; a two-byte character yields a view of length 2.
    size_t end = pos + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return text.substr(pos, end - pos);
}

}  // namespace

// Accelerator markers are removed both for drawing and, in AdjustBounds, for sizing, so the
// measured and drawn text match.
std::string TRzLabel::ShownCaption() const { return StripAccelChars(Caption()); }

void TRzLabel::Paint(TCanvas& canvas) {
    TLabelBorders borders = FBorders;
    borders.Color = Color();
    // Without a parent, the label's own colour stands in for the parent colour.
    borders.ParentColor = Parent() ? Parent()->Color() : Color();
    borders.Transparent = Transparent();
    // Only the area inside the borders is filled, and text is placed within that area.
    const TRect inside = PaintLabelBorders(canvas, TRect{0, 0, Width(), Height()}, borders);
    if (!Transparent()) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(Color());
        canvas.FillRect(inside);
    }
    // A clear brush keeps the text from painting a background box over the fill or the transparent
    // area.
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->Assign(Font());
    if (FRotation == roCurve)
        PaintTextOnArc(canvas);
    else
        PaintLabelText(canvas);
}

template <class F>
void TRzLabel::PaintCopies(F&& draw, int shadowOffset, TPoint mainOffset) const {
    // A disabled label draws a single gray copy and no 3-D copies.
    if (!Enabled()) {
        draw(mainOffset.X, mainOffset.Y, clGrayText);
        return;
    }
    // The copies are drawn before the main text so it ends up on top. Raised text has its shadow
    // below right and its highlight above left; recessed text swaps them; LightTextStyle leaves
    // out the shadow copy.
    switch (FTextStyle) {
        case tsRaised:
            if (!FLightTextStyle) draw(1, 1, FShadowColor);
            draw(-1, -1, FHighlightColor);
            break;
        case tsRecessed:
            draw(1, 1, FHighlightColor);
            if (!FLightTextStyle) draw(-1, -1, FShadowColor);
            break;
        case tsShadow:
            draw(shadowOffset, shadowOffset, FShadowColor);
            break;
        default:
            break;
    }
    draw(mainOffset.X, mainOffset.Y, FCurrentColor);
}

void TRzLabel::ApplyLayoutOffset(TRect& rect, int textHeight) const {
    // Example: a rect 50 high with text 20 high moves down 15 for tlCenter and 30 for tlBottom.
    const int free = rect.Height() - textHeight;
    if (Layout() == tlCenter) rect.Top += free / 2;
    if (Layout() == tlBottom) rect.Top += free;
    if (FTextStyle != tsShadow) return;
    // The shadow copy is drawn FShadowDepth right and down, so right-aligned and bottom-aligned
    // text moves back by the depth to keep the shadow inside.
    if (Alignment() == taRightJustify) {
        rect.Left -= FShadowDepth;
        rect.Right -= FShadowDepth;
    }
    if (Layout() == tlBottom) rect.Top -= FShadowDepth;
}

void TRzLabel::PaintLabelText(TCanvas& canvas) {
    TRect r = AdjustRectForBorders(TRect{0, 0, Width(), Height()}, true);
    r = TRect{r.Left + FTextMargin, r.Top + FTextMargin, r.Right - FTextMargin,
              r.Bottom - FTextMargin};
    std::string text = ShownCaption();

    if (FRotation == roNone) {
        const TTextMeasure measure = [&canvas](const std::string& s) {
            return canvas.TextWidth(s);
        };
        // Condensing only applies to unturned text.
        if (FCondenseCaption == ccAtEnd) text = CondenseAtEnd(text, r.Width(), measure);
        if (FCondenseCaption == ccWithinPath) text = CondenseWithinPath(text, r.Width(), measure);
        const TWrappedText lines = WrapText(canvas, text, WordWrap() ? r.Width() : 0);
        ApplyLayoutOffset(r, lines.Extent.cy);
        canvas.SetTextAlign(TA_LEFT | TA_TOP);
        PaintCopies(
            [&](int dx, int dy, TColor colour) {
                canvas.Font()->SetColor(colour);
                const TRect moved{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
                DrawWrappedText(canvas, moved, lines, Alignment());
            },
            FShadowDepth, TPoint{0, 0});
        return;
    }

    // A flat turn: the text is placed about the label's centre by its angle.
    const std::unique_ptr<TFont> turned = CreateAngledFont(*Font(), FAngle);
    canvas.Font()->Assign(turned.get());
    const int cx = Width() / 2, cy = Height() / 2;
    // The angle plus a quarter turn points across the text line; the text is shifted off the
    // centre by a quarter of its height in that direction.
    const double a = FAngle * std::numbers::pi / 180 + std::numbers::pi / 2;
    const int textHeight = canvas.TextHeight("Pp");
    const int q = textHeight / 4;
    // Half the shadow depth, as ExtentWithBorders reserves; the main text is drawn at (-s, -s) and
    // the shadow at (0, 0), so the shadow lies s pixels below and right.
    const int s = FTextStyle == tsShadow ? FShadowDepth / 2 : 0;
    const int textWidth = canvas.TextWidth(text);
    const int w = textWidth + s, h = textHeight + s;
    const bool centred = Alignment() == taCenter, right = Alignment() == taRightJustify;
    const int turnX = cx - RoundToInt(std::cos(a) * q);
    int x = 0, y = 0;
    unsigned align = TA_LEFT | TA_BASELINE;
    // The four right angles are placed against the border rect by their alignment; any other angle
    // is centred on the shifted point at its baseline.
    switch (FAngle) {
        case 0:
            align = (centred ? TA_CENTER : TA_LEFT) | TA_TOP;
            x = centred ? cx : right ? r.Right - textWidth - 2 * s : r.Left + s;
            y = cy - h / 2;
            break;
        case 90:
            x = turnX;
            y = centred ? r.Bottom - (r.Bottom - w) / 2 : right ? r.Top + w + s : r.Bottom - s;
            break;
        case 180:
            x = centred ? r.Right - (r.Right - w) / 2 : right ? r.Left + w : r.Right - s;
            y = cy - h / 4;
            break;
        case 270:
            x = turnX;
            y = centred ? (r.Bottom - w) / 2 : right ? r.Bottom - w - s : r.Top + s;
            break;
        default:
            align = TA_CENTER | TA_BASELINE;
            x = turnX;
            y = cy + RoundToInt(std::sin(a) * q);
            break;
    }
    canvas.SetTextAlign(align);
    PaintCopies(
        [&](int dx, int dy, TColor colour) {
            canvas.Font()->SetColor(colour);
            // TextRect clips each copy to the inner rect.
            canvas.TextRect(r, x + dx, y + dy, text);
        },
        0, TPoint{-s, -s});
}

void TRzLabel::PaintTextOnArc(TCanvas& canvas) {
    const TPoint centre = CenterOfRotation();
    const TPoint radius = ArcRadius();
    // A label too small for an arc still draws its text on one of a pixel.
    const double rx = std::max(radius.X, 1), ry = std::max(radius.Y, 1);
    double t = FAngle * std::numbers::pi / 180;
    canvas.SetTextAlign(TA_CENTER | TA_BASELINE);
    const std::string text = ShownCaption();
    // Glyphs sit on an ellipse smaller by the text height so they stay inside the label.
    const int hY = canvas.TextHeight("Yy");
    // Each character advances by the same step; dividing it by rx turns it into an angle, so a
    // step of 10 on a radius of 100 moves 0.1 radians.
    const int step = canvas.TextWidth("w") + 2;
    for (size_t pos = 0; pos < text.size();) {
        const std::string_view ch = NextCharacter(text, pos);
        pos += ch.size();
        // At t = 0 the glyph sits straight above the centre; as t falls, sin(t) turns negative and
        // x grows, so the text runs clockwise.
        const int x = centre.X - RoundToInt(std::sin(t) * (rx - hY));
        const int y = centre.Y - RoundToInt(std::cos(t) * (ry - hY));
        // The orientation is in tenths of a degree, tilting each glyph to the arc at its point.
        canvas.Font()->SetOrientation(RoundToInt(t * 1800 / std::numbers::pi));
        auto draw = [&](int dx, int dy, TColor colour) {
            canvas.Font()->SetColor(colour);
            canvas.TextOut(x + dx, y + dy, ch);
        };
        // Disabled arc text is drawn as an embossed highlight and shadow pair instead of the gray
        // copy PaintCopies uses.
        if (Enabled()) {
            PaintCopies(draw, FShadowDepth, TPoint{0, 0});
        } else {
            draw(1, 1, clBtnHighlight);
            draw(0, 0, clBtnShadow);
        }
        t -= step / rx;
    }
}
