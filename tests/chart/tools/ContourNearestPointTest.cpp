// The nearest-point and mark tips tools over a contour series in a shown, active window: the
// mouse on a level line far from the series' first points marks a point beside the mouse, and
// the tip names no point away from it.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/ChartPen.h"
#include "chart/tools/overlay/MarksTipTool.h"
#include "chart/tools/overlay/NearestTool.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

// A 5 x 5 grid whose heights rise with X: the level lines run straight up the chart at X = 0 .. 4
// (Z on the vertical axis of a flat chart). The mouse on the line of level 1 near the top; the
// nearest points are (1, 3) and (1, 4), half a cell away, while point 1 of the series, (1, 0),
// lies at the bottom. Each axis plain and inverted.
TEST(ContourNearestPoint, TheMouseOnALevelLineMarksAPointBesideIt) {
    TToolsLibrary library;
    TShownToolChart shown;
    TChart& chart = *shown.Chart;
    shown.Series->SetActive(false);
    auto* contour = new TContourSeries(&shown.Form);
    chart.AddSeries(contour);
    for (int z = 0; z <= 4; ++z)
        for (int x = 0; x <= 4; ++x) contour->AddXYZValues(x, x, z);
    contour->SetNumLevels(5);
    chart.BottomAxis()->SetLimits(-0.5, 4.5);
    chart.LeftAxis()->SetLimits(-0.5, 4.5);
    auto* nearest = new TNearestTool(&shown.Form);
    nearest->SetParentChart(&chart);
    nearest->SetSeries(contour);
    nearest->SetDrawLine(false);
    nearest->SetSize(6);
    nearest->Pen()->SetStyle(psSolid);
    for (const int inverted : {0, 1, 2, 3}) {
        SCOPED_TRACE(std::string(inverted & 1 ? "bottom inverted " : "") +
                     (inverted & 2 ? "left inverted" : ""));
        chart.BottomAxis()->SetInverted(inverted & 1);
        chart.LeftAxis()->SetInverted(inverted & 2);
        shown.Picture();
        const QPoint mouse(chart.BottomAxis()->PixelOfValue(1),
                           chart.LeftAxis()->PixelOfValue(3.5));
        shown.Hover(mouse);
        const std::vector<QPoint> mark =
            shown.DrawnPixels([&](TColor c) { nearest->Pen()->SetColor(c); });
        ASSERT_FALSE(mark.empty()) << "no point marked";
        QRect box;
        for (const QPoint& p : mark) box |= QRect(p, QSize(1, 1));
        // Half a cell from the mouse, a cell being a fifth of the axis.
        const int cell =
            std::abs(chart.LeftAxis()->PixelOfValue(1) - chart.LeftAxis()->PixelOfValue(0));
        EXPECT_LE(std::abs(box.center().x() - mouse.x()), cell / 4) << box.center().x();
        EXPECT_LE(std::abs(box.center().y() - mouse.y()), cell * 3 / 4)
            << box.center().y() << " for the mouse at " << mouse.y();
    }
}

// The same grid, each point labelled with its place, and a mark tips tool: the mouse on level 1's
// line near the top shows no tip of a point at the bottom (the line is no point), whichever way
// the axes run.
TEST(ContourNearestPoint, TheMouseOnALevelLineTipsNoPointAwayFromIt) {
    TToolsLibrary library;
    TShownToolChart shown;
    TChart& chart = *shown.Chart;
    shown.Series->SetActive(false);
    auto* contour = new TContourSeries(&shown.Form);
    chart.AddSeries(contour);
    for (int z = 0; z <= 4; ++z)
        for (int x = 0; x <= 4; ++x)
            contour->AddXYZPoint(x, x, z, std::to_string(x) + "," + std::to_string(z), clDefault);
    contour->SetNumLevels(5);
    chart.BottomAxis()->SetLimits(-0.5, 4.5);
    chart.LeftAxis()->SetLimits(-0.5, 4.5);
    auto* tips = new TMarksTipTool(&shown.Form);
    tips->SetParentChart(&chart);
    tips->SetSeries(contour);
    tips->SetStyle(smsLabel);
    for (const int inverted : {0, 1, 2, 3}) {
        SCOPED_TRACE(std::string(inverted & 1 ? "bottom inverted " : "") +
                     (inverted & 2 ? "left inverted" : ""));
        chart.BottomAxis()->SetInverted(inverted & 1);
        chart.LeftAxis()->SetInverted(inverted & 2);
        shown.Picture();
        shown.Hover(QPoint(1, 1));
        shown.Hover(
            QPoint(chart.BottomAxis()->PixelOfValue(1), chart.LeftAxis()->PixelOfValue(3.5)));
        const std::string tip = chart.Hint();
        EXPECT_TRUE(tip.empty() || tip == "1,3" || tip == "1,4") << tip;
    }
}
