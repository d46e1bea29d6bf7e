// What a series tells the legend about its points (text, colour, symbol) and how it follows
// the mouse.
#include <cmath>
#include <string>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/DateTimeSteps.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/FloatFormat.h"

// Maps the legend row to a point, then builds that point's text for the style, joining parts with
// the column separator.
std::string TChartSeries::LegendItemText(int legendIndex, TLegendTextStyle style) {
    const int i = LegendToValueIndex(legendIndex);
    const std::string label = PointLabel(i);
    const double v = MandatoryValue(i);
    auto valueText = [&] {
        // A value outside the calendar (NaN, infinite, past the year 9999) has no date text.
        if (MandatoryValueList().DateTime() && HasDateText(v))
            return FormatDateTime(DateTimeFormatFor(v), v);
        return FormatFloat(FValueFormat, v);
    };
    // Unlike the marks' percent, the legend keeps the sign of the value.
    auto percentText = [&] {
        const double total = MandatoryValueList().AbsoluteSum();
        // The share is of the absolute sum, with the sign kept: for values 30 and -10 the total is
        // 40, so -10 shows -25. A zero total shows 100.
        return FormatFloat(FPercentFormat, total == 0 ? 100 : v * 100 / total);
    };
    const std::string c(1, ColumnSeparator);
    // With no label the separator is dropped too, so ltsLeftValue on an unlabelled point gives the
    // value alone, with no stray separator.
    const std::string labelSep = label.empty() ? std::string() : c;
    switch (style) {
        case ltsPlain:
            return label;
        case ltsLeftValue:
            return valueText() + labelSep + label;
        case ltsRightValue:
            return label + labelSep + valueText();
        case ltsLeftPercent:
            return percentText() + labelSep + label;
        case ltsRightPercent:
            return label + labelSep + percentText();
        case ltsXValue:
            return PositionText(i);
        case ltsValue:
            return valueText();
        case ltsPercent:
            return percentText();
        case ltsXAndValue:
            return PositionText(i) + c + valueText();
        case ltsXAndPercent:
            return PositionText(i) + c + percentText();
    }
    // Reached only for a style value outside the listed cases.
    return label;
}

namespace {

// The brush style changed for one symbol and given back afterwards, also on failure.
class TBrushStyleGuard {
public:
    // The old style is read before the new one is set, so the destructor puts back what the brush
    // had.
    TBrushStyleGuard(TChartBrush& brush, TBrushStyle style) : FBrush(brush), FSaved(brush.Style()) {
        brush.SetStyle(style);
    }
    ~TBrushStyleGuard() { FBrush.SetStyle(FSaved); }
    TBrushStyleGuard(const TBrushStyleGuard&) = delete;
    TBrushStyleGuard& operator=(const TBrushStyleGuard&) = delete;

private:
    TChartBrush& FBrush;
    TBrushStyle FSaved;
};

}  // namespace

// Index -1 asks for the series' own symbol, which is skipped when every point is coloured on its
// own.
void TChartSeries::DrawLegendSymbol(int valueIndex, const TRect& rect) {
    if (!FParentChart) return;
    if (valueIndex == -1 && FColorEachPoint) return;
    TCustomAxisPanel& chart = *FParentChart;
    const TAutoRepaintGuard noRepaints(chart);
    TCanvas3D& canvas = *chart.Canvas3D();
    const TColor color = valueIndex == -1 ? SeriesColor() : LegendItemColor(valueIndex);
    canvas.Brush()->SetColor(color);
    // The canvas colour is set even when clNone, but then nothing is drawn.
    if (color == clNone) return;
    TColor back = chart.LegendBackColor;
    TChartBrush& brush = *Brush();
    TBrushStyle style = brush.Style();
    canvas.UsePen(Pen());
    PrepareLegendCanvas(valueIndex, back, style);
    if (chart.LegendSymbolPen) canvas.UsePen(chart.LegendSymbolPen);
    // A back colour still clDefault after preparing falls back to the legend's, then to the
    // chart's colour.
    if (back == clDefault) back = chart.LegendBackColor;
    if (back == clDefault) back = chart.Color();
    // A brush with a picture keeps its style: the picture is the fill.
    const TPicture* picture = brush.ImageIfAny();
    const bool restyle = style != brush.Style() && !picture;
    // When no restyle is needed the guard sets the brush's current style, so the restore changes
    // nothing.
    const TBrushStyleGuard styled(brush, restyle ? style : brush.Style());
    chart.ApplyBrush(canvas.Brush()->Color(), &brush, back);
    DrawLegendShape(valueIndex, rect);
}

void TChartSeries::DrawLegendShape(int /*valueIndex*/, const TRect& rect) {
    FParentChart->DrawLegendSymbolRect(rect);
}

// Without a chart every point counts as shown. Otherwise the point must lie in the series' clip
// and outside any placed box.
bool TChartSeries::ShowsAt(int x, int y) {
    return !FParentChart || (FParentChart->SeriesClipShows(*this, TPoint{x, y}) &&
                             !FParentChart->PlacedBoxTakes(x, y));
}

int TChartSeries::ShownValueIndexAt(int x, int y) {
    return ShowsAt(x, y) ? ValueIndexAt(x, y) : -1;
}

int TChartSeries::ShownPointIndexAt(int x, int y) {
    return ShowsAt(x, y) ? PointIndexAt(x, y) : -1;
}

bool TChartSeries::CheckMouse(int x, int y) {
    // With no cursor and no handlers nothing is tracked, and MouseInside stays as it was.
    if (FCursor == 0 && !OnMouseEnter && !OnMouseLeave) return false;
    if (ShownValueIndexAt(x, y) == -1) {
        // Enter and leave fire only on a change of MouseInside, so moving within the series raises
        // no repeated enter.
        if (MouseInside) {
            MouseInside = false;
            if (OnMouseLeave) OnMouseLeave(this);
        }
        return false;
    }
    // The cursor is set on every hit, not only on entering.
    if (FCursor != 0 && FParentChart) FParentChart->SetCursor(FCursor);
    if (!MouseInside) {
        MouseInside = true;
        if (OnMouseEnter) OnMouseEnter(this);
    }
    return true;
}
