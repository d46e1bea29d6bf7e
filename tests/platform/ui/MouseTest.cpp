// Mouse input through the toolkit's own path: events given to the form's window as the window
// system would (tests/platform/ui/UserInput.h), so that the toolkit finds the widget under the
// pointer and keeps the capture.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// Logs a drag source or target by name, or "none" when there is no control; the cast holds for the
// panels and lists logged here.
std::string Name(TObject* o) { return o ? static_cast<TComponent*>(o)->Name() : "none"; }

// A form at (100, 50) with two panels side by side.
struct TTwoPanels {
    TForm form{nullptr};
    TPanel* left = new TPanel(&form);
    TPanel* right = new TPanel(&form);
    std::vector<std::string> log;
    TUserInput input;
    TTwoPanels() {
        // Puts the form's outer frame at screen (100, 50); the panel positions below are in its
        // client area.
        form.SetBounds(100, 50, 300, 200);
        left->SetName("left");
        left->SetParent(&form);
        left->SetBounds(10, 20, 100, 100);
        right->SetName("right");
        right->SetParent(&form);
        right->SetBounds(150, 20, 100, 100);
        form.Show();
        // Waits until the window is exposed, so that the events given to its window find the
        // panels on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window()));
    }
    ~TTwoPanels() { Move(QPoint(290, 190)); }  // the pointer leaves the panels
    QWindow* Window() { return form.Widget()->windowHandle(); }
    // Positions in the form's client area.
    void Press(QPoint at) { input.Press(&form, at); }
    void Move(QPoint at) { input.Move(&form, at); }
    void Release(QPoint at) { input.Release(&form, at); }
    // Qt::CustomCursor stands for no override cursor, so a test can expect the plain cursor with
    // one value.
    Qt::CursorShape Shown() {
        QCursor* c = QGuiApplication::overrideCursor();
        return c ? c->shape() : Qt::CustomCursor;  // no override
    }
};

TEST(Mouse, ScreenAndClientCoordinates) {
    TTwoPanels f;
    // The client area starts inside the window's frame, if it has one.
    const TPoint client = f.form.ClientToScreen(Point(0, 0));
    EXPECT_GE(client.X, 100);
    EXPECT_LE(client.X, 110);
    EXPECT_EQ(f.left->ClientToScreen(Point(0, 0)), Point(client.X + 10, client.Y + 20));
    EXPECT_EQ(f.right->ScreenToClient(Point(client.X + 160, client.Y + 25)), Point(10, 5));
    // The right panel sits at client (150, 20), so its (3, 4) is the form's (153, 24).
    EXPECT_EQ(f.form.ScreenToClient(f.right->ClientToScreen(Point(3, 4))), Point(153, 24));
    Mouse()->SetCursorPos(Point(client.X + 20, client.Y + 30));
    // The pointer at client (20, 30) is (10, 10) in the left panel, which sits at (10, 20).
    EXPECT_EQ(f.left->ScreenToClient(Mouse()->CursorPos()), Point(10, 10));
}

TEST(Mouse, CaptureSendsEveryMoveToTheCapturingControl) {
    TTwoPanels f;
    f.left->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
        f.log.push_back("left " + std::to_string(x) + "," + std::to_string(y));
    };
    f.right->OnMouseMove = [&](TObject*, TShiftState, int, int) { f.log.push_back("right"); };
    // This point is over the right panel, so the log starts with "right".
    f.Move(QPoint(160, 30));
    f.left->SetMouseCapture(true);
    EXPECT_TRUE(f.left->MouseCapture());
    EXPECT_EQ(Mouse()->Capture(), f.left);
    f.Move(QPoint(170, 40));  // over the right panel, but the left one holds the mouse
    f.left->SetMouseCapture(false);
    EXPECT_EQ(Mouse()->Capture(), nullptr);
    f.Move(QPoint(171, 40));
    // The captured move is given in the left panel's coordinates: (170, 40) less its origin (10,
    // 20) is 160,20.
    EXPECT_EQ(f.log, (std::vector<std::string>{"right", "left 160,20", "right"}));
}

