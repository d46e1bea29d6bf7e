// FillGradient: the colour bands of a gradient painted straight with the device brush.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "chart/foundation/TeeCanvas3D.h"
#include "platform/rtl/RtlMath.h"

namespace {

// The colour of band i of Steps between two colours, linear at balance 50, otherwise along the
// balance curve.
class TBandColors {
public:
    TBandColors(TColor start, TColor end, int64_t steps, int balance)
        : FSteps(steps), FBalance(balance) {
        const TColor s = ColorToRGB(start);
        const TColor e = ColorToRGB(end);
        for (int c = 0; c < 3; ++c) {
            FStart[c] = (s >> (8 * c)) & 0xFF;
            FDelta[c] = int((e >> (8 * c)) & 0xFF) - FStart[c];
        }
    }
    TColor operator()(int64_t i) const {
        int ch[3];
        if (FBalance == 50) {
            for (int c = 0; c < 3; ++c) ch[c] = FStart[c] + int(i * FDelta[c] / FSteps);
        } else {
            // Counts beyond an int (bands a pixel wide over billions of pixels) are halved
            // together: the curve depends on their ratio.
            int64_t steps = FSteps, index = i;
            while (steps >= INT_MAX) {
                steps /= 2;
                index /= 2;
            }
            const double f = GradientBalanceCurve(int(steps), FBalance, int(index));
            for (int c = 0; c < 3; ++c) ch[c] = FStart[c] + RoundToInt(FDelta[c] * f);
        }
        return RGB(uint8_t(ch[0]), uint8_t(ch[1]), uint8_t(ch[2]));
    }

private:
    int FStart[3];
    int FDelta[3];
    int64_t FSteps;
    int FBalance;
};

// The steps of a pattern that can change what the window shows, as a few ranges of step numbers:
// a step whose painted pixels in the window are painted again, alike, by a later step is left
// out, so a rectangle far larger than the surface (a wall at a high zoom) costs what the surface
// shows, not what the rectangle holds.
class TGradientSteps {
public:
    // The steps first..last - 1 (clipped to 0..Count - 1).
    void Add(int64_t first, int64_t last) {
        first = std::max<int64_t>(first, 0);
        last = std::min<int64_t>(last, FCount);
        if (first < last && FUsed < int(FRanges.size())) FRanges[FUsed++] = {first, last};
    }
    explicit TGradientSteps(int64_t count) : FCount(count) {}
    // Calls paint for each step kept, in order, once.
    template <class F>
    void ForEach(F paint) {
        std::sort(FRanges.begin(), FRanges.begin() + FUsed);
        int64_t next = 0;
        for (int i = 0; i < FUsed; ++i)
            for (int64_t k = std::max(next, FRanges[i].first); k < FRanges[i].second; ++k) {
                paint(k);
                next = k + 1;
            }
    }

private:
    int64_t FCount;
    std::array<std::pair<int64_t, int64_t>, 8> FRanges{};
    int FUsed = 0;
};

}  // namespace

