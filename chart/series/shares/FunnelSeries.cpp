/*
 * Draws a sales funnel from two value lists: quotes in YValues, kept descending, and opportunities
 * in FOpportunity. After each sort the X values are renumbered as a sequence. RecalcFunnel sorts
 * when needed and derives FScale from the first and last quotes. DrawAllValues calls it before
 * each drawing, so the segment fills, the outline and the dividers all use one scale. Each
 * segment's colour comes from its opportunity-to-quote ratio against DifferenceLimit, and
 * hit-testing falls back to the fill polygons.
 */
#include "chart/series/shares/FunnelSeries.h"

#include <cmath>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/PointRoutines.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/FloatFormat.h"

TFunnelSeries::TFunnelSeries(TComponent* owner)
    : TChartSeries(owner), FLinesPen(CreateLinkedPen()) {
    FOpportunity = new TChartValueList(this, TxtExtOpportunityValues);
    XValues().SetName("");
    // Only the quotes order the points; the X and opportunity lists are left unsorted.
    XValues().SetOrder(loNone);
    SetPercentFormat(TxtExtPercentFormat);
    FOpportunity->SetOrder(loNone);
    YValues().SetOrder(loDescending);
    YValues().SetName(TxtExtQuoteValues);
    UseSeriesColor = false;
}
TFunnelSeries::~TFunnelSeries() = default;

void TFunnelSeries::SetAutoUpdate(bool value) {
    // Turning it off only stops later recomputation; the current scale stays.
    FAutoUpdate = value;
    if (value) RecalcFunnel();
}

void TFunnelSeries::SetDifferenceLimit(double value) {
    // No percentage is NaN or infinite (a file may hold one): the limit stays.
    if (!std::isfinite(value) || value == FDifferenceLimit) return;
    FDifferenceLimit = value;
    // Even with AutoUpdate off, DrawAllValues recomputes the scale before drawing.
    if (FAutoUpdate) RecalcFunnel();
    Repaint();
}

void TFunnelSeries::SortByQuote() {
    YValues().Sort();
    // Sorting the quotes reorders the points, so the X values are refilled to keep each segment at
    // the slot of its index, between -0.5 and Count() - 0.5.
    XValues().FillSequence();
    FSorted = true;
}

int TFunnelSeries::AddSegment(double quote, double opportunity, const std::string& label,
                              TColor color) {
    // The opportunity is staged in TempValue so that AddValue appends it alongside this quote.
    FOpportunity->TempValue = opportunity;
    const int index = AddValue(quote, label, color);
    // The returned index is where the point was appended; after this sort it may hold a different
    // point.
    if (!FQuotesSorted) SortByQuote();
    return index;
}

void TFunnelSeries::RecalcFunnel() {
    if (!FSorted) SortByQuote();
    // With no points FScale keeps its previous value.
    if (Count() > 0) FScale = MakeFunnelScale(YValues()[0], YValues()[Count() - 1], Count());
}

double TFunnelSeries::Ratio(int i) const { return FunnelRatio((*FOpportunity)[i], YValues()[i]); }

TColor TFunnelSeries::SegmentColor(int i) const {
    switch (FunnelColorKind(Ratio(i), FDifferenceLimit)) {
        case fcAbove:
            return FAboveColor;
        case fcWithin:
            return FWithinColor;
        // Any kind other than above or within gets the below colour.
        default:
            return FBelowColor;
    }
}

TPoint TFunnelSeries::ToScreen(const TFunnelCorner& c) const {
    return {XValueToPixel(c.X), YValueToPixel(c.Y)};
}

std::vector<TPoint> TFunnelSeries::FillPolygon(int i) {
    std::vector<TPoint> out;
    for (const TFunnelCorner& c :
         FunnelFillPolygon(FScale, i, Ratio(i), [this](double y) { return YValueToPixel(y); }))
        out.push_back(ToScreen(c));
    return out;
}

