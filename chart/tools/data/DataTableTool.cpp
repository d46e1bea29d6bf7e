#include "chart/tools/data/DataTableTool.h"

#include <algorithm>

#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/DateTimeSteps.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/data/TableLegend.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/FloatFormat.h"

namespace {

// The chart's axis-space hook while a table is on the chart; known again by its tool, so that a
// tool takes out only its own hook.
struct TTableSpaceHook {
    TDataTableTool* Tool;
    int operator()(TChartAxis& axis, int size) const { return Tool->AxisSpace(axis, size); }
};

}  // namespace

TDataTableTool::TDataTableTool(TComponent* owner)
    : TTeeCustomTool(owner),
      FColumnPen(CreateLinkedPen()),
      FFont(std::make_unique<TTeeFont>([this](TObject*) { Repaint(); })),
      FLegend(std::make_unique<TTableLegend>()) {}

TDataTableTool::~TDataTableTool() { SetParentChart(nullptr); }

void TDataTableTool::SetColumnPen(const TChartPen* value) { FColumnPen->Assign(value); }
void TDataTableTool::SetFont(const TTeeFont* value) { FFont->Assign(value); }
void TDataTableTool::SetLegend(const TTableLegend* value) { FLegend->Assign(value); }

bool TDataTableTool::IsTableSeries(TChartSeries& series) {
    if (!series.Active() || series.HasOwnDepth) return false;
    bool accept = true;
    if (OnFilterSeries) OnFilterSeries(*this, series, accept);
    return accept;
}

bool TDataTableTool::PrepareLayout(TLayout& layout) {
    if (!FParentChart) return false;
    TCustomAxisPanel& chart = *FParentChart;
    const int count = chart.SeriesCount();
    layout.InTable.assign(size_t(count), 0);
    TChartSeries* first = nullptr;
    for (int i = 0; i < count; ++i) {
        TChartSeries* s = chart.GetSeries(i);
        if (!IsTableSeries(*s)) continue;
        layout.InTable[size_t(i)] = 1;
        ++layout.TableCount;
        if (!first) first = s;
    }
    if (!first) return false;
    layout.Axis = first->YMandatory() ? first->ResolvedHorizAxis() : first->ResolvedVertAxis();
    if (!layout.Axis) return false;
    layout.Horizontal = layout.Axis->Horizontal();
    return true;
}

TChartAxis* TDataTableTool::TableAxis() {
    TLayout layout;
    return PrepareLayout(layout) ? layout.Axis : nullptr;
}

std::string TDataTableTool::ValueText(TChartSeries& series, int index) {
    const TChartValueList& values = series.MandatoryValueList();
    const double value = values[index];
    // A value outside the calendar (NaN, infinite, past the year 9999) has no date text.
    if (values.DateTime() && HasDateText(value))
        return FormatDateTime(DateTimeFormatFor(value), value);
    return FormatFloat(series.ValueFormat(), value);
}

int TDataTableTool::CellSize(const TLayout& layout) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    int size = 0;
    if (FLegend->Visible()) {
        canvas.UseFont(FLegend->Font());
        size = canvas.MeasureLineHeight();
    }
    // A row holds its legend symbol whole, with the symbol's shadow, whatever the fonts.
    if (FLegend->Visible() && FLegend->Symbol()->Visible())
        size = std::max(size, SymbolRowRoom(layout.Horizontal));
    canvas.UseFont(FFont.get());
    const int lineHeight = canvas.MeasureLineHeight();
    if (layout.Horizontal) return std::max(size, lineHeight);
    // Across a vertical axis the cells are columns as wide as the widest value.
    TCustomAxisPanel& chart = *FParentChart;
    for (size_t i = 0; i < layout.InTable.size(); ++i) {
        if (!layout.InTable[i]) continue;
        TChartSeries& s = *chart.GetSeries(int(i));
        for (int d = 0; d < s.Count(); ++d)
            size = std::max(size, canvas.MeasureTextWidth(ValueText(s, d)));
    }
    return size + lineHeight / 2;
}

TDataTableTool::TSymbolReach TDataTableTool::SymbolShadowReach(bool horizontal) const {
    // The shadow of the symbol that draws: the table legend's own with a gradient, else the
    // chart legend's, through which the series draw their symbols.
    const TTeeShadow* shadow = nullptr;
    if (FLegend->Symbol()->Gradient()->Visible())
        shadow = FLegend->Symbol()->Shadow();
    else if (auto* chart = dynamic_cast<const TCustomChart*>(FParentChart))
        shadow = chart->Legend()->Symbol()->Shadow();
    TSymbolReach reach;
    if (!shadow || !shadow->Visible() || shadow->Color() == clNone) return reach;
    const int size = horizontal ? shadow->VertSize() : shadow->HorizSize();
    // A smoothed shadow blurs as far again as it is moved, and a pixel further.
    const int far = shadow->Smooth() ? 2 * std::abs(size) + 1 : std::abs(size);
    (size < 0 ? reach.Before : reach.After) = size == 0 ? 0 : far;
    return reach;
}

