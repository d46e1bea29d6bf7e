// The depth axis' labels beside the labels of the other axes, as a real chart draws them: a
// depth label gives way to every other axis' labels, the axes the user adds too, and a side axis
// whose texts wait until after the series keeps it from the first paint on. A click on a label
// takes the axis whose label it is.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Form.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/RedOrBluePixels.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

enum TView { Orthogonal, TurnedLeft, TurnedRight, OrthogonalFromTheLeft, InFrontTurnedLeft };

const char* NameOf(TView v) {
    switch (v) {
        case Orthogonal:
            return "orthogonal";
        case TurnedLeft:
            return "turned 330";
        case TurnedRight:
            return "turned 30";
        case OrthogonalFromTheLeft:
            return "orthogonal at 135";
        case InFrontTurnedLeft:
            return "turned 330, axes in front";
    }
    return "";
}

// A 400 x 300 chart in 3-D in a form, three series titled "Row 1" to "Row 3" along the depth,
// the chosen depth axis shown with red labels, its other labels black.
struct TDepthScene {
    TForm Form{nullptr};
    TChart* Chart = new TChart(&Form);
    TChartAxis* Depth = nullptr;

    TDepthScene(TView view, bool top, bool inverted) {
        RegisterTestChartClasses();
        Form.SetBounds(100, 50, 420, 320);
        Chart->SetParent(&Form);
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(true);
        Chart->Legend()->SetVisible(false);
        TView3DOptions& options = *Chart->View3DOptions();
        if (view == TurnedLeft || view == TurnedRight || view == InFrontTurnedLeft) {
            options.SetOrthogonal(false);
            options.SetRotation(view == TurnedRight ? 30 : 330);
            options.SetElevation(340);
        }
        if (view == OrthogonalFromTheLeft) options.SetOrthoAngle(135);
        if (view == InFrontTurnedLeft) Chart->SetAxisBehind(false);
        for (int k = 0; k < 3; ++k) {
            auto* s = new TTestSeries(&Form);
            Chart->AddSeries(s);
            s->SetTitle("Row " + std::to_string(k + 1));
            for (int i = 0; i <= 10; ++i) s->AddXYPoint(i * 100, i * 1000 + k);
        }
        Depth = top ? Chart->DepthTopAxis() : static_cast<TChartAxis*>(Chart->DepthAxis());
        Depth->SetVisible(true);
        Depth->SetInverted(inverted);
        Depth->LabelsFont()->SetColor(clRed);
    }
};

QImage Drawn(TChart& chart) {
    TBitmap bitmap(400, 300);
    bitmap.SetPixelFormat(pf24bit);
    chart.Draw(bitmap.Canvas(), TRect{0, 0, 400, 300});
    return bitmap.Image().copy();
}

// The left or right axis, drawn again after the series when its wall faces the viewer, wrote
// its texts only then: on the first paint the depth label before it found no label of that
// axis to give way to, and the inverted top depth axis wrote "Row 1" over the left axis'
// "10,000", where every later paint wrote "Row 3" clear above it.
TEST(DepthLabelsGiveWay, TheFirstPaintDrawsWhatARepaintDraws) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const TView view : {OrthogonalFromTheLeft, InFrontTurnedLeft, TurnedRight})
        for (const bool top : {false, true})
            for (const bool inverted : {false, true}) {
                SCOPED_TRACE(std::string(NameOf(view)) + (top ? ", top" : ", bottom") +
                             (inverted ? " depth axis inverted" : " depth axis"));
                TDepthScene scene(view, top, inverted);
                const QImage first = Drawn(*scene.Chart);
                const QImage again = Drawn(*scene.Chart);
                int differ = 0;
                for (int y = 0; y < 300; ++y)
                    for (int x = 0; x < 400; ++x) differ += first.pixel(x, y) != again.pixel(x, y);
                EXPECT_EQ(differ, 0);
            }
}

// The chart as the window shows it, after a repaint.
QImage ShownPicture(TChart& chart) {
    chart.Repaint();
    QImage shown(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const TColor c = ColorToRGB(chart.Canvas()->Pixel(x, y));
            shown.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    return shown;
}

// The user's own axis (blue labels), vertical or horizontal, on either side, carrying every
// series, in each view, beside the bottom and the top depth axis each way up, in a shown form.
// dress sets what else the axis shows before the series take it; check looks at the picture.
void InEveryViewBesideTheUsersAxis(
    const char* name, bool horizontal, bool otherSide,
    const std::function<void(TChartAxis& own)>& dress,
    const std::function<void(TDepthScene& scene, TChartAxis& own)>& check) {
    for (const TView view : {Orthogonal, TurnedLeft, TurnedRight, OrthogonalFromTheLeft})
        for (const bool top : {false, true})
            for (const bool inverted : {false, true}) {
                SCOPED_TRACE(std::string("custom axis ") + name + ", " + NameOf(view) +
                             (top ? ", top" : ", bottom") +
                             (inverted ? " depth axis inverted" : " depth axis"));
                TDepthScene scene(view, top, inverted);
                TChart& chart = *scene.Chart;
                auto* own = new TChartAxis(&chart, chart.CustomAxes());
                own->SetHorizontal(horizontal);
                own->SetOtherSide(otherSide);
                own->LabelsFont()->SetColor(clBlue);
                dress(*own);
                for (int k = 0; k < chart.SeriesCount(); ++k)
                    horizontal ? chart.GetSeries(k)->SetCustomHorizAxis(own)
                               : chart.GetSeries(k)->SetCustomVertAxis(own);
                scene.Form.Show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.Form.Widget()->windowHandle()));
                check(scene, *own);
            }
}

