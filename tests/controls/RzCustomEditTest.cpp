// The framed edit: background colours by state, the hot-tracked frame, Enter as Tab.
#include <gtest/gtest.h>

#include <QWidget>

#include "controls/RzCustomEdit.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "tests/platform/ui/UserInput.h"

namespace {
using TTestEdit = TRzCustomEdit;

// A framed edit at the top left of a shown window, and a plain edit below it that has the focus
// as the window opens and where the user goes when leaving the framed one; the pointer starts
// off both.
struct TShownFramedEdit {
    TForm form{nullptr};
    TEdit* other = new TEdit(&form);
    TTestEdit* edit = new TTestEdit(&form);
    TUserInput input;
    TShownFramedEdit() {
        other->SetParent(&form);
        other->SetBounds(0, 60, 40, 20);
        edit->SetParent(&form);
        edit->SetBounds(0, 0, 40, 20);
        form.Show();
        EXPECT_TRUE(TUserInput::Activate(&form));
        EXPECT_TRUE(other->Focused());
        input.Move(&form, QPoint(200, 150));
    }
    void MouseOver() { input.Move(edit, Middle()); }
    void MouseAway() { input.Move(&form, QPoint(200, 150)); }
    void ClickIn() { input.Click(edit, Middle()); }
    QPoint Middle() const { return QPoint(edit->Width() / 2, edit->Height() / 2); }
    void Leave() { input.Click(other); }
};
}  // namespace

TEST(RzCustomEdit, BackgroundFollowsTheState) {
    struct TCase {
        bool Enabled, Focused, ReadOnly, ReadOnlyColorOnFocus;
        TColor Expected;
    } cases[] = {
        {true, false, false, false, clYellow},  // the normal colour
        {false, false, false, false, clGray},   // disabled
        {false, true, true, true, clGray},      // disabled wins
        {true, true, false, false, clAqua},     // focused
        {true, true, true, false, clAqua},      // focused read-only: the focus colour
        {true, true, true, true, clLime},       // ... unless asked otherwise
        {true, false, true, false, clLime},     // read-only
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "enabled " << c.Enabled << " focused " << c.Focused << " read-only "
                     << c.ReadOnly << " on focus " << c.ReadOnlyColorOnFocus);
        TShownFramedEdit f;
        TTestEdit& edit = *f.edit;
        edit.SetColor(clYellow);
        edit.SetDisabledColor(clGray);
        edit.SetFocusColor(clAqua);
        edit.SetReadOnlyColor(clLime);
        edit.SetReadOnlyColorOnFocus(c.ReadOnlyColorOnFocus);
        edit.SetReadOnly(c.ReadOnly);
        if (c.Focused) f.ClickIn();
        edit.SetEnabled(c.Enabled);
        EXPECT_EQ(edit.Color(), c.Expected);
        // Back to idle the normal colour returns.
        edit.SetEnabled(true);
        edit.SetReadOnly(false);
        f.Leave();
        EXPECT_EQ(edit.Color(), clYellow);
    }
}

TEST(RzCustomEdit, OutsideColourChangesBecomeTheNormalColour) {
    TTestEdit edit(nullptr);
    // The focus colour moves along while it equals the normal colour...
    edit.SetColor(clYellow);
    EXPECT_EQ(edit.FocusColor(), clYellow);
    // ... and stays once it was set apart.
    edit.SetFocusColor(clAqua);
    edit.SetColor(clWhite);
    EXPECT_EQ(edit.FocusColor(), clAqua);
    // A colour set while disabled comes back on enabling.
    edit.SetEnabled(false);
    edit.SetColor(clFuchsia);
    edit.SetEnabled(true);
    EXPECT_EQ(edit.Color(), clFuchsia);
    EXPECT_EQ(edit.NormalColor(), clFuchsia);
}

// The frame's left edge at (0, 5) and (1, 5) of a 20 x 12 edit painted into a bitmap.
TEST(RzCustomEdit, HotTrackedFrameSwitchesWithMouseAndFocus) {
    TShownFramedEdit f;
    TTestEdit& edit = *f.edit;
    edit.SetBounds(0, 0, 20, 12);
    edit.SetFrameSides(TSides{sdLeft});
    edit.SetFrameColor(clBlue);
    edit.SetFrameHotColor(clRed);
    edit.SetFrameHotTrack(true);
    EXPECT_TRUE(edit.FrameVisible());
    EXPECT_EQ(edit.FrameSides(), sdAllSides);

    struct TStep {
        const char* Name;
        void (TShownFramedEdit::*Act)();
        TColor Outer, Inner;
    } steps[] = {
        {"idle", nullptr, clBlue, clWindow},
        {"mouse over", &TShownFramedEdit::MouseOver, clRed, clRed},
        {"focused too", &TShownFramedEdit::ClickIn, clRed, clRed},
        {"mouse gone, still focused", &TShownFramedEdit::MouseAway, clRed, clRed},
        {"left", &TShownFramedEdit::Leave, clBlue, clWindow},
    };
    for (const TStep& s : steps) {
        if (s.Act) (f.*s.Act)();
        TBitmap bitmap(20, 12);
        edit.PaintFrame(*bitmap.Canvas());
        EXPECT_EQ(bitmap.Canvas()->Pixel(0, 5), ColorToRGB(s.Outer)) << s.Name;
        EXPECT_EQ(bitmap.Canvas()->Pixel(1, 5), ColorToRGB(s.Inner)) << s.Name;
    }

    // No frame at all while it is not visible.
    edit.SetFrameVisible(false);
    TBitmap bitmap(20, 12);
    edit.PaintFrame(*bitmap.Canvas());
    EXPECT_EQ(bitmap.Canvas()->Pixel(0, 5), clWhite);
}

