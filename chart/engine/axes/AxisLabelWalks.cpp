#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/engine/axes/AxisItems.h"
#include "chart/engine/axes/AxisLabelFormat.h"
#include "chart/engine/axes/AxisLabelIncrement.h"
#include "chart/engine/axes/AxisLogLabelValues.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/AngleReduction.h"
#include "chart/foundation/DateTimeSteps.h"
#include "chart/foundation/TeeCanvas.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/RtlMath.h"

namespace {

// A walk that would need this many steps draws no value labels at all.
constexpr double MaxValueLabelSteps = 10000;
// The chart's event supplies labels with indices 0 to this one.
constexpr int MaxEventLabelIndex = 2000;
// Event values this close outside the working limits still count as inside.
constexpr double EventLabelTolerance = 1e-7;

}  // namespace

int TChartAxis::LabelStepIndex(double increment) {
    if (!FLabels.ExactDateTime || !IsDateTimeAxis()) return dtNone;
    if (!CalendarCovers(FIMinimum, FIMaximum)) return dtNone;  // values that are no dates
    int kind = FindDateTimeStep(FIncrement);
    if (kind == dtNone) return dtNone;
    while (kind < dtOneYear && increment > DateTimeSteps[size_t(kind)]) ++kind;
    return kind;
}

void TChartAxis::WalkLabels() {
    FTickPositions.clear();
    const TAxisLabelStyle style = EffectiveLabelStyle();
    if (style == talNone) return;
    const double step = ComputeLabelIncrement();
    const int stepIndex = LabelStepIndex(step);
    const bool calendarStep = stepIndex >= dtHalfMonth && stepIndex <= dtOneYear;
    if (!(step > 0 || calendarStep) || FIMaximum < FIMinimum) return;
    if (style == talMark)
        DrawTextLabels(true);
    else if (style == talText)
        IsDepthAxis ? DrawDepthSeriesTitles() : DrawTextLabels(false);
    else if (FHost && FHost->HasGetNextAxisLabel())
        DrawEventLabels(step, stepIndex);
    else
        DrawValueOrLogLabels(step, stepIndex);
}

void TChartAxis::DrawValueOrLogLabels(double increment, int stepIndex) {
    if (FLogarithmic && FIncrement == 0)
        DrawLogLabels();
    else
        DrawValueLabels(increment, stepIndex);
}

void TChartAxis::DrawValueLabel(double value) {
    const int pixel = PixelOfValue(value);
    if (!FLabels.LabelsOnAxis && (pixel <= FIStartPos || pixel >= FIEndPos)) return;
    if (!FLabels.TickOnLabelsOnly) AddTick(pixel);
    if (Labels()) DrawLabelAt(pixel, FormatLabel(value), value);
}

void TChartAxis::DrawValueLabels(double increment, int stepIndex) {
    if (!(std::fabs(FIRange / increment) < MaxValueLabelSteps)) return;
    // Values this close to a multiple of the step, or to an end of the axis, are taken as
    // lying there: the steps gather rounding (0.3 / 0.1 is 2.9999999999999996, and fifteen
    // steps of 0.02 down from 0 end below -0.3), which must not lose a label at an end.
    const double slack = std::fabs(increment) * 1e-9;

    // The first label: the largest value to show, on the calendar or a multiple of the step.
    double value = FIMaximum;
    if (FLabels.ExactDateTime && IsDateTimeAxis() && stepIndex >= dtOneDay &&
        stepIndex <= dtOneYear) {
        value = AlignDateTimeToStep(stepIndex, FIMaximum);
    } else if (FLabels.RoundFirstLabel && FloatToStr(FIMinimum) != FloatToStr(FIMaximum)) {
        const double steps = FIMaximum / increment;
        const double whole = std::round(steps);
        const bool nearWhole = std::fabs(steps - whole) <= 1e-9 * std::max(1.0, std::fabs(whole));
        value = (nearWhole ? whole : std::trunc(steps)) * increment;
    }
    // Steps that round back to where they started (values beyond 15 digits) must not hold the
    // walk: each loop takes at most as many steps as the range allows labels.
    const int maxSteps = int(MaxValueLabelSteps);
    for (int i = 0; i < maxSteps && value > FIMaximum + slack; ++i)
        IncDateTimeStep(false, value, stepIndex, increment);

    // One label when there is no range to walk, or when a step is too small to tell two
    // labels apart (the walk would never end). A first label rounded down past the minimum
    // would lie off the axis: the maximum is labelled instead.
    if (FIZeroRange || FIRange < 1e-10 || FloatToStr(value) == FloatToStr(value - increment)) {
        DrawValueLabel(value < FIMinimum - slack ? FIMaximum : value);
        return;
    }
    // A hair below the minimum, so that the minimum itself is labelled despite the rounding of
    // the steps.
    const double bound =
        std::min(FIMinimum - slack, FIMinimum >= 0 ? (FIMinimum - 1e-12) / (1 + 1e-12) : FIMinimum);
    for (int i = 0; i <= maxSteps && value >= bound; ++i) {
        // The steps down through 0 gather a rounding that a format with an exponent writes.
        DrawValueLabel(std::fabs(value) < slack ? 0 : value);
        IncDateTimeStep(false, value, stepIndex, increment);
    }
}

