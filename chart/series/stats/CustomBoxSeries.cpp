/*
 * Draws a box-and-whisker plot of the series' samples and answers clicks on it. Unless
 * UseCustomValues is set, FStats is recomputed from the non-NaN samples before each drawing and
 * before each axis-range query, and every drawing and hit-testing method reads it from there.
 * FVertical decides the layout: PositionPixel places FPosition on the axis across the values, and
 * ValuePixel places the statistics along the other axis. BoxRect, DrawnBox and WhiskerLines feed
 * both the drawing methods and ValueIndexAt, so a click is tested against the same pixels that
 * were drawn.
 */
#include "chart/series/stats/CustomBoxSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/ProjectedHitTest.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/Publisher.h"

// Each kind of outlier has its own pointer, owned by the series, so mild and extreme outliers can
// differ in style, size and visibility.
TCustomBoxSeries::TCustomBoxSeries(TComponent* owner)
    : TPointSeries(owner),
      FExtrOut(std::make_unique<TSeriesPointer>(this)),
      FMedianPen(CreateLinkedPen()),
      FMildOut(std::make_unique<TSeriesPointer>(this)),
      FWhiskerPen(CreateLinkedPen()) {
    CentresSingleValue = false;
    ClipsToAxisRange = false;
    XValues().SetName("");
    YValues().SetName("Samples");
    Marks()->SetVisible(false);
    Marks()->Callout()->SetLength(0);
    FMildOut->SetStyle(psCircle);
    FExtrOut->SetStyle(psStar);
    Pointer()->SetDraw3D(false);
    Pointer()->Pen()->SetWidth(1);
    // The pointer's sizes are the box's half-widths across the values: BoxRect spans the
    // position's pixel plus or minus 15, so the box is 30 pixels wide.
    Pointer()->SetVertSize(15);
    Pointer()->SetHorizSize(15);
    Pointer()->Brush()->SetColor(clWhite);
    // These starting values are repeated as nested defaults at the end of Publish. A change here
    // needs the same change there; otherwise a value equal to the published default is not stored
    // and reads back as the constructor's value.
    FMedianPen->SetStyle(psDot);
}
TCustomBoxSeries::~TCustomBoxSeries() = default;

void TCustomBoxSeries::SetExtrOut(const TSeriesPointer* value) { FExtrOut->Assign(value); }
void TCustomBoxSeries::SetMildOut(const TSeriesPointer* value) { FMildOut->Assign(value); }
void TCustomBoxSeries::SetSampleValues(const TChartValueList* value) {
    AssignValueList(MandatoryValueList(), value);
}

