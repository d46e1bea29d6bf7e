/*
 * Finds the first plain series gallery class a series' function accepts as a source, by creating
 * each candidate, asking the series, then freeing it.
 */
#include "tests/app/FunctionSamples.h"

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesTypes.h"

TClass GallerySourceClassFor(const TChartSeries& series) {
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType& e = *SeriesTypeList()[i];
        // Function entries and variants other than 0 are skipped, so only plain series entries are
        // probed.
        if (!e.SeriesClassRef || e.FunctionClassRef || e.VariantIndex != 0) continue;
        TChartSeries* candidate = CreateAs<TChartSeries>(e.SeriesClassRef, nullptr);
        const bool taken = series.AcceptsAsSource(candidate);
        TObject::Free(candidate);
        if (taken) return e.SeriesClassRef;
    }
    return nullptr;
}
