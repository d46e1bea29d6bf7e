// Where the bars go: the layout of the chart's bar series at one point, the bar width, each
// bar's place on both axes, the stacks, the extremes and margins the axes need, depth rows,
// the visible range, the drawing orders and the click test.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "chart/engine/axes/BoundedPixelSize.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/CustomBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "platform/rtl/RtlMath.h"

// --- Layout before each drawing.

void TCustomBarSeries::PrepareForChartDraw() {
    TChartSeries::PrepareForChartDraw();
    FPaintedAt.assign(size_t(Count()), 0);
    OrderPos = 1;
    PreviousCount = 0;
    NumBars = 0;
    MaxBarPoints = -1;
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    std::vector<int> stackGroups;
    bool found = false;
    int selfStacked = 0;  // the bar series of this kind
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        TChartSeries* s = chart->GetSeries(i);
        if (!s->Active()) continue;
        const int count = s->Count();
        if (const TCustomBarSeries* bar = BarOfSameKind(*s)) {
            found = found || s == this;
            if (count > MaxBarPoints || MaxBarPoints == -1)
                MaxBarPoints = count + (bar->FSideMargins && count > 0 ? 1 : 0);
            switch (bar->FMultiBar) {
                case mbNone:
                case mbSelfStack:
                    NumBars = 1;
                    break;
                case mbStacked:
                case mbStacked100:
                    if (std::find(stackGroups.begin(), stackGroups.end(), bar->FStackGroup) ==
                        stackGroups.end()) {
                        stackGroups.push_back(bar->FStackGroup);
                        ++NumBars;
                        if (!found) ++OrderPos;
                    }
                    break;
                case mbSide:
                case mbSideAll:
                    ++NumBars;
                    if (!found) ++OrderPos;
                    break;
            }
            if (!found) PreviousCount += count;
            ++selfStacked;
        } else if (s->YMandatory() == YMandatory()) {
            if (count > MaxBarPoints || MaxBarPoints == -1) MaxBarPoints = count;
        }
    }
    const auto group = std::find(stackGroups.begin(), stackGroups.end(), FStackGroup);
    if (group != stackGroups.end()) OrderPos = int(group - stackGroups.begin()) + 1;
    const bool paging = chart->MaxPointsPerPage() > 0;
    // Self-stacked series stand one per slot. (NumBars is 1 here, which would give every
    // series the whole axis and pile the bars of several series onto each other.)
    if (FMultiBar == mbSelfStack)
        MaxBarPoints = paging ? chart->MaxPointsPerPage() : selfStacked + (FSideMargins ? 1 : 0);
    else if (paging)
        MaxBarPoints = chart->MaxPointsPerPage();
}

TChartAxis* TCustomBarSeries::CategoryAxis() const {
    return YMandatory() ? ResolvedHorizAxis() : ResolvedVertAxis();
}

TChartAxis* TCustomBarSeries::ValueAxis() const {
    return YMandatory() ? ResolvedVertAxis() : ResolvedHorizAxis();
}

void TCustomBarSeries::CalcBarSize() {
    if (FCustomBarWidth != 0) {
        FBarSize = FCustomBarWidth;
        return;
    }
    const TChartAxis* axis = CategoryAxis();
    if (MaxBarPoints <= 0 || !axis || NumBars <= 0) {
        FBarSize = 0;
        return;
    }
    const int length = axis->AxisSize();
    int slot;
    if (FAutoBarSize) {
        const double points = axis->Maximum() + 2 - axis->Minimum();
        slot = points > 0 ? RoundToInt(length / points) : 0;
    } else {
        slot = length / MaxBarPoints;
    }
    // A width of any percentage stays a pixel size that positions can be added to.
    int size = BoundedPixelSize(RoundToInt(FBarWidthPercent * 0.01 * slot) / NumBars);
    // Even widths keep the bars centred on their point.
    if (size > 0 && size % 2 == 1) ++size;
    FBarSize = size;
}

// --- Places on the axes.

