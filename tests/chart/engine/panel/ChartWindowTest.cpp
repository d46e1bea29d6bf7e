// A chart in a shown window, driven by mouse events given to the window as the window system
// would: the left-button drag shows the inverted zoom rectangle in the chart's image and zooms,
// the right button pans, a leftward drag undoes, and a turn of the wheel scrolls. A chart that
// declares a huge size keeps a bounded image of itself. A series with a cursor shows it over
// its points.
#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/GraphicsLimits.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Form.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// A 2-D chart of the given size in a form at (100, 50), the form not shown yet.
TChart* NewChartInForm(TForm& form, int width, int height) {
    RegisterTestChartClasses();
    form.SetBounds(100, 50, 420, 320);
    auto* chart = new TChart(&form);
    chart->SetParent(&form);
    chart->SetBounds(0, 0, width, height);
    chart->SetView3D(false);
    return chart;
}

// A chart of 400 x 300, flat or in 3-D, without a legend, whose axes' labels the tests click.
TChart* NewLabelsChartInForm(TForm& form, bool view3D) {
    TChart* chart = NewChartInForm(form, 400, 300);
    chart->SetView3D(view3D);
    chart->Legend()->SetVisible(false);
    return chart;
}

// Three series of eleven points, their titles "Row 1" to "Row 3": the depth axis' labels.
std::vector<TTestSeries*> AddThreeRows(TForm& form, TChart* chart) {
    std::vector<TTestSeries*> rows;
    for (int k = 0; k < 3; ++k) {
        auto* s = new TTestSeries(&form);
        chart->AddSeries(s);
        s->SetTitle("Row " + std::to_string(k + 1));
        for (int i = 0; i <= 10; ++i) s->AddXYPoint(i * 100, i * 1000 + k);
        rows.push_back(s);
    }
    return rows;
}

// The labels of the axis under test red, those of the others black.
void ColourAxisLabels(std::initializer_list<TChartAxis*> others, TChartAxis* red) {
    for (TChartAxis* a : others) a->LabelsFont()->SetColor(clBlack);
    red->LabelsFont()->SetColor(clRed);
}

// The red labels' pixels in the chart's image (red, or nearly, where the text is smoothed).
std::vector<QPoint> RedLabelPixels(TChart* chart) {
    std::vector<QPoint> drawn;
    for (int y = 0; y < chart->Height(); ++y)
        for (int x = 0; x < chart->Width(); ++x)
            if (const TColor c = ColorToRGB(chart->Canvas()->Pixel(x, y));
                int(c & 0xFF) - int(std::max((c >> 8) & 0xFF, (c >> 16) & 0xFF)) > 120)
                drawn.push_back(QPoint(x, y));
    return drawn;
}

// Real clicks on a dozen of the pixels, spread over them all: each takes the axis (clicked is
// set by the chart's OnClickAxis).
void ExpectEachClickTakesTheAxis(TChart* chart, const std::vector<QPoint>& drawn, TChartAxis* axis,
                                 TChartAxis*& clicked) {
    int tried = 0, taken = 0;
    for (size_t i = 0; i < drawn.size(); i += std::max<size_t>(1, drawn.size() / 12)) {
        clicked = nullptr;
        TUserInput mouse;
        mouse.Click(chart, drawn[i]);
        ++tried;
        if (clicked == axis) ++taken;
    }
    EXPECT_EQ(taken, tried);
}

