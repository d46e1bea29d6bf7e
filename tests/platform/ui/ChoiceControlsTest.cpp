#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DrawGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/UpDown.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/platform/ui/WindowLeaving.h"
#include "tests/support/OffscreenApplication.h"

namespace {

TEST(RadioGroup, ItemIndexMayBeNoneAndChangesFireOnClick) {
    TForm form(nullptr);
    auto* group = new TRadioGroup(&form);
    group->SetParent(&form);
    int clicks = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    for (const char* item : {"Isothermal", "Linear", "Table"}) group->Items()->Add(item);
    auto checked = [&] {
        std::vector<bool> states;
        for (QRadioButton* b : group->Widget()->findChildren<QRadioButton*>())
            states.push_back(b->isChecked());
        return states;
    };
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    group->SetItemIndex(2);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, true}));
    group->SetItemIndex(-1);
    EXPECT_EQ(checked(), (std::vector<bool>{false, false, false}));
    group->SetItemIndex(7);  // brought into range
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks, 3);

    form.Show();
    QRadioButton* first = group->Widget()->findChildren<QRadioButton*>()[0];
    TUserInput().Click(first, QPoint(6, first->height() / 2));  // on its circle
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(clicks, 4);
    group->Items()->Delete(2);
    group->Items()->Delete(1);
    group->Items()->Delete(0);
    EXPECT_EQ(group->ItemIndex(), -1);
}

// The radio buttons sit inside the group's frame, below its top line, however many items share
// the height: the frame's top line is found in the drawing of the group without items, at its
// right end (clear of the caption), and no item reaches it.
TEST(RadioGroup, ItemsLieBelowTheFramesTopLine) {
    struct TCase {
        int Height, Items;
    } cases[] = {{80, 3}, {105, 5}, {60, 4}, {40, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Items) + " items in " + std::to_string(c.Height));
        TForm form(nullptr);
        form.SetBounds(0, 0, 300, 200);
        auto* group = new TRadioGroup(&form);
        group->SetParent(&form);
        group->SetCaption("Sort By");
        group->SetBounds(0, 0, 220, c.Height);
        form.Show();
        TBitmap empty(220, c.Height);
        group->PaintTo(empty, 0, 0);
        const TColor above = empty.Canvas()->Pixel(200, 0);
        int line = -1;
        for (int y = 1; y < c.Height / 2 && line < 0; ++y)
            if (empty.Canvas()->Pixel(200, y) != above) line = y;
        ASSERT_GE(line, 0);
        for (int i = 0; i < c.Items; ++i) group->Items()->Add("Item " + std::to_string(i));
        const QRect first = group->Widget()->findChildren<QRadioButton*>()[0]->geometry();
        EXPECT_GT(first.top(), line + 1) << "frame line at " << line;
        // And the drawing shows the line whole where the first item is.
        TBitmap filled(220, c.Height);
        group->PaintTo(filled, 0, 0);
        int covered = 0;
        for (int x = first.left(); x < first.right(); ++x)
            covered += filled.Canvas()->Pixel(x, line) != empty.Canvas()->Pixel(x, line);
        EXPECT_EQ(covered, 0) << "pixels of the frame line covered";
    }
}

TEST(PageControl, HiddenTabsKeepTheirPagesReachable) {
    TForm form(nullptr);
    auto* pages = new TPageControl(&form);
    pages->SetParent(&form);
    std::vector<TTabSheet*> sheets;
    for (const char* caption : {"Cavity", "Temperatures", "Wavelengths"}) {
        auto* sheet = new TTabSheet(&form);
        sheet->SetPageControl(pages);
        sheet->SetCaption(caption);
        sheets.push_back(sheet);
    }
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(pages->ActivePageIndex(), 0);

    sheets[1]->SetTabVisible(false);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Wavelengths");
    pages->SetActivePageIndex(1);  // a page without a tab can still be shown
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    EXPECT_EQ(sheets[2]->PageIndex(), 2);
    EXPECT_EQ(changes, 0);  // changes from code are not the user's

    form.Show();
    TUserInput().Click(pages, tabs->mapTo(pages->Widget(), tabs->tabRect(1).center()));
    // the user picked the last tab
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(changes, 1);

    for (TTabSheet* sheet : sheets) sheet->SetTabVisible(false);
    EXPECT_FALSE(tabs->isVisibleTo(pages->Widget()));
    TObject::Free(sheets[2]);
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
}

