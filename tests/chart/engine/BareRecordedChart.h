#pragma once
// A chart alone in its panel (no legend, no title) drawing onto a recording surface, for tests
// that read where its texts went: the texts written in one colour, and the check that they lie
// whole inside the panel and clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/support/RectChecks.h"

struct TBareRecordedChart {
    TChart* Chart;
    TRecordingCanvas3D* Recorded;
};

inline TBareRecordedChart NewBareRecordedChart(TComponent& owner, int width, int height) {
    auto* chart = new TChart(&owner);
    auto canvas = std::make_unique<TRecordingCanvas3D>();
    TRecordingCanvas3D* recorded = canvas.get();
    chart->ReplaceCanvas(std::move(canvas));
    chart->SetBounds(0, 0, width, height);
    chart->Legend()->SetVisible(false);
    chart->Title()->SetVisible(false);
    return {chart, recorded};
}

// Draws the chart into a bitmap of its own size and returns the texts written in the colour.
inline std::vector<TRecordedText> DrawnTextsIn(const TBareRecordedChart& bare, TColor colour) {
    TBitmap target(bare.Chart->Width(), bare.Chart->Height());
    target.SetPixelFormat(pf24bit);
    bare.Chart->Draw(target.Canvas(), TRect{0, 0, bare.Chart->Width(), bare.Chart->Height()});
    std::vector<TRecordedText> texts;
    for (const TRecordedText& t : bare.Recorded->Texts())
        if (t.Colour == colour) texts.push_back(t);
    return texts;
}

// Boxes sharing no more than `slack` pixels across (a measure's own rounding) count as apart.
inline void ExpectInsideAndApart(const std::vector<TRecordedText>& texts, const TRect& panel,
                                 int slack) {
    for (size_t i = 0; i < texts.size(); ++i) {
        const TRect& a = texts[i].Box;
        EXPECT_TRUE(RectInside(a, panel)) << "\"" << texts[i].Text << "\" " << RectText(a);
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const TRect& b = texts[j].Box;
            EXPECT_FALSE(a.Left < b.Right - slack && b.Left < a.Right - slack &&
                         a.Top < b.Bottom - slack && b.Top < a.Bottom - slack)
                << "\"" << texts[i].Text << "\" " << RectText(a) << " over \"" << texts[j].Text
                << "\" " << RectText(b);
        }
    }
}

// The chart rectangle as drawn: in 3-D the bounds of its front and back as projected.
inline TRect DrawnPlot(TChart& chart) {
    const TRect& rect = chart.ChartRect();
    if (!chart.View3D()) return rect;
    TCanvas3D& canvas = *chart.Canvas3D();
    const TRect front = canvas.ProjectedRectBounds(rect, 0);
    const TRect back = canvas.ProjectedRectBounds(rect, chart.Width3D());
    return TRect{std::min(front.Left, back.Left), std::min(front.Top, back.Top),
                 std::max(front.Right, back.Right), std::max(front.Bottom, back.Bottom)};
}

// A bare 520 x 400 chart in 3-D seen straight, turned round and orthogonal (and flat when asked),
// with the bottom and the left axis each inverted or not: `check` adds its series to each and
// looks at the drawing.
inline void InEveryViewAndInversion(const std::function<void(const TBareRecordedChart&)>& check,
                                    bool flatToo = false) {
    const struct {
        const char* Name;
        bool View3D;
        int Rotation, Elevation;
        bool Orthogonal;
    } views[] = {{"flat", false, 345, 345, false},
                 {"3-D", true, 345, 345, false},
                 {"turned", true, 330, 340, false},
                 {"orthogonal", true, 345, 345, true}};
    for (const auto& v : views)
        for (const bool invertHoriz : {false, true})
            for (const bool invertVert : {false, true}) {
                if (!v.View3D && !flatToo) continue;
                SCOPED_TRACE(std::string(v.Name) + (invertHoriz ? " bottom inverted" : "") +
                             (invertVert ? " left inverted" : ""));
                TComponent form{nullptr};
                const TBareRecordedChart bare = NewBareRecordedChart(form, 520, 400);
                bare.Chart->SetView3D(v.View3D);
                bare.Chart->View3DOptions()->SetRotation(v.Rotation);
                bare.Chart->View3DOptions()->SetElevation(v.Elevation);
                bare.Chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
                bare.Chart->BottomAxis()->SetInverted(invertHoriz);
                bare.Chart->LeftAxis()->SetInverted(invertVert);
                check(bare);
            }
}
