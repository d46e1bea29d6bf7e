#pragma once
// Every series class registered in the gallery or for streams only, for the walks over every
// class.
#include <algorithm>
#include <vector>

#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesTypes.h"
#include "platform/classes/ClassRegistry.h"

inline std::vector<TClass> RegisteredSeriesClasses() {
    std::vector<TClass> classes;
    auto add = [&](TClass cls) {
        if (cls && cls->InheritsFrom(TChartSeries::StaticClass()) &&
            std::find(classes.begin(), classes.end(), cls) == classes.end())
            classes.push_back(cls);
    };
    for (int i = 0; i < SeriesTypeList().Count(); ++i)
        if (!SeriesTypeList()[i]->FunctionClassRef) add(SeriesTypeList()[i]->SeriesClassRef);
    for (TClass cls : RegisteredClasses()) add(cls);
    return classes;
}