TEST(CheckBox, CheckedFromCodeOrClickFiresOnClick) {
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    box->SetParent(&form);
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    box->SetChecked(true);
    box->SetChecked(true);
    form.Show();
    TUserInput().Click(box, QPoint(6, box->Height() / 2));  // on its box
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

TEST(ScrollBar, PositionStaysInRangeWithThePage) {
    TForm form(nullptr);
    auto* bar = new TScrollBar(&form);
    bar->SetParent(&form);
    std::vector<int> seen;
    bar->OnChange = [&](TObject*) { seen.push_back(bar->Position()); };
    bar->SetParams(500, 0, 100000);
    bar->SetPageSize(1000);
    bar->SetPosition(100000);
    EXPECT_EQ(bar->Position(), 99001);
    bar->SetPosition(-5);
    EXPECT_EQ(seen, (std::vector<int>{500, 99001, 0}));
    EXPECT_THROW(bar->SetParams(0, 10, 5), EInvalidOperation);
}

// The arrow keys move the thumb the way they point: Right and Down towards Max, Left and Up
// towards Min, whichever way the bar lies; Page Down and Page Up by the large change.
TEST(ScrollBar, KeysStepTheWayTheyPoint) {
    const struct {
        TScrollBarKind kind;
        int key;
        int position;
    } cases[] = {
        {sbHorizontal, Qt::Key_Right, 501},    {sbHorizontal, Qt::Key_Left, 499},
        {sbVertical, Qt::Key_Down, 501},       {sbVertical, Qt::Key_Up, 499},
        {sbHorizontal, Qt::Key_PageDown, 600}, {sbVertical, Qt::Key_PageUp, 400},
    };
    for (const auto& c : cases) {
        TForm form(nullptr);
        auto* bar = new TScrollBar(&form);
        bar->SetParent(&form);
        bar->SetKind(c.kind);
        bar->SetLargeChange(100);
        bar->SetParams(500, 0, 1000);
        ASSERT_TRUE(TUserInput::Activate(&form));
        ASSERT_TRUE(bar->Focused());  // the window's only control
        TUserInput::Key(bar, c.key);
        EXPECT_EQ(bar->Position(), c.position) << c.kind << " " << c.key;
    }
}

TEST(UpDown, StepsFromTheNumberInItsEditWithinTheRange) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, 10, 60, 21);
    auto* arrows = new TUpDown(&form);
    arrows->SetMin(2);
    arrows->SetMax(201);
    arrows->SetAssociate(edit);
    EXPECT_EQ(arrows->Left(), edit->Left() + edit->Width());
    EXPECT_EQ(edit->Text(), "2");
    edit->SetText("200");
    arrows->Step(btNext);
    EXPECT_EQ(edit->Text(), "201");
    arrows->Step(btNext);
    EXPECT_EQ(arrows->Position(), 201);
    arrows->Step(btPrev);
    EXPECT_EQ(edit->Text(), "200");
    // Wrapping, a step past either end goes on from the other.
    arrows->SetWrap(true);
    edit->SetText("201");
    arrows->Step(btNext);
    EXPECT_EQ(arrows->Position(), 2);
    arrows->Step(btPrev);
    EXPECT_EQ(arrows->Position(), 201);
    TObject::Free(edit);  // the arrows let go of a freed edit
    EXPECT_EQ(arrows->Associate(), nullptr);
}

