// A shape cut off at the plot's edge is drawn clipped to the plot: a real click on the axis labels
// or the margin where its hidden part would lie finds nothing, a click on the part that shows
// finds it, in 2-D and 3-D. Then the same over every series class that clips its drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/GridSeriesRegistration.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/CircledSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/series/xy/GanttSeries.h"
#include "chart/tools/overlay/GanttTool.h"
#include "chart/tools/overlay/MarksTipTool.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Form.h"
#include "tests/chart/series/RegisteredSeriesClasses.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/chart/series/ShownChartPixels.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// A shown chart of one series, its axes visible, and what a real click hands OnClickSeries.
struct TCutChart {
    TForm Form{nullptr};
    TChart* Chart;
    TChartSeries* Series = nullptr;
    int Clicked = -1;
    TChartSeries* ClickedSeries = nullptr;

    explicit TCutChart(bool view3D) {
        Form.SetBounds(100, 50, 420, 320);
        Chart = new TChart(&Form);
        Chart->SetParent(&Form);
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(view3D);
        Chart->Legend()->SetVisible(false);
        Chart->OnClickSeries = [this](TCustomChart&, TChartSeries* series, int index, TMouseButton,
                                      TShiftState, int, int) {
            ClickedSeries = series;
            Clicked = index;
        };
    }
    void Show() {
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Widget()->windowHandle()));
    }
    QImage Picture() { return ShownChartPicture(*Chart); }
    // The series' point a real click at p finds, -1 when none of it.
    int ClickAt(QPoint p) {
        Clicked = -1;
        ClickedSeries = nullptr;
        TUserInput().Click(Chart, p);
        return ClickedSeries == Series ? Clicked : -1;
    }
    // Where the flat pixel (x, y) at depth z shows.
    QPoint Shown(int x, int y, int z) {
        if (!Chart->View3D()) return QPoint(x, y);
        const TPoint p = Chart->Canvas3D()->ProjectPoint(x, y, z);
        return QPoint(p.X, p.Y);
    }
    // The bounds on screen of the plot's box, from the front to the back of the chart's depth,
    // widened by `margin`: what the series are clipped to lies within them.
    QRect PlotBounds(int margin) {
        const TRect& r = Chart->ChartRect();
        QRect bounds;
        for (const int z : {0, Chart->Width3D()})
            for (const int x : {r.Left, r.Right})
                for (const int y : {r.Top, r.Bottom}) bounds |= QRect(Shown(x, y, z), QSize(1, 1));
        return bounds.adjusted(-margin, -margin, margin, margin);
    }
};

// True when the series draws a pixel within r of p: the pixel differs between the chart with
// the series and the chart without it.
bool DrawnNear(const QImage& with, const QImage& without, QPoint p, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (with.valid(q) && with.pixel(q) != without.pixel(q)) return true;
        }
    return false;
}

// A bar series of five bars at 0 .. 4, cut off at the plot's edge in one of two ways: across
// its bars (the positions' axis starts in the middle of the first bar) or along them (the
// values' axis starts above the bars' origin, so that every bar runs in from below the plot).
struct TCutBarCase {
    const char* Name;
    bool Horizontal;
    bool Across;
};

const TCutBarCase CutBarCases[] = {
    {"bar cut across", false, true},
    {"bar cut along", false, false},
    {"horizontal bar cut across", true, true},
    {"horizontal bar cut along", true, false},
};

