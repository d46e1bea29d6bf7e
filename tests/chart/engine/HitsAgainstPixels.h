#pragma once
// A series' click test held against what it paints: the chart is drawn with the series and
// without it, and every pixel that differs is one of the series' own. A sound click test answers
// on (nearly) all of them and (nearly) nowhere else.
#include <algorithm>
#include <cstring>
#include <string>

#include "ChartStubs.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "platform/graphics/Bitmap.h"

struct THitsAgainstPixels {
    int Painted = 0;       // pixels the series paints
    int PaintedHit = 0;    // of those, the ones where its click test finds a point
    int UnpaintedHit = 0;  // pixels it does not paint where the click test finds one
    // Of those, the ones more than three pixels from any it paints: not an edge rounded the
    // other way, nor one under an axis line drawn over it, but a click answered where nothing is.
    int FarUnpaintedHit = 0;
    // Of those, the ones with no painted pixel beside them (across, along or diagonally): not an
    // edge rounded the other way.
    int BeyondAPixelHit = 0;
    double PaintedShare() const { return Painted ? double(PaintedHit) / Painted : 0; }
};

// A chart of the given size, flat or in 3-D, without a legend: what a click test is held against.
inline TChart* NewHitsChart(TComponent& form, int width, int height, bool view3D) {
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, width, height);
    chart->SetView3D(view3D);
    chart->Legend()->SetVisible(false);
    return chart;
}

inline std::string ChartPixelsOf(TChart& chart, int width, int height) {
    TBitmap target(width, height);
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{0, 0, width, height});
    std::string bytes;
    for (int y = 0; y < height; ++y)
        bytes.append(reinterpret_cast<const char*>(target.ScanLine(y)), size_t(width) * 3);
    return bytes;
}

// The chart's axes should not depend on the series (set their ranges by hand), so that the
// drawing without it differs only where it paints: an empty series stays active meanwhile, so
// that the axes are shown either way, and the series share one depth row.
inline THitsAgainstPixels HitsAgainstPixels(TChart& chart, TChartSeries& series, int width,
                                            int height) {
    TTestSeries anchor(nullptr);
    chart.AddSeries(&anchor);
    chart.SetZOrderingEnabled(false);
    struct TRemove {
        TChart& Chart;
        TTestSeries& Anchor;
        ~TRemove() {
            Chart.RemoveSeries(&Anchor);
            Chart.SetZOrderingEnabled(true);
        }
    } remove{chart, anchor};
    series.SetActive(false);
    const std::string without = ChartPixelsOf(chart, width, height);
    series.SetActive(true);
    const std::string with = ChartPixelsOf(chart, width, height);
    auto paintedAt = [&](int x, int y) {
        const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 3;
        return std::memcmp(&with[at], &without[at], 3) != 0;
    };
    auto paintedNear = [&](int x, int y, int reach) {
        for (int ny = std::max(0, y - reach); ny <= std::min(height - 1, y + reach); ++ny)
            for (int nx = std::max(0, x - reach); nx <= std::min(width - 1, x + reach); ++nx)
                if (paintedAt(nx, ny)) return true;
        return false;
    };
    THitsAgainstPixels count;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool painted = paintedAt(x, y);
            const bool hit = series.ValueIndexAt(x, y) != -1;
            count.Painted += painted;
            count.PaintedHit += painted && hit;
            count.UnpaintedHit += !painted && hit;
            count.FarUnpaintedHit += !painted && hit && !paintedNear(x, y, 3);
            count.BeyondAPixelHit += !painted && hit && !paintedNear(x, y, 1);
        }
    return count;
}