int TCustomBarSeries::CategoryPixel(int valueIndex) const {
    const TChartAxis& axis = *CategoryAxis();
    int pixel;
    switch (FMultiBar) {
        case mbSideAll:
            pixel = axis.PixelOfValue(valueIndex + PreviousCount) - FBarSize / 2;
            break;
        case mbSelfStack:
            pixel = axis.PixelOfValue(IndexInChart()) - FBarSize / 2;
            break;
        default:
            pixel = axis.PixelOfValue(NotMandatoryValueList()[valueIndex]);
            if (FMultiBar == mbNone)
                pixel -= FBarSize / 2;
            else
                pixel += RoundToInt((OrderPos - NumBars * 0.5 - 1) * FBarSize);
            break;
    }
    if (FOffsetPercent != 0) pixel += RoundToInt(FOffsetPercent * FBarSize * 0.01);
    return pixel;
}

double TCustomBarSeries::StackValueOf(const TChartSeries& series, int valueIndex) const {
    // ValueForStacking only reads, but descendants declare it without const.
    const double v = const_cast<TChartSeries&>(series).ValueForStacking(valueIndex);
    // A value that is no number has no height: the bars above stack on the others.
    return std::isfinite(v) ? v : 0;
}

const TCustomBarSeries* TCustomBarSeries::BarOfSameKind(const TChartSeries& other) const {
    return IsSameKindAs(other) ? dynamic_cast<const TCustomBarSeries*>(&other) : nullptr;
}

bool TCustomBarSeries::StacksWith(const TChartSeries& other) const {
    if (!other.Active()) return false;
    const TCustomBarSeries* bar = BarOfSameKind(other);
    return bar && bar->FStackGroup == FStackGroup;
}

double TCustomBarSeries::StackOrigin(int valueIndex, bool all) const {
    if (FMultiBar == mbSelfStack) {
        double sum = 0;
        for (int i = 0; i < valueIndex; ++i) sum += StackValueOf(*this, i);
        return sum;
    }
    if (FMultiBar != mbStacked && FMultiBar != mbStacked100) return FYOrigin;
    const TCustomAxisPanel* chart = ParentChart();
    if (!chart) return 0;
    // Positive bars stack on the positive ones before them, negative bars on the negative ones.
    const bool positive = StackValueOf(*this, valueIndex) >= 0;
    double sum = 0;
    for (int i = 0; i < chart->SeriesCount(); ++i) {
        const TChartSeries* s = chart->GetSeries(i);
        if (s == this && !all) break;
        if (!StacksWith(*s) || s->Count() <= valueIndex) continue;
        const double v = StackValueOf(*s, valueIndex);
        if (all)
            sum += std::fabs(v);
        else if ((v >= 0) == positive)
            sum += v;
    }
    return sum;
}

int TCustomBarSeries::ValueEndPixel(int valueIndex) const {
    const TChartAxis& axis = *ValueAxis();
    const double value = MandatoryValueList()[valueIndex];
    switch (FMultiBar) {
        case mbStacked:
        case mbSelfStack:
            return axis.PixelOfValue(StackOrigin(valueIndex, false) + value);
        case mbStacked100: {
            const double total = StackOrigin(valueIndex, true);
            if (total == 0) return 0;
            return axis.PixelOfValue((StackOrigin(valueIndex, false) + value) * 100 / total);
        }
        default:
            return axis.PixelOfValue(value);
    }
}

int TCustomBarSeries::BarOrigin(int valueIndex) const {
    const TChartAxis& axis = *ValueAxis();
    switch (FMultiBar) {
        case mbStacked:
        case mbSelfStack:
            return axis.PixelOfValue(StackOrigin(valueIndex, false));
        case mbStacked100: {
            const double total = StackOrigin(valueIndex, true);
            if (total == 0) return 0;
            return axis.PixelOfValue(StackOrigin(valueIndex, false) * 100 / total);
        }
        default:
            if (FUseYOrigin) return axis.PixelOfValue(FYOrigin);
            return YMandatory() ? axis.EndPos() : axis.StartPos();
    }
}

int TCustomBarSeries::MarkSide(int valueIndex) const {
    const int end = ValueEndPixel(valueIndex), base = BarOrigin(valueIndex);
    if (end != base) return end > base ? 1 : -1;
    // It rises with a value from its origin up (or always, standing on the axis' edge), on the
    // side ValueMargins reserves its room.
    const bool higher = !FUseYOrigin || MandatoryValueList()[valueIndex] >= FYOrigin;
    // Higher values lie towards the larger pixels across (right) and the smaller ones upright
    // (up), each the other way on an inverted axis.
    const bool largerPixelsHigher = YMandatory() == ValueAxis()->Inverted();
    return higher == largerPixelsHigher ? 1 : -1;
}

