// Two points of a 3-D point or bubble series drawn over each other, clicked in a shown, active
// window where both show their size: the chart's click names the point whose pixels the user sees
// there, the one drawn over the other.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <initializer_list>
#include <string>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/ui/Form.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/series/ShownChartPixels.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct TOverlapView {
    const char* Name;
    bool View3D, Orthogonal, BottomInverted;
};

const TOverlapView OverlapViews[] = {
    {"2-D", false, true, false},        {"2-D, bottom inverted", false, true, true},
    {"3-D", true, true, false},         {"3-D, bottom inverted", true, true, true},
    {"turned 3-D", true, false, false}, {"turned 3-D, bottom inverted", true, false, true},
};

}  // namespace

// Two points half a pointer apart (two bubbles, and two large pointers of the point series): in
// the middle of where each alone would show, the picture shows one of them; a click there names
// that one.
TEST(OverlappingPointsClicked, TheClickNamesThePointDrawnOnTop) {
    RegisterTestChartClasses();
    const struct {
        const char* Name;
        std::function<TPoint3DSeries*(TComponent& owner)> Make;
    } kinds[] = {
        {"bubbles",
         [](TComponent& owner) {
             auto* s = new TBubble3DSeries(&owner);
             s->AddBubble(4.5, 5, 5, 1.5);
             s->AddBubble(5.5, 5, 5, 1.5);
             return static_cast<TPoint3DSeries*>(s);
         }},
        {"pointers",
         [](TComponent& owner) {
             auto* s = new TPoint3DSeries(&owner);
             s->Pointer()->SetHorizSize(20);
             s->Pointer()->SetVertSize(20);
             s->AddXYZValues(4.5, 5, 5);
             s->AddXYZValues(5.5, 5, 5);
             return s;
         }},
    };
    for (const auto& kind : kinds)
        for (const TOverlapView& view : OverlapViews) {
            SCOPED_TRACE(std::string(kind.Name) + ", " + view.Name);
            TForm form(nullptr);
            form.SetBounds(100, 50, 420, 320);
            auto* chart = new TChart(&form);
            chart->SetParent(&form);
            chart->SetBounds(0, 0, 400, 300);
            chart->Legend()->SetVisible(false);
            chart->SetView3D(view.View3D);
            chart->View3DOptions()->SetOrthogonal(view.Orthogonal);
            chart->View3DOptions()->SetRotation(view.Orthogonal ? 345 : 330);
            chart->View3DOptions()->SetElevation(view.Orthogonal ? 345 : 340);
            for (TChartAxis* axis : std::initializer_list<TChartAxis*>{
                     chart->LeftAxis(), chart->BottomAxis(), chart->DepthAxis()})
                axis->SetLimits(0, 10);
            chart->BottomAxis()->SetInverted(view.BottomInverted);
            TPoint3DSeries* series = kind.Make(form);
            series->LinePen()->SetVisible(false);
            series->Marks()->SetVisible(false);
            chart->AddSeries(series);
            int clicked = -1;
            chart->OnClickSeries = [&](TCustomChart&, TChartSeries* s, int index, TMouseButton,
                                       TShiftState, int, int) {
                if (s == series) clicked = index;
            };
            form.Show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
            TUserInput::Activate(&form);
            ShownChartPicture(*chart);
            // The pixels of point i: those that follow its colour, drawn alone (the other a null
            // point) or with the other over or under it.
            const TColor own[] = {TColor(0x8040C0), TColor(0xC08040)};
            auto pixelsOf = [&](int i, bool alone) {
                series->SetPointColor(1 - i, alone ? clNone : own[1 - i]);
                series->SetPointColor(i, TColor(0x2040E0));
                const QImage one = ShownChartPicture(*chart);
                series->SetPointColor(i, TColor(0x20E040));
                const QImage other = ShownChartPicture(*chart);
                series->SetPointColor(i, own[i]);
                series->SetPointColor(1 - i, own[1 - i]);
                QImage drawn(one.size(), QImage::Format_Mono);
                drawn.fill(0);
                for (int y = 0; y < one.height(); ++y)
                    for (int x = 0; x < one.width(); ++x)
                        if (one.pixel(x, y) != other.pixel(x, y)) drawn.setPixel(x, y, 1);
                return drawn;
            };
            const QImage alone0 = pixelsOf(0, true), alone1 = pixelsOf(1, true);
            const QImage shown1 = pixelsOf(1, false);
            // Where either point alone would show: the middle of that overlap.
            long sx = 0, sy = 0, n = 0;
            for (int y = 0; y < alone0.height(); ++y)
                for (int x = 0; x < alone0.width(); ++x)
                    if (alone0.pixelIndex(x, y) && alone1.pixelIndex(x, y)) sx += x, sy += y, ++n;
            ASSERT_GT(n, 20) << "the two points do not overlap";
            const QPoint between(int(sx / n), int(sy / n));
            ASSERT_TRUE(alone0.pixelIndex(between) && alone1.pixelIndex(between));
            const int onTop = shown1.pixelIndex(between) ? 1 : 0;
            TUserInput().Click(chart, between);
            EXPECT_EQ(clicked, onTop);
        }
}