// Nothing black (another axis' glyphs) within the box of the red labels' pixels.
void ExpectNoBlackAmongTheRedLabels(TChart* chart, const std::vector<QPoint>& red) {
    int left = chart->Width(), top = chart->Height(), right = 0, bottom = 0, black = 0;
    for (const QPoint& p : red) {
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (const TColor c = ColorToRGB(chart->Canvas()->Pixel(x, y));
                (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 200)
                ++black;
    EXPECT_EQ(black, 0) << "black pixels among the red labels, " << left << "," << top << " to "
                        << right << "," << bottom;
}

TEST(ChartWindow, RealMouseEventsZoomPanAndUndo) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    TForm form(nullptr);
    TChart* chart = NewChartInForm(form, 400, 300);
    // Grey, so that the white zoom pen shows over the plot.
    chart->SetColor(clBtnFace);
    chart->Legend()->SetVisible(false);
    auto* s = new TTestSeries(&form);
    chart->AddSeries(s);
    for (int i = 0; i <= 10; ++i) s->AddXYPoint(i, i * i);
    int zooms = 0, scrolls = 0, undos = 0;
    chart->OnZoom = [&](TObject*) { ++zooms; };
    chart->OnScroll = [&](TObject*) { ++scrolls; };
    chart->OnUndoZoom = [&](TObject*) { ++undos; };

    form.Show();
    QWindow* window = form.Widget()->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    chart->Repaint();
    const TRect r = chart->ChartRect();
    ASSERT_GT(r.Width(), 200);
    const QPoint start(r.Left + 30, r.Top + 30);
    const QPoint end(r.Left + 150, r.Top + 120);
    // A point on the rectangle's bottom edge (the last row inside its corners), in the plot's
    // grey.
    const int edgeX = r.Left + 100;
    const TColor before = chart->Canvas()->Pixel(edgeX, end.y() - 1);
    ASSERT_EQ(before, ColorToRGB(clBtnFace));

    TUserInput mouse;
    mouse.Press(&form, start);
    mouse.Move(&form, QPoint(r.Left + 80, r.Top + 70));
    mouse.Move(&form, end);
    EXPECT_TRUE(chart->Zoom()->Active);
    EXPECT_EQ(chart->Zoom()->X1, end.x());
    // The frame shows in the zoom pen's white; inside it the plot is untouched.
    EXPECT_EQ(chart->Canvas()->Pixel(edgeX, end.y() - 1), clWhite);
    EXPECT_EQ(chart->Canvas()->Pixel(edgeX, end.y() - 3), before);
    mouse.Release(&form, end);
    EXPECT_FALSE(chart->Zoom()->Active);
    EXPECT_EQ(chart->Canvas()->Pixel(edgeX, end.y() - 1), before);  // drawn again: gone
    EXPECT_EQ(zooms, 1);
    EXPECT_TRUE(chart->Zoomed());
    const double zoomedMin = chart->BottomAxis()->Minimum();
    EXPECT_GT(zoomedMin, 0);

    chart->Repaint();
    mouse.Press(&form, QPoint(r.Left + 100, r.Top + 100), Qt::RightButton);
    mouse.Move(&form, QPoint(r.Left + 60, r.Top + 100));
    mouse.Release(&form, QPoint(r.Left + 60, r.Top + 100), Qt::RightButton);
    EXPECT_EQ(scrolls, 1);
    EXPECT_GT(chart->BottomAxis()->Minimum(), zoomedMin);  // dragged left: later values come in

    chart->Repaint();
    mouse.Press(&form, end);
    mouse.Move(&form, start);
    mouse.Release(&form, start);
    EXPECT_EQ(undos, 1);
    EXPECT_FALSE(chart->Zoomed());
    EXPECT_TRUE(chart->BottomAxis()->Automatic());

    chart->Repaint();
    const double top = chart->LeftAxis()->Maximum();
    const double range = top - chart->LeftAxis()->Minimum();
    mouse.Wheel(chart, QPoint(r.Left + 50, r.Top + 50), -120);
    EXPECT_NEAR(chart->LeftAxis()->Maximum(), top + 0.03 * range, 1e-9 * range);
}

// A chart window of 40000 x 20000 pixels (as a file may declare it) would take 3.2 GB for its
// image and as much for the drawing buffer. Both keep the top-left part within MaxRasterPixels,
// in the chart's proportions; the chart lays out and paints in that part, and its copies as a
// picture are no larger.
TEST(ChartWindow, AHugeChartWindowKeepsABoundedImageAndPaintsInIt) {
    TForm form(nullptr);
    TChart* chart = NewChartInForm(form, 40000, 20000);
    chart->SetColor(clBtnFace);
    chart->BackWall()->SetTransparent(false);
    chart->BackWall()->SetColor(clYellow);
    auto* s = new TTestSeries(&form);
    chart->AddSeries(s);
    for (int i = 0; i <= 10; ++i) s->AddXYPoint(i, i * i);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
    chart->Repaint();

    const TSize kept = BoundedRasterSize(40000, 20000);
    EXPECT_EQ((TSize{chart->Canvas()->Width(), chart->Canvas()->Height()}), kept);
    auto* surface = dynamic_cast<TTeeCanvas3D*>(chart->Canvas3D());
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(surface->BufferBitmap(), nullptr);
    EXPECT_LE(int64_t(surface->BufferBitmap()->Width()) * surface->BufferBitmap()->Height(),
              MaxRasterPixels);
    const TRect r = chart->ChartRect();
    EXPECT_GT(r.Width(), kept.cx / 2);
    EXPECT_GT(r.Height(), kept.cy / 2);
    EXPECT_LE(r.Right, kept.cx);
    EXPECT_LE(r.Bottom, kept.cy);
    EXPECT_EQ(chart->Canvas()->Pixel(r.Left + 7, r.Top + 7), ColorToRGB(clYellow));
    EXPECT_EQ(chart->Canvas()->Pixel(2, 2), ColorToRGB(clBtnFace));

    const std::unique_ptr<TBitmap> copy = chart->RenderToBitmap();
    EXPECT_EQ((TSize{copy->Width(), copy->Height()}), kept);
}

// The mouse moved over a point of a series with a cursor of its own shows that cursor and tells
// the series it entered; moved off, the chart's cursor comes back and the series hears it left.
// A series leaving the chart while its cursor shows gives the chart its own cursor back.
TEST(ChartWindow, ASeriesCursorShowsOverItsPointsOnly) {
    TForm form(nullptr);
    TChart* chart = NewChartInForm(form, 400, 300);
    chart->Legend()->SetVisible(false);
    auto* s = new TPointSeries(&form);
    chart->AddSeries(s);
    for (int i = 0; i <= 4; ++i) s->AddXYPoint(i, i);
    s->SetCursor(crHandPoint);
    std::vector<std::string> events;
    s->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
    s->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
    form.Show();
    QWindow* window = form.Widget()->windowHandle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    chart->Repaint();
    const QPoint on(s->PointXPixel(2), s->PointYPixel(2));
    const QPoint off(on.x() + 30, on.y() + 40);
    TUserInput mouse;
    mouse.Move(chart, off);
    EXPECT_EQ(chart->Widget()->cursor().shape(), Qt::ArrowCursor);
    mouse.Move(chart, on);
    EXPECT_EQ(chart->Widget()->cursor().shape(), Qt::PointingHandCursor);
    mouse.Move(chart, off);
    EXPECT_EQ(chart->Widget()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "leave"}));
    mouse.Move(chart, on);
    ASSERT_EQ(chart->Cursor(), crHandPoint);
    chart->RemoveSeries(s);
    EXPECT_EQ(chart->Cursor(), crDefault);
}

