// Two level lines of a contour series drawn with a wide pen close together, clicked in a shown,
// active window where the later line covers the earlier one: the chart's click names the level
// whose line the user sees there.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/ContourLevels.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/ChartPen.h"
#include "platform/ui/Form.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/series/ShownChartPixels.h"
#include "tests/platform/ui/UserInput.h"

// Heights rising with X on a 5 x 5 grid and 41 levels a tenth apart: the lines run up the flat
// chart a few pixels apart, each 9 pixels wide. Along a row between the lines of levels 20 and 21,
// every pixel that shows level 21's line (it follows that level's colour) names level 21; each
// axis plain and inverted.
TEST(ContourLinesOverlapClicked, TheClickNamesTheLevelWhoseLineShows) {
    RegisterTestChartClasses();
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "bottom inverted" : "bottom plain");
        TForm form(nullptr);
        form.SetBounds(100, 50, 420, 320);
        auto* chart = new TChart(&form);
        chart->SetParent(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->Legend()->SetVisible(false);
        chart->SetView3D(false);
        chart->BottomAxis()->SetLimits(-0.5, 4.5);
        chart->LeftAxis()->SetLimits(-0.5, 4.5);
        chart->BottomAxis()->SetInverted(inverted);
        auto* contour = new TContourSeries(&form);
        chart->AddSeries(contour);
        for (int z = 0; z <= 4; ++z)
            for (int x = 0; x <= 4; ++x) contour->AddXYZValues(x, x, z);
        contour->SetNumLevels(41);
        contour->Pen()->SetWidth(9);
        contour->Marks()->SetVisible(false);
        int clicked = -1;
        chart->OnClickSeries = [&](TCustomChart&, TChartSeries* s, int index, TMouseButton,
                                   TShiftState, int, int) {
            if (s == contour) clicked = index;
        };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
        TUserInput::Activate(&form);
        ShownChartPicture(*chart);
        ASSERT_EQ(contour->Levels()->Count(), 41);
        const int y = chart->LeftAxis()->PixelOfValue(2.5);
        const int a = chart->BottomAxis()->PixelOfValue(2.0);
        const int b = chart->BottomAxis()->PixelOfValue(2.1);
        // The pixels of the row that show level 21's line.
        contour->Levels()->GetLevel(21)->SetColor(TColor(0x2040E0));
        const QImage one = ShownChartPicture(*chart);
        contour->Levels()->GetLevel(21)->SetColor(TColor(0x20E040));
        const QImage other = ShownChartPicture(*chart);
        int tried = 0;
        for (int x = std::min(a, b); x <= std::max(a, b); ++x) {
            if (one.pixel(x, y) == other.pixel(x, y)) continue;
            ++tried;
            clicked = -1;
            TUserInput().Click(chart, QPoint(x, y));
            EXPECT_EQ(clicked, 21) << "at " << x << " (level 20 at " << a << ", 21 at " << b << ")";
        }
        EXPECT_GT(tried, 0);
    }
}
