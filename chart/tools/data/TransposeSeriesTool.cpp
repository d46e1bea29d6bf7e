/*
 * Rebuilds the chart's data in transposed form. It takes a snapshot of the current series and
 * makes one new series for each point index. Each new series gets one point per old series,
 * keeping null values and padding with null points where an old series is shorter. Then it frees
 * the old series.
 */
#include "chart/tools/data/TransposeSeriesTool.h"

#include <algorithm>
#include <vector>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"

void TTransposeSeriesTool::Transpose() {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || chart->SeriesCount() == 0) return;
    std::vector<TChartSeries*> former;
    for (int i = 0; i < chart->SeriesCount(); ++i) former.push_back(chart->GetSeries(i));
    int points = 0;
    // The widest series sets how many new series are made. For example, old series of 5, 5 and 2
    // points give five new series of three points each.
    for (TChartSeries* s : former) points = std::max(points, s->MandatoryValueList().Count());
    const TClass seriesClass = &former.front()->ClassType();
    for (int j = 0; j < points; ++j) {
        TChartSeries* made = chart->AddSeriesOfClass(seriesClass);
        for (TChartSeries* s : former) {
            if (s->MandatoryValueList().Count() < j + 1)
                made->AddNullPoint();
            else if (s->IsNullValue(j))
                made->AddNullValue(s->MandatoryValue(j));
            else
                made->AddValue(s->MandatoryValue(j));
        }
    }
    // Deleting index 0 again and again removes the old series only as long as the new ones were
    // added after them in the chart's list.
    for (size_t k = 0; k < former.size(); ++k) delete chart->GetSeries(0);
}
