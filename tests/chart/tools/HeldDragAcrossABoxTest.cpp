// A drag held by one tool stays that tool's across the boxes it passes over, real mouse events in
// a shown window.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <functional>

#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "chart/tools/view/RotateTool.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// A box dragged by the selector follows the mouse across a rectangle drawn over it, also when
// another button is pressed and let go on the way: no tool claims the right press, and were the
// drag's holder forgotten then, the rectangle's cursor would claim the next moves over it and the
// box would stop short.
TEST(HeldDragAcrossABox, ABoxDraggedFollowsTheMouseAfterAnotherButtonIsPressed) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "right button pressed on the way" : "left button only");
        TShownToolChart shown;
        auto* note = new TAnnotationTool(&shown.Form);
        note->SetParentChart(shown.Chart);
        note->SetText("Move me");
        note->Shape()->SetCustomPosition(true);
        note->SetLeft(60);
        note->SetTop(120);
        auto* rectangle = new TRectangleTool(&shown.Form);
        rectangle->SetParentChart(shown.Chart);
        rectangle->Shape()->SetCustomPosition(true);
        rectangle->SetLeft(200);
        rectangle->SetTop(90);
        rectangle->SetWidth(120);
        rectangle->SetHeight(80);
        auto* selector = new TSelectorTool(&shown.Form);
        selector->SetParentChart(shown.Chart);
        shown.Picture();
        const TRect before = note->ShapeBounds();
        const QPoint from(before.Left + 5, before.Top + 5);
        TUserInput input;
        input.Move(shown.Chart, from);
        input.Press(shown.Chart, from);
        QPoint at = from;
        for (int i = 0; i < 40; ++i) {
            at += QPoint(4, 0);
            input.Move(shown.Chart, at);
            if (second && i == 10) {
                input.Press(shown.Chart, at, Qt::RightButton);
                input.Release(shown.Chart, at, Qt::RightButton);
            }
        }
        input.Release(shown.Chart, at, Qt::LeftButton);
        ASSERT_EQ(selector->SelectedAnnotation(), note);
        EXPECT_EQ(note->ShapeBounds().Left, before.Left + (at.x() - from.x()));
    }
}

// The chart dragged by its right button goes on panning after the left button is clicked on the
// way: the left press is refused while the pan is held, and its release ends nothing.
TEST(HeldDragAcrossABox, APanHeldByTheRightButtonGoesOnAfterALeftClick) {
    double shifted[2] = {0, 0};
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "left click on the way" : "right button only");
        TShownToolChart shown;
        shown.Picture();
        const QPoint from(200, 150);
        TUserInput input;
        input.Move(shown.Chart, from);
        input.Press(shown.Chart, from, Qt::RightButton);
        QPoint at = from;
        for (int i = 0; i < 20; ++i) {
            at += QPoint(4, 0);
            input.Move(shown.Chart, at);
            if (click && i == 5) {
                input.Press(shown.Chart, at, Qt::LeftButton);
                input.Release(shown.Chart, at, Qt::LeftButton);
            }
        }
        input.Release(shown.Chart, at, Qt::RightButton);
        shifted[click] = shown.Chart->BottomAxis()->Minimum();
    }
    EXPECT_NE(shifted[0], 0.0);
    EXPECT_DOUBLE_EQ(shifted[1], shifted[0]);
}

// A point or a rectangle dragged by the left button ends where the left button is let go, also
// when the right button is clicked on the way: the tools once ended their drag at any button's
// release, or took the right press for a drag of their own.
TEST(HeldDragAcrossABox, AToolsDragGoesOnAfterAnotherButtonIsClicked) {
    const struct {
        const char* Name;
        // Adds the tool and answers where to press it.
        std::function<QPoint(TShownToolChart&)> Add;
        // Where what it drags lies now.
        std::function<double(TShownToolChart&)> Place;
    } cases[] = {
        {"drag point",
         [](TShownToolChart& s) {
             auto* tool = new TDragPointTool(&s.Form);
             tool->SetParentChart(s.Chart);
             tool->SetSeries(s.Series);
             s.Series->AddXYPoint(50, 50);
             s.Picture();
             return s.PointOnScreen(1);
         },
         [](TShownToolChart& s) { return s.Series->XValues()[1]; }},
        {"rectangle",
         [](TShownToolChart& s) {
             auto* tool = new TRectangleTool(&s.Form);
             tool->SetParentChart(s.Chart);
             tool->Shape()->SetCustomPosition(true);
             tool->SetLeft(80);
             tool->SetTop(90);
             tool->SetWidth(60);
             tool->SetHeight(40);
             s.Picture();
             return QPoint(110, 110);
         },
         [](TShownToolChart& s) {
             return double(dynamic_cast<TRectangleTool&>(*s.Chart->Tools()[0]).Left());
         }},
    };
    TToolsLibrary library;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        double start = 0, ended[2] = {0, 0};
        for (const bool click : {false, true}) {
            SCOPED_TRACE(click ? "right click on the way" : "left button only");
            TShownToolChart shown;
            const QPoint from = c.Add(shown);
            start = c.Place(shown);
            TUserInput input;
            input.Move(shown.Chart, from);
            input.Press(shown.Chart, from);
            QPoint at = from;
            for (int i = 0; i < 12; ++i) {
                at += QPoint(4, 0);
                input.Move(shown.Chart, at);
                if (click && i == 3) {
                    input.Press(shown.Chart, at, Qt::RightButton);
                    input.Release(shown.Chart, at, Qt::RightButton);
                }
            }
            input.Release(shown.Chart, at, Qt::LeftButton);
            ended[click] = c.Place(shown);
        }
        EXPECT_NE(ended[0], start);
        EXPECT_DOUBLE_EQ(ended[1], ended[0]);
    }
}

// A chart turned by the right button, the left button pressed as the turn starts, slid and let go
// on the way: the drag's moves are the turn's, so the chart does not zoom, and the picture ends as
// it does without the left button. The left press, which the holding tool does not hear, once
// went on to start a zoom, which zoomed to where the left button was let go.
TEST(HeldDragAcrossABox, AChartTurnedByTheRightButtonZoomsNothingWhenTheLeftSlidesOnTheWay) {
    QImage ended[2];
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left button slid on the way" : "right button only");
        TShownToolChart shown;
        shown.SetView(TShownView::Turned3D);
        auto* tool = new TRotateTool(&shown.Form);
        tool->SetParentChart(shown.Chart);
        tool->SetButton(mbRight);
        shown.Picture();
        const QPoint from(150, 120);
        TUserInput input;
        input.Move(shown.Chart, from);
        input.Press(shown.Chart, from, Qt::RightButton);
        if (left) input.Press(shown.Chart, from, Qt::LeftButton);
        QPoint at = from;
        for (int i = 0; i < 12; ++i) {
            at += QPoint(5, 3);
            input.Move(shown.Chart, at);
            if (left && i == 8) input.Release(shown.Chart, at, Qt::LeftButton);
        }
        input.Release(shown.Chart, at, Qt::RightButton);
        ended[left] = shown.Picture();
    }
    EXPECT_TRUE(ended[1] == ended[0]);
}

}  // namespace
