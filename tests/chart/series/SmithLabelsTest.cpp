// The reactance labels of a Smith chart stand at fixed points of its circle: on a small circle,
// or seen turned, those near the circle's right end come together. Read from the boxes of the
// texts drawn, each is written whole and clear of the others, flat, in perspective and turned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/smith/SmithSeries.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

TEST(SmithLabelsTest, ReactanceLabelsLieApartOnEveryCircleAndView) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor labelColour = TColor(0x2A5C19);
    enum TSmithView { svFlat, svPerspective, svTurned };
    for (const TSmithView view : {svFlat, svPerspective, svTurned})
        for (const int width : {200, 320, 520}) {
            const int height = width * 3 / 4;
            SCOPED_TRACE(std::string(view == svFlat          ? "flat"
                                     : view == svPerspective ? "perspective"
                                                             : "turned") +
                         ", " + std::to_string(width) + " x " + std::to_string(height));
            TComponent form{nullptr};
            const TBareRecordedChart bare = NewBareRecordedChart(form, width, height);
            TChart* chart = bare.Chart;
            chart->SetView3D(view != svFlat);
            chart->View3DOptions()->SetOrthogonal(false);
            if (view == svTurned) {
                chart->View3DOptions()->SetRotation(330);
                chart->View3DOptions()->SetElevation(340);
            }
            auto* smith = new TSmithSeries(&form);
            chart->AddSeries(smith);
            smith->AddXYPoint(1, 0.5);
            smith->AddXYPoint(2, -1);
            smith->SetRLabels(false);
            chart->LeftAxis()->LabelsFont()->SetColor(labelColour);
            const std::vector<TRecordedText> texts = DrawnTextsIn(bare, labelColour);
            ASSERT_GE(texts.size(), 6u);
            ExpectInsideAndApart(texts, TRect{0, 0, width, height}, 0);
        }
}

}  // namespace