int TCustomBarSeries::PointXPixel(int index) const {
    return YMandatory() ? CategoryPixel(index) : ValueEndPixel(index);
}

int TCustomBarSeries::PointYPixel(int index) const {
    return YMandatory() ? ValueEndPixel(index) : CategoryPixel(index);
}

void TCustomBarSeries::ValueScreenPoint(int valueIndex, int& x, int& y) const {
    x = PointXPixel(valueIndex);
    y = PointYPixel(valueIndex);
    (YMandatory() ? x : y) += FBarSize / 2;
}

bool TCustomBarSeries::IsValueInChartRect(int valueIndex) const {
    if (!ParentChart()) return false;
    TRect r;
    const_cast<TCustomBarSeries*>(this)->CalcBarRect(valueIndex, r);
    const TRect chart = ParentChart()->ChartRect();
    return r.Left < chart.Right && chart.Left < r.Right && r.Top < chart.Bottom &&
           chart.Top < r.Bottom;
}

// --- Extremes.

double TCustomBarSeries::ValueExtreme(bool maximum) {
    const bool vertical = YMandatory();
    const double base =
        maximum ? (vertical ? TChartSeries::GetMaxYValue() : TChartSeries::GetMaxXValue())
                : (vertical ? TChartSeries::GetMinYValue() : TChartSeries::GetMinXValue());
    const TChartValueList& values = MandatoryValueList();
    double result = base;
    if (maximum) {
        if (FMultiBar == mbStacked100) {
            result = 100;
        } else if (FMultiBar == mbSelfStack) {
            // The stack's top: the highest of its running sums, which is the whole sum unless
            // values below 0 bring the stack down again after its top.
            double sum = 0;
            result = Count() > 0 ? -std::numeric_limits<double>::infinity() : 0;
            for (int i = 0; i < Count(); ++i) {
                sum += StackValueOf(*this, i);
                result = std::max(result, sum);
            }
        } else if (FMultiBar == mbStacked) {
            for (int i = 0; i < Count(); ++i)
                if (std::isfinite(values[i]))
                    result = std::max(result, StackOrigin(i, false) + values[i]);
        }
        return FUseYOrigin ? std::max(result, FYOrigin) : result;
    }
    if (FMultiBar == mbStacked100) {
        result = 0;
        for (int i = 0; i < Count(); ++i) {
            const double total = StackOrigin(i, true);
            // A point whose stack totals 0 has no percentage.
            if (total != 0 && std::isfinite(values[i]))
                result = std::min(result, (StackOrigin(i, false) + values[i]) * 100 / total);
        }
        return result;
    }
    if (FMultiBar == mbStacked || FMultiBar == mbSelfStack)
        for (int i = 0; i < Count(); ++i)
            if (std::isfinite(values[i]))
                result = std::min(result, StackOrigin(i, false) + values[i]);
    return FUseYOrigin ? std::min(result, FYOrigin) : result;
}

double TCustomBarSeries::CategoryExtreme(bool maximum) {
    if (FMultiBar == mbSelfStack) return IndexInChart();
    const bool vertical = YMandatory();
    if (maximum && FMultiBar == mbSideAll) return Count() + PreviousCount - 1;
    if (maximum) return vertical ? TChartSeries::GetMaxXValue() : TChartSeries::GetMaxYValue();
    return vertical ? TChartSeries::GetMinXValue() : TChartSeries::GetMinYValue();
}

double TCustomBarSeries::GetMinXValue() {
    return YMandatory() ? CategoryExtreme(false) : ValueExtreme(false);
}
double TCustomBarSeries::GetMaxXValue() {
    return YMandatory() ? CategoryExtreme(true) : ValueExtreme(true);
}
double TCustomBarSeries::GetMinYValue() {
    return YMandatory() ? ValueExtreme(false) : CategoryExtreme(false);
}
double TCustomBarSeries::GetMaxYValue() {
    return YMandatory() ? ValueExtreme(true) : CategoryExtreme(true);
}

// --- Margins.

