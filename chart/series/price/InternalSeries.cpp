/*
 * Marks the extra result series a function makes as its own and keeps them in step with the parent
 * series.
 */
#include "chart/series/price/InternalSeries.h"

void MarkInternalSeries(TChartSeries& series, TColor color) {
    series.InternalElement = true;
    series.SetShowInLegend(false);
    series.SetShowInEditor(false);
    // With clDefault, the series keeps the colour it was made with.
    if (color != clDefault) series.SetSeriesColor(color);
}

void FollowParentSeries(TChartSeries& series, const TChartSeries& parent) {
    // The series is moved only when its chart differs, so repeating this before each computation
    // does not reattach it.
    if (series.ParentChart() != parent.ParentChart()) series.SetParentChart(parent.ParentChart());
    series.SetActive(parent.Active());
    series.SetCustomVertAxis(parent.CustomVertAxis());
    series.SetVertAxis(parent.VertAxis());
    series.XValues().SetDateTime(parent.XValues().DateTime());
    series.BeforeDrawValues = parent.BeforeDrawValues;
    series.AfterDrawValues = parent.AfterDrawValues;
}

void FollowParentActive(const TChartSeries* parent, std::initializer_list<TChartSeries*> series) {
    if (!parent) return;
    // Null entries in the list are skipped.
    for (TChartSeries* s : series)
        if (s) s->SetActive(parent->Active());
}