// A number typed into the edit is the position, brought within the range; a text that is no
// number leaves the last position. Leaving the edit (Tab or Enter) shows the position a number
// past the range stands for; a hidden or disabled up-down is not there for the user, and what
// its edit holds then is left as typed.
TEST(UpDown, PositionIsTheNumberTypedIntoItsEdit) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, 10, 60, 21);
    auto* next = new TEdit(&form);  // where Tab goes
    next->SetParent(&form);
    next->SetBounds(10, 40, 60, 21);
    auto* arrows = new TUpDown(&form);
    arrows->SetMin(-5);
    arrows->SetMax(50);
    arrows->SetPosition(15);
    arrows->SetAssociate(edit);
    form.Show();
    const struct {
        const char* typed;
        int position;
        const char* left;  // the text once the edit is left
    } cases[] = {{"30", 30, "30"},
                 {"-4", -4, "-4"},
                 {"80", 50, "50"},
                 {"-9", -5, "-5"},
                 {"99999999999999999999", 50, "50"},
                 {"-99999999999999999999", -5, "-5"},
                 // Text that is no whole number gives back the position it replaced, not
                 // the number on the way to it.
                 {"x", 15, "15"},
                 {"", 15, "15"},
                 {"-", 15, "15"},
                 {"1.5", 1, "15"},
                 {"1e3", 1, "15"}};
    for (bool byEnter : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (byEnter ? " and Enter" : " and Tab"));
            arrows->SetPosition(15);
            TUserInput::Type(edit, c.typed);
            EXPECT_EQ(edit->Text(), c.typed);
            EXPECT_EQ(arrows->Position(), c.position);
            byEnter ? TUserInput::Enter(edit) : TUserInput::Tab(edit);
            EXPECT_EQ(edit->Text(), c.left);
        }
    }
    TUserInput::Type(edit, "30");
    arrows->Step(btNext);
    EXPECT_EQ(edit->Text(), "31");

    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "disabled");
        arrows->SetVisible(!hidden);
        arrows->SetEnabled(hidden);
        TUserInput::Type(edit, "80");
        TUserInput::Tab(edit);
        EXPECT_EQ(edit->Text(), "80");
        TUserInput::Type(edit, "80");
        TUserInput::Enter(edit);
        EXPECT_EQ(edit->Text(), "80");
    }

    // For a form that refuses such text itself, every text stays as typed when left, a number
    // past the range too; the position stays within the range for the arrows.
    arrows->SetVisible(true);
    arrows->SetEnabled(true);
    arrows->SetKeepsOtherText(true);
    for (const char* typed : {"80", "-9", "99999999999999999999", "x", "1.5", "30"}) {
        SCOPED_TRACE(typed);
        TUserInput::Type(edit, typed);
        TUserInput::Tab(edit);
        EXPECT_EQ(edit->Text(), typed);
    }
    TUserInput::Type(edit, "80");
    EXPECT_EQ(arrows->Position(), 50);
    arrows->Step(btPrev);
    EXPECT_EQ(edit->Text(), "49");
}

// The user holds the arrow of an up-down or of a scroll bar until it repeats, then another window
// takes the input (the window system sends the release there), a popup menu takes the mouse, or
// the control is hidden (the release goes to the form): the hold ends, as a spin edit's does, and
// the number steps no more. Both are the toolkit's own repeating controls, which repeat
// while they think themselves pressed, whatever window has the input: they stepped on to the end
// of the range.
TEST(HeldToolkitArrow, LeavingTheWindowWhileAnArrowIsHeldEndsTheHold) {
    struct TShown {
        TForm Form{nullptr};
        TControl* Control = nullptr;
        QWidget* Arrow = nullptr;
        std::function<int()> Value;
    };
    const struct {
        const char* Name;
        std::function<void(TShown&)> Make;
    } cases[] = {
        {"an up-down",
         [](TShown& shown) {
             auto* edit = new TEdit(&shown.Form);
             edit->SetParent(&shown.Form);
             edit->SetBounds(10, 10, 60, 21);
             auto* arrows = new TUpDown(&shown.Form);
             arrows->SetMin(0);
             arrows->SetMax(1000000);
             arrows->SetAssociate(edit);
             shown.Control = arrows;
             for (auto* b : arrows->Widget()->findChildren<QToolButton*>())
                 if (b->arrowType() == Qt::UpArrow) shown.Arrow = b;
             shown.Value = [arrows] { return arrows->Position(); };
         }},
        {"a scroll bar",
         [](TShown& shown) {
             auto* bar = new TScrollBar(&shown.Form);
             bar->SetParent(&shown.Form);
             bar->SetBounds(10, 10, 160, 17);
             bar->SetParams(0, 0, 1000000);
             shown.Control = bar;
             shown.Arrow = bar->Widget();
             shown.Value = [bar] { return bar->Position(); };
         }},
    };
    for (const auto& c : cases)
        for (const THoldLosing& way : WaysToLoseAHold()) {
            SCOPED_TRACE(c.Name);
            SCOPED_TRACE(way.Name);
            TShown shown;
            shown.Form.SetBounds(50, 50, 200, 100);
            c.Make(shown);
            ASSERT_NE(shown.Arrow, nullptr);
            shown.Form.Show();
            ASSERT_TRUE(TUserInput::Activate(&shown.Form));
            // The arrow that steps up: the up-down's own button, a horizontal bar's right end.
            const QRect r = shown.Arrow->rect();
            const QPoint at = qobject_cast<QToolButton*>(shown.Arrow)
                                  ? r.center()
                                  : QPoint(r.right() - 4, r.center().y());
            TUserInput input;
            input.Press(shown.Arrow, at);
            // Held until it repeats.
            for (int i = 0; i < 500 && shown.Value() < 2; ++i) QTest::qWait(10);
            ASSERT_GE(shown.Value(), 2) << "the held arrow never repeated";
            std::unique_ptr<QObject> kept = way.Lose(*shown.Control);
            const int left = shown.Value();
            // Several repeat intervals with the release gone elsewhere.
            QTest::qWait(800);
            EXPECT_EQ(shown.Value(), left)
                << "the arrow steps on, with the mouse released elsewhere";
            kept.reset();
            shown.Control->SetVisible(true);
            TUserInput::Activate(&shown.Form);
            input.Release(shown.Arrow, at);
        }
}

