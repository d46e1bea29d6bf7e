// Marks of the line family, the histograms, the bars and the big candle with the looks a user gives
// them (a turned box, a long callout with its arrow, a wide frame and a shadow, a large font), seen
// as drawn: every box and frame inside the chart rectangle as drawn, flat and in 3-D, each axis
// inverted or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/ChartValueList.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/price/BigCandleSeries.h"
#include "chart/series/stats/HistogramSeries.h"
#include "chart/series/variant/BezierSeries.h"
#include "platform/classes/ClassRegistry.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/ChartSeenIn.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

const TColor InsideMarkText = clFuchsia;
const TColor InsideMarkBack = clAqua;

// The bounds of a recorded frame (a rectangle, or a polygon for a turned box).
TRect FrameBounds(const TCanvas3DCall& c) {
    if (c.Op == "Rectangle") return TRect{c.Args[0], c.Args[1], c.Args[2], c.Args[3]};
    TRect r{c.Args[0], c.Args[1], c.Args[0], c.Args[1]};
    for (size_t i = 0; i + 1 < c.Args.size(); i += 2)
        r = TRect{std::min(r.Left, c.Args[i]), std::min(r.Top, c.Args[i + 1]),
                  std::max(r.Right, c.Args[i]), std::max(r.Bottom, c.Args[i + 1])};
    return r;
}

struct TMarkLook {
    const char* Name;
    std::function<void(TSeriesMarks&)> Apply;
};

const TMarkLook MarkLooks[] = {
    {"turned 90", [](TSeriesMarks& m) { m.SetAngle(90); }},
    {"turned 270", [](TSeriesMarks& m) { m.SetAngle(270); }},
    {"turned 45", [](TSeriesMarks& m) { m.SetAngle(45); }},
    {"long callout with arrow",
     [](TSeriesMarks& m) {
         m.Callout()->SetLength(30);
         m.Arrow()->SetVisible(true);
     }},
    {"wide frame and shadow",
     [](TSeriesMarks& m) {
         m.Pen()->SetWidth(5);
         m.Shadow()->SetVisible(true);
         m.Shadow()->SetHorizSize(6);
         m.Shadow()->SetVertSize(6);
     }},
    {"large font", [](TSeriesMarks& m) { m.Font()->SetSize(16); }},
};

// A 300 x 180 chart, flat, 3-D, turned or orthogonal, both axes inverted or not.
struct TMarkView {
    const char* Name;
    bool View3D;
    int Rotation, Elevation;
    bool Orthogonal;
};
const TMarkView MarkViews[] = {
    {"flat", false, 0, 0, true}, {"3-D", true, 345, 345, true}, {"turned", true, 330, 340, false}};

// Builds a kind of series with its marks in a chart, and gives the series whose marks it checks.
using TSeriesMaker = std::function<std::vector<TChartSeries*>(TComponent&, TChart&)>;

// Every look in every view, each axis inverted or not: each series' marks are drawn, each text
// box and frame inside the plot as drawn.
void ExpectEveryMarkInside(const std::string& kind, int marksPerSeries, const TSeriesMaker& make,
                           const std::string& lookLeft = {}, const std::string& leftIn = {}) {
    for (const TMarkLook& look : MarkLooks)
        for (const TMarkView& v : MarkViews)
            if (look.Name != lookLeft || v.Name != leftIn)
                for (const bool invertH : {false, true})
                    for (const bool invertV : {false, true}) {
                        SCOPED_TRACE(std::string(look.Name) + " " + kind + " " + v.Name +
                                     (invertH ? " H inverted" : "") +
                                     (invertV ? " V inverted" : ""));
                        TComponent form{nullptr};
                        const TBareRecordedChart bare = NewBareRecordedChart(form, 300, 180);
                        TChart& chart = *bare.Chart;
                        SeeChartIn(chart, v);
                        SetRandomSeed(7);
                        const std::vector<TChartSeries*> series = make(form, chart);
                        for (TChartSeries* s : series) {
                            s->Marks()->SetVisible(true);
                            s->Marks()->Font()->SetColor(InsideMarkText);
                            s->Marks()->SetColor(InsideMarkBack);
                            look.Apply(*s->Marks());
                        }
                        chart.BottomAxis()->SetInverted(invertH);
                        chart.LeftAxis()->SetInverted(invertV);
                        const std::vector<TRecordedText> texts = DrawnTextsIn(bare, InsideMarkText);
                        EXPECT_EQ(texts.size(), series.size() * marksPerSeries);
                        const TRect plot = DrawnPlot(chart);
                        for (const TRecordedText& t : texts)
                            if (!RectInside(t.Box, plot))
                                ADD_FAILURE()
                                    << t.Text << " " << RectText(t.Box) << " in " << RectText(plot);
                        for (const TCanvas3DCall& c : bare.Recorded->Calls())
                            if ((c.Op == "Rectangle" || c.Op == "Polygon") &&
                                c.BrushColor == InsideMarkBack && !RectInside(FrameBounds(c), plot))
                                ADD_FAILURE() << "frame " << RectText(FrameBounds(c)) << " in "
                                              << RectText(plot);
                    }
}

