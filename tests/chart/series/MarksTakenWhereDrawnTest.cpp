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
// them. The row's marks are drawn after every bar of the row, over the other series' bars; a real
// click on a mark's text there was taken as a click on the bar hidden under it (the chart's
// OnClickSeries told of the other series). Flat, each series is drawn whole in turn and the next
// series' bar covers the mark's box: there the bar is what shows, and takes the click.
TEST(MarksTakenWhereDrawn, AClickOnAMarkOverTheNextSeriesBarTakesTheMark) {
    TSeriesLibraryStartup library;
    const struct {
        bool View3D;
        int Rotation, Elevation;
        bool Orthogonal;
    } views[] = {{false, 345, 345, false},
                 {true, 345, 345, false},
                 {true, 330, 340, false},
                 {true, 345, 345, true}};
    for (const auto& v : views)
        for (const bool invertH : {false, true})
            for (const bool invertV : {false, true}) {
                SCOPED_TRACE(
                    std::string(v.View3D ? "" : "flat ") + std::to_string(v.Rotation) + "/" +
                    std::to_string(v.Elevation) + (v.Orthogonal ? " orthogonal" : "") +
                    (invertH ? " bottom inverted" : "") + (invertV ? " left inverted" : ""));
                TForm form{nullptr};
                form.SetBounds(100, 50, 540, 420);
                auto* chart = new TChart(&form);
                chart->SetParent(&form);
                chart->SetBounds(0, 0, 520, 400);
                chart->Legend()->SetVisible(false);
                chart->SetView3D(v.View3D);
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
                // In 3-D the mark's text where it shows over the bar; flat, the mark's box
                // under the bar, where the bar shows.
                int made = 0, taken = 0;
                for (int y = 0; y < one.height(); ++y)
                    for (int x = 0; x < one.width(); x += 3) {
                        if (high->ShownValueIndexAt(x, y) == -1) continue;
                        if (v.View3D ? one.pixel(x, y) == other.pixel(x, y)
                                     : low->Marks()->MarkAtPoint(x, y) == -1)
                            continue;
                        ++made;
                        clicked = nullptr;
                        TUserInput().Click(chart, QPoint(x, y));
                        taken += clicked == high;
                    }
                EXPECT_GT(made, 10) << "no mark meets the other series' bars";
                if (v.View3D)
                    EXPECT_EQ(taken, 0)
                        << "of " << made << " clicks on marks' texts taken by the bar under them";
                else
                    EXPECT_EQ(taken, made) << "clicks on the bar over a mark's box";
            }
}

// Two line series with marks on the same points, each series at its own depth, flat and in
// every 3-D view: their marks overlap, and where they do, the one drawn later shows. Where the
// chart draws its series last to first (the depth axis inverted, or seen from behind) the first
// series' marks are drawn over the second's, but a click there took the second's mark: the click
// asked the series last to first whatever order they were drawn in. The overlapping parts of each
// pair are told apart by the order the texts were written in.
TEST(MarksTakenWhereDrawn, AClickWhereTwoSeriesMarksOverlapTakesTheOneDrawnOnTop) {
    TSeriesLibraryStartup library;
    for (const bool depthInverted : {false, true})
        for (const bool behind : {false, true}) {
            SCOPED_TRACE(std::string(depthInverted ? "depth inverted" : "") +
                         (behind ? ", seen from behind (rotation 200)" : ""));
            InEveryViewAndInversion(
                [&](const TBareRecordedChart& bare) {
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
                                             std::min(p.Right, q.Right),
                                             std::min(p.Bottom, q.Bottom)};
                            if (both.Left >= both.Right - 2 || both.Top >= both.Bottom - 2)
                                continue;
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
                },
                true);
        }
}

