/*
 * Shapes, places and paints a balloon hint. PointerGeometry turns a corner and a window size into
 * a body rectangle and a pointer triangle; both BalloonRegionContains and Paint are built on it.
 * TRzBalloonBitmaps keeps one bitmap per corner, and for a corner with none it lends another
 * corner's bitmap with flags saying which axes to mirror. TRzCustomHintWindow::ActivateHint sets
 * the caption, grows the text rectangle into a window, places the window against the tip point and
 * flips the corner at the work area's edges. Paint then draws a bitmap, the balloon or a plain
 * box, followed by the wrapped text in HintTextRect.
 */
#include "controls/RzHintWindow.h"

#include <algorithm>

#include "controls/RzWrappedText.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Pen.h"

namespace {
// The narrowest window width; SetCaption and ActivateHint clamp to it both before and after
// OnSetHintWinSize.
constexpr int kMinWidth = 55;
// The height of the pointer band above or below the body.
constexpr int kBand = 20;

// With a lower corner the band is at the top and the body sits below the tip; with a left corner
// the body extends left of the tip. hcNone is neither lower nor left.
bool IsLower(TRzHintCorner c) { return c == hcLowerRight || c == hcLowerLeft; }
bool IsLeft(TRzHintCorner c) { return c == hcLowerLeft || c == hcUpperLeft; }
}  // namespace

// --- Geometry.

TRzPointerGeometry PointerGeometry(TRzHintCorner corner, int w, int h) {
    TRzPointerGeometry g;
    // Lower corners move the body down by the band, upper corners cut the band off the bottom, and
    // hcNone gives the whole window. For example, hcLowerRight in a 100 x 60 window gives a body
    // of (0,20)-(100,60).
    g.Body = IsLower(corner)                                   ? Rect(0, kBand, w, h)
             : corner == hcUpperLeft || corner == hcUpperRight ? Rect(0, 0, w, h - kBand)
                                                               : Rect(0, 0, w, h);
    // The tip sits 10 pixels in from the near side and one row inside the window's edge row, and
    // the base is 20 pixels wide along the body. J is the strip Paint fills in the body colour
    // after drawing the pointer. For example, hcLowerRight gives a base of (10,21)-(30,21), a tip
    // of (10,1) and J of (10,21)-(31,22).
    switch (corner) {
        case hcLowerRight:
            g.A = {10, 21}, g.T = {10, 1}, g.Q = {30, 21}, g.J = Rect(10, 21, 31, 22);
            break;
        case hcLowerLeft:
            g.A = {w - 10, 21}, g.T = {w - 10, 1}, g.Q = {w - 30, 21};
            g.J = Rect(w - 30, 21, w - 9, 22);
            break;
        case hcUpperLeft:
            g.A = {w - 10, h - 22}, g.T = {w - 10, h - 2}, g.Q = {w - 30, h - 22};
            g.J = Rect(w - 30, h - 23, w - 9, h - 21);
            break;
        case hcUpperRight:
            g.A = {10, h - 22}, g.T = {10, h - 2}, g.Q = {30, h - 22};
            g.J = Rect(10, h - 23, 31, h - 21);
            break;
        case hcNone:
            break;
    }
    return g;
}

