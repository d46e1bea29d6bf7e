// A paint of a gauge leaves what the gauge saves as it was: its published values and its chart's
// stream are the same before the first paint and after it.
#include <gtest/gtest.h>

#include <string>

#include "chart/export/ChartStream.h"
#include "chart/series/gauge/CircularGauge.h"
#include "chart/series/gauge/GaugeSeries.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/series/gauge/GaugeChartFixture.h"
#include "tests/support/PublishedValues.h"

namespace {

class GaugePaintTest : public GaugeChartFixture {
protected:
    std::string Saved() {
        TMemoryStream s;
        WriteChartStream(*Chart, s, true, true);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    void ExpectPaintSavesNothing(TChartSeries& gauge) {
        gauge.SetName("Gauge1");
        const std::string values = PublishedValues(&gauge);
        const std::string stream = Saved();
        Draw();
        EXPECT_EQ(PublishedValues(&gauge), values) << gauge.ClassName();
        EXPECT_EQ(Saved(), stream) << gauge.ClassName();
    }
};

TEST_F(GaugePaintTest, TheDialSavesTheSameDrawnOrNot) {
    ExpectPaintSavesNothing(*Add<TCircularGauge>());
}

TEST_F(GaugePaintTest, TheNeedleGaugeSavesTheSameDrawnOrNot) {
    ExpectPaintSavesNothing(*Add<TGaugeSeries>());
}

}  // namespace