int TDataTableTool::SymbolRowRoom(bool horizontal) const {
    const TSymbolReach reach = SymbolShadowReach(horizontal);
    // The symbol starts a clear pixel after the row line (two past it) and ends with its shadow
    // a clear pixel before the next (one before it).
    return (horizontal ? SymbolAcross : SymbolAcrossVertical) + reach.Before + reach.After + 3;
}

TRect TDataTableTool::SymbolRect(const TLayout& layout, int a, int from, int to) const {
    const TSymbolReach reach = SymbolShadowReach(layout.Horizontal);
    const int across = layout.Horizontal ? SymbolAcross : SymbolAcrossVertical;
    // Centred in the room the row leaves beside the shadow.
    const int spare = std::max(0, layout.CellSize - SymbolRowRoom(layout.Horizontal));
    const int start = a + 2 + reach.Before + spare / 2;
    return layout.Horizontal ? TRect{from, start, to, start + across}
                             : TRect{start, from, start + across, to};
}

void TDataTableTool::MeasureLegend(TLayout& layout) {
    TCustomAxisPanel& chart = *FParentChart;
    TCanvas3D& canvas = *chart.Canvas3D();
    canvas.UseFont(FLegend->Font());
    int widest = 0;
    for (size_t i = 0; i < layout.InTable.size(); ++i)
        if (layout.InTable[i])
            widest = std::max(
                widest, canvas.MeasureTextWidth(chart.SeriesTitleText(chart.GetSeries(int(i)))));
    const int width = widest + canvas.MeasureLineHeight();
    const bool symbol = FLegend->Symbol()->Visible();
    layout.SymbolWidth = symbol ? FLegend->Symbol()->WidthInPixels(width) : 0;
    // A line's height of room beside the title and its symbol, but never less than the column
    // draws: 4 pixels before the symbol, 4 between it and the title and 4 after the title. A
    // small legend font (a line under 8 pixels) would otherwise write the title past the column.
    const int drawn = widest + 8 + (symbol ? layout.SymbolWidth + 4 : 0);
    layout.LegendWidth = std::max(width + layout.SymbolWidth, drawn);
}

void TDataTableTool::MeasureCellOverhang(TLayout& layout) {
    TCustomAxisPanel& chart = *FParentChart;
    TCanvas3D& canvas = *chart.Canvas3D();
    canvas.UseFont(FFont.get());
    // Across a vertical axis a cell is a line high, centred on its point.
    int reach = canvas.MeasureLineHeight();
    if (layout.Horizontal) {
        reach = 0;
        for (size_t i = 0; i < layout.InTable.size(); ++i) {
            if (!layout.InTable[i]) continue;
            TChartSeries& s = *chart.GetSeries(int(i));
            for (int d = 0; d < s.Count(); ++d)
                reach = std::max(reach, canvas.MeasureTextWidth(ValueText(s, d)));
        }
    }
    layout.CellOverhang = (reach + 1) / 2 + CellMargin;
}

int TDataTableTool::StartDistance(TChartAxis& axis) {
    return std::abs(axis.LabelsPosition() - axis.AxisPosition()) + axis.LabelsSpace() + CellMargin;
}

int TDataTableTool::TableSize(const TLayout& layout) const {
    return layout.CellSize * layout.TableCount + (layout.Horizontal ? 10 : 16);
}

int TDataTableTool::AxisSpace(TChartAxis& axis, int size) {
    if (!Active() || axis.IsDepthAxis || !FAutoPosition || !FParentChart ||
        !FParentChart->Canvas3D())
        return size;
    TLayout layout;
    if (!PrepareLayout(layout)) return size;
    if (&axis == layout.Axis) {
        layout.CellSize = CellSize(layout);
        return size + TableSize(layout);
    }
    if (!FLegend->Visible()) return size;
    // The legend column stands out of the table's ends: the axis on that side makes room. It
    // stands past the end cell's text too (DrawTable), which may reach past the axis' end.
    MeasureLegend(layout);
    MeasureCellOverhang(layout);
    const int width = layout.LegendWidth + layout.CellOverhang;
    const bool other = FLegend->OtherSide();
    const TRect& rect = FParentChart->ChartRect();
    const TRect& bounds = FParentChart->DrawingRect();
    if (layout.Horizontal && !axis.Horizontal()) {
        if (!axis.OtherSide() && !other) return std::max(size, width);
        if (axis.OtherSide() && other) return std::max(size, width + rect.Right - bounds.Right);
    } else if (!layout.Horizontal && axis.Horizontal()) {
        if (axis.OtherSide() && !other) return std::max(size, width);
        if (!axis.OtherSide() && other) return std::max(size, width + rect.Bottom - bounds.Bottom);
    }
    return size;
}