// The chart's OnClickSeries is never handed the series that its own OnClick just freed.
TEST(ChartWindow, ASeriesFreedByItsOwnClickIsNotHandedOn) {
    TForm form(nullptr);
    TChart* chart = NewChartInForm(form, 400, 300);
    chart->Legend()->SetVisible(false);
    auto* kept = new TPointSeries(&form);
    auto* clicked = new TPointSeries(&form);
    for (TPointSeries* s : {kept, clicked}) {
        chart->AddSeries(s);
        for (int i = 0; i <= 4; ++i) s->AddXYPoint(i, s == kept ? 4 - i : i);
    }
    clicked->OnClick = [](TChartSeries& self, int, TMouseButton, TShiftState, int, int) {
        delete &self;
    };
    std::vector<const TChartSeries*> handed;
    chart->OnClickSeries = [&](TCustomChart&, TChartSeries* s, int, TMouseButton, TShiftState, int,
                               int) { handed.push_back(s); };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
    chart->Repaint();
    const QPoint on(clicked->PointXPixel(0), clicked->PointYPixel(0));
    TUserInput mouse;
    mouse.Click(chart, on);
    chart->Repaint();
    ASSERT_EQ(chart->SeriesCount(), 1);
    // Told of nothing, or of a series the chart still holds.
    for (const TChartSeries* s : handed) EXPECT_TRUE(s == nullptr || s == chart->GetSeries(0));
}