void TCustomBarSeries::CategoryMargins(int& before, int& after, TRoomSide beforeSide,
                                       TRoomSide afterSide) {
    CalcBarSize();
    int margin = FMultiBar == mbSideAll ? FBarSize : FBarSize * NumBars;
    if (!FSideMargins) margin /= 2;
    // A mark is centred on its bar, which stands off its point beside the other series' bars:
    // the first and the last bars' marks reach half their box past that, however wide the bars.
    const int middle = BarMiddleOffset();
    // The axis offsets stay the user's: the margin is room for this drawing only.
    before += std::max(margin, MarksRoomAcross(beforeSide, -middle));
    after += std::max(margin, MarksRoomAcross(afterSide, middle));
}

int TCustomBarSeries::BarMiddleOffset() const {
    // As CategoryPixel places the bar, less its half.
    const bool beside = FMultiBar != mbNone && FMultiBar != mbSideAll && FMultiBar != mbSelfStack;
    const int offset = beside ? RoundToInt((OrderPos - NumBars * 0.5 - 0.5) * FBarSize) : 0;
    return offset + RoundToInt(FOffsetPercent * FBarSize * 0.01);
}

void TCustomBarSeries::ValueMargins(int& below, int& above, TRoomSide belowSide,
                                    TRoomSide aboveSide) {
    if (!Marks()->Visible() || Count() == 0) return;
    // A mark stands beyond its bar's end by the callout and its distance, in the scene (projected
    // as the bar is), and its whole box, frame and shadow, at their size on the screen, must fit
    // before the chart's edge.
    const int standoff = Marks()->Callout()->Length() + Marks()->Callout()->Distance();
    const int frame = MarkFrameRoom();
    // Each end holds the marks of the bars that reach towards it, the largest of those boxes:
    // a wide mark of a bar below the origin takes no room above it.
    const TChartValueList& values = MandatoryValueList();
    const int every = std::max(1, Marks()->DrawEvery());
    int rising = -1, hanging = -1;
    for (int i = 0; i < Count(); i += every) {
        if (!FUseYOrigin || values[i] > FYOrigin) rising = std::max(rising, MarkExtent(i));
        if (FUseYOrigin && values[i] < FYOrigin) hanging = std::max(hanging, MarkExtent(i));
    }
    // A mark turned about its centre swings back past its bar's end by more than the callout
    // lifts it for a long text: a short bar standing on the chart's edge leaves it no room.
    // The bars' lengths are not known yet: the room behind is kept as if they were none.
    int belowRoom = hanging >= 0 ? standoff + RoomOnScreen(belowSide, frame + hanging + 1) : 0;
    int aboveRoom = rising >= 0 ? standoff + RoomOnScreen(aboveSide, frame + rising + 1) : 0;
    if (rising >= 0) belowRoom = std::max(belowRoom, MarksRoomBehind(belowSide, standoff));
    if (hanging >= 0) aboveRoom = std::max(aboveRoom, MarksRoomBehind(aboveSide, standoff));
    below += belowRoom;
    above += aboveRoom;
}

void TCustomBarSeries::HorizontalMarginsNeeded(int& left, int& right) {
    TChartSeries::HorizontalMarginsNeeded(left, right);
    if (YMandatory()) {
        CategoryMargins(left, right, rsLeft, rsRight);
    } else {
        const TValueEndMargins ends = HorizontalValueEnds(left, right);
        const bool lowestLeft = &ends.AtLowest == &left;
        ValueMargins(ends.AtLowest, ends.AtHighest, lowestLeft ? rsLeft : rsRight,
                     lowestLeft ? rsRight : rsLeft);
    }
}

void TCustomBarSeries::VerticalMarginsNeeded(int& top, int& bottom) {
    TChartSeries::VerticalMarginsNeeded(top, bottom);
    if (!YMandatory()) {
        CategoryMargins(top, bottom, rsTop, rsBottom);
    } else {
        const TValueEndMargins ends = VerticalValueEnds(top, bottom);
        const bool lowestOnTop = &ends.AtLowest == &top;
        ValueMargins(ends.AtLowest, ends.AtHighest, lowestOnTop ? rsTop : rsBottom,
                     lowestOnTop ? rsBottom : rsTop);
    }
}

// --- Depth.

void TCustomBarSeries::ComputeDepthRange() {
    TChartSeries::ComputeDepthRange();
    if (FDepthPercent == 0) return;
    const int d = RoundToInt((100 - FDepthPercent) * (BackDepth - FrontDepth) * 0.005);
    FrontDepth += d;
    BackDepth -= d;
}