void TFunnelSeries::DrawValue(int i) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UseBrushColored(Brush(), SegmentColor(i));
    canvas.Pen()->SetStyle(psClear);
    const std::vector<TPoint> polygon = FillPolygon(i);
    // The polygon calls take the index of the last vertex, not the vertex count.
    const int last = int(polygon.size()) - 1;
    if (FParentChart->View3D())
        canvas.DrawPolygonAtZ(polygon, last, FrontDepth);
    else
        canvas.DrawPolygon(polygon, last);
}

void TFunnelSeries::DrawAllValues() {
    // The scale is recomputed first, so the segment fills and the outline below match the current
    // points.
    RecalcFunnel();
    TChartSeries::DrawAllValues();
    // With no points there is neither an outline nor dividers.
    if (Count() == 0) return;
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const double qmax = FScale.QuoteMax, qmin = FScale.QuoteMin, s = FScale.Step;
    canvas.UsePen(Pen());
    canvas.Brush()->SetStyle(bsClear);
    // The outline runs from the full height on the left to a narrow band on the right. With qmax
    // 100 and qmin 20, the left edge spans 0 to 100 at x -0.5, and the right edge spans 40 to 60
    // at x Count() - 0.5.
    const TPoint outline[4] = {ToScreen({-0.5, qmax}),
                               ToScreen({Count() - 0.5, (qmax + qmin) * 0.5}),
                               ToScreen({Count() - 0.5, (qmax - qmin) * 0.5}), ToScreen({-0.5, 0})};
    if (FParentChart->View3D())
        canvas.DrawPolygonAtZ(outline, 3, FrontDepth);
    else
        canvas.DrawPolygon(outline, 3);
    // Dividers are skipped when LinesPen is hidden or no point is in view.
    if (!FLinesPen->Visible() || FirstInView < 0) return;
    canvas.UsePen(FLinesPen.get());
    // The loop stops before LastInView, so a divider is drawn after each visible segment except
    // the last. Each one sits at x i + 0.5, between segments i and i + 1, and runs from qmax - (i
    // + 1) * s down to (i + 1) * s.
    for (int i = FirstInView; i < LastInView; ++i) {
        const TPoint top = ToScreen({i + 0.5, qmax - (i + 1) * s});
        const TPoint bottom = ToScreen({i + 0.5, (i + 1) * s});
        if (FParentChart->View3D())
            canvas.DrawLineAtZ(top.X, top.Y, bottom.X, bottom.Y, FrontDepth);
        else
            canvas.DrawLine(top.X, top.Y, bottom.X, bottom.Y);
    }
}

void TFunnelSeries::DrawMark(int valueIndex, const std::string& text,
                             TSeriesMarkPosition& position) {
    // The mark box is centred on the segment at half the top quote, the funnel's midline.
    const TPoint centre = ToScreen({double(valueIndex), FScale.QuoteMax / 2});
    position.LeftTop = {centre.X - position.Width / 2, centre.Y - position.Height / 2};
    TChartSeries::DrawMark(valueIndex, text, position);
}

int TFunnelSeries::ValueIndexAt(int x, int y) {
    // The base hit test is tried first. The fill polygons are then rebuilt and tested for each
    // point in view.
    const int hit = TChartSeries::ValueIndexAt(x, y);
    if (hit != -1 || FirstInView < 0 || !FParentChart) return hit;
    for (int i = FirstInView; i <= LastInView; ++i)
        if (PointInPolygon(TPoint{x, y}, FillPolygon(i))) return i;
    return -1;
}

// Every drawing while the series is active hides its vertical axis, whichever it is and however
// the series came to be active, for that drawing only: the axis' saved Visible stays the user's.
void TFunnelSeries::PrepareForChartDraw() {
    TChartSeries::PrepareForChartDraw();
    if (Active() && FParentChart && ResolvedVertAxis())
        FParentChart->HideAxisWhileDrawing(ResolvedVertAxis());
}

