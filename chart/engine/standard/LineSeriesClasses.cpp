/*
 * Registers or unregisters the line, horizontal line, point, area and horizontal area series
 * classes. Both functions name the same five classes, so unregistering removes what registering
 * added.
 */
#include "chart/engine/standard/LineSeriesClasses.h"

#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "platform/classes/ClassRegistry.h"

void RegisterLineSeriesClasses() {
    RegisterClasses({&TLineSeries::StaticClass(), &THorizLineSeries::StaticClass(),
                     &TPointSeries::StaticClass(), &TAreaSeries::StaticClass(),
                     &THorizAreaSeries::StaticClass()});
}

void UnregisterLineSeriesClasses() {
    UnRegisterClasses({&TLineSeries::StaticClass(), &THorizLineSeries::StaticClass(),
                       &TPointSeries::StaticClass(), &TAreaSeries::StaticClass(),
                       &THorizAreaSeries::StaticClass()});
}
