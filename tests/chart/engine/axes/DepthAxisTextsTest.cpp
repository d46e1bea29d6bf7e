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

// A 400 x 300 chart in 3-D with series of their own titles on a depth axis shown with a title,
// drawn onto the recording surface: what it wrote.
struct TDepthScene {
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TRecordingCanvas3D* Recorded = nullptr;
    static constexpr TRect Panel{0, 0, 400, 300};

    TDepthScene(int series, bool top) {
        auto canvas = std::make_unique<TRecordingCanvas3D>();
        Recorded = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Chart->SetBounds(Panel.Left, Panel.Top, Panel.Right, Panel.Bottom);
        Chart->Legend()->SetVisible(false);
        for (int i = 0; i < series; ++i) {
            auto* s = new TTestSquareSeries(&Form);
            s->SetTitle(Names[i]);
            for (double y : {1.0, 4.0, 2.0}) s->AddY(y);
            Chart->AddSeries(s);
        }
        Depth = top ? static_cast<TChartAxis*>(Chart->DepthTopAxis())
                    : static_cast<TChartAxis*>(Chart->DepthAxis());
        Depth->SetVisible(true);
        Depth->Title()->SetCaption("Depth title");
        Chart->SetView3D(true);
    }
    void View(bool orthogonal, int rotation, int elevation) {
        Chart->View3DOptions()->SetOrthogonal(orthogonal);
        Chart->View3DOptions()->SetRotation(rotation);
        Chart->View3DOptions()->SetElevation(elevation);
    }
    void Draw() {
        TBitmap target(Panel.Right, Panel.Bottom);
        target.SetPixelFormat(pf24bit);
        Chart->Draw(target.Canvas(), Panel);
    }
    // The title's box as written; an empty box when it was not.
    TRect Title() const {
        for (const TRecordedText& t : Recorded->Texts())
            if (t.Text == "Depth title") return t.Box;
        return TRect{0, 0, -1, -1};
    }
    std::vector<TRecordedText> Labels() const {
        std::vector<TRecordedText> out;
        for (const TRecordedText& t : Recorded->Texts())
            for (const char* name : Names)
                if (t.Text == name) out.push_back(t);
        return out;
    }

    static constexpr const char* Names[] = {"Series1", "Second", "Third one", "S4"};
    TChartAxis* Depth = nullptr;
};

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
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        TDepthScene scene(k.Series, false);
        scene.Depth->SetInverted(k.Inverted);
        scene.View(k.Orthogonal, k.Rotation, k.Elevation);
        scene.Draw();
        const TRect title = scene.Title();
        const std::vector<TRecordedText> labels = scene.Labels();
        ASSERT_GT(title.Right, title.Left);
        ASSERT_FALSE(labels.empty());
        for (size_t i = 0; i < labels.size(); ++i) {
            const TRect& r = labels[i].Box;
            EXPECT_TRUE(RectInside(r, TDepthScene::Panel)) << labels[i].Text << " " << RectText(r);
            EXPECT_FALSE(Overlap(r, title))
                << labels[i].Text << " " << RectText(r) << " under the title " << RectText(title);
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(Overlap(r, labels[j].Box))
                    << labels[i].Text << " " << RectText(r) << " over " << labels[j].Text << " "
                    << RectText(labels[j].Box);
        }
    }
}

// The title of either depth axis, level or upright, in every view: written whole inside the
// panel and clear of its labels, also where the panel leaves no room beyond them (the top depth
// axis beside the left axis' labels) or where its label row projects past the panel's edge (the
// chart's top row in the turned view).
TEST(DepthAxisTextsCrowded, TheTitleShowsWholeInsideThePanelClearOfItsLabels) {
    const struct {
        const char* Name;
        bool Orthogonal;
        int Rotation, Elevation;
    } views[] = {{"orthogonal", true, 345, 345},
                 {"perspective", false, 345, 345},
                 {"turned", false, 330, 340}};
    for (const bool top : {false, true})
        for (const auto& v : views)
            for (const int angle : {0, 90}) {
                SCOPED_TRACE(testing::Message() << (top ? "top depth axis, " : "depth axis, ")
                                                << v.Name << ", title at " << angle);
                TDepthScene scene(2, top);
                scene.Depth->Title()->SetAngle(angle);
                scene.View(v.Orthogonal, v.Rotation, v.Elevation);
                scene.Draw();
                const TRect title = scene.Title();
                ASSERT_GT(title.Right, title.Left);
                EXPECT_TRUE(RectInside(title, TDepthScene::Panel)) << RectText(title);
                for (const TRecordedText& label : scene.Labels())
                    EXPECT_FALSE(Overlap(label.Box, title))
                        << label.Text << " " << RectText(label.Box) << " under the title "
                        << RectText(title);
            }
}

// The labels hang from the plot's bottom edge, into the room the bottom axis' band leaves below
// it. Without that band (the bottom axis hidden, as it is for a chart of pies) they still show
// whole inside the panel, level or turned, in every view.
TEST(DepthAxisTextsCrowded, LabelsStayInsideThePanelWithNoAxisBelowThePlot) {
    const struct {
        const char* Name;
        bool Orthogonal;
        int Rotation, Elevation;
    } views[] = {{"orthogonal", true, 345, 345},
                 {"perspective", false, 345, 345},
                 {"turned", false, 330, 340}};
    for (const auto& v : views)
        for (const int angle : {0, 90}) {
            SCOPED_TRACE(testing::Message() << v.Name << ", labels at " << angle);
            TDepthScene scene(2, false);
            scene.Chart->BottomAxis()->SetVisible(false);
            scene.Depth->SetLabelsAngle(angle);
            scene.View(v.Orthogonal, v.Rotation, v.Elevation);
            scene.Draw();
            const std::vector<TRecordedText> labels = scene.Labels();
            ASSERT_FALSE(labels.empty());
            for (const TRecordedText& label : labels)
                EXPECT_TRUE(RectInside(label.Box, TDepthScene::Panel))
                    << label.Text << " " << RectText(label.Box);
        }
}

}  // namespace
