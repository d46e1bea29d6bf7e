// The legend's items: texts in one or two columns, symbols, check boxes and dividing lines, at
// the positions the layout found. Each drawn item leaves a record of where it went.
#include <algorithm>
#include <cstdint>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ShapeDrawnParts.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFont.h"
#include "platform/rtl/SaturatedInt.h"

namespace {

bool RightAligned(TLegendStyle style, TLegendTextStyle textStyle, int column) {
    if (style == lsSeries) return false;
    if (column == 0)
        return textStyle == ltsLeftValue || textStyle == ltsLeftPercent || textStyle == ltsXValue ||
               textStyle == ltsValue || textStyle == ltsPercent || textStyle == ltsXAndValue ||
               textStyle == ltsXAndPercent;
    return textStyle == ltsRightValue || textStyle == ltsRightPercent ||
           textStyle == ltsXAndValue || textStyle == ltsXAndPercent;
}

// How far inside its box the legend's frame and bevel draw: a frame pen, wide or narrower than a
// pixel (then drawn one wide), lies wholly within the box, and so does a bevel, over it.
int FrameInside(const TTeeCustomShape& look) {
    const TShapeDrawnParts drawn = DrawnPartsOf(look);
    if (!drawn.Box) return 0;
    const int pen = look.Pen()->Visible() ? std::clamp(look.Pen()->Width(), 1, MaxFrameWidth) : 0;
    return std::max(pen, look.Bevel() != bvNone ? look.BevelWidth() : 0);
}

}  // namespace

void TChartLegend::DrawItems(TTeeCanvas& canvas, const TLayout& layout) {
    TChartSeries* legendSeries = LegendSeries();
    if (!FItems.Custom) FItems.Release();
    const int columnStep = ColumnStep(layout);
    FColumnStep = columnStep;
    FColumnsLeft = FirstItemLeft(layout);
    // The line before the second column stands in the middle of the gap between the first
    // column's item and the second's; the ones after it a step further each.
    const int lineWidth = DividingLineWidth();
    const int64_t gapLeft = FirstItemRight(layout);
    const int64_t gap = int64_t(FColumnsLeft) + columnStep - gapLeft;
    const int firstLineX = SaturatedInt(gapLeft + (gap - lineWidth) / 2 + lineWidth / 2);
    const int count = FLastValue - FFirstValue + 1;
    const int frameInside = FrameInside(*this);
    for (int position = 0; position < count; ++position) {
        const int value = FInverted ? FLastValue - position : FFirstValue + position;
        canvas.Brush()->SetColor(Color());
        canvas.Brush()->SetStyle(bsClear);
        canvas.SetBackgroundMode(TRANSPARENT);
        PrepareSymbolPen();

        int y = ItemsTop() + 1 + layout.Margin;
        int textX = layout.TextX;
        int symbolX = layout.SymbolX;
        int row = position;
        int columnOffset = 0;
        if (!IsVertical()) {
            row = position / FColumns;
            columnOffset = (position % FColumns) * columnStep;
            textX += columnOffset;
            symbolX += columnOffset;
        }
        // Beside the chart with dividing lines, under the room for a shadow cast upward.
        y += layout.ItemHeight * row + FVertSpacing / 2 + layout.RoomAbove;
        if (FChartHooks) FChartHooks->GetLegendPos(*this, value, textX, y, symbolX);

        if (FFontSeriesColor) {
            TColor color = clBlack;
            if (FEffectiveStyle == lsSeries || FEffectiveStyle == lsLastValues) {
                if (const TChartSeries* s = SeriesOfItem(value)) color = s->SeriesColor();
            } else if (legendSeries) {
                color = legendSeries->LegendItemColor(value);
            }
            canvas.Font()->SetColor(color);
        }
        DrawItemTexts(canvas, layout, value, position, textX, y);

        TRect symbolRect;
        if (FItems.Custom) {
            if (const TLegendItem* item = FItems.Find(value)) symbolRect = item->SymbolRect();
        } else {
            const bool continuous = FSymbol->Continuous();
            symbolRect = TRect{symbolX, y + 2, symbolX + FSymbolWidth,
                               y + SymbolBottomOffset(layout.ContentHeight)};
            if (continuous && position > 0) symbolRect.Top = y;
            if (continuous && position < count - 1) symbolRect.Bottom = y + layout.ItemHeight + 1;
            FItems.GetItem(value).FSymbolRect = symbolRect;
        }
        DrawItemSymbol(canvas, layout, value, position, symbolRect, layout.CheckBoxX + columnOffset,
                       y);

        if (FDividingLines->Visible() && position > 0 && (IsVertical() || row == 0))
            DrawDividingLine(canvas, layout, y, firstLineX + columnOffset - columnStep, lineWidth,
                             frameInside);
    }
}

