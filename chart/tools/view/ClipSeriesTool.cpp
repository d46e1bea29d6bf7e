#include "chart/tools/view/ClipSeriesTool.h"

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/Canvas3D.h"

TClipSeriesTool::TClipSeriesTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}

void TClipSeriesTool::SeriesDrawEvent(TChartSeriesToolEvent event) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart || !Series()) return;
    if (event == csteBeforeDrawValues) {
        if (!chart->ClipAllowed()) return;
        const TChartAxis* h = GetHorizAxis();
        const TChartAxis* v = GetVertAxis();
        if (!h || !v) return;
        // The axes' rectangle with its edge pixels in: a line on the axes' ends (where an
        // automatic axis puts a series' extremes) lies inside the axes and stays drawn. A flat
        // cube clip leaves out its left and top pixel and its bottom row, so the box passed is
        // grown by those.
        chart->Canvas3D()->ClipToCube(
            TRect{h->StartPos() - 1, v->StartPos() - 1, h->EndPos() + 1, v->EndPos() + 2}, 0,
            chart->Width3D());
    } else if (event == csteAfterDrawValues) {
        chart->Canvas3D()->RemoveClipping();
    }
}
