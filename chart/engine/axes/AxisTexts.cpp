// Label and title texts of an axis: aligned to the axis by side and angle, lines stacked so the
// block starts (or ends) at the requested point, the frame box of a title or label item behind,
// the chart's chance to move, change or cancel the text, and raised exponents.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include "chart/engine/axes/AxisItems.h"
#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/NamedPartGuard.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeBlend.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/WrittenTexts.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/ValueGuard.h"

namespace {

// Puts the font's size back on every path.
class TFontHeightRestore {
public:
    explicit TFontHeightRestore(TFont& font) : FFont(font), FHeight(font.Height()) {}
    ~TFontHeightRestore() { FFont.SetHeight(FHeight); }
    TFontHeightRestore(const TFontHeightRestore&) = delete;
    TFontHeightRestore& operator=(const TFontHeightRestore&) = delete;

private:
    TFont& FFont;
    int FHeight;
};

// The text alignment is left again after each text, whatever happened.
class TAlignmentReset {
public:
    explicit TAlignmentReset(TCanvas3D& canvas) : FCanvas(canvas) {}
    ~TAlignmentReset() { FCanvas.SetTextAlignment(TA_LEFT); }
    TAlignmentReset(const TAlignmentReset&) = delete;
    TAlignmentReset& operator=(const TAlignmentReset&) = delete;

private:
    TCanvas3D& FCanvas;
};

// The pieces of a text between carriage returns; a last piece after the final separator counts
// only when it is not empty, as for measuring.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\r', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

constexpr unsigned Horizontals = TA_LEFT | TA_RIGHT | TA_CENTER;

// Calls piece(x, y, text) for each part of a level line written at depth z with its exponent
// raised, in the canvas' font and alignment as each part is written: the mantissa, then the
// exponent smaller and raised, a pixel after it, the two aligned as one text, each written from its
// left end. The drawing and the box a click and the layout take share it, so the box holds what is
// drawn. The offsets are meant on the screen: seen from behind (or below) the chart's x (or y)
// runs the other way there, and the exponent stood before its mantissa (or under it).
template <class F>
void ExponentPieces(TCanvas3D& c, int x, int y, int z, std::string_view text, F&& piece) {
    const size_t e = text.find_first_of("Ee");
    if (e == std::string_view::npos) {
        piece(x, y, text);
        return;
    }
    const unsigned alignment = c.GetTextAlignment();
    const std::string_view mantissa = text.substr(0, e), exponent = text.substr(e + 1);
    const int h = c.MeasureLineHeight();
    const TPoint at = c.ProjectPoint(x, y, z);
    const int screenX = c.ProjectPoint(x + 100, y, z).X < at.X ? -1 : 1;
    const int screenY = c.ProjectPoint(x, y + 100, z).Y < at.Y ? -1 : 1;
    const int raised = y - screenY * ExponentLift(h);
    TFont& font = *c.Font();
    const int smaller = ExponentFontSize(font.Size());
    int exponentWidth = 0;
    {
        const TFontHeightRestore restore(font);
        font.SetSize(smaller);
        exponentWidth = c.MeasureTextWidth(exponent);
    }
    const int mantissaWidth = c.MeasureTextWidth(mantissa);
    const int whole = mantissaWidth + 1 + exponentWidth;
    const unsigned horizontal = alignment & Horizontals;
    const int left = horizontal == TA_RIGHT    ? x - screenX * whole
                     : horizontal == TA_CENTER ? x - screenX * (whole / 2)
                                               : x;
    c.SetTextAlignment((alignment & ~Horizontals) | TA_LEFT);
    piece(left, y, mantissa);
    {
        const TFontHeightRestore restore(font);
        font.SetSize(smaller);
        piece(left + screenX * (mantissaWidth + 1), raised, exponent);
    }
    c.SetTextAlignment(alignment);
}

// The box about both, where a starts empty (right of its left).
TRect Joined(const TRect& a, const TRect& b) {
    if (a.Right < a.Left) return b;
    if (b.Right < b.Left) return a;
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

// The screen box of a level line written with its exponent raised, at depth z.
TRect ExponentTextBox(TCanvas3D& c, int x, int y, int z, std::string_view text) {
    TRect box{0, 0, -1, -1};
    ExponentPieces(c, x, y, z, text, [&](int px, int py, std::string_view piece) {
        box = Joined(box, c.TextBoxAtZ(px, py, z, piece));
    });
    return box;
}

// How far, on each side of the screen, a block's level lines written with their exponents raised
// reach past the same lines written whole, each from its point one step further on from (x, y) at
// depth z: the room a frame laid out for the whole lines grows by. A turned view writes the
// exponent's pieces from where their own points project: tilted, they stand aslant from the line.
TRect ExponentOverreach(TCanvas3D& c, int x, int y, int z, std::string_view text, TPoint step,
                        unsigned align) {
    TRect grow{0, 0, 0, 0};
    const unsigned alignment = c.GetTextAlignment();
    c.SetTextAlignment(align);
    for (const std::string_view line : LinesOf(text)) {
        x += step.X;
        y += step.Y;
        const TRect whole = c.TextBoxAtZ(x, y, z, line), pieces = ExponentTextBox(c, x, y, z, line);
        grow = TRect{std::max(grow.Left, whole.Left - pieces.Left),
                     std::max(grow.Top, whole.Top - pieces.Top),
                     std::max(grow.Right, pieces.Right - whole.Right),
                     std::max(grow.Bottom, pieces.Bottom - whole.Bottom)};
    }
    c.SetTextAlignment(alignment);
    return grow;
}

// The frame box of a title or label item for a block of n lines placed at (x, y), each line one
// step (a move on the surface the box lies on) further on, with the given alignment and angle:
// the text's widest line by n lines, one "W" wider on each side, grown by the steps' share along
// the text where the lines do not follow straight across it (a level label's lines kept to an
// axis a tilt slants). For angles other than 0 the box is the unturned one that is drawn turned
// about its centre, so its centre is the centre of the turned block: the mean of the lines'
// points, moved in the text's own frame by the alignment (along the text) and by half a line
// (across it).
TRect TextFrameBox(TTeeCanvas& c, std::string_view text, int x, int y, TPoint step, int n,
                   unsigned align, int angle) {
    const int h = c.MeasureLineHeight();
    int lineCount = 0;
    const int v = MultiLineTextWidth(c, text, lineCount);
    const double a = angle * std::numbers::pi / 180, cosine = std::cos(a), sine = std::sin(a);
    // The text's direction is (cos, -sin) on the surface, its downward direction (sin, cos).
    const double stepAlong = step.X * cosine - step.Y * sine,
                 stepAcross = step.X * sine + step.Y * cosine;
    const int spread = RoundToInt((n - 1) * std::abs(stepAlong));
    // The lines' own height, and the steps between them (a line's height unless a turned view
    // draws them further apart on the screen).
    const int C = h + RoundToInt((n - 1) * std::abs(stepAcross));
    const int t = c.MeasureTextWidth("W") / 2;
    const unsigned horizontal = align & Horizontals;
    const double along = horizontal == TA_RIGHT ? -v / 2.0 : horizontal == TA_CENTER ? 0 : v / 2.0;
    const double across = (align & TA_BOTTOM) == TA_BOTTOM ? -h / 2.0 : h / 2.0;
    const double cx = x + step.X * (n + 1) / 2.0 + along * cosine + across * sine;
    const double cy = y + step.Y * (n + 1) / 2.0 - along * sine + across * cosine;
    TRect r;
    r.Left = RoundToInt(cx - (v + spread) / 2.0) - t;
    r.Right = r.Left + v + spread + 2 * t;
    r.Top = RoundToInt(cy - C / 2.0);
    r.Bottom = r.Top + C;
    return r;
}

// The frame box as it is drawn and clicked. Turned, the box is turned about its centre taken in
// whole pixels and its corners are rounded to the nearest pixel, while the glyphs are turned on
// their own: the edges came up to a pixel or two inside the glyphs' cells, and a last line's
// descender, which a level frame holds within its pen, crossed it and was not taken by a click.
// Drawn at a slant it is two pixels wider on each side. The room laid out for a text whose box is
// not painted keeps the box as measured, as stored charts had it; a painted frame has its room
// where it is painted.
TRect DrawnFrameBox(TRect r, int angle) {
    if (angle % 90 == 0) return r;
    return TRect{r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2};
}

// The screen box of a frame drawn turned by angle about the box' centre: where it is painted.
TRect TurnedFrameBounds(const TRect& r, int angle) {
    if (angle == 0) return r;
    const auto corners = RectCornersRotated(r, angle);
    return BoundsOfPoints(corners);
}

// The screen box a frame drawn over the box b paints: its pen astride the edges (a pixel past
// the far ones for the thinnest), its shadow moved by its offset with its blur as wide again.
TRect PaintedFrameReach(const TTeeCustomShape& shape, const TRect& b) {
    const TShapeDrawnParts parts = DrawnPartsOf(shape);
    const int pen = parts.PenWidth > 1 ? parts.PenWidth / 2 : 0;
    TRect painted{b.Left - pen, b.Top - pen, b.Right + pen + 1, b.Bottom + pen + 1};
    if (parts.Shadow) {
        const int blur = std::max(std::abs(parts.ShadowX), std::abs(parts.ShadowY));
        painted = Joined(
            painted,
            TRect{painted.Left + parts.ShadowX - blur, painted.Top + parts.ShadowY - blur,
                  painted.Right + parts.ShadowX + blur, painted.Bottom + parts.ShadowY + blur});
    }
    return painted;
}

// The step between a text's lines as its frame box takes it. A title's or a slanted text's lines
// follow straight across the text: a move along it is the rounding of the chart's pixels, and
// would shift and widen the box. A level or upright label's lines keep to an axis a tilt may
// slant, and the box grows to hold them.
TPoint FrameStep(TPoint step, int angle, bool title) {
    if (!title && angle % 90 == 0) return step;
    const double a = angle * std::numbers::pi / 180, sine = std::sin(a), cosine = std::cos(a);
    const double across = step.X * sine + step.Y * cosine;
    return TPoint{RoundToInt(across * sine), RoundToInt(across * cosine)};
}

// The move in the chart's pixels from one line of a text to the next. Texts stay level on the
// screen whatever the view; a view tilted about the screen turns the chart's y (or x) aslant.
// A slanted text's lines follow one another across the text, down its glyphs as they stand on
// the screen, where the room across the axis is measured for them: stacked one line lower on the
// screen they ran into one another (half a line apart across the text at 60) or came last-first
// (at 135), and stepped along the chart's y alone, tilted, ran on along their own baseline. A
// title's lines, in its own room, follow straight under one another on the screen, in the frame
// box it is taken by, laid out there. A level or upright label's lines keep to the axis' line,
// aslant with it, so that the lower ones do not reach across it.
TPoint LineStep(TCanvas3D& c, int x, int y, int z, int step, int angle, bool title) {
    const bool acrossX = angle == 90 || angle == 270;  // lines stack along x
    if (!title && angle % 90 == 0) return acrossX ? TPoint{step, 0} : TPoint{0, step};
    const TPoint at = c.ProjectPoint(x, y, z), alongX = c.ProjectPoint(x + 100, y, z),
                 alongY = c.ProjectPoint(x, y + 100, z);
    if (angle % 90 != 0) {
        // One line down across the text on the screen, turned into the chart's pixels through
        // how the chart's x and y show there.
        const double a = angle * std::numbers::pi / 180;
        const double wantX = std::abs(step) * std::sin(a), wantY = std::abs(step) * std::cos(a);
        const double xx = alongX.X - at.X, xy = alongX.Y - at.Y, yx = alongY.X - at.X,
                     yy = alongY.Y - at.Y;
        const double det = xx * yy - yx * xy;
        if (std::abs(det) < 1) return TPoint{RoundToInt(wantX), RoundToInt(wantY)};
        return TPoint{RoundToInt(100 * (wantX * yy - yx * wantY) / det),
                      RoundToInt(100 * (xx * wantY - wantX * xy) / det)};
    }
    if (acrossX) {
        const int down = alongY.Y - at.Y;
        if (down == 0) return TPoint{step, 0};
        return TPoint{step, RoundToInt(-step * double(alongX.Y - at.Y) / down)};
    }
    const int right = alongX.X - at.X;
    if (right == 0) return TPoint{0, step};
    return TPoint{RoundToInt(-step * double(alongY.X - at.X) / right), step};
}

// The screen bounds of a block of lines placed at (x, y) and depth z, each line written one step
// further on with the given alignment and angle: each line's box where its point projects, by
// the alignment, turned about the point counter-clockwise on the screen as the glyphs are.
TRect PlacedTextBounds(TCanvas3D& c, int x, int y, int z,
                       const std::vector<std::string_view>& lines, unsigned align, int step,
                       int angle, bool title, bool exponents) {
    const int h = c.MeasureLineHeight();
    const double a = angle * std::numbers::pi / 180, cosine = std::cos(a), sine = std::sin(a);
    TRect bounds{0, 0, -1, -1};
    const TPoint next = LineStep(c, x, y, z, step, angle, title);
    for (const std::string_view line : lines) {
        x += next.X;
        y += next.Y;
        if (exponents && angle == 0) {
            // Written level with its exponent raised above the line's top.
            const unsigned alignment = c.GetTextAlignment();
            c.SetTextAlignment(align);
            bounds = Joined(bounds, ExponentTextBox(c, x, y, z, line));
            c.SetTextAlignment(alignment);
            continue;
        }
        const TPoint p = c.ProjectPoint(x, y, z);
        const int w = c.MeasureTextWidth(line);
        const unsigned horizontal = align & Horizontals;
        const int left = horizontal == TA_RIGHT ? -w : horizontal == TA_CENTER ? -w / 2 : 0;
        const int top = (align & TA_BOTTOM) == TA_BOTTOM ? -h : 0;
        for (const int dx : {left, left + w})
            for (const int dy : {top, top + h}) {
                const int cx = p.X + RoundToInt(dx * cosine + dy * sine);
                const int cy = p.Y + RoundToInt(-dx * sine + dy * cosine);
                if (bounds.Right < bounds.Left) {
                    bounds = TRect{cx, cy, cx, cy};
                    continue;
                }
                bounds = TRect{std::min(bounds.Left, cx), std::min(bounds.Top, cy),
                               std::max(bounds.Right, cx), std::max(bounds.Bottom, cy)};
            }
    }
    return bounds;
}

// Which of the chart's directions the screen shows the other way about (x, y, z): x grows
// leftward there seen from behind, y upward seen from below. Offsets meant on the screen, where
// the glyphs stand, go the other way in the chart's pixels along a direction turned around.
struct TScreenTurn {
    bool X = false, Y = false;
    int SignX() const { return X ? -1 : 1; }
    int SignY() const { return Y ? -1 : 1; }
    // The direction across an axis (y for a horizontal one): its outward side as the screen
    // shows it is the other one when that direction is turned around.
    bool Across(bool horizontal) const { return horizontal ? Y : X; }
    // The direction lines stack along (x for lines turned upright).
    bool Along(bool acrossX) const { return acrossX ? X : Y; }
};

TScreenTurn ScreenTurnAbout(TCanvas3D& c, int x, int y, int z) {
    const TPoint at = c.ProjectPoint(x, y, z);
    return TScreenTurn{c.ProjectPoint(x + 100, y, z).X < at.X,
                       c.ProjectPoint(x, y + 100, z).Y < at.Y};
}

// Where a block of lines written at a slant from its point (each line's top left, the next line
// one line further down across the text) must start, on the screen, so that it stands against its
// tick on the axis' outer side: the corner of the block nearest the line lands on the point, which
// is the tick on the row's inner edge. Written from its point as it comes, a text that runs toward
// the plot, or whose lines stack toward it, would cross the line while its room stays empty. Where
// several corners lie equally near the line (lines stacked along a vertical axis), the block
// stands centred on the tick along the axis.
TPoint SlantedBlockStart(TCanvas3D& c, std::string_view text, int angle, bool horizontal,
                         bool outerSide) {
    const int h = c.MeasureLineHeight();
    const double a = angle * std::numbers::pi / 180, cosine = std::cos(a), sine = std::sin(a);
    // Outward on the screen: up or down beside a horizontal axis, right or left of a vertical one.
    const double outward = horizontal ? (outerSide ? -1 : 1) : (outerSide ? 1 : -1);
    double nearest = 0, alongSum = 0;
    int ties = 0, line = 0;
    for (const std::string_view piece : LinesOf(text)) {
        const int w = c.MeasureTextWidth(piece);
        for (const int s : {0, w})
            for (const int t : {0, h}) {
                // Along the text (cos, -sin), down across it (sin, cos), one line further each.
                const double cx = s * cosine + (t + line * h) * sine;
                const double cy = -s * sine + (t + line * h) * cosine;
                const double across = outward * (horizontal ? cy : cx);
                const double along = horizontal ? cx : cy;
                if (ties == 0 || across < nearest - 0.5) {
                    nearest = across;
                    alongSum = along;
                    ties = 1;
                } else if (across <= nearest + 0.5) {
                    alongSum += along;
                    ++ties;
                }
            }
        ++line;
    }
    if (ties == 0) return TPoint{0, 0};
    const int along = RoundToInt(alongSum / ties), across = RoundToInt(outward * nearest);
    return horizontal ? TPoint{-along, -across} : TPoint{-across, -along};
}

}  // namespace

int LabelFrameOverreach(TTeeCanvas& c, std::string_view text, bool horizontal, int angle) {
    const int n = int(LinesOf(text).size());
    if (n == 0) return 0;
    // The box as it is drawn, its lines one line apart across the text; the text's block is as
    // wide as its widest line, and the two are centred on one another.
    const int h = c.MeasureLineHeight();
    const double a = angle * std::numbers::pi / 180, sine = std::abs(std::sin(a)),
                 cosine = std::abs(std::cos(a));
    const TPoint step{RoundToInt(h * std::sin(a)), RoundToInt(h * std::cos(a))};
    const TRect r = DrawnFrameBox(TextFrameBox(c, text, 0, 0, step, n, TA_LEFT, angle), angle);
    int lines = 0;
    const double width = MultiLineTextWidth(c, text, lines), height = double(h) * n;
    const double frameWidth = r.Right - r.Left, frameHeight = r.Bottom - r.Top;
    // Across the axis: the screen's y beside a horizontal axis, its x beside a vertical one.
    const double frame = horizontal ? frameWidth * sine + frameHeight * cosine
                                    : frameWidth * cosine + frameHeight * sine;
    const double block =
        horizontal ? width * sine + height * cosine : width * cosine + height * sine;
    // The pen is painted on the box' far edges too.
    return std::max(0, int(std::ceil((frame - block) / 2 - 1e-9))) + 1;
}

int FramePenAndShadowReach(const TTeeCustomShape& shape) {
    const TShapeDrawnParts parts = DrawnPartsOf(shape);
    if (!parts.Box) return 0;
    // A pen is painted astride the box' edge.
    int reach = parts.PenWidth > 1 ? parts.PenWidth / 2 : 0;
    if (parts.Shadow) reach += std::max(std::abs(parts.ShadowX), std::abs(parts.ShadowY));
    return reach;
}

// A label's screen box grown on each side by the share of its size that labels keep free.
static TRect DepthLabelKeptFree(TRect box, int separation) {
    const int dx = int(std::trunc((box.Right - box.Left) * 0.01 * separation));
    const int dy = int(std::trunc((box.Bottom - box.Top) * 0.01 * separation));
    return TRect{box.Left - dx, box.Top - dy, box.Right + dx, box.Bottom + dy};
}

bool TChartAxis::DepthLabelMeetsEarlierAxes(const TRect& box) {
    // Every other axis, the users' own ones too, is drawn before the depth axes: their boxes
    // are those of this pass (a side axis whose texts wait until after the series has placed
    // them already). In perspective the bottom axis' last label, centred on the axis' end,
    // reaches with its outer half into the depth labels' row at the chart's front corner; the
    // depth axis at the top starts its row at the left axis' top label, which an inverted depth
    // or a turned view brings its first label onto; an axis of the user's beside the plot
    // writes its labels where the depth labels' row runs.
    bool met = false;
    FHost->ForEachAxis([&](TChartAxis& other) {
        if (met || other.IsDepthAxis || !FHost->AxisIsShown(other)) return;
        met = std::any_of(other.FLabelBoxes.begin(), other.FLabelBoxes.end(),
                          [&box](const TRect& r) { return BoxesMeet(box, r); });
    });
    return met;
}

bool TChartAxis::DepthLabelCrowded(int pixel, const std::string& text, TTeeCustomShape* item) {
    TCanvas3D* canvas = Canvas3D();
    const int separation = FLabels.LabelsSeparation;
    if (!canvas || separation == 0) return false;
    TRect box = DepthLabelBounds(*canvas, pixel, text, item);
    // A label the other axes' labels already cover is left out, as one that would meet its
    // neighbour: they were written first.
    if (DepthLabelMeetsEarlierAxes(box)) return true;
    box = DepthLabelKeptFree(box, separation);
    const TRect& last = FLastDepthLabel;
    const bool anyDrawn = last.Right >= last.Left;
    if (anyDrawn && BoxesMeet(box, last)) return true;
    FLastDepthLabel = box;
    return false;
}

void TChartAxis::DrawLabelAt(int pixel, const std::string& text, TTeeCustomShape* item,
                             double value) {
    // The depth may project shorter than its labels need (many series or values on a short
    // depth, seen from the side): as along the other axes, a label that would meet the last
    // one drawn is left out, with its tick. Its rows run across the screen at a slant, so the
    // labels are compared by their boxes there.
    if (IsDepthAxis && Labels() && DepthLabelCrowded(pixel, text, item)) return;
    if (FLabels.TickOnLabelsOnly) AddTick(pixel);
    DrawLabelText(pixel, text, item, value);
}

void TChartAxis::DrawLabelText(int pixel, const std::string& text, TTeeCustomShape* item,
                               double value) {
    TCanvas3D* canvas = Canvas3D();
    if (!canvas) return;
    TCanvas3D& c = *canvas;
    if (item) {
        c.UseFont(item->Font());
    } else {
        // The items list the labels of the pass while they are automatic (those drawn, not
        // those measured).
        if (FItems->Auto() && !FMeasured) FItems->AddLabelOfPass(value, text);
        c.UseFont(LabelsFont());
    }
    // The walk still runs: it places the ticks and the grid.
    if (pixel >= LabelsLeftOutFrom && pixel <= LabelsLeftOutTo) return;
    c.Brush()->SetStyle(bsClear);
    c.SetBackgroundMode(TRANSPARENT);
    const int angle = TurnOf(FLabels.LabelsAngle);
    // Texts that wait until after the series are placed now all the same: the labels drawn
    // meanwhile give way to them on the first paint as on every later one. The chart's label
    // event is told of each text once, when it is written.
    auto write = [&](int x, int y, int z) {
        const TRect box = HideTexts ? AxisTextBounds(c, x, y, z, text, angle)
                                    : DrawAxisText(x, y, z, item, text, angle);
        if (box.Right >= box.Left) FLabelBoxes.push_back(box);
    };
    if (IsDepthAxis) {
        int x = 0, depth = 0;
        DepthLabelPoint(c, pixel, x, depth);
        write(x, DepthLabelRowFor(c, x, depth, text), depth);
        return;
    }
    int position = FLabelsPosition;
    int row = 0;
    if (FLabels.LabelsAlternate) {
        // Every other label one row further out: on a horizontal axis from the second label
        // on, on a vertical one from the first.
        const bool shifted = (FLabelsDrawn % 2 == 1) == FHorizontal;
        if (shifted) position = Outward(position, FAlternateRowDepth);
        row = shifted ? 1 : 0;
    }
    ++FLabelsDrawn;
    int along = pixel;
    if (!PlaceLabelInPanel(c, along, text, angle, row)) return;
    FHorizontal ? write(along, position, 0) : write(position, along, 0);
}

void TChartAxis::DepthLabelPoint(TCanvas3D& c, int pixel, int& x, int& depth) {
    depth = pixel;
    if (FHost->AxisViewFacesFront()) depth += c.MeasureLineHeight() / 2;
    x = FOtherSide ? FLabelsPosition : FLabelsPosition - c.MeasureTextWidth("W") / 2 - 2;
}

TRect TChartAxis::DepthLabelBounds(TCanvas3D& c, int pixel, const std::string& text,
                                   TTeeCustomShape* item) {
    c.UseFont(item ? item->Font() : LabelsFont());
    int x = 0, depth = 0;
    DepthLabelPoint(c, pixel, x, depth);
    return AxisTextBounds(c, x, DepthLabelRowFor(c, x, depth, text), depth, text,
                          TurnOf(FLabels.LabelsAngle));
}

int TChartAxis::DepthLabelRowFor(TCanvas3D& c, int x, int depth, const std::string& text) {
    int y = DepthLabelRow();
    // The layout leaves the labels room below the plot as they lie flat; a turned view takes
    // the front of the row lower on the screen. Lifted by what sticks out, over how far a pixel
    // up the row goes on the screen there (measured again from where it lands, once).
    const int bottom = FHost->AxisPanelRect().Bottom;
    for (int round = 0; round < 2; ++round) {
        const int past =
            AxisTextBounds(c, x, y, depth, text, TurnOf(FLabels.LabelsAngle)).Bottom - bottom;
        if (past <= 0) break;
        const double perPixel =
            (c.ProjectPoint(x, y, depth).Y - c.ProjectPoint(x, y - 100, depth).Y) / 100.0;
        y -= perPixel > 0.1 ? int(std::ceil(past / perPixel)) : past;
    }
    return y;
}

unsigned TChartAxis::AlignTextToAxis(TCanvas3D& c, const std::string& text, int angle, int& x,
                                     int& y) {
    const int h = c.MeasureLineHeight();
    const bool vertical = !FHorizontal;
    // Seen from behind, the screen shows the chart's left on its right, and seen from below its
    // bottom on its top: the point, outward from the line in the chart's pixels, lands on the
    // line's other side there when the direction across the axis is turned around, and the text
    // runs on outward from it as an axis' on that side does, not back across the line. The
    // nudges below are meant on the screen, where the glyphs stand: they go the other way in the
    // chart's pixels along a direction turned around.
    const TScreenTurn turn = IsDepthAxis ? TScreenTurn{} : ScreenTurnAbout(c, x, y, FZPixel);
    const bool side = FOtherSide != turn.Across(FHorizontal);
    const int screenX = turn.SignX(), screenY = turn.SignY();
    unsigned align = TA_LEFT;
    switch (angle) {
        case 0:
            if (FHorizontal) {
                align = TA_CENTER | (side ? TA_BOTTOM : TA_TOP);
            } else if (FLabels.LabelsAlign == alDefault) {
                align = side ? TA_LEFT : TA_RIGHT;
            } else {
                // Each row against its own outer edge, as the band was laid out: with alternate
                // rows the band holds two, and the outer row is already one row further out.
                align = side ? TA_RIGHT : TA_LEFT;
                x = Outward(x, LaidOutRowSpace());
            }
            if (vertical && !IsDepthAxis) y -= screenY * (h / 2);
            break;
        case 90:
            if (FHorizontal) {
                align = side ? TA_LEFT : TA_RIGHT;
                x -= screenX * (h / 2);
            } else {
                align = TA_CENTER | (side ? TA_TOP : TA_BOTTOM);
            }
            if (IsDepthAxis) y += h / 2;
            break;
        case 180:
            align =
                FHorizontal ? TA_CENTER | (side ? TA_TOP : TA_BOTTOM) : (side ? TA_RIGHT : TA_LEFT);
            if (vertical) y += screenY * (h / 2);
            break;
        case 270:
            if (FHorizontal) {
                align = side ? TA_RIGHT : TA_LEFT;
                x += screenX * (h / 2);
            } else {
                align = TA_CENTER | (side ? TA_BOTTOM : TA_TOP);
            }
            if (IsDepthAxis) y += h / 2;
            break;
        default:
            // At a slant: the block moved on the screen so that it stands outward of the line.
            if (!IsDepthAxis) {
                const TPoint start = SlantedBlockStart(c, text, angle, FHorizontal, side);
                x += screenX * start.X;
                y += screenY * start.Y;
            }
            break;
    }
    return align;
}

unsigned TChartAxis::PlaceTextBlock(TCanvas3D& c, const std::string& text, int angle, int& x,
                                    int& y, int& step) {
    const int h = c.MeasureLineHeight();
    // Lines follow one another on the screen as the glyphs read: seen from behind or below,
    // where the chart's x or y runs the other way there, the block is laid out on the screen (the
    // axis' side as the screen shows it) and its offset and step turned into the chart's pixels,
    // or its lines came last-first.
    const TScreenTurn turn = IsDepthAxis ? TScreenTurn{} : ScreenTurnAbout(c, x, y, FZPixel);
    const bool side = FOtherSide != turn.Across(FHorizontal);

    // 1. Alignment and nudges.
    const unsigned align = AlignTextToAxis(c, text, angle, x, y);

    // 2. The block of n lines placed so that it starts (or ends) at the point; each line is
    // drawn one step further on.
    const int n = int(LinesOf(text).size());
    step = angle == 180 || angle == 270 ? -h : h;
    const bool acrossX = angle == 90 || angle == 270;  // lines stack along x
    const int block = n * step, centred = RoundToInt(step * 0.5 * (n + 1));
    const bool level = angle == 0 || angle == 180;
    int before = step;  // on the screen
    if (acrossX)
        before = FHorizontal ? centred : (angle == 90) != side ? block : step;
    else if (FHorizontal && level)
        before = (angle == 0) == side ? block : step;
    else if (level)
        before = centred;
    if (turn.Along(acrossX)) {
        step = -step;
        before = -before;
    }
    if (angle % 90 != 0) {
        // At a slant the first line's point is the point itself, one step back from where the
        // lines start: the step runs across the text, aslant in the chart's pixels.
        const TPoint next =
            LineStep(c, x, y, IsDepthAxis ? 0 : FZPixel, step, angle, FMeasuringTitle);
        x -= next.X;
        y -= next.Y;
        return align;
    }
    (acrossX ? x : y) -= before;
    return align;
}

TRect TChartAxis::AxisTextBounds(TCanvas3D& c, int x, int y, int z, const std::string& text,
                                 int angle) {
    if (angle == 360) angle = 0;
    int step = 0;
    const unsigned align = PlaceTextBlock(c, text, angle, x, y, step);
    if (!IsDepthAxis) z = FZPixel;
    return PlacedTextBounds(c, x, y, z, LinesOf(text), align, step, angle, FMeasuringTitle,
                            FLabels.LabelsExponent);
}

TRect TChartAxis::DrawAxisText(int x, int y, int z, TTeeCustomShape* shape, const std::string& text,
                               int angle) {
    constexpr TRect none{0, 0, -1, -1};
    TCanvas3D* canvas = Canvas3D();
    if (!canvas) return none;
    TCanvas3D& c = *canvas;
    const TAlignmentReset reset(c);
    if (angle == 360) angle = 0;
    int step = 0;
    const int tickX = x, tickY = y;
    if (!IsDepthAxis) z = FZPixel;
    // The frame box of a title or label item for the block placed at (bx, by), on the screen
    // (unturned: it is drawn turned about its centre), with the room for a raised exponent.
    auto frameBox = [&](const std::string& framed, int bx, int by, unsigned a, int st) {
        const int n = int(LinesOf(framed).size());
        const TPoint next = LineStep(c, bx, by, z, st, angle, FMeasuringTitle);
        TRect r;
        const bool laidOnScreen = FHost->AxisView3D() && !c.OrthoProjection();
        if (laidOnScreen) {
            // Turned, the text is written where its point projects, at depth 0 too, unturned:
            // the box is laid out on the screen from the first line's point, its lines
            // following one another there (the other way from behind or below).
            const int x1 = bx + next.X, y1 = by + next.Y;
            const TPoint first = c.ProjectPoint(x1, y1, z),
                         second = c.ProjectPoint(x1 + next.X, y1 + next.Y, z);
            const TPoint onScreen =
                FrameStep(TPoint{second.X - first.X, second.Y - first.Y}, angle, FMeasuringTitle);
            r = TextFrameBox(c, framed, first.X - onScreen.X, first.Y - onScreen.Y, onScreen, n, a,
                             angle);
        } else {
            r = TextFrameBox(c, framed, bx, by, FrameStep(next, angle, FMeasuringTitle), n, a,
                             angle);
        }
        // A level line's raised exponent stands above the first line's top on the screen (the
        // lines follow one another downward there): the frame holds it as drawn. Laid out in the
        // chart's pixels, seen from below, the screen's top is the box' bottom.
        if (angle == 0 && n > 0 && FLabels.LabelsExponent && !FMeasuringTitle) {
            if (laidOnScreen) {
                const TRect grow = ExponentOverreach(c, bx, by, z, framed, next, a);
                r = TRect{r.Left - grow.Left, r.Top - grow.Top, r.Right + grow.Right,
                          r.Bottom + grow.Bottom};
            } else {
                const int rise =
                    RaisedExponentRise(c, LinesOf(framed).front(), (a & TA_BOTTOM) == TA_BOTTOM);
                if (ScreenTurnAbout(c, bx, by, z).Y)
                    r.Bottom += rise;
                else
                    r.Top -= rise;
            }
        }
        if (!laidOnScreen && z != 0) r = c.ProjectRect(r, z);
        return r;
    };

    // A label's frame, wider than its text, reaches past it on both sides across the axis: the
    // band holds it on both, and the text stands that far out from the band's inner edge, so
    // that the frame keeps off the line and the ticks. A level label against the band's outer
    // edge stands that far in from it.
    const bool framed = shape && !FMeasuringTitle && !shape->Transparent() && !IsDepthAxis;
    const bool againstOuterEdge = angle == 0 && !FHorizontal && FLabels.LabelsAlign != alDefault;
    // A turned view slants the band's inner edge on the screen: the frame stood off it by its
    // reach across the axis where its text meets its tick, and the block's offset along the
    // axis, with its corner further along, came nearer the edge there, over the ticks and the
    // line. Across the axis on the screen (its y beside a horizontal axis, its x beside a vertical
    // one), the frame is moved out until each corner stands off the edge, where the edge runs at
    // that corner, by its pen and shadow and a pixel, a raised exponent's room included.
    auto clearOfSlantedEdge = [&](const std::string& placed, int& px, int& py, unsigned a) {
        const int tick = FHorizontal ? tickX : tickY, edge = FHorizontal ? tickY : tickX;
        auto shown = [&](int along, int across) {
            return FHorizontal ? c.ProjectPoint(along, across, z)
                               : c.ProjectPoint(across, along, z);
        };
        auto alongOf = [&](TPoint p) { return FHorizontal ? p.X : p.Y; };
        auto acrossOf = [&](TPoint p) { return FHorizontal ? p.Y : p.X; };
        const TPoint at = shown(tick, edge), before = shown(tick - 100, edge),
                     after = shown(tick + 100, edge), out = shown(tick, Outward(edge, 100));
        const int run = alongOf(after) - alongOf(before);
        const int outward = acrossOf(out) - acrossOf(at);
        if (std::abs(run) < 1 || outward == 0) return;  // seen edge-on
        const double slope = double(acrossOf(after) - acrossOf(before)) / run;
        const int sign = outward > 0 ? 1 : -1;
        const int margin = FramePenAndShadowReach(*shape) + 1;
        for (int round = 0; round < 2; ++round) {
            const TRect box = DrawnFrameBox(frameBox(placed, px, py, a, step), angle);
            double lacking = 0;
            for (const TPoint q : RectCornersRotated(box, angle)) {
                const double edgeThere = acrossOf(at) + slope * (alongOf(q) - alongOf(at));
                lacking = std::max(lacking, margin - sign * (acrossOf(q) - edgeThere));
            }
            if (lacking < 0.5) return;
            int& across = FHorizontal ? py : px;
            across = Outward(across, int(std::ceil(lacking * 100 / std::abs(outward))));
        }
    };
    // A level label's raised exponent stands above its first line on the screen, and a frame
    // with it: beside a horizontal axis whose labels stand below the line there, the exponent
    // (and the frame's top) faces the line, and the text stands out by the rise (the band holds
    // it).
    auto riseTowardLine = [&](const std::string& placed) {
        if (angle != 0 || !FHorizontal || !FLabels.LabelsExponent || placed.empty()) return 0;
        if (FOtherSide != ScreenTurnAbout(c, tickX, tickY, z).Across(true)) return 0;
        return RaisedExponentRise(c, LinesOf(placed).front(), false);
    };
    auto place = [&](const std::string& placed, int& px, int& py) {
        const unsigned a = PlaceTextBlock(c, placed, angle, px, py, step);
        // Framed or not, a raised exponent facing the line would stand over the ticks.
        int reach = FMeasuringTitle || IsDepthAxis ? 0 : riseTowardLine(placed);
        if (framed)
            reach +=
                LabelFrameOverreach(c, placed, FHorizontal, angle) + FramePenAndShadowReach(*shape);
        if (reach != 0) {
            int& across = FHorizontal ? py : px;
            across = Outward(across, againstOuterEdge ? -reach : reach);
        }
        if (framed && FHost->AxisView3D()) clearOfSlantedEdge(placed, px, py, a);
        return a;
    };
    unsigned align = place(text, x, y);

    // The frame box of a title or label item, behind the text, for the block placed at (bx, by).
    // Where it is painted, it takes the click with the text: the box drawn is the box kept.
    TRect painted = none;
    // Placed but not painted (paint off), the box is still kept as the shape's bounds.
    auto frame = [&](const std::string& framed, int bx, int by, unsigned a, int st,
                     bool paint = true) {
        if (!shape) return;
        TRect r = frameBox(framed, bx, by, a, st);
        if (FMeasured) {
            // A frame painted needs its room where it is painted: its pen astride the box' edges
            // and its shadow beside it, and a pixel clear round that, or a title's frame laid
            // against a label's looks joined to it. A box not painted keeps the room as
            // measured.
            TRect kept = r;
            if (!shape->Transparent()) {
                const TRect b =
                    PaintedFrameReach(*shape, TurnedFrameBounds(DrawnFrameBox(r, angle), angle));
                kept = TRect{b.Left - 1, b.Top - 1, b.Right + 1, b.Bottom + 1};
            }
            if (FMeasuringTitle)
                FMeasured->Title = kept;
            else
                FMeasured->Labels.push_back(kept);
        } else {
            r = DrawnFrameBox(r, angle);
            shape->SetShapeBounds(r);
            if (!paint) return;
            shape->DrawRectRotated(r, angle, 0);
            c.Brush()->SetStyle(bsClear);
            painted = shape->Transparent() ? none : TurnedFrameBounds(r, angle);
            // The shadow shows as part of the box and takes the click with it: the box moved by
            // the shadow's offset, its blur as wide again round it.
            if (const TShapeDrawnParts parts = DrawnPartsOf(*shape); parts.Shadow) {
                const int blur = std::max(std::abs(parts.ShadowX), std::abs(parts.ShadowY));
                painted = Joined(painted, TRect{painted.Left + parts.ShadowX - blur,
                                                painted.Top + parts.ShadowY - blur,
                                                painted.Right + parts.ShadowX + blur,
                                                painted.Bottom + parts.ShadowY + blur});
            }
        }
    };

    // 3. The frame box is painted where the text was placed, then the chart may move, change or
    // cancel the text (when it is drawn, not measured: a handler hears of each text once). A text
    // it cancels keeps its box, and what the handler paints there shows over it. A text it moves
    // or changes shows one frame, round the text it shows where it shows it: the pixels under
    // the first frame, taken before it was painted, are laid back over it first (over what the
    // handler painted there too). Where the surface cannot give its pixels back (a recording),
    // the frame waits for the event and a cancelled text's box is placed but not painted.
    std::string shown = text;
    bool frameStands = false;
    if (OnDrawLabel && !FMeasured) {
        const int placedX = x, placedY = y;
        std::unique_ptr<TTeeBlend> under;
        if (shape && !shape->Transparent() && !c.RecordingMetafile()) {
            frame(text, x, y, align, step, false);
            const TRect b = TurnedFrameBounds(shape->ShapeBounds(), angle);
            // The pen astride the box' edge and the shadow beside it, its blur as wide again, with
            // rounding: what lies beyond is only given back as it was.
            const int reach = 2 * FramePenAndShadowReach(*shape) + 4;
            under = std::make_unique<TTeeBlend>(
                c, TRect{b.Left - reach, b.Top - reach, b.Right + reach + 1, b.Bottom + reach + 1});
            if (under->Valid())
                frame(text, x, y, align, step);
            else
                under.reset();
        }
        bool draw = true;
        OnDrawLabel(*this, x, y, z, shown, draw);
        if (!draw) {
            if (!under) frame(text, placedX, placedY, align, step, false);
            return none;
        }
        // Let through where it was placed, its frame stands, what the handler painted over it
        // too.
        frameStands = under && x == placedX && y == placedY && shown == text;
        if (under && !frameStands) under->BlendBack(100);
        if (shown != text) {
            // The block stands against its tick by the text it shows: at a slant its start
            // depends on the lines' widths, and their count moves any block. The event's own
            // move is kept on top.
            int px = tickX, py = tickY;
            align = place(shown, px, py);
            x += px - placedX;
            y += py - placedY;
        }
    }
    if (!frameStands) frame(shown, x, y, align, step);
    const std::vector<std::string_view> lines = LinesOf(shown);
    const TPoint next = LineStep(c, x, y, z, step, angle, FMeasuringTitle);

    // Where the text shows, from where the event left it, and the frame painted round it.
    const TRect taken = Joined(painted, PlacedTextBounds(c, x, y, z, lines, align, step, angle,
                                                         FMeasuringTitle, FLabels.LabelsExponent));

    // 4. The lines, one step apart.
    c.SetTextAlignment(align);
    for (const std::string_view line : lines) {
        x += next.X;
        y += next.Y;
        DrawTextLine(c, x, y, z, std::string(line), angle, align);
    }
    return taken;
}

void TChartAxis::DrawTextLine(TCanvas3D& c, int x, int y, int z, const std::string& line, int angle,
                              unsigned alignment) {
    if (FMeasured) {
        MeasureLine(c, x, y, z, line, angle);
        // The layout keeps room for the exponent where it is raised above the line.
        if (angle == 0 && FLabels.LabelsExponent && !FMeasuringTitle) {
            TRect& box = FMeasured->Labels.back();
            box = Joined(box, ExponentTextBox(c, x, y, z, line));
        }
    } else if (angle != 0)
        c.DrawRotatedTextAtZ(x, y, z, line, angle);
    else if (FLabels.LabelsExponent)
        DrawExponentText(c, x, y, z, line, alignment);
    else
        c.DrawTextAtZ(x, y, z, line);
}

void TChartAxis::DrawExponentText(TCanvas3D& c, int x, int y, int z, const std::string& text,
                                  unsigned alignment) {
    c.SetTextAlignment(alignment);
    ExponentPieces(c, x, y, z, text, [&](int px, int py, std::string_view piece) {
        c.DrawTextAtZ(px, py, z, piece);
    });
}

void TChartAxis::DrawTitleAt(int x, int y) {
    DrawTitleAligned(x, y, FOtherSide ? TA_LEFT : TA_RIGHT);
}

void TChartAxis::DrawTitleAligned(int x, int y, unsigned depthAlignment) {
    TCanvas3D* canvas = Canvas3D();
    if (!canvas) return;
    TCanvas3D& c = *canvas;
    const TNamedPartGuard part(c, "title");
    const TValueGuard<bool> measuringTitle(FMeasuringTitle, true);
    TChartAxisTitle& title = *Title();
    c.UseFont(title.Font());
    c.SetBackgroundMode(TRANSPARENT);
    if (IsDepthAxis) {
        const TAlignmentReset reset(c);
        c.SetTextAlignment(depthAlignment);
        const int z = FHost->AxisChartDepth() / 2;
        if (FMeasured) {
            MeasureLine(c, x, y, z, title.Caption(), TurnOf(title.Angle()));
            return;
        }
        c.DrawRotatedTextAtZ(x, y, z, title.Caption(), TurnOf(title.Angle()));
        title.SetShapeBounds(DepthTitleBounds(c, x, y, z));
        return;
    }
    const TValueGuard<bool> plain(FLabels.LabelsExponent, false);
    // The labels' alignment moves labels within their band; the title has its own room beyond it.
    const TValueGuard<TAxisLabelAlign> ownRoom(FLabels.LabelsAlign, alDefault);
    const int angle = TurnOf(title.Angle());
    if (angle % 90 != 0) {
        // At a slant the text routine writes from the point to one side. The title's band has
        // room for its turned box: the point moves so that the box lies centred along the axis,
        // from the band's inner edge (the point as given) outward. Seen from behind or below, the
        // box moves on the screen the other way from the chart's x or y, and the axis' outward
        // side there is the other one. A turned view slants the band's edge on the screen, and
        // moves the point across the axis as it moves it along: the box is laid out from the
        // edge where it lies outermost under the box, measured again where the point went.
        const std::string& caption = title.Caption();
        auto shown = [&](int px, int py) {
            return FHost->AxisView3D() ? c.ProjectPoint(px, py, FZPixel) : TPoint{px, py};
        };
        const TScreenTurn turn = ScreenTurnAbout(c, x, y, FZPixel);
        const bool side = FOtherSide != turn.Across(FHorizontal);
        const int screenX = turn.SignX(), screenY = turn.SignY();
        const TPoint at = shown(x, y);
        const TRect box = AxisTextBounds(c, x, y, 0, caption, angle);
        if (FHorizontal) {
            const int half = (box.Right - box.Left) / 2;
            const int a = shown(x - half, y).Y, b = shown(x + half, y).Y;
            x += screenX * (at.X - (box.Left + box.Right) / 2);
            const TRect moved = AxisTextBounds(c, x, y, 0, caption, angle);
            y += screenY * (side ? std::min(a, b) - moved.Bottom : std::max(a, b) - moved.Top);
        } else {
            const int half = (box.Bottom - box.Top) / 2;
            const int a = shown(x, y - half).X, b = shown(x, y + half).X;
            y += screenY * (at.Y - (box.Top + box.Bottom) / 2);
            const TRect moved = AxisTextBounds(c, x, y, 0, caption, angle);
            x += screenX * (side ? std::max(a, b) - moved.Left : std::min(a, b) - moved.Right);
        }
    }
    DrawAxisText(x, y, 0, &title, title.Caption(), angle);
}
