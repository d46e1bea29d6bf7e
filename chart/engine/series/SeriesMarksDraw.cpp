// Drawing one mark box with its arrow and text, hit-testing the boxes and nudging overlapping
// boxes apart.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/MarkOverlaps.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesMarksSymbol.h"
#include "chart/engine/series/TurnedMarkBox.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/BrushStyleScope.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/foundation/TeePanel.h"
#include "platform/graphics/BeyondHalfAnInt.h"
#include "platform/graphics/SaturatedMove.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/SaturatedInt.h"

namespace {

// The platform's text alignment flags.
constexpr unsigned TextAlignLeft = 0;
constexpr unsigned TextAlignRight = 2;
constexpr unsigned TextAlignCenter = 6;

// A slanted mark box (turned by other than a right angle) measured along its own sides: in that
// frame the boxes of one series, all turned alike, lie square to the axes, so that two meet only
// where their turned boxes do. The bounds of the turned corners, a square about as high as the
// text is long, met neighbours whose texts lie apart and lifted them past the chart. Down is the
// box side nearest the screen's down; a move up the screen by d moves a box up it by d * Lift.
struct TSlantedFrame {
    double AcrossX, AcrossY, DownX, DownY;
    double Lift;       // the cosine between that side and the screen's down, at least 0.7
    bool DownIsWidth;  // that side runs along the text

    explicit TSlantedFrame(int angle) {
        const double radians = angle * std::numbers::pi / 180;
        const double s = std::sin(radians), c = std::cos(radians);
        // The text runs along (c, -s) on the screen (y points down), a line's height along (s, c).
        DownIsWidth = std::abs(s) > std::abs(c);
        const double sign = DownIsWidth ? (s > 0 ? -1 : 1) : (c > 0 ? 1 : -1);
        DownX = (DownIsWidth ? c : s) * sign;
        DownY = (DownIsWidth ? -s : c) * sign;
        AcrossX = DownIsWidth ? s : c;
        AcrossY = DownIsWidth ? c : -s;
        Lift = std::abs(DownY);
    }

    // The box r (as it lies unturned, turned about its centre) in the frame, grown by a frame's
    // pen and a shadow cast by (shadowX, shadowY) on the screen.
    TRect Box(const TRect& r, int pen, int shadowX, int shadowY) const {
        const double cx = (r.Left + r.Right) / 2.0, cy = (r.Top + r.Bottom) / 2.0;
        const double across = cx * AcrossX + cy * AcrossY, down = cx * DownX + cy * DownY;
        const double halfAcross = ((DownIsWidth ? r.Height() : r.Width()) + pen) / 2.0;
        const double halfDown = ((DownIsWidth ? r.Width() : r.Height()) + pen) / 2.0;
        const double shadowAcross = shadowX * AcrossX + shadowY * AcrossY;
        const double shadowDown = shadowX * DownX + shadowY * DownY;
        return TRect{int(std::floor(across - halfAcross + std::min(0.0, shadowAcross))),
                     int(std::floor(down - halfDown + std::min(0.0, shadowDown))),
                     int(std::ceil(across + halfAcross + std::max(0.0, shadowAcross))),
                     int(std::ceil(down + halfDown + std::max(0.0, shadowDown)))};
    }
};

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

}  // namespace

TPoint TSeriesMarks::ProjectedLeftTop(TPoint arrowTo, TPoint leftTop, int depth) {
    if (!FParentChart || !FParentChart->View3D()) return leftTop;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (canvas.DrawsTextIn3D()) return leftTop;
    const TPoint p = canvas.ProjectPoint(arrowTo.X, arrowTo.Y, depth);
    return TPoint{SaturatedInt(int64_t(leftTop.X) + p.X - arrowTo.X),
                  SaturatedInt(int64_t(leftTop.Y) + p.Y - arrowTo.Y)};
}

