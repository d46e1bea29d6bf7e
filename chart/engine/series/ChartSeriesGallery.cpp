// How a series dresses as a preview in the series gallery.
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeFont.h"

// The gallery offers a single variant for this series, the normal one.
void TChartSeries::ListGalleryVariants(const std::function<void(const std::string&)>& addVariant) {
    addVariant(TxtNormal);
}

void TChartSeries::Apply3DFromGallery(bool enabled) {
    if (FParentChart) FParentChart->SetView3D(enabled);
}

void TChartSeries::PrepareForGallery(bool enabled) {
    // The preview gets four sample points, and its marks are hidden but sized small for the
    // preview box.
    FillSampleValues(4);
    FMarks->SetVisible(false);
    FMarks->Font()->SetSize(7);
    FMarks->Callout()->SetLength(4);
    FMarks->SetDrawEvery(2);
    FColorEachPoint = true;  // directly: a preview needs no repaint
    // A disabled preview is drawn silver; an enabled one takes a palette colour, with the chart's
    // first series using its own index. The count check keeps GetSeries(0) from being asked on an
    // empty chart.
    if (!enabled) {
        SetSeriesColor(clSilver);
    } else if (FParentChart) {
        const bool first = FParentChart->SeriesCount() > 0 && FParentChart->GetSeries(0) == this;
        SetSeriesColor(
            FParentChart->PaletteColor(first ? GalleryFirstColorIndex : GalleryColorIndex));
    }
}
