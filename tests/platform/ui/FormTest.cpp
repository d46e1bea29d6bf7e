/*
 * Tests how TForm shows and closes. It covers ShowModal's result from the button clicked or the
 * key pressed, the OnCloseQuery and OnClose events with their close actions, and focus in a
 * just-shown window or one blocked by a modal window. It also covers size constraints with screen
 * centring, and a form embedded in another. Tests that act during a modal loop do so from a
 * one-millisecond TTimer's OnTimer, because ShowModal returns only once the form closes.
 * TOkCancelForm supplies a dialog with a default OK button, a cancel button and an edit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SizeConstraints.h"
#include "platform/ui/Timer.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// A dialog built in code, as the program's forms are.
class TOkCancelForm : public TForm {
public:
    // OK sets mrOk and is the default button, so Enter reaches it. Cancel sets mrCancel and is the
    // cancel button, so Esc reaches it.
    explicit TOkCancelForm(TComponent* owner) : TForm(owner) {
        SetCaption("Range");
        btnOK = new TButton(this);
        btnOK->SetParent(this);
        btnOK->SetCaption("&OK");
        btnOK->SetModalResult(mrOk);
        btnOK->SetDefault(true);
        btnCancel = new TButton(this);
        btnCancel->SetParent(this);
        btnCancel->SetCaption("Cancel");
        btnCancel->SetModalResult(mrCancel);
        btnCancel->SetCancel(true);
        edValue = new TEdit(this);
        edValue->SetParent(this);
    }
    TButton* btnOK;
    TButton* btnCancel;
    TEdit* edValue;
};

TEST(Form, ShowModalReturnsTheClickedButtonsResult) {
    TOkCancelForm form(nullptr);
    std::vector<std::string> events;
    // OnShow fires inside ShowModal, so clicking OK here ends the modal loop with mrOk before any
    // other input.
    form.OnShow = [&](TObject*) {
        events.push_back("show");
        form.btnOK->Click();
    };
    form.OnClose = [&](TObject*, TCloseAction& action) {
        events.push_back(action == caHide ? "close caHide" : "close other");
    };
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close caHide"}));
}

TEST(Form, CloseActionNoneKeepsTheModalFormOpen) {
    TOkCancelForm form(nullptr);
    int attempts = 0;
    form.OnClose = [&](TObject*, TCloseAction& action) {
        // The first attempt sets caNone and the form stays open. The timer is never disabled, so
        // it clicks Cancel again, and the second attempt closes with mrCancel, leaving attempts at
        // 2.
        if (++attempts == 1) action = caNone;
    };
    TTimer timer(nullptr);
    timer.SetInterval(1);
    timer.OnTimer = [&](TObject*) { form.btnCancel->Click(); };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(attempts, 2);
}

// Enter and Esc that the focused control leaves go to the dialog: Enter to the button that has
// the focus, else to the default button; Esc to the cancel button wherever the focus is.
TEST(Form, EnterAndEscapeGoToTheFocusedDefaultAndCancelButtons) {
    enum TFocus { OnEdit, OnOK, OnCancel };
    const struct {
        TFocus focus;
        bool enter;
        TModalResult result;
    } cases[] = {{OnEdit, true, mrOk}, {OnEdit, false, mrCancel}, {OnCancel, true, mrCancel},
                 {OnOK, true, mrOk},   {OnOK, false, mrCancel},   {OnCancel, false, mrCancel}};
    for (const auto& c : cases) {
        TOkCancelForm form(nullptr);
        TTimer timer(nullptr);  // once the dialog shows
        timer.SetInterval(1);
        timer.OnTimer = [&](TObject*) {
            // Disabled first, so this handler runs only once per dialog.
            timer.SetEnabled(false);
            TUserInput().Click(form.edValue);
            EXPECT_TRUE(form.edValue->Focused());
            if (c.focus != OnEdit) {
                EXPECT_TRUE(TUserInput::TabTo(c.focus == OnOK ? form.btnOK : form.btnCancel));
            }
            c.enter ? TUserInput::Enter(&form) : TUserInput::Escape(&form);
            // If the key set no result, mrAbort still ends the loop, so the case fails on its
            // result instead of ShowModal never returning.
            if (form.ModalResult() == mrNone) form.SetModalResult(mrAbort);  // the key did nothing
        };
        EXPECT_EQ(form.ShowModal(), c.result) << c.focus << (c.enter ? " Enter" : " Esc");
    }
}

// A control is focused the moment SetFocus returns, also in a window just shown, whose
// activation the window system has yet to deliver; a window behind a modal one stays inactive.
TEST(Form, SetFocusFocusesAtOnceUnlessAModalWindowBlocks) {
    TOkCancelForm behind(nullptr);
    int enters = 0;
    behind.edValue->OnEnter = [&](TObject*) { ++enters; };
    behind.Show();
    behind.edValue->SetFocus();
    EXPECT_TRUE(behind.edValue->Focused());
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(QApplication::activeWindow(), behind.Widget());

    TOkCancelForm modal(nullptr);
    TTimer timer(nullptr);
    timer.SetInterval(1);
    timer.OnTimer = [&](TObject*) {
        timer.SetEnabled(false);
        // ProcessMessages lets any queued focus change land before the check, so the check cannot
        // pass merely because the change is still pending.
        behind.btnOK->SetFocus();
        TApplication::ProcessMessages();
        EXPECT_FALSE(behind.btnOK->Focused());
        modal.edValue->SetFocus();
        EXPECT_TRUE(modal.edValue->Focused());
        EXPECT_EQ(QApplication::activeWindow(), modal.Widget());
        // Closing from the timer ends ShowModal; the timer is already disabled and does not fire
        // again.
        modal.Close();
    };
    modal.ShowModal();
}

TEST(Form, CloseActions) {
    const struct {
        TCloseAction action;
        bool visibleAfter;
        bool freed;
    } cases[] = {{caHide, false, false}, {caNone, true, false}, {caFree, false, true}};
    for (const auto& c : cases) {
        // Allocated with new because caFree frees it. In the other cases the form is freed by hand
        // at the end.
        auto* form = new TForm(nullptr);
        bool destroyed = false;
        form->OnDestroy = [&](TObject*) { destroyed = true; };
        form->OnClose = [&](TObject*, TCloseAction& action) {
            // Close on a shown, non-modal form hands OnClose caHide by default.
            EXPECT_EQ(action, caHide);
            action = c.action;
        };
        form->Show();
        form->Close();
        EXPECT_FALSE(destroyed) << "the form is freed only after its events";
        if (!c.freed) {
            EXPECT_EQ(form->Visible(), c.visibleAfter) << c.action;
        }
        TApplication::ProcessMessages();
        EXPECT_EQ(destroyed, c.freed) << c.action;
        // Forms that caFree did not destroy are freed here, so no case leaves a form behind.
        if (!destroyed) TObject::Free(form);
    }
}

TEST(Form, CloseQueryCanRefuse) {
    TForm form(nullptr);
    bool closeCalled = false;
    // A refusal in OnCloseQuery stops Close before OnClose, so the form stays visible.
    form.OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    form.OnClose = [&](TObject*, TCloseAction&) { closeCalled = true; };
    form.Show();
    form.Close();
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(closeCalled);
}

TEST(Form, ScreenCenterAndMinimumSize) {
    TForm form(nullptr);
    form.SetPosition(poScreenCenter);
    form.Constraints()->SetMinWidth(800);
    form.Constraints()->SetMinHeight(600);
    // Bounds below the constraints are raised to the minimums: 300 by 200 becomes 800 by 600.
    form.SetBounds(0, 0, 300, 200);
    EXPECT_EQ(form.Width(), 800);
    EXPECT_EQ(form.Height(), 600);
    form.Show();
    // The form is centred on Show. On a 1920-wide screen, Left is (1920 - 800) / 2 = 560.
    EXPECT_EQ(form.Left(), (Screen()->Width() - 800) / 2);
    EXPECT_EQ(form.Top(), (Screen()->Height() - 600) / 2);
}

TEST(Form, EmbeddedFormShowsInsideItsParentEachTime) {
    TForm host(nullptr);
    host.SetBounds(0, 0, 400, 300);
    auto* inner = new TForm(&host);
    int shows = 0;
    inner->OnShow = [&](TObject*) { ++shows; };
    // With host as its parent and alClient, the inner form fills host's whole 400 by 300 area, as
    // the last check expects.
    inner->SetParent(&host);
    inner->SetAlign(alClient);
    host.Show();
    inner->Show();
    inner->Hide();
    inner->Show();
    // Each Show after a Hide fires OnShow again, so two Shows give 2.
    EXPECT_EQ(shows, 2);
    // A form with a parent is a child widget, not a top-level window.
    EXPECT_FALSE(inner->Widget()->isWindow());
    EXPECT_TRUE(inner->Showing());
    EXPECT_EQ(inner->BoundsRect(), Rect(0, 0, 400, 300));
}

}  // namespace