void TChartLegend::DrawDividingLine(TTeeCanvas& canvas, const TLayout& layout, int y, int x,
                                    int lineWidth, int frameInside) {
    // Clear of the frame, drawn wholly inside the box: a wide line reaches about half its width
    // past its ends.
    const int capReach = lineWidth > 1 ? (lineWidth + 1) / 2 : 0;
    const int inset = frameInside + capReach;
    const TRect& r = ShapeBounds();
    // Summed wide: a legend placed by hand may stand anywhere an int does.
    const auto inside = [&r](int by) {
        return TRect{SaturatedInt(int64_t(r.Left) + by), SaturatedInt(int64_t(r.Top) + by),
                     SaturatedInt(int64_t(r.Right) - by), SaturatedInt(int64_t(r.Bottom) - by)};
    };
    const TRect ends = inside(inset);
    // Its lowest pixels lie on the row's first, as a thin line's always have; a thicker one grows
    // upward, into the room the row above keeps for it, clear of this text. Across, it starts
    // below the legend's title, which spans every column: a comma's tail may reach the row under
    // the title's height.
    const int from = IsVertical()
                         ? ends.Left
                         : std::max(ends.Top, ItemsTop() + (FTitleDrawn ? 1 : 0) + capReach);
    const int to = IsVertical() ? ends.Right : ends.Bottom;
    // A frame that fills the box leaves no room: ends inset past each other would draw the line
    // swapped, right across the frame.
    if (from > to) return;
    canvas.UsePen(FDividingLines.get());
    canvas.SetBackgroundMode(TRANSPARENT);
    // An oval's frame curves in from the box's corners: the line is cut to the oval inside it,
    // a pixel short of it, as the clip's outline and the stroked one round apart by as much.
    const bool oval = ShapeStyle() == fosEllipse;
    if (oval) canvas.ClipToEllipse(inside(frameInside + 1), false);
    if (IsVertical())
        canvas.DrawHorizontalLine(
            from, to, y - layout.RoomAbove - FVertSpacing / 2 + 1 - lineWidth + lineWidth / 2);
    else
        canvas.DrawVerticalLine(x, from, to);
    if (oval) canvas.RemoveClipping();
}

void TChartLegend::DrawItemTexts(TTeeCanvas& canvas, const TLayout& layout, int value, int position,
                                 int x, int y) {
    const TItemText& built = layout.Texts[size_t(position)];
    TLegendItem* custom = FItems.Custom ? FItems.Find(value) : nullptr;
    x -= 2;
    for (int column = 0; column < 2; ++column) {
        const bool right = RightAligned(FEffectiveStyle, FTextStyle, column);
        if (right) x += layout.ColumnWidths[column];
        int drawX = x;
        int drawY = HasCheckBoxes() ? y + 1 : y;
        unsigned align = right ? TA_RIGHT : TA_LEFT;
        std::string text = built.Columns[column];
        if (custom) {
            text = column == 0 ? custom->Text() : custom->Text2();
            if (column == 0) {
                drawX = custom->Left();
                drawY = custom->Top();
                align = unsigned(custom->Align());
            }
        } else if (column == 0 && !FItems.Custom) {
            TLegendItem& item = FItems.GetItem(value);
            item.FLeft = drawX;
            item.FTop = drawY;
            item.FText = built.Columns[0];
            item.FText2 = built.Columns[1];
            item.FAlign = int(align);
        }
        if (!built.Columns[column].empty()) {
            canvas.SetTextAlignment(align);
            canvas.DrawTextOrMarkup(drawX, drawY, TextFormat() == ttfHtml, text);
        }
        if (!right) x += layout.ColumnWidths[column];
        x += layout.SpaceWidth;
    }
}

void TChartLegend::DrawItemSymbol(TTeeCanvas&, const TLayout& layout, int value, int,
                                  const TRect& symbolRect, int checkX, int y) {
    // Centred in the row's room for its text, not in the room a dividing line takes under it.
    const int lineRoom = IsVertical() && FDividingLines->Visible() ? DividingLineWidth() : 0;
    const int checkY = y + (layout.ContentHeight - lineRoom - FVertSpacing - 11) / 2 - 1;
    const bool checkBoxes = HasCheckBoxes();
    const bool isCheckBox = FCheckBoxesStyle == cbsCheck;
    if (FEffectiveStyle == lsSeriesGroups) {
        const TSeriesGroups& groups = *FChart->SeriesGroups();
        if (checkBoxes && value < groups.Count())
            PaintCheckGlyph(checkX, checkY, groups.GetGroup(value)->Active() != gaNo, isCheckBox);
        return;
    }
    TChartSeries* series = nullptr;
    int index = -1;
    if (FEffectiveStyle == lsValues) {
        series = LegendSeries();
        if (series) index = series->LegendToValueIndex(value);
    } else {
        series = FChart->SeriesInLegend(value, !checkBoxes);
        if (series && checkBoxes) PaintCheckGlyph(checkX, checkY, series->Active(), isCheckBox);
    }
    if (FSymbol->OnDraw) {
        FSymbol->OnDraw(this, series, index, symbolRect);
    } else if (FSymbolWidth > 0) {
        if (series)
            series->DrawLegendSymbol(index, symbolRect);
        else
            FSymbol->DrawSymbol(clWhite, symbolRect);
    }
}
