/*
 * Keeps each arrow as a point whose start is the series' own X and Y lists and whose end is in two
 * more value lists, FEndX and FEndY. Width and height are the pointer's sizes, and the pointer's
 * pen, brush and colour draw the arrow. The min and max overrides widen the axes to both ends of
 * every arrow. Hit testing finds an arrow through its outline in 3-D and through its three lines
 * in 2-D. Publish stores the start lists under StartXValues and StartYValues and records the
 * constructor's mark and pointer settings as defaults.
 */
#include "chart/series/xy/ArrowSeries.h"

#include <algorithm>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ArrowOutline.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "chart/series/xy/OwnDefaultEntry.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TArrowSeries::TArrowSeries(TComponent* owner) : TPointSeries(owner) {
    // An arrow's end can lie outside the axis range, so the series is not clipped to it.
    ClipsToAxisRange = false;
    XValues().SetDefaultDateTime(true);
    // End X values are date-times by default, like the start X values; end Y values are not.
    FEndX = new TChartValueList(this, TxtEndX);
    FEndX->SetDefaultDateTime(true);
    FEndY = new TChartValueList(this, TxtEndY);
    Pointer()->SetInflateMargins(false);
    Marks()->Frame()->SetVisible(false);
    Marks()->SetTransparent(true);
}
TArrowSeries::~TArrowSeries() = default;

// The head's size is the pointer's size, so changing either changes both.
int TArrowSeries::ArrowWidth() const { return Pointer()->HorizSize(); }
void TArrowSeries::SetArrowWidth(int value) { Pointer()->SetHorizSize(value); }
int TArrowSeries::ArrowHeight() const { return Pointer()->VertSize(); }
void TArrowSeries::SetArrowHeight(int value) { Pointer()->SetVertSize(value); }

int TArrowSeries::AddArrow(double x0, double y0, double x1, double y1, const std::string& label,
                           TColor color) {
    // The end values are put in place before AddXYPoint adds the start point; the index it returns
    // is the new arrow's.
    FEndX->TempValue = x1;
    FEndY->TempValue = y1;
    return AddXYPoint(x0, y0, label, color);
}

TPoint TArrowSeries::EndPixel(int valueIndex) const {
    return {XValueToPixel((*FEndX)[valueIndex]), YValueToPixel((*FEndY)[valueIndex])};
}

void TArrowSeries::DrawValue(int valueIndex) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const TColor color = ValueColor(valueIndex);
    const bool is3D = FParentChart->View3D();
    // In 3-D the pointer prepares both pen and brush, since a filled outline is drawn; in 2-D only
    // the pen is needed, coloured with the point's colour.
    if (is3D)
        Pointer()->PrepareCanvas(canvas, color);
    else
        canvas.UsePenWithColor(Pointer()->Pen(), color);
    const TPoint start{PointXPixel(valueIndex), PointYPixel(valueIndex)};
    canvas.DrawArrow(is3D, start, EndPixel(valueIndex), ArrowWidth(), ArrowHeight(), MidDepth,
                     FArrowPercent);
}

// The axes cover both ends of every arrow.
double TArrowSeries::GetMinXValue() {
    const double v = TPointSeries::GetMinXValue();
    // With no points the end lists have no minimum, so the base value stands alone. With starts at
    // X 2..5 and ends at 1..8, the axis spans 1..8.
    return Count() ? std::min(v, FEndX->Minimum()) : v;
}
double TArrowSeries::GetMaxXValue() {
    const double v = TPointSeries::GetMaxXValue();
    return Count() ? std::max(v, FEndX->Maximum()) : v;
}
double TArrowSeries::GetMinYValue() {
    const double v = TPointSeries::GetMinYValue();
    return Count() ? std::min(v, FEndY->Minimum()) : v;
}
double TArrowSeries::GetMaxYValue() {
    const double v = TPointSeries::GetMaxYValue();
    return Count() ? std::max(v, FEndY->Maximum()) : v;
}

// The filled outline or its border, as wide as the pen, where they show.
bool TArrowSeries::OutlineShownAt(TProjectedHitTest& shown, const TArrowOutline& outline,
                                  int penWidth) const {
    // The fill counts first; the border is tested only while the pointer's pen shows.
    if (shown.Polygon(outline.Corners, MidDepth)) return true;
    if (!Pointer()->Pen()->Visible()) return false;
    const size_t n = outline.Corners.size();
    for (size_t k = 0; k < n; ++k) {
        const TPoint& a = outline.Corners[k];
        // The index wraps to 0 so that the last corner joins the first and the outline is closed.
        const TPoint& b = outline.Corners[(k + 1) % n];
        if (shown.Line(a.X, a.Y, b.X, b.Y, MidDepth, penWidth)) return true;
    }
    return false;
}

