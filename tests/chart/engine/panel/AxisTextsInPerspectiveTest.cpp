// The axes' texts of a chart seen in perspective, read from the boxes the surface drew: the
// projection moves each text with the point it is written at, so the layout places them by what
// the screen shows. In every view every label and title stays inside the panel and clear of
// every other text, and the chart shows most of the room it shows in the orthogonal view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/support/RectChecks.h"

namespace {

constexpr int PerspectivePanelWidth = 480, PerspectivePanelHeight = 360;

// A chart with two line series, on the bottom and left axes and on the top and right ones, with
// wide labels, both in the one depth row the depth axis labels; a title on every axis, the depth
// axis' too.
struct TPerspectiveScene {
    TFormatSettingsGuard Pinned{TFormatSettings{}};
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TRecordingCanvas3D* Canvas = nullptr;
    TBitmap Target{PerspectivePanelWidth, PerspectivePanelHeight};

    TPerspectiveScene() {
        RegisterTestChartClasses();
        auto canvas = std::make_unique<TRecordingCanvas3D>();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Chart->Canvas3D()->SetBufferedDisplay(false);
        Chart->SetBounds(0, 0, PerspectivePanelWidth, PerspectivePanelHeight);
        Chart->Legend()->SetVisible(false);
        Chart->Title()->SetVisible(false);
        for (const bool other : {false, true}) {
            auto* line = new TLineSeries(&Form);
            Chart->AddSeries(line);
            if (other) {
                line->SetHorizAxis(aTopAxis);
                line->SetVertAxis(aRightAxis);
            }
            for (int i = 0; i <= 10; ++i) line->AddXYPoint(i * 12345.0, 1000.0 + i * i * 987.0);
            line->SetDepthIndex(0);
        }
        const struct {
            TChartAxis* Axis;
            const char* Title;
        } axes[] = {{Chart->LeftAxis(), "Left title"},
                    {Chart->RightAxis(), "Right title"},
                    {Chart->TopAxis(), "Top title"},
                    {Chart->BottomAxis(), "Bottom title"},
                    {Chart->DepthAxis(), "Depth title"}};
        for (const auto& a : axes) a.Axis->Title()->SetCaption(a.Title);
        Chart->DepthAxis()->SetVisible(true);
    }

    void Draw() {
        Canvas->ClearCalls();
        Chart->Draw(Target.Canvas(), TRect{0, 0, PerspectivePanelWidth, PerspectivePanelHeight});
    }

    // The chart rectangle as the view shows it: in 3-D the bounds of its front and back.
    TRect SeenPlot() {
        const TRect rect = Chart->ChartRect();
        if (!Chart->View3D()) return rect;
        TCanvas3D& canvas = *Chart->Canvas3D();
        const TRect front = canvas.ProjectedRectBounds(rect, 0);
        const TRect back = canvas.ProjectedRectBounds(rect, Chart->Width3D());
        return TRect{std::min(front.Left, back.Left), std::min(front.Top, back.Top),
                     std::max(front.Right, back.Right), std::max(front.Bottom, back.Bottom)};
    }
};

struct TPerspectiveView {
    const char* Name;
    bool View3D;
    int Perspective, Rotation, Elevation;
};

// Seen flat, then in perspective from none to the strongest, turned further, and with the
// rotation and the elevation mirrored (from the left, from below).
const TPerspectiveView PerspectiveViews[] = {
    {"flat", false, 0, 345, 345},
    {"no perspective", true, 0, 345, 345},
    {"default perspective", true, 15, 345, 345},
    {"strong perspective", true, 50, 345, 345},
    {"strongest perspective", true, 100, 345, 345},
    {"turned", true, 15, 330, 340},
    {"turned in strong perspective", true, 60, 330, 340},
    {"rotation mirrored", true, 15, 15, 345},
    {"elevation mirrored", true, 15, 345, 15},
    {"both mirrored", true, 50, 15, 15},
};

// Two boxes share more than a pixel each way: a pixel is the measure's own rounding.
bool TextBoxesOverlap(const TRect& a, const TRect& b) {
    return std::min(a.Right, b.Right) - std::max(a.Left, b.Left) > 1 &&
           std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top) > 1;
}

class AxisTextsInPerspective : public ::testing::TestWithParam<TPerspectiveView> {};

TEST_P(AxisTextsInPerspective, EveryAxisTextStaysInsideThePanelAndClearOfTheOthers) {
    const TPerspectiveView& v = GetParam();
    TPerspectiveScene scene;
    scene.Draw();  // the orthogonal view, for the room the chart shows
    const TRect orthogonal = scene.SeenPlot();
    scene.Chart->SetView3D(v.View3D);
    TView3DOptions& view = *scene.Chart->View3DOptions();
    view.SetOrthogonal(false);
    view.SetPerspective(v.Perspective);
    view.SetRotation(v.Rotation);
    view.SetElevation(v.Elevation);
    scene.Draw();

    const TRect panel{0, 0, PerspectivePanelWidth, PerspectivePanelHeight};
    const std::vector<TRecordedText>& texts = scene.Canvas->Texts();
    int titles = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        titles += texts[i].Text.find("title") != std::string::npos;
        EXPECT_TRUE(RectInside(texts[i].Box, panel))
            << v.Name << ": \"" << texts[i].Text << "\" " << RectText(texts[i].Box);
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(TextBoxesOverlap(texts[i].Box, texts[j].Box))
                << v.Name << ": \"" << texts[i].Text << "\" " << RectText(texts[i].Box)
                << " over \"" << texts[j].Text << "\" " << RectText(texts[j].Box);
    }
    // The titles are drawn (the bottom axis' one unless the view shows that axis from behind).
    EXPECT_GE(titles, 4) << v.Name;
    // The texts' room is taken from the chart as far as they need and no further: the chart
    // shows most of the room it shows in the orthogonal view.
    const TRect plot = scene.SeenPlot();
    EXPECT_GE((plot.Right - plot.Left) * 4, (orthogonal.Right - orthogonal.Left) * 3)
        << v.Name << ": " << RectText(plot) << " against " << RectText(orthogonal);
    EXPECT_GE((plot.Bottom - plot.Top) * 4, (orthogonal.Bottom - orthogonal.Top) * 3)
        << v.Name << ": " << RectText(plot) << " against " << RectText(orthogonal);
}

INSTANTIATE_TEST_SUITE_P(Views, AxisTextsInPerspective, ::testing::ValuesIn(PerspectiveViews),
                         [](const ::testing::TestParamInfo<TPerspectiveView>& info) {
                             std::string name;
                             for (const char* c = info.param.Name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