TEST(RzCustomEdit, EnterActsAsTabWhenAsked) {
    TForm form(nullptr);
    auto* first = new TTestEdit(&form);
    first->SetParent(&form);
    auto* second = new TTestEdit(&form);
    second->SetParent(&form);
    form.Show();
    ASSERT_TRUE(TUserInput::Activate(&form));
    ASSERT_TRUE(first->Focused());  // the window's first control

    TUserInput::Enter(first);  // without TabOnEnter the edit keeps it
    EXPECT_TRUE(first->Focused());

    first->SetTabOnEnter(true);
    TUserInput::Enter(first);
    EXPECT_TRUE(second->Focused());
    EXPECT_EQ(first->Text(), "");
}

// What the screen shows: the frame drawn over the toolkit's edit, following the hot state.
TEST(RzCustomEdit, FrameShowsOnTheControl) {
    TShownFramedEdit f;
    TTestEdit* edit = f.edit;
    edit->SetFrameColor(clBlue);
    edit->SetFrameHotColor(clRed);
    auto leftEdge = [&] {
        TBitmap shot(40, 20);
        edit->PaintTo(shot, 0, 0);
        return shot.Canvas()->Pixel(0, 10);
    };
    const TColor plain = leftEdge();
    EXPECT_NE(plain, clBlue);  // no frame of ours until it is visible
    edit->SetFrameVisible(true);
    EXPECT_EQ(leftEdge(), clBlue);
    edit->SetFrameHotTrack(true);
    f.MouseOver();
    EXPECT_EQ(leftEdge(), clRed);
    f.MouseAway();
    EXPECT_EQ(leftEdge(), clBlue);
}

// Enter in an edit inside a panel moves on as Tab does, through the window's whole tab order:
// out of the panel, to the edit after it.
TEST(RzCustomEdit, EnterMovesOnThroughTheWindowsTabOrder) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    auto* inPanel = new TTestEdit(&form);
    inPanel->SetParent(panel);
    inPanel->SetTabOnEnter(true);
    auto* after = new TTestEdit(&form);
    after->SetParent(&form);
    form.Show();
    TUserInput::Activate(form.Widget());
    ASSERT_TRUE(inPanel->Focused());  // the window's first control
    TUserInput::Enter(inPanel);
    EXPECT_TRUE(after->Focused());
    EXPECT_EQ(inPanel->Text(), "");
}

// The edit a window focuses as it opens shows its focus state at once: the focus colour and the
// hot frame, before any Tab.
TEST(RzCustomEdit, TheEditFocusedAsItsWindowOpensShowsItsFocusState) {
    TForm form(nullptr);
    auto* edit = new TTestEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(0, 0, 40, 20);
    edit->SetFocusColor(clAqua);
    edit->SetFrameColor(clBlue);
    edit->SetFrameHotColor(clRed);
    edit->SetFrameHotTrack(true);
    form.Show();
    TUserInput::Activate(form.Widget());
    ASSERT_TRUE(edit->Focused());
    EXPECT_TRUE(edit->FocusState());
    EXPECT_EQ(edit->Color(), clAqua);
    TBitmap shot(40, 20);
    edit->PaintTo(shot, 0, 0);
    EXPECT_EQ(shot.Canvas()->Pixel(0, 10), clRed);
}

// Each side alone, in both reading orders: the frame colour shows on that side's outer pixels
// and nowhere else along the other edges.
TEST(RzCustomEdit, EachFrameSideShowsWhereItIsListed) {
    for (bool rightToLeft : {false, true})
        for (TSide side : {sdLeft, sdTop, sdRight, sdBottom}) {
            SCOPED_TRACE(testing::Message() << "side " << int(side) << " rtl " << rightToLeft);
            TShownFramedEdit f;
            TTestEdit* edit = f.edit;
            if (rightToLeft) edit->Widget()->setLayoutDirection(Qt::RightToLeft);
            edit->SetBounds(0, 0, 60, 24);
            edit->SetFrameColor(clBlue);
            edit->SetFrameVisible(true);
            edit->SetFrameSides(TSides{side});
            TBitmap shot(60, 24);
            edit->PaintTo(shot, 0, 0);
            TCanvas& c = *shot.Canvas();
            const bool onSide[4] = {c.Pixel(0, 12) == clBlue, c.Pixel(30, 0) == clBlue,
                                    c.Pixel(59, 12) == clBlue, c.Pixel(30, 23) == clBlue};
            for (int s = 0; s < 4; ++s) EXPECT_EQ(onSide[s], s == int(side)) << "edge " << s;
        }
}
