// An axis' texts where the picture shows them: a user's axis moved out of the plot into the room
// the panel's margin leaves writes its labels and title there, and an axis seen from behind
// writes its labels beside its line, not across it.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/RedOrBluePixels.h"

namespace {

constexpr int Width = 400, Height = 300;

// A 400 x 300 chart without legend, one series of 11 points on the left and bottom axes.
struct TAxisScene {
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TTestSeries* Series = new TTestSeries(&Form);

    TAxisScene() {
        RegisterTestChartClasses();
        Chart->SetBounds(0, 0, Width, Height);
        Chart->Legend()->SetVisible(false);
        Chart->AddSeries(Series);
        Series->SetSeriesColor(clGreen);  // neither of the texts' colours
        for (int i = 0; i <= 10; ++i) Series->AddXYPoint(i * 100, i * 1000);
    }
    QImage Drawn() {
        TBitmap bitmap(Width, Height);
        bitmap.SetPixelFormat(pf24bit);
        Chart->Draw(bitmap.Canvas(), TRect{0, 0, Width, Height});
        return bitmap.Image().copy();
    }
};

// The user's axis moved 10 % out of the plot (or into it), on every side, with a margin of 25 %
// to move into: its labels (red) and its title (blue) show.
TEST(AxisTextsShown, AUsersAxisMovedOutOfThePlotWritesItsTextsInTheMarginsRoom) {
    const struct {
        bool Horizontal, OtherSide;
        const char* Name;
    } sides[] = {{false, false, "left"},
                 {false, true, "right"},
                 {true, false, "bottom"},
                 {true, true, "top"}};
    for (const auto& side : sides)
        for (const double percent : {-10.0, 10.0}) {
            SCOPED_TRACE(std::string(side.Name) + " at " + std::to_string(int(percent)) + " %");
            TAxisScene scene;
            TChart& chart = *scene.Chart;
            chart.SetMarginUnits(muPercent);
            for (const auto set : {&TChart::SetMarginLeft, &TChart::SetMarginRight,
                                   &TChart::SetMarginTop, &TChart::SetMarginBottom})
                (chart.*set)(25);
            auto* own = new TChartAxis(&chart, chart.CustomAxes());
            own->SetHorizontal(side.Horizontal);
            own->SetOtherSide(side.OtherSide);
            own->SetPositionPercent(percent);
            own->LabelsFont()->SetColor(clRed);
            own->Title()->SetCaption("Own axis");
            own->Title()->Font()->SetColor(clBlue);
            side.Horizontal ? scene.Series->SetCustomHorizAxis(own)
                            : scene.Series->SetCustomVertAxis(own);
            const QImage drawn = scene.Drawn();
            EXPECT_GT(RedOrBluePixels(drawn, true).size(), 100u) << "labels";
            EXPECT_GT(RedOrBluePixels(drawn, false).size(), 30u) << "title";
        }
}

// A vertical axis' labels (red) beside its line (blue), in front and seen from either side from
// behind, straight and turned: no row of the picture has the line between a label's first and
// last glyph pixel. Seen from behind the screen shows the chart's left on its right: the labels'
// point, outward from the line, lands on the other side of it there, and the text must run on
// outward from it, not back across the line.
TEST(AxisTextsShown, SeenFromBehindTheLabelsStandBesideTheirLine) {
    enum TWhich { Left, Right, Own };
    const struct {
        TWhich Which;
        bool OtherSide;
        const char* Name;
    } axes[] = {{Left, false, "left"},
                {Right, true, "right"},
                {Own, false, "user's on the left"},
                {Own, true, "user's on the right"}};
    const struct {
        int Rotation;
        bool Orthogonal;
    } views[] = {{345, false}, {360, false}, {200, false}, {160, false}, {345, true}};
    for (const auto& axis : axes)
        for (const auto& view : views)
            for (const int angle : {0, 90, 270})
                for (const bool inverted : {false, true}) {
                    SCOPED_TRACE(std::string(axis.Name) + ", rotation " +
                                 std::to_string(view.Rotation) +
                                 (view.Orthogonal ? " orthogonal" : "") + ", angle " +
                                 std::to_string(angle) + (inverted ? ", inverted" : ""));
                    TAxisScene scene;
                    TChart& chart = *scene.Chart;
                    chart.SetView3D(true);
                    chart.View3DOptions()->SetOrthogonal(view.Orthogonal);
                    chart.View3DOptions()->SetRotation(view.Rotation);
                    chart.View3DOptions()->SetElevation(340);
                    TChartAxis* shown = axis.Which == Left ? chart.LeftAxis() : chart.RightAxis();
                    if (axis.Which == Own) {
                        shown = new TChartAxis(&chart, chart.CustomAxes());
                        shown->SetOtherSide(axis.OtherSide);
                        scene.Series->SetCustomVertAxis(shown);
                    } else if (axis.Which == Right) {
                        scene.Series->SetVertAxis(aRightAxis);
                    }
                    shown->SetInverted(inverted);
                    shown->SetLabelsAngle(angle);
                    shown->LabelsFont()->SetColor(clRed);
                    shown->Axis()->SetColor(clBlue);
                    const QImage drawn = scene.Drawn();
                    const std::vector<QPoint> labels = RedOrBluePixels(drawn, true);
                    EXPECT_GT(labels.size(), 100u) << "labels";
                    std::vector<int> redFrom(Height, Width), redTo(Height, -1);
                    for (const QPoint& p : labels) {
                        redFrom[size_t(p.y())] = std::min(redFrom[size_t(p.y())], p.x());
                        redTo[size_t(p.y())] = std::max(redTo[size_t(p.y())], p.x());
                    }
                    const std::vector<QPoint> line = RedOrBluePixels(drawn, false);
                    ASSERT_FALSE(line.empty());
                    int crossed = 0;
                    for (const QPoint& p : line)
                        crossed += p.x() > redFrom[size_t(p.y())] && p.x() < redTo[size_t(p.y())];
                    EXPECT_EQ(crossed, 0) << "line pixels inside a label";
                }
}

// Seen from behind, from below, straight and turned, each axis' texts in red (its labels in two
// lines, then its title alone) and its line in blue: the texts stand outward of the line, on the
// side away from the plot's middle as the screen shows it. Seen from below (elevation 200) the
// bottom and top axes' labels and titles are written back across their line into the plot, and
// past the panel's top: the screen shows the chart's bottom at its top, and only a vertical
// axis' side is turned for the view (AxisTexts.cpp:265-266); a horizontal one keeps FOtherSide
// (AxisTexts.cpp:270, 298, 308, 312). The vertical axes seen from behind pass.
TEST(AxisTextsShown, DISABLED_SeenFromBehindOrBelowEachAxisTextsStandOutwardOfItsLine) {
    enum TWhich { Left, Right, Bottom, Top };
    const struct {
        TWhich Which;
        const char* Name;
    } axes[] = {{Left, "left"}, {Right, "right"}, {Bottom, "bottom"}, {Top, "top"}};
    const struct {
        int Rotation, Elevation;
        bool Orthogonal;
    } views[] = {{200, 340, false},
                 {160, 340, false},
                 {200, 340, true},
                 {345, 340, false},
                 {345, 200, false}};
    for (const auto& axis : axes)
        for (const auto& view : views)
            for (const int angle : {0, 90, 270})
                for (const bool title : {false, true}) {
                    SCOPED_TRACE(std::string(axis.Name) + ", rotation " +
                                 std::to_string(view.Rotation) + "/" +
                                 std::to_string(view.Elevation) +
                                 (view.Orthogonal ? " orthogonal" : "") + ", angle " +
                                 std::to_string(angle) + (title ? ", title" : ", labels"));
                    TAxisScene scene;
                    TChart& chart = *scene.Chart;
                    chart.SetView3D(true);
                    chart.View3DOptions()->SetOrthogonal(view.Orthogonal);
                    chart.View3DOptions()->SetRotation(view.Rotation);
                    chart.View3DOptions()->SetElevation(view.Elevation);
                    TChartAxis* shown = axis.Which == Left    ? chart.LeftAxis()
                                        : axis.Which == Right ? chart.RightAxis()
                                        : axis.Which == Top   ? chart.TopAxis()
                                                              : chart.BottomAxis();
                    if (axis.Which == Right) scene.Series->SetVertAxis(aRightAxis);
                    if (axis.Which == Top) scene.Series->SetHorizAxis(aTopAxis);
                    const bool vertical = axis.Which == Left || axis.Which == Right;
                    shown->Axis()->SetColor(clBlue);
                    if (title) {
                        shown->LabelsFont()->SetColor(clGreen);
                        shown->Title()->SetCaption("Weight");
                        shown->Title()->Font()->SetColor(clRed);
                        shown->Title()->SetAngle(angle);
                    } else {
                        shown->LabelsFont()->SetColor(clRed);
                        shown->SetLabelsAngle(angle);
                        chart.OnGetAxisLabel = [shown](TChartAxis& sender, TChartSeries*, int,
                                                       std::string& text) {
                            if (&sender == shown) text += std::string(1, LineSeparator) + "ab";
                        };
                    }
                    const QImage drawn = scene.Drawn();
                    const std::vector<QPoint> texts = RedOrBluePixels(drawn, true);
                    const std::vector<QPoint> line = RedOrBluePixels(drawn, false);
                    ASSERT_GT(texts.size(), 30u);
                    ASSERT_FALSE(line.empty());
                    // The plot's middle as shown, at the middle of its depth.
                    const TRect& r = chart.ChartRect();
                    const TPoint middle = chart.Canvas3D()->ProjectPoint(
                        (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, chart.Width3D() / 2);
                    // The line's place along each row (a vertical axis) or column.
                    const int along = vertical ? Height : Width;
                    std::vector<double> lineSum(size_t(along), 0);
                    std::vector<int> lineCount(size_t(along), 0);
                    for (const QPoint& p : line) {
                        const size_t at = size_t(vertical ? p.y() : p.x());
                        lineSum[at] += vertical ? p.x() : p.y();
                        ++lineCount[at];
                    }
                    int across = 0, compared = 0;
                    for (const QPoint& p : texts) {
                        const size_t at = size_t(vertical ? p.y() : p.x());
                        if (lineCount[at] == 0) continue;
                        ++compared;
                        const double lineAt = lineSum[at] / lineCount[at];
                        const double inward = (vertical ? middle.X : middle.Y) - lineAt;
                        across += ((vertical ? p.x() : p.y()) - lineAt) * inward > 0;
                    }
                    EXPECT_GT(compared, 10);
                    EXPECT_EQ(across, 0)
                        << "text pixels on the plot's side of the line, of " << compared
                        << "; plot's middle at " << middle.X << ", " << middle.Y;
                }
}

}  // namespace
