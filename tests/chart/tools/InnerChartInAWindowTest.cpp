// A chart inside another, in a shown active window, through the user's own mouse and wheel: a
// hint for what lies under the pointer in the inner chart shows in the window at the pointer,
// the window shows the cursor of what the pointer is over in the inner chart, and the wheel over
// the inner chart acts on the inner chart as it would on a chart of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/tools/annotation/LinkTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/overlay/MarksTipTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/ui/Application.h"
#include "platform/ui/HintWindow.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/support/ComponentText.h"

namespace {

// The application's hint window, recording what it is asked to show and how often to hide.
class THintRecorder : public THintWindow {
public:
    THintRecorder(std::vector<THintInfo>& shown, int& hidden) : FShown(shown), FHidden(hidden) {}
    void ActivateHint(const THintInfo& info) override { FShown.push_back(info); }
    void HideHint() override { ++FHidden; }

private:
    std::vector<THintInfo>& FShown;
    int& FHidden;
};

// The shown chart with an inner chart drawn at (150, 60) .. (350, 210) of it: axes 0 .. 100,
// with a point series whose points are red.
struct InnerChartShown : ::testing::Test {
    static constexpr QPoint Corner{150, 60};

    TShownToolChart shown;
    TInnerChart* inner;
    TPointSeries* innerPoints;
    std::vector<THintInfo> hints;
    int hintsHidden = 0;

    InnerChartShown() {
        shown.Series->SetSeriesColor(clBlue);
        auto* tool = new TSubChartTool(&shown.Form);
        tool->SetParentChart(shown.Chart);
        inner = tool->Charts()->AddChart()->Chart();
        inner->SetBounds(Corner.x(), Corner.y(), 200, 150);
        inner->SetColor(clWhite);
        innerPoints = new TPointSeries(&shown.Form);
        inner->AddSeries(innerPoints);
        innerPoints->SetColorEachPoint(false);
        innerPoints->SetSeriesColor(clRed);
        innerPoints->AddXYPoint(30, 40, "Inner low");
        innerPoints->AddXYPoint(70, 60, "Inner high");
        inner->BottomAxis()->SetLimits(0, 100);
        inner->LeftAxis()->SetLimits(0, 100);
        Application->SetHintWindowClass(
            [this] { return std::make_unique<THintRecorder>(hints, hintsHidden); });
        Application->SetShowHint(false);
        Application->SetShowHint(true);
        (void)shown.Picture();
    }
    ~InnerChartShown() override {
        Application->SetShowHint(false);
        Application->SetHintWindowClass(nullptr);
        Application->SetShowHint(true);
    }

    // The middle of the red pixels the window shows.
    QPoint RedMiddle() {
        const QImage picture = shown.Picture();
        const QRgb red = qRgb(255, 0, 0);
        long sx = 0, sy = 0, n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == red) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        if (n == 0) return QPoint(-1, -1);
        return QPoint(int(sx / n), int(sy / n));
    }
};

// The pointer over an inner chart's point, and over the box of a link in the inner chart: the
// hint is the point's text or the link's, shown in the window at the pointer. It was given to the
// inner chart, which has no window, and shown at the pointer's place counted from the inner
// chart's own corner.
TEST_F(InnerChartShown, AHintOverAnInnerChartShowsAtThePointerInTheWindow) {
    auto* tip = new TMarksTipTool(&shown.Form);
    tip->SetParentChart(inner);
    auto* link = new TLinkTool(&shown.Form);
    link->SetParentChart(inner);
    link->SetText("Go");
    link->SetHint("Go there");
    link->SetLeft(150);
    link->SetTop(110);
    (void)shown.Picture();
    const struct {
        const char* What;
        QPoint At;
        std::string Text;
    } cases[] = {
        {"the lower point",
         QPoint(inner->BottomAxis()->PixelOfValue(30), inner->LeftAxis()->PixelOfValue(40)),
         "Inner low"},
        {"the higher point",
         QPoint(inner->BottomAxis()->PixelOfValue(70), inner->LeftAxis()->PixelOfValue(60)),
         "Inner high"},
        // The link's box, 150 and 110 pixels into the inner chart.
        {"the link", Corner + QPoint(150 + 6, 110 + 6), "Go there"},
    };
    for (const auto& c : cases) {
        // From a place of the outer chart where nothing shows a hint.
        shown.Hover(QPoint(20, 20));
        hints.clear();
        shown.Hover(c.At);
        ASSERT_FALSE(hints.empty()) << c.What;
        const THintInfo& hint = hints.back();
        EXPECT_EQ(hint.HintStr, c.Text) << c.What;
        EXPECT_EQ(hint.HintControl, shown.Chart) << c.What;
        const QPoint screen = shown.Chart->Widget()->mapToGlobal(c.At);
        EXPECT_EQ(hint.CursorScreen(), (TPoint{screen.x(), screen.y()})) << c.What;
    }
}

