// The spin edit: its value lives in the text, is parsed, clamped and formatted with extended
// precision; keys, wheel and the held arrow button step it; typing is filtered.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "controls/RzControlButton.h"
#include "controls/RzSpinEdit.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/TextMeasurer.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Edit.h"
#include "platform/ui/EditCaret.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/platform/ui/WindowLeaving.h"

namespace {

using TTestSpinEdit = TRzSpinEdit;

// A spin edit in a shown window, with an edit after it where Tab goes.
struct TShownSpinEdit {
    TForm form{nullptr};
    TTestSpinEdit* edit = new TTestSpinEdit(&form);
    TEdit* next = new TEdit(&form);
    TShownSpinEdit() {
        edit->SetParent(&form);
        edit->SetBounds(10, 10, 80, 24);
        next->SetParent(&form);
        next->SetBounds(10, 50, 80, 24);
        form.Show();
    }
    // The user clicks into the text, left of the arrows.
    void ClickIn() { TUserInput().Click(edit, QPoint(5, edit->Height() / 2)); }
    // The user comes into the edit and leaves it with Tab.
    void EnterAndLeave() {
        ClickIn();
        TUserInput::Tab(edit);
    }
    // The user holds the up arrow until its repeat timer has stepped once; the timer, or null.
    TTimer* HoldUpArrow(TUserInput& input) {
        TRzControlButton* up = edit->GetButton(sbUp);
        input.Press(up, QPoint(3, 3));
        TTimer* timer = up->RepeatTimer();
        if (timer) timer->OnTimer(timer);
        return timer;
    }
};

}  // namespace

TEST(RzSpinEdit, StartsWithItsDefaults) {
    TTestSpinEdit edit(nullptr);
    EXPECT_EQ(edit.Text(), "0");
    EXPECT_EQ(edit.Min(), 0);
    EXPECT_EQ(edit.Max(), 100);
    EXPECT_EQ(edit.Increment(), 1);
    EXPECT_EQ(edit.PageSize(), 10);
    EXPECT_EQ(edit.ButtonWidth(), 17);
    EXPECT_EQ(edit.Width(), 47);
    EXPECT_TRUE(edit.IntegersOnly());
    EXPECT_EQ(edit.Alignment(), taRightJustify);
    // The buttons sit inside the right border; the text keeps clear of them.
    EXPECT_EQ(edit.Buttons()->Left(), 47 - 17 - 2);
    EXPECT_EQ(edit.Buttons()->Top(), 2);
    EXPECT_EQ(edit.Buttons()->Height(), edit.Height() - 4);
    EXPECT_EQ(edit.Buttons()->Width(), 17);
    EXPECT_EQ(EditRightMargin(edit), 19);
    edit.SetReadOnly(true);
    EXPECT_EQ(EditRightMargin(edit), 0);
    EXPECT_FALSE(edit.Buttons()->Visible());
}