void TChartAxis::DrawLogLabels() {
    if (FIMinimum == FIMaximum) return;
    // The scale starts above 0 (RecalcScale) unless its maximum lies below where it would
    // start: then no power of the base lies on the axis.
    if (!(FIMinimum > 0)) return;
    const double first = RoundToLogPower(FIMinimum);
    if (!(first > 0)) return;
    const double base = FLogarithmicBase;
    if (MinorGrid()->Visible() && first >= FIMinimum) {
        // The minor grid reaches the start of the axis from the power below the first label.
        const double below = std::pow(base, std::log(FIMinimum) / std::log(base) - 1);
        if (below < FIMinimum) AddTick(PixelOfValue(below));
    }
    int stride = 1;
    const double perPower = FLogScale * std::log(base);
    if (base > 1 && FLabels.LabelsSeparation > 0 && perPower > 0) {
        // Every few powers (1, 2, 5, 10 ... apart), so that each label keeps clear of the next
        // as the value labels' step keeps them. Each pair is measured: over sixty decades the
        // labels in the middle, written in full, are far wider than those at the ends. Powers
        // less than a pixel apart never hold labels apart: the search starts above them.
        const double room = 1 + FLabels.LabelsSeparation * 0.01;
        auto apart = [&](int candidate) {
            bool clear = true;
            int last = -1;
            VisitLogLabelValues(first, FIMinimum, FIMaximum, base, candidate, [&](double v) {
                const int size = LabelExtent(FHorizontal, v);
                if (last >= 0 && (last + size) * 0.5 * room > candidate * perPower) clear = false;
                last = size;
            });
            return clear;
        };
        while (stride * perPower < 1 && stride < MaxLogLabels) stride = int(NextNiceStep(stride));
        while (stride < MaxLogLabels && !apart(stride)) stride = int(NextNiceStep(stride));
    }
    const double past = VisitLogLabelValues(first, FIMinimum, FIMaximum, base, stride,
                                            [this](double v) { DrawValueLabel(v); });
    if (MinorGrid()->Visible() && past > FIMaximum) AddTick(PixelOfValue(past));
}

void TChartAxis::DrawEventLabels(double increment, int stepIndex) {
    double value = FIMinimum;
    for (int index = 0; index <= MaxEventLabelIndex; ++index) {
        bool stop = false;
        FHost->GetNextAxisLabel(*this, index, value, stop);
        if (stop) {
            // A handler that supplies nothing leaves the ordinary labels in place.
            if (index == 0) DrawValueOrLogLabels(increment, stepIndex);
            return;
        }
        if (value < FIMinimum - EventLabelTolerance || value > FIMaximum + EventLabelTolerance)
            return;
        DrawValueLabel(value);
    }
}

namespace {

// A series on the axis with the points it shows in this pass.
struct TShownSeries {
    TChartSeries* Series;
    int First, Last;
};

}  // namespace

