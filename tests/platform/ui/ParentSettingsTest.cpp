/*
 * Checks that a form's font and colour pass down to the controls placed in it, directly or through
 * a panel, until a control is given its own. It also checks that a combo box reports each
 * keystroke once after its style has been switched, and that a resize that throws does not stop
 * the window from laying out again. Each test passes its stack-held form as the owner of every
 * control it creates.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>

#include "platform/graphics/Font.h"
#include "platform/graphics/FontEngine.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/OffscreenApplication.h"

namespace {

TEST(ParentFont, TheFormsFontReachesItsControlsUntilOneHasItsOwn) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    auto* label = new TLabel(&form);
    label->SetParent(panel);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    auto* own = new TEdit(&form);
    // The name is set before SetParent, so the edit already has a font of its own when it joins
    // the form, and ParentFont is false from the start.
    own->Font()->SetName("Courier New");  // a font of its own
    own->SetParent(&form);
    EXPECT_FALSE(own->ParentFont());

    form.Font()->SetName("Tahoma");
    form.Font()->SetSize(12);
    form.Font()->SetStyle({fsBold});
    // The panel sits on the form, the label on the panel and the edit on the form, so the font
    // must reach controls one and two levels down. The Qt widget must show the bold style and the
    // family that FontFamilyFor gives for the name.
    for (TControl* c : std::initializer_list<TControl*>{panel, label, edit}) {
        EXPECT_EQ(c->Font()->Name(), "Tahoma") << c->ClassName();
        EXPECT_EQ(c->Font()->Size(), 12) << c->ClassName();
        EXPECT_TRUE(c->ParentFont()) << c->ClassName();
        EXPECT_TRUE(c->Widget()->font().bold()) << c->ClassName();
        EXPECT_EQ(c->Widget()->font().family(), QString::fromStdString(FontFamilyFor("Tahoma")));
    }
    EXPECT_EQ(own->Font()->Name(), "Courier New");

    // A control put into a window later takes its font too, and ParentFont brings it back.
    auto* late = new TLabel(&form);
    late->SetParent(panel);
    EXPECT_EQ(late->Font()->Name(), "Tahoma");
    // Turning ParentFont back on drops the edit's own font and takes the form's, Tahoma here.
    own->SetParentFont(true);
    EXPECT_EQ(own->Font()->Name(), "Tahoma");
}

TEST(ParentColor, TheParentsColourReachesControlsThatFollowIt) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    auto* label = new TLabel(&form);
    label->SetParent(panel);
    auto* edit = new TEdit(&form);  // edits have their window colour
    edit->SetParent(panel);
    form.SetColor(clMoneyGreen);
    EXPECT_EQ(panel->Color(), clMoneyGreen);
    EXPECT_EQ(label->Color(), clMoneyGreen);
    // The edit keeps clWindow with ParentColor false, so the form's colour passes it by.
    EXPECT_EQ(edit->Color(), clWindow);
    EXPECT_FALSE(edit->ParentColor());
    // Giving the panel its own colour ends its following. The label beneath now follows the panel,
    // so the later clRed on the form stops at the panel.
    panel->SetColor(clWhite);
    EXPECT_FALSE(panel->ParentColor());
    EXPECT_EQ(label->Color(), clWhite);
    form.SetColor(clRed);
    EXPECT_EQ(label->Color(), clWhite);
}

TEST(ComboBox, OnChangeFiresOncePerKeystrokeAfterStyleChanges) {
    TForm form(nullptr);
    auto* combo = new TComboBox(&form);
    combo->SetParent(&form);
    // Switching from drop-down to list and back to drop-down must still give one OnChange per
    // typed character: two characters, two calls.
    combo->SetStyle(csDropDown);
    combo->SetStyle(csDropDownList);
    combo->SetStyle(csDropDown);
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    // The drop-down style must have a line edit for the typing to reach.
    ASSERT_NE(static_cast<QComboBox*>(combo->Widget())->lineEdit(), nullptr);
    form.Show();
    TUserInput::Type(combo, "12");
    EXPECT_EQ(combo->Text(), "12");
    EXPECT_EQ(changes, 2);
}

// A resize that fails half-way leaves the window able to lay out again.
class TFailingPanel : public TPanel {
public:
    using TPanel::TPanel;
    // The number of Resize calls that are still to throw. The post-decrement makes the first call
    // fail when this is 1 and lets every later call reach TPanel::Resize.
    int Failures = 1;

protected:
    void Resize() override {
        if (Failures-- > 0) throw std::runtime_error("resize failed");
        TPanel::Resize();
    }
};

TEST(Realign, AFailedResizeDoesNotStopLaterLayouts) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* failing = new TFailingPanel(&form);
    failing->SetParent(&form);
    auto* client = new TPanel(&form);
    client->SetParent(&form);
    client->SetAlign(alClient);
    // Aligning to the top lays the form out, which calls the panel's Resize and throws. The next
    // SetBounds must still lay out both panels: the failing one across the top at 400 wide, and
    // the client from its bottom down to 250.
    EXPECT_THROW(failing->SetAlign(alTop), std::runtime_error);
    form.SetBounds(0, 0, 400, 250);
    EXPECT_EQ(failing->BoundsRect(), Rect(0, 0, 400, failing->Height()));
    EXPECT_EQ(client->BoundsRect(), Rect(0, failing->Height(), 400, 250));
}

}  // namespace
