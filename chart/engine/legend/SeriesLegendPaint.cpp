#include "chart/engine/legend/SeriesLegendPaint.h"

#include <memory>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/RotationSuspended.h"
#include "platform/graphics/Canvas.h"

namespace {

// The series on a chart and that chart's surface bound to another canvas while it lives.
class TBorrowedSurface {
public:
    TBorrowedSurface(TChartSeries& series, TCanvas& canvas, TCustomAxisPanel* chart)
        : FSeries(series), FAttached(!series.ParentChart()) {
        if (FAttached) {
            if (!chart) {
                FTemporary = std::make_unique<TChart>(nullptr);
                chart = FTemporary.get();
            }
            series.SetParentChart(chart);
        }
        FSurface = series.ParentChart()->Canvas3D();
        FFormer = FSurface->BoundCanvas();
        FSurface->BindCanvas(&canvas);
    }
    ~TBorrowedSurface() {
        FSurface->BindCanvas(FFormer);
        if (FAttached) FSeries.SetParentChart(nullptr);
    }
    TBorrowedSurface(const TBorrowedSurface&) = delete;
    TBorrowedSurface& operator=(const TBorrowedSurface&) = delete;

    TCanvas3D& Surface() const { return *FSurface; }

private:
    TChartSeries& FSeries;
    const bool FAttached;
    std::unique_ptr<TChart> FTemporary;
    TCanvas3D* FSurface = nullptr;
    TCanvas* FFormer = nullptr;
};

}  // namespace

void PaintSeriesLegend(TChartSeries& series, TCanvas& canvas, const TRect& rect,
                       TCustomAxisPanel* chart) {
    const TBorrowedSurface surface(series, canvas, chart);
    // The symbol is drawn as the chart's legend draws it: on the legend's colour and with the
    // legend's symbol pen, also before the chart was ever drawn.
    if (const auto* owner = dynamic_cast<const TCustomChart*>(series.ParentChart())) {
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(owner->Legend()->Color());
        owner->Legend()->PrepareSymbolPen();
    }
    if (surface.Surface().SupportsFreeRotation()) return;
    // Flat, whatever view the chart was last drawn in.
    const TRotationSuspended flat(surface.Surface());
    series.DrawLegendSymbol(-1, rect);
}
