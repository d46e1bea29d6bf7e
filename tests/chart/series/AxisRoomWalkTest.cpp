// Every series class that asks its axes for room at their ends (for its pointers, pens, bars,
// whiskers or marks), and its horizontal twin, drawn with sample values in 2-D and 3-D with each
// axis upright and inverted: all that it draws of its points stands inside the chart rectangle,
// so the room it asked for was given at the end where its drawing needs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/series/map/MapSeries.h"
#include "chart/series/price/VolumeSeries.h"
#include "chart/series/shares/PyramidSeries.h"
#include "chart/series/stats/HistogramSeries.h"
#include "chart/series/xy/ErrorBarSeries.h"
#include "chart/series/xy/ErrorSeries.h"
#include "chart/series/xy/HighLowLineSeries.h"
#include "tests/chart/series/RecordingChartFixture.h"

namespace {

// The points a recorded call touches: its corners, ends and vertices.
std::vector<TPoint> CallPoints(const TCanvas3DCall& c) {
    std::vector<TPoint> points;
    size_t pairs = 0;
    // Rectangle-like ops give two corners and point ops give one. The poly, arc and pie ops turn
    // all their arguments into points. Any other op gives no points and so is never checked.
    if (c.Op == "Rectangle" || c.Op == "FillRect" || c.Op == "Ellipse" || c.Op == "RoundRect")
        pairs = 2;
    else if (c.Op == "MoveTo" || c.Op == "LineTo" || c.Op == "Pixel")
        pairs = 1;
    else if (c.Op == "Polyline" || c.Op == "Polygon" || c.Op == "PolyBezierTo" || c.Op == "Arc" ||
             c.Op == "Pie")
        pairs = c.Args.size() / 2;
    // Points come from consecutive argument pairs. For example, a Rectangle with Args {10, 20, 30,
    // 40} gives (10, 20) and (30, 40).
    for (size_t i = 0; i < pairs; ++i) points.push_back(TPoint{c.Args[2 * i], c.Args[2 * i + 1]});
    return points;
}

class AxisRoomWalk : public TRecordingChartFixture<TChart, TRecordingCanvas3D> {
protected:
    AxisRoomWalk() : TRecordingChartFixture(400, 300, TRect{60, 30, 360, 270}) {}
};

// There are 17 classes, 2 views and 2 inversions per axis, which makes 136 runs. Faults are
// collected rather than asserted one by one, so a single report lists every failing run.
TEST_F(AxisRoomWalk, WhatASeriesDrawsStandsInsideTheChart) {
    const TClass classes[] = {&TBarSeries::StaticClass(),
                              &THorizBarSeries::StaticClass(),
                              &TLineSeries::StaticClass(),
                              &THorizLineSeries::StaticClass(),
                              &TAreaSeries::StaticClass(),
                              &THorizAreaSeries::StaticClass(),
                              &TPointSeries::StaticClass(),
                              &TFastLineSeries::StaticClass(),
                              &TPoint3DSeries::StaticClass(),
                              &THistogramSeries::StaticClass(),
                              &THorizHistogramSeries::StaticClass(),
                              &TMapSeries::StaticClass(),
                              &TErrorBarSeries::StaticClass(),
                              &TErrorSeries::StaticClass(),
                              &THighLowLineSeries::StaticClass(),
                              &TPyramidSeries::StaticClass(),
                              &TVolumeSeries::StaticClass()};
    std::vector<std::string> faults;
    for (const TClass cls : classes)
        for (const bool view3D : {false, true})
            for (const bool verticalInverted : {false, true})
                for (const bool horizontalInverted : {false, true}) {
                    // The name labels the run in the fault report.
                    const std::string name = std::string(cls->ClassName()) +
                                             (view3D ? " 3-D" : " 2-D") +
                                             (verticalInverted ? ", vertical inverted" : "") +
                                             (horizontalInverted ? ", horizontal inverted" : "");
                    // View and inversion are set on every run, so each run overrides what the
                    // previous one left on the shared chart.
                    Chart->SetView3D(view3D);
                    Chart->LeftAxis()->SetInverted(verticalInverted);
                    Chart->BottomAxis()->SetInverted(horizontalInverted);
                    TChartSeries* s = CreateChartSeries(&Form, Chart, cls);
                    // A fixed seed gives every run the same sample values, so a reported fault can
                    // be reproduced.
                    SetRandomSeed(20261213);
                    s->FillSampleValues(6);
                    // With marks hidden, only what the series draws for its points is checked.
                    s->Marks()->SetVisible(false);
                    Target.SetPixelFormat(pf24bit);
                    // The full draw lays out the axes and the chart rectangle, including the room
                    // the series asked for. Clearing afterwards drops the axes' and walls' calls,
                    // so the redraw of the values alone is all that gets checked.
                    Chart->Draw(Target.Canvas(), TRect{0, 0, 400, 300});
                    Canvas->ClearCalls();
                    s->ComputeVisibleRange();
                    s->DrawAllValues();
                    // In 3-D the points stand anywhere through the chart's depth.
                    TRect r = Chart->ChartRect();
                    if (view3D) {
                        // Projecting the same corner at the back depth and at depth 0 gives the
                        // shift the depth adds.
                        const TPoint back = Canvas->ProjectPoint(r.Left, r.Top, Chart->Width3D());
                        const TPoint front = Canvas->ProjectPoint(r.Left, r.Top, 0);
                        // The rectangle grows toward the shift on each side. For example, with
                        // back minus front of (10, -8), Top moves up 8 and Right moves out 10,
                        // while Left and Bottom stay put.
                        r = TRect{std::min(r.Left, r.Left + back.X - front.X),
                                  std::min(r.Top, r.Top + back.Y - front.Y),
                                  std::max(r.Right, r.Right + back.X - front.X),
                                  std::max(r.Bottom, r.Bottom + back.Y - front.Y)};
                    }
                    int outside = 0;
                    std::string first;
                    for (const TCanvas3DCall& c : Canvas->Calls())
                        for (const TPoint& p : CallPoints(c))
                            if (p.X < r.Left - 1 || p.X > r.Right + 1 || p.Y < r.Top - 1 ||
                                p.Y > r.Bottom + 1) {
                                // Only the first point outside is described; outside counts them
                                // all.
                                if (outside++ == 0)
                                    first = c.Op + " (" + std::to_string(p.X) + ", " +
                                            std::to_string(p.Y) + ")";
                            }
                    if (outside > 0)
                        faults.push_back(name + ": " + std::to_string(outside) +
                                         " points outside the chart (" + std::to_string(r.Left) +
                                         ", " + std::to_string(r.Top) + ", " +
                                         std::to_string(r.Right) + ", " + std::to_string(r.Bottom) +
                                         "), the first " + first);
                    // The series is deleted before the next run creates its own.
                    delete s;
                }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    // Every fault found is printed in one message.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

}  // namespace
