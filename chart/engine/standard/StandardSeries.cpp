/*
 * Registers the nine standard series classes on the gallery's standard page. Each class is
 * registered with its name text and the sample count from the table below.
 */
#include "chart/engine/standard/StandardSeries.h"

#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/LibraryTexts.h"

void RegisterStandardSeriesTypes() {
    // The gallery shows them in this order; the number is how many sample series a preview of
    // the type holds.
    const struct {
        TClass seriesClass;
        const std::string* name;
        int samples;
    } types[] = {
        {&TLineSeries::StaticClass(), &TxtLine, 2},
        {&TBarSeries::StaticClass(), &TxtBar, 2},
        {&THorizBarSeries::StaticClass(), &TxtHorizontalBar, 2},
        {&TAreaSeries::StaticClass(), &TxtArea, 2},
        {&TPointSeries::StaticClass(), &TxtPoint, 2},
        {&TPieSeries::StaticClass(), &TxtPie, 1},
        {&TFastLineSeries::StaticClass(), &TxtFastLine, 2},
        {&THorizLineSeries::StaticClass(), &TxtHorizontalLine, 1},
        {&THorizAreaSeries::StaticClass(), &TxtHorizontalArea, 1},
    };
    // Every entry goes under the same TxtStandard page. The table's order is the order in which
    // RegisterSeriesClass is called.
    for (const auto& t : types) RegisterSeriesClass(t.seriesClass, t.name, &TxtStandard, t.samples);
}
