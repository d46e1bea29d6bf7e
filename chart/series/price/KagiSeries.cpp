/*
 * Draws a kagi chart from the prices the series holds. Columns runs KagiColumns over PricesGiven
 * with the reversal amount and whether it is absolute. When listLines is set, it also lists the
 * lines that DrawAllValues walks: buy and sell marks, horizontal steps and vertical strokes. The
 * column count sets the horizontal range, and the given prices alone set the vertical one. The
 * columns are computed again at each call and nothing is cached, so a change of prices or reversal
 * shows at the next drawing.
 */
#include "chart/series/price/KagiSeries.h"

#include <algorithm>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/kernels/KagiColumns.h"
#include "chart/series/price/PricesGiven.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

TKagiSeries::TKagiSeries(TComponent* owner)
    : TChartSeries(owner),
      FBuySymbol(std::make_unique<TSeriesPointer>(this)),
      FDownSwing(CreateLinkedPen()),
      FSellSymbol(std::make_unique<TSeriesPointer>(this)),
      FUpSwing(CreateLinkedPen()) {
    // Its X values are not date-times by default, because the horizontal axis counts columns.
    XValues().SetDefaultDateTime(false);
    // One price alone has no stroke to show.
    CentresSingleValue = false;
    FBuySymbol->SetStyle(psTriangle);
    FBuySymbol->Brush()->SetColor(TColor(0x008000));
    FSellSymbol->SetStyle(psDownTriangle);
    FSellSymbol->Brush()->SetColor(TColor(0x0000FF));
    FDownSwing->SetColor(TColor(0x0000FF));
    FUpSwing->SetColor(TColor(0x008000));
    // Only the up-swing pen is widened, which gives the thick strokes their width; the down-swing
    // pen keeps its own width.
    FUpSwing->SetWidth(3);
}
TKagiSeries::~TKagiSeries() = default;

void TKagiSeries::SetBuySymbol(const TSeriesPointer* value) { FBuySymbol->Assign(value); }
void TKagiSeries::SetDownSwing(const TChartPen* value) { FDownSwing->Assign(value); }
void TKagiSeries::SetSellSymbol(const TSeriesPointer* value) { FSellSymbol->Assign(value); }
void TKagiSeries::SetUpSwing(const TChartPen* value) { FUpSwing->Assign(value); }

TKagiColumns TKagiSeries::Columns(bool listLines) const {
    // The reversal is built from both fields at each call.
    return KagiColumns(PricesGiven(*this), TKagiReversal{FReversalAmount, FAbsoluteReversal},
                       listLines);
}

// The line list is not needed for a count. GetMaxXValue uses this count, so 5 columns span X 0 to
// 4.
int TKagiSeries::ColumnCount() const { return Columns(false).Count; }

// The strokes join the prices given: a missing price is no price of 0 to the vertical axis.
double TKagiSeries::GetMinYValue() {
    // With no price given, the base class's minimum is used; GetMaxYValue does the same for the
    // maximum.
    const std::vector<double> prices = PricesGiven(*this);
    return prices.empty() ? TChartSeries::GetMinYValue()
                          : *std::min_element(prices.begin(), prices.end());
}
double TKagiSeries::GetMaxYValue() {
    const std::vector<double> prices = PricesGiven(*this);
    return prices.empty() ? TChartSeries::GetMaxYValue()
                          : *std::max_element(prices.begin(), prices.end());
}

void TKagiSeries::DrawSymbol(TSeriesPointer& symbol, int column, double value) {
    if (!symbol.Visible()) return;
    // The symbol is drawn in its own brush colour, at the column's X pixel and the price's Y
    // pixel.
    const TColor color = symbol.BrushColor();
    symbol.PrepareCanvas(*FParentChart->Canvas3D(), color);
    symbol.DrawStyledAt(XValueToPixel(column), YValueToPixel(value), symbol.Style(), color);
}