// A file may give any integer: the table's place is summed with the axis' pixels and the cells'
// sizes, which would wrap round past the axes' pixel range.
void TDataTableTool::SetLeft(int value) { ChangeField(FLeft, BoundedPixelSize(value)); }
void TDataTableTool::SetTop(int value) { ChangeField(FTop, BoundedPixelSize(value)); }

void TDataTableTool::PlaceOrigin(TLayout& layout) {
    FDrawn = true;
    if (!FAutoPosition) {
        layout.Base = layout.Horizontal ? FTop : FLeft;
        layout.Offset = layout.Horizontal ? FLeft : FTop;
        FDrawnLeft = FLeft;
        FDrawnTop = FTop;
        return;
    }
    layout.Base = layout.Axis->AxisPosition();
    layout.Offset = 0;
    // In 3-D an axis on the other side stands one series slot deep.
    if (FParentChart->View3D() && layout.Axis->OtherSide()) {
        const int depth = FParentChart->DepthRowSize;
        layout.Base += layout.Horizontal ? -depth : depth;
        layout.Offset = layout.Horizontal ? depth : -depth;
    }
    // The place at the axis is the drawing's own: Left and Top stay the user's.
    FDrawnTop = layout.Horizontal ? layout.Base : 0;
    FDrawnLeft = layout.Horizontal ? 0 : layout.Base;
}

// The rows start past the axis' labels (Start) on every side of the plot, each a cell further
// out. This departs from the plain rule of a cell's size past a start of the labels' size plus
// the signed distance from the axis line to the labels, which put the first row line of a table
// below the plot across the labels (and one on the right across its labels too): the labels'
// own room is held clear of the table.
int TDataTableTool::RowLine(const TLayout& layout, int n) const {
    int above = 0;
    for (size_t i = 0; i < layout.InTable.size(); ++i)
        if (layout.InTable[i] && (FInverted ? int(i) > n : int(i) < n)) ++above;
    const int sign = layout.Axis->OtherSide() ? -1 : 1;
    const int distance = layout.Start + above * layout.CellSize;
    return layout.Horizontal ? layout.Base + sign * distance : layout.Base - sign * distance;
}

int TDataTableTool::RowOf(const TLayout& layout, int seriesIndex) const {
    // A row's text starts at its line on one side of it: the line after it on the other sides.
    if (layout.Horizontal != layout.Axis->OtherSide()) return RowLine(layout, seriesIndex);
    return RowLine(layout, FInverted ? seriesIndex - 1 : seriesIndex + 1);
}

void TDataTableTool::SetParentChart(TCustomAxisPanel* value) {
    if (value == FParentChart) return;
    // The hook comes out of the old chart whether the tool is still in its list or not (the
    // chart's Clear and a stream read into it take the tools out before freeing them); only a
    // chart being destroyed has let go of its axes already.
    if (TCustomAxisPanel* old = FParentChart; old && !old->ComponentState().Contains(csDestroying))
        RemoveHook(*old);
    TTeeCustomTool::SetParentChart(value);
    if (ComponentState().Contains(csDestroying)) return;
    FLegend->SetParentChart(value);
    if (!value) return;
    InstallHook();
    value->Invalidate();
}

void TDataTableTool::InstallHook() { FParentChart->Axes().AxisSpaceHook = TTableSpaceHook{this}; }

void TDataTableTool::RemoveHook(TCustomAxisPanel& chart) {
    TChartAxes::TAxisSpaceHook& hook = chart.Axes().AxisSpaceHook;
    if (const auto* mine = hook.target<TTableSpaceHook>(); mine && mine->Tool == this)
        hook = nullptr;
}

void TDataTableTool::ChartDrawEvent(TChartToolEvent event) {
    TTeeCustomTool::ChartDrawEvent(event);
    if (event == cteAfterDraw && FParentChart && FParentChart->Canvas3D()) DrawTable();
}

void TDataTableTool::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TDataTableTool*>(source)) {
        FAutoPosition = other->FAutoPosition;
        FClipText = other->FClipText;
        FColumnPen->Assign(other->FColumnPen.get());
        FFont->Assign(other->FFont.get());
        FInverted = other->FInverted;
        FLeft = other->FLeft;
        FLegend->Assign(other->FLegend.get());
        FTop = other->FTop;
    }
    TTeeCustomTool::Assign(source);
}

void TDataTableTool::Publish(TPublisher<TDataTableTool>& p) {
    using T = TDataTableTool;
    p.Boolean("AutoPosition", &T::AutoPosition, &T::SetAutoPosition).Default(true);
    p.Boolean("ClipText", &T::ClipText, &T::SetClipText).Default(true);
    p.Object("ColumnPen", &T::ColumnPen, &T::SetColumnPen);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Boolean("Inverted", &T::Inverted, &T::SetInverted).Default(false);
    p.Integer("Left", &T::Left, &T::SetLeft).Default(0);
    p.Object("Legend", &T::Legend, &T::SetLegend);
    p.Object("RowPen", &T::RowPen, &T::SetRowPen);
    p.Integer("Top", &T::Top, &T::SetTop).Default(0);
}