void TCustomBarSeries::AssignZOrder() {
    TCustomAxisPanel* chart = ParentChart();
    if (FMultiBar != mbNone && chart)
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            TChartSeries* s = chart->GetSeries(i);
            if (s == this) break;
            if (s->Active() && IsSameKindAs(*s)) {
                DrawDepthIndex = s->DrawDepthIndex;
                return;
            }
        }
    TChartSeries::AssignZOrder();
}

// --- What is drawn, in which order.

void TCustomBarSeries::ComputeVisibleRange() {
    CalcBarSize();
    if (FMultiBar == mbSelfStack || Count() == 0) {
        FirstInView = Count() > 0 ? 0 : -1;
        LastInView = Count() - 1;
        return;
    }
    if (ParentChart() && ParentChart()->MaxPointsPerPage() == 1) {
        const int page = ParentChart()->CurrentPage() - 1;
        FirstInView = LastInView = page < Count() ? page : -1;
        return;
    }
    TChartSeries::ComputeVisibleRange();
    if (FirstInView < 0 || !ClipsToAxisRange) return;
    // A bar whose point lies outside the range may still reach into it, and bars at one
    // position belong together.
    const TChartValueList& positions = NotMandatoryValueList();
    while (FirstInView > 0 && (IsValueInChartRect(FirstInView - 1) ||
                               positions[FirstInView - 1] == positions[FirstInView]))
        --FirstInView;
    while (LastInView < Count() - 1 && (IsValueInChartRect(LastInView + 1) ||
                                        positions[LastInView + 1] == positions[LastInView]))
        ++LastInView;
}

void TCustomBarSeries::ListSeriesOrder(int first, int count, int valueIndex,
                                       std::vector<int>& order) const {
    if (FMultiBar != mbStacked && FMultiBar != mbStacked100) {
        TChartSeries::ListSeriesOrder(first, count, valueIndex, order);
        return;
    }
    order.clear();
    const TCustomAxisPanel* chart = ParentChart();
    if (!chart) return;
    // Bars below the origin hang from it: the nearest to the origin first, like those above.
    auto hasValue = [&](int i) {
        const TChartSeries* s = chart->GetSeries(i);
        return s->Active() && s->Count() > valueIndex;
    };
    // A value that is no number stands nowhere: with the bars above.
    auto below = [&](int i) {
        const double v = chart->GetSeries(i)->MandatoryValue(valueIndex);
        return std::isfinite(v) && v < FYOrigin;
    };
    for (int i = count - 1; i >= first; --i)
        if (hasValue(i) && below(i)) order.push_back(i);
    for (int i = first; i < count; ++i)
        if (hasValue(i) && !below(i)) order.push_back(i);
}

void TCustomBarSeries::ListValueOrder(int first, int last, std::vector<int>& order) const {
    if (FMultiBar != mbSelfStack) {
        TChartSeries::ListValueOrder(first, last, order);
        return;
    }
    // The bars above the origin, then those below it, each run in the category axis' direction.
    order.clear();
    const TChartAxis* axis = CategoryAxis();
    const bool backwards = axis && axis->Inverted();
    const TChartValueList& values = MandatoryValueList();
    for (bool belowOrigin : {false, true}) {
        for (int k = first; k <= last; ++k) {
            const int i = backwards ? first + last - k : k;
            const bool below = std::isfinite(values[i]) && values[i] < FYOrigin;
            if (below == belowOrigin) order.push_back(i);
        }
    }
}

bool TCustomBarSeries::DrawsSeriesForward(int /*valueIndex*/) const {
    if (FMultiBar == mbSelfStack) return true;
    const TChartAxis* axis = CategoryAxis();
    return !(axis && axis->Inverted());
}

int TCustomBarSeries::ValueIndexAt(int x, int y) {
    if (FirstInView < 0) return -1;
    const TPoint p{x, y};
    // A null bar (an infinite or undefined value makes one) is not drawn and takes no click.
    for (int i = FirstInView; i <= LastInView; ++i)
        if (!IsNullValue(i) && BarContains(i, p)) return i;
    return -1;
}

bool TCustomBarSeries::BarContains(int /*valueIndex*/, const TPoint& /*point*/) { return false; }
int TCustomBarSeries::MarkExtent(int /*valueIndex*/) { return 0; }
