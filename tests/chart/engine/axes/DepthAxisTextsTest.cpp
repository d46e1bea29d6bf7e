// The depth axis' labels (the titles of the series in its rows) and its title, as a real chart in
// 3-D draws them: apart from each other and inside the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/foundation/View3DOptions.h"
#include "tests/chart/engine/Chart3DDrawFixture.h"
#include "tests/support/RectChecks.h"

namespace {

class DepthAxisTextsTest : public TChart3DDrawFixture<> {};

bool Overlap(const TRect& a, const TRect& b) {
    // A pixel in common is the measure's own rounding.
    return std::min(a.Right, b.Right) - std::max(a.Left, b.Left) > 1 &&
           std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top) > 1;
}

TEST_F(DepthAxisTextsTest, LabelsAndTitleLieApartAndInsideThePanelInEveryView) {
    for (const char* name : {"First series", "Second"}) {
        auto* s = new TTestSquareSeries(&Form);
        s->SetTitle(name);
        for (double y : {1.0, 4.0, 2.0}) s->AddY(y);
        Chart->AddSeries(s);
    }
    Chart->Legend()->SetVisible(false);  // it would write the series' titles too
    TChartAxis& depth = *Chart->DepthAxis();
    depth.SetVisible(true);
    depth.Title()->SetCaption("Depth title");
    const TRect panel{0, 0, 400, 300};
    const struct {
        bool Orthogonal;
        bool Inverted;
    } views[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& v : views) {
        SCOPED_TRACE(std::string(v.Orthogonal ? "orthogonal" : "perspective") +
                     (v.Inverted ? ", depth axis inverted" : ""));
        Chart->SetView3D(true);
        Chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
        depth.SetInverted(v.Inverted);
        Canvas->ClearCalls();
        Layout();
        std::vector<TRect> labels;
        TRect title{0, 0, -1, -1};
        for (const TRecordedText& t : Canvas->Texts()) {
            if (t.Text == "Depth title") title = t.Box;
            if (t.Text == "First series" || t.Text == "Second") labels.push_back(t.Box);
        }
        // The two rows lie closer than a line in some views: the second label is left out there.
        ASSERT_FALSE(labels.empty());
        ASSERT_LE(labels.size(), 2u);
        ASSERT_GT(title.Right, title.Left);
        for (const TRect& r : labels) {
            EXPECT_FALSE(Overlap(r, title))
                << "label (" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom
                << ") under the title (" << title.Left << ", " << title.Top << ")";
            EXPECT_LE(r.Right, panel.Right);
        }
        EXPECT_LE(title.Right, panel.Right);
        EXPECT_GE(title.Left, panel.Left);
    }
}

// Depth rows that lie close together as projected (several series on a short depth), and a view
// turned so far that the label row slopes on the screen and its pixels across project shorter:
// no two labels overlap, none meets the title, all stay inside the panel.
TEST(DepthAxisTextsCrowded, LabelsKeepApartFromEachOtherAndFromTheTitleInEveryView) {
    const struct {
        const char* Name;
        int Series;
        bool Orthogonal;
        int Rotation, Elevation;
        bool Inverted;
    } cases[] = {
        {"one series, turned", 1, false, 330, 340, false},
        {"two series, turned", 2, false, 330, 340, false},
        {"two series, turned, depth axis inverted", 2, false, 330, 340, true},
        {"four series, orthogonal", 4, true, 345, 345, false},
        {"four series, orthogonal, depth axis inverted", 4, true, 345, 345, true},
        {"four series, perspective", 4, false, 345, 345, false},
        {"four series, turned", 4, false, 330, 340, false},
    };
    const char* const names[] = {"Series1", "Second", "Third one", "S4"};
    const TRect panel{0, 0, 400, 300};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        TComponent form{nullptr};
        auto* chart = new TChart(&form);
        auto canvas = std::make_unique<TRecordingCanvas3D>();
        TRecordingCanvas3D& recorded = *canvas;
        chart->ReplaceCanvas(std::move(canvas));
        chart->SetBounds(panel.Left, panel.Top, panel.Right, panel.Bottom);
        chart->Legend()->SetVisible(false);
        for (int i = 0; i < k.Series; ++i) {
            auto* s = new TTestSquareSeries(&form);
            s->SetTitle(names[i]);
            for (double y : {1.0, 4.0, 2.0}) s->AddY(y);
            chart->AddSeries(s);
        }
        TChartAxis& depth = *chart->DepthAxis();
        depth.SetVisible(true);
        depth.SetInverted(k.Inverted);
        depth.Title()->SetCaption("Depth title");
        chart->SetView3D(true);
        chart->View3DOptions()->SetOrthogonal(k.Orthogonal);
        chart->View3DOptions()->SetRotation(k.Rotation);
        chart->View3DOptions()->SetElevation(k.Elevation);
        TBitmap target(panel.Right, panel.Bottom);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), panel);
        std::vector<TRecordedText> labels;
        TRect title{0, 0, -1, -1};
        for (const TRecordedText& t : recorded.Texts()) {
            if (t.Text == "Depth title") title = t.Box;
            for (const char* name : names)
                if (t.Text == name) labels.push_back(t);
        }
        ASSERT_GT(title.Right, title.Left);
        ASSERT_FALSE(labels.empty());
        for (size_t i = 0; i < labels.size(); ++i) {
            const TRect& r = labels[i].Box;
            EXPECT_TRUE(RectInside(r, panel)) << labels[i].Text << " " << RectText(r);
            EXPECT_FALSE(Overlap(r, title))
                << labels[i].Text << " " << RectText(r) << " under the title " << RectText(title);
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(Overlap(r, labels[j].Box))
                    << labels[i].Text << " " << RectText(r) << " over " << labels[j].Text << " "
                    << RectText(labels[j].Box);
        }
    }
}

}  // namespace