void TSeriesMarks::MoveShownBy(TSeriesMarkPosition& p, TPoint by) {
    // At the depth the box was drawn at, as a click finds it: the marks' depth now is the one
    // they were last drawn at (another point's in a 3-D series).
    const int depth = p.Depth;
    TPoint arrow{p.ArrowTo.X + by.X, p.ArrowTo.Y + by.Y};
    if (FParentChart && FParentChart->View3D()) {
        TCanvas3D& canvas = *FParentChart->Canvas3D();
        if (!canvas.DrawsTextIn3D()) {
            const TPoint shown = canvas.ProjectPoint(p.ArrowTo.X, p.ArrowTo.Y, depth);
            arrow = TPoint{shown.X + by.X, shown.Y + by.Y};
            canvas.UnprojectPoint(arrow.X, arrow.Y, depth);
        }
    }
    // The box lands where it showed, moved by `by`, with the arrow end's new projection.
    const TPoint shown = ProjectedLeftTop(p.ArrowTo, p.LeftTop, depth);
    const TPoint offset = ProjectedLeftTop(arrow, TPoint{0, 0}, depth);
    p.LeftTop = TPoint{shown.X + by.X - offset.X, shown.Y + by.Y - offset.Y};
    p.ArrowTo = arrow;
}

void TSeriesMarks::DrawMarkAt(int index, TColor color, TSeriesMarkPosition& position,
                              const std::string& text) {
    ApplyPosition(index, position);
    DrawMark(ItemFormat(index), color, position, text);
}

void TSeriesMarks::DrawMark(TTeeCustomShape& format, TColor color, TSeriesMarkPosition& p,
                            const std::string& text) {
    if (!FParentChart) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (FCallout && (FCallout->Visible() || FCallout->Arrow()->Visible()))
        FCallout->Draw(color, p.ArrowFrom, p.MidPoint, p.ArrowTo, ZPosition, p.HasMid);

    p.LeftTop = ProjectedLeftTop(p.ArrowTo, p.LeftTop);
    TRect box = p.Bounds();
    if (p.Custom) {
        const TRect& drawing = FParentChart->DrawingRect();
        box = SaturatedMove(box, drawing.Left, drawing.Top);
    }
    // A box placed that far out (as a file may place it) is off every picture, and the sums that
    // draw its frame, symbol and text would wrap round from there across the chart.
    if (BeyondHalfAnInt(box)) return;
    const int angle = TurnOf(FAngle);
    format.DrawOnPanel(FParentChart, box, angle, ZPosition + 1);

    TRect textBox = box;
    textBox.Left += 2;
    if (FSymbol && FSymbol->IsShown()) {
        canvas.UseFont(format.Font());
        const int h = canvas.MeasureLineHeight();
        const TRect symbolBox{box.Left + 4, box.Top + 3, box.Left + h - 1, box.Top + h - 2};
        FSymbol->SetColor(color);
        // Filled for the drawing only: the style the user gave the symbol's brush is what it
        // saves and what a copy of it takes.
        const TBrushStyleScope filled(*FSymbol->Brush(), bsSolid);
        FSymbol->DrawOnPanel(FParentChart, symbolBox, angle, ZPosition + 1);
        textBox.Left += symbolBox.Right - symbolBox.Left + 4;
    }
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    canvas.UseFont(format.Font());
    if (FFontSeriesColor) canvas.Font()->SetColor(color);
    DrawText(canvas, format, box, textBox, text);
}

void TSeriesMarks::DrawText(TCanvas3D& canvas, TTeeCustomShape& format, const TRect& box,
                            const TRect& r, const std::string& text) {
    const TRect& m = FMargins->Pixels();
    const int xc = (r.Left + m.Left + r.Right - m.Right) / 2;
    int x = xc;
    unsigned flags = TextAlignCenter;
    if (FTextAlign == taRightJustify) {
        x = r.Right - m.Right;
        flags = TextAlignRight;
    } else if (FTextAlign == taLeftJustify) {
        x = r.Left + m.Left;
        flags = TextAlignLeft;
    }
    canvas.SetTextAlignment(flags);
    const bool markup = TextFormat() == ttfHtml;
    const int h = canvas.MeasureLineHeight();
    const TChartPen* frame = format.Pen();
    const int penTerm = frame->Visible() ? (frame->Width() - 1) / 2 : 0;
    const int angle = TurnOf(FAngle);
    const double radians = angle * std::numbers::pi / 180;
    const double sine = std::sin(radians), cosine = std::cos(radians);
    // The box turns about its centre (counter-clockwise on the screen, where y points down):
    // each line's anchor turns with it from where it stands at angle 0, so that the turned
    // lines keep their places inside the turned box, whatever the alignment.
    const int cx = (box.Left + box.Right) / 2;
    const int cy = (box.Top + box.Bottom) / 2;
    const bool text3D = canvas.DrawsTextIn3D();
    // Markup is walked whole, as a tag may reach across lines: the renderer places its lines
    // from the first one's anchor, turned with it, as the plain lines are placed.
    const auto lines = markup ? std::vector<std::string_view>{text} : SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        int lx = x, ly = r.Top + m.Top + int(i) * h + penTerm;
        if (angle != 0) {
            const double along = lx - cx, across = ly - cy;
            lx = cx + RoundToInt(along * cosine + across * sine) + (angle == 90 ? 1 : 0);
            ly = cy + RoundToInt(-along * sine + across * cosine);
        }
        if (markup) {
            DrawMarkupOrPlainText(canvas, lx, ly, lines[i], angle);
        } else if (text3D) {
            if (angle == 0)
                canvas.DrawTextAtZ(lx, ly, ZPosition, lines[i]);
            else
                canvas.DrawRotatedTextAtZ(lx, ly, ZPosition, lines[i], angle);
        } else {
            canvas.DrawRotatedText(lx, ly, lines[i], angle);
        }
    }
    canvas.SetTextAlignment(TextAlignLeft);
}

