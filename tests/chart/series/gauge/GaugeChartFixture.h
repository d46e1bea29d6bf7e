#pragma once
// A flat chart whose chart rectangle is fixed at (20, 10) - (420, 310), drawing onto a recording
// surface that also counts its repaints, for the gauges: their bands, frames, faces, scales and
// hands read back as primitives.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/series/RecordingChartFixture.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

// A chart that counts the repaints it is asked for.
class TGaugeCountingChart : public TChart {
public:
    using TChart::TChart;
    void Invalidate() override {
        ++Invalidations;
        TChart::Invalidate();
    }
    int Invalidations = 0;
};

// The recording surface, also noting rotated texts and polygons filled with a gradient.
class TGaugeRecordingCanvas : public TRecordingCanvas3D {
public:
    struct TRotatedText {
        std::string Text;
        double Angle;
    };
    std::vector<TRotatedText> RotatedTexts;
    std::vector<std::vector<TPoint>> GradientPolygons;
    void DrawRotatedText(int x, int y, std::string_view text, double angle) override {
        RotatedTexts.push_back({std::string(text), angle});
        TRecordingCanvas3D::DrawRotatedText(x, y, text, angle);
    }
    void FillPolygonGradient(std::span<const TPoint> points, int lastIndex,
                             const TCustomTeeGradient& gradient) override {
        GradientPolygons.emplace_back(points.begin(), points.begin() + lastIndex + 1);
        TRecordingCanvas3D::FillPolygonGradient(points, lastIndex, gradient);
    }
};

class GaugeChartFixture
    : public TRecordingChartFixture<TGaugeCountingChart, TGaugeRecordingCanvas> {
protected:
    GaugeChartFixture() : TRecordingChartFixture(440, 320, ChartRect) {}
    // A whole drawing of the chart; the calls recorded are those of this drawing.
    void Draw() {
        Canvas->ClearCalls();
        Canvas->RotatedTexts.clear();
        Canvas->GradientPolygons.clear();
        Chart->Draw(Target.Canvas(), TRect{0, 0, 440, 320});
    }
    static constexpr TRect ChartRect{20, 10, 420, 310};
};