TColor TFunnelSeries::LegendItemColor(int legendIndex) const {
    const TColor colors[3] = {FAboveColor, FWithinColor, FBelowColor};
    // An index outside the three legend items gives clNone.
    return legendIndex >= 0 && legendIndex < 3 ? colors[legendIndex] : clNone;
}

std::string TFunnelSeries::LegendItemText(int legendIndex, TLegendTextStyle /*style*/) {
    if (legendIndex == 0) return TxtExtExceedsQuota;
    // Items 1 and 2 start with DifferenceLimit formatted by PercentFormat, followed by the within
    // or below text.
    std::string text = FormatFloat(PercentFormat(), FDifferenceLimit);
    return text.append(legendIndex == 1 ? TxtExtWithinQuota : TxtExtOrMoreBelowQuota);
}

std::string TFunnelSeries::ValueMarkText(int valueIndex) {
    std::string text = MarkText(valueIndex);
    // The handler is not consulted while FSizingMarks is set.
    if (OnGetMarkText && !FSizingMarks) OnGetMarkText(*this, valueIndex, text);
    return text;
}

std::string TFunnelSeries::MarkText(int i) {
    const double quote = YValues()[i];
    // A zero quote yields 0 instead of a division by zero; for example, an opportunity of 45
    // against a quote of 60 gives 75.
    return FormatFloat(PercentFormat(), quote == 0 ? 0 : (*FOpportunity)[i] * 100 / quote);
}

void TFunnelSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    for (int k = 0; k < numValues; ++k) {
        std::string label = TxtExtSegment;
        // The quotes grow with k (for numValues 5: 11.5, 23, 34.5 and so on). Each opportunity is
        // scaled by 2.3 less a random amount below 2, so segments land on both sides of their
        // quote.
        AddSegment(numValues * 2.3 * (k + 1), (2.3 - RandomBelow(2)) * numValues * (k + 2),
                   label.append(std::to_string(k + 1)));
    }
    // The scale is recomputed once, after all the sample segments are in.
    RecalcFunnel();
}

void TFunnelSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TFunnelSeries*>(source)) {
        FAboveColor = other->FAboveColor;
        FWithinColor = other->FWithinColor;
        FBelowColor = other->FBelowColor;
        FAutoUpdate = other->FAutoUpdate;
        FDifferenceLimit = other->FDifferenceLimit;
        FLinesPen->Assign(other->FLinesPen.get());
        FQuotesSorted = other->FQuotesSorted;
    }
    TChartSeries::Assign(source);
}

void TFunnelSeries::Publish(TPublisher<TFunnelSeries>& p) {
    using S = TFunnelSeries;
    p.Color("AboveColor", &S::AboveColor, &S::SetAboveColor).Default(clGreen);
    p.Boolean("AutoUpdate", &S::AutoUpdate, &S::SetAutoUpdate).Default(true);
    p.Color("BelowColor", &S::BelowColor, &S::SetBelowColor).Default(clRed);
    p.Object("Brush", &S::Brush, &S::SetBrush);
    p.Float("DifferenceLimit", &S::DifferenceLimit, &S::SetDifferenceLimit).Default(30.0);
    p.Object("LinesPen", &S::LinesPen, &S::SetLinesPen);
    p.Object(
        "OpportunityValues",
        [](const S& s) { return const_cast<TChartValueList*>(s.FOpportunity); },
        [](S& s, const TChartValueList* v) { s.SetOpportunityValues(v); });
    p.Object("Pen", &S::Pen, &S::SetPen);
    p.Boolean("QuotesSorted", &S::QuotesSorted, &S::SetQuotesSorted).Default(false);
    p.Object(
        "QuoteValues", [](const S& s) { return const_cast<TChartValueList*>(&s.YValues()); },
        [](S& s, const TChartValueList* v) { s.SetQuoteValues(v); });
    p.Color("WithinColor", &S::WithinColor, &S::SetWithinColor).Default(clYellow);
}