// A mark turned by 90, 270 or 45 degrees turns about its box's centre, which stands half a box
// off its point: the turned box swings back past the point by half its turned reach less half
// its own, below the point at the bottom of the plot (the highest value with the value axis
// inverted), or left of a lying series' point at the left. In a view in perspective the boxes
// keep their size while the room kept for them shows smaller: a lying line's marks in a large
// font, on the left of its points with the horizontal axis inverted, crossed the left edge.
TEST(MarksInsideTheChart, EveryMarkStaysInsideTheChartWhateverItsLook) {
    TSeriesLibraryStartup library;
    const TClass types[] = {&THistogramSeries::StaticClass(), &THorizHistogramSeries::StaticClass(),
                            &TBezierSeries::StaticClass(),    &TLineSeries::StaticClass(),
                            &THorizLineSeries::StaticClass(), &TAreaSeries::StaticClass(),
                            &THorizAreaSeries::StaticClass(), &TPointSeries::StaticClass(),
                            &TFastLineSeries::StaticClass()};
    for (const TClass type : types)
        ExpectEveryMarkInside(type->ClassName(), 1 * 6, [type](TComponent& form, TChart& chart) {
            TChartSeries* s = CreateChartSeries(&form, &chart, type);
            s->FillSampleValues(6);
            return std::vector<TChartSeries*>{s};
        });
}

// A bar's mark stands beyond its bar's end. Turned, it swings back past that end: a short bar
// based at the chart's edge with a long text carried its mark past that edge. Four prices label
// a big candle, beside it and beyond its ends. In a view in perspective the room kept for
// either showed smaller than the boxes drawn.
TEST(MarksInsideTheChart, EveryBarAndCandleMarkStaysInsideTheChartWhateverItsLook) {
    TSeriesLibraryStartup library;
    // Bars labelled with long texts, the first one short, standing on the chart's edge. Marks
    // lifted off each other stand as high as they need, beyond any room: they stay where they are.
    auto bars = [](TClass type, TMultiBar multiBar, int count) {
        return [type, multiBar, count](TComponent& form, TChart& chart) {
            const double values[2][6] = {{8, 530, 310, 470, 85, 260}, {120, 40, 210, 90, 300, 60}};
            const char* labels[6] = {"north-east coast", "south", "west",
                                     "central plain",    "north", "islands"};
            std::vector<TChartSeries*> series;
            for (int k = 0; k < count; ++k) {
                auto* s = static_cast<TCustomBarSeries*>(CreateChartSeries(&form, &chart, type));
                s->SetMultiBar(multiBar);
                s->SetAutoMarkPosition(false);
                for (int i = 0; i < 6; ++i) s->AddValue(values[k][i], labels[i]);
                s->Marks()->SetStyle(smsLabel);
                series.push_back(s);
            }
            return series;
        };
    };
    const struct {
        const char* Name;
        TClass Type;
        TMultiBar MultiBar;
        int Count;
    } barKinds[] = {{"bar", &TBarSeries::StaticClass(), mbSide, 1},
                    {"lying bar", &THorizBarSeries::StaticClass(), mbSide, 1},
                    {"stacked bars", &TBarSeries::StaticClass(), mbStacked, 2},
                    {"stacked lying bars", &THorizBarSeries::StaticClass(), mbStacked, 2}};
    // A lying bar's label in the large font reaches across nearly the whole plot: the values
    // keep a twentieth of the axis, the shortest bar's label its room. Turned, the plot shows
    // narrower than that label and its callout: no room holds it there (left out).
    for (const auto& kind : barKinds)
        ExpectEveryMarkInside(kind.Name, 6, bars(kind.Type, kind.MultiBar, kind.Count),
                              kind.Type == &THorizBarSeries::StaticClass() ? "large font" : "",
                              "turned");
    ExpectEveryMarkInside("big candle", 4 * 6, [](TComponent& form, TChart& chart) {
        TChartSeries* s = CreateChartSeries(&form, &chart, &TBigCandleSeries::StaticClass());
        s->FillSampleValues(6);
        return std::vector<TChartSeries*>{s};
    });
}

