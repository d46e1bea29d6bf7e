/*
 * Exercises the shared editor routines: embedding an editor form in a tab sheet, creating editor
 * dialogs owned by a control's form, asking to confirm a delete through a recording dialog
 * service, and mapping cursor values to names, combo items and pictures. Every test builds its own
 * forms or picture locally, so no test depends on another's state. The recording service both
 * captures each message and supplies the answers the routine returns, in the order they are
 * listed.
 */
#include <gtest/gtest.h>

#include "chart/editors/forms/EditorRoutines.h"
#include "chart/foundation/ResourceRoutines.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Picture.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RecordingDialogService.h"

namespace {

// A form with a fixed 200 by 100 size whose OnShow handler counts how many times it is shown. The
// tests use the count to check that a routine showed the form exactly once.
class TShownCounter : public TForm {
public:
    explicit TShownCounter(TComponent* owner) : TForm(owner) {
        SetBounds(0, 0, 200, 100);
        OnShow = [this](TObject*) { ++shows; };
    }
    int shows = 0;
};

// The form is 100 high, and the three cases fit a top of half the spare height capped at 4. A
// height of 200 gives 4, 106 gives (106 - 100) / 2 = 3, and 100 gives 0.
TEST(EmbeddedEditorForm, StartsAtMostFourPixelsDownAndKeepsItsParentHidden) {
    struct TCase {
        int parentHeight;
        int top;
    };
    for (TCase c : {TCase{200, 4}, TCase{106, 3}, TCase{100, 0}}) {
        TForm host(nullptr);
        TPageControl* pages = new TPageControl(&host);
        pages->SetParent(&host);
        TTabSheet* first = new TTabSheet(&host);
        first->SetPageControl(pages);
        TTabSheet* sheet = new TTabSheet(&host);
        sheet->SetPageControl(pages);
        // The page control's height minus the sheet's client height is the space taken by its tabs
        // and borders. Adding that space makes the sheet's client area exactly c.parentHeight
        // high.
        pages->SetBounds(0, 0, 300, c.parentHeight + (pages->Height() - sheet->ClientHeight()));
        host.Show();
        // The sheet is hidden only after the host has been shown, so a visible sheet afterwards
        // could only come from the embedding call.
        sheet->SetVisible(false);
        TShownCounter* form = new TShownCounter(&host);
        // The page control is tagged as the edited object, and only pointer identity is compared
        // below.
        TObject* edited = pages;
        EmbedTaggedEditorForm(*form, *sheet, edited);
        EXPECT_EQ(form->Top(), c.top) << c.parentHeight;
        EXPECT_EQ(form->Left(), 4);
        EXPECT_EQ(form->TagObject(), edited);
        EXPECT_EQ(form->BorderStyle(), bsNone);
        EXPECT_EQ(form->shows, 1) << "the page loads as it is shown";
        EXPECT_FALSE(sheet->Visible()) << "the hidden sheet stays hidden";
    }
}

// OwnerFormOf climbs from inner through panel to window. A form resolves to itself, a control with
// no parent form resolves to itself, and null stays null.
TEST(EditorDialog, OwnedByTheControlsFormAndCentredOnIt) {
    TForm window(nullptr);
    TPanel* panel = new TPanel(&window);
    panel->SetParent(&window);
    TPanel* inner = new TPanel(&window);
    inner->SetParent(panel);
    EXPECT_EQ(OwnerFormOf(inner), &window);
    EXPECT_EQ(OwnerFormOf(&window), &window);
    EXPECT_EQ(OwnerFormOf(nullptr), nullptr);
    TPanel loose(nullptr);
    EXPECT_EQ(OwnerFormOf(&loose), &loose) << "a control on no form is its own owner";

    // The dialog is owned by inner's form, so the window frees it. Only the unowned dialog below
    // has to be freed by hand.
    TForm* dialog = CreateEditorDialog<TShownCounter>(inner);
    EXPECT_EQ(dialog->Owner(), &window);
    EXPECT_EQ(dialog->Position(), poOwnerFormCenter);
    EXPECT_EQ(dialog->BorderStyle(), bsDialog);
    EXPECT_EQ(dialog->Align(), alNone);
    EXPECT_FALSE(dialog->Visible());

    // With no control there is no owner, and the dialog centres on the screen instead of a form.
    TForm* unowned = CreateEditorDialog<TShownCounter>(nullptr);
    EXPECT_EQ(unowned->Owner(), nullptr);
    EXPECT_EQ(unowned->Position(), poScreenCenter);
    TObject::Free(unowned);
}

// The answers are consumed in order: No makes the first call return false, and Yes makes the
// second return true.
TEST(ConfirmDelete, AsksYesOrNoBesideTheControl) {
    TRecordingDialogService dialogs;
    TForm window(nullptr);
    window.SetBounds(50, 60, 300, 200);
    TPanel* panel = new TPanel(&window);
    panel->SetParent(&window);
    panel->SetBounds(10, 20, 100, 50);
    dialogs.Answers = {mrNo, mrYes};
    EXPECT_FALSE(ConfirmDelete("Series1", panel));
    EXPECT_TRUE(ConfirmDelete("Series1", nullptr));
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    EXPECT_EQ(dialogs.Messages[0].Text, "Delete Series1 ?");
    EXPECT_EQ(dialogs.Messages[0].Type, mtConfirmation);
    EXPECT_EQ(dialogs.Messages[0].Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    // The expected corner is computed from the panel's screen origin rather than written out,
    // because it depends on the window at (50, 60) and the panel at (10, 20). The message sits 20
    // right and 30 down from that origin.
    const TPoint origin = panel->ClientToScreen(TPoint{0, 0});
    ASSERT_TRUE(dialogs.Messages[0].TopLeft.has_value());
    EXPECT_EQ(dialogs.Messages[0].TopLeft->X, origin.X + 20);
    EXPECT_EQ(dialogs.Messages[0].TopLeft->Y, origin.Y + 30);
    EXPECT_FALSE(dialogs.Messages[1].TopLeft.has_value()) << "without a control it is centred";
}

// Names are the cursor constants without their "cr" prefix. An unknown or empty name returns the
// default that was passed in, and TeeHand resolves whatever the default is.
TEST(CursorNames, NamesWithoutThePrefixAndTheLibraryHandLast) {
    struct TCase {
        int defaultCursor;
        const char* name;
        int cursor;
    };
    for (TCase c : {TCase{crArrow, "Cross", crCross}, TCase{crArrow, "HandPoint", crHandPoint},
                    TCase{crArrow, "TeeHand", crTeeHand}, TCase{crCross, "TeeHand", crTeeHand},
                    TCase{crIBeam, "NoSuchCursor", crIBeam}, TCase{crArrow, "", crArrow}})
        EXPECT_EQ(NameToCursor(c.defaultCursor, c.name), c.cursor) << c.name;

    TForm window(nullptr);
    TComboBox* combo = new TComboBox(&window);
    combo->SetParent(&window);
    // The combo gets "Default" first and "TeeHand" last, and selects the entry whose name matches
    // crCross.
    FillCursorCombo(*combo, crCross);
    TStrings& items = *combo->Items();
    EXPECT_EQ(items.Strings(0), "Default");
    EXPECT_EQ(items.Strings(items.Count() - 1), "TeeHand");
    EXPECT_EQ(items.IndexOf("crCross"), -1);
    EXPECT_EQ(combo->Text(), "Cross");
    const int count = items.Count();
    // A second fill replaces the items instead of adding to them, and TeeHand, being last, is
    // selected at index count - 1.
    FillCursorCombo(*combo, crTeeHand);
    EXPECT_EQ(items.Count(), count) << "refilled, not appended";
    EXPECT_EQ(combo->ItemIndex(), count - 1);
    FillCursorCombo(*combo, 777);
    EXPECT_EQ(combo->ItemIndex(), -1) << "a cursor without a name selects nothing";
}

// The second call must clear the picture that the first call loaded, rather than keep it.
TEST(CursorPicture, TheCursorImageOrNothing) {
    TPicture picture;
    CursorToPicture(crArrow, picture);
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_GT(picture.Width(), 0);
    CursorToPicture(777, picture);
    EXPECT_EQ(picture.Graphic(), nullptr);
}

}  // namespace
