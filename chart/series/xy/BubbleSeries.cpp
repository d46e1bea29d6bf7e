/*
 * Draws each point as a pointer sized from its radius, which AddBubble keeps in a third value
 * list. Drawing, the chart-rect check and hit testing each save the pointer's sizes, call
 * PreparePointer to set them from the radius in pixels, and let the saved sizes come back when the
 * scope ends. The Y range, and for a 3D pointer the Z range, are widened by the radii. The legend
 * symbol takes the square that fits its box.
 */
#include "chart/series/xy/BubbleSeries.h"

#include <algorithm>
#include <cstdlib>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/PointerSizesKept.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/HitTests.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/xy/OwnDefaultEntry.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

TBubbleSeries::TBubbleSeries(TComponent* owner) : TPointSeries(owner) {
    FRadius = new TChartValueList(this, TxtRadius);
    // The sizes come from the radii, so the pointer's own size is locked and does not inflate the
    // margins.
    Pointer()->SetInflateMargins(false);
    Pointer()->SetStyle(psCircle);
    Pointer()->AllowChangeSize = false;
    Marks()->Frame()->SetVisible(false);
    Marks()->SetTransparent(true);
    SetColorEachPoint(true);
    ReachesRangeEdge = false;
}
TBubbleSeries::~TBubbleSeries() = default;

int TBubbleSeries::AddBubble(double x, double y, double radius, const std::string& label,
                             TColor color) {
    FRadius->TempValue = radius;
    return AddXYPoint(x, y, label, color);
}

void TBubbleSeries::PreparePointer(int valueIndex) {
    const double r = (*FRadius)[valueIndex];
    // Example: a radius of 5 on a vertical axis showing 100 units in 200 pixels gives v = 10;
    // Squared reuses it across, else the horizontal axis gives its own.
    const int v = ResolvedVertAxis()->ValueSizeInPixels(r);
    const int h = FSquared ? v : ResolvedHorizAxis()->ValueSizeInPixels(r);
    Pointer()->StoreHorizSize(h);
    Pointer()->StoreVertSize(v);
}

void TBubbleSeries::DrawValue(int valueIndex) {
    const TPointerSizesKept kept(*Pointer());
    PreparePointer(valueIndex);
    DrawPointer(PointXPixel(valueIndex), PointYPixel(valueIndex), ValueColor(valueIndex),
                valueIndex);
}

// The box tested is the bubble's own.
bool TBubbleSeries::IsValueInChartRect(int valueIndex) const {
    const TPointerSizesKept kept(*Pointer());
    // PreparePointer changes the pointer, so the const method casts; the kept sizes undo the
    // change on return.
    const_cast<TBubbleSeries*>(this)->PreparePointer(valueIndex);
    return TPointSeries::IsValueInChartRect(valueIndex);
}

bool TBubbleSeries::PointerContains(int valueIndex, int x, int y, int mouseX, int mouseY,
                                    TPoint /*screen*/) {
    const TPointerSizesKept kept(*Pointer());
    PreparePointer(valueIndex);
    const int h = Pointer()->HorizSize(), v = Pointer()->VertSize();
    // The sizes are half-extents: the box spans h either side of x and v either side of y.
    const TRect r{x - h, y - v, x + h, y + v};
    const int cx = x, cy = y;
    const TPoint m{mouseX, mouseY};
    switch (GetPointerStyle(valueIndex)) {
        case psCircle:
        case psHexagon:
            return PointInEllipseRect(m, r);
        case psTriangle:
            return PointInTriangleVertical(m, r.Left, r.Right, r.Bottom, r.Top);
        case psDownTriangle:
            return PointInTriangleVertical(m, r.Left, r.Right, r.Top, r.Bottom);
        case psDiamond: {
            const TPoint diamond[4] = {{cx, r.Top}, {r.Right, cy}, {cx, r.Bottom}, {r.Left, cy}};
            return PointInPolygon(m, diamond, 3);
        }
        case psLeftTriangle:
            return PointInTriangleHorizontal(m, r.Top, r.Bottom, r.Right, r.Left);
        case psRightTriangle:
            return PointInTriangleHorizontal(m, r.Top, r.Bottom, r.Left, r.Right);
        case psNothing:
            return false;
        default:
            // Other styles are taken as their box, and a point on its edge counts as outside.
            return std::abs(x - mouseX) < h && std::abs(y - mouseY) < v;
    }
}