TSize TSeriesMarks::TextSize(int index) {
    if (!FSeries || !FSeries->ParentChart()) return TSize{0, 0};
    TCanvas3D& canvas = *FSeries->ParentChart()->Canvas3D();
    return TextExtent(canvas, FSeries->ValueMarkText(index));
}

TSize TSeriesMarks::TextExtent(TTeeCanvas& canvas, const std::string& text) const {
    // Markup is measured as drawn, walked whole: its tags take no room.
    if (TextFormat() == ttfHtml) return MeasureMarkupOrPlainBlock(canvas, text);
    int lines = 0;
    const int width = MultiLineTextWidth(canvas, text, lines);
    return TSize{width, lines * canvas.MeasureLineHeight()};
}

int TSeriesMarks::MarkAtPoint(int x, int y) {
    // A title, legend or annotation placed by hand is painted over the marks: where it lies, the
    // user sees it, and no mark under it is taken (by a click, a drag or a hover).
    if (FSeries && FSeries->ParentChart() && FSeries->ParentChart()->PlacedBoxTakes(x, y))
        return -1;
    const int every = std::max(1, FDrawEvery);
    const TPoint at{x, y};
    for (int i = FPositions.Count() - 1; i >= 0; --i) {
        if (i % every != 0) continue;
        const TSeriesMarkPosition* p = FPositions.Position(i);
        if (!p) continue;
        if (!p->Shown) continue;  // a mark not drawn at the last drawing shows nothing there
        const TPoint lt = ProjectedLeftTop(p->ArrowTo, p->LeftTop, p->Depth);
        const TRect r{lt.X, lt.Y, lt.X + p->Width, lt.Y + p->Height};
        if (const int angle = TurnOf(FAngle); angle != 0) {
            const auto corners = RectCornersRotated(r, angle);
            if (PointInPolygon(at, corners, 3)) return i;
        } else if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
            // Painted from its Left and Top up to, not on, its Right and Bottom: the pixel
            // beyond shows what lies under it.
            return i;
        }
    }
    return -1;
}

TRect TSeriesMarks::OverlapRect(const TSeriesMarkPosition& position, TTeeCustomShape& format) {
    const TPoint lt = ProjectedLeftTop(position.ArrowTo, position.LeftTop);
    const int angle = TurnOf(FAngle);
    if (angle % 90 != 0) {
        const TRect r{lt.X, lt.Y, lt.X + position.Width, lt.Y + position.Height};
        const TShapeDrawnParts parts = DrawnPartsOf(format);
        return TSlantedFrame(angle).Box(r, parts.PenWidth, parts.ShadowX, parts.ShadowY);
    }
    // A turned box is drawn turned about its centre: it meets the others where it shows, not
    // where it would lie unturned (a tall turned label, measured lying, met its neighbours and
    // was lifted past the chart's top). Its frame's pen reaches round every side, and a shadow
    // under a see-through box further by the pen: counted on the right and bottom only, such
    // boxes moved apart still met by their frames and shadows.
    return SaturatedMove(::DrawnMarkBounds(position.Width, position.Height, angle, format), lt.X,
                         lt.Y);
}