// A custom axis freed by OnAllowScroll while the wheel or a pan moves the axes is neither read nor
// written after (seen under valgrind); the axes left scroll and the chart paints.
TEST(ChartWindow, AnAxisFreedWhileTheAxesScrollIsLeftAlone) {
    for (const bool wheel : {true, false}) {
        TForm form(nullptr);
        TChart* chart = NewChartInForm(form, 400, 300);
        chart->Legend()->SetVisible(false);
        auto* s = new TTestSeries(&form);
        chart->AddSeries(s);
        for (int i = 0; i <= 10; ++i) s->AddXYPoint(i, i * i);
        auto* freed = new TChartAxis(chart, chart->CustomAxes());
        auto* kept = new TChartAxis(chart, chart->CustomAxes());
        freed->SetLimits(0, 10);
        kept->SetLimits(0, 10);
        chart->OnAllowScroll = [&](TChartAxis& axis, double&, double&, bool&) {
            if (freed && &axis == chart->LeftAxis()) {
                delete freed;
                freed = nullptr;
            }
        };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
        chart->Repaint();
        const TRect r = chart->ChartRect();
        TUserInput mouse;
        if (wheel) {
            mouse.Wheel(chart, QPoint(r.Left + 50, r.Top + 50), -120);
        } else {
            mouse.Press(&form, QPoint(r.Left + 50, r.Top + 50), Qt::RightButton);
            mouse.Move(&form, QPoint(r.Left + 50, r.Top + 90));
            mouse.Release(&form, QPoint(r.Left + 50, r.Top + 90), Qt::RightButton);
        }
        ASSERT_EQ(freed, nullptr);
        EXPECT_GT(kept->Minimum(), 0) << (wheel ? "wheel" : "pan");
        chart->Repaint();
    }
}

// A click on the labels of an axis takes that axis, as a click on its line does: the chart tells
// OnClickAxis of the axis under the labels, on either side of the chart, flat or in 3-D. The band
// from the labels' position to the line holds only the ticks; the texts lie beyond it, and the
// labels at the axis' ends reach past its ends.
TEST(ChartWindow, AClickOnAnAxisLabelTakesTheAxis) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const bool view3D : {false, true})
        for (const bool otherSide : {false, true}) {
            SCOPED_TRACE(std::string(view3D ? "3-D, " : "flat, ") +
                         (otherSide ? "right and top" : "left and bottom"));
            TForm form(nullptr);
            TChart* chart = NewLabelsChartInForm(form, view3D);
            auto* s = new TTestSeries(&form);
            chart->AddSeries(s);
            s->SetHorizAxis(otherSide ? aTopAxis : aBottomAxis);
            s->SetVertAxis(otherSide ? aRightAxis : aLeftAxis);
            for (int i = 0; i <= 10; ++i) s->AddXYPoint(i * 100, i * 1000);
            TChartAxis* clicked = nullptr;
            chart->OnClickAxis = [&](TCustomChart&, TChartAxis* a, TMouseButton, TShiftState, int,
                                     int) { clicked = a; };
            form.Show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
            TChartAxis* vertical = otherSide ? chart->RightAxis() : chart->LeftAxis();
            TChartAxis* horizontal = otherSide ? chart->TopAxis() : chart->BottomAxis();
            for (TChartAxis* axis : {vertical, horizontal}) {
                SCOPED_TRACE(axis == vertical ? "vertical axis" : "horizontal axis");
                vertical->LabelsFont()->SetColor(clBlack);
                horizontal->LabelsFont()->SetColor(clBlack);
                axis->LabelsFont()->SetColor(clRed);
                chart->Repaint();
                const std::vector<QPoint> drawn = RedLabelPixels(chart);
                ASSERT_FALSE(drawn.empty());
                ExpectEachClickTakesTheAxis(chart, drawn, axis, clicked);
            }
            // The line itself is still taken.
            if (!view3D)
                for (TChartAxis* axis : {vertical, horizontal}) {
                    clicked = nullptr;
                    const int along = (axis->StartPos() + axis->EndPos()) / 2;
                    TUserInput mouse;
                    mouse.Click(chart, axis->Horizontal() ? QPoint(along, axis->AxisPosition())
                                                          : QPoint(axis->AxisPosition(), along));
                    EXPECT_EQ(clicked, axis);
                }
        }
}