void TCustomBoxSeries::ComputeBoxStatistics() {
    const TChartValueList& list = MandatoryValueList();
    // A NaN sample has no place in the order (sorting with it is undefined, and its place would
    // decide the statistics): it is left out of them.
    std::vector<double> samples;
    samples.reserve(size_t(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        if (!std::isnan(list[i])) samples.push_back(list[i]);
    // Only the copy is sorted, so the series' own samples keep the order they were added in.
    std::sort(samples.begin(), samples.end());
    ::ComputeBoxStatistics(samples, FWhiskerLength, FStats);
}

void TCustomBoxSeries::DoBeforeDrawValues() {
    TPointSeries::DoBeforeDrawValues();
    // Without samples the statistics are left as they were. With custom values the given
    // statistics are never overwritten.
    if (!FUseCustomValues && Count() > 0) ComputeBoxStatistics();
}

int TCustomBoxSeries::PositionPixel() const {
    // In a vertical box Position is an X value, so a Position of 2 maps to the X axis pixel of 2;
    // a horizontal box maps it on the Y axis instead.
    return FVertical ? XValueToPixel(FPosition) : YValueToPixel(FPosition);
}

int TCustomBoxSeries::ValuePixel(double value) const {
    return FVertical ? YValueToPixel(value) : XValueToPixel(value);
}

// Outlier markers sit on the box's line: across the values they all take the position's pixel, and
// along the values each takes its own value's pixel.
int TCustomBoxSeries::PointXPixel(int index) const {
    return FVertical ? PositionPixel() : TPointSeries::PointXPixel(index);
}

int TCustomBoxSeries::PointYPixel(int index) const {
    return FVertical ? TPointSeries::PointYPixel(index) : PositionPixel();
}

TRect TCustomBoxSeries::BoxRect() const {
    const int p = PositionPixel();
    TRect r;
    if (FVertical) {
        const int s = Pointer()->HorizSize();
        // Example, vertical: the position at pixel 100, HorizSize 15, Quartile3 at pixel 200 and
        // Quartile1 at 300 give {85, 200, 115, 300}.
        r = TRect{p - s, ValuePixel(FStats.Quartile3), p + s, ValuePixel(FStats.Quartile1)};
    } else {
        const int s = Pointer()->VertSize();
        r = TRect{ValuePixel(FStats.Quartile1), p - s, ValuePixel(FStats.Quartile3), p + s};
    }
    // Each inverted axis swaps its pair, so the rectangle follows the axes and is not normalized.
    // With the X axis inverted, the example above becomes {115, 200, 85, 300}; DrawnBox and
    // ValueIndexAt allow for this.
    if (ResolvedHorizAxis()->Inverted()) std::swap(r.Left, r.Right);
    if (ResolvedVertAxis()->Inverted()) std::swap(r.Top, r.Bottom);
    return r;
}

void TCustomBoxSeries::DrawValue(int valueIndex) {
    const TBoxOutlier kind = ClassifyBoxSample(FStats, MandatoryValue(valueIndex));
    if (kind == boNone) return;
    TSeriesPointer& marker = kind == boMild ? *FMildOut : *FExtrOut;
    if (!marker.Visible()) return;
    const TColor color = ValueColor(valueIndex);
    marker.PrepareCanvas(*FParentChart->Canvas3D(), color);
    marker.DrawStyledAt(PointXPixel(valueIndex), PointYPixel(valueIndex), marker.Style(), color);
}

void TCustomBoxSeries::DrawAllValues() {
    TPointSeries::DrawAllValues();
    if (Count() == 0 && !FUseCustomValues) return;
    const TRect box = BoxRect();
    DrawBox();
    if (FMedianPen->Visible()) DrawMedian(box);
    if (FWhiskerPen->Visible()) DrawWhiskers();
}

TRect TCustomBoxSeries::DrawnBox() const {
    const TRect r = BoxRect();
    const bool hInv = ResolvedHorizAxis()->Inverted(), vInv = ResolvedVertAxis()->Inverted();
    int x, y, hx, hy;
    if (FVertical) {
        const int s = Pointer()->HorizSize();
        // Adding or subtracting s undoes BoxRect's swap to find the position's pixel: 85 + 15 or
        // 115 - 15, both 100.
        x = hInv ? r.Left - s : r.Left + s;
        y = r.Top + (r.Bottom - r.Top) / 2;
        hx = s - 1;
        // The half sizes are one pixel short of BoxRect's: for {85, 200, 115, 300} the centre is
        // (100, 250), hx is 14 and hy is 49, giving {86, 201, 114, 299}.
        hy = (r.Bottom - r.Top) / 2 - 1;
    } else {
        const int s = Pointer()->VertSize();
        x = r.Left + (r.Right - r.Left) / 2;
        y = vInv ? r.Top - s : r.Top + s;
        hx = (r.Right - r.Left) / 2 - 1;
        hy = s - 1;
    }
    return TRect{x - hx, y - hy, x + hx, y + hy};
}

void TCustomBoxSeries::DrawBox() {
    if (!Pointer()->Visible()) return;
    // The pointer's shape about the box's centre, as far out as the box's half sizes.
    const TRect b = DrawnBox();
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const TColor color = Pointer()->Brush()->Color();
    Pointer()->PrepareCanvas(canvas, color);
    Pointer()->DrawOnCanvas(canvas, FParentChart->View3D(), (b.Left + b.Right) / 2,
                            (b.Top + b.Bottom) / 2, (b.Right - b.Left) / 2, (b.Bottom - b.Top) / 2,
                            color, Pointer()->Style());
}

void TCustomBoxSeries::DrawMedian(const TRect& box) {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(FMedianPen.get());
    canvas.Brush()->SetStyle(bsClear);
    // The median line spans the full BoxRect, one pixel wider on each side than the drawn box, and
    // is drawn at the front depth in a 3-D view.
    const int m = ValuePixel(FStats.Median);
    const bool view3D = FParentChart->View3D();
    if (FVertical) {
        if (view3D)
            canvas.DrawHorizontalLineAtZ(box.Left, box.Right, m, FrontDepth);
        else
            canvas.DrawHorizontalLine(box.Left, box.Right, m);
    } else if (view3D) {
        canvas.DrawVerticalLineAtZ(m, box.Top, box.Bottom, FrontDepth);
    } else {
        canvas.DrawVerticalLine(m, box.Top, box.Bottom);
    }
}

std::array<std::array<TPoint, 2>, 4> TCustomBoxSeries::WhiskerLines() const {
    const int p = PositionPixel();
    const int s = FVertical ? Pointer()->HorizSize() : Pointer()->VertSize();
    // The lower whisker leaves the box at the first quartile's edge, the upper at the third's:
    // their pixels, which an inverted axis puts at the box's other sides.
    const int edges[2] = {ValuePixel(FStats.Quartile1), ValuePixel(FStats.Quartile3)};
    const int ends[2] = {ValuePixel(FStats.AdjacentPoint1), ValuePixel(FStats.AdjacentPoint3)};
    std::array<std::array<TPoint, 2>, 4> lines;
    // Indexes 0 and 1 are the lower whisker and its end stroke, 2 and 3 the upper ones. Example,
    // vertical: p 100, s 15, Quartile1 at 300 and AdjacentPoint1 at 360 give (100,300)-(100,360),
    // then the stroke (85,360)-(115,360), as wide as the box.
    for (size_t k = 0; k < 2; ++k)
        if (FVertical) {
            lines[2 * k] = {TPoint{p, edges[k]}, TPoint{p, ends[k]}};
            lines[2 * k + 1] = {TPoint{p - s, ends[k]}, TPoint{p + s, ends[k]}};
        } else {
            lines[2 * k] = {TPoint{edges[k], p}, TPoint{ends[k], p}};
            lines[2 * k + 1] = {TPoint{ends[k], p - s}, TPoint{ends[k], p + s}};
        }
    return lines;
}

int TCustomBoxSeries::WhiskerDepth() const {
    // The middle depth is used only when the pointer is drawn as a 3-D box in a 3-D view;
    // otherwise the whiskers sit at the front. Drawing and hit testing both read this depth, so
    // they agree.
    return Pointer()->Visible() && Pointer()->Draw3D() && FParentChart->View3D() ? MidDepth
                                                                                 : FrontDepth;
}

void TCustomBoxSeries::DrawWhiskers() {
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    canvas.UsePen(FWhiskerPen.get());
    const bool view3D = FParentChart->View3D();
    const int z = WhiskerDepth();
    for (const auto& [from, to] : WhiskerLines())
        if (view3D)
            canvas.DrawLineAtZ(from.X, from.Y, to.X, to.Y, z);
        else
            canvas.DrawLine(from.X, from.Y, to.X, to.Y);
}

void TCustomBoxSeries::DrawMark(int valueIndex, const std::string& text,
                                TSeriesMarkPosition& position) {
    const int p = PositionPixel();
    // Marks are centred on the box's line. With the line at pixel 100 and a mark 40 wide, the mark
    // starts at 80 and its arrow runs along x = 100; the other coordinates keep what the caller
    // set.
    if (FVertical) {
        position.ArrowFrom.X = position.ArrowTo.X = p;
        position.LeftTop.X = p - position.Width / 2;
    } else {
        position.ArrowFrom.Y = position.ArrowTo.Y = p;
        position.LeftTop.Y = p - position.Height / 2;
    }
    TPointSeries::DrawMark(valueIndex, text, position);
}

int TCustomBoxSeries::ValueIndexAt(int x, int y) {
    if (!FParentChart) return -1;
    // The outliers' markers are drawn whether the box is or not.
    const TPoint screen{x, y};
    // The mouse point is taken back to the front plane, where the markers' pixels are compared.
    // The raw screen point is kept for the projected shape tests.
    int frontX = x, frontY = y;
    FParentChart->Canvas3D()->UnprojectPoint(frontX, frontY, FrontDepth);
    for (int i = 0; i < Count(); ++i)
        if (PointerContains(i, PointXPixel(i), PointYPixel(i), frontX, frontY, screen)) return i;
    if (Count() == 0 && !FUseCustomValues) return -1;
    // The box and the whiskers are compared where they show on the screen: in a 3-D view the
    // pointer's box at its depth, the whiskers at theirs as wide as their pen.
    TCanvas3D& canvas = *FParentChart->Canvas3D();
    const bool view3D = FParentChart->View3D();
    if (Pointer()->Visible()) {
        // A 3-D view tests the pointer's shape as projected from DrawnBox. A flat view tests
        // BoxRect, normalized because inverted axes may have swapped its sides. Either way, a hit
        // on the box reports index 0.
        if (view3D ? Pointer()->ShownBoxContains(canvas, NormalizedRect(DrawnBox()),
                                                 Pointer()->Style(), screen)
                   : PointInRectXY(NormalizedRect(BoxRect()), x, y))
            return 0;
    }
    if (!FWhiskerPen->Visible()) return -1;
    TProjectedHitTest shown(canvas, view3D, screen);
    // A whisker counts as hit within half the pen's width: a pen 3 wide gives 1 pixel.
    const int z = WhiskerDepth(), near = FWhiskerPen->Width() / 2;
    for (const auto& [from, to] : WhiskerLines())
        if (shown.Line(from.X, from.Y, to.X, to.Y, z, near)) return 0;
    return -1;
}

bool TCustomBoxSeries::PointerContains(int valueIndex, int x, int y, int mouseX, int mouseY,
                                       TPoint screen) {
    const TBoxOutlier kind = ClassifyBoxSample(FStats, MandatoryValue(valueIndex));
    if (kind == boNone) return false;
    const TSeriesPointer& marker = kind == boMild ? *FMildOut : *FExtrOut;
    if (!marker.Visible() || marker.Style() == psNothing) return false;
    const int h = marker.HorizSize(), v = marker.VertSize();
    // The mouse must be strictly inside the marker's half sizes in the front plane: with HorizSize
    // 3 it may be up to 2 pixels to either side. In a 3-D view the marker's shape as projected on
    // screen is tried as well.
    if (std::abs(mouseX - x) < h && std::abs(mouseY - y) < v) return true;
    return FParentChart->View3D() &&
           marker.ShownBoxContains(*FParentChart->Canvas3D(), TRect{x - h, y - v, x + h, y + v},
                                   marker.Style(), screen);
}

void TCustomBoxSeries::SetParentChart(TCustomAxisPanel* value) {
    TPointSeries::SetParentChart(value);
    if (!ComponentState().Contains(csDestroying)) {
        FMildOut->SetParentChart(value);
        FExtrOut->SetParentChart(value);
    }
}

double TCustomBoxSeries::ValueExtreme(double inherited, bool maximum) {
    if (!FUseCustomValues && Count() > 0) ComputeBoxStatistics();
    // The statistics are recomputed here too, so the axes fit the current samples before anything
    // is drawn. Example: an inherited minimum of 2 and an AdjacentPoint1 of 5 give 2; with custom
    // values, an OuterFence1 of -4 makes it -4.
    std::vector<double> candidates{inherited, FStats.AdjacentPoint1, FStats.AdjacentPoint3};
    if (FUseCustomValues) {
        candidates.push_back(FStats.OuterFence1);
        candidates.push_back(FStats.OuterFence3);
    }
    return maximum ? *std::max_element(candidates.begin(), candidates.end())
                   : *std::min_element(candidates.begin(), candidates.end());
}

// A vertical box covers one X value, its position; its Y extent comes from the samples and the
// statistics. The horizontal box is the mirror image.
double TCustomBoxSeries::GetMinXValue() {
    return FVertical ? FPosition : ValueExtreme(TPointSeries::GetMinXValue(), false);
}
double TCustomBoxSeries::GetMaxXValue() {
    return FVertical ? FPosition : ValueExtreme(TPointSeries::GetMaxXValue(), true);
}
double TCustomBoxSeries::GetMinYValue() {
    return FVertical ? ValueExtreme(TPointSeries::GetMinYValue(), false) : FPosition;
}
double TCustomBoxSeries::GetMaxYValue() {
    return FVertical ? ValueExtreme(TPointSeries::GetMaxYValue(), true) : FPosition;
}

void TCustomBoxSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const int series = FParentChart ? FParentChart->SeriesCount() + 1 : 1;
    // Example: the first series in an empty chart gives series 1; if RandomBelow returns 4, b is
    // 7. Asking for 10 values adds -7, then 7*c/10 for c from 2 to 8, then 14: nine values,
    // numValues - 1 in general, and only the two outliers when numValues is 3 or less.
    const double b = series * (3 + RandomBelow(10));
    // One low and one high outlier around an even spread.
    AddValue(-b);
    for (int c = 2; c <= numValues - 2; ++c) AddValue(b * c / numValues);
    AddValue(2 * b);
}

void TCustomBoxSeries::PrepareForGallery(bool enabled) {
    TPointSeries::PrepareForGallery(enabled);
    // k is the series' 1-based place in the chart, or 1 when it has no chart or is not found
    // there. Gallery boxes therefore stand side by side at positions 1, 2, and so on, with 10, 20,
    // and so on samples.
    int k = 1;
    if (FParentChart)
        for (int i = 0; i < FParentChart->SeriesCount(); ++i)
            if (FParentChart->GetSeries(i) == this) k = i + 1;
    SetPosition(k);
    Pointer()->SetHorizSize(12);
    FMildOut->SetHorizSize(3);
    FExtrOut->SetVertSize(3);
    FillSampleValues(10 * k);
}

void TCustomBoxSeries::Assign(const TPersistent* source) {
    // Another box series also passes its statistics, so given values survive the copy. Any source
    // then goes on to the base class's Assign.
    if (auto* other = dynamic_cast<const TCustomBoxSeries*>(source)) {
        FExtrOut->Assign(other->FExtrOut.get());
        FMedianPen->Assign(other->FMedianPen.get());
        FMildOut->Assign(other->FMildOut.get());
        FPosition = other->FPosition;
        FWhiskerLength = other->FWhiskerLength;
        FWhiskerPen->Assign(other->FWhiskerPen.get());
        FUseCustomValues = other->FUseCustomValues;
        FStats = other->FStats;
    }
    TPointSeries::Assign(source);
}

void TCustomBoxSeries::Publish(TPublisher<TCustomBoxSeries>& p) {
    using S = TCustomBoxSeries;
    p.Object("ExtrOut", &S::ExtrOut, &S::SetExtrOut);
    p.Object("MedianPen", &S::MedianPen, &S::SetMedianPen);
    p.Object("MildOut", &S::MildOut, &S::SetMildOut);
    p.Float("Position", &S::Position, &S::SetPosition).Default(0.0);
    // The samples are published under their own name through the mandatory list. The const_cast is
    // there only because the object getter must yield a non-const pointer.
    p.Object(
        "SampleValues",
        [](const S& s) { return const_cast<TChartValueList*>(&s.MandatoryValueList()); },
        [](S& s, const TChartValueList* v) { s.SetSampleValues(v); });
    p.Float("WhiskerLength", &S::WhiskerLength, &S::SetWhiskerLength).Default(1.5);
    p.Object("WhiskerPen", &S::WhiskerPen, &S::SetWhiskerPen);
    p.Boolean("UseCustomValues", &S::UseCustomValues, &S::SetUseCustomValues).Default(false);
    // The statistics are stored only while they are given rather than computed.
    auto custom = [](const S& s) { return s.UseCustomValues(); };
    p.Float("Median", &S::Median, &S::SetMedian).Default(0.0).Stored(custom);
    p.Float("Quartile1", &S::Quartile1, &S::SetQuartile1).Default(0.0).Stored(custom);
    p.Float("Quartile3", &S::Quartile3, &S::SetQuartile3).Default(0.0).Stored(custom);
    p.Float("InnerFence1", &S::InnerFence1, &S::SetInnerFence1).Default(0.0).Stored(custom);
    p.Float("InnerFence3", &S::InnerFence3, &S::SetInnerFence3).Default(0.0).Stored(custom);
    p.Float("OuterFence1", &S::OuterFence1, &S::SetOuterFence1).Default(0.0).Stored(custom);
    p.Float("OuterFence3", &S::OuterFence3, &S::SetOuterFence3).Default(0.0).Stored(custom);
    p.Float("AdjacentPoint1", &S::AdjacentPoint1, &S::SetAdjacentPoint1)
        .Default(0.0)
        .Stored(custom);
    p.Float("AdjacentPoint3", &S::AdjacentPoint3, &S::SetAdjacentPoint3)
        .Default(0.0)
        .Stored(custom);
    // The values the constructor starts its sub-objects at, as their defaults here.
    NestedDefault(p, "Pointer", "Draw3D", false);
    NestedDefault(p, "Pointer", "HorizSize", 15);
    NestedDefault(p, "Pointer", "VertSize", 15);
    NestedDefault(p, "MedianPen", "Style", psDot);
}