void TChartAxis::DrawTextLabels(bool marks) {
    if (!FHost) return;
    std::vector<TShownSeries> shown;
    int first = -1, last = -1;
    FHost->ForEachSeries(true, [&](TChartSeries& series) {
        if (!series.UsesAxis(this)) return;
        // The points in view of this pass: the series are drawn after their axes.
        series.ComputeVisibleRange();
        const TShownSeries s{&series, series.FirstInView, series.LastInView};
        shown.push_back(s);
        if (s.First != -1) first = first == -1 ? s.First : std::min(first, s.First);
        last = std::max(last, s.Last);
    });
    if (first == -1) return;

    TTeeCanvas* canvas = FHost->AxisCanvas();
    const int separation = FLabels.LabelsSeparation;
    const bool event = FHost->HasGetAxisLabel();
    // Label sizes along the axis: widths, or line heights where the text stands across it.
    const int angle = TurnOf(FLabels.LabelsAngle);
    const bool alongIsWidth = (angle == 90 || angle == 270) != FHorizontal;
    bool anyDrawn = false;
    int lastPixel = 0, lastHalf = 0;
    std::string text;
    for (int index = first; index <= last; ++index) {
        // The first series that shows the point and has a text for it supplies the label.
        TChartSeries* source = nullptr;
        for (const TShownSeries& s : shown) {
            if (index < s.First || index > s.Last) continue;
            text = marks ? FHost->SeriesMarkText(*s.Series, index) : s.Series->PointLabel(index);
            if (event) FHost->GetAxisLabel(*this, s.Series, index, text);
            if (!text.empty()) {
                source = s.Series;
                break;
            }
        }
        if (!source) continue;
        const double value = FHorizontal ? source->XValueAt(index) : source->YValueAt(index);
        if (value < FIMinimum || value > FIMaximum) continue;
        const int pixel = PixelOfValue(value);
        if (!FLabels.TickOnLabelsOnly) AddTick(pixel);
        if (!Labels()) continue;

        int size = 0;
        if (canvas) {
            int lines = 0;
            const int width = MultiLineTextWidth(*canvas, text, lines);
            size = alongIsWidth ? width : canvas->MeasureLineHeight() * lines;
        }
        int half = size / 2;
        if (separation != 0 && anyDrawn) {
            size += int(std::trunc(size * 0.02 * separation));
            half = size / 2;
            // Apart as far as the screen shows them (closer in perspective).
            const bool clear = std::abs(pixel - lastPixel) * LabelRowScale >= half + lastHalf;
            if (!clear) continue;
        }
        DrawLabelAt(pixel, text, value);
        anyDrawn = true;
        lastPixel = pixel;
        lastHalf = half;
    }
}

bool TChartAxis::DepthRows(int& first, int& last) {
    if (!FHost) return false;
    int active = 0;
    FHost->ForEachSeries(true, [&](TChartSeries&) { ++active; });
    if (active == 0) return false;
    // Rows are whole numbers; a range too wide for them is no depth range.
    if (!(std::fabs(FIMinimum) < MaxValueLabelSteps && std::fabs(FIMaximum) < MaxValueLabelSteps))
        return false;
    first = int(std::trunc(FIMinimum));
    last = int(std::trunc(FIMaximum));
    return true;
}

std::string TChartAxis::DepthRowLabel(int row) {
    std::string text = FHost->SeriesLegendTitle(row);
    if (FHost->HasGetAxisLabel()) FHost->GetAxisLabel(*this, nullptr, row, text);
    return text;
}

void TChartAxis::DrawDepthSeriesTitles() {
    int first = 0, last = -1;
    if (!DepthRows(first, last)) return;
    for (int row = first; row <= last; ++row) {
        const double value = FIMaximum - row - 0.5;
        const int pixel = PixelOfValue(value);
        if (!FLabels.TickOnLabelsOnly) AddTick(pixel);
        if (!Labels()) continue;
        DrawLabelAt(pixel, DepthRowLabel(row), value);
    }
}

void TChartAxis::DrawCustomLabels() {
    FTickPositions.clear();
    for (int i = 0; i < FItems->Count(); ++i) {
        TAxisItem& item = *FItems->Get(i);
        const double value = item.Value();
        if (value < FMinimum || value > FMaximum) continue;
        const int pixel = PixelOfValue(value);
        if (!FLabels.TickOnLabelsOnly) AddTick(pixel);
        if (!item.Visible()) continue;
        DrawLabelAt(pixel, item.Text().empty() ? FormatLabel(value) : item.Text(), &item, value);
    }
}
