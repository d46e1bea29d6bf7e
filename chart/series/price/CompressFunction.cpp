/*
 * Builds OHLC bars from a source series. ComputeFromSources hands the source and the parent price
 * series to CompressSeries. CompressSeries clears the destination and collects one date per point.
 * CompressionGroupStarts then marks which points open a new bar. A point that opens a bar adds a
 * quote; every other point extends the bar most recently added, and, when both volume series are
 * given, the volume point added with it.
 */
#include "chart/series/price/CompressFunction.h"

#include <algorithm>
#include <vector>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/series/price/CandleSeries.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/RtlMath.h"

// A function-local static, so the name table is built once, on the first call.
const TEnumInfo& CompressionPeriodNames() {
    static const TEnumInfo names{
        "ocDay",         "ocWeek",       "ocMonth",          "ocBiMonth",       "ocQuarter",
        "ocYear",        "ocSecond",     "ocTenSecond",      "ocMinute",        "ocTwoMinutes",
        "ocFiveMinutes", "ocTenMinutes", "ocFifteenMinutes", "ocTwentyMinutes", "ocHalfHour",
        "ocHour",        "ocTwoHours",   "ocThreeHour",      "ocSixHour",       "ocTwelveHour"};
    return names;
}

TCompressFunction::TCompressFunction(TComponent* owner) : TTeeFunction(owner) {
    SingleSource = true;
    HideSourceList = true;
}
TCompressFunction::~TCompressFunction() = default;

// An equal value returns early and does not recalculate.
void TCompressFunction::SetCompress(TCompressionPeriod value) {
    if (value == FCompress) return;
    FCompress = value;
    Recalculate();
}

void TCompressFunction::ComputeFromSources(TChartSeries* source) {
    auto* destination = dynamic_cast<TOHLCSeries*>(ParentSeries());
    // While updating, or with no source or no price series as parent, the destination is left
    // untouched.
    if (Updating() || !source || !destination) return;
    CompressSeries(*source, *destination);
}

void TCompressFunction::CompressSeries(TChartSeries& source, TOHLCSeries& destination,
                                       TChartSeries* sourceVolume,
                                       TChartSeries* destinationVolume) {
    destination.Clear();
    const int n = source.Count();
    // Period is rounded, and a negative value is clamped to 0. For example, 2.6 gives 3 points per
    // bar, while -1 gives 0, which groups by Compress.
    const int pointsPerBar = std::max(0, RoundToInt(Period()));
    std::vector<TDateTime> dates(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        dates[size_t(i)] = source.NotMandatoryValueList()[i];
        // OnGetDate is asked only when grouping by date. With a point count the raw dates still
        // date the bars.
        if (pointsPerBar == 0 && OnGetDate) OnGetDate(*this, source, i, dates[size_t(i)]);
    }
    // starts[i] is true where point i must open a new bar.
    const std::vector<bool> starts = CompressionGroupStarts(dates, FCompress, pointsPerBar);
    auto* prices = dynamic_cast<TOHLCSeries*>(&source);
    const bool volumes = sourceVolume && destinationVolume;
    // The bar being filled and its volume point, as the additions placed them: a destination
    // kept in date order may put a bar anywhere, and the source's dates may be in any order.
    int bar = -1;
    int volumePoint = -1;
    for (int i = 0; i < n; ++i) {
        const double x = dates[size_t(i)];
        const double v = source.MandatoryValue(i);
        const double open = prices ? prices->OpenValues()[i] : v;
        const double high = prices ? prices->HighValues()[i] : v;
        const double low = prices ? prices->LowValues()[i] : v;
        const double close = prices ? prices->CloseValues()[i] : v;
        int j;
        // A bar that OnBeforeAdd refused leaves nothing to extend.
        if (starts[size_t(i)] || bar < 0) {
            // AddQuote's result is kept as the bar's index. A negative index makes the next point
            // start a bar of its own.
            j = bar = destination.AddQuote(x, open, high, low, close);
            volumePoint = -1;
            if (volumes && i < sourceVolume->Count())
                volumePoint = destinationVolume->AddXYPoint(i, sourceVolume->YValues()[i]);
        } else {
            j = bar;
            // Open stays the first point's, while close and date move to the latest point. So for
            // points closing at 10, 12 and 11, the bar closes at 11, dated by the third point.
            destination.CloseValues().SetValue(j, close);
            destination.DateValues().SetValue(j, x);
            destination.HighValues().SetValue(j, std::max(destination.HighValues()[j], high));
            destination.LowValues().SetValue(j, std::min(destination.LowValues()[j], low));
            // volumePoint is -1 when the bar's opening point had no volume to add, so nothing is
            // summed.
            if (volumes && i < sourceVolume->Count() && volumePoint >= 0) {
                const int k = volumePoint;
                destinationVolume->YValues().SetValue(
                    k, destinationVolume->YValues()[k] + sourceVolume->YValues()[i]);
                destinationVolume->XValues().SetValue(k, sourceVolume->XValues()[i]);
            }
        }
        // Each point of a bar overwrites the label, so the bar keeps its last point's label.
        if (j >= 0) destination.SetPointLabel(j, source.PointLabel(i));
    }
    // Both volume lists were edited in place through SetValue, so both are marked modified.
    if (volumes) {
        destinationVolume->XValues().SetModified();
        destinationVolume->YValues().SetModified();
    }
}

// Frees the chart's series for a nullptr class, then creates a candle series driven by this
// function's class.
void TCompressFunction::PrepareGalleryChart(TCustomAxisPanel& chart) {
    chart.FreeSeriesOfClass(nullptr);
    TChartSeries* series =
        CreateChartSeries(nullptr, &chart, &TCandleSeries::StaticClass(), &ClassType());
    series->PrepareForGallery(true);
}

void TCompressFunction::Publish(TPublisher<TCompressFunction>& p) {
    using F = TCompressFunction;
    // ocWeek is the field's initial value.
    p.Enumeration("Compress", CompressionPeriodNames(), &F::Compress, &F::SetCompress)
        .Default(ocWeek);
}