double TBubbleSeries::RadiusExtreme(double inherited, int sign) {
    double result = inherited;
    for (int i = 0; i < Count(); ++i) {
        // Example: Y 50 with radius 10 gives 60 for the maximum (sign 1) and 40 for the minimum
        // (sign -1).
        const double v = YValues()[i] + sign * (*FRadius)[i];
        result = sign > 0 ? std::max(result, v) : std::min(result, v);
    }
    return result;
}

double TBubbleSeries::GetMaxYValue() { return RadiusExtreme(TPointSeries::GetMaxYValue(), 1); }
double TBubbleSeries::GetMinYValue() { return RadiusExtreme(TPointSeries::GetMinYValue(), -1); }

double TBubbleSeries::GetMaxZValue() {
    // A 3D pointer reaches one radius into depth either way, so Z covers minus to plus the largest
    // radius.
    return Pointer()->Draw3D() ? FRadius->Maximum() : TPointSeries::GetMaxZValue();
}
double TBubbleSeries::GetMinZValue() {
    return Pointer()->Draw3D() ? -FRadius->Maximum() : TPointSeries::GetMinZValue();
}

void TBubbleSeries::DrawLegendShape(int valueIndex, const TRect& rect) {
    // The smaller side is used, so the bubble stays round in a wide legend box.
    const int size = std::min(rect.Right - rect.Left, rect.Bottom - rect.Top);
    const TPointerSizesKept kept(*Pointer());
    Pointer()->StoreHorizSize(size);
    Pointer()->StoreVertSize(size);
    TPointSeries::DrawLegendShape(valueIndex, rect);
}

TTeeGradient* TBubbleSeries::GetGradient() const { return Pointer()->Gradient(); }

bool TBubbleSeries::CanCopyFrom(const TChartSeries& source) const {
    return Is<TBubbleSeries>(&source);
}

void TBubbleSeries::PrepareForGallery(bool enabled) {
    TPointSeries::PrepareForGallery(enabled);
    // Gallery bubbles show the pointer's gradient.
    Pointer()->Gradient()->SetVisible(true);
}

void TBubbleSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const TSampleValueBounds b = SampleValueBounds(numValues);
    const double s = b.SpreadY;
    double x = b.FirstX;
    for (int i = 0; i < numValues; ++i) {
        const double y = RandomBelow(RoundToInt(s));
        // Example: s = 100 and RandomBelow(15) giving 5 make 100 / 15, rounded to 7, plus 6.67, a
        // radius near 13.7.
        const double radius = RoundToInt(s / (10 + RandomBelow(15))) + s / 15;
        AddBubble(x, y, radius);
        x += b.StepX;
    }
}

void TBubbleSeries::Assign(const TPersistent* source) {
    // Squared is copied here, since the inherited Assign has no such field.
    if (auto* other = dynamic_cast<const TBubbleSeries*>(source)) FSquared = other->FSquared;
    TPointSeries::Assign(source);
}

void TBubbleSeries::DefineProperties(TFiler& filer) {
    TPointSeries::DefineProperties(filer);
    DefineMarksAndPointerEntries(filer, *this);
}

void TBubbleSeries::Publish(TPublisher<TBubbleSeries>& p) {
    using S = TBubbleSeries;
    // Matches the constructor's SetColorEachPoint(true).
    p.Inherited("ColorEachPoint").Default(true);
    p.Object(
        "RadiusValues", [](const S& s) { return const_cast<TChartValueList*>(s.FRadius); },
        [](S& s, const TChartValueList* v) { s.SetRadiusValues(v); });
    // The default true matches FSquared's starting value.
    p.Boolean("Squared", &S::Squared, &S::SetSquared).Default(true);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Marks", "Transparent", true);
    NestedDefault(p, "Pointer", "InflateMargins", false);
}