// Each case sets the edit up; the user then comes into it and leaves it (the text is
// reformatted), and the text is read.
TEST(RzSpinEdit, ValuesAreClampedAndFormattedOnExit) {
    struct TCase {
        const char* Name;
        std::function<void(TTestSpinEdit&)> Setup;
        const char* Text;
    } cases[] = {
        {"above Max", [](TTestSpinEdit& e) { e.SetText("150"); }, "100"},
        {"below Min", [](TTestSpinEdit& e) { e.SetText("-3"); }, "0"},
        {"equal bounds do not clamp",
         [](TTestSpinEdit& e) {
             e.SetMax(0);
             e.SetText("150");
         },
         "150"},
        {"equal bounds clamp with CheckRange",
         [](TTestSpinEdit& e) {
             e.SetMax(0);
             e.SetCheckRange(true);
             e.SetText("150");
         },
         "0"},
        {"Min above Max drags Max along",
         [](TTestSpinEdit& e) {
             e.SetMax(3);
             e.SetValue(2);
             e.SetMin(5);
             EXPECT_EQ(e.Max(), 5);
         },
         "2"},
        {"Min above Max with CheckRange",
         [](TTestSpinEdit& e) {
             e.SetCheckRange(true);
             e.SetMax(3);
             e.SetValue(2);
             e.SetMin(5);
         },
         "5"},
        {"Max below Min drags Min along; equal bounds leave the value",
         [](TTestSpinEdit& e) {
             e.SetMin(10);
             e.SetMax(4);
             EXPECT_EQ(e.Min(), 4);
         },
         "10"},
        {"unreadable text reads as Min",
         [](TTestSpinEdit& e) {
             e.SetMin(7);
             e.SetText("abc");
             EXPECT_EQ(e.Value(), 7);
         },
         "7"},
        {"decimals",
         [](TTestSpinEdit& e) {
             e.SetIntegersOnly(false);
             e.SetDecimals(2);
             e.SetValue(1.0L / 3);
         },
         "0.33"},
        {"integers only rounds halves to even (down)",
         [](TTestSpinEdit& e) {
             e.SetIntegersOnly(false);
             e.SetDecimals(1);
             e.SetValue(2.5);
             e.SetIntegersOnly(true);
         },
         "2"},
        {"integers only rounds halves to even (up)",
         [](TTestSpinEdit& e) {
             e.SetIntegersOnly(false);
             e.SetDecimals(1);
             e.SetValue(3.5);
             e.SetIntegersOnly(true);
             EXPECT_EQ(e.Decimals(), 0);
         },
         "4"},
        // 18 significant digits survive: the value is an extended real, not a double.
        {"extended precision",
         [](TTestSpinEdit& e) {
             e.SetMax(1e18L);
             e.SetValue(123456789012345678.0L);
             EXPECT_EQ(e.GetIntValue(), 123456789012345678LL);
         },
         "123456789012345678"},
        {"the viewing-condition number of the plots",
         [](TTestSpinEdit& e) {
             e.SetCheckRange(true);
             e.SetMin(1);
             e.SetMax(1000000000);
             e.SetValue(1);
             e.SetText("0");
         },
         "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TShownSpinEdit f;
        c.Setup(*f.edit);
        f.EnterAndLeave();
        EXPECT_EQ(f.edit->Text(), c.Text);
    }
}

TEST(RzSpinEdit, DecimalsUseTheLocaleSeparator) {
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = ',';
    TFormatSettingsGuard guard(settings);
    TTestSpinEdit edit(nullptr);
    edit.SetIntegersOnly(false);
    edit.SetDecimals(2);
    edit.SetValue(1.0L / 3);
    EXPECT_EQ(edit.Text(), "0,33");
    edit.SetText("2,5");
    EXPECT_EQ(edit.Value(), 2.5L);
}

TEST(RzSpinEdit, EmptyTextReadsAsMinOrTheBlankValue) {
    TTestSpinEdit edit(nullptr);
    edit.SetMin(7);
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    edit.SetText("");
    changes = 0;
    EXPECT_EQ(edit.Value(), 7);
    EXPECT_EQ(edit.Text(), "7");
    EXPECT_EQ(changes, 1);

    TShownSpinEdit f;
    f.edit->SetAllowBlank(true);
    f.edit->SetBlankValue(42);
    f.edit->SetText("");
    EXPECT_EQ(f.edit->Value(), 42);
    f.EnterAndLeave();
    EXPECT_EQ(f.edit->Text(), "");
}

// The user's keys and wheel over the edit that has the focus.
TEST(RzSpinEdit, KeysWheelAndVetoStepTheValue) {
    struct TCase {
        const char* Name;
        std::function<void(TTestSpinEdit&)> Act;
        const char* Text;
        int ButtonClicks;
    } cases[] = {
        {"Up", [](TTestSpinEdit& e) { TUserInput::Key(&e, Qt::Key_Up); }, "51", 1},
        {"Down", [](TTestSpinEdit& e) { TUserInput::Key(&e, Qt::Key_Down); }, "49", 1},
        {"PgUp", [](TTestSpinEdit& e) { TUserInput::Key(&e, Qt::Key_PageUp); }, "60", 1},
        {"PgDn", [](TTestSpinEdit& e) { TUserInput::Key(&e, Qt::Key_PageDown); }, "40", 1},
        {"wheel up", [](TTestSpinEdit& e) { TUserInput().Wheel(&e, QPoint(5, 5), 120); }, "51", 1},
        {"wheel down with Ctrl",
         [](TTestSpinEdit& e) { TUserInput().Wheel(&e, QPoint(5, 5), -120, Qt::ControlModifier); },
         "40", 1},
        {"clamped at Max",
         [](TTestSpinEdit& e) {
             e.SetValue(98);
             TUserInput::Key(&e, Qt::Key_PageUp);
         },
         "100", 1},
        {"vetoed",
         [](TTestSpinEdit& e) {
             e.OnChanging = [](TObject*, long double next, bool& allow) {
                 EXPECT_EQ(next, 51);
                 allow = false;
             };
             TUserInput::Key(&e, Qt::Key_Up);
         },
         "50", 0},
        {"read-only",
         [](TTestSpinEdit& e) {
             e.SetReadOnly(true);
             TUserInput::Key(&e, Qt::Key_Up);
         },
         "50", 0},
        {"increment of a quarter",
         [](TTestSpinEdit& e) {
             e.SetIntegersOnly(false);
             e.SetDecimals(2);
             e.SetIncrement(0.25L);
             TUserInput::Key(&e, Qt::Key_Down);
         },
         "49.75", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TShownSpinEdit f;
        f.edit->SetBeepOnInvalidKey(false);
        f.edit->SetValue(50);
        f.ClickIn();
        int clicks = 0;
        f.edit->OnButtonClick = [&](TObject*, TSpinButtonType) { ++clicks; };
        c.Act(*f.edit);
        EXPECT_EQ(f.edit->Text(), c.Text);
        EXPECT_EQ(clicks, c.ButtonClicks);
    }
}

// Paste and cut by keys reach the text only while the edit may be edited by keys and is not
// read-only; copying is harmless. The text is all selected, the clipboard holds "7".
TEST(RzSpinEdit, PasteAndCutKeysOnlyWithKeyEditing) {
    struct TCase {
        int Key;
        const char* KeyText;
        Qt::KeyboardModifiers Mods;
        bool AllowKeyEdit, ReadOnly;
        const char* Text;
        const char* Clipboard;
    } cases[] = {
        {Qt::Key_V, "\x16", Qt::ControlModifier, false, false, "50", "7"},
        {Qt::Key_X, "\x18", Qt::ControlModifier, false, false, "50", "7"},
        {Qt::Key_Insert, "", Qt::ShiftModifier, false, false, "50", "7"},
        {Qt::Key_Delete, "", Qt::ShiftModifier, false, false, "50", "7"},
        {Qt::Key_V, "\x16", Qt::ControlModifier, true, true, "50", "7"},
        {Qt::Key_V, "\x16", Qt::ControlModifier, true, false, "7", "7"},
        {Qt::Key_X, "\x18", Qt::ControlModifier, true, false, "", "50"},
        {Qt::Key_C, "\x03", Qt::ControlModifier, false, false, "50", "50"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.Key << " key editing " << c.AllowKeyEdit
                                        << " read-only " << c.ReadOnly);
        TShownSpinEdit f;
        f.edit->SetBeepOnInvalidKey(false);
        f.edit->SetAllowKeyEdit(c.AllowKeyEdit);
        f.edit->SetReadOnly(c.ReadOnly);
        f.edit->SetValue(50);
        f.ClickIn();
        f.edit->SelectAll();
        QApplication::clipboard()->setText("7");
        TUserInput::Key(f.edit, c.Key, c.KeyText, c.Mods);
        EXPECT_EQ(f.edit->Text(), c.Text);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.Clipboard);
    }
}

// The characters the user types at the caret (or over the selection) of the edit that has the
// focus, and what the text becomes.
TEST(RzSpinEdit, TypedCharactersAreFiltered) {
    struct TCase {
        const char* Text;
        int SelStart, SelLength;
        bool IntegersOnly, AllowKeyEdit;
        char Key;
        const char* After;
    } cases[] = {
        {"12", 2, 0, true, true, '5', "125"},
        {"12", 2, 0, true, true, 'x', "12"},
        {"12", 2, 0, true, true, '.', "12"},  // integers only
        {"12", 2, 0, false, true, '.', "12."},
        {"1.2", 3, 0, false, true, '.', "1.2"},  // one separator
        {"1.2", 1, 2, false, true, '.', "1."},   // replacing the one there is
        {"12", 0, 0, true, true, '-', "-12"},
        {"12", 1, 0, true, true, '-', "12"},    // only at the start
        {"-12", 0, 0, true, true, '-', "-12"},  // a second sign
        {"-12", 0, 3, true, true, '+', "+"},    // the whole text selected
        {"12", 2, 0, true, true, '\b', "1"},
        {"12", 2, 0, true, false, '\b', "12"},  // no key editing
        {"12", 2, 0, true, false, '5', "12"},
        {"12", 2, 0, true, true, '\r', "12"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.Text << "' caret " << c.SelStart << "+"
                                        << c.SelLength << " key " << int(c.Key));
        TShownSpinEdit f;
        TTestSpinEdit& edit = *f.edit;
        edit.SetBeepOnInvalidKey(false);
        edit.SetIntegersOnly(c.IntegersOnly);
        edit.SetAllowKeyEdit(c.AllowKeyEdit);
        edit.SetText(c.Text);
        f.ClickIn();
        SetEditSelStart(edit, c.SelStart);
        SetEditSelLength(edit, c.SelLength);
        const int key = c.Key == '\b'   ? int(Qt::Key_Backspace)
                        : c.Key == '\r' ? int(Qt::Key_Return)
                        : c.Key == '.'  ? int(Qt::Key_Period)
                                        : QChar(c.Key).toUpper().unicode();
        TUserInput::Key(&edit, key, QString(QChar(c.Key)));
        EXPECT_EQ(edit.Text(), c.After);
    }
}

// Holding the up arrow: steps at 400, 500, ..., 1000 ms of the button's repeat timer and one on
// release over the button.
TEST(RzSpinEdit, HeldArrowRepeatsTheStep) {
    TShownSpinEdit f;
    TTestSpinEdit* edit = f.edit;
    edit->SetMax(1000);
    TRzControlButton* up = edit->GetButton(sbUp);
    TUserInput input;
    input.Press(up, QPoint(3, 3));
    TTimer* timer = up->RepeatTimer();
    ASSERT_NE(timer, nullptr);
    for (int now = timer->Interval(); now <= 1000; now += timer->Interval()) timer->OnTimer(timer);
    input.Release(up, QPoint(3, 3));
    EXPECT_EQ(edit->Text(), "8");
    EXPECT_FALSE(timer->Enabled());

    // Disabled while the arrow is held, the edit steps no more, neither by the timer nor on
    // the release over the arrow.
    input.Press(up, QPoint(3, 3));
    timer->OnTimer(timer);
    EXPECT_EQ(edit->Text(), "9");
    edit->SetEnabled(false);
    if (timer->Enabled()) timer->OnTimer(timer);
    input.Release(up, QPoint(3, 3));
    EXPECT_EQ(edit->Text(), "9");
    EXPECT_FALSE(timer->Enabled());
}

// The arrows of a spin edit keep the button face on a coloured edit, while a lone arrow button
// takes its own colour; flat arrows blend into the edit.
TEST(RzSpinEdit, ArrowFacesKeepTheButtonFaceOnAColouredEdit) {
    for (bool flat : {false, true}) {
        TTestSpinEdit edit(nullptr);
        edit.SetFlatButtons(flat);
        edit.SetColor(clYellow);
        SCOPED_TRACE(testing::Message() << "flat " << flat);
        for (TSpinButtonType which : {sbUp, sbDown}) {
            TRzControlButton* button = edit.GetButton(which);
            EXPECT_EQ(button->Color(), clYellow);
            button->Repaint();
            // Inside the two-pixel frame, left of the arrow.
            EXPECT_EQ(button->Canvas()->Pixel(3, button->Height() / 2),
                      ColorToRGB(flat ? clYellow : clBtnFace));
        }
    }
    TRzControlButton lone(nullptr);
    lone.SetStyle(cbsUp);
    lone.SetColor(clYellow);
    lone.Repaint();
    EXPECT_EQ(lone.Canvas()->Pixel(3, 10), ColorToRGB(clYellow));
}

// The edit's own menu, opened by a right click: Paste and Cut are offered, and reach the text,
// only while the edit may be edited by keys and is not read-only. The click activates the window,
// which focuses the edit and selects its value: a paste replaces it.
TEST(RzSpinEdit, MenuPasteAndCutOnlyWithKeyEditing) {
    struct TCase {
        const char* Action;
        bool AllowKeyEdit;
        const char* Text;
    } cases[] = {
        {"&Paste", false, "0"},
        {"Cu&t", false, "0"},
        {"&Paste", true, "abc"},
        {"Cu&t", true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Action) + (c.AllowKeyEdit ? " with key editing" : ""));
        TShownSpinEdit f;
        TTestSpinEdit* edit = f.edit;
        edit->SetAllowKeyEdit(c.AllowKeyEdit);
        QApplication::clipboard()->setText("abc");
        TUserInput().Click(edit, QPoint(5, 5), Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().section('\t', 0, 0) == c.Action) action = a;
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), c.AllowKeyEdit);  // a command offered does what it says
        if (action->isEnabled()) {
            TUserInput().Click(menu, menu->actionGeometry(action).center());
        } else {
            menu->close();  // a disabled entry: the user's click would do nothing either
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(edit->Text(), c.Text);
    }
}

