// The pyramid series as drawn on a chart whose axes follow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/series/shares/PyramidSeries.h"
#include "tests/chart/series/PriceChartFixture.h"

namespace {

class PyramidSeriesTest : public PriceChartFixture {
protected:
    PyramidSeriesTest() {
        Chart->LeftAxis()->SetAutomatic(true);
        Chart->BottomAxis()->SetAutomatic(true);
    }
};

// A pyramid of values below zero stands inside the plot, as one of the same values above zero
// does: the vertical axis runs from 0 to the sum of the sizes (TPyramidSeries::GetMaxYValue,
// GetMinYValue), but the slices are stacked by their signed values
// (chart/series/shares/PyramidSeries.cpp:58-66, SumBelow), from 0 downwards, so the whole
// pyramid is drawn below the plot, off the bottom of the chart.
TEST_F(PyramidSeriesTest, DISABLED_APyramidOfNegativeValuesStandsInsideThePlot) {
    for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(sign > 0 ? "positive" : "negative");
        auto* s = Add<TPyramidSeries>();
        for (const double v : {1.0, 1.0, 2.0}) s->AddValue(sign * v);
        DrawPoints(*s);
        const TRect plot = Chart->ChartRect();
        const std::vector<TCanvas3DCall> faces = CallsOf("Polygon");
        EXPECT_FALSE(faces.empty());
        for (const TCanvas3DCall& face : faces)
            for (size_t k = 1; k < face.Args.size(); k += 2) {
                EXPECT_GE(face.Args[k], plot.Top);
                EXPECT_LE(face.Args[k], plot.Bottom);
            }
        delete s;
    }
}

}  // namespace