// A point's mark with a look of its own, a frame far thicker than the series' marks and a long
// shadow, on the bar at the value axis' end: its frame and shadow are painted whole inside the
// plot. (The room at the axis' end was kept for the series' own look only: the thick frame and
// the shadow stood past the plot.) Bars upright and lying, flat and in 3-D, each axis inverted.
TEST(MarksInsideTheChart, AMarkWithAThickerFrameOfItsOwnStaysWholeInsideThePlot) {
    TSeriesLibraryStartup library;
    const TColor frame = clRed, shadow = clLime;
    const TClass types[] = {&TBarSeries::StaticClass(), &THorizBarSeries::StaticClass()};
    for (const TClass type : types)
        for (const TMarkView& v : MarkViews)
            for (const bool invertH : {false, true})
                for (const bool invertV : {false, true}) {
                    SCOPED_TRACE(std::string(type->ClassName()) + " " + v.Name +
                                 (invertH ? " H inverted" : "") + (invertV ? " V inverted" : ""));
                    TComponent form{nullptr};
                    auto* chart = new TChart(&form);
                    chart->SetBounds(0, 0, 300, 220);
                    chart->Legend()->SetVisible(false);
                    chart->Title()->SetVisible(false);
                    SeeChartIn(*chart, v);
                    chart->BottomAxis()->SetInverted(invertH);
                    chart->LeftAxis()->SetInverted(invertV);
                    TChartSeries& s = *CreateChartSeries(&form, chart, type);
                    s.SetSeriesColor(clBlue);
                    for (const double value : {30.0, 80.0, 55.0}) s.AddValue(value);
                    TSeriesMarks& marks = *s.Marks();
                    marks.SetVisible(true);
                    marks.Shadow()->SetVisible(false);
                    TMarksItem& own = marks.Item(1);
                    own.Pen()->SetColor(frame);
                    own.Pen()->SetWidth(9);
                    own.Shadow()->SetVisible(true);
                    own.Shadow()->SetSmooth(false);
                    own.Shadow()->SetColor(shadow);
                    own.Shadow()->SetHorizSize(8);
                    own.Shadow()->SetVertSize(8);
                    const TDrawnPixels drawn(*chart);
                    const TRect plot = DrawnPlot(*chart);
                    int framePixels = 0, shadowPixels = 0, outside = 0;
                    for (int y = 0; y < drawn.Height; ++y)
                        for (int x = 0; x < drawn.Width; ++x) {
                            const TColor c = drawn.At(TPoint{x, y});
                            if (c != frame && c != shadow) continue;
                            (c == frame ? framePixels : shadowPixels)++;
                            if (x < plot.Left || x > plot.Right || y < plot.Top || y > plot.Bottom)
                                ++outside;
                        }
                    EXPECT_GT(framePixels, 0);
                    EXPECT_GT(shadowPixels, 0);
                    EXPECT_EQ(outside, 0) << "of the frame and shadow outside " << RectText(plot);
                }
}

}  // namespace
