#pragma once
// A 3-D chart on which series share a depth row, drawn onto a bitmap, and the pixels of a
// colour in it: the tests of series drawn point by point in turn compare each series' pixels
// with those it shows when it is the only one of the row.
#include <set>
#include <utility>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"

// A 400 × 250 orthogonal 3-D chart without legend, its axes fixed at 0 .. 10 across and
// 0 .. 100 up.
inline TChart* NewDepthRowChart(TComponent& owner) {
    auto* chart = new TChart(&owner);
    chart->SetBounds(0, 0, 400, 250);
    chart->SetView3D(true);
    chart->View3DOptions()->SetOrthogonal(true);
    chart->Legend()->SetVisible(false);
    chart->BottomAxis()->SetLimits(0, 10);
    chart->LeftAxis()->SetLimits(0, 100);
    return chart;
}

// The chart drawn onto a bitmap of its size: the places of the colour's pixels.
inline std::set<std::pair<int, int>> DrawnPixelsOf(TChart& chart, TColor color) {
    TBitmap target(chart.Width(), chart.Height());
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{0, 0, chart.Width(), chart.Height()});
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < chart.Height(); ++y)
        for (int x = 0; x < chart.Width(); ++x)
            if (target.Canvas()->Pixel(x, y) == ColorToRGB(color)) out.insert({x, y});
    return out;
}