// A click on an axis' labels takes the axis whatever the labels' settings: the depth axis' labels
// in 3-D, the left axis' labels on two alternate rows and the bottom axis' labels written
// upright. Red labels, clicked on a dozen of their pixels. The depth axis writes its labels by a
// way of its own (along its row, in depth), which must keep their boxes for the click as the
// other axes do.
TEST(ChartWindow, AClickOnAnAxisLabelTakesTheAxisWhateverItsLabelSettings) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    enum TWhich { Depth, AlternateLeft, UprightBottom };
    for (const TWhich which : {Depth, AlternateLeft, UprightBottom}) {
        SCOPED_TRACE(which == Depth           ? "depth axis"
                     : which == AlternateLeft ? "left axis, alternate rows"
                                              : "bottom axis, upright");
        TForm form(nullptr);
        TChart* chart = NewLabelsChartInForm(form, which == Depth);
        TChartAxis* axis = which == Depth           ? static_cast<TChartAxis*>(chart->DepthAxis())
                           : which == AlternateLeft ? chart->LeftAxis()
                                                    : chart->BottomAxis();
        AddThreeRows(form, chart);
        if (which == Depth) axis->SetVisible(true);
        if (which == AlternateLeft) axis->SetLabelsAlternate(true);
        if (which == UprightBottom) axis->SetLabelsAngle(90);
        ColourAxisLabels(
            {chart->LeftAxis(), chart->BottomAxis(), static_cast<TChartAxis*>(chart->DepthAxis())},
            axis);
        TChartAxis* clicked = nullptr;
        chart->OnClickAxis = [&](TCustomChart&, TChartAxis* a, TMouseButton, TShiftState, int,
                                 int) { clicked = a; };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
        chart->Repaint();
        const std::vector<QPoint> drawn = RedLabelPixels(chart);
        ASSERT_FALSE(drawn.empty());
        ExpectEachClickTakesTheAxis(chart, drawn, axis, clicked);
    }
}

// The depth axis drawn at the top, inverted or in a turned view, wrote its first row's label
// ("Row 1", red) over the left axis' top label ("10,000", black): their glyphs mixed, and a
// click on the red label took the left axis, whose label box holds those pixels and is asked
// first, since a depth label was left out where it met the horizontal axes' labels only. Now it
// gives way to every axis' labels written before it: in the orthogonal view a row further back
// stands clear above "10,000" (the last row inverted, as the first one upright); in the turned
// view every row's label lies over "10,000" and none is written.
TEST(ChartWindow, AClickOnTheTopDepthAxisLabelsTakesThatAxisInvertedOrTurned) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const bool inverted : {false, true})
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(std::string(inverted ? "inverted" : "upright") +
                         (turned ? ", turned view" : ", orthogonal view"));
            TForm form(nullptr);
            TChart* chart = NewLabelsChartInForm(form, true);
            if (turned) {
                chart->View3DOptions()->SetOrthogonal(false);
                chart->View3DOptions()->SetRotation(330);
                chart->View3DOptions()->SetElevation(340);
            }
            AddThreeRows(form, chart);
            TChartAxis* axis = chart->DepthTopAxis();
            axis->SetVisible(true);
            axis->SetInverted(inverted);
            ColourAxisLabels({chart->LeftAxis(), chart->BottomAxis(),
                              static_cast<TChartAxis*>(chart->DepthAxis())},
                             axis);
            TChartAxis* clicked = nullptr;
            chart->OnClickAxis = [&](TCustomChart&, TChartAxis* a, TMouseButton, TShiftState, int,
                                     int) { clicked = a; };
            form.Show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
            chart->Repaint();
            const std::vector<QPoint> drawn = RedLabelPixels(chart);
            // In the orthogonal view a label is written, and nothing but another label's glyphs
            // is black beside it.
            if (!turned) {
                ASSERT_FALSE(drawn.empty());
                ExpectNoBlackAmongTheRedLabels(chart, drawn);
            }
            ExpectEachClickTakesTheAxis(chart, drawn, axis, clicked);
        }
}

// The depth axis drawn at the top and inverted gives way to the top label ("10,000", black) of a
// custom vertical axis standing where the left axis would: custom axes come after the depth axis in
// the chart's list, and a depth label gives way to every other axis' labels all the same.
TEST(ChartWindow, TheTopDepthAxisLabelsGiveWayToACustomAxisLabels) {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        TForm form(nullptr);
        TChart* chart = NewLabelsChartInForm(form, true);
        auto* custom = new TChartAxis(chart, chart->CustomAxes());
        chart->LeftAxis()->SetVisible(false);
        // Room for the custom axis' labels, which the chart keeps none for.
        chart->SetMarginUnits(muPixels);
        chart->SetMarginLeft(50);
        for (TTestSeries* s : AddThreeRows(form, chart)) s->SetCustomVertAxis(custom);
        TChartAxis* axis = chart->DepthTopAxis();
        axis->SetVisible(true);
        axis->SetInverted(inverted);
        ColourAxisLabels(
            {custom, chart->BottomAxis(), static_cast<TChartAxis*>(chart->DepthAxis())}, axis);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
        chart->Repaint();
        const std::vector<QPoint> drawn = RedLabelPixels(chart);
        ASSERT_FALSE(drawn.empty());
        ExpectNoBlackAmongTheRedLabels(chart, drawn);
    }
}

}  // namespace
