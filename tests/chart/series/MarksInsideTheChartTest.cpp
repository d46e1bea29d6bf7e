// Marks of the line family and the histograms with the looks a user gives them (a turned box, a
// long callout with its arrow, a wide frame and a shadow, a large font), seen as drawn: every box
// and frame inside the chart rectangle as drawn, flat and in 3-D, each axis inverted or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/stats/HistogramSeries.h"
#include "chart/series/variant/BezierSeries.h"
#include "platform/classes/ClassRegistry.h"
#include "tests/chart/engine/BareRecordedChart.h"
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
    for (const TMarkLook& look : MarkLooks)
        for (const TClass type : types)
            for (const TMarkView& v : MarkViews)
                for (const bool invertH : {false, true})
                    for (const bool invertV : {false, true}) {
                        SCOPED_TRACE(std::string(look.Name) + " " + type->ClassName() + " " +
                                     v.Name + (invertH ? " H inverted" : "") +
                                     (invertV ? " V inverted" : ""));
                        TComponent form{nullptr};
                        const TBareRecordedChart bare = NewBareRecordedChart(form, 300, 180);
                        TChart& chart = *bare.Chart;
                        chart.SetView3D(v.View3D);
                        chart.View3DOptions()->SetRotation(v.Rotation);
                        chart.View3DOptions()->SetElevation(v.Elevation);
                        chart.View3DOptions()->SetOrthogonal(v.Orthogonal);
                        TChartSeries* s = CreateChartSeries(&form, bare.Chart, type);
                        SetRandomSeed(7);
                        s->FillSampleValues(6);
                        s->Marks()->SetVisible(true);
                        s->Marks()->Font()->SetColor(InsideMarkText);
                        s->Marks()->SetColor(InsideMarkBack);
                        look.Apply(*s->Marks());
                        chart.BottomAxis()->SetInverted(invertH);
                        chart.LeftAxis()->SetInverted(invertV);
                        const std::vector<TRecordedText> texts = DrawnTextsIn(bare, InsideMarkText);
                        EXPECT_EQ(texts.size(), 6u);
                        const TRect plot = DrawnPlot(chart);
                        int outside = 0;
                        for (const TRecordedText& t : texts)
                            if (!RectInside(t.Box, plot)) {
                                ++outside;
                                ADD_FAILURE()
                                    << t.Text << " " << RectText(t.Box) << " in " << RectText(plot);
                            }
                        for (const TCanvas3DCall& c : bare.Recorded->Calls())
                            if ((c.Op == "Rectangle" || c.Op == "Polygon") &&
                                c.BrushColor == InsideMarkBack && !RectInside(FrameBounds(c), plot))
                                ADD_FAILURE() << "frame " << RectText(FrameBounds(c)) << " in "
                                              << RectText(plot);
                    }
}

}  // namespace