int TArrowSeries::ValueIndexAt(int x, int y) {
    if (!FParentChart) return -1;
    const TPoint click{x, y};
    // In 3-D the arrow is its filled outline at the middle depth, found where it shows (in a
    // turned view its flat shaft may lie far from the pixels drawn); in 2-D it is its lines: the
    // shaft and the head's two sides, from the tip back to the ends of the head's base.
    const bool is3D = FParentChart->View3D();
    TProjectedHitTest shown(*FParentChart->Canvas3D(), true, click);
    TArrowOutline outline;
    // The lines (in 3-D the outline's border) are drawn with the pointer's pen, and are as wide.
    const int near = Pointer()->Pen()->Width();
    // Arrows are tried in index order, so where arrows overlap the lowest index is found.
    for (int i = 0; i < Count(); ++i) {
        const TPoint start{PointXPixel(i), PointYPixel(i)};
        const TPoint end = EndPixel(i);
        // An arrow of no length draws nothing and takes nothing.
        if (!ComputeArrowOutline(start, end, ArrowWidth(), ArrowHeight(), FArrowPercent, outline))
            continue;
        // In 2-D there are three segments: the shaft from start to end, and the head's two sides
        // from the tip.
        if (is3D ? OutlineShownAt(shown, outline, near)
                 : IsPointNearLinePoints(click, start, end, near) ||
                       IsPointNearLinePoints(click, outline.Tip(), outline.HeadSide1(), near) ||
                       IsPointNearLinePoints(click, outline.Tip(), outline.HeadSide2(), near))
            return i;
    }
    return -1;
}

bool TArrowSeries::CanCopyFrom(const TChartSeries& source) const {
    // Only an arrow series has end lists to copy from.
    return Is<TArrowSeries>(&source);
}

void TArrowSeries::PrepareForGallery(bool enabled) {
    TPointSeries::PrepareForGallery(enabled);
    FillSampleValues(3);
    // A 12-pixel head in the gallery, larger than the published default of 4.
    SetArrowWidth(12);
    SetArrowHeight(12);
    if (!enabled) SetSeriesColor(clSilver);
}

// Every arrow starts within c of the first X.
void TArrowSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const TSampleValueBounds b = SampleValueBounds(numValues);
    // The X spread is numValues × StepX, rounded: 3 values with a step of 2 give 6. Each start
    // then lies within that spread of FirstX, and its end adds at most as much again.
    const int c = RoundToInt(numValues * b.StepX);
    const int spread = RoundToInt(b.SpreadY);
    for (int i = 0; i < numValues; ++i) {
        const double x0 = b.FirstX + RandomBelow(c);
        const double y0 = b.MinY + RandomBelow(spread);
        // The ends add non-negative offsets, so every sample arrow points right and up in value
        // terms, or stays level.
        const double x1 = x0 + RandomBelow(c);
        const double y1 = y0 + RandomBelow(spread);
        AddArrow(x0, y0, x1, y1);
    }
}

void TArrowSeries::Assign(const TPersistent* source) {
    if (auto* other = dynamic_cast<const TArrowSeries*>(source))
        FArrowPercent = other->FArrowPercent;
    TPointSeries::Assign(source);
}

void TArrowSeries::DefineProperties(TFiler& filer) {
    TPointSeries::DefineProperties(filer);
    DefineMarksAndPointerEntries(filer, *this);
}

void TArrowSeries::Publish(TPublisher<TArrowSeries>& p) {
    using S = TArrowSeries;
    p.Integer("ArrowHeight", &S::ArrowHeight, &S::SetArrowHeight).Default(4);
    p.Integer("ArrowPercent", &S::ArrowPercent, &S::SetArrowPercent).Default(50);
    p.Integer("ArrowWidth", &S::ArrowWidth, &S::SetArrowWidth).Default(4);
    // The end lists are reached through lambdas because FEndX and FEndY are private pointers;
    // setting them goes through AssignValueList.
    p.Object(
        "EndXValues", [](const S& s) { return const_cast<TChartValueList*>(s.FEndX); },
        [](S& s, const TChartValueList* v) { s.SetEndXValues(v); });
    p.Object(
        "EndYValues", [](const S& s) { return const_cast<TChartValueList*>(s.FEndY); },
        [](S& s, const TChartValueList* v) { s.SetEndYValues(v); });
    // The start lists are the series' X and Y lists, published under arrow names.
    p.Object(
        "StartXValues", [](const S& s) { return const_cast<TChartValueList*>(&s.XValues()); },
        [](S& s, const TChartValueList* v) { s.SetXValues(v); });
    p.Object(
        "StartYValues", [](const S& s) { return const_cast<TChartValueList*>(&s.YValues()); },
        [](S& s, const TChartValueList* v) { s.SetYValues(v); });
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Marks", "Transparent", true);
    NestedDefault(p, "Pointer", "InflateMargins", false);
}
