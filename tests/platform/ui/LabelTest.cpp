/*
 * Checks TLabel as Qt shows it: auto sizing from the caption, including how right justification
 * keeps the right edge, and word wrap that keeps the width and grows the height. It also checks
 * how alignment and layout map to Qt flags, property access by name, and the access key that hands
 * the focus to the label's focus control. Each test holds a TForm on the stack and creates its
 * controls with new, with the form as their owner; the tests never delete them.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "platform/classes/PropAccess.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

// Reads the label's Qt widget as a QLabel, so a test can compare what is shown (text, alignment,
// word wrap, buddy) with the label's own properties.
QLabel* Widget(TLabel* label) { return static_cast<QLabel*>(label->Widget()); }

TEST(Label, AutoSizeFollowsTheTextAndKeepsTheRightEdgeOfRightJustifiedText) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    // The width 65 is only a start: the next caption sets the width by auto size, so shortWidth is
    // the measured width of "Wavelength".
    label->SetBounds(10, 10, 65, 13);
    label->SetCaption("Wavelength");
    const int shortWidth = label->Width();
    label->SetCaption("Wavelength of the radiometer");
    EXPECT_GT(label->Width(), shortWidth);
    EXPECT_EQ(label->Left(), 10);

    // Right justified, a shorter caption moves Left so that Left plus Width stays put: if the long
    // caption ends at 160 and shortWidth is 60, Left becomes 100.
    label->SetAlignment(taRightJustify);
    const int right = label->Left() + label->Width();
    label->SetCaption("Wavelength");
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_EQ(label->Width(), shortWidth);

    label->SetAutoSize(false);
    label->SetCaption("Wavelength of the radiometer");
    EXPECT_EQ(label->Width(), shortWidth);
}

TEST(Label, WordWrapKeepsTheWidthAndTakesTheHeightOfTheLines) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption("one");
    // One line's height is taken before word wrap is on, from a caption that fits on one line.
    const int lineHeight = label->Height();
    label->SetWordWrap(true);
    label->SetWidth(60);
    label->SetCaption("several words that cannot stand on one line of sixty pixels");
    EXPECT_EQ(label->Width(), 60);
    // A lower bound of three lines, not an exact count, since where the words break depends on the
    // font.
    EXPECT_GE(label->Height(), 3 * lineHeight);
    EXPECT_TRUE(Widget(label)->wordWrap());
}

TEST(Label, AlignmentAndLayoutPlaceTheText) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    const struct {
        TAlignment alignment;
        TTextLayout layout;
        Qt::Alignment shown;
    } cases[] = {
        {taLeftJustify, tlTop, Qt::AlignLeft | Qt::AlignTop},
        {taCenter, tlCenter, Qt::AlignHCenter | Qt::AlignVCenter},
        {taRightJustify, tlBottom, Qt::AlignRight | Qt::AlignBottom},
    };
    for (const auto& c : cases) {
        label->SetAlignment(c.alignment);
        label->SetLayout(c.layout);
        EXPECT_EQ(Widget(label)->alignment(), c.shown) << c.alignment << " " << c.layout;
    }
    // The settings by name, as streams and editors reach them; cursors by their names.
    SetEnumProp(label, "Layout", "tlCenter");
    SetEnumProp(label, "DragMode", "dmAutomatic");
    SetPropValue(label, "DragCursor", Variant(std::string("crHandPoint")));
    EXPECT_EQ(label->Layout(), tlCenter);
    EXPECT_EQ(label->DragMode(), dmAutomatic);
    EXPECT_EQ(label->DragCursor(), crHandPoint);
    // Alignment still holds the last table case's value, because setting Layout, DragMode and
    // DragCursor by name leaves it alone.
    EXPECT_EQ(GetEnumProp(label, "Alignment"), "taRightJustify");
}

TEST(Label, TheAccessKeyFocusesTheFocusControl) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    // A single ampersand marks N as the access key and a doubled one shows as one ampersand, so Qt
    // shows "Name & title".
    label->SetCaption("&Name && title");
    EXPECT_EQ(Widget(label)->text().toStdString(), "Name & title");
    auto* first = new TEdit(&form);
    first->SetParent(&form);
    auto* name = new TEdit(&form);
    name->SetParent(&form);
    name->SetTop(40);
    label->SetFocusControl(name);
    EXPECT_EQ(Widget(label)->buddy(), name->Widget());
    ASSERT_TRUE(TUserInput::Activate(&form));
    ASSERT_TRUE(first->Focused());  // the window's first control
    // Alt+N goes to the focused edit, not to the label, so reaching name shows that the key is
    // handled for the whole window.
    TUserInput::Key(first, Qt::Key_N, {}, Qt::AltModifier);
    EXPECT_TRUE(name->Focused());

    TObject::Free(name);  // the label lets go of a control that goes
    EXPECT_EQ(label->FocusControl(), nullptr);
    EXPECT_EQ(Widget(label)->text().toStdString(), "Name & title");
}

// A scroll bar is a control the keyboard reaches: its label's access key gives it the focus,
// and the arrow keys then move it.
TEST(Label, TheAccessKeyFocusesAScrollBar) {
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption("&Size:");
    auto* first = new TEdit(&form);
    first->SetParent(&form);
    auto* bar = new TScrollBar(&form);
    bar->SetParent(&form);
    bar->SetBounds(10, 40, 150, 17);
    // Position 5 in the range 0 to 10, so one Right arrow step below gives 6.
    bar->SetParams(5, 0, 10);
    label->SetFocusControl(bar);
    ASSERT_TRUE(TUserInput::Activate(&form));
    ASSERT_TRUE(first->Focused());  // the window's first control
    TUserInput::Key(first, Qt::Key_S, {}, Qt::AltModifier);
    ASSERT_TRUE(bar->Focused());
    TUserInput::Key(bar, Qt::Key_Right);
    EXPECT_EQ(bar->Position(), 6);
}

}  // namespace
