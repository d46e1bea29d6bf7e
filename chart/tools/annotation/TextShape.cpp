#include "chart/tools/annotation/TextShape.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ShapeCovers.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/tools/DrawnPlace.h"
#include "platform/classes/Publisher.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/SaturatedInt.h"

namespace {

// Takes the shape's clip away on every path out of the drawing.
class TClipScope {
public:
    TClipScope(TTeeCanvas& canvas, const TRect& rect, bool clip) : FCanvas(canvas), FClipped(clip) {
        if (clip) canvas.ClipToRectangle(rect);
    }
    ~TClipScope() {
        if (FClipped) FCanvas.RemoveClipping();
    }
    TClipScope(const TClipScope&) = delete;
    TClipScope& operator=(const TClipScope&) = delete;

private:
    TTeeCanvas& FCanvas;
    bool FClipped;
};

// The far edge of a box moved to start, its extent kept; within the integers a file can hold
// at either end.
int MovedFarEdge(int oldStart, int oldEnd, int start) {
    return SaturatedInt(int64_t(start) + (int64_t(oldEnd) - oldStart));
}

// The span from start to end (both inclusive) cut to a shape's largest size, keeping the part
// that reaches the chart, whose pixels lie from 0 on: what lies before -MaxShapeSize / 2 or past
// MaxShapeSize / 2 is off any chart, its frame too.
std::pair<int, int> HeldSpan(int start, int end) {
    constexpr int64_t reach = TTeeCustomShape::MaxShapeSize - 1;
    if (int64_t(end) - start <= reach) return {start, end};
    const int64_t from = std::max<int64_t>(start, std::min<int64_t>(end, reach / 2) - reach);
    return {int(from), int(from + reach)};
}

}  // namespace

std::string ShapeDrawnText(const std::string& text) {
    std::string drawn;
    drawn.reserve(text.size());
    for (char c : text)
        if (c != '\n') drawn.push_back(c);
    if (drawn.empty()) drawn.assign(1, ' ');
    return drawn;
}

int HalfFrameWidth(const TTeeCustomShape& shape) {
    // Only a frame the look draws: a see-through box's text sits as if it had none.
    return (DrawnPartsOf(shape).PenWidth + 1) / 2;
}

int ThickFrameInset(const TTeeCustomShape& shape) { return std::max(HalfFrameWidth(shape) - 1, 0); }

int MarkupFootRow(const TTextShape& shape) {
    return shape.TextFormat() == ttfHtml && FaceFilledShort(shape) ? 1 : 0;
}

TTextShape::TTextShape(TCustomTeePanel* panel)
    : TTeeShapePosition(panel), FMargins(std::make_unique<TMargins>(this)) {}

TTextShape::~TTextShape() = default;

void TTextShape::SetMargins(const TMargins* value) { FMargins->Assign(value); }

void TTextShape::MoveLeft(int value) {
    const TRect old = ShapeBounds();
    SetLeft(std::clamp(value, -TextShapeCoordinateLimit, TextShapeCoordinateLimit));
    TRect moved = ShapeBounds();
    moved.Right = MovedFarEdge(old.Left, old.Right, moved.Left);
    SetShapeBounds(moved);
}

void TTextShape::MoveTop(int value) {
    const TRect old = ShapeBounds();
    SetTop(std::clamp(value, -TextShapeCoordinateLimit, TextShapeCoordinateLimit));
    TRect moved = ShapeBounds();
    moved.Bottom = MovedFarEdge(old.Top, old.Bottom, moved.Top);
    SetShapeBounds(moved);
}

TRect TTextShape::HeldBounds() const {
    const TRect& r = ShapeBounds();
    const auto [left, right] = HeldSpan(r.Left, r.Right);
    const auto [top, bottom] = HeldSpan(r.Top, r.Bottom);
    return TRect{left, top, right, bottom};
}

