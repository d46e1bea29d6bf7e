#pragma once
// A 2-D chart drawing onto a recording surface, with a plot area of 600 x 260 pixels at
// (100, 20) and axes fixed to 0 .. 600 across and 0 .. 260 up, so that a point's pixel reads
// off its values. A first drawing lays the chart out; then a series' points are drawn again on
// their own and the primitives read back as "Op a b c ..." lines.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/series/RecordingChartFixture.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

// The recording surface, also noting the gradient fills and the blends begun.
class TPriceRecordingCanvas : public TRecordingCanvas3D {
public:
    std::vector<TRect> Gradients;
    std::vector<int> Blends;        // the transparency of each
    std::vector<TColor> PenColors;  // of each pen selection
    void UsePenWithColor(const TPen* pen, TColor colour) override {
        PenColors.push_back(colour);
        TRecordingCanvas3D::UsePenWithColor(pen, colour);
    }
    void FillGradient(const TRect& rect, TColor start, TColor end, TGradientDirection direction,
                      int balance, int radialX, int radialY) override {
        Gradients.push_back(rect);
        TRecordingCanvas3D::FillGradient(rect, start, end, direction, balance, radialX, radialY);
    }
    TTeeBlend* BeginBlending(const TRect& rect, int transparency) override {
        Blends.push_back(transparency);
        return TRecordingCanvas3D::BeginBlending(rect, transparency);
    }
};

class PriceChartFixture : public TRecordingChartFixture<TChart, TPriceRecordingCanvas> {
protected:
    PriceChartFixture() : TRecordingChartFixture(800, 300, TRect{100, 20, 700, 280}) {
        Chart->SetAxisVisible(false);
        Chart->BottomAxis()->SetLimits(0, 600);
        Chart->LeftAxis()->SetLimits(0, 260);
    }
    // A whole drawing of the chart.
    void Draw() {
        Canvas->ClearCalls();
        Canvas->Gradients.clear();
        Canvas->Blends.clear();
        Chart->Draw(Target.Canvas(), TRect{0, 0, 800, 300});
    }
    // The series' points alone, as the drawing pass draws them, after a whole drawing.
    void DrawPoints(TChartSeries& series) {
        Draw();
        Canvas->ClearCalls();
        Canvas->Gradients.clear();
        Canvas->Blends.clear();
        Canvas->PenColors.clear();
        series.ComputeVisibleRange();
        series.DrawAllValues();
    }
    // The calls of the given operations (all when none is given).
    std::vector<std::string> Ops(std::initializer_list<std::string> kinds = {}) const {
        std::vector<std::string> out;
        for (const TCanvas3DCall& c : Canvas->Calls()) {
            bool wanted = kinds.size() == 0;
            for (const std::string& k : kinds) wanted = wanted || c.Op == k;
            if (!wanted) continue;
            std::string s = c.Op;
            for (int a : c.Args) s.append(" ").append(std::to_string(a));
            out.push_back(s);
        }
        return out;
    }
    // Pixels on what the recorded calls drew: both ends and the middle of each line, the middle
    // of each polygon (a convex face: inside it, or on it where it is seen edge-on).
    static std::vector<TPoint> PointsOnDrawnParts(const std::vector<TCanvas3DCall>& calls) {
        std::vector<TPoint> out;
        for (size_t i = 0; i + 1 < calls.size(); ++i)
            if (calls[i].Op == "MoveTo" && calls[i + 1].Op == "LineTo") {
                const TPoint a{calls[i].Args[0], calls[i].Args[1]};
                const TPoint b{calls[i + 1].Args[0], calls[i + 1].Args[1]};
                out.insert(out.end(), {a, b, TPoint{(a.X + b.X) / 2, (a.Y + b.Y) / 2}});
            }
        for (const TCanvas3DCall& call : calls) {
            const int n = int(call.Args.size() / 2);
            if (call.Op != "Polygon" || n == 0) continue;
            TPoint sum{0, 0};
            for (int k = 0; k < n; ++k) {
                sum.X += call.Args[size_t(2 * k)];
                sum.Y += call.Args[size_t(2 * k + 1)];
            }
            out.push_back(TPoint{sum.X / n, sum.Y / n});
        }
        return out;
    }
};