void TSeriesMarks::AntiOverlap(int first, int current, TSeriesMarkPosition& position,
                               TMarkRoom room) {
    // The box moves by the overlaps with every earlier box it meets, each measured from where
    // it stood before moving: their sum, which the gathered boxes give at once.
    first = std::max(0, first);
    if (!FOverlaps) FOverlaps = std::make_unique<TMarkOverlaps>();
    if (!FOverlapPass) ForgetOverlaps();
    if (first != FOverlapFirst || current < FOverlapNext || FOverlapNext < 0) {
        FOverlaps->Clear();
        FOverlapFirst = FOverlapNext = first;
    }
    for (; FOverlapNext < current; ++FOverlapNext)
        if (const TSeriesMarkPosition* other = FPositions.Position(FOverlapNext);
            other && other->Shown)
            FOverlaps->Add(OverlapRect(*other, ItemFormat(FOverlapNext)));
    const TRect mine = OverlapRect(position, ItemFormat(current));
    // The overlaps are measured on the screen, and the box moves by them there: moved by as many
    // pixels in the scene, a view that shows the scene's heights short (a pie in 3-D, a turned
    // view) left the box over the one it was moved off.
    const TMarkOverlaps::TMoves moves = FOverlaps->Moves(mine);
    if (moves.Own == 0) return;
    // Slanted boxes meet along their side nearest the screen's down: a move up the screen
    // clears that side's overlap once it has gone the longer way the slant asks.
    const int angle = TurnOf(FAngle);
    auto shown = [angle](int64_t overlap) {
        if (angle % 90 == 0) return int(std::clamp<int64_t>(overlap, -INT32_MAX, INT32_MAX));
        const double by = std::ceil(double(std::abs(overlap)) / TSlantedFrame(angle).Lift - 1e-9);
        const int move = int(std::min(by, double(INT32_MAX)));
        return overlap > 0 ? move : -move;
    };
    int lift = shown(moves.Own);
    // No room is kept for the move (it would be taken from every chart whose marks never meet):
    // a box its own way would carry out of sight goes the other way when that fits, else as near
    // its own way as the room lets it, over its neighbour rather than gone. The lifts that keep
    // the box in the room run from its bottom's reach past the room to its top's room. The
    // box reaches as far as its frame and shadow are drawn: kept in by its text box alone, a
    // mark moved to the room's edge had its frame and a long shadow stand past the plot.
    const TPoint lt = ProjectedLeftTop(position.ArrowTo, position.LeftTop);
    const TRect drawn = SaturatedMove(
        ::DrawnMarkBounds(position.Width, position.Height, angle, ItemFormat(current)), lt.X, lt.Y);
    const TRect limit = MarkRoom(room);
    // A chart not laid out yet has no room to keep.
    if (limit.Left < limit.Right && limit.Top < limit.Bottom) {
        const int64_t least = int64_t(drawn.Bottom) - limit.Bottom;
        const int64_t most = int64_t(drawn.Top) - limit.Top;
        auto fits = [&](int up) { return least <= up && up <= most; };
        if (!fits(lift)) {
            const int back = shown(lift > 0 ? moves.Down : moves.Up);
            if (back != 0 && fits(back))
                lift = back;
            else if (least <= most)
                lift = int(std::clamp<int64_t>(lift, least, most));
            else  // taller than the room: no further out than it stood
                lift = lift > 0 ? int(std::clamp<int64_t>(most, 0, lift))
                                : int(std::clamp<int64_t>(least, lift, 0));
        }
    }
    if (lift == 0) return;
    const int arrowY = position.ArrowTo.Y;
    MoveShownBy(position, TPoint{0, -lift});
    if (position.HasMid) position.MidPoint.Y += position.ArrowTo.Y - arrowY;
}

TRect TSeriesMarks::MarkRoom(TMarkRoom room) const {
    if (!FParentChart) return TRect{};
    if (room == TMarkRoom::Panel) return FParentChart->DrawingRect();
    // The plot as it shows: in 3-D the bounds of its front and back, where the marks' boxes
    // stand projected.
    const TRect& plot = FParentChart->ChartRect();
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    if (!FParentChart->View3D() || canvas.DrawsTextIn3D()) return plot;
    const TRect front = canvas.ProjectedRectBounds(plot, 0);
    const TRect back = canvas.ProjectedRectBounds(plot, FParentChart->Width3D());
    return TRect{std::min(front.Left, back.Left), std::min(front.Top, back.Top),
                 std::max(front.Right, back.Right), std::max(front.Bottom, back.Bottom)};
}

void TSeriesMarks::ForgetOverlaps() {
    if (FOverlaps) FOverlaps->Clear();
    FOverlapNext = -1;
}

void TSeriesMarks::BeginOverlapPass() {
    ForgetOverlaps();
    FOverlapPass = true;
}

void TSeriesMarks::EndOverlapPass() {
    ForgetOverlaps();
    FOverlapPass = false;
}