// The pointer moved from an inner chart's point straight onto the outer chart: the inner chart
// hears the mouse leave it, as a window of its own would, and its tip goes, also from the chart
// as it is saved. The inner chart never heard the mouse leave: the tip stayed on the screen and
// the chart kept the point's text as its hint.
TEST_F(InnerChartShown, AMoveOffAnInnerChartTakesItsTipAway) {
    auto* tip = new TMarksTipTool(&shown.Form);
    tip->SetParentChart(inner);
    (void)shown.Picture();
    shown.Hover(QPoint(inner->BottomAxis()->PixelOfValue(30), inner->LeftAxis()->PixelOfValue(40)));
    ASSERT_FALSE(hints.empty());
    ASSERT_EQ(hints.back().HintStr, "Inner low");
    ASSERT_NE(StreamText(*inner).find("  Hint = "), std::string::npos);
    const int hidden = hintsHidden;
    shown.Hover(QPoint(20, 20));
    EXPECT_GT(hintsHidden, hidden);
    EXPECT_EQ(StreamText(*inner).find("  Hint = "), std::string::npos);
}

// The wheel turned over the inner chart scrolls the inner chart's vertical axis, as on a chart of
// its own: a notch towards the user moves its points down the window, one away moves them up.
// The wheel was never passed to the inner chart.
TEST_F(InnerChartShown, TheWheelOverAnInnerChartScrollsIt) {
    // The outer chart keeps still under the wheel, so that only the inner chart moves.
    shown.Chart->SetAllowPanning(pmNone);
    const struct {
        const char* What;
        int Delta;
        int Down;  // +1 the points go down the window, -1 up
    } cases[] = {
        {"towards the user", -120, +1},
        {"away from the user", 120, -1},
    };
    for (const auto& c : cases) {
        inner->LeftAxis()->SetLimits(0, 100);
        const QPoint before = RedMiddle();
        ASSERT_NE(before, QPoint(-1, -1));
        TUserInput().Wheel(shown.Chart, Corner + QPoint(100, 75), c.Delta);
        const QPoint after = RedMiddle();
        // 3 % of the plot's height a notch: a few pixels (across, the plot moves with the width
        // of the axis labels).
        EXPECT_GE((after.y() - before.y()) * c.Down, 2) << c.What;
        EXPECT_LE((after.y() - before.y()) * c.Down, 8) << c.What;
    }
    // Outside the inner chart, the wheel leaves it.
    inner->LeftAxis()->SetLimits(0, 100);
    const QPoint before = RedMiddle();
    TUserInput().Wheel(shown.Chart, QPoint(40, 250), -120);
    EXPECT_EQ(RedMiddle(), before);
}

