// The chart's own click on the points of line, point, bar and Gantt series, with either
// axis or both inverted, the whole range shown or a part of it: a real click in the shown window
// on what is drawn of a point hands the chart's OnClickSeries that point. Then the same over
// every registered series class, each with its sample values.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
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
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/CircledSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/series/xy/GanttSeries.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/Form.h"
#include "tests/chart/series/RegisteredSeriesClasses.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/chart/series/ShownChartPixels.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct TClickedSeries {
    std::string Kind;
    // Lays its points along the vertical axis.
    bool Horizontal;
    // Fills the series with three points at positions 2, 5 and 8 (Gantt: bars across them).
    std::function<TChartSeries*(TComponent& owner)> Make;
    // Where a point is drawn, by its values: a bar halfway along, a Gantt bar a quarter along.
    std::function<QPoint(TChart& chart, TChartSeries& s, int i)> Where;
};

QPoint AtValues(TChart& chart, double x, double y) {
    return QPoint(chart.BottomAxis()->PixelOfValue(x), chart.LeftAxis()->PixelOfValue(y));
}

const double Positions[] = {2, 5, 8}, Values[] = {3, 7, 5};

template <class T, bool Horizontal = false>
TChartSeries* ThreePoints(TComponent& owner) {
    auto* s = new T(&owner);
    for (int i = 0; i < 3; ++i)
        if (Horizontal)
            s->AddXYPoint(Values[i], Positions[i]);
        else
            s->AddXYPoint(Positions[i], Values[i]);
    return s;
}

QPoint AtPoint(TChart& chart, TChartSeries& s, int i) {
    return AtValues(chart, s.XValues()[i], s.YValues()[i]);
}

const TClickedSeries Kinds[] = {
    {"line", false, ThreePoints<TLineSeries>, AtPoint},
    {"horizontal line", true, ThreePoints<THorizLineSeries, true>, AtPoint},
    {"fast line", false, ThreePoints<TFastLineSeries>, AtPoint},
    {"point", false, ThreePoints<TPointSeries>, AtPoint},
    {"bar", false, ThreePoints<TBarSeries>,
     [](TChart& chart, TChartSeries& s, int i) {
         return AtValues(chart, s.XValues()[i], s.YValues()[i] / 2);
     }},
    {"horizontal bar", true, ThreePoints<THorizBarSeries, true>,
     [](TChart& chart, TChartSeries& s, int i) {
         return AtValues(chart, s.XValues()[i] / 2, s.YValues()[i]);
     }},
    {"Gantt", false,
     [](TComponent& owner) -> TChartSeries* {
         auto* s = new TGanttSeries(&owner);
         for (int i = 0; i < 3; ++i) s->AddTask(Positions[i] - 1, Positions[i] + 1, Values[i]);
         s->Pointer()->SetVertSize(8);
         return s;
     },
     [](TChart& chart, TChartSeries& s, int i) {
         auto& g = static_cast<TGanttSeries&>(s);
         return AtValues(chart, (g.StartValues()[i] * 3 + g.EndValues()[i]) / 4, g.YValues()[i]);
     }},
};

