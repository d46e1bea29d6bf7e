// A handle is taken where it is drawn, through real mouse events in a shown window: a colour band
// line beyond the axis range is drawn at the plot's edge and grabbed there; a colour line drawn
// behind in 3-D is drawn at the back wall and grabbed there, and a drag moves it under the mouse;
// a depth axis' title is taken as the axis title where it shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "platform/classes/Cursors.h"
#include "tests/chart/tools/ShownToolChart.h"

namespace {

// The pixel a drag of the line starts from: the middle of its piece across the plot (the
// pixels drawn for a line along a horizontal axis run down the plot, and the other way round).
QPoint MiddleOfLine(const std::vector<QPoint>& drawn, bool horizontalAxis) {
    int low = 1 << 30, high = -(1 << 30);
    for (const QPoint p : drawn) {
        const int along = horizontalAxis ? p.y() : p.x();
        low = std::min(low, along);
        high = std::max(high, along);
    }
    const int middle = (low + high) / 2;
    QPoint best = drawn.front();
    for (const QPoint p : drawn)
        if (std::abs((horizontalAxis ? p.y() : p.x()) - middle) <
            std::abs((horizontalAxis ? best.y() : best.x()) - middle))
            best = p;
    return best;
}

// Towards the middle of the plot along the axis, from p.
QPoint Inward(TCustomChart& chart, const TChartAxis& axis, QPoint p, int by) {
    const TRect& r = chart.ChartRect();
    if (axis.Horizontal()) return p + QPoint((r.Left + r.Right) / 2 > p.x() ? by : -by, 0);
    return p + QPoint(0, (r.Top + r.Bottom) / 2 > p.y() ? by : -by);
}

TEST(HandlesTakenWhereDrawn, ABandLineBeyondTheAxisIsGrabbedAtThePlotsEdge) {
    // The axis scrolled so that the band starts before what shows (or ends past it); both
    // directions of each axis.
    const struct {
        const char* Name;
        bool Vertical, Inverted, StartLine;
        double Start, End;
    } cases[] = {
        {"start before the bottom axis", false, false, true, -20, 50},
        {"start before the inverted bottom axis", false, true, true, -20, 50},
        {"end past the left axis", true, false, false, 30, 150},
        {"end past the inverted left axis", true, true, false, 30, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShownToolChart shown;
        TChartAxis& axis = c.Vertical ? *shown.Chart->LeftAxis() : *shown.Chart->BottomAxis();
        axis.SetInverted(c.Inverted);
        auto* band = new TColorBandTool(&shown.Form);
        band->SetParentChart(shown.Chart);
        band->SetAxis(&axis);
        band->SetStartValue(c.Start);
        band->SetEndValue(c.End);
        band->SetResizeStart(true);
        band->SetResizeEnd(true);
        TColorLineTool& line = c.StartLine ? *band->StartLine() : *band->EndLine();
        const std::vector<QPoint> drawn =
            shown.DrawnPixels([&](TColor color) { line.Pen()->SetColor(color); });
        ASSERT_FALSE(drawn.empty());
        // Drawn at the plot's edge: the start of the axis, its end when inverted.
        const int edge = c.Inverted ? axis.EndPos() : axis.StartPos();
        for (const QPoint p : drawn) ASSERT_LE(std::abs((c.Vertical ? p.y() : p.x()) - edge), 1);
        for (const QPoint p : SpreadOver(drawn, 6))
            EXPECT_EQ(shown.Hover(p), c.Vertical ? crVSplit : crHSplit)
                << "over (" << p.x() << ", " << p.y() << ")";
        const QPoint from = MiddleOfLine(drawn, !c.Vertical);
        const QPoint to = Inward(*shown.Chart, axis, from, 40);
        shown.Drag(from, to);
        const double expected = axis.ValueAtPixel(c.Vertical ? to.y() : to.x());
        const double pixel = 100.0 / axis.AxisSize();
        EXPECT_NEAR(c.StartLine ? band->StartValue() : band->EndValue(), expected, pixel);
    }
}

TEST(HandlesTakenWhereDrawn, ALineDrawnBehindIn3DIsTakenWhereItShowsAndFollowsTheMouse) {
    const struct {
        const char* Name;
        bool Band, Vertical;
    } cases[] = {
        {"colour line behind, bottom axis", false, false},
        {"colour line behind, left axis", false, true},
        {"band's start line, bottom axis", true, false},
        {"band's end line, left axis", true, true},
    };
    for (const TShownView view : {TShownView::Straight3D, TShownView::Turned3D})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", " + ShownViewName(view));
            TShownToolChart shown;
            shown.SetView(view);
            shown.Chart->SetChart3DPercent(40);
            TChartAxis& axis = c.Vertical ? *shown.Chart->LeftAxis() : *shown.Chart->BottomAxis();
            TColorLineTool* line;
            std::function<double()> value;
            if (c.Band) {
                auto* band = new TColorBandTool(&shown.Form);
                band->SetParentChart(shown.Chart);
                band->SetAxis(&axis);
                band->SetStartValue(40);
                band->SetEndValue(60);
                band->SetResizeStart(true);
                band->SetResizeEnd(true);
                line = c.Vertical ? band->EndLine() : band->StartLine();
                value = [band, c] { return c.Vertical ? band->EndValue() : band->StartValue(); };
            } else {
                line = new TColorLineTool(&shown.Form);
                line->SetParentChart(shown.Chart);
                line->SetAxis(&axis);
                line->SetDrawBehind(true);
                line->SetValue(50);
                value = [line] { return line->Value(); };
            }
            const auto paint = [&](TColor color) { line->Pen()->SetColor(color); };
            const std::vector<QPoint> drawn = shown.DrawnPixels(paint);
            ASSERT_FALSE(drawn.empty());
            const TCursor split = c.Vertical ? crVSplit : crHSplit;
            int missed = 0;
            for (const QPoint p : SpreadOver(drawn, 12)) {
                const bool taken = shown.Hover(p) == split;
                missed += !taken;
                EXPECT_TRUE(taken) << "over (" << p.x() << ", " << p.y() << ")";
            }
            // Far beside the line nothing is taken.
            const QPoint middle = MiddleOfLine(drawn, !c.Vertical);
            const QPoint beside = middle + (c.Vertical ? QPoint(0, 12) : QPoint(12, 0));
            if (!Near(drawn, beside, 4)) {
                EXPECT_EQ(shown.Hover(beside), crDefault);
            }
            // Held at the back, it follows the mouse: drawn again through where it was let go.
            const double before = value();
            const QPoint to = middle + (c.Vertical ? QPoint(0, 30) : QPoint(30, 0));
            shown.Drag(middle, to);
            EXPECT_NE(value(), before) << "not moved";
            const std::vector<QPoint> moved = shown.DrawnPixels(paint);
            EXPECT_TRUE(Near(moved, to, 2))
                << "let go at (" << to.x() << ", " << to.y() << "), not drawn there";
        }
}

