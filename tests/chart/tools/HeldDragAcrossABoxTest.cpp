// A drag held by one tool stays that tool's across the boxes it passes over, real mouse events in
// a shown window.
#include <gtest/gtest.h>

#include <QPoint>

#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "tests/chart/tools/ShownToolChart.h"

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

}  // namespace
