/*
 * Places one spoke per point, with all radars of a chart sharing the spoke count of the active
 * series that has the most points. PrepareForChartDraw fixes the rotation at 90 and sets the ring
 * sides to that count. XValueAt spaces the points evenly, and AngleLabelText names each spoke
 * after its point label.
 */
#include "chart/series/polar/RadarSeries.h"

#include <algorithm>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/Publisher.h"
#include "platform/rtl/NumberText.h"

TRadarSeries::TRadarSeries(TComponent* owner) : TCustomPolarSeries(owner) {}
TRadarSeries::~TRadarSeries() = default;

int TRadarSeries::SpokeCountOfChart() const {
    // Without a chart, the series' own count is used. Inactive series are ignored, so active
    // series of 5 and 7 points give 7.
    if (!FParentChart) return Count();
    int count = 0;
    for (int i = 0; i < FParentChart->SeriesCount(); ++i)
        if (const TChartSeries* s = FParentChart->GetSeries(i); s->Active())
            count = std::max(count, s->Count());
    return count;
}

// One spoke per point: the angle step follows from the spoke count (AngleIncrement), so that
// drawing leaves the horizontal axis' stored increment as it is.
void TRadarSeries::PrepareForChartDraw() {
    SetRotationAngle(90);
    FRingSides = SpokeCountOfChart();
}

double TRadarSeries::XValueAt(int index) const {
    const int count = SpokeCountOfChart();
    if (count <= 0) return 0;
    if (ClockWiseLabels()) index = Count() - index - 1;
    // With 5 spokes, index 2 sits at 144 degrees. Clockwise labels reverse the index using this
    // series' own count, so with 5 points index 0 goes to 288.
    return 360.0 / count * index;
}

std::string TRadarSeries::AngleLabelText(int index, double /*angle*/) {
    if (ClockWiseLabels()) index = Count() - index - 1;
    // An index outside the points, or an empty label, falls back to the number.
    const std::string label = index >= 0 && index < Count() ? PointLabel(index) : std::string();
    return label.empty() ? IntToStr(index) : label;
}

void TRadarSeries::AddRandomValues(int numValues, bool /*onlyMandatory*/) {
    const std::string* names[] = {&TxtCars, &TxtPhones, &TxtTables, &TxtMonitors, &TxtLamps};
    // The five names repeat every five points.
    for (int i = 0; i < numValues; ++i) AddValue(RandomBelow(1000), *names[i % 5]);
}

void TRadarSeries::PrepareForGallery(bool enabled) {
    TCustomPolarSeries::PrepareForGallery(enabled);
    FillSampleValues(DefaultSampleCount());
}

void TRadarSeries::Publish(TPublisher<TRadarSeries>& p) {
    p.Withdraw({"AngleIncrement", "AngleValues", "CircleLabelsInside", "ClockWiseLabels",
                "RotationAngle", "TreatNulls"});
}