// As above, for the scroll arrows of a page control's tab row: the user holds the arrow that
// shows the next tabs until it repeats, then another window takes the input, a popup menu takes
// the mouse, or the page control is hidden (its form switched to another page, a handler hiding
// it). The row scrolls no more. Hidden, it scrolled on to its last tab: the arrow is an
// auto-repeating toolkit button, which repeats while down, shown or not.
TEST(HeldToolkitArrow, LosingTheHoldOfATabRowsScrollArrowEndsIt) {
    for (const THoldLosing& way : WaysToLoseAHold()) {
        SCOPED_TRACE(way.Name);
        TForm form(nullptr);
        form.SetBounds(50, 50, 200, 120);
        auto* pages = new TPageControl(&form);
        pages->SetParent(&form);
        pages->SetBounds(5, 5, 190, 100);
        for (int i = 0; i < 40; ++i) {
            auto* sheet = new TTabSheet(&form);
            sheet->SetPageControl(pages);
            sheet->SetCaption("Page " + std::to_string(i));
        }
        form.Show();
        ASSERT_TRUE(TUserInput::Activate(&form));
        auto* tabs = pages->Widget()->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        QToolButton* next = nullptr;
        for (auto* b : tabs->findChildren<QToolButton*>())
            if (b->isVisible() && b->arrowType() == Qt::RightArrow) next = b;
        ASSERT_NE(next, nullptr) << "the tab row shows no scroll arrows";
        // How far the row is scrolled: how far its first tab lies before the row's start.
        const auto scrolled = [tabs] { return -tabs->tabRect(0).x(); };
        TUserInput input;
        input.Press(next, next->rect().center());
        int steps = 0;
        for (int last = scrolled(), i = 0; i < 500 && steps < 2; ++i) {
            QTest::qWait(10);
            if (scrolled() != last) ++steps, last = scrolled();
        }
        ASSERT_GE(steps, 2) << "the held arrow never repeated";
        std::unique_ptr<QObject> kept = way.Lose(*pages);
        const int left = scrolled();
        QTest::qWait(800);
        EXPECT_EQ(scrolled(), left) << "the row scrolls on, with the mouse released elsewhere";
        auto* there = qobject_cast<QWidget*>(kept.get());
        input.Release(there ? there : form.Widget(), QPoint(5, 5), Qt::LeftButton);
        kept.reset();
        pages->SetVisible(true);
    }
}