TEST(InvertedAxesClick, AClickOnAPointFindsItWhicheverWayTheAxesRun) {
    TSeriesLibraryStartup library;
    for (const TClickedSeries& kind : Kinds)
        for (const bool horizontal : {false, true})
            for (const bool vertical : {false, true})
                for (const double from : {0.0, 3.5}) {  // every point in view, or the first out
                    SCOPED_TRACE(kind.Kind + (horizontal ? ", horizontal inverted" : "") +
                                 (vertical ? ", vertical inverted" : "") + ", from " +
                                 std::to_string(from));
                    TForm form(nullptr);
                    form.SetBounds(100, 50, 420, 320);
                    auto* chart = new TChart(&form);
                    chart->SetParent(&form);
                    chart->SetBounds(0, 0, 400, 300);
                    chart->SetView3D(false);
                    chart->Legend()->SetVisible(false);
                    TChartSeries* s = kind.Make(form);
                    chart->AddSeries(s);
                    // The positions' axis shows them from `from` on.
                    chart->BottomAxis()->SetLimits(kind.Horizontal ? 0 : from, 10);
                    chart->LeftAxis()->SetLimits(kind.Horizontal ? from : 0, 10);
                    chart->BottomAxis()->SetInverted(horizontal);
                    chart->LeftAxis()->SetInverted(vertical);
                    int clicked = -1;
                    TChartSeries* clickedSeries = nullptr;
                    chart->OnClickSeries = [&](TCustomChart&, TChartSeries* series, int index,
                                               TMouseButton, TShiftState, int, int) {
                        clickedSeries = series;
                        clicked = index;
                    };
                    form.Show();
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
                    chart->Repaint();
                    TUserInput mouse;
                    for (int i = 0; i < 3; ++i) {
                        if (from > Positions[i]) continue;
                        clicked = -1;
                        clickedSeries = nullptr;
                        mouse.Click(chart, kind.Where(*chart, *s, i));
                        EXPECT_EQ(clickedSeries, s) << "point " << i;
                        EXPECT_EQ(clicked, i) << "point " << i;
                    }
                }
}

// A chart of one series of a class with its sample values, shown, its axes' ranges fixed where
// the automatic ranges put them (or from `share` of the way up, the first points out of view).
struct TWalkChart {
    TForm Form{nullptr};
    TChart* Chart;
    TChartSeries* Series;
    int Clicked = -1;
    TChartSeries* ClickedSeries = nullptr;

    TWalkChart(TClass cls, double share) {
        Form.SetBounds(100, 50, 420, 320);
        Chart = new TChart(&Form);
        Chart->SetParent(&Form);
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(false);
        Chart->Legend()->SetVisible(false);
        Series = CreateChartSeries(&Form, Chart, cls);
        SetRandomSeed(20261213);
        Series->FillSampleValues();
        Series->Marks()->SetVisible(false);
        Chart->OnClickSeries = [this](TCustomChart&, TChartSeries* series, int index, TMouseButton,
                                      TShiftState, int, int) {
            ClickedSeries = series;
            Clicked = index;
        };
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Widget()->windowHandle()));
        Chart->Repaint();
        for (TChartAxis* axis :
             {Chart->BottomAxis(), Chart->TopAxis(), Chart->LeftAxis(), Chart->RightAxis()}) {
            const double low = axis->Minimum(), high = axis->Maximum();
            axis->SetLimits(low + (high - low) * share, high);
        }
    }
    void Invert(bool horizontal, bool vertical) {
        for (TChartAxis* axis : {Chart->BottomAxis(), Chart->TopAxis()})
            axis->SetInverted(horizontal);
        for (TChartAxis* axis : {Chart->LeftAxis(), Chart->RightAxis()})
            axis->SetInverted(vertical);
    }
    QImage Picture() { return ShownChartPicture(*Chart); }
    // The series' point a real click at p hands OnClickSeries, -1 when none of it.
    int ClickAt(QPoint p) {
        Clicked = -1;
        ClickedSeries = nullptr;
        TUserInput().Click(Chart, p);
        return ClickedSeries == Series ? Clicked : -1;
    }
};

// The classes the walk cannot take, and why: the test prints them, and fails when one of them
// turns out walkable (the list is then to be shortened).
const std::map<std::string, std::string>& Excepted() {
    static const std::map<std::string, std::string> excepted{
        {"TCalendarSeries", "lays its days out in a grid of its own, not along the axes"},
        {"TOrgSeries", "lays its boxes out as a tree, not along the axes"},
        {"TTagCloudSeries", "lays its words out as a cloud, not along the axes"},
        {"TVolumePipeSeries", "stacks its segments along a pipe, not along the axes"},
        {"TMyPointSeries",
         "its guide lines run from where the axes are drawn, which stay put when inverted"},
        {"TKagiSeries", "takes no click anywhere: its lines are built from the price moves"},
        {"TRenkoSeries", "takes no click anywhere: its bricks are built from the price moves"},
    };
    return excepted;
}

