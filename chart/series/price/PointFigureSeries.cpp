/*
 * Draws a point-and-figure chart from the highs and lows of an OHLC series. Columns collects the
 * high and low of each non-null point and hands them, with the box size and reversal amount, to
 * PointFigureColumns. DrawAllValues asks it for the runs and draws each run's symbols at the run's
 * column with the up or the down pointer. The two pointers are owned by the series, follow its
 * chart, supply the legend's two items and are copied by Assign.
 */
#include "chart/series/price/PointFigureSeries.h"

#include <span>
#include <vector>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/kernels/PointFigureColumns.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

TPointFigureSeries::TPointFigureSeries(TComponent* owner)
    : TOHLCSeries(owner),
      FDownSymbol(std::make_unique<TSeriesPointer>(this)),
      FUpSymbol(std::make_unique<TSeriesPointer>(this)) {
    // X is not date-time, because the symbols are placed at column numbers rather than dates.
    XValues().SetDefaultDateTime(false);
    FDownSymbol->SetStyle(psCircle);
    FDownSymbol->Brush()->SetColor(TColor(0x0000FF));
    FUpSymbol->SetStyle(psDiagCross);
    FUpSymbol->Brush()->SetColor(TColor(0x008000));
}
TPointFigureSeries::~TPointFigureSeries() = default;

void TPointFigureSeries::SetBoxSize(double value) {
    // Zero, negative and NaN sizes fail the test and are ignored.
    if (value > 0) ChangeFiniteField(FBoxSize, value);
}
void TPointFigureSeries::SetDownSymbol(const TSeriesPointer* value) { FDownSymbol->Assign(value); }
void TPointFigureSeries::SetUpSymbol(const TSeriesPointer* value) { FUpSymbol->Assign(value); }

// The columns are built from the quotes given: a missing quote is no price of 0 (its high and low
// hold 0), so it neither starts a column at 0 nor adds one.
TPointFigureColumns TPointFigureSeries::Columns(bool listRuns) const {
    std::vector<double> highs, lows;
    // Room is reserved for every point, though null points are left out.
    highs.reserve(size_t(Count()));
    lows.reserve(size_t(Count()));
    for (int i = 0; i < Count(); ++i)
        if (!IsNullValue(i)) {
            highs.push_back(HighValues()[i]);
            lows.push_back(LowValues()[i]);
        }
    return PointFigureColumns(highs, lows, FBoxSize, FReversalAmount, listRuns);
}

// Counts columns without asking for the run list.
int TPointFigureSeries::ColumnCount() const { return Columns(false).Count; }

void TPointFigureSeries::DrawAllValues() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    // Runs are listed here because listRuns is true.
    for (const TPointFigureRun& run : Columns(true).Runs) {
        TSeriesPointer& symbol = run.Up ? *FUpSymbol : *FDownSymbol;
        const int x = XValueToPixel(run.Column);
        const TColor color = symbol.BrushColor();
        // Called once per symbol value of the run; each symbol is drawn at its value's pixel row
        // in the pointer's brush color.
        ForEachPointFigureSymbol(run, FBoxSize, [&](double v) {
            symbol.PrepareCanvas(canvas, color);
            symbol.DrawStyledAt(x, YValueToPixel(v), symbol.Style(), color);
        });
    }
}

TColor TPointFigureSeries::LegendItemColor(int legendIndex) const {
    // Item 0 is the up symbol; any other index gives the down one.
    return (legendIndex == 0 ? FUpSymbol : FDownSymbol)->Brush()->Color();
}

std::string TPointFigureSeries::LegendItemText(int legendIndex, TLegendTextStyle /*style*/) {
    return legendIndex == 0 ? TxtExtUp : TxtExtDown;
}

void TPointFigureSeries::SetParentChart(TCustomAxisPanel* value) {
    TOHLCSeries::SetParentChart(value);
    // While the series is being destroyed, the symbols are not handed the chart.
    if (!ComponentState().Contains(csDestroying)) {
        FUpSymbol->SetParentChart(value);
        FDownSymbol->SetParentChart(value);
    }
}

void TPointFigureSeries::PrepareForGallery(bool enabled) {
    TOHLCSeries::PrepareForGallery(enabled);
    // Only when the gallery is disabled are both symbols turned silver with gray pens.
    if (enabled) return;
    for (TSeriesPointer* symbol : {FUpSymbol.get(), FDownSymbol.get()}) {
        symbol->Brush()->SetColor(clSilver);
        symbol->Pen()->SetColor(clGray);
    }
}

void TPointFigureSeries::Assign(const TPersistent* source) {
    // The point-and-figure fields are copied only from another series of this kind; the base
    // Assign runs for any source.
    if (auto* other = dynamic_cast<const TPointFigureSeries*>(source)) {
        FBoxSize = other->FBoxSize;
        FDownSymbol->Assign(other->FDownSymbol.get());
        FReversalAmount = other->FReversalAmount;
        FUpSymbol->Assign(other->FUpSymbol.get());
    }
    TOHLCSeries::Assign(source);
}

void TPointFigureSeries::Publish(TPublisher<TPointFigureSeries>& p) {
    using S = TPointFigureSeries;
    p.Float("BoxSize", &S::BoxSize, &S::SetBoxSize).Default(1.0);
    p.Object("DownSymbol", &S::DownSymbol, &S::SetDownSymbol);
    p.Float("ReversalAmount", &S::ReversalAmount, &S::SetReversalAmount).Default(3.0);
    p.Object("UpSymbol", &S::UpSymbol, &S::SetUpSymbol);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "DownSymbol", "Brush.Color", clRed);
    NestedDefault(p, "UpSymbol", "Brush.Color", clGreen);
}