TEST(CutOffShapeClick, ABarCutOffAtThePlotsEdgeTakesAClickOnlyWhereItShows) {
    TSeriesLibraryStartup library;
    const double values[] = {6, 8, 5, 9, 7};
    for (const TCutBarCase& cut : CutBarCases)
        for (const bool view3D : {false, true}) {
            SCOPED_TRACE(std::string(cut.Name) + (view3D ? ", 3-D" : ", 2-D"));
            TCutChart c(view3D);
            TCustomBarSeries* bars =
                cut.Horizontal ? static_cast<TCustomBarSeries*>(new THorizBarSeries(&c.Form))
                               : new TBarSeries(&c.Form);
            c.Series = bars;
            c.Chart->AddSeries(bars);
            bars->SetBarWidthPercent(90);
            bars->Marks()->SetVisible(false);
            for (int i = 0; i < 5; ++i)
                if (cut.Horizontal)
                    bars->AddXYPoint(values[i], i);
                else
                    bars->AddXYPoint(i, values[i]);
            TChartAxis* positions = cut.Horizontal ? c.Chart->LeftAxis() : c.Chart->BottomAxis();
            TChartAxis* heights = cut.Horizontal ? c.Chart->BottomAxis() : c.Chart->LeftAxis();
            positions->SetLimits(cut.Across ? 0 : -1, 5);
            heights->SetLimits(cut.Across ? 0 : 2, 10);
            c.Show();
            const QImage with = c.Picture();
            bars->SetActive(false);
            const QImage without = c.Picture();
            bars->SetActive(true);
            c.Picture();
            // The first bar's front face as it would show whole: its position -0.45 .. 0.45,
            // its height 0 .. 6.
            auto at = [&](double position, double height) {
                const int p = positions->PixelOfValue(position), h = heights->PixelOfValue(height);
                return cut.Horizontal ? c.Shown(h, p, bars->FrontDepth)
                                      : c.Shown(p, h, bars->FrontDepth);
            };
            const QRect face = QRect(at(-0.45, 0), at(0.45, 6)).normalized();
            // Its hidden part: the pixels of the face outside the plot, where the series draws
            // nothing near.
            const QRect plot = c.PlotBounds(3);
            std::vector<QPoint> hidden;
            for (int y = face.top(); y <= face.bottom(); y += 2)
                for (int x = face.left(); x <= face.right(); x += 2) {
                    const QPoint p(x, y);
                    if (with.valid(p) && !plot.contains(p) && !DrawnNear(with, without, p, 2))
                        hidden.push_back(p);
                }
            ASSERT_FALSE(hidden.empty()) << "the case cuts no part of the bar off";
            // A few of them, spread over the part.
            const size_t step = std::max<size_t>(1, hidden.size() / 6);
            for (size_t k = 0; k < hidden.size(); k += step)
                EXPECT_EQ(c.ClickAt(hidden[k]), -1)
                    << "hidden part at (" << hidden[k].x() << ", " << hidden[k].y() << ")";
            // The part that shows still takes the click: halfway up, a quarter across.
            const QPoint shown = cut.Across ? at(0.25, 3) : at(0, 3.5);
            EXPECT_TRUE(plot.contains(shown));
            EXPECT_EQ(c.ClickAt(shown), 0)
                << "shown part at (" << shown.x() << ", " << shown.y() << ")";
        }
}

// The tools that follow the mouse over a series ask the same: a Gantt bar whose start lies left
// of the plot is neither resized nor moved by a press on the axis labels where it would be, and
// the mark tips show nothing there; on the part that shows they work as before.
TEST(CutOffShapeClick, ToolsTakeNothingBesideThePlotWhereACutOffShapeWouldBe) {
    TSeriesLibraryStartup library;
    TCutChart c(false);
    auto* gantt = new TGanttSeries(&c.Form);
    c.Series = gantt;
    c.Chart->AddSeries(gantt);
    gantt->Marks()->SetVisible(false);
    gantt->Pointer()->SetVertSize(12);
    gantt->AddTask(20, 70, 70);  // the tasks are kept in the order of their starts
    gantt->AddTask(43, 60, 30);
    // First, so that the Gantt tool's hover does not keep the move from it.
    auto* tips = new TMarksTipTool(&c.Form);
    tips->SetParentChart(c.Chart);
    tips->SetStyle(smsValue);
    auto* tool = new TGanttTool(&c.Form);
    tool->SetParentChart(c.Chart);
    tool->SetSeries(gantt);
    c.Chart->BottomAxis()->SetLimits(45, 100);
    c.Chart->LeftAxis()->SetLimits(0, 100);
    c.Show();
    c.Picture();
    TChartAxis& across = *c.Chart->BottomAxis();
    auto at = [&](double x, double y) {
        return QPoint(across.PixelOfValue(x), c.Chart->LeftAxis()->PixelOfValue(y));
    };
    const int plotLeft = c.Chart->ChartRect().Left;
    ASSERT_LT(at(43, 30).x(), plotLeft - 3);  // the second bar's start is hidden
    ASSERT_LT(at(44, 70).x(), plotLeft - 3);  // and so is a part of the first bar
    TUserInput mouse;
    auto drag = [&](QPoint from, QPoint to) {
        mouse.Press(c.Chart, from);
        mouse.Move(c.Chart, (from + to) / 2);
        mouse.Move(c.Chart, to);
        mouse.Release(c.Chart, to);
        c.Picture();
    };
    // The mark's tip on the part that shows; it goes as the mouse moves on beside the plot.
    mouse.Move(c.Chart, QPoint(c.Chart->Width() - 2, 2));  // the mouse comes in off the bars
    mouse.Move(c.Chart, at(50, 70));
    EXPECT_NE(c.Chart->Hint(), "");
    mouse.Move(c.Chart, at(44, 70));
    EXPECT_EQ(c.Chart->Hint(), "");
    // The hidden start is not taken by its end's tolerance, the hidden part not moved.
    drag(at(43, 30), at(60, 30) - QPoint(0, 40));
    drag(at(44, 70), at(80, 70));
    EXPECT_EQ(gantt->StartValues()[0], 20);
    EXPECT_EQ(gantt->EndValues()[0], 70);
    EXPECT_EQ(gantt->StartValues()[1], 43);
    EXPECT_EQ(gantt->EndValues()[1], 60);
    // The shown part still moves with the mouse.
    const double by = across.ValueAtPixel(across.PixelOfValue(50) + 30) - 50;
    drag(at(50, 70), at(50, 70) + QPoint(30, 0));
    const double pixel = across.ValueAtPixel(across.PixelOfValue(50) + 1) - 50;
    EXPECT_NEAR(gantt->StartValues()[0], 20 + by, pixel);
}

