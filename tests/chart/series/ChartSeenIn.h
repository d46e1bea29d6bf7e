#pragma once
// A chart seen as a view of a test's table shows it: flat or in 3-D, orthogonal or turned. The
// tables' views each hold View3D, Orthogonal, Rotation and Elevation.
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/View3DOptions.h"

template <class TView>
void SeeChartIn(TChart& chart, const TView& v) {
    chart.SetView3D(v.View3D);
    TView3DOptions& options = *chart.View3DOptions();
    options.SetOrthogonal(v.Orthogonal);
    options.SetRotation(v.Rotation);
    options.SetElevation(v.Elevation);
}

// A 400 x 300 chart of owner seen so, without a legend.
template <class TView>
TChart* NewChartSeenIn(TComponent& owner, const TView& v) {
    auto* chart = new TChart(&owner);
    chart->SetBounds(0, 0, 400, 300);
    SeeChartIn(*chart, v);
    chart->Legend()->SetVisible(false);
    return chart;
}