// An axis the user adds beside the plot, vertical or horizontal, on either side, carries every
// series (blue labels): no depth label is written where it writes its labels, nor it where a
// depth label is written, and a click on either's glyphs takes that axis. The custom axes were
// drawn after the depth axes and never looked at: "Row 1" lay over the custom axis' "10,000" at
// the top, over "0" and "1,000" at the bottom right, and a click on the custom axis' glyphs
// there took the depth axis, asked first.
TEST(DepthLabelsGiveWay, ToTheLabelsOfTheUsersOwnAxesAndEachClickTakesItsAxis) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const struct {
        bool Horizontal;
        bool OtherSide;
        const char* Name;
    } customs[] = {{false, false, "left"},
                   {false, true, "right"},
                   {true, false, "bottom"},
                   {true, true, "top"}};
    for (const auto& custom : customs)
        InEveryViewBesideTheUsersAxis(
            custom.Name, custom.Horizontal, custom.OtherSide, [](TChartAxis&) {},
            [](TDepthScene& scene, TChartAxis& own) {
                TChart& chart = *scene.Chart;
                TChartAxis* clicked = nullptr;
                chart.OnClickAxis = [&](TCustomChart&, TChartAxis* a, TMouseButton, TShiftState,
                                        int, int) { clicked = a; };
                const QImage shown = ShownPicture(chart);
                const std::vector<QPoint> red = RedOrBluePixels(shown, true);
                const std::vector<QPoint> blue = RedOrBluePixels(shown, false);
                ASSERT_FALSE(blue.empty());
                int redUnder = 0, blueUnder = 0;
                for (const QPoint& p : red) redUnder += own.LabelContainsPoint(p.x(), p.y());
                for (const QPoint& p : blue)
                    blueUnder += scene.Depth->LabelContainsPoint(p.x(), p.y());
                EXPECT_EQ(redUnder, 0) << "red glyph pixels in the custom axis' labels";
                EXPECT_EQ(blueUnder, 0) << "blue glyph pixels in the depth axis' labels";
                for (const auto& [pixels, axis] :
                     {std::pair{&red, scene.Depth}, std::pair{&blue, &own}}) {
                    int tried = 0, taken = 0;
                    for (size_t i = 0; i < pixels->size();
                         i += std::max<size_t>(1, pixels->size() / 6)) {
                        clicked = nullptr;
                        TUserInput mouse;
                        mouse.Click(&chart, (*pixels)[i]);
                        ++tried;
                        taken += clicked == axis;
                    }
                    EXPECT_EQ(taken, tried) << (axis == &own ? "custom axis" : "depth axis");
                }
            });
}

// The user's own axis with its title shown, its labels turned, inside the plot or beside it:
// no red (depth) glyph pixel touches a blue one (the custom axis' labels and title).
TEST(DepthLabelsGiveWay, ToTheTitleAndTurnedLabelsOfTheUsersOwnAxisWhereverItStands) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const struct {
        bool Horizontal, OtherSide;
        double Percent;
        int Angle;
        QPoint Moved;  // by the chart's label event
        const char* Name;
    } customs[] = {{false, false, 0, 90, {}, "left, turned 90"},
                   {false, true, 0, 90, {}, "right, turned 90"},
                   {true, false, 0, 90, {}, "bottom, turned 90"},
                   {true, true, 0, 90, {}, "top, turned 90"},
                   {false, true, 50, 0, {}, "vertical at 50 %"},
                   {true, true, 50, 0, {}, "horizontal at 50 %"},
                   {false, false, 20, 45, {}, "left at 20 %, turned 45"},
                   {true, true, 20, 45, {}, "top at 20 %, turned 45"},
                   {false, true, 0, 0, {-24, 0}, "right, labels moved 24 px in"},
                   {true, true, 0, 0, {0, 14}, "top, labels moved 14 px down"}};
    for (const auto& custom : customs)
        InEveryViewBesideTheUsersAxis(
            custom.Name, custom.Horizontal, custom.OtherSide,
            [&custom](TChartAxis& own) {
                own.SetPositionPercent(custom.Percent);
                own.SetLabelsAngle(custom.Angle);
                own.Title()->SetCaption("Own axis");
                own.Title()->Font()->SetColor(clBlue);
                if (!custom.Moved.isNull())
                    own.OnDrawLabel = [&custom](TChartAxis&, int& x, int& y, int&, std::string&,
                                                bool&) {
                        x += custom.Moved.x();
                        y += custom.Moved.y();
                    };
            },
            [](TDepthScene& scene, TChartAxis&) {
                const QImage shown = ShownPicture(*scene.Chart);
                const std::vector<QPoint> red = RedOrBluePixels(shown, true);
                const std::vector<QPoint> blue = RedOrBluePixels(shown, false);
                // Every depth label may have given way.
                ASSERT_FALSE(blue.empty());
                std::vector<bool> isBlue(400 * 300);
                for (const QPoint& p : blue) isBlue[size_t(p.y() * 400 + p.x())] = true;
                int touching = 0;
                for (const QPoint& p : red)
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int x = p.x() + dx, y = p.y() + dy;
                            if (x >= 0 && y >= 0 && x < 400 && y < 300 &&
                                isBlue[size_t(y * 400 + x)])
                                ++touching;
                        }
                EXPECT_EQ(touching, 0) << "depth glyphs touching the custom axis' texts";
            });
}

}  // namespace