void TTeeCanvas3D::FillGradient(const TRect& Rect, TColor StartColour, TColor EndColour,
                                TGradientDirection Direction, int Balance, int RadialX,
                                int RadialY) {
    const TRect r{std::min(Rect.Left, Rect.Right), std::min(Rect.Top, Rect.Bottom),
                  std::max(Rect.Left, Rect.Right), std::max(Rect.Top, Rect.Bottom)};
    if (Direction == gdRadial) {
        TTeeGradient radial;
        radial.SetStartColor(StartColour);
        radial.SetEndColor(EndColour);
        radial.SetBalance(Balance);
        radial.SetRadialX(RadialX);
        radial.SetRadialY(RadialY);
        radial.DrawRadial(*this, r);
        return;
    }
    switch (Direction) {
        case gdBottomTop:
        case gdRightLeft:
        case gdFromCenter:
        case gdFromTopLeft:
        case gdFromBottomLeft:
            std::swap(StartColour, EndColour);
            break;
        default:
            break;
    }
    const int64_t w = int64_t(r.Right) - r.Left;
    const int64_t h = int64_t(r.Bottom) - r.Top;
    TCanvas* canvas = BoundCanvas();
    // The part of the surface a fill can show, a little wider for the mapping's rounding.
    const TRect window = ShownWindow(r);
    const int64_t vx0 = int64_t(window.Left) - 2, vx1 = int64_t(window.Right) + 2;
    const int64_t vy0 = int64_t(window.Top) - 2, vy1 = int64_t(window.Bottom) + 2;
    TBrush* brush = Brush();
    const TColor savedColor = brush->Color();
    const TBrushStyle savedStyle = brush->Style();
    const int savedBkMode = canvas->BkMode();
    const TColor savedBkColor = canvas->BkColor();
    brush->SetStyle(bsSolid);
    bool first = true;
    auto fill = [&](TColor color, int64_t left, int64_t top, int64_t right, int64_t bottom) {
        if (first || brush->Color() != color) brush->SetColor(color);
        first = false;
        auto in = [](int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); };
        canvas->FillRect(TRect{in(left), in(top), in(right), in(bottom)});
    };

    switch (Direction) {
        case gdTopBottom:
        case gdBottomTop:
        case gdLeftRight:
        case gdRightLeft: {
            // Colour 0 lies at the bottom (or right) edge.
            const bool rows = Direction == gdTopBottom || Direction == gdBottomTop;
            const int64_t extent = rows ? h : w;
            // A gradient a pixel across is one band, painted all the same, in the colour at its
            // colour-0 edge.
            const int bands = int(std::min<int64_t>(extent, 256));
            if (bands <= 0) break;
            const TBandColors color(StartColour, EndColour, std::max(1, bands - 1), Balance);
            for (int i = 0; i < bands; ++i) {
                const int64_t from = extent * (i + 1) / bands;
                const int64_t to = extent * i / bands;
                if (rows) {
                    fill(color(i), r.Left, r.Bottom - from, r.Right, r.Bottom - to);
                } else {
                    fill(color(i), r.Right - from, r.Top, r.Right - to, r.Bottom);
                }
            }
            break;
        }
        case gdFromCenter: {
            // One-pixel frames from the outside in; the start colour ends in the middle. Frame k
            // has its edges k pixels in, each edge stopping at the middle; a frame whose moving
            // edges all stay outside the window shows what the next one shows.
            const int64_t hh = h / 2, hw = w / 2;
            const int64_t last = std::max(hh, hw);
            const TBandColors color(StartColour, EndColour, std::max<int64_t>(1, hw + hh), Balance);
            TGradientSteps steps(last + 1);
            steps.Add(std::max<int64_t>(0, vx0 - r.Left - 1), std::min(hw, vx1 - r.Left));
            steps.Add(std::max<int64_t>(0, r.Right - vx1 - 1), std::min(hw, r.Right - vx0));
            steps.Add(std::max<int64_t>(0, vy0 - r.Top - 1), std::min(hh, vy1 - r.Top));
            steps.Add(std::max<int64_t>(0, r.Bottom - vy1 - 1), std::min(hh, r.Bottom - vy0));
            steps.Add(last, last + 1);
            steps.ForEach([&](int64_t k) {
                const int64_t c = std::min(k, hh), d = std::min(k, hw);
                const TColor colour = color(c + d);
                const int64_t left = r.Left + d, right = r.Right - d;
                const int64_t top = r.Top + c, bottom = r.Bottom - c;
                fill(colour, left, top, left + 1, bottom);
                fill(colour, right - 1, top, right, bottom);
                fill(colour, left, top, right, top + 1);
                fill(colour, left, bottom - 1, right, bottom);
            });
            break;
        }
        case gdFromTopLeft:
        case gdFromBottomLeft: {
            // Sweeps away from the corner; rows are counted from the starting edge and turned
            // upside down for the bottom-left corner. Step t paints the column t pixels in (while
            // there is one) from the starting edge to row t, and row t up to that column, or
            // across when the columns have run out. Only the columns and rows in the window
            // change what it shows.
            const bool fromBottom = Direction == gdFromBottomLeft;
            auto row = [&](int64_t k) { return fromBottom ? r.Bottom - 1 - k : r.Top + k; };
            auto rows = [&](TColor k, int64_t x0, int64_t x1, int64_t k0, int64_t k1) {
                const int64_t a = row(k0), b = row(k1);
                fill(k, x0, std::min(a, b), x1, std::max(a, b) + 1);
            };
            const TBandColors color(StartColour, EndColour, std::max<int64_t>(1, w + h), Balance);
            const int64_t last = std::max<int64_t>(0, std::max(w, h) - 1);
            TGradientSteps steps(last + 1);
            steps.Add(vx0 - r.Left - 1, std::min(w, vx1 - r.Left));
            if (fromBottom)
                steps.Add(r.Bottom - vy1 - 1, std::min(h, r.Bottom - vy0));
            else
                steps.Add(vy0 - r.Top - 1, std::min(h, vy1 - r.Top));
            steps.Add(last, last + 1);
            steps.ForEach([&](int64_t t) {
                const int64_t i = std::min(t, w), j = std::min(t, h);
                const int64_t y = std::min(t, std::max<int64_t>(0, h - 1));
                const TColor k = color(i + j);
                if (t < w) rows(k, r.Left + t, r.Left + t + 1, 0, y);
                if (j < h) rows(k, r.Left, r.Left + std::min(i + 1, w), y, y);
            });
            break;
        }
        case gdDiagonalUp:
        case gdDiagonalDown: {
            TPen* pen = Pen();
            TPen saved;
            saved.Assign(pen);
            pen->SetStyle(psSolid);
            pen->SetWidth(1);
            pen->SetMode(pmCopy);
            // Line c joins two ends that have each moved c pixels: the first along the left
            // edge, then the far edge; the second along the near edge, then the right edge. Each
            // stops at the corner, so every line lies on the diagonal c pixels from the start
            // corner, and only the diagonals that cross the window show.
            const bool up = Direction == gdDiagonalUp;
            const int64_t bottom = up ? r.Bottom : r.Bottom - 1;
            const int64_t side = bottom - r.Top;  // how far an end runs up or down
            const int64_t lines = w + h;
            const int64_t steps = std::max<int64_t>(1, std::min<int64_t>(255, lines - 1));
            const TBandColors color(StartColour, EndColour, steps, Balance);
            TGradientSteps kept(lines);
            if (up)
                kept.Add(vx0 - r.Left + bottom - vy1 - 1, vx1 - r.Left + bottom - vy0 + 1);
            else
                kept.Add(vx0 - r.Left + vy0 - r.Top - 1, vx1 - r.Left + vy1 - r.Top + 1);
            kept.ForEach([&](int64_t c) {
                const int64_t along = std::min(c, side), across = std::min(c, w);
                const int64_t aX = r.Left + std::clamp<int64_t>(c - side, 0, w);
                const int64_t bY = std::clamp<int64_t>(c - w, 0, side);
                const TPoint a{int(aX), int(up ? bottom - along : r.Top + along)};
                const TPoint b{int(r.Left + across), int(up ? bottom - bY : r.Top + bY)};
                pen->SetColor(color(c * steps / lines));
                canvas->MoveTo(a.X, a.Y);
                // A line leaves out its last pixel: one that lies in the rectangle (along the top
                // edge going down) is taken by running the line a pixel further.
                const bool lastInside = b.X < r.Right && b.Y >= r.Top && b.Y < r.Bottom;
                if (lastInside)
                    canvas->LineTo(b.X + 1, up ? b.Y + 1 : b.Y - 1);
                else
                    canvas->LineTo(b.X, b.Y);
            });
            pen->Assign(&saved);
            break;
        }
        case gdRadial:
            break;
    }
    brush->SetColor(savedColor);
    brush->SetStyle(savedStyle);
    canvas->SetBkMode(savedBkMode);  // selecting the brush again set the background
    canvas->SetBkColor(savedBkColor);
}
