// Marks a series writes away from their point (a colour grid's over its cell's middle, a volume
// pipe's at the chart's top, a big candle's beside the candle), taken where they are drawn: a
// click at the middle of each mark's text takes that mark of that point, flat and in every 3-D
// view, each axis inverted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "platform/ui/Form.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/chart/series/ShownChartPixels.h"
#include "tests/platform/ui/UserInput.h"

namespace {

const TColor TakenMarkText = clFuchsia;

// A colour grid's mark lies over its own cell, drawn before it: the cell took the click, in every
// view; and in 3-D, where each row of the grid has a depth of its own, the box was looked for at
// the depth of the last mark drawn, beside where it shows.
TEST(MarksTakenWhereDrawn, AClickOnAMarkDrawnAwayFromItsPointTakesThatMark) {
    TSeriesLibraryStartup library;
    const struct {
        const char* Name;
        int Marks;
        bool NamedByValue;  // each mark's text is its value, 1 more than its index
        std::function<TChartSeries*(TComponent&)> Make;
    } kinds[] = {{"colour grid centred", 9, true,
                  [](TComponent& form) {
                      auto* g = new TColorGridSeries(&form);
                      g->SetCenteredPoints(true);
                      for (int z = 0; z < 3; ++z)
                          for (int x = 0; x < 3; ++x)
                              g->AddXYZPoint(x, 1 + x + 3 * z, z, {}, clDefault);
                      return g;
                  }},
                 {"colour grid cornered", 9, true,
                  [](TComponent& form) {
                      auto* g = new TColorGridSeries(&form);
                      for (int z = 0; z < 3; ++z)
                          for (int x = 0; x < 3; ++x)
                              g->AddXYZPoint(x, 1 + x + 3 * z, z, {}, clDefault);
                      return g;
                  }},
                 {"volume pipe", 4, false, [](TComponent& form) {
                      auto* s = new TVolumePipeSeries(&form);
                      for (const double v : {500.0, 400.0, 300.0, 200.0}) s->AddValue(v, "Stage");
                      return s;
                  }}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        InEveryViewAndInversion(
            [&](const TBareRecordedChart& bare) {
                TChartSeries* s = kind.Make(*bare.Chart->Owner());
                bare.Chart->AddSeries(s);
                s->Marks()->SetVisible(true);
                s->Marks()->Font()->SetColor(TakenMarkText);
                const std::vector<TRecordedText> texts = DrawnTextsIn(bare, TakenMarkText);
                ASSERT_EQ(int(texts.size()), kind.Marks);
                for (size_t i = 0; i < texts.size(); ++i) {
                    const TRecordedText& t = texts[i];
                    const int index = kind.NamedByValue ? std::stoi(t.Text) - 1 : int(i);
                    const TChartPartHit hit = bare.Chart->PartAtPoint(
                        (t.Box.Left + t.Box.Right) / 2, (t.Box.Top + t.Box.Bottom) / 2);
                    EXPECT_TRUE(hit.Series == s && hit.Part == ckSeriesMark &&
                                hit.PointIndex == index)
                        << t.Text << " " << RectText(t.Box) << " took part " << int(hit.Part)
                        << " point " << hit.PointIndex;
                }
            },
            true);
    }
}

// Two bar series side by side in 3-D, seen straight, turned and orthogonal, each axis inverted:
// the first one's marks, long texts over short bars, reach over the second one's tall bars beside
// them. The row's marks are drawn after every bar of the row (AxisPanelDraw.cpp:320-323), over
// the other series' bars; a real click on a mark's text there was taken as a click on the bar
// hidden under it (the chart's OnClickSeries told of the other series): FindPart
// (ChartMouse.cpp:54-67) asks each series, the last first, for its shape under the point before
// the marks of the series before it. Flat, each series is drawn whole in turn and the next
// series' bar covers the mark: there the bar is what shows.
TEST(MarksTakenWhereDrawn, DISABLED_AClickOnAMarkOverTheNextSeriesBarTakesTheMark) {
    TSeriesLibraryStartup library;
    const struct {
        int Rotation, Elevation;
        bool Orthogonal;
    } views[] = {{345, 345, false}, {330, 340, false}, {345, 345, true}};
    for (const auto& v : views)
        for (const bool invertH : {false, true})
            for (const bool invertV : {false, true}) {
                SCOPED_TRACE(std::to_string(v.Rotation) + "/" + std::to_string(v.Elevation) +
                             (v.Orthogonal ? " orthogonal" : "") +
                             (invertH ? " bottom inverted" : "") +
                             (invertV ? " left inverted" : ""));
                TForm form{nullptr};
                form.SetBounds(100, 50, 540, 420);
                auto* chart = new TChart(&form);
                chart->SetParent(&form);
                chart->SetBounds(0, 0, 520, 400);
                chart->Legend()->SetVisible(false);
                chart->View3DOptions()->SetRotation(v.Rotation);
                chart->View3DOptions()->SetElevation(v.Elevation);
                chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
                chart->BottomAxis()->SetInverted(invertH);
                chart->LeftAxis()->SetInverted(invertV);
                auto* low = new TBarSeries(&form);
                auto* high = new TBarSeries(&form);
                for (TBarSeries* s : {low, high}) chart->AddSeries(s);
                for (int i = 0; i < 3; ++i) {
                    low->AddValue(10, "a rather long label");
                    high->AddValue(100, "x");
                }
                low->Marks()->SetVisible(true);
                low->Marks()->SetStyle(smsLabel);
                high->Marks()->SetVisible(false);
                TChartSeries* clicked = nullptr;
                chart->OnClickSeries = [&](TCustomChart&, TChartSeries* s, int, TMouseButton,
                                           TShiftState, int, int) { clicked = s; };
                form.Show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
                // The marks' texts: the pixels that follow their colour.
                low->Marks()->Font()->SetColor(TColor(0x2040E0));
                const QImage one = ShownChartPicture(*chart);
                low->Marks()->Font()->SetColor(TColor(0x20E040));
                const QImage other = ShownChartPicture(*chart);
                int made = 0, taken = 0;
                for (int y = 0; y < one.height(); ++y)
                    for (int x = 0; x < one.width(); x += 3) {
                        if (one.pixel(x, y) == other.pixel(x, y) ||
                            high->ShownValueIndexAt(x, y) == -1)
                            continue;
                        ++made;
                        clicked = nullptr;
                        TUserInput().Click(chart, QPoint(x, y));
                        taken += clicked == high;
                    }
                EXPECT_GT(made, 10) << "no mark shows over the other series' bars";
                EXPECT_EQ(taken, 0)
                    << "of " << made << " clicks on marks' texts taken by the bar under them";
            }
}

// Two line series with marks on the same points, each series at its own depth: their marks
// overlap, and where they do, the one drawn later shows. Where the chart draws its series last
// to first (the depth axis inverted, or seen from behind, AxisPanelDraw.cpp:247-250) the first
// series' marks are drawn over the second's, but a click there took the second's mark: FindPart
// (ChartMouse.cpp:52) asks the series last to first whatever order they were drawn in. The
// overlapping parts of each pair are told apart by the order the texts were written in.
TEST(MarksTakenWhereDrawn, DISABLED_AClickWhereTwoSeriesMarksOverlapTakesTheOneDrawnOnTop) {
    TSeriesLibraryStartup library;
    for (const bool depthInverted : {false, true})
        for (const bool behind : {false, true}) {
            SCOPED_TRACE(std::string(depthInverted ? "depth inverted" : "") +
                         (behind ? ", seen from behind (rotation 200)" : ""));
            InEveryViewAndInversion([&](const TBareRecordedChart& bare) {
                if (behind) bare.Chart->View3DOptions()->SetRotation(200);
                bare.Chart->DepthAxis()->SetInverted(depthInverted);
                TComponent& form = *bare.Chart->Owner();
                TLineSeries* series[2] = {new TLineSeries(&form), new TLineSeries(&form)};
                const TColor colours[2] = {TakenMarkText, clTeal};
                for (int k = 0; k < 2; ++k) {
                    bare.Chart->AddSeries(series[k]);
                    for (int i = 0; i < 3; ++i)
                        series[k]->AddXYPoint(i, 10 + i, "a long mark text here");
                    series[k]->Marks()->SetVisible(true);
                    series[k]->Marks()->SetStyle(smsLabel);
                    series[k]->Marks()->Font()->SetColor(colours[k]);
                }
                TBitmap target(520, 400);
                target.SetPixelFormat(pf24bit);
                bare.Chart->Draw(target.Canvas(), TRect{0, 0, 520, 400});
                // Each mark's text, by its series, in the order written.
                std::vector<std::pair<int, TRect>> written;
                for (const TRecordedText& t : bare.Recorded->Texts())
                    if (t.Colour == colours[0] || t.Colour == colours[1])
                        written.emplace_back(t.Colour == colours[0] ? 0 : 1, t.Box);
                ASSERT_EQ(written.size(), 6u);
                int overlaps = 0;
                for (size_t a = 0; a < written.size(); ++a)
                    for (size_t b = a + 1; b < written.size(); ++b) {
                        if (written[a].first == written[b].first) continue;
                        const TRect& p = written[a].second;
                        const TRect& q = written[b].second;
                        const TRect both{std::max(p.Left, q.Left), std::max(p.Top, q.Top),
                                         std::min(p.Right, q.Right), std::min(p.Bottom, q.Bottom)};
                        if (both.Left >= both.Right - 2 || both.Top >= both.Bottom - 2) continue;
                        ++overlaps;
                        const TChartPartHit hit = bare.Chart->PartAtPoint(
                            (both.Left + both.Right) / 2, (both.Top + both.Bottom) / 2);
                        const int took = hit.Series == series[0]   ? 0
                                         : hit.Series == series[1] ? 1
                                                                   : -1;
                        EXPECT_TRUE(hit.Part == ckSeriesMark && took == written[b].first)
                            << "took part " << int(hit.Part) << " of series " << took
                            << ", the mark shown is series " << written[b].first << "'s";
                    }
                EXPECT_GT(overlaps, 0);
            });
        }
}

}  // namespace