void TKagiSeries::DrawAllValues() {
    // The base class's drawing runs before the kagi lines.
    TChartSeries::DrawAllValues();
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    for (const TKagiLine& line : Columns(true).Lines) {
        // A buy or sell line carries only a column and a price, in From.
        if (line.Kind == klBuy || line.Kind == klSell) {
            DrawSymbol(line.Kind == klBuy ? *FBuySymbol : *FSellSymbol, line.Column, line.From);
            continue;
        }
        // Thick lines take the up-swing pen, and all others the down-swing pen.
        canvas.UsePen(line.Thick ? FUpSwing.get() : FDownSwing.get());
        const int x = XValueToPixel(line.Column);
        // A step runs from the previous column's x to this column's x at the height of From. A
        // stroke runs from From to To at this column. Both are drawn at MidDepth.
        if (line.Kind == klStep)
            canvas.DrawHorizontalLineAtZ(XValueToPixel(line.Column - 1), x,
                                         YValueToPixel(line.From), MidDepth);
        else
            canvas.DrawVerticalLineAtZ(x, YValueToPixel(line.From), YValueToPixel(line.To),
                                       MidDepth);
    }
}

TColor TKagiSeries::LegendItemColor(int legendIndex) const {
    // Legend item 0 is the up swing; any other index gives the down swing, and CountLegendItems
    // gives two.
    return (legendIndex == 0 ? FUpSwing : FDownSwing)->Color();
}

std::string TKagiSeries::LegendItemText(int legendIndex, TLegendTextStyle /*style*/) {
    return legendIndex == 0 ? TxtExtUp : TxtExtDown;
}

void TKagiSeries::SetParentChart(TCustomAxisPanel* value) {
    TChartSeries::SetParentChart(value);
    // The symbols take the chart too, since DrawSymbol draws them on the chart's canvas.
    FBuySymbol->SetParentChart(value);
    FSellSymbol->SetParentChart(value);
}

void TKagiSeries::PrepareForGallery(bool enabled) {
    TChartSeries::PrepareForGallery(enabled);
    // The gallery always shows 16 sample values; a disabled entry also greys both symbols.
    FillSampleValues(16);
    if (enabled) return;
    for (TSeriesPointer* symbol : {FBuySymbol.get(), FSellSymbol.get()}) {
        symbol->Brush()->SetColor(clSilver);
        symbol->Pen()->SetColor(clGray);
    }
}

void TKagiSeries::Assign(const TPersistent* source) {
    // The kagi fields are copied only from another kagi series; the base Assign runs in every
    // case.
    if (auto* other = dynamic_cast<const TKagiSeries*>(source)) {
        FAbsoluteReversal = other->FAbsoluteReversal;
        FBuySymbol->Assign(other->FBuySymbol.get());
        FDownSwing->Assign(other->FDownSwing.get());
        FReversalAmount = other->FReversalAmount;
        FSellSymbol->Assign(other->FSellSymbol.get());
        FUpSwing->Assign(other->FUpSwing.get());
    }
    TChartSeries::Assign(source);
}

void TKagiSeries::Publish(TPublisher<TKagiSeries>& p) {
    using S = TKagiSeries;
    // These defaults equal the field initialisers, false and 0.03.
    p.Boolean("AbsoluteReversal", &S::AbsoluteReversal, &S::SetAbsoluteReversal).Default(false);
    p.Object("BuySymbol", &S::BuySymbol, &S::SetBuySymbol);
    p.Object("DownSwing", &S::DownSwing, &S::SetDownSwing);
    p.Float("ReversalAmount", &S::ReversalAmount, &S::SetReversalAmount).Default(0.03);
    p.Object("SellSymbol", &S::SellSymbol, &S::SetSellSymbol);
    p.Object("UpSwing", &S::UpSwing, &S::SetUpSwing);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "BuySymbol", "Brush.Color", clGreen);
    NestedDefault(p, "DownSwing", "Color", clRed);
    NestedDefault(p, "SellSymbol", "Brush.Color", clRed);
    NestedDefault(p, "UpSwing", "Color", clGreen);
    // The width of 3 matches what the constructor sets on the up-swing pen.
    NestedDefault(p, "UpSwing", "Width", 3);
}
