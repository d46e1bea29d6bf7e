// The select-list panel and the list moves it is built on.
#include <gtest/gtest.h>

#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/SelectListForm.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SpeedButton.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Joins a list's lines with commas so a whole list compares as one string, such as "z,a,b,c".
std::string Lines(const TListBox* list) { return list->Items()->CommaText(); }

TEST(ListMoves, SelectedItemsMoveWithTheirObjectsInOrder) {
    TForm form(nullptr);
    TListBox* source = new TListBox(&form);
    TListBox* target = new TListBox(&form);
    source->SetParent(&form);
    target->SetParent(&form);
    source->SetMultiSelect(true);
    TObject objects[5];
    for (int i = 0; i < 5; ++i) source->Items()->AddObject(std::to_string(i), &objects[i]);
    target->Items()->Add("x");
    for (int i : {1, 3, 4}) source->SetSelected(i, true);
    MoveSelectedItems(*source, *target);
    EXPECT_EQ(Lines(source), "0,2");
    EXPECT_EQ(Lines(target), "x,1,3,4");
    EXPECT_EQ(target->Items()->Objects(1), &objects[1]);
    EXPECT_EQ(target->Items()->Objects(3), &objects[4]);
    EXPECT_EQ(source->Items()->Objects(1), &objects[2]);

    // MoveAllItems works on plain string lists and ignores selection, appending every remaining
    // line with its object.
    MoveAllItems(*source->Items(), *target->Items());
    EXPECT_EQ(source->Count(), 0);
    EXPECT_EQ(Lines(target), "x,1,3,4,0,2");
    EXPECT_EQ(target->Items()->Objects(5), &objects[2]);
}

// The fixture shows a panel in a 400 by 260 host with "a,b,c" to choose from and "z" already
// chosen. The changes counter counts OnChange calls, and each call checks that the sender is the
// panel.
struct SelectListTest : ::testing::Test {
    TForm host{nullptr};
    TSelectListForm* panel = nullptr;
    int changes = 0;

    SelectListTest() {
        host.SetBounds(0, 0, 400, 260);
        panel = new TSelectListForm(&host);
        panel->SetParent(&host);
        panel->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, panel);
            ++changes;
        };
        for (const char* item : {"a", "b", "c"}) panel->FromList->Items()->Add(item);
        panel->ToList->Items()->Add("z");
        host.Show();
        panel->Show();
    }
    // Clicks the centre of a control through simulated user input, so the panel's own handlers run
    // as they would for a user.
    static void Click(TControl* c) {
        TUserInput().Click(c, QPoint(c->Width() / 2, c->Height() / 2));
    }
    // Clicks 5 pixels into a line's rectangle, halfway down it, which selects that line.
    void ClickLine(TListBox* list, int line) {
        const TRect r = list->ItemRect(line);
        TUserInput().Click(list, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
    }
};

// At the start no chosen line is selected, so both move buttons are off. Emptying FromList turns
// off the buttons that move lines right. Selecting "c", the last of four chosen lines (index 3),
// allows Up but not Down.
TEST_F(SelectListTest, ButtonsFollowTheLists) {
    EXPECT_TRUE(panel->BRightOne->Enabled());
    EXPECT_TRUE(panel->BLeftAll->Enabled());
    EXPECT_FALSE(panel->BMoveUP->Enabled());
    EXPECT_FALSE(panel->BMoveDown->Enabled());
    EXPECT_TRUE(panel->FromList->Focused());
    Click(panel->BRightAll);
    EXPECT_EQ(Lines(panel->ToList), "z,a,b,c");
    EXPECT_EQ(panel->FromList->Count(), 0);
    EXPECT_FALSE(panel->BRightOne->Enabled());
    EXPECT_FALSE(panel->BRightAll->Enabled());
    EXPECT_EQ(changes, 1);
    ClickLine(panel->ToList, 3);
    EXPECT_TRUE(panel->BMoveUP->Enabled());
    EXPECT_FALSE(panel->BMoveDown->Enabled());
    EXPECT_EQ(changes, 1);  // a click in a list is no change
    Click(panel->BLeftAll);
    EXPECT_EQ(Lines(panel->FromList), "z,a,b,c");
    EXPECT_FALSE(panel->BLeftOne->Enabled());
    EXPECT_EQ(changes, 2);
}

// Moving "b" alone leaves FromList with lines, so the focus stays out of ToList. Moving the last
// two lines empties FromList, and only then does the focus pass to ToList. Each of the two moves
// counts as one change.
TEST_F(SelectListTest, MovingTheLastAvailableItemFocusesTheSelectedList) {
    ClickLine(panel->FromList, 1);
    Click(panel->BRightOne);
    EXPECT_EQ(Lines(panel->FromList), "a,c");
    EXPECT_EQ(Lines(panel->ToList), "z,b");
    EXPECT_FALSE(panel->ToList->Focused());
    panel->FromList->SetSelected(0, true);
    panel->FromList->SetSelected(1, true);
    Click(panel->BRightOne);
    EXPECT_EQ(Lines(panel->ToList), "z,b,a,c");
    EXPECT_TRUE(panel->ToList->Focused());
    EXPECT_EQ(changes, 2);
}

// A double-click in FromList moves "a" to ToList and selects it there at index 1. The move buttons
// then swap it with its neighbour and turn off at either end. A double-click in ToList appends the
// line back at the end of FromList.
TEST_F(SelectListTest, DoubleClicksMoveAndMoveButtonsReorder) {
    const TRect r = panel->FromList->ItemRect(0);
    TUserInput().DoubleClick(panel->FromList, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
    EXPECT_EQ(Lines(panel->FromList), "b,c");
    EXPECT_EQ(Lines(panel->ToList), "z,a");
    EXPECT_EQ(panel->ToList->ItemIndex(), 1);
    Click(panel->BMoveUP);
    EXPECT_EQ(Lines(panel->ToList), "a,z");
    EXPECT_EQ(panel->ToList->ItemIndex(), 0);
    EXPECT_TRUE(panel->ToList->Focused());
    EXPECT_FALSE(panel->BMoveUP->Enabled());
    Click(panel->BMoveDown);
    EXPECT_EQ(Lines(panel->ToList), "z,a");
    EXPECT_FALSE(panel->BMoveDown->Enabled());
    const TRect t = panel->ToList->ItemRect(0);
    TUserInput().DoubleClick(panel->ToList, QPoint(t.Left + 5, (t.Top + t.Bottom) / 2));
    EXPECT_EQ(Lines(panel->ToList), "a");
    EXPECT_EQ(Lines(panel->FromList), "b,c,z");
}

// The panel freed with the focus in the selected list after a double-click sent its first line
// back: as the lists go, the focus moves to the other list, whose change of line must not reach
// the buttons already freed.
TEST(SelectListFreed, AfterADoubleClickInTheSelectedList) {
    // The host is allocated on the heap so that Free tears down the panel and its buttons while
    // the focus is still inside them after the double-click.
    auto* host = new TForm(nullptr);
    host->SetBounds(0, 0, 400, 260);
    auto* panel = new TSelectListForm(host);
    panel->SetParent(host);
    for (const char* item : {"a", "b", "c"}) panel->ToList->Items()->Add(item);
    host->Show();
    panel->Show();
    const TRect r = panel->ToList->ItemRect(0);
    TUserInput().DoubleClick(panel->ToList, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
    EXPECT_EQ(Lines(panel->ToList), "b,c");
    TObject::Free(host);
}

}  // namespace
