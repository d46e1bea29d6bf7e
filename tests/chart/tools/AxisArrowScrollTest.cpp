// The axis arrows and the axis scroll on the bench: where an arrow is hit, how far and which way
// a click scrolls (the opposite axis too when a series spans both), what OnAllowScroll can
// refuse, a percentage of 0 and a hidden axis; dragging an axis line, with the sign of every
// orientation and inversion, paired axes moved once, and no zoom from the press.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/axis/AxisArrowTool.h"
#include "chart/tools/axis/AxisScrollTool.h"
#include "platform/classes/Cursors.h"
#include "platform/ui/Form.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ComponentText.h"

namespace {

struct TLimits {
    double Min, Max;
};
TLimits LimitsOf(const TChartAxis& axis) { return {axis.Minimum(), axis.Maximum()}; }

struct AxisArrowToolTest : ::testing::Test {
    TToolBench bench;
    TAxisArrowTool* arrows = bench.AddTool<TAxisArrowTool>();
    TPointSeries* series = bench.AddSeries({{10, 10}, {90, 90}});
    std::vector<bool> clicks;
    AxisArrowToolTest() {
        arrows->SetAxis(&bench.Bottom());
        arrows->OnClick = [this](TAxisArrowTool*, bool atStart) { clicks.push_back(atStart); };
    }
    // A point along the bottom axis line, `along` pixels from its start (negative: from its end).
    TPoint OnAxis(int along) {
        const TChartAxis& a = bench.Bottom();
        return TPoint{along >= 0 ? a.StartPos() + along : a.EndPos() + along, a.AxisPosition()};
    }
    void Click(TPoint p, TMouseButton button = mbLeft) {
        bench.Press(p.X, p.Y, button);
        bench.Release(p.X, p.Y, button);
    }
};

TEST_F(AxisArrowToolTest, TheArrowsAreHitStrictlyWithinTheirLengthNearTheLine) {
    bench.Render();
    const struct {
        int Along, Across;
        TAxisArrowToolPosition Position;
        TAxisArrowTool::TArrow Expected;
    } cases[] = {
        {1, 0, aaBoth, TAxisArrowTool::arStart},  {15, 2, aaBoth, TAxisArrowTool::arStart},
        {0, 0, aaBoth, TAxisArrowTool::arNone},   {16, 0, aaBoth, TAxisArrowTool::arNone},
        {8, 3, aaBoth, TAxisArrowTool::arNone},   {8, -2, aaBoth, TAxisArrowTool::arStart},
        {-1, 0, aaBoth, TAxisArrowTool::arEnd},   {-15, 0, aaBoth, TAxisArrowTool::arEnd},
        {-16, 0, aaBoth, TAxisArrowTool::arNone}, {8, 0, aaEnd, TAxisArrowTool::arNone},
        {-8, 0, aaStart, TAxisArrowTool::arNone}, {-8, 0, aaEnd, TAxisArrowTool::arEnd},
    };
    for (const auto& c : cases) {
        arrows->SetPosition(c.Position);
        const TPoint p = OnAxis(c.Along);
        EXPECT_EQ(arrows->ArrowAtPoint(p.X, p.Y + c.Across), c.Expected)
            << c.Along << "," << c.Across << " position " << c.Position;
    }
}

TEST_F(AxisArrowToolTest, AClickScrollsByItsPercentageTowardsTheArrowOrAway) {
    const struct {
        bool AtStart, Inverted;
        int Percent;
        double Offset;
    } cases[] = {{true, false, 10, 10},
                 {false, false, 10, -10},
                 {true, true, 10, -10},
                 {false, true, 25, 25},
                 {true, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.AtStart << ", inverted " << c.Inverted
                                        << ", " << c.Percent << "%");
        bench.Bottom().SetLimits(0, 100);
        arrows->SetScrollInverted(c.Inverted);
        arrows->SetScrollPercent(c.Percent);
        bench.Render();
        clicks.clear();
        Click(OnAxis(c.AtStart ? 8 : -8), mbRight);  // any button
        EXPECT_DOUBLE_EQ(bench.Bottom().Minimum(), c.Offset);
        EXPECT_DOUBLE_EQ(bench.Bottom().Maximum(), 100 + c.Offset);
        EXPECT_EQ(clicks, c.Percent ? std::vector<bool>{c.AtStart} : std::vector<bool>{});
        // The move over an arrow shows the hand whatever the percentage.
        bench.Chart().SetCursor(crDefault);
        bench.Move(OnAxis(8).X, OnAxis(8).Y);
        EXPECT_EQ(bench.Chart().Cursor(), crHandPoint);
    }
}

TEST_F(AxisArrowToolTest, OnAllowScrollMayRefuseAndAPairedAxisFollows) {
    series->SetHorizAxis(aBothHorizAxis);
    bench.Top().SetLimits(0, 100);
    int scrolled = 0;
    bench.Chart().OnScroll = [&](TObject*) { ++scrolled; };
    std::vector<std::string> asked;
    bool allow = false;
    bench.Chart().OnAllowScroll = [&](TChartAxis&, double& aMin, double& aMax, bool& allowed) {
        asked.push_back(std::to_string(int(aMin)) + ".." + std::to_string(int(aMax)));
        allowed = allow;
    };
    bench.Render();
    Click(OnAxis(8));
    EXPECT_EQ(asked, std::vector<std::string>{"10..110"});
    EXPECT_EQ(LimitsOf(bench.Bottom()).Min, 0);
    EXPECT_EQ(LimitsOf(bench.Top()).Min, 0);
    EXPECT_EQ(scrolled, 0);
    allow = true;
    Click(OnAxis(8));
    EXPECT_EQ(LimitsOf(bench.Bottom()).Min, 10);
    EXPECT_EQ(LimitsOf(bench.Top()).Min, 10);
    EXPECT_EQ(scrolled, 1);
}

// On a logarithmic axis a click scrolls the range the axis shows and keeps it above zero, as the
// axis scroll tool does: the end arrow of an axis showing 1 .. 1000 must not take its minimum to
// 1 - 99.9, where no logarithm exists and the series' points leave the plot.
TEST_F(AxisArrowToolTest, OnALogarithmicAxisTheArrowsKeepTheRangeAboveZero) {
    for (TChartAxis* axis : {&bench.Bottom(), &bench.Left()}) {
        SCOPED_TRACE(axis->Horizontal() ? "bottom" : "left");
        arrows->SetAxis(axis);
        axis->SetLogarithmic(true);
        axis->SetLimits(1, 1000);
        bench.Render();
        for (const bool atEnd : {true, true, false, true}) {
            // Taken where drawn now: the left axis moves as its labels' width changes.
            const int along = (axis->StartPos() + axis->EndPos()) / 2;
            const int arrow = atEnd ? axis->EndPos() - 8 : axis->StartPos() + 8;
            const double middle = axis->ValueAtPixel(along);
            // The range shown, as ratios: the step is that share of it, towards the end arrow's
            // smaller values as on a linear axis.
            const double decades = std::log10(axis->Maximum() / axis->Minimum());
            const double step = (atEnd ? -1 : 1) * arrows->ScrollPercent() / 100.0 * decades;
            Click(axis->Horizontal() ? TPoint{arrow, axis->AxisPosition()}
                                     : TPoint{axis->AxisPosition(), arrow});
            bench.Render();
            EXPECT_GT(axis->Minimum(), 0);
            EXPECT_GT(axis->Maximum(), axis->Minimum());
            // The value in the middle of the axis moved by that share of the range shown.
            const double now = axis->ValueAtPixel(along);
            EXPECT_TRUE(std::isfinite(now)) << now;
            EXPECT_NEAR(std::log10(now / middle), step, 1e-3) << now << " " << middle;
        }
        axis->SetLogarithmic(false);
        axis->SetLimits(0, 100);
    }
    EXPECT_EQ(clicks.size(), 8u);
}

// A logarithmic axis over a range whose ratio is past the largest double (a chart read from a
// file, 1e-200 to 1e200): an arrow still steps it by a share of the decades shown and keeps both
// limits finite. Cause as read: AxisRangeShift.cpp:14 takes the ratio high / low, which is
// infinite here, so the factor and the limits become infinite (or the step is lost).
TEST_F(AxisArrowToolTest, OnALogAxisOfAVastRangeTheArrowStepsAndKeepsTheLimitsFinite) {
    TChartAxis* axis = &bench.Bottom();
    arrows->SetAxis(axis);
    axis->SetLogarithmic(true);
    axis->SetLimits(1e-200, 1e200);
    bench.Render();
    Click(TPoint{axis->StartPos() + 8, axis->AxisPosition()});
    bench.Render();
    EXPECT_TRUE(std::isfinite(axis->Minimum()) && std::isfinite(axis->Maximum()))
        << axis->Minimum() << " " << axis->Maximum();
    // The start arrow moves towards larger values, by ScrollPercent of the 400 decades.
    const double step = arrows->ScrollPercent() / 100.0 * 400;
    EXPECT_NEAR(std::log10(axis->Minimum()), -200 + step, 1e-6) << axis->Minimum();
    EXPECT_NEAR(std::log10(axis->Maximum()), 200 + step, 1e-6) << axis->Maximum();
    axis->SetLogarithmic(false);
    axis->SetLimits(0, 100);
}

TEST_F(AxisArrowToolTest, AHiddenAxisTakesNoClickAndNoAxisDrawsNoArrows) {
    bench.Render();
    const TPoint p = OnAxis(8);
    bench.Bottom().SetVisible(false);
    Click(p);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(bench.Bottom().Minimum(), 0);
    bench.Bottom().SetVisible(true);

    arrows->SetActive(false);
    bench.Render();
    const std::vector<uint8_t> without = bench.FrontPixels();
    arrows->SetActive(true);
    bench.Render();
    EXPECT_NE(bench.FrontPixels(), without);
    arrows->SetAxis(nullptr);
    arrows->SetParentChart(&bench.Chart());
    bench.Render();
    EXPECT_EQ(bench.FrontPixels(), without);
}

// A length from a file beyond the largest pixel coordinate still points the arrow at its end
// from inside the axis: the whole axis line is its shaft and takes the click.
TEST_F(AxisArrowToolTest, AHugeLengthFromAFileSpansTheAxis) {
    arrows->SetPosition(aaStart);
    arrows->Brush()->SetColor(clRed);
    arrows->Pen()->SetColor(clRed);
    std::string text = StreamText(*arrows);
    text.insert(text.find('\n') + 1, "  Length = 2147483647\n");
    ReadText(text, *arrows);
    bench.Render();
    const TPoint middle = OnAxis((bench.Bottom().EndPos() - bench.Bottom().StartPos()) / 2);
    EXPECT_EQ(bench.FrontPixel(middle.X, middle.Y), clRed);
    Click(middle);
    EXPECT_EQ(clicks, std::vector<bool>{true});
}

// In a 3-D view the arrows are drawn at the axis' depth and projected: seen turned, a real click
// on an arrow as drawn finds it, as in the plain view.
TEST(AxisArrowToolTurnedView, AClickOnAnArrowAsDrawnFindsIt) {
    const struct {
        int Rotation, Elevation;
        bool Orthogonal, OtherSide;
    } views[] = {{345, 345, true, false}, {345, 345, true, true},  {330, 340, false, false},
                 {330, 340, false, true}, {20, 330, false, false}, {300, 20, false, true}};
    for (const auto& v : views) {
        SCOPED_TRACE(testing::Message()
                     << "view " << v.Rotation << "/" << v.Elevation
                     << (v.Orthogonal ? " orthogonal" : "") << (v.OtherSide ? ", top axis" : ""));
        TForm form(nullptr);
        form.SetBounds(100, 50, 420, 320);
        auto* chart = new TChart(&form);
        chart->SetParent(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->Legend()->SetVisible(false);
        chart->SetView3D(true);
        chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
        chart->View3DOptions()->SetRotation(v.Rotation);
        chart->View3DOptions()->SetElevation(v.Elevation);
        auto* series = new TPointSeries(&form);
        chart->AddSeries(series);
        series->AddXYPoint(0, 0);
        series->AddXYPoint(100, 100);
        if (v.OtherSide) series->SetHorizAxis(aTopAxis);
        auto* arrows = new TAxisArrowTool(&form);
        arrows->SetParentChart(chart);
        arrows->SetAxis(v.OtherSide ? chart->TopAxis() : chart->BottomAxis());
        // As wide as the band a click finds it in (3 pixels either side of the axis line).
        arrows->SetHeadWidth(4);
        arrows->SetLength(60);
        arrows->SetSizePercent(100);
        arrows->Pen()->SetVisible(false);
        arrows->SetScrollPercent(1);
        int found = 0;
        arrows->OnClick = [&](TAxisArrowTool*, bool) { ++found; };
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
        auto picture = [&] {
            chart->Repaint();
            return chart->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        arrows->Brush()->SetColor(TColor(0x2040E0));
        const QImage one = picture();
        arrows->Brush()->SetColor(TColor(0x20E040));
        const QImage other = picture();
        int made = 0, missed = 0;
        for (int y = 2; y < one.height() - 2; ++y)
            for (int x = 2; x < one.width() - 2; ++x) {
                const QPoint p(x, y);
                // The arrows' own pixels, inside a patch of them, every 5th along the diagonals.
                if ((x + y) % 5 || one.pixel(p) == other.pixel(p)) continue;
                bool inside = true;
                for (int d = -1; d <= 1 && inside; ++d)
                    inside = one.pixel(p + QPoint(d, 1)) == one.pixel(p) &&
                             one.pixel(p + QPoint(d, -1)) == one.pixel(p) &&
                             one.pixel(p + QPoint(d, 0)) == one.pixel(p);
                if (!inside) continue;
                ++made;
                const int before = found;
                TUserInput().Click(chart, p);
                missed += found == before;
            }
        EXPECT_GT(made, 0);
        EXPECT_EQ(missed, 0) << "of " << made;
    }
}

struct AxisScrollToolTest : ::testing::Test {
    TToolBench bench;
    TAxisScrollTool* scroll = bench.AddTool<TAxisScrollTool>();
    TPointSeries* series = bench.AddSeries({{10, 10}, {90, 90}});
    // A point on the axis line, halfway along it.
    TPoint OnAxis(const TChartAxis& a) {
        const int mid = (a.StartPos() + a.EndPos()) / 2;
        return a.Horizontal() ? TPoint{mid, a.AxisPosition() + 1}
                              : TPoint{a.AxisPosition() - 1, mid};
    }
};

TEST_F(AxisScrollToolTest, ADragScrollsTheAxisByThePixelsMovedWithTheSignOfItsKind) {
    // Moving the mouse 25 pixels right (horizontal) or down (vertical).
    const struct {
        bool Vertical, Inverted, ScrollInverted;
        int Sign;  // of the change of the axis limits
    } cases[] = {{false, false, false, -1}, {false, true, false, 1}, {false, false, true, 1},
                 {false, true, true, -1},   {true, false, false, 1}, {true, true, false, -1},
                 {true, false, true, -1},   {true, true, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "vertical " << c.Vertical << ", inverted " << c.Inverted
                                        << ", scroll inverted " << c.ScrollInverted);
        TChartAxis& axis = c.Vertical ? bench.Left() : bench.Bottom();
        bench.Bottom().SetLimits(0, 100);
        bench.Left().SetLimits(0, 100);
        axis.SetInverted(c.Inverted);
        scroll->SetScrollInverted(c.ScrollInverted);
        bench.Render();
        const TPoint p = OnAxis(axis);
        const double step = 100.0 * 25 / axis.AxisSize();
        if (c.Vertical)
            bench.Drag(p.X, p.Y, p.X, p.Y + 25);
        else
            bench.Drag(p.X, p.Y, p.X + 25, p.Y);
        EXPECT_NEAR(axis.Minimum(), c.Sign * step, 1e-9);
        EXPECT_NEAR(axis.Maximum(), 100 + c.Sign * step, 1e-9);
        EXPECT_FALSE(bench.Chart().Zoom()->Active);
        EXPECT_FALSE(bench.Chart().Zoomed());
        axis.SetInverted(false);
    }
}

// On a logarithmic axis the value under the mouse stays under it, and however far the axis is
// dragged its minimum stays above zero (the range moved by a difference went below zero after
// a short drag, where the axis shows nothing).
TEST_F(AxisScrollToolTest, ALogarithmicAxisFollowsTheMouseAndStaysAboveZero) {
    for (TChartAxis* axis : {&bench.Left(), &bench.Bottom()}) {
        SCOPED_TRACE(axis->Horizontal() ? "bottom" : "left");
        axis->SetLogarithmic(true);
        axis->SetLimits(1, 1000);
        bench.Render();
        const TPoint p = OnAxis(*axis);
        const int along = axis->Horizontal() ? p.X : p.Y;
        const double held = axis->ValueAtPixel(along);
        if (axis->Horizontal())
            bench.Drag(p.X, p.Y, p.X + 25, p.Y);
        else
            bench.Drag(p.X, p.Y, p.X, p.Y + 25);
        bench.Render();
        // Within the ratio of a pixel.
        const double pixelRatio = std::pow(1000.0, 1.0 / axis->AxisSize());
        EXPECT_NEAR(std::log(axis->ValueAtPixel(along + 25)), std::log(held), std::log(pixelRatio));
        for (const int by : {-150, 300}) {
            const TPoint q = OnAxis(*axis);
            if (axis->Horizontal())
                bench.Drag(q.X, q.Y, q.X + by, q.Y);
            else
                bench.Drag(q.X, q.Y, q.X, q.Y + by);
            bench.Render();
            EXPECT_GT(axis->Minimum(), 0) << by;
            EXPECT_GT(axis->Maximum() / axis->Minimum(), 999) << by;
            EXPECT_LT(axis->Maximum() / axis->Minimum(), 1001) << by;
        }
        axis->SetLogarithmic(false);
        axis->SetLimits(0, 100);
    }
}

// Seen turned, an axis line is drawn shortened and slanted: a value taken on the line as drawn
// and dragged along it to where another value is drawn must end up drawn there, as it does flat
// (where it does, to the pixel). In a view turned by 60 degrees the value taken ended some 17
// pixels short of the mouse on a drag of about 45, the move counted along the flat x (or y) and
// shared over the axis' flat length. Each axis inverted too.
TEST_F(AxisScrollToolTest, InATurnedViewTheValueTakenFollowsTheMouseAlongTheAxis) {
    const struct { int Rotation, Elevation; } views[] = {{330, 340}, {300, 350}, {20, 330}};
    TChart& chart = bench.Chart();
    chart.SetView3D(true);
    chart.View3DOptions()->SetOrthogonal(false);
    for (const auto& v : views)
        for (TChartAxis* axis : {&bench.Bottom(), &bench.Left()})
            for (const bool inverted : {false, true})
                for (const double to : {70.0, 30.0}) {
                    SCOPED_TRACE(testing::Message()
                                 << "view " << v.Rotation << "/" << v.Elevation << ", "
                                 << (axis->Horizontal() ? "bottom" : "left")
                                 << (inverted ? " inverted" : "") << ", 50 dragged to where " << to
                                 << " is drawn");
                    axis->SetInverted(inverted);
                    chart.View3DOptions()->SetRotation(v.Rotation);
                    chart.View3DOptions()->SetElevation(v.Elevation);
                    axis->SetLimits(0, 100);
                    bench.Render();
                    const auto drawn = [&](double value) {
                        const int p = axis->PixelOfValue(value);
                        return axis->Horizontal()
                                   ? chart.Canvas3D()->ProjectPoint(p, axis->AxisPosition(), 0)
                                   : chart.Canvas3D()->ProjectPoint(axis->AxisPosition(), p, 0);
                    };
                    const TPoint from = drawn(50), target = drawn(to);
                    bench.Drag(from.X, from.Y, target.X, target.Y);
                    bench.Render();
                    EXPECT_NE(axis->Minimum(), 0);  // the press took the axis
                    const TPoint now = drawn(50);
                    EXPECT_LE(std::abs(now.X - target.X), 2) << now.X << " for " << target.X;
                    EXPECT_LE(std::abs(now.Y - target.Y), 2) << now.Y << " for " << target.Y;
                    axis->SetInverted(false);
                }
}

TEST_F(AxisScrollToolTest, AxesASeriesUsesWithTheDraggedOneMoveOnceAndNothingIsAsked) {
    series->SetHorizAxis(aBothHorizAxis);
    bench.AddSeries({{20, 20}})->SetHorizAxis(aBothHorizAxis);  // a second series on both
    bench.Top().SetLimits(0, 100);
    int asked = 0, scrolled = 0;
    bench.Chart().OnAllowScroll = [&](TChartAxis&, double&, double&, bool& allow) {
        ++asked;
        allow = false;
    };
    bench.Chart().OnScroll = [&](TObject*) { ++scrolled; };
    bench.Render();
    const TPoint p = OnAxis(bench.Bottom());
    bench.Drag(p.X, p.Y, p.X - 25, p.Y);
    const double step = 100.0 * 25 / bench.Bottom().AxisSize();
    EXPECT_NEAR(bench.Bottom().Minimum(), step, 1e-9);
    EXPECT_NEAR(bench.Top().Minimum(), 100.0 * 25 / bench.Top().AxisSize(), 1e-9);
    EXPECT_EQ(bench.Left().Minimum(), 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(scrolled, 0);
}

TEST_F(AxisScrollToolTest, OverAnAxisTheHandShowsAndItsOwnAxisAloneWhenItHasOne) {
    bench.Render();
    const TPoint bottom = OnAxis(bench.Bottom());
    const TPoint left = OnAxis(bench.Left());
    bench.Move(bottom.X, bottom.Y);
    EXPECT_EQ(bench.Chart().Cursor(), crHandPoint);
    EXPECT_EQ(scroll->AxisAtPoint(left.X, left.Y), &bench.Left());
    scroll->SetAxis(&bench.Bottom());
    EXPECT_EQ(scroll->AxisAtPoint(left.X, left.Y), nullptr);
    EXPECT_EQ(scroll->AxisAtPoint(bottom.X, bottom.Y), &bench.Bottom());
    bench.Drag(left.X, left.Y, left.X, left.Y + 30);
    EXPECT_EQ(bench.Left().Minimum(), 0);
}

}  // namespace