constexpr int WalkShares = 3;

// Inverting an axis mirrors the plot along it: a point of a series that follows its axes is
// drawn at the mirrored place. Where the normal chart shows a point of the series, inside a
// patch of one colour, and the inverted chart shows the same colour at the mirrored place, a
// click there finds the same point. The sample values are drawn from a fixed seed, so that a
// failure comes back on every run. The classes are walked in shares that run side by side.
class InvertedAxesClickWalk : public ::testing::TestWithParam<int> {};

TEST_P(InvertedAxesClickWalk, EverySeriesClassFindsItsPointWhereTheMirroredChartDrawsIt) {
    TSeriesLibraryStartup library;
    // The engine's own entries too (registering again adds nothing).
    RegisterStandardSeriesTypes();
    GridSeriesUnitStartup();
    Point3DSeriesUnitStartup();
    const std::vector<TClass> all = RegisteredSeriesClasses();
    std::vector<TClass> classes;
    for (size_t k = size_t(GetParam()); k < all.size(); k += WalkShares) classes.push_back(all[k]);
    int walked = 0, checked = 0, failed = 0;
    std::map<std::string, std::string> notApplicable;
    for (TClass cls : classes) {
        const std::string name = cls->ClassName();
        if (cls->InheritsFrom(TCircledSeries::StaticClass())) {
            notApplicable[name] = "drawn round a centre, not along the axes";
            continue;
        }
        bool mirrored = false, clickable = false;
        for (const double share : {0.0, 0.3}) {
            TWalkChart walk(cls, share);
            if (walk.Series->Count() == 0) break;
            const QImage normal = walk.Picture();
            walk.Series->SetActive(false);
            const QImage empty = walk.Picture();
            walk.Series->SetActive(true);
            // The hit tests below read the layout of the last drawing.
            walk.Picture();
            // One place of each point: the middle of the places a click finds it at, inside a
            // patch of one colour 5 pixels across, or for a thin drawing (a line, a small
            // pointer, a candle's wick) 3 pixels or a single one.
            struct TTarget {
                int Index;
                QPoint At;
                int Radius;
            };
            std::vector<TTarget> targets;
            for (const int r : {2, 1, 0}) {
                if (!targets.empty()) break;
                std::map<int, std::vector<QPoint>> places;
                const int step = r == 2 ? 2 : 1;
                for (int y = 2; y < normal.height() - 2; y += step)
                    for (int x = 2; x < normal.width() - 2; x += step) {
                        const QPoint p(x, y);
                        if (normal.pixel(p) == empty.pixel(p) ||
                            !IsUniformAround(normal, p, normal.pixel(p), r))
                            continue;
                        // Well inside the point's place where it shows (a click on the axis line
                        // beside a shape cut off at the plot's edge finds nothing), not on the
                        // edge to a neighbour's.
                        const int i = walk.Series->ShownValueIndexAt(x, y);
                        bool inside = i != -1;
                        for (int d = -r; d <= r && inside && r > 0; d += 2 * r)
                            inside = walk.Series->ShownValueIndexAt(x + d, y) == i &&
                                     walk.Series->ShownValueIndexAt(x, y + d) == i;
                        if (inside) places[i].push_back(p);
                    }
                // A thin drawing may cross another point's: not where any other is near.
                auto alone = [&](int i, QPoint p) {
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx)
                            if (const int j = walk.Series->ValueIndexAt(p.x() + dx, p.y() + dy);
                                j != -1 && j != i)
                                return false;
                    return true;
                };
                for (auto& [i, list] : places)
                    for (size_t k = 0; k < list.size(); ++k) {
                        // From the middle outwards.
                        const size_t m = list.size() / 2, d = (k + 1) / 2;
                        const size_t at = k % 2 ? m + d : m - d;
                        if (at >= list.size()) continue;
                        if (r == 2 || alone(i, list[at])) {
                            targets.push_back({i, list[at], r});
                            break;
                        }
                    }
            }
            if (targets.size() > 6) targets.resize(6);
            for (const TTarget& t : targets)
                if (walk.ClickAt(t.At) == t.Index) clickable = true;
            if (!clickable) break;
            const TChartAxis* across = walk.Series->ResolvedHorizAxis();
            const TChartAxis* up = walk.Series->ResolvedVertAxis();
            if (!across) across = walk.Chart->BottomAxis();
            if (!up) up = walk.Chart->LeftAxis();
            const int left = across->StartPos() + across->EndPos();
            const int top = up->StartPos() + up->EndPos();
            for (const auto& [horizontal, vertical] :
                 {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
                walk.Invert(horizontal, vertical);
                const QImage inverted = walk.Picture();
                // The share of the series' drawing found again at the mirrored places.
                int drawn = 0, found = 0;
                for (int y = 0; y < normal.height(); y += 3)
                    for (int x = 0; x < normal.width(); x += 3) {
                        if (normal.pixel(x, y) == empty.pixel(x, y)) continue;
                        ++drawn;
                        const QPoint m(horizontal ? left - x : x, vertical ? top - y : y);
                        bool same = false;
                        for (int dy = -1; dy <= 1 && !same; ++dy)
                            for (int dx = -1; dx <= 1 && !same; ++dx)
                                same = inverted.valid(m + QPoint(dx, dy)) &&
                                       inverted.pixel(m + QPoint(dx, dy)) == normal.pixel(x, y);
                        found += same;
                    }
                if (found * 4 < drawn * 3) {
                    walk.Invert(false, false);
                    continue;
                }
                mirrored = true;
                for (const auto& [i, p, radius] : targets) {
                    const QPoint m(horizontal ? left - p.x() : p.x(),
                                   vertical ? top - p.y() : p.y());
                    const QRgb c = normal.pixel(p);
                    // The mirrored place, or a pixel beside it (the two ends round apart).
                    QPoint at(-1, -1);
                    for (const QPoint d :
                         {QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1), QPoint(1, 0),
                          QPoint(0, 1), QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1)})
                        if (at.x() < 0 && IsUniformAround(inverted, m + d, c, radius)) at = m + d;
                    if (at.x() < 0) continue;  // not drawn there the same way
                    ++checked;
                    const int found = walk.ClickAt(at);
                    if (found != i) ++failed;
                    EXPECT_EQ(found, i)
                        << name << (horizontal ? ", horizontal inverted" : "")
                        << (vertical ? ", vertical inverted" : "") << ", from " << share
                        << ": point " << i << " drawn at (" << p.x() << ", " << p.y()
                        << "), mirrored at (" << at.x() << ", " << at.y() << ")";
                }
                walk.Invert(false, false);
            }
        }
        if (!clickable)
            notApplicable[name] = "no click finds a point where it is drawn";
        else if (!mirrored)
            notApplicable[name] = "its drawing is not mirrored with the axes";
        else
            ++walked;
        if (!notApplicable.count(name)) {
            EXPECT_FALSE(Excepted().count(name)) << name << " is walked now: take it off the list";
        } else if (!cls->InheritsFrom(TCircledSeries::StaticClass())) {
            const auto excepted = Excepted().find(name);
            EXPECT_NE(excepted, Excepted().end()) << name << ": " << notApplicable[name];
            if (excepted != Excepted().end()) notApplicable[name] = excepted->second;
        }
    }
    std::cout << "Series classes walked: " << walked << " of " << classes.size()
              << ", clicks on mirrored points: " << checked << ", failed: " << failed
              << ", not walked: " << notApplicable.size() << "\n";
    for (const auto& [name, reason] : notApplicable)
        std::cout << "  " << name << ": " << reason << "\n";
    EXPECT_GT(walked, 10);
}

INSTANTIATE_TEST_SUITE_P(Shares, InvertedAxesClickWalk, ::testing::Range(0, WalkShares),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Share" + std::to_string(info.param);
                         });

}  // namespace