// Each class with its sample values (from a fixed seed), every axis zoomed to the middle of its
// range so that the shapes run past the plot's edges on all sides. Beside the plot, where the
// series draws nothing within 3 pixels, a real click finds none of its points: what a series
// draws whole past the plot (a pointer) is drawn there, and a click on it is not asked. The
// places are those the series' own hit test takes, so that the clicks aim at hidden parts.
TEST(CutOffShapeClick, EverySeriesClassTakesNoClickBesideThePlotWhereItDrawsNothing) {
    TSeriesLibraryStartup library;
    RegisterStandardSeriesTypes();  // the engine's own entries too (again adds nothing)
    GridSeriesUnitStartup();
    Point3DSeriesUnitStartup();
    int walked = 0, clicks = 0;
    std::map<std::string, int> found;
    for (TClass cls : RegisteredSeriesClasses()) {
        if (cls->InheritsFrom(TCircledSeries::StaticClass())) continue;  // drawn round a centre
        const std::string name = cls->ClassName();
        for (const bool view3D : {false, true}) {
            TCutChart c(view3D);
            c.Series = CreateChartSeries(&c.Form, c.Chart, cls);
            SetRandomSeed(20261213);
            c.Series->FillSampleValues();
            c.Series->Marks()->SetVisible(false);
            if (c.Series->Count() == 0) continue;
            c.Show();
            c.Picture();
            for (TChartAxis* axis : {c.Chart->BottomAxis(), c.Chart->TopAxis(), c.Chart->LeftAxis(),
                                     c.Chart->RightAxis()}) {
                const double low = axis->Minimum(), high = axis->Maximum();
                axis->SetLimits(low + (high - low) * 0.3, high - (high - low) * 0.3);
            }
            const QImage with = c.Picture();
            c.Series->SetActive(false);
            const QImage without = c.Picture();
            c.Series->SetActive(true);
            c.Picture();  // the hit test reads the layout of the last drawing
            ++walked;
            const QRect plot = c.PlotBounds(3);
            std::vector<QPoint> beside;
            for (int y = 1; y < with.height() - 1; y += 2)
                for (int x = 1; x < with.width() - 1; x += 2) {
                    const QPoint p(x, y);
                    if (plot.contains(p) || DrawnNear(with, without, p, 3)) continue;
                    if (c.Series->ValueIndexAt(x, y) != -1) beside.push_back(p);
                }
            const size_t step = std::max<size_t>(1, beside.size() / 4);
            for (size_t k = 0; k < beside.size(); k += step) {
                ++clicks;
                const int index = c.ClickAt(beside[k]);
                if (index != -1) ++found[name];
                EXPECT_EQ(index, -1)
                    << name << (view3D ? ", 3-D" : ", 2-D") << ": point " << index << " found at ("
                    << beside[k].x() << ", " << beside[k].y() << ")";
            }
        }
    }
    std::cout << "Charts walked: " << walked << ", clicks beside the plot: " << clicks << "\n";
    for (const auto& [name, count] : found)
        std::cout << "  " << name << ": " << count << " found\n";
    EXPECT_GT(walked, 100);
}

}  // namespace
