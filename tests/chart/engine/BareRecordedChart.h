#pragma once
// A chart alone in its panel (no legend, no title) drawing onto a recording surface, for tests
// that read where its texts went: the texts written in one colour, and the check that they lie
// whole inside the panel and clear of each other.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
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
