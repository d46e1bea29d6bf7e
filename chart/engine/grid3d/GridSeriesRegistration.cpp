/*
 * Registers seven grid series classes under the shared 3-D gallery group when the unit starts, and
 * removes them again in two batches when it shuts down.
 */
#include "chart/engine/grid3d/GridSeriesRegistration.h"

#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/IsoSurfaceSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/grid3d/TowerSeries.h"
#include "chart/engine/grid3d/Vector3DSeries.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/LibraryTexts.h"

void GridSeriesUnitStartup() {
    // Each class is registered with its own name text, the same TxtExt3D group text and the same
    // final argument of 1.
    RegisterSeriesClass(&TSurfaceSeries::StaticClass(), &TxtExtSurface, &TxtExt3D, 1);
    RegisterSeriesClass(&TContourSeries::StaticClass(), &TxtExtContour, &TxtExt3D, 1);
    RegisterSeriesClass(&TWaterFallSeries::StaticClass(), &TxtExtWaterFall, &TxtExt3D, 1);
    RegisterSeriesClass(&TColorGridSeries::StaticClass(), &TxtExtColorGrid, &TxtExt3D, 1);
    RegisterSeriesClass(&TVector3DSeries::StaticClass(), &TxtExtVector3D, &TxtExt3D, 1);
    RegisterSeriesClass(&TTowerSeries::StaticClass(), &TxtExtTower, &TxtExt3D, 1);
    RegisterSeriesClass(&TIsoSurfaceSeries::StaticClass(), &TxtExtIsoSurface, &TxtExt3D, 1);
}

// Removes exactly the seven classes that startup registered, in a different order. A class added
// to or dropped from one function must change in the other too.
void GridSeriesUnitShutdown() {
    UnregisterSeriesClasses({&TSurfaceSeries::StaticClass(), &TContourSeries::StaticClass(),
                             &TWaterFallSeries::StaticClass(), &TIsoSurfaceSeries::StaticClass()});
    UnregisterSeriesClasses({&TColorGridSeries::StaticClass(), &TVector3DSeries::StaticClass(),
                             &TTowerSeries::StaticClass()});
}