// The pointer over a box of the inner chart shows the box's cursor in the window, as over a box
// of the window's own chart, and back over the outer chart the window's cursor comes back. The
// cursor went to the inner chart, which has no window: the window kept the arrow.
TEST_F(InnerChartShown, TheWindowShowsTheCursorOfAnInnerChartsBox) {
    auto* box = new TRectangleTool(&shown.Form);
    box->SetParentChart(inner);
    box->SetLeft(20);
    box->SetTop(30);
    auto* own = new TRectangleTool(&shown.Form);
    own->SetParentChart(shown.Chart);
    own->SetLeft(20);
    own->SetTop(200);
    (void)shown.Picture();
    // A box's cursor is the pointing hand.
    const struct {
        const char* What;
        QPoint At;
        Qt::CursorShape Shape;
    } cases[] = {
        {"the outer chart's own box", QPoint(45, 225), Qt::PointingHandCursor},
        {"the outer chart", QPoint(20, 20), Qt::ArrowCursor},
        {"the inner chart's box", Corner + QPoint(45, 55), Qt::PointingHandCursor},
        {"the outer chart again", QPoint(20, 20), Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        TUserInput().Move(shown.Chart, c.At);
        EXPECT_EQ(shown.Chart->Widget()->cursor().shape(), c.Shape) << c.What;
    }
}

// A chart inside the inner chart (two deep), the outer chart seen flat, in 3-D and turned: the
// hint over its point shows in the window at the pointer, the window shows its box's cursor, the
// wheel scrolls it alone, and a move off it takes its tip away.
TEST_F(InnerChartShown, AChartTwoDeepShowsItsHintCursorAndWheelInTheWindow) {
    auto* deeper = new TSubChartTool(&shown.Form);
    deeper->SetParentChart(inner);
    TInnerChart* deep = deeper->Charts()->AddChart()->Chart();
    deep->SetBounds(20, 20, 150, 110);
    deep->SetColor(clWhite);
    auto* deepPoints = new TPointSeries(&shown.Form);
    deep->AddSeries(deepPoints);
    deepPoints->SetColorEachPoint(false);
    deepPoints->SetSeriesColor(clGreen);
    deepPoints->AddXYPoint(50, 50, "Deep middle");
    deep->BottomAxis()->SetLimits(0, 100);
    deep->LeftAxis()->SetLimits(0, 100);
    innerPoints->Clear();
    auto* tip = new TMarksTipTool(&shown.Form);
    tip->SetParentChart(deep);
    auto* box = new TRectangleTool(&shown.Form);
    box->SetParentChart(deep);
    box->SetLeft(100);
    box->SetTop(70);
    box->SetWidth(30);
    box->SetHeight(20);
    shown.Chart->SetAllowPanning(pmNone);
    inner->SetAllowPanning(pmNone);
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        shown.SetView(view);
        deep->LeftAxis()->SetLimits(0, 100);
        (void)shown.Picture();
        const QPoint point(deep->BottomAxis()->PixelOfValue(50),
                           deep->LeftAxis()->PixelOfValue(50));
        // The deep chart's corner in the window: 20, 20 into the inner chart.
        const QPoint boxMiddle = Corner + QPoint(20 + 100 + 15, 20 + 70 + 10);
        shown.Hover(QPoint(20, 20));
        hints.clear();
        shown.Hover(point);
        ASSERT_FALSE(hints.empty());
        EXPECT_EQ(hints.back().HintStr, "Deep middle");
        const QPoint screen = shown.Chart->Widget()->mapToGlobal(point);
        EXPECT_EQ(hints.back().CursorScreen(), (TPoint{screen.x(), screen.y()}));
        const int hidden = hintsHidden;
        shown.Hover(Corner + QPoint(190, 140));  // on the inner chart, off the deep one
        EXPECT_GT(hintsHidden, hidden);
        EXPECT_EQ(StreamText(*deep).find("  Hint = "), std::string::npos);
        TUserInput().Move(shown.Chart, boxMiddle);
        EXPECT_EQ(shown.Chart->Widget()->cursor().shape(), Qt::PointingHandCursor);
        TUserInput().Move(shown.Chart, QPoint(20, 20));
        EXPECT_EQ(shown.Chart->Widget()->cursor().shape(), Qt::ArrowCursor);
        const double innerMax = inner->LeftAxis()->Maximum();
        TUserInput().Wheel(shown.Chart, point + QPoint(10, 0), -120);
        EXPECT_NE(deep->LeftAxis()->Maximum(), 100);
        EXPECT_EQ(inner->LeftAxis()->Maximum(), innerMax);
    }
}

}  // namespace