// As above, for the scroll bars a list and a grid carry of their own: the user holds the bar's
// down arrow until it repeats, then another window takes the input. These are the toolkit's plain
// bars, not the scroll bar control: the lines must stop, not scroll on to the end.
TEST(HeldToolkitArrow, LeavingTheWindowWhileAListsScrollArrowIsHeldEndsTheHold) {
    struct TShown {
        TForm Form{nullptr};
        QScrollBar* Bar = nullptr;
    };
    const auto verticalBarOf = [](TShown& shown, TControl* c) {
        for (auto* bar : c->Widget()->findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical) shown.Bar = bar;
    };
    const struct {
        const char* Name;
        std::function<void(TShown&)> Make;
    } cases[] = {
        {"a list box",
         [&](TShown& shown) {
             auto* list = new TListBox(&shown.Form);
             list->SetParent(&shown.Form);
             list->SetBounds(10, 10, 160, 80);
             for (int i = 0; i < 500; ++i) list->Items()->Add("Line " + std::to_string(i));
             verticalBarOf(shown, list);
         }},
        {"a grid",
         [&](TShown& shown) {
             auto* grid = new TDrawGrid(&shown.Form);
             grid->SetParent(&shown.Form);
             grid->SetBounds(10, 10, 160, 80);
             grid->SetRowCount(5000);
             verticalBarOf(shown, grid);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShown shown;
        shown.Form.SetBounds(50, 50, 200, 100);
        c.Make(shown);
        ASSERT_NE(shown.Bar, nullptr);
        shown.Form.Show();
        ASSERT_TRUE(TUserInput::Activate(&shown.Form));
        ASSERT_TRUE(shown.Bar->isVisible());
        // The arrow that steps down: the bar's bottom end.
        const QRect r = shown.Bar->rect();
        const QPoint at(r.center().x(), r.bottom() - 4);
        TUserInput input;
        input.Press(shown.Bar, at);
        // Held until it repeats.
        for (int i = 0; i < 500 && shown.Bar->value() < 2; ++i) QTest::qWait(10);
        ASSERT_GE(shown.Bar->value(), 2) << "the held arrow never repeated";
        QWidget other;
        other.setGeometry(400, 400, 50, 50);
        ASSERT_TRUE(TUserInput::Activate(&other));
        const int left = shown.Bar->value();
        // Several repeat intervals with the release gone elsewhere.
        QTest::qWait(800);
        EXPECT_EQ(shown.Bar->value(), left)
            << "the arrow steps on, with the mouse released elsewhere";
        TUserInput::Activate(&shown.Form);
        input.Release(shown.Bar, at);
    }
}

// The same with the toolkit's bars inside a control (a list's, a grid's, a memo's, a tree's), their
// arrow held until it repeats, the window left each way a user leaves it: they scrolled on to the
// end of the list.
TEST(HeldToolkitArrow, LeavingTheWindowEndsTheHoldOfAListsScrollBar) {
    struct TShown {
        TForm Form{nullptr};
        TWinControl* Control = nullptr;
    };
    auto place = [](TShown& shown, TWinControl* control) {
        control->SetParent(&shown.Form);
        control->SetBounds(10, 10, 160, 80);
        shown.Control = control;
    };
    const struct {
        const char* Name;
        std::function<void(TShown&)> Make;
    } cases[] = {
        {"a list box",
         [&](TShown& shown) {
             auto* list = new TListBox(&shown.Form);
             for (int i = 0; i < 500; ++i) list->Items()->Add("Item " + std::to_string(i));
             place(shown, list);
         }},
        {"a check list",
         [&](TShown& shown) {
             auto* list = new TCheckListBox(&shown.Form);
             for (int i = 0; i < 500; ++i) list->Items()->Add("Item " + std::to_string(i));
             place(shown, list);
         }},
        {"a string grid",
         [&](TShown& shown) {
             auto* grid = new TStringGrid(&shown.Form);
             grid->SetRowCount(500);
             place(shown, grid);
         }},
        {"a memo",
         [&](TShown& shown) {
             auto* memo = new TMemo(&shown.Form);
             memo->SetScrollBars(ssVertical);
             for (int i = 0; i < 500; ++i) memo->Lines()->Add("Line " + std::to_string(i));
             place(shown, memo);
         }},
        {"a tree view",
         [&](TShown& shown) {
             auto* tree = new TTreeView(&shown.Form);
             for (int i = 0; i < 500; ++i)
                 tree->Items()->AddChild(nullptr, "Node " + std::to_string(i));
             place(shown, tree);
         }},
    };
    for (const auto& c : cases)
        for (const TWindowLeaving& way : WaysToLeaveAWindow()) {
            SCOPED_TRACE(std::string(c.Name) + ", left for " + way.Name);
            TShown shown;
            shown.Form.SetBounds(50, 50, 200, 120);
            c.Make(shown);
            shown.Form.Show();
            ASSERT_TRUE(TUserInput::Activate(&shown.Form));
            // The held part: the down arrow of the bar that scrolls the rows.
            QScrollBar* bar = nullptr;
            for (auto* b : shown.Control->Widget()->findChildren<QScrollBar*>())
                if (b->orientation() == Qt::Vertical && b->isVisible()) bar = b;
            ASSERT_NE(bar, nullptr);
            const QPoint at(bar->width() / 2, bar->height() - 4);
            // A grid's rows start below its fixed rows.
            const int first = bar->value();
            TUserInput input;
            input.Press(bar, at);
            // The press steps once, the hold again and again.
            for (int i = 0; i < 500 && bar->value() < first + 2; ++i) QTest::qWait(10);
            ASSERT_GE(bar->value(), first + 2) << "the held arrow never repeated";
            const auto other = way.Leave(shown.Form.Widget());
            ASSERT_FALSE(WindowKeepsInputAndMouse(shown.Form.Widget()));
            const int left = bar->value();
            // Several repeat intervals with the release gone elsewhere.
            QTest::qWait(300);
            EXPECT_EQ(bar->value(), left) << "it scrolls on, with the mouse released elsewhere";
        }
}

// The program disables a control while the user holds one of its toolkit parts that repeat (a
// grid's scroll arrow, lying or upright; a tab row's scroll arrow), the user lets go over it, and
// the control is enabled again. It steps no more, not even under the free mouse, and the part is
// drawn as one never held: a disabled widget drops the release, and the toolkit's bar kept the
// arrow as its pressed part.
TEST(HeldToolkitArrow, APartDisabledWhileHeldIsLetGo) {
    struct TShown {
        TForm Form{nullptr};
        TWinControl* Control = nullptr;
        QWidget* Part = nullptr;
        QPoint At;  // on the arrow that steps forward
        std::function<int()> Stepped;
    };
    const auto gridBar = [](Qt::Orientation orientation) {
        return [orientation](TShown& shown) {
            auto* grid = new TStringGrid(&shown.Form);
            grid->SetParent(&shown.Form);
            grid->SetBounds(10, 10, 160, 90);
            grid->SetRowCount(500);
            grid->SetColCount(500);
            shown.Control = grid;
            return [&shown, orientation] {
                QScrollBar* bar = nullptr;
                for (auto* b : shown.Control->Widget()->findChildren<QScrollBar*>())
                    if (b->orientation() == orientation && b->isVisible()) bar = b;
                if (!bar) return;
                shown.Part = bar;
                shown.At = orientation == Qt::Vertical
                               ? QPoint(bar->width() / 2, bar->height() - 4)
                               : QPoint(bar->width() - 4, bar->height() / 2);
                shown.Stepped = [bar] { return bar->value(); };
            };
        };
    };
    const struct {
        const char* Name;
        // Makes the control; gives what finds the held part once the form is shown.
        std::function<std::function<void()>(TShown&)> Make;
    } cases[] = {
        {"a grid's upright bar", gridBar(Qt::Vertical)},
        {"a grid's lying bar", gridBar(Qt::Horizontal)},
        {"a tab row's arrow",
         [](TShown& shown) -> std::function<void()> {
             auto* pages = new TPageControl(&shown.Form);
             pages->SetParent(&shown.Form);
             pages->SetBounds(10, 10, 160, 90);
             for (int i = 0; i < 40; ++i) {
                 auto* sheet = new TTabSheet(&shown.Form);
                 sheet->SetPageControl(pages);
                 sheet->SetCaption("Page " + std::to_string(i));
             }
             shown.Control = pages;
             return [&shown, pages] {
                 auto* tabs = pages->Widget()->findChild<QTabBar*>();
                 if (!tabs) return;
                 for (auto* b : tabs->findChildren<QToolButton*>())
                     if (b->isVisible() && b->arrowType() == Qt::RightArrow) shown.Part = b;
                 if (!shown.Part) return;
                 shown.At = shown.Part->rect().center();
                 shown.Stepped = [tabs] { return -tabs->tabRect(0).x(); };
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShown shown;
        shown.Form.SetBounds(50, 50, 200, 130);
        const auto findPart = c.Make(shown);
        shown.Form.Show();
        ASSERT_TRUE(TUserInput::Activate(&shown.Form));
        findPart();
        ASSERT_NE(shown.Part, nullptr);
        TUserInput input;
        const QPoint beside(195, 125);
        input.Move(shown.Form.Widget(), beside);
        QApplication::processEvents();
        const int first = shown.Stepped();
        const QImage unheld = shown.Part->grab().toImage();
        input.Press(shown.Part, shown.At);
        int steps = 0;
        for (int last = shown.Stepped(), i = 0; i < 500 && steps < 2; ++i) {
            QTest::qWait(10);
            if (shown.Stepped() != last) ++steps, last = shown.Stepped();
        }
        ASSERT_GE(steps, 2) << "the held arrow never repeated";
        shown.Control->SetEnabled(false);
        QTest::qWait(200);
        input.Release(shown.Part, shown.At, Qt::LeftButton);
        shown.Control->SetEnabled(true);
        const int left = shown.Stepped();
        input.Move(shown.Part, shown.At);
        QTest::qWait(300);
        EXPECT_EQ(shown.Stepped(), left) << "it steps on, let go while disabled";
        input.Move(shown.Form.Widget(), beside);
        // Back where it started, from code: drawn as it was before the press.
        if (auto* bar = qobject_cast<QScrollBar*>(shown.Part)) {
            bar->setValue(first);
            QApplication::processEvents();
            EXPECT_TRUE(bar->grab().toImage() == unheld) << "the arrow is drawn held";
        }
    }
}

TEST(Image, DestinationRectangle) {
    const struct {
        bool stretch, center, proportional;
        TRect dest;
    } cases[] = {
        {false, false, false, Rect(0, 0, 200, 100)}, {false, true, false, Rect(-50, 0, 150, 100)},
        {true, false, false, Rect(0, 0, 100, 100)},  {false, false, true, Rect(0, 0, 100, 50)},
        {false, true, true, Rect(0, 25, 100, 75)},   {true, true, true, Rect(0, 25, 100, 75)},
    };
    TForm form(nullptr);
    auto* image = new TImage(&form);
    image->SetParent(&form);
    image->SetBounds(0, 0, 100, 100);
    TBitmap picture(200, 100);
    image->Picture()->SetGraphic(&picture);
    for (const auto& c : cases) {
        image->SetStretch(c.stretch);
        image->SetCenter(c.center);
        image->SetProportional(c.proportional);
        EXPECT_EQ(image->DestRect(), c.dest) << c.stretch << c.center << c.proportional;
    }
}

}  // namespace

namespace {

TEST(ComboBox, ItemsFollowAndOnlyTheUserFiresOnChange) {
    TForm form(nullptr);
    auto* combo = new TComboBox(&form);
    combo->SetParent(&form);
    combo->SetStyle(csDropDownList);
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    for (const char* item : {"0.5", "1", "2"}) combo->Items()->Add(item);
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), "1");
    combo->Items()->Add("5");  // the choice survives a change of the list
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->SetItemIndex(9);  // out of range: ignored
    EXPECT_EQ(combo->ItemIndex(), 1);
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(TUserInput::Activate(&form));
    ASSERT_TRUE(combo->Focused());
    TUserInput::Key(combo, Qt::Key_Down);  // the user's choice of the first item
    EXPECT_EQ(combo->Text(), "0.5");
    EXPECT_EQ(changes, 1);
}

TEST(SpinEdit, ValueStaysWithinItsBounds) {
    TForm form(nullptr);
    auto* spin = new TSpinEdit(&form);
    spin->SetParent(&form);
    std::vector<int> seen;
    spin->OnChange = [&](TObject*) { seen.push_back(spin->Value()); };
    spin->SetValue(-40000);  // no bounds while both are 0
    spin->SetMinValue(1);
    spin->SetMaxValue(101);
    spin->SetValue(500);
    spin->SetText("7");
    EXPECT_EQ(spin->Text(), "7");
    EXPECT_EQ(seen, (std::vector<int>{-40000, 1, 101, 7}));
}

}  // namespace
