#include "chart/export/NamedStoredSeries.h"

#include <string>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Component.h"
#include "platform/rtl/StrUtils.h"

TNamedStoredSeries::TNamedStoredSeries(TCustomAxisPanel& chart, const TComponent& root)
    : FChart(chart), FRoot(root) {
    // The numbers the legend shows first, so that a taken one moves no other series' name.
    std::vector<TChartSeries*> moved;
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        TChartSeries* s = chart.GetSeries(i);
        if (s->InternalElement || !s->Name().empty()) continue;
        if (!Name(*s, i + 1)) moved.push_back(s);
    }
    for (int number = chart.SeriesCount() + 1; !moved.empty(); ++number)
        if (Name(*moved.front(), number)) moved.erase(moved.begin());
}

TNamedStoredSeries::~TNamedStoredSeries() {
    for (TChartSeries* s : FNamed) s->SetName("");
}

// Names the series by the word of the legend's number (unless a translation made it no name)
// and the number, when that name is free. A series of an inner chart may have no owner: the
// chart's other series are asked too, as the stream reads them all into one.
bool TNamedStoredSeries::Name(TChartSeries& series, int number) {
    const std::string word = IsValidIdent(TxtSeries + "1") ? TxtSeries : std::string("Series");
    const std::string name = word + std::to_string(number);
    if (FRoot.FindComponent(name) || (series.Owner() && series.Owner()->FindComponent(name)))
        return false;
    for (int i = 0; i < FChart.SeriesCount(); ++i)
        if (SameText(FChart.GetSeries(i)->Name(), name)) return false;
    series.SetName(name);
    FNamed.push_back(&series);
    return true;
}