// A right-to-left edit carries its buttons inside its left border and keeps its text clear of
// them on that side.
TEST(RzSpinEdit, ButtonsFollowTheReadingOrder) {
    TTestSpinEdit edit(nullptr);
    edit.Widget()->setLayoutDirection(Qt::RightToLeft);
    edit.SetBounds(0, 0, 60, 21);
    EXPECT_EQ(edit.Buttons()->Left(), 2);
    EXPECT_EQ(edit.Buttons()->Top(), 2);
    EXPECT_EQ(edit.Buttons()->Height(), 21 - 4);
    EXPECT_EQ(EditLeftMargin(edit), 19);
    EXPECT_EQ(EditRightMargin(edit), 0);
    edit.Widget()->setLayoutDirection(Qt::LeftToRight);
    edit.SetBounds(0, 0, 60, 21);
    EXPECT_EQ(edit.Buttons()->Left(), 60 - 17 - 2);
    EXPECT_EQ(EditLeftMargin(edit), 0);
    EXPECT_EQ(EditRightMargin(edit), 19);
}

// A larger font makes the edit tall enough for its text, and the buttons follow its new height.
TEST(RzSpinEdit, AFontChangeRefreshesTheLayout) {
    TTestSpinEdit edit(nullptr);
    edit.SetBounds(0, 0, 60, 21);
    edit.Font()->SetHeight(-30);
    const int needed = FontTextMeasurer().Metrics(*edit.Font()).Height() + 2;
    ASSERT_GT(needed, 21);
    EXPECT_GE(edit.Height(), needed);
    EXPECT_EQ(edit.Buttons()->Height(), edit.Height() - 4);
    EXPECT_EQ(EditRightMargin(edit), 19);
}