TEST(Mouse, DragAndDropBetweenTwoControls) {
    TTwoPanels f;
    f.left->SetDragMode(dmAutomatic);
    f.left->OnClick = [&](TObject*) { f.log.push_back("click"); };
    f.right->OnDragOver = [&](TObject*, TObject* source, int x, int y, TDragState state,
                              bool& accept) {
        // Indexed by TDragState, so the names follow the enum's order: enter, leave, move.
        const char* states[] = {"enter", "leave", "move"};
        f.log.push_back(std::string("over ") + states[state] + " from " + Name(source) + " at " +
                        std::to_string(x) + "," + std::to_string(y));
        accept = source == f.left;
    };
    f.right->OnDragDrop = [&](TObject*, TObject* source, int x, int y) {
        f.log.push_back("drop " + Name(source) + " at " + std::to_string(x) + "," +
                        std::to_string(y));
    };
    f.left->OnEndDrag = [&](TObject*, TObject* target, int x, int y) {
        f.log.push_back("end on " + Name(target) + " at " + std::to_string(x) + "," +
                        std::to_string(y));
    };

    // A press that does not move the threshold stays a click.
    f.Press(QPoint(20, 30));
    // Dragging is already set by the press, before any move passes the threshold.
    EXPECT_TRUE(f.left->Dragging());
    // Three pixels each way stays under the threshold, so there is no drag cursor yet and the
    // release gives OnClick.
    f.Move(QPoint(23, 33));
    EXPECT_EQ(f.Shown(), Qt::CustomCursor);
    f.Release(QPoint(23, 33));
    EXPECT_FALSE(Mouse()->IsDragging());
    EXPECT_EQ(f.log, std::vector<std::string>{"click"});

    f.log.clear();
    f.Press(QPoint(20, 30));
    f.Move(QPoint(30, 30));  // past the threshold, still over the source: no drop there
    EXPECT_EQ(f.Shown(), Qt::ForbiddenCursor);
    // Client (160, 40) is (10, 20) in the right panel; the enter there is accepted because the
    // source is the left panel.
    f.Move(QPoint(160, 40));
    EXPECT_EQ(f.Shown(), Qt::DragMoveCursor);  // the drag cursor where the drop is welcome
    f.Move(QPoint(170, 45));
    // The drop and OnEndDrag get the last move's position, (170, 45) less (150, 20).
    f.Release(QPoint(170, 45));
    EXPECT_EQ(f.Shown(), Qt::CustomCursor);
    EXPECT_EQ(Mouse()->Capture(), nullptr);
    EXPECT_EQ(f.log, (std::vector<std::string>{"over enter from left at 10,20",
                                               "over move from left at 20,25", "drop left at 20,25",
                                               "end on right at 20,25"}));

    // Refused: no drop, and the drag ends on nothing; the source's client coordinates.
    f.log.clear();
    f.right->OnDragOver = [&](TObject*, TObject*, int, int, TDragState state, bool& accept) {
        if (state == dsDragLeave) f.log.push_back("leave");
        accept = false;
    };
    f.Press(QPoint(20, 30));
    f.Move(QPoint(160, 40));
    EXPECT_EQ(f.Shown(), Qt::ForbiddenCursor);
    f.Release(QPoint(160, 40));
    // The refusal logs only the leave, on release; OnEndDrag gets no target and a point in the
    // source's client coordinates, (160, 40) less (10, 20).
    EXPECT_EQ(f.log, (std::vector<std::string>{"leave", "end on none at 150,20"}));
}