TEST(HandlesTakenWhereDrawn, ADepthAxisTitleIsTakenWhereItShows) {
    const struct {
        bool Top;
        int Angle;
    } cases[] = {{false, 0}, {true, 0}, {false, 90}};
    for (const TShownView view : {TShownView::Straight3D, TShownView::Turned3D})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << ShownViewName(view) << (c.Top ? ", top" : "")
                                            << " depth axis, title at " << c.Angle);
            TShownToolChart shown;
            shown.SetView(view);
            TChartAxis& depth = c.Top ? static_cast<TChartAxis&>(*shown.Chart->DepthTopAxis())
                                      : static_cast<TChartAxis&>(*shown.Chart->DepthAxis());
            depth.SetVisible(true);
            depth.Title()->SetCaption("Depth of the chart");
            depth.Title()->SetAngle(c.Angle);
            auto* selector = new TSelectorTool(&shown.Form);
            selector->SetParentChart(shown.Chart);
            const std::vector<QPoint> drawn =
                shown.DrawnPixels([&](TColor color) { depth.Title()->Font()->SetColor(color); });
            ASSERT_FALSE(drawn.empty());
            for (const QPoint p : SpreadOver(drawn, 6)) {
                selector->ClearSelection();
                shown.Click(p);
                EXPECT_TRUE(selector->Part().Part == ckAxisTitle && selector->Part().Axis == &depth)
                    << "click at (" << p.x() << ", " << p.y() << ") took part "
                    << selector->Part().Part;
            }
        }
}

}  // namespace