namespace {
// Whether (x, y) lies in the triangle a, b, c, edges included.
bool InTriangle(TPoint a, TPoint b, TPoint c, int x, int y) {
    auto cross = [](TPoint p, TPoint q, int x, int y) {
        // Each cross product tells which side of one edge the point lies on. The point is outside
        // only if both signs occur, so either winding order works, and the 64-bit products keep
        // large coordinates from overflowing.
        return int64_t(q.X - p.X) * (y - p.Y) - int64_t(q.Y - p.Y) * (x - p.X);
    };
    const int64_t d1 = cross(a, b, x, y), d2 = cross(b, c, x, y), d3 = cross(c, a, x, y);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
}  // namespace

bool BalloonRegionContains(TRzHintCorner corner, int w, int h, int x, int y) {
    const TRzPointerGeometry g = PointerGeometry(corner, w, h);
    const TRect& b = g.Body;
    // Four rectangles that cut the body's corners round.
    const TRect parts[] = {
        Rect(b.Left, b.Top + 4, b.Right, b.Bottom - 4),
        Rect(b.Left + 4, b.Top, b.Right - 4, b.Bottom),
        Rect(b.Left + 2, b.Top + 1, b.Right - 2, b.Bottom - 1),
        Rect(b.Left + 1, b.Top + 2, b.Right - 1, b.Bottom - 2),
    };
    // A pixel is in the body if it is in any of the four rectangles. For example, the body's own
    // corner pixel (Left, Top) lies in none of them.
    for (const TRect& r : parts)
        if (r.Contains(x, y)) return true;
    // Without a pointer, only the body counts.
    if (corner == hcNone) return false;
    // The pointer, widened by a pixel so that its tip reaches the window's edge row.
    TPoint a = g.A, t = g.T, q = g.Q;
    // Each case moves the tip out to the edge row: row 0 for lower corners, row h - 1 for upper
    // ones. One base point or the tip also shifts a pixel in X.
    switch (corner) {
        case hcLowerRight:
            t.Y -= 1, q.X += 1;
            break;
        case hcLowerLeft:
            a.X += 1, t.X += 1, t.Y -= 1;
            break;
        case hcUpperLeft:
            a.X += 1, t.X += 1, t.Y += 1;
            break;
        case hcUpperRight:
            t.Y += 1, q.X += 1;
            break;
        case hcNone:
            break;
    }
    return InTriangle(a, t, q, x, y);
}

// --- Bitmaps.

TRzBalloonBitmaps::TRzBalloonBitmaps() {
    // Every slot holds a bitmap from construction on, so the four real corners are dereferenced
    // without null checks. Corner values 0 to 3 index the array.
    for (auto& b : FBitmaps) b = std::make_unique<TBitmap>();
}

TRzBalloonBitmaps::~TRzBalloonBitmaps() = default;

TBitmap* TRzBalloonBitmaps::Bitmap(TRzHintCorner corner) const {
    // hcNone has no slot, because it would index past the array, so it gives null.
    return corner == hcNone ? nullptr : FBitmaps[corner].get();
}

void TRzBalloonBitmaps::SetBitmap(TRzHintCorner corner, const TBitmap* value) {
    // A value is assigned into the slot's bitmap rather than replacing it, so pointers returned by
    // Bitmap stay valid. Passing the slot's own bitmap does nothing, and OnChange fires only after
    // an assignment.
    if (corner == hcNone || value == FBitmaps[corner].get()) return;
    FBitmaps[corner]->Assign(value);
    if (OnChange) OnChange(this);
}

void TRzBalloonBitmaps::Publish(TPublisher<TRzBalloonBitmaps>& p) {
    using B = TRzBalloonBitmaps;
    // In slot order.
    const std::pair<const char*, TRzHintCorner> corners[] = {{"LowerRight", hcLowerRight},
                                                             {"LowerLeft", hcLowerLeft},
                                                             {"UpperLeft", hcUpperLeft},
                                                             {"UpperRight", hcUpperRight}};
    // Init-captures: clang, the fuzzing build's compiler, takes no structured binding in a
    // capture list.
    for (const auto& [name, corner] : corners) {
        p.Object(
             name, [corner = corner](const B& b) { return b.Bitmap(corner); },
             [corner = corner](B& b, const TBitmap* value) { b.SetBitmap(corner, value); })
            .Stored([corner = corner](const B& b) { return !b.Bitmap(corner)->Empty(); });
    }
    p.Color("TransparentColor", &B::TransparentColor, &B::SetTransparentColor);
}

bool TRzBalloonBitmaps::AnySet() const {
    // True when any slot holds a picture; Paint then draws bitmaps instead of the painted balloon.
    return std::any_of(std::begin(FBitmaps), std::end(FBitmaps),
                       [](const auto& b) { return !b->Empty(); });
}

TBitmap* TRzBalloonBitmaps::Choose(TRzHintCorner corner, bool& mirrorX, bool& mirrorY) const {
    // The flags are cleared first, so every return, null included, leaves them defined.
    mirrorX = mirrorY = false;
    if (corner == hcNone) return nullptr;
    if (!FBitmaps[corner]->Empty()) return FBitmaps[corner].get();
    // For example, asking for hcLowerLeft when only UpperRight is set: UpperRight is neither left
    // nor lower, so both mirror flags come back true.
    for (TRzHintCorner c : {hcUpperRight, hcUpperLeft, hcLowerRight, hcLowerLeft}) {
        if (FBitmaps[c]->Empty()) continue;
        mirrorX = IsLeft(c) != IsLeft(corner);
        mirrorY = IsLower(c) != IsLower(corner);
        return FBitmaps[c].get();
    }
    return nullptr;
}

// --- The window.

TRzCustomHintWindow::TRzCustomHintWindow(TComponent* owner)
    : TComponent(owner),
      FFont(std::make_unique<TFont>()),
      FCanvasBitmap(std::make_unique<TBitmap>(1, 1)) {
    // The face name is the window's own default; the font mapping replaces it.
    FFont->SetName("Tohoma");
    FFont->SetSize(8);
}

TRzCustomHintWindow::~TRzCustomHintWindow() = default;

void TRzCustomHintWindow::SetFont(const TFont* value) { FFont->Assign(value); }

TCanvas* TRzCustomHintWindow::Canvas() const {
    TCanvas* canvas = FCanvasBitmap->Canvas();
    // The font and clear brush are set again on each call, so changes an earlier user made to the
    // shared canvas do not carry over.
    canvas->SetFont(FFont.get());
    canvas->Brush()->SetStyle(bsClear);
    return canvas;
}

void TRzCustomHintWindow::SetCaption(const std::string& value) {
    if (value == FCaption) return;
    FCaption = value;
    TCanvas* canvas = Canvas();
    const TSize extent = CaptionExtent();
    TRect r = Rect(0, 0, extent.cx, extent.cy);
    if (OnSetHintRect) OnSetHintRect(this, canvas, r, FCaption, FEffectiveCorner);
    // The width is clamped before the size event and again after it, so the handler sees at least
    // 55 and cannot go below it. For example, text 30 wide gives a width of 55.
    int w = std::max(r.Width(), kMinWidth), h = r.Height();
    if (OnSetHintWinSize) OnSetHintWinSize(this, canvas, w, h, FCaption, FEffectiveCorner);
    w = std::max(w, kMinWidth);
    FBoundsRect.Bottom = FBoundsRect.Top + h;
    FBoundsRect.Right = FBoundsRect.Left + w;
}

TSize TRzCustomHintWindow::CaptionExtent() const {
    return WrapText(*Canvas(), FCaption, FCaptionWidth).Extent;
}

TPoint TRzCustomHintWindow::HintTip(const TRect& control, TPoint cursor) const {
    // Both sides must be within the threshold. With 80, a 60 x 20 button gets its centre and a 200
    // x 20 one gets the cursor; without the balloon, the cursor is always used.
    if (FShowBalloon && control.Width() <= FCenterThreshold && control.Height() <= FCenterThreshold)
        return Point(control.Left + control.Width() / 2, control.Top + control.Height() / 2);
    return cursor;
}

namespace {
// How far in from the body's edge a hint's text starts, across and down, with or without the
// balloon; ActivateHint grows the text rectangle by HintGrowth on every side.
constexpr int HintTextInset(bool balloon) { return balloon ? 8 : 2; }
constexpr int HintTextDrop(bool balloon) { return balloon ? 4 : 2; }
constexpr int HintGrowth(bool balloon) { return balloon ? 4 : 2; }
}  // namespace

void TRzCustomHintWindow::ActivateHint(TRect r, const std::string& hint, TPoint tip,
                                       const std::function<TRect(TPoint)>& workAreaAt) {
    // Each activation starts from the configured corner, so a flip made for an earlier hint does
    // not carry over.
    FEffectiveCorner = FCorner;
    // SetCaption runs first, so the events below see the new FCaption. The size it sets is then
    // replaced by the placement here.
    SetCaption(hint);
    if (OnSetHintRect) OnSetHintRect(this, Canvas(), r, hint, FEffectiveCorner);
    FBoundsRect = r;
    const bool balloon = FShowBalloon && FCorner != hcNone;
    const int grow = HintGrowth(balloon);
    // The rectangle grows on every side, then by the band on the pointer's side. For example, a
    // 100 x 30 text rectangle with the balloon and hcUpperRight becomes 108 x 58.
    r = Rect(r.Left - grow, r.Top - grow, r.Right + grow, r.Bottom + grow);
    if (FShowBalloon) {
        if (IsLower(FCorner)) r.Top -= kBand;
        if (FCorner == hcUpperLeft || FCorner == hcUpperRight) r.Bottom += kBand;
    }
    // With a pointer, only the size is kept and the top-left moves to the tip; the corner switch
    // below places the window relative to it.
    if (balloon) r = Bounds(tip.X, tip.Y, r.Width(), r.Height());
    int w = std::max(r.Width(), kMinWidth), h = r.Height();
    if (OnSetHintWinSize) OnSetHintWinSize(this, Canvas(), w, h, hint, FEffectiveCorner);
    w = std::max(w, kMinWidth);
    // Without the balloon, placement uses the lower-right layout, but Paint draws no pointer.
    if (!FShowBalloon) FEffectiveCorner = hcLowerRight;

    // The tip lies 10 pixels in from the body's near end.
    TPoint p;
    // p is the window's top-left. For example, with the tip at (500, 300) and a 108 x 58 window,
    // hcLowerRight gives (490, 300) and hcUpperLeft gives (402, 242).
    switch (FEffectiveCorner) {
        case hcLowerLeft:
            p = {r.Left - w + 10, r.Top};
            break;
        case hcUpperLeft:
            p = {r.Left - w + 10, r.Top - h};
            break;
        case hcUpperRight:
            p = {r.Left - 10, r.Top - h};
            break;
        default:
            p = {r.Left - 10, r.Top};
            break;
    }
    // Flips at the edges of the work area the window starts on, each seeing the ones before.
    const TRect workArea = workAreaAt(p);
    TRzHintCorner& c = FEffectiveCorner;
    // If the window is above the work area, an upper corner becomes the matching lower one and the
    // window drops to the tip's row. The next test may send it back up.
    if (p.Y < workArea.Top) {
        if (c == hcUpperRight) c = hcLowerRight;
        if (c == hcUpperLeft) c = hcLowerLeft;
        p.Y = r.Top;
    }
    if (p.Y + h > workArea.Bottom) {
        if (c == hcLowerRight) c = hcUpperRight;
        if (c == hcLowerLeft) c = hcUpperLeft;
        p.Y = r.Top - h;
    }
    // Past the right edge, right corners become left ones and the window ends one pixel left of
    // r.Left. Past the left edge it starts one pixel right of it.
    if (p.X + w > workArea.Right) {
        if (c == hcLowerRight) c = hcLowerLeft;
        if (c == hcUpperRight) c = hcUpperLeft;
        p.X = r.Left - w - 1;
    }
    if (p.X < workArea.Left) {
        if (c == hcLowerLeft) c = hcLowerRight;
        if (c == hcUpperLeft) c = hcUpperRight;
        p.X = r.Left + 1;
    }
    // Paint takes its width and height from this rectangle.
    FBoundsRect = Bounds(p.X, p.Y, w, h);
}

int TRzCustomHintWindow::TextRectGrowth() const {
    const bool balloon = FShowBalloon && FCorner != hcNone;
    // Twice the gap between the text inset and the growth ActivateHint adds: 2 * (8 - 4) = 8 with
    // the balloon, 2 * (2 - 2) = 0 without.
    return 2 * (HintTextInset(balloon) - HintGrowth(balloon));
}

TRect TRzCustomHintWindow::HintTextRect(TRect body) const {
    // Uses the effective corner, so a hint whose corner is hcNone gets the plain insets.
    const bool balloon = FShowBalloon && FEffectiveCorner != hcNone;
    const int dx = HintTextInset(balloon), dy = HintTextDrop(balloon);
    int offset = 0;
    // The rectangle shifts but does not shrink here. Left-justified text moves right by the inset
    // and right-justified text moves left. Centred text moves right only in a balloon wider than
    // the caption width. For example, a balloon body of (0,20)-(108,78), left-justified, becomes
    // (8,24)-(116,82).
    switch (FAlignment) {
        case taLeftJustify:
            offset = dx;
            break;
        case taRightJustify:
            offset = -dx;
            break;
        case taCenter:
            offset = balloon && FCaptionWidth < body.Width() ? dx : 0;
            break;
    }
    body = Rect(body.Left + offset, body.Top + dy, body.Right + offset, body.Bottom + dy);
    // Narrowed to the caption width, but never below the width the text was measured at: a word
    // wider than the caption width (a path) stands on a line of its own, and a caption width of
    // 0 or less does not wrap at all; the window was made that wide, and the text is drawn
    // clipped to this rectangle.
    const int width = std::max(FCaptionWidth, CaptionExtent().cx);
    // Continuing that example with a caption width of 100 and text 90 wide: the width is 100, so
    // the right edge moves to 108.
    if (width < body.Width()) {
        if (FAlignment == taRightJustify)
            body.Left = body.Right - width;
        else
            body.Right = body.Left + width;
    }
    return body;
}

TBitmap* TRzCustomHintWindow::BitmapsUsed() const {
    bool mx, my;
    // Null unless a bitmap set is linked and any slot holds a picture; the mirror flags are not
    // used here.
    return FBitmaps && FBitmaps->AnySet() ? FBitmaps->Choose(FEffectiveCorner, mx, my) : nullptr;
}

void TRzCustomHintWindow::PaintBalloonBitmap(TCanvas& canvas, int w, int h) {
    bool mirrorX, mirrorY;
    TBitmap* source = FBitmaps->Choose(FEffectiveCorner, mirrorX, mirrorY);
    if (!source) return;
    // Mirrored along an axis by reading the source backwards along it.
    TBitmap work(w, h);
    const int sw = source->Width(), sh = source->Height();
    TCanvas& from = *source->Canvas();
    // Nearest-neighbour scaling to the window size: target column x reads column x * sw / w, so a
    // 50-wide source in a 100-wide window reads each column twice. Mirroring reflects the index;
    // for example, x 0 reads column 49.
    for (int y = 0; y < h; ++y) {
        int sy = y * sh / h;
        if (mirrorY) sy = sh - 1 - sy;
        for (int x = 0; x < w; ++x) {
            int sx = x * sw / w;
            if (mirrorX) sx = sw - 1 - sx;
            work.Canvas()->SetPixel(x, y, from.Pixel(sx, sy));
        }
    }
    // The window is cleared to white before the bitmap is drawn, with TransparentColor as the mask
    // colour.
    canvas.Brush()->SetColor(clWhite);
    canvas.FillRect(Rect(0, 0, w, h));
    BlitThroughMask(canvas, work, Rect(0, 0, w, h), FBitmaps->TransparentColor(), Rect(0, 0, w, h));
}

void TRzCustomHintWindow::Paint(TCanvas& canvas) {
    const int w = FBoundsRect.Width(), h = FBoundsRect.Height();
    // Without the balloon the corner counts as hcNone, so the geometry's body is the whole window.
    const TRzHintCorner corner = FShowBalloon ? FEffectiveCorner : hcNone;
    canvas.Brush()->SetColor(FColor);
    canvas.Pen()->SetColor(clBlack);
    canvas.Pen()->SetWidth(1);
    canvas.SetFont(FFont.get());
    TRzPointerGeometry g = PointerGeometry(corner, w, h);
    TRect body = g.Body;
    // The rect event can reshape the body here too. The text rectangle and its clip follow the
    // changed body, while the pointer keeps its geometry.
    if (OnSetHintRect) OnSetHintRect(this, &canvas, body, FCaption, corner);

    // Bitmaps take precedence whenever any is set, even with ShowBalloon off; after them comes the
    // drawn balloon, then the plain box.
    if (FBitmaps && FBitmaps->AnySet()) {
        PaintBalloonBitmap(canvas, w, h);
    } else if (FShowBalloon) {
        canvas.FillRect(body);
        PaintOutlineBox(canvas, body, FFrameColor);
        const TRect& b = body;
        const TPoint corners[] = {
            {b.Left + 1, b.Top + 2},     {b.Left + 1, b.Top + 3},     {b.Left + 2, b.Top + 1},
            {b.Left + 3, b.Top + 1},     {b.Right - 4, b.Top + 1},    {b.Right - 3, b.Top + 1},
            {b.Right - 2, b.Top + 2},    {b.Right - 2, b.Top + 3},    {b.Right - 2, b.Bottom - 4},
            {b.Right - 2, b.Bottom - 3}, {b.Right - 3, b.Bottom - 2}, {b.Right - 4, b.Bottom - 2},
            {b.Left + 3, b.Bottom - 2},  {b.Left + 2, b.Bottom - 2},  {b.Left + 1, b.Bottom - 3},
            {b.Left + 1, b.Bottom - 4}};
        // Sixteen frame-coloured pixels, four at each corner, draw the rounded steps just inside
        // the outline.
        for (const TPoint& pt : corners) canvas.SetPixel(pt.X, pt.Y, FFrameColor);
        // The pointer is drawn after the body, with a frame-coloured outline and a body-coloured
        // fill; J is then filled where pointer and body meet.
        if (corner != hcNone) {
            const TPoint pointer[] = {g.A, g.T, g.Q};
            canvas.Pen()->SetColor(FFrameColor);
            canvas.Brush()->SetColor(FColor);
            canvas.Polygon(pointer);
            canvas.FillRect(g.J);
        }
    } else {
        // The plain hint: a one-pixel frame round the whole window.
        canvas.FillRect(Rect(0, 0, w, h));
        PaintOutlineBox(canvas, Rect(0, 0, w, h), FFrameColor);
    }
    // The text, on a transparent background that is restored afterwards.
    const TRect text = HintTextRect(body);
    const int oldMode = canvas.BkMode();
    canvas.SetBkMode(TRANSPARENT);
    // The lines as measured, wrapped at the caption width. A line wider than the caption width
    // fills the rectangle and may reach past it by the overhang of a letter: its clip runs to
    // the body's sides.
    const TWrappedText lines = WrapText(canvas, FCaption, FCaptionWidth);
    TRect clip = text;
    // For example, with a caption width of 100 and an unbreakable 140-wide word, the extent
    // exceeds 100, so the clip widens to the body's sides.
    if (lines.Extent.cx > FCaptionWidth) {
        clip.Left = std::min(text.Left, body.Left);
        clip.Right = std::max(text.Right, body.Right);
    }
    DrawWrappedText(canvas, text, lines, FAlignment, clip);
    canvas.SetBkMode(oldMode);
}
