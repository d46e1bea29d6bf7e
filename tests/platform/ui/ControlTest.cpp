/*
 * Tests controls on an offscreen form: docking by Align, anchors across a resize, showing
 * notifications through parents, property access by name, keyboard and mouse events driven through
 * TUserInput, access-key stripping, the labeled edit, the memo and the status bar. Make creates
 * each control with the form as its owner and as its parent. Tests that send input call
 * form.Show() first, and keyboard input starts with a click to focus the target.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "platform/classes/PropAccess.h"
#include "platform/graphics/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StatusBar.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// Passes the form as the constructor argument and also sets it as the parent, so the control takes
// part in the form's layout.
template <class T>
T* Make(TForm& form) {
    auto* control = new T(&form);
    control->SetParent(&form);
    return control;
}

TEST(Controls, AlignedControlsShareTheClientAreaAndAnchorsFollowResizing) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* top = Make<TPanel>(form);
    top->SetHeight(30);
    top->SetAlign(alTop);
    auto* bar = Make<TStatusBar>(form);  // bottom-aligned by itself, 19 high
    auto* left = Make<TPanel>(form);
    left->SetWidth(50);
    left->SetAlign(alLeft);
    auto* client = Make<TMemo>(form);
    client->SetAlign(alClient);
    auto* corner = Make<TButton>(form);
    corner->SetBounds(300, 250, 75, 25);
    corner->SetAnchors({akRight, akBottom});
    auto* wide = Make<TEdit>(form);
    wide->SetBounds(100, 40, 200, 21);
    wide->SetAnchors({akLeft, akTop, akRight});

    // Docked controls are laid out in creation order: top takes 0..30, the 19-high bar takes
    // 281..300, left is 50 wide between them, and the client gets the rest.
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 400, 30));
    EXPECT_EQ(bar->BoundsRect(), Rect(0, 281, 400, 300));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 30, 50, 281));
    EXPECT_EQ(client->BoundsRect(), Rect(50, 30, 400, 281));

    form.SetBounds(0, 0, 500, 350);
    // Growing the form by 100 by 50 stretches the client and moves the bar down. The
    // right-and-bottom anchored button shifts from (300,250) to (400,300). The edit anchored left
    // and right keeps its left edge and widens from 200 to 300, keeping its height of 21.
    EXPECT_EQ(client->BoundsRect(), Rect(50, 30, 500, 331));
    EXPECT_EQ(bar->BoundsRect(), Rect(0, 331, 500, 350));
    EXPECT_EQ(corner->BoundsRect(), Rect(400, 300, 475, 325));
    EXPECT_EQ(wide->BoundsRect(), Rect(100, 40, 400, 61));

    top->SetVisible(false);  // hidden controls give their room back
    EXPECT_EQ(left->BoundsRect(), Rect(0, 0, 50, 331));
}

// A control hears when it comes into view or leaves it, through its parents as through itself.
TEST(Controls, ShowingChangesReachTheControlThroughItsParents) {
    // Records the value of Showing() each time the notification arrives, so the sequence can be
    // checked afterwards.
    struct TWatched : TPanel {
        using TPanel::TPanel;
        std::vector<bool> Heard;
        void ShowingChanged() override { Heard.push_back(Showing()); }
    };
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* holder = Make<TPanel>(form);
    auto* watched = new TWatched(&form);
    watched->SetParent(holder);
    EXPECT_TRUE(watched->Heard.empty());  // nothing shows before the form does
    form.Show();
    holder->Hide();
    holder->Show();
    watched->Hide();
    watched->Hide();  // hidden already: no change
    watched->Show();
    // Expected sequence: form shown gives true, holder hidden gives false, holder shown gives
    // true, watched hidden gives false, the repeated Hide adds nothing, and the final Show gives
    // true.
    EXPECT_EQ(watched->Heard, (std::vector<bool>{true, false, true, false, true}));
}

TEST(Controls, PropertiesAreReachableByName) {
    TForm form(nullptr);
    auto* button = Make<TButton>(form);
    SetEnumProp(button, "Align", "alBottom");
    SetStrProp(button, "Caption", "&Compute");
    // Visible is a bool reached as an ordinal, so 0 means false.
    SetOrdProp(button, "Visible", 0);
    EXPECT_EQ(button->Align(), alBottom);
    EXPECT_EQ(button->Caption(), "&Compute");
    EXPECT_FALSE(button->Visible());
    EXPECT_EQ(GetOrdProp(button, "Height"), 25);
    // The Font property hands back the button's own font object.
    EXPECT_EQ(GetObjectProp(button, "Font"), static_cast<TObject*>(button->Font()));
}

TEST(Controls, KeyDownComesBeforeTheControlActs) {
    TForm form(nullptr);
    auto* edit = Make<TEdit>(form);
    std::vector<int> keys;
    // The key arrives by reference, so setting it to 0 stops the edit from acting on that key.
    edit->OnKeyDown = [&](TObject*, int& key, TShiftState shift) {
        keys.push_back(key);
        if (key != VK_SHIFT) {
            EXPECT_TRUE(shift.Contains(ssShift));
        }
        if (key == 'A') key = 0;  // swallowed
    };
    form.Show();
    // The click focuses the edit, so the following key events reach it.
    TUserInput().Click(edit);
    for (auto [qtKey, text] : {std::pair{Qt::Key_A, "A"}, {Qt::Key_B, "B"}})
        TUserInput::Key(edit, qtKey, text, Qt::ShiftModifier);
    // Shift is a key of its own, pressed before each letter.
    EXPECT_EQ(keys, (std::vector<int>{VK_SHIFT, 'A', VK_SHIFT, 'B'}));
    // Only B is typed, because A was swallowed in OnKeyDown.
    EXPECT_EQ(edit->Text(), "B");
}

TEST(Controls, MouseEventsCarryButtonShiftAndPositionAndMakeClicks) {
    TForm form(nullptr);
    auto* panel = Make<TPanel>(form);
    std::vector<std::string> seen;
    // The reported shift state holds the pressed mouse button as well as the modifier keys, which
    // is why the expected masks combine ssCtrl with ssRight or ssLeft.
    panel->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        seen.push_back("down " + std::to_string(b) + " " + std::to_string(s.Mask()) + " " +
                       std::to_string(x) + "," + std::to_string(y));
    };
    panel->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) {
        seen.push_back("up " + std::to_string(b));
    };
    panel->OnClick = [&](TObject*) { seen.push_back("click"); };
    form.Show();
    TUserInput input;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    input.Click(panel, QPoint(5, 6), Qt::RightButton, ctrl);
    input.Click(panel, QPoint(1, 2), Qt::LeftButton, ctrl);
    input.Press(panel, QPoint(1, 2), Qt::LeftButton, ctrl);
    // Releasing outside the panel still delivers the mouse-up to the panel but produces no click.
    input.Release(panel, QPoint(500, 2), Qt::LeftButton, ctrl);  // off the panel
    panel->OnMouseWheel = [&](TObject*, TShiftState, int delta, int x, int y, bool& handled) {
        seen.push_back("wheel " + std::to_string(delta) + " " + std::to_string(x) + "," +
                       std::to_string(y));
        handled = true;
    };
    input.Wheel(panel, QPoint(7, 8), -120);
    TShiftState ctrlRight{ssCtrl, ssRight}, ctrlLeft{ssCtrl, ssLeft};
    // The right button is reported as 1 and the left as 0. Only the left press and release inside
    // the panel yields "click".
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "down 1 " + std::to_string(ctrlRight.Mask()) + " 5,6", "up 1",
                  "down 0 " + std::to_string(ctrlLeft.Mask()) + " 1,2", "up 0", "click",
                  "down 0 " + std::to_string(ctrlLeft.Mask()) + " 1,2", "up 0", "wheel -120 7,8"}));
}

TEST(Controls, AccessKeyMarksLeaveTheShownText) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {{"Save &As...", "Save As..."},
                 {"Emissivity && Diffusity", "Emissivity & Diffusity"},
                 {"Plain", "Plain"},
                 {"End&", "End"},
                 {"&&&X", "&X"}};
    // A single & is removed and && becomes one &. A trailing & is dropped, and "&&&X" reads as an
    // escaped & followed by a marked X, giving "&X".
    for (const auto& c : cases) EXPECT_EQ(StripAccelChars(c.caption), c.shown) << c.caption;
}

TEST(Controls, LabeledEditLabelFollowsTheEdit) {
    TForm form(nullptr);
    auto* edit = Make<TLabeledEdit>(form);
    edit->EditLabel()->SetCaption("Specify:");
    edit->SetBounds(20, 50, 100, 21);
    TLabel* label = edit->EditLabel();
    // The label is a child of the form rather than of the edit, placed above the edit at the same
    // left with a 3-pixel gap.
    EXPECT_EQ(label->Parent(), &form);
    EXPECT_EQ(label->Left(), 20);
    EXPECT_EQ(label->Top(), 50 - 3 - label->Height());
    edit->SetVisible(false);
    EXPECT_FALSE(label->Visible());
    std::vector<std::string> changes;
    edit->OnChange = [&](TObject*) { changes.push_back(edit->Text()); };
    edit->SetText("1.5");
    edit->SetText("1.5");
    // Setting the same text a second time does not fire OnChange again.
    EXPECT_EQ(changes, std::vector<std::string>{"1.5"});
}

TEST(Controls, MemoLinesAndTextAgree) {
    TForm form(nullptr);
    auto* memo = Make<TMemo>(form);
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    memo->Lines()->Add("first");
    memo->Lines()->Add("second");
    // Text joins lines with CRLF and ends the last line with one as well, and each Add fires
    // OnChange once.
    EXPECT_EQ(memo->Text(), "first\r\nsecond\r\n");
    EXPECT_EQ(changes, 2);
    memo->SetText("a\r\nb");
    // Setting text without a trailing CRLF still splits it into two lines.
    ASSERT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Get(1), "b");
    memo->Clear();
    EXPECT_EQ(memo->Lines()->Count(), 0);
}

TEST(StatusBar, PanelsWithWidthsAndSimpleText) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 900, 300);
    auto* bar = Make<TStatusBar>(form);
    // With widths of 400, 175 and 200, panel 0 covers x 0..399, panel 1 starts at 400 and has no
    // text, and panel 2 starts at 575.
    for (int width : {400, 175, 200}) bar->Panels()->Add()->SetWidth(width);
    bar->Panels()->Items(0)->SetText("Datasets: 3");
    bar->Panels()->Items(2)->SetText("Modified");
    EXPECT_EQ(bar->TextAt(399), "Datasets: 3");
    EXPECT_EQ(bar->TextAt(400), "");
    EXPECT_EQ(bar->TextAt(880), "Modified");  // the last panel runs to the end
    // Only three panels exist, so index 3 throws.
    EXPECT_THROW(bar->Panels()->Items(3), EListError);

    bar->SetSimpleText("Reading...");
    // Simple text stays hidden until SimplePanel is turned on, after which it covers the whole
    // bar.
    EXPECT_EQ(bar->TextAt(10), "Datasets: 3");
    bar->SetSimplePanel(true);
    EXPECT_EQ(bar->TextAt(10), "Reading...");
    EXPECT_EQ(bar->TextAt(880), "Reading...");
}

}  // namespace