// Entered by its window as it opens (or by a key), the edit selects its value, so that a typed
// number replaces it; a mouse press leaves the caret where it fell.
TEST(RzSpinEdit, TypingIntoTheEditFocusedAsItsWindowOpensReplacesTheValue) {
    TShownSpinEdit f;
    TTestSpinEdit* edit = f.edit;
    edit->SetAllowKeyEdit(true);
    edit->SetValue(1);
    ASSERT_TRUE(TUserInput::Activate(&f.form));
    ASSERT_TRUE(edit->Focused());
    TUserInput::Key(edit, Qt::Key_3, "3");
    EXPECT_EQ(edit->Text(), "3");

    edit->SetValue(1);
    TUserInput().Click(f.next);  // the user goes elsewhere and clicks back into the edit
    f.ClickIn();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(EditSelLength(*edit), 0);
    TUserInput::Tab(edit);  // Tab away and Shift+Tab back select the value again
    TUserInput::BackTab(edit);
    EXPECT_EQ(EditSelLength(*edit), 1);
}

// Made read-only, or hidden, while the user holds an arrow, the arrows vanish under the mouse and
// the release never reaches them: the press ends there, and shown again the value does not step
// on with no mouse held.
TEST(RzSpinEdit, HiddenWhileAnArrowIsHeldItStepsNoMore) {
    struct TCase {
        const char* Name;
        std::function<void(TShownSpinEdit&, bool)> Hide;
    } cases[] = {
        {"read-only", [](TShownSpinEdit& f, bool on) { f.edit->SetReadOnly(on); }},
        {"edit hidden", [](TShownSpinEdit& f, bool on) { f.edit->SetVisible(!on); }},
        {"window disabled", [](TShownSpinEdit& f, bool on) { f.form.SetEnabled(!on); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TShownSpinEdit f;
        TTestSpinEdit* edit = f.edit;
        TUserInput input;
        TTimer* timer = f.HoldUpArrow(input);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(edit->Text(), "1");
        c.Hide(f, true);
        c.Hide(f, false);
        for (int i = 0; i < 3 && timer->Enabled(); ++i) timer->OnTimer(timer);
        EXPECT_EQ(edit->Text(), "1") << "the arrow steps on, with no mouse held";
        EXPECT_FALSE(timer->Enabled());
    }
}

// The user holds an arrow and switches to another program, or another window of this one takes
// the input, or a popup menu takes the mouse: the release goes there, never to the arrow. The
// hold ends: the value steps no more and the arrow is not left drawn pressed.
TEST(RzSpinEdit, LeavingTheWindowWhileAnArrowIsHeldEndsTheHold) {
    for (const TWindowLeaving& way : WaysToLeaveAWindow()) {
        SCOPED_TRACE(way.Name);
        TShownSpinEdit f;
        TTestSpinEdit* edit = f.edit;
        TRzControlButton* up = edit->GetButton(sbUp);
        TUserInput input;
        TTimer* timer = f.HoldUpArrow(input);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(edit->Text(), "1");
        std::unique_ptr<QObject> kept = way.Leave(f.form.Widget());
        ASSERT_FALSE(WindowKeepsInputAndMouse(f.form.Widget()))
            << "the edit's window kept the input and the mouse";
        for (int i = 0; i < 3 && timer->Enabled(); ++i) timer->OnTimer(timer);
        EXPECT_EQ(edit->Text(), "1") << "the arrow steps on, with the mouse released elsewhere";
        EXPECT_FALSE(up->Pressed());
        EXPECT_FALSE(timer->Enabled());
        kept.reset();
        // Back in the window, the arrow clicks as before.
        input.Release(&f.form, QPoint(200, 150));
        input.Click(up, QPoint(3, 3));
        EXPECT_EQ(edit->Text(), "2");
    }
}

// Text pasted into the edit (key editing on) and left by Tab: the edit shows a finite value in
// range, exactly what it then reads.
TEST(RzSpinEdit, PastedHostileTextLeavesAFiniteValueInRange) {
    for (const char* pasted :
         {"NaN", "INF", "-INF", "1e400", "-1e400", "1e-400", "abc", "-", "99999999999999999999"}) {
        SCOPED_TRACE(pasted);
        TShownSpinEdit f;
        TTestSpinEdit* edit = f.edit;
        edit->SetAllowKeyEdit(true);
        QApplication::clipboard()->setText(pasted);
        ASSERT_TRUE(TUserInput::Activate(&f.form));
        ASSERT_TRUE(edit->Focused());
        TUserInput::Key(edit, Qt::Key_V, {}, Qt::ControlModifier);
        TUserInput::Tab(edit);
        const long double v = edit->Value();
        EXPECT_TRUE(std::isfinite(v)) << edit->Text();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 100);
        EXPECT_EQ(edit->Text(), FloatToStrF(v, ffFixed, 18, 0));
    }
}

// Bounds and decimals at a spin edit's sizes: after the user leaves the edit, the value shown lies
// within the bounds.
struct TSpinSize {
    long double Min, Max, Value;
    int Decimals;
};
void ExpectShownWithinBounds(const TSpinSize& c) {
    SCOPED_TRACE(testing::Message() << double(c.Min) << ".." << double(c.Max) << " value "
                                    << double(c.Value) << " decimals " << c.Decimals);
    TShownSpinEdit f;
    TTestSpinEdit* e = f.edit;
    e->SetIntegersOnly(false);
    e->SetCheckRange(true);
    e->SetMax(c.Max);
    e->SetMin(c.Min);
    e->SetMax(c.Max);
    e->SetDecimals(c.Decimals);
    e->SetValue(c.Value);
    f.EnterAndLeave();
    const long double v = e->Value();
    EXPECT_TRUE(std::isfinite(v)) << e->Text();
    EXPECT_GE(v, c.Min) << e->Text();
    EXPECT_LE(v, c.Max) << e->Text();
}

TEST(RzSpinEdit, ShownValueLiesWithinTheBoundsAtEverySize) {
    const TSpinSize sizes[] = {
        {-1e300L, 1e300L, 5e299L, 0}, {-5, -5, -7, 3},
        {0, 1, 1.0L / 3, 18},         {0, 1, 1.0L / 3, 40},
        {-1e30L, 1e30L, -1e25L, 2},   {1.5L, 2.5L, 0, 0},
    };
    for (const TSpinSize& c : sizes) ExpectShownWithinBounds(c);
}

// A bound with more decimals than the edit shows: the value clamped to it, rounded to Decimals
// digits, would lie outside ("0" for Min 0.3, "1.0" for Min 1.04); the nearest one the digits
// show inside the bounds is shown instead, or the bound itself when the digits show none.
TEST(RzSpinEdit, ABoundFinerThanTheDecimalsIsNotLeft) {
    const TSpinSize sizes[] = {{0.3L, 5, 0, 0},    {1.04L, 2, 0, 1},   {-5, -0.3L, 0, 0},
                               {0.3L, 0.4L, 0, 0}, {-1.06L, 0, -2, 1}, {1.25L, 1.29L, 9, 1}};
    for (const TSpinSize& c : sizes) ExpectShownWithinBounds(c);
}

// Two quick clicks on an arrow are two steps, as two slow ones are.
TEST(RzSpinEdit, ADoubleClickOnAnArrowStepsTwice) {
    for (TSpinButtonType which : {sbUp, sbDown}) {
        SCOPED_TRACE(which == sbUp ? "up" : "down");
        TShownSpinEdit f;
        TTestSpinEdit* edit = f.edit;
        edit->SetValue(50);
        ASSERT_TRUE(TUserInput::Activate(&f.form));
        TRzControlButton* arrow = edit->GetButton(which);
        const QPoint at =
            arrow->Widget()->mapTo(edit->Widget(), QPoint(arrow->Width() / 2, arrow->Height() / 2));
        TUserInput().DoubleClick(edit, at);
        EXPECT_EQ(edit->Text(), which == sbUp ? "52" : "48");
    }
}

// Opened with the spin edit focused, Enter with TabOnEnter leaves it as Tab does: the typed
// value is clamped and the next control has the focus; the first key (Up) steps at once.
TEST(RzSpinEdit, EnterAsTabLeavesTheEditWithItsValueClamped) {
    TShownSpinEdit f;
    TTestSpinEdit* edit = f.edit;
    edit->SetAllowKeyEdit(true);
    edit->SetTabOnEnter(true);
    ASSERT_TRUE(TUserInput::Activate(&f.form));
    ASSERT_TRUE(edit->Focused());
    TUserInput::Key(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Text(), "1");
    TUserInput::Keys(edit, "150");
    TUserInput::Enter(edit);
    EXPECT_TRUE(f.next->Focused());
    EXPECT_EQ(edit->Text(), "100");
}
