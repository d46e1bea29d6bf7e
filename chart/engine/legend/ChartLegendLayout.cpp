// Where the legend goes and how big it is: rows of a left or right legend, columns and rows of a
// top or bottom one, its rectangle, and the part of the chart rectangle it takes away.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/NamedPartGuard.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeHtml.h"
#include "chart/foundation/TeeShadow.h"
#include "platform/graphics/BeyondHalfAnInt.h"
#include "platform/rtl/SaturatedInt.h"

namespace {

int RoundHalfEven(double value) { return int(std::nearbyint(value)); }

// The pixel at percent of an extent from its start; a percent of any size (from a file) leaves
// the box far off, its width still within reach, instead of overflowing.
int PercentOf(int start, int percent, int extent) {
    const double at = start + std::nearbyint(percent * double(extent) * 0.01);
    return int(std::clamp(at, double(INT_MIN / 2), double(INT_MAX / 2)));
}

// The legend's own shadow, only as far as its look casts one (not under a see-through box nor a
// clear brush): a shadow not drawn takes no room from the chart.
int DrawnShadowVert(const TTeeCustomShape& look) {
    return DrawnPartsOf(look).Shadow ? look.Shadow()->VertSize() : 0;
}

int DrawnShadowHoriz(const TTeeCustomShape& look) {
    return DrawnPartsOf(look).Shadow ? look.Shadow()->HorizSize() : 0;
}

// How far a shadow of size (signed: a negative one is cast up or left) reaches past the box's far
// side (right or bottom) and past its near side (left or top). A legend keeps room for its
// shadow on the side it is cast to: at the panel's edge the box moves in, toward the plot the
// plot keeps off it.
int PastFarSide(int size) { return std::max(0, size); }
int PastNearSide(int size) { return std::max(0, -size); }

// How far sideways a symbol's shadow reaches, signed as it is cast: its offset, and where
// dividing lines stand between the columns, its blur too, so that no line crosses it.
int ShadowSideways(const TTeeShadow& shadow, bool dividingLines) {
    const int size = shadow.HorizSize();
    if (!dividingLines) return size;
    const int reach = shadow.Reach(size);
    return size < 0 ? -reach : reach;
}

int VisibleVertSize(const TTeeShadow* shadow) {
    return shadow && shadow->Visible() ? shadow->VertSize() : 0;
}

int VisibleHorizSize(const TTeeShadow* shadow) {
    return shadow && shadow->Visible() ? shadow->HorizSize() : 0;
}

// text cut short with an ellipsis so that it is at most width pixels wide (whole characters
// only); empty when not even the ellipsis fits.
std::string CutToWidth(TTeeCanvas& canvas, const std::string& text, int width) {
    if (canvas.MeasureTextWidth(text) <= width) return text;
    const std::string ellipsis = "...";
    // The places where a character starts, the longest prefix that fits found by halves.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    size_t low = 0, high = starts.size();  // prefixes of starts[0 .. low) characters fit
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        const size_t end = mid < starts.size() ? starts[mid] : text.size();
        if (canvas.MeasureTextWidth(text.substr(0, end) + ellipsis) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    if (low == 0 && canvas.MeasureTextWidth(ellipsis) > width) return {};
    return text.substr(0, low < starts.size() ? starts[low] : text.size()) + ellipsis;
}

}  // namespace

void TChartLegend::BuildTexts(TLayout& layout) {
    layout.Texts.clear();
    if (FLastValue < FFirstValue) return;
    layout.Texts.reserve(size_t(FLastValue - FFirstValue + 1));
    for (int k = 0; k <= FLastValue - FFirstValue; ++k) {
        const int value = FInverted ? FLastValue - k : FFirstValue + k;
        const std::string text = FormattedItemText(value);
        TItemText& item = layout.Texts.emplace_back();
        const size_t first = text.find(ColumnSeparator);
        item.Columns[0] = text.substr(0, first);
        if (first == std::string::npos) continue;
        // Whatever follows a second separator is dropped.
        const size_t second = text.find(ColumnSeparator, first + 1);
        item.Columns[1] = text.substr(
            first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
}

const std::string& TChartLegend::ColumnText(const TLayout& layout, size_t k, int column) const {
    const int value = FInverted ? FLastValue - int(k) : FFirstValue + int(k);
    const TLegendItem* item = FItems.Custom ? FItems.Find(value) : nullptr;
    return item ? (column == 0 ? item->Text() : item->Text2()) : layout.Texts[k].Columns[column];
}

void TChartLegend::MeasureColumns(TTeeCanvas& canvas, TLayout& layout) {
    const bool markup = TextFormat() == ttfHtml;
    for (int column = 0; column < 2; ++column) {
        int widest = 0;
        for (size_t k = 0; k < layout.Texts.size(); ++k) {
            const std::string& text = ColumnText(layout, k, column);
            widest = std::max(widest, markup ? MeasureMarkupOrPlainText(canvas, text).cx
                                             : canvas.MeasureTextWidth(text));
        }
        layout.ColumnWidths[column] = widest;
    }
    layout.TextWidth = 0;
    for (int width : layout.ColumnWidths)
        if (width > 0) layout.TextWidth += width + layout.SpaceWidth - 1;
}

// A marked-up item may show more than a line of the legend's font (a break, a heading). The rows
// are laid out before it is known which items they hold, so each takes the tallest item's room,
// and no item is written over the next.
int TChartLegend::TallestMarkupItem(TTeeCanvas& canvas, TLayout& layout, int total) {
    if (TextFormat() != ttfHtml || total <= 0) return 0;
    FLastValue = FFirstValue + total - 1;
    BuildTexts(layout);
    int tallest = 0;
    for (size_t k = 0; k < layout.Texts.size(); ++k)
        for (int column = 0; column < 2; ++column)
            tallest = std::max(tallest,
                               MeasureMarkupOrPlainBlock(canvas, ColumnText(layout, k, column)).cy);
    return tallest;
}

void TChartLegend::PlaceVertical(TTeeCanvas& canvas, TLayout& layout, int total) {
    const TRect chartRect = FChart->ChartRect();
    const TShadowReach reach = ShadowReachOf(*this);
    const TRect face = FChart->FaceRect();
    // The highest its top may be laid out: under the chart's top, under the chart's shadow cast
    // upward, and with the room of its own shadow cast upward on the panel's face.
    int64_t highest = chartRect.Top;
    if (!CustomPosition()) {
        const int chartShadow = VisibleVertSize(FChart->Shadow());
        const int s = chartShadow < 0 ? 2 * -chartShadow : 0;
        highest += s;
        int top = RoundHalfEven(FTopPos * (chartRect.Bottom - chartRect.Top - s) * 0.01) + s +
                  chartRect.Top;
        // A shadow of its own cast upward stays on the panel's face: the box moves down only
        // where the room above it is too little (moved for nothing, it would give up rows).
        if (reach.Top > 0) {
            highest = std::max(highest, int64_t(face.Top) + reach.Top);
            top = SaturatedInt(std::max<int64_t>(top, highest));
        }
        MoveTopTo(top);
    }
    FColumns = 1;
    const int itemsTop = ItemsTop();
    // Summed wide: a legend placed by hand may stand anywhere an int does.
    const int64_t room = int64_t(chartRect.Bottom) - 2 * layout.FrameWidth - itemsTop;
    const int itemHeight = std::max(1, layout.ItemHeight);
    FRows = chartRect.Bottom <= itemsTop ? 0 : int(std::min<int64_t>(room / itemHeight, total));
    // One cast downward too: the legend moves up toward the highest it may be, keeping its rows,
    // and gives up the rows its shadow would still draw past the face.
    if (!CustomPosition() && reach.Bottom > 0) {
        const int64_t below = int64_t(face.Bottom) - 1 - reach.Bottom;
        const int64_t top = ShapeBounds().Top;
        const int64_t past = top + HeightFor(FRows, layout.ItemHeight) - below;
        if (past > 0) MoveTopTo(SaturatedInt(std::max(top - past, std::min(top, highest))));
        const int64_t free = below - ShapeBounds().Top - HeightFor(0, layout.ItemHeight);
        FRows = int(std::clamp<int64_t>(free / itemHeight, 0, FRows));
    }
    FLastValue = FFirstValue + std::min(total, FRows) - 1;
    BuildTexts(layout);
    MeasureColumns(canvas, layout);
}

void TChartLegend::MoveTopTo(int top) {
    TRect r = ShapeBounds();
    r.Bottom += top - r.Top;
    r.Top = top;
    SetShapeBounds(r);
}

int TChartLegend::VerticalWidthFor(int textWidth) const {
    int width = textWidth + 12;
    if (FEffectiveStyle != lsSeriesGroups) width += FSymbol->WidthInPixels(width);
    if (FSymbol->Visible()) width += 2 + std::abs(VisibleHorizSize(FSymbol->Shadow()));
    return width + (HasCheckBoxes() ? 15 : 0);
}

void TChartLegend::FitTextsBeside(TTeeCanvas& canvas, TLayout& layout, int room) {
    // Texts the user placed by hand, and marked-up texts, are drawn as they are.
    if (FItems.Custom || TextFormat() == ttfHtml || VerticalWidthFor(layout.TextWidth) <= room)
        return;
    // The widest texts that fit, found by halves.
    int low = 0, high = layout.TextWidth;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (VerticalWidthFor(mid) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    // The first column (the names) gives up its width before the second (the values).
    int excess = layout.TextWidth - low;
    for (int column = 0; column < 2 && excess > 0; ++column) {
        const int width = layout.ColumnWidths[column];
        if (width <= 0) continue;
        const int cut = std::min(excess, width);
        excess -= cut;
        for (TItemText& item : layout.Texts)
            item.Columns[column] = CutToWidth(canvas, item.Columns[column], width - cut);
    }
    MeasureColumns(canvas, layout);
}

void TChartLegend::PlaceItems(TTeeCanvas& canvas, TLayout& layout, int total) {
    FSymbolWidth = 0;
    if (IsVertical()) {
        PlaceVertical(canvas, layout, total);
        // Beside the chart it takes at most half the chart's width: the plot and its axis labels
        // keep the rest.
        if (!CustomPosition()) {
            const TRect chartRect = FChart->ChartRect();
            FitTextsBeside(canvas, layout, (chartRect.Right - chartRect.Left) / 2);
        }
    } else
        PlaceHorizontal(canvas, layout, total);
}

void TChartLegend::PlaceHorizontal(TTeeCanvas& canvas, TLayout& layout, int total) {
    const TRect chartRect = FChart->ChartRect();
    const TShadowReach reach = ShadowReachOf(*this);
    const TRect face = FChart->FaceRect();
    FLastValue = FFirstValue + total - 1;
    BuildTexts(layout);
    MeasureColumns(canvas, layout);
    FSymbolWidth = FSymbol->WidthInPixels(layout.TextWidth);
    if (!CustomPosition()) {
        // Its shadow's room at the panel's edge, as far as the margin beyond the chart does not
        // hold the shadow, blurred, already.
        TRect r = ShapeBounds();
        if (FAlignment == laBottom) {
            int margin = layout.FrameWidth + 1 + PastFarSide(DrawnShadowVert(*this));
            if (OnSize) OnSize(*this, margin);
            r.Bottom = chartRect.Bottom - margin;
            if (reach.Bottom > 0)
                r.Bottom = SaturatedInt(
                    std::min<int64_t>(r.Bottom, int64_t(face.Bottom) - 1 - reach.Bottom));
        } else {
            r.Top = chartRect.Top + layout.FrameWidth + 1 + PastNearSide(DrawnShadowVert(*this));
            if (reach.Top > 0)
                r.Top = SaturatedInt(std::max<int64_t>(r.Top, int64_t(face.Top) + reach.Top));
        }
        SetShapeBounds(r);
    }
    // Each column takes its step, and with check boxes the count keeps 12 pixels more.
    const int itemWidth = ColumnStep(layout) + (HasCheckBoxes() ? 12 : 0);
    const int chartWidth = chartRect.Right - chartRect.Left;
    FColumns = chartRect.Right <= 8
                   ? 0
                   : std::min((chartWidth - 2 * layout.FrameWidth - 8) / itemWidth, total);
    FColumns = std::max(0, FColumns);
    // A shadow cast sideways stays on the face as well: the legend keeps the columns that fit
    // on it beside their shadow (it is moved in to its side when drawn).
    if (!CustomPosition() && (reach.Left > 0 || reach.Right > 0)) {
        const int64_t room =
            int64_t(face.Right) - 1 - face.Left - int64_t(reach.Left) - reach.Right;
        while (FColumns > 0 && HorizontalWidthFor(FColumns, layout) > room) --FColumns;
    }
    FRows = FColumns < 1 ? 0 : std::min(total / FColumns + (total % FColumns ? 1 : 0), FMaxNumRows);
    FLastValue = FFirstValue + std::min(total, FColumns * FRows) - 1;
    // Keep the texts of the items that fit, in the order they are drawn: the first ones, or
    // with Inverted the last entries (which run down to FirstValue).
    const size_t shown = size_t(std::max(0, FLastValue - FFirstValue + 1));
    if (layout.Texts.size() > shown) {
        if (FInverted)
            layout.Texts.erase(layout.Texts.begin(),
                               layout.Texts.begin() + std::ptrdiff_t(layout.Texts.size() - shown));
        else
            layout.Texts.resize(shown);
    }
}

int TChartLegend::HeightFor(int rows, int itemHeight) const {
    int height = itemHeight * rows + 2 + 2 * RowsMargin(itemHeight);
    if (FTitleDrawn) height += FTitleHeight + 4 + FTitle->VisibleShadowHeight();
    if (FSymbol->Visible() && FSymbol->Shadow()->Visible() &&
        FSymbol->Shadow()->VertSize() > itemHeight / 6)
        height += FSymbol->Shadow()->VertSize() - itemHeight / 6;
    return height;
}

int TChartLegend::SymbolShadowPastSpacing() const {
    if (!FSymbol->Visible()) return 0;
    return std::max(0, std::abs(VisibleHorizSize(FSymbol->Shadow())) - TLegendSymbol::UsualShadow);
}

int TChartLegend::DividingLineRoom() const {
    // The items' own spacing can be as little as a pixel: a line standing in it would cover the
    // widest text's end. It gets its width, and a pixel clear of the items on each side.
    if (IsVertical() || !FDividingLines->Visible()) return 0;
    return DividingLineWidth() + 2;
}

int TChartLegend::ColumnStep(const TLayout& layout) const {
    const TTeeShadow& shadow = *FSymbol->Shadow();
    const int sideways = ShadowSideways(shadow, DividingLineRoom() > 0);
    const int blurRoom = FSymbol->Visible() && shadow.Visible()
                             ? std::abs(sideways) - std::abs(shadow.HorizSize())
                             : 0;
    return layout.TextWidth + FSymbolWidth + 8 + SymbolShadowPastSpacing() +
           (HasCheckBoxes() ? 15 : 0) + DividingLineRoom() + blurRoom;
}

int TChartLegend::HorizontalWidthFor(int columns, const TLayout& layout) const {
    return columns * ColumnStep(layout) + 6 + (HasCheckBoxes() ? 4 : 0);
}

int TChartLegend::FirstItemLeft(const TLayout& layout) const {
    // The text is drawn 2 pixels left of its place; a shadow cast left starts left of its symbol.
    int left = layout.TextX - 2;
    if (FSymbol->Visible()) {
        const int shadowX = FSymbol->Shadow()->Visible()
                                ? ShadowSideways(*FSymbol->Shadow(), DividingLineRoom() > 0)
                                : 0;
        left = std::min(left, SaturatedInt(int64_t(layout.SymbolX) + std::min(0, shadowX)));
    }
    if (HasCheckBoxes()) left = std::min(left, layout.CheckBoxX);
    return left;
}

int TChartLegend::FirstItemRight(const TLayout& layout) const {
    // The texts end at most their width past where they are drawn, 2 pixels left of their
    // place; a symbol right of them ends further, its shadow cast right further still.
    int64_t right = int64_t(layout.TextX) - 2 + layout.TextWidth;
    if (FSymbol->Visible()) {
        const int shadowX = FSymbol->Shadow()->Visible()
                                ? ShadowSideways(*FSymbol->Shadow(), DividingLineRoom() > 0)
                                : 0;
        right = std::max(right, int64_t(layout.SymbolX) + FSymbolWidth + std::max(0, shadowX));
    }
    return SaturatedInt(right);
}

void TChartLegend::PlaceContent(TLayout& layout, int width) {
    // Summed wide and stopped at the int's ends: a legend placed by hand keeps its Left, and its
    // box never wraps round to the other end.
    TRect r = ShapeBounds();
    const int64_t left = r.Left;
    int64_t x = left;
    if (HasCheckBoxes()) {
        layout.CheckBoxX = SaturatedInt(left + 4);
        x = left + 15;
    }
    if (width >= 0) r.Right = SaturatedInt(x + width);
    SetShapeBounds(r);
    const int shadowX = FSymbol->Shadow()->Visible() ? FSymbol->Shadow()->HorizSize() : 0;
    int64_t symbolX = 0, textX = 0;
    if (FSymbol->Visible() && FSymbol->Position() == spLeft) {
        symbolX = x + 6;
        textX = x + FSymbolWidth + 12;
        if (shadowX != 0) {
            textX += std::abs(shadowX);
            if (shadowX < 0) symbolX += -int64_t(shadowX);
        }
    } else {
        textX = x + (FSymbol->Visible() ? 6 : 8);
        symbolX = textX + layout.TextWidth;
        // A shadow cast back over the text keeps off it: the symbol stands that much further.
        if (FSymbol->Visible() && shadowX < 0) symbolX += -int64_t(shadowX);
    }
    layout.SymbolX = SaturatedInt(symbolX);
    layout.TextX = SaturatedInt(textX);
}

void TChartLegend::ResizeChartRect() {
    if (!FResizeChart || CustomPosition()) return;
    TRect chartRect = FChart->ChartRect();
    const int width = chartRect.Right - chartRect.Left;
    const int height = chartRect.Bottom - chartRect.Top;
    const int horizGap = FHorizMargin != 0 ? FHorizMargin : 3 * width / 100;
    const int vertGap = FVertMargin != 0 ? FVertMargin : 4 * height / 100;
    const TRect& r = ShapeBounds();
    // The gap holds a shadow cast toward the plot (a small one fits in it, so the layout of a
    // legend with the usual shadow is kept); a longer one widens it, so the plot keeps off it.
    const int shadowX = DrawnShadowHoriz(*this);
    const int shadowY = DrawnShadowVert(*this);
    switch (FAlignment) {
        case laLeft:
            chartRect.Left = r.Right + std::max(horizGap, PastFarSide(shadowX));
            break;
        case laRight:
            chartRect.Right = r.Left - std::max(horizGap, PastNearSide(shadowX));
            break;
        case laTop:
            // The panel's shadow cast down keeps its extra room under the legend; cast up, it
            // took its strip above the chart already and must not pull the plot up over the
            // legend's items.
            chartRect.Top = r.Bottom + PastFarSide(VisibleVertSize(FChart->Shadow())) +
                            std::max(vertGap, PastFarSide(shadowY));
            break;
        case laBottom:
            chartRect.Bottom = r.Top - std::max(vertGap, PastNearSide(shadowY));
            break;
    }
    FChart->SetChartRect(chartRect);
    FChart->RecomputeChartSize();
}

void TChartLegend::DrawLegend() {
    TCanvas3D* canvas = FChart ? FChart->Canvas3D() : nullptr;
    if (!canvas) return;
    TNamedPartGuard part(*canvas, "Legend");
    ResolveStyle();
    TLayout layout;
    // A see-through legend draws neither frame nor bevel, so they take no room.
    const TShapeDrawnParts drawn = DrawnPartsOf(*this);
    layout.FrameWidth = !drawn.Box ? 0 : Bevel() != bvNone ? BevelWidth() : drawn.PenWidth;

    // A place of its own is of the picture being drawn (a box of a page, an export of another
    // size, a chart inside another at its place in that one), counted from its corner: in
    // pixels from there, in percent of its size. The legend is then where the mouse finds the
    // chart's other parts, and stays there after the pass. Before the chart is first drawn, the
    // picture is the panel's own.
    PlaceAtDrawingCorner();
    const TRect panelRect = FChart->GetPanelRect();
    if (CustomPosition() && FPositionUnits == muPercent) {
        const TRect drawn = FChart->DrawingRect().IsEmpty() ? panelRect : FChart->DrawingRect();
        TRect r = ShapeBounds();
        const int left = PercentOf(drawn.Left, FLeftPercent, drawn.Right - drawn.Left);
        const int top = PercentOf(drawn.Top, FTopPercent, drawn.Bottom - drawn.Top);
        r = TRect{left, top, left + r.Right - r.Left, top + r.Bottom - r.Top};
        SetShapeBounds(r);
    }

    // A value legend of a paged chart follows the current page.
    const int perPage = FChart->MaxPointsPerPage();
    const bool paged = FEffectiveStyle == lsValues && FCurrentPage && perPage > 0;
    FFirstValue = FFirstValueSet;
    if (paged)
        FFirstValue = FFirstValueSet = (FChart->CurrentPage() - 1) * perPage;
    else if (perPage > 0)
        FFirstValue = FFirstValueSet = 0;
    int total = ItemCount();
    if (paged) total = std::min(total, perPage);
    FTotalItems = total;

    FChart->LegendBackColor = Color();
    canvas->UseFont(Font());
    layout.SpaceWidth = canvas->MeasureTextWidth(" ");
    FMarkupRowHeight = TallestMarkupItem(*canvas, layout, total);
    layout.ContentHeight = ItemContentHeight();
    layout.RoomAbove = SymbolShadowRoom(layout.ContentHeight).Above;
    layout.ItemHeight = ItemHeight();
    FTitleDrawn = TitleShown();
    FTitleHeight = 0;
    if (FTitleDrawn) {
        FTitleHeight = FTitle->CalcHeight(*canvas);
        canvas->UseFont(Font());
    }
    PlaceItems(*canvas, layout, total);
    if (total == 0 && !paged && perPage == 0 && FFirstValue > 0) {
        // Scrolled past the items left (points deleted after the legend was scrolled to its
        // end): the last page is shown, the items that fit when laid out from the first one,
        // whose texts are the widest. The first value set is kept: the points may come back.
        FFirstValue = 0;
        const int all = ItemCount();
        if (all > 0) {
            PlaceItems(*canvas, layout, all);
            FFirstValue = std::max(0, all - std::max(1, FLastValue + 1));
            total = all - FFirstValue;
            FTotalItems = total;
            PlaceItems(*canvas, layout, total);
        } else {
            FFirstValue = FFirstValueSet;
        }
    }
    if (total == 0) {
        // No item, so no box is drawn: it keeps its place but loses its size, so that no click
        // finds the box drawn before where the plot now shows.
        const TRect r = ShapeBounds();
        SetShapeBounds(TRect{r.Left, r.Top, r.Left - 1, r.Top - 1});
        return;
    }
    if (FLastValue < FFirstValue) return;

    // Height: a bottom legend in its place grows upward, every other one downward.
    const int ih = layout.ItemHeight;
    layout.Margin = RowsMargin(ih);
    const int height = HeightFor(FRows, ih);
    TRect r = ShapeBounds();
    if (FAlignment == laBottom && !CustomPosition())
        r.Top = r.Bottom - height;
    else
        r.Bottom = SaturatedInt(int64_t(r.Top) + height);
    SetShapeBounds(r);

    const TRect chartRect = FChart->ChartRect();
    const int titleWidth = FTitleDrawn ? FTitle->TotalWidth(*canvas) : 0;
    canvas->UseFont(Font());
    if (IsVertical()) {
        int width = layout.TextWidth + 12;
        FSymbolWidth = FEffectiveStyle == lsSeriesGroups ? 0 : FSymbol->WidthInPixels(width);
        width += FSymbolWidth;
        if (FSymbol->Visible()) width += 2 + std::abs(VisibleHorizSize(FSymbol->Shadow()));
        if (OnSize) OnSize(*this, width);
        width = std::max(width, titleWidth);
        r = ShapeBounds();
        // Its shadow's room at the panel's edge, as far as the margin beyond the chart does not
        // hold the shadow, blurred, already.
        const TShadowReach reach = ShadowReachOf(*this);
        const TRect face = FChart->FaceRect();
        if (FAlignment == laRight && !CustomPosition()) {
            r.Right =
                chartRect.Right - PastFarSide(DrawnShadowHoriz(*this)) - layout.FrameWidth - 1;
            if (reach.Right > 0)
                r.Right =
                    SaturatedInt(std::min<int64_t>(r.Right, int64_t(face.Right) - 1 - reach.Right));
            r.Left = r.Right - width - (HasCheckBoxes() ? 15 : 0);
        } else if (!CustomPosition()) {
            r.Left = chartRect.Left + layout.FrameWidth + 1 + PastNearSide(DrawnShadowHoriz(*this));
            if (reach.Left > 0)
                r.Left = SaturatedInt(std::max<int64_t>(r.Left, int64_t(face.Left) + reach.Left));
        }
        SetShapeBounds(r);
        PlaceContent(layout, width);
    } else {
        const int width = std::max(HorizontalWidthFor(FColumns, layout), titleWidth);
        const int half = std::min(chartRect.Right - chartRect.Left, width) / 2;
        r = ShapeBounds();
        if (!CustomPosition()) {
            r.Left = RoundHalfEven(FTopPos * (panelRect.Right - panelRect.Left - 2 * half) * 0.01) +
                     (chartRect.Left + chartRect.Right) / 2 - half;
            // A shadow cast sideways past the panel's face moves the box in to its side.
            const TShadowReach reach = ShadowReachOf(*this);
            const TRect face = FChart->FaceRect();
            const int64_t pastLeft = int64_t(face.Left) + reach.Left - r.Left;
            const int64_t pastRight =
                int64_t(r.Left) + 2 * half + reach.Right - (int64_t(face.Right) - 1);
            if (reach.Left > 0 && pastLeft > 0)
                r.Left = SaturatedInt(int64_t(r.Left) + pastLeft);
            else if (reach.Right > 0 && pastRight > 0)
                r.Left = SaturatedInt(int64_t(r.Left) - pastRight);
        }
        r.Right = SaturatedInt(int64_t(r.Left) + 2 * half);
        SetShapeBounds(r);
        PlaceContent(layout, -1);
    }

    if (FChartHooks) {
        TRect custom = ShapeBounds();
        FChartHooks->GetLegendRect(*this, custom);
        SetShapeBounds(custom);
    }
    if (BeyondHalfAnInt(ShapeBounds())) {
        // Nothing drawn is there to be found by the mouse.
        if (!FItems.Custom) FItems.Release();
        return;
    }
    Draw();
    if (FTitleDrawn) {
        FTitle->PlaceIn(ShapeBounds(), FTitleHeight);
        FTitle->Draw();
        FTitle->DrawText(*canvas);
        canvas->UseFont(Font());
    }
    DrawItems(*canvas, layout);
    ResizeChartRect();
}