TEST(Mouse, DragAnItemFromOneListBoxToAnother) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* from = new TListBox(&form);
    from->SetParent(&form);
    from->SetBounds(10, 10, 120, 150);
    auto* to = new TListBox(&form);
    to->SetParent(&form);
    to->SetBounds(160, 10, 120, 150);
    // Items 0 to 2, so the pressed second row is "Temperatures".
    for (const char* item : {"Cavity", "Temperatures", "Wavelengths"}) from->Items()->Add(item);
    from->SetDragMode(dmAutomatic);
    std::vector<std::string> clicks;
    from->OnClick = [&](TObject*) { clicks.push_back(from->Items()->Get(from->ItemIndex())); };
    to->OnDragOver = [&](TObject*, TObject* source, int, int, TDragState, bool& accept) {
        // Accepts only this source with an item chosen, so a drag without a chosen item is
        // refused.
        accept = source == from && from->ItemIndex() >= 0;
    };
    to->OnDragDrop = [&](TObject*, TObject*, int, int) {
        to->Items()->Add(from->Items()->Get(from->ItemIndex()));
    };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
    ASSERT_TRUE(TUserInput::Activate(&form));
    clicks.clear();  // whatever showing and focusing chose
    // The second row of the left list, by the toolkit's own geometry.
    auto* list = static_cast<QListWidget*>(from->Widget());
    // Takes the row's centre in the viewport and maps it into form coordinates, since TUserInput
    // takes form positions.
    const QPoint row =
        list->viewport()->mapTo(form.Widget(), list->visualItemRect(list->item(1)).center());
    TUserInput input;
    input.Press(&form, row);
    EXPECT_EQ(from->ItemIndex(), 1);  // the press still chooses the row
    // Sixty pixels to the right passes the drag threshold; the next move goes over the right-hand
    // list, which spans x 160 to 280.
    input.Move(&form, row + QPoint(60, 0));
    input.Move(&form, QPoint(200, 60));
    input.Release(&form, QPoint(200, 60));
    EXPECT_FALSE(Mouse()->IsDragging());
    ASSERT_EQ(to->Items()->Count(), 1);
    EXPECT_EQ(to->Items()->Get(0), "Temperatures");
    // Only the press fired OnClick; the drag and the drop add none.
    EXPECT_EQ(clicks, std::vector<std::string>{"Temperatures"});
    // Takes the pointer off the lists, as TTwoPanels' destructor does for its panels.
    input.Move(&form, QPoint(290, 190));
}

TEST(Mouse, DragFromCodeEndsByCodeOrEsc) {
    TTwoPanels f;
    ASSERT_TRUE(TUserInput::Activate(&f.form));  // where the user's Esc goes
    f.left->OnEndDrag = [&](TObject*, TObject* target, int, int) {
        f.log.push_back("end on " + Name(target));
    };
    // Leaves accept as given; the DragMoveCursor below shows that it comes in true.
    f.right->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool&) {};
    // The pointer is over the source when the drag starts, hence the forbidden cursor first.
    f.Move(QPoint(20, 30));
    f.left->BeginDrag(true);  // at once, without a press
    EXPECT_EQ(f.Shown(), Qt::ForbiddenCursor);
    f.Move(QPoint(160, 40));
    EXPECT_EQ(f.Shown(), Qt::DragMoveCursor);
    // Ends without a drop, so OnEndDrag gets no target.
    f.left->EndDrag(false);
    EXPECT_FALSE(f.left->Dragging());
    EXPECT_EQ(f.Shown(), Qt::CustomCursor);

    f.left->SetDragCursor(crHandPoint);
    f.left->BeginDrag(true);
    f.Move(QPoint(161, 40));
    // crHandPoint as the drag cursor shows as Qt's pointing hand.
    EXPECT_EQ(f.Shown(), Qt::PointingHandCursor);
    // Esc cancels the second drag as EndDrag(false) ended the first, hence two "end on none"
    // entries.
    TUserInput::Escape(&f.form);
    EXPECT_FALSE(Mouse()->IsDragging());
    EXPECT_EQ(f.log, (std::vector<std::string>{"end on none", "end on none"}));
}

TEST(Mouse, WheelDownAndUpAfterOnMouseWheel) {
    TTwoPanels f;
    f.left->OnMouseWheelDown = [&](TObject*, TShiftState s, TPoint p, bool& handled) {
        f.log.push_back("down " + std::to_string(p.X) + "," + std::to_string(p.Y) +
                        (s.Contains(ssCtrl) ? " ctrl" : ""));
        handled = true;
    };
    f.left->OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool&) { f.log.push_back("up"); };
    // Each turn is at (7, 8) in the left panel with Ctrl held; -120 is one notch down and 120 one
    // notch up.
    auto turn = [&](int delta) { f.input.Wheel(f.left, QPoint(7, 8), delta, Qt::ControlModifier); };
    turn(-120);
    turn(120);
    f.left->OnMouseWheel = [&](TObject*, TShiftState, int, int, int, bool& handled) {
        f.log.push_back("wheel");
        handled = true;  // the direction events are not asked
    };
    turn(-120);
    // One entry per turn: down with its position and Ctrl, then up, then wheel alone.
    EXPECT_EQ(f.log, (std::vector<std::string>{"down 7,8 ctrl", "up", "wheel"}));
}

}  // namespace
