// A drag on a chart cut short in the ways a window loses its hold besides another window taking
// the input: a popup menu taking the mouse, a modal dialog opened from the press, the chart
// hidden, a drag begun on an inner chart. Back in the window, a mouse moved with no button held,
// then a click beside what was dragged, leaves the picture as the drag left it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/platform/ui/WindowLeaving.h"

namespace {

QPoint ValuesAt(TChart& chart, double x, double y) {
    return QPoint(chart.BottomAxis()->PixelOfValue(x), chart.LeftAxis()->PixelOfValue(y));
}

// Pressed at from with button, moved five steps down and to the right; returns the last point.
QPoint PressAndMove(TUserInput& held, TShownToolChart& shown, QPoint from, Qt::MouseButton button) {
    held.Move(shown.Chart, from);
    held.Press(shown.Chart, from, button);
    QPoint last = from;
    for (int i = 1; i <= 5; ++i) held.Move(shown.Chart, last = from + QPoint(6 * i, 4 * i));
    return last;
}

// Back in the active window: the free mouse moves on from last and clicks there.
void MoveOnAndClick(TShownToolChart& shown, QPoint last) {
    EXPECT_TRUE(TUserInput::Activate(&shown.Form));
    const QPoint away = (QPoint(200, 150) - last) / 2 + QPoint(30, 20);
    TUserInput free;
    for (int i = 1; i <= 10; ++i) free.Move(shown.Chart, last + away * i / 10);
    free.Click(shown.Chart, last + away);
}

struct TDragKind {
    const char* Name;
    Qt::MouseButton Button;
    std::function<QPoint(TShownToolChart&)> Make;
};

const TDragKind DragKinds[] = {
    {"zoom", Qt::LeftButton, [](TShownToolChart&) { return QPoint(100, 80); }},
    {"pan", Qt::RightButton, [](TShownToolChart& s) { return ValuesAt(*s.Chart, 50, 50); }},
    {"drag point", Qt::LeftButton,
     [](TShownToolChart& s) {
         auto* tool = new TDragPointTool(&s.Form);
         tool->SetParentChart(s.Chart);
         tool->SetSeries(s.Series);
         return ValuesAt(*s.Chart, 10, 10);
     }},
};

// A popup menu that opens while a button is held on the chart (a context menu on the press, a
// handler's menu) takes the mouse: the release goes to it, and the chart's window stays active,
// so no deactivation tells the chart. The drag ends when the menu opens: no zoom rectangle or pan
// follows the free mouse afterwards, and the next click zooms nothing.
TEST(HoldLostOtherWays, APopupMenuTakingTheMouseEndsEveryDragOfTheChart) {
    for (const TDragKind& kind : DragKinds) {
        SCOPED_TRACE(kind.Name);
        TShownToolChart shown;
        const QPoint press = kind.Make(shown);
        (void)shown.Picture();
        QPoint last;
        {
            TUserInput held;
            last = PressAndMove(held, shown, press, kind.Button);
            std::unique_ptr<QObject> menu = WaysToLeaveAWindow()[2].Leave(shown.Form.Widget());
            ASSERT_FALSE(WindowKeepsInputAndMouse(shown.Form.Widget()));
            // The user lets go over the menu, then closes it.
            held.Release(static_cast<QWidget*>(menu.get()), QPoint(5, 5), kind.Button);
        }
        const QImage left = shown.Picture();
        MoveOnAndClick(shown, last);
        EXPECT_TRUE(shown.Picture() == left) << "the drag went on with no button held";
    }
}

// A handler of the press opens a modal dialog (a click on the chart's back asks something): the
// dialog takes the release. The chart hears the hold lost while the handler runs, so once the
// handler returns it must start no zoom for a button no longer held: a rectangle following the
// free mouse would zoom at the next click.
TEST(HoldLostOtherWays, AModalDialogOpenedByThePressStartsNoZoom) {
    TShownToolChart shown;
    const QImage before = shown.Picture();
    bool asked = false;
    shown.Chart->OnClickBackground = [&](TCustomChart&, TMouseButton, TShiftState, int, int) {
        asked = true;
        QDialog dialog(shown.Form.Widget());
        QTimer::singleShot(0, &dialog, [&dialog] {
            for (int i = 0; i < 50 && QApplication::activeWindow() != &dialog; ++i)
                QApplication::processEvents();
            // The user lets go over the dialog, then closes it.
            TUserInput().Release(&dialog, QPoint(5, 5), Qt::LeftButton);
            dialog.reject();
        });
        dialog.exec();
        shown.Chart->SetCancelMouse(false);  // the click is left to the chart
    };
    QPoint last;
    {
        TUserInput held;
        last = PressAndMove(held, shown, QPoint(100, 80), Qt::LeftButton);
    }
    ASSERT_TRUE(asked);
    MoveOnAndClick(shown, last);
    EXPECT_TRUE(shown.Picture() == before) << "the chart zoomed with no button held";
}

// A zoom begun on an inner chart of a sub-chart tool, cut short by another window: the outer
// chart's own rectangle goes and zooms nothing, and the inner chart must hear the loss as a loss,
// not as a release that would zoom it to where the mouse was last seen.
TEST(HoldLostOtherWays, AZoomOfAnInnerChartCutShortZoomsNothing) {
    TShownToolChart shown;
    auto* tool = new TSubChartTool(&shown.Form);
    tool->SetParentChart(shown.Chart);
    TInnerChart* inner = tool->Charts()->AddChart()->Chart();
    inner->SetBounds(60, 40, 280, 200);
    auto* series = new TPointSeries(inner);
    inner->AddSeries(series);
    series->AddXYPoint(0, 0);
    series->AddXYPoint(100, 100);
    const QImage before = shown.Picture();
    const TRect plot = inner->ChartRect();
    const QPoint press((plot.Left * 3 + plot.Right) / 4, (plot.Top * 3 + plot.Bottom) / 4);
    {
        TUserInput held;
        (void)PressAndMove(held, shown, press, Qt::LeftButton);
        ASSERT_TRUE(inner->Zoom()->Active) << "the inner chart took no press";
        QWidget other;
        other.setGeometry(600, 400, 50, 50);
        ASSERT_TRUE(TUserInput::Activate(&other));
    }  // the user lets go over the other window
    ASSERT_TRUE(TUserInput::Activate(&shown.Form));
    EXPECT_FALSE(inner->Zoom()->Active);
    EXPECT_TRUE(shown.Picture() == before) << "the inner chart zoomed to a rectangle never let go";
}

// The chart alone hidden mid-drag (a page of the form switched by a key, a handler hiding it) and
// shown again: the release goes to the form, and the window stays active. Hidden, the chart ends
// the drag as when the window is left.
TEST(HoldLostOtherWays, TheChartHiddenMidDragEndsEveryDragOfIt) {
    for (const TDragKind& kind : DragKinds) {
        SCOPED_TRACE(kind.Name);
        TShownToolChart shown;
        const QPoint press = kind.Make(shown);
        (void)shown.Picture();
        QPoint last;
        {
            TUserInput held;
            last = PressAndMove(held, shown, press, kind.Button);
            shown.Chart->SetVisible(false);
            QApplication::processEvents();
            held.Release(shown.Form.Widget(), QPoint(5, 5), kind.Button);
        }
        shown.Chart->SetVisible(true);
        const QImage left = shown.Picture();
        MoveOnAndClick(shown, last);
        EXPECT_TRUE(shown.Picture() == left) << "the drag went on with no button held";
    }
}

}  // namespace