void TTextShape::CalcAutoBounds(TCustomAxisPanel* chart) {
    if (!chart) return;
    TCanvas3D& canvas = *chart->Canvas3D();
    canvas.UseFont(Font());
    const int h = canvas.MeasureLineHeight();
    std::string text = FText;
    if (text.empty()) text.assign(1, ' ');
    const bool markup = TextFormat() == ttfHtml;
    const int w = MultiLineTextWidth(canvas, text, FLineCount, markup);
    const int height = MultiLineTextHeight(canvas, text, markup);
    int half = HalfFrameWidth(*this);
    if (ShapeStyle() == fosRoundRectangle) half += h * RoundSize() / 100;
    half += ThickFrameInset(*this);
    FMargins->ComputePixels(w + half, half + height, h);
    SetShapeBounds(TRect{0, 0, w + half + FMargins->HorizontalPixels() - 1,
                         FMargins->VerticalPixels() + half + height + MarkupFootRow(*this) - 1});
}

void TTextShape::DrawShapeAndText(TCustomAxisPanel& chart, const TRect& box, int lineCount,
                                  int xOffset) {
    DrawShapeAndText(chart, box, lineCount, xOffset, FText);
}

void TTextShape::DrawShapeAndText(TCustomAxisPanel& chart, const TRect& box, int lineCount,
                                  int xOffset, const std::string& shownText) {
    TCanvas3D& canvas = *chart.Canvas3D();
    const TRect r = PlacedWhereDrawn(chart, box);
    if (Visible()) DrawOnPanel(&chart, r, 0, 0);
    const TClipScope clip(canvas, r, FClipText);
    canvas.Brush()->SetStyle(bsClear);
    canvas.SetBackgroundMode(TRANSPARENT);
    const TRect& margin = FMargins->Pixels();
    // The text keeps inside the frame's inner edge on every side, whatever its width.
    const int inset = ThickFrameInset(*this);
    int x = 0;
    switch (FTextAlignment) {
        case taLeftJustify:
            canvas.SetTextAlignment(TA_LEFT);
            x = r.Left + margin.Left + HalfFrameWidth(*this);
            break;
        case taCenter:
            canvas.SetTextAlignment(TA_CENTER);
            x = (r.Left + margin.Left + r.Right - margin.Right) / 2 + 1;
            break;
        case taRightJustify:
            canvas.SetTextAlignment(TA_RIGHT);
            x = r.Right - margin.Right - inset;
            break;
    }
    canvas.UseFont(Font());
    const std::string text = ShapeDrawnText(shownText);
    const bool markup = TextFormat() == ttfHtml;
    // Each line stands below the room the one above took: markup may show more than one. A line
    // of markup centres (CENTER) within the whole text's box, as it would after a break tag.
    int lines = 0;
    const int textWidth = markup ? MultiLineTextWidth(canvas, text, lines, true) : 0;
    int64_t y = int64_t(r.Top) + margin.Top + inset;
    size_t start = 0;
    for (int i = 0; i < lineCount && start <= text.size(); ++i) {
        size_t end = text.find(LineSeparator, start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(start, end - start);
        const int lineHeight = TextLineHeight(canvas, line, markup);
        if (markup)
            DrawMarkupOrPlainText(canvas, xOffset + x, SaturatedInt(y), line, 0, textWidth);
        else
            canvas.DrawTextAt(xOffset + x, SaturatedInt(y), line);
        y += lineHeight;
        start = end + 1;
    }
    canvas.SetTextAlignment(TA_LEFT);
}

void TTextShape::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TTextShape*>(source)) {
        FAutoSize = other->FAutoSize;
        FClipText = other->FClipText;
        FCursor = other->FCursor;
        FMargins->Assign(other->FMargins.get());
        FText = other->FText;
        FTextAlignment = other->FTextAlignment;
    }
    TTeeShapePosition::Assign(source);
    // The box's size is a setting of its own (an annotation of a fixed size keeps it there).
    if (auto* other = dynamic_cast<const TTextShape*>(source)) SetShapeBounds(other->ShapeBounds());
}

void TTextShape::Publish(TPublisher<TTextShape>& p) {
    using T = TTextShape;
    const auto custom = [](const T& t) { return t.CustomPosition(); };
    p.Integer("Left", &T::HeldLeft, &T::MoveLeft).Stored(custom);
    p.Integer("Top", &T::HeldTop, &T::MoveTop).Stored(custom);
    p.Object("Margins", &T::Margins, &T::SetMargins);
    p.Enumeration("TextFormat", TextFormatNames(), &T::TextFormat, &T::SetTextFormat)
        .Default(ttfNormal);
}
