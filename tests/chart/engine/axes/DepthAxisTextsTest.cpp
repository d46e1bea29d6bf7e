// The depth axis' labels (the titles of the series in its rows) and its title, as a real chart in
// 3-D draws them: apart from each other and inside the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/foundation/View3DOptions.h"
#include "tests/chart/engine/Chart3DDrawFixture.h"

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
        ASSERT_EQ(labels.size(), 2u);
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

}  // namespace