// A mark the chart drew once and draws no more (hidden, its text made empty, its point
// scrolled out of view, a colour grid's cell beyond the axis' end) shows nothing where it was
// drawn: a click there, and the drag marks tool, which looks for a mark the same way, took it
// over nothing the chart shows.
TEST(MarksTakenWhereDrawn, AMarkNoLongerDrawnIsNotTakenWhereItWasDrawn) {
    TSeriesLibraryStartup library;
    // The item hidden is one of its own, made with the marks' defaults: it shows in their colour.
    const auto ShowItemAgain = [](TChart&, TChartSeries& s) {
        s.Marks()->Item(1).SetVisible(true);
        s.Marks()->Item(1).Font()->SetColor(TakenMarkText);
    };
    const struct {
        const char* Name;
        std::function<TChartSeries*(TComponent&)> Make;
        // Changes the chart or the series so that some marks drawn before are drawn no more.
        std::function<void(TChart&, TChartSeries&)> Hide;
        // When given, shows them again: they are drawn where they were, a place of the user's too.
        std::function<void(TChart&, TChartSeries&)> Show = nullptr;
    } cases[] = {
        {"bar, one mark hidden", nullptr,
         [](TChart&, TChartSeries& s) { s.Marks()->Item(1).SetVisible(false); }, ShowItemAgain},
        {"bar, a mark placed by hand hidden",
         [](TComponent& form) -> TChartSeries* {
             auto* bar = new TBarSeries(&form);
             for (const double v : {40.0, 70.0, 50.0, 60.0}) bar->AddValue(v);
             // As a file holds a mark the user dragged.
             TSeriesMarkPosition placed;
             placed.LeftTop = TPoint{60, 40};
             placed.Width = 36;
             placed.Height = 18;
             placed.ArrowFrom = placed.ArrowTo = TPoint{78, 58};
             bar->Marks()->Positions().SetPosition(1, placed);
             return bar;
         },
         [](TChart&, TChartSeries& s) { s.Marks()->Item(1).SetVisible(false); }, ShowItemAgain},
        {"bar, one mark's text made empty", nullptr,
         [](TChart&, TChartSeries& s) {
             s.OnGetMarkText = [](TChartSeries&, int index, std::string& text) {
                 if (index == 1) text.clear();
             };
         }},
        {"bar, two points scrolled out of view", nullptr,
         [](TChart& chart, TChartSeries&) {
             chart.BottomAxis()->SetAutomatic(false);
             chart.BottomAxis()->SetMinimum(1.5);
             chart.BottomAxis()->SetMaximum(3.5);
         }},
        {"colour grid, cells beyond the axis' end",
         [](TComponent& form) -> TChartSeries* {
             auto* g = new TColorGridSeries(&form);
             for (int z = 0; z < 3; ++z)
                 for (int x = 0; x < 3; ++x) g->AddXYZPoint(x, 1 + x + 3 * z, z, {}, clDefault);
             return g;
         },
         [](TChart& chart, TChartSeries&) {
             chart.BottomAxis()->SetAutomatic(false);
             chart.BottomAxis()->SetMinimum(0);
             chart.BottomAxis()->SetMaximum(1.2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        InEveryViewAndInversion(
            [&](const TBareRecordedChart& bare) {
                TComponent& form = *bare.Chart->Owner();
                TChartSeries* s = nullptr;
                if (c.Make) {
                    s = c.Make(form);
                } else {
                    auto* bar = new TBarSeries(&form);
                    for (const double v : {40.0, 70.0, 50.0, 60.0}) bar->AddValue(v);
                    s = bar;
                }
                bare.Chart->AddSeries(s);
                s->Marks()->SetVisible(true);
                s->Marks()->SetStyle(smsValue);
                s->Marks()->Font()->SetColor(TakenMarkText);
                const std::vector<TRecordedText> before = DrawnTextsIn(bare, TakenMarkText);
                c.Hide(*bare.Chart, *s);
                bare.Recorded->ClearCalls();
                const std::vector<TRecordedText> after = DrawnTextsIn(bare, TakenMarkText);
                int gone = 0;
                for (const TRecordedText& t : before) {
                    const TPoint middle{(t.Box.Left + t.Box.Right) / 2,
                                        (t.Box.Top + t.Box.Bottom) / 2};
                    bool shown = false;
                    for (const TRecordedText& a : after)
                        shown = shown || a.Text == t.Text ||
                                (middle.X >= a.Box.Left - 4 && middle.X <= a.Box.Right + 4 &&
                                 middle.Y >= a.Box.Top - 4 && middle.Y <= a.Box.Bottom + 4);
                    if (shown) continue;
                    ++gone;
                    const TChartPartHit hit = bare.Chart->PartAtPoint(middle.X, middle.Y);
                    EXPECT_FALSE(hit.Series == s && hit.Part == ckSeriesMark)
                        << "mark " << t.Text << " drawn no more, at " << RectText(t.Box)
                        << ", taken as point " << hit.PointIndex << "'s mark";
                    EXPECT_EQ(s->Marks()->MarkAtPoint(middle.X, middle.Y), -1)
                        << "the drag marks tool takes mark " << t.Text;
                }
                EXPECT_GT(gone, 0) << "no mark drawn before is gone";
                if (!c.Show) return;
                c.Show(*bare.Chart, *s);
                bare.Recorded->ClearCalls();
                const std::vector<TRecordedText> again = DrawnTextsIn(bare, TakenMarkText);
                ASSERT_EQ(again.size(), before.size());
                for (size_t i = 0; i < again.size(); ++i)
                    EXPECT_EQ(again[i].Text + " " + RectText(again[i].Box),
                              before[i].Text + " " + RectText(before[i].Box));
            },
            true);
    }
}

}  // namespace
