// A number typed into a bound up-down edit of a series form and of a tool form, through the keys:
// the digits on the way to a number in range are taken as they come, and a number past the range
// stores the range's end, which the edit shows once Enter is pressed or the edit is left, and
// again when the form is opened anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <functional>
#include <string>

#include "chart/series/polar/PolarSeries.h"
#include "chart/series/polar/PolarSeriesEditor.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/PageNumToolEditor.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// One form and its edit: how to open the form on its object, which edit to type into, and what
// the object stores.
struct TypedForm {
    const char* what;
    std::function<TEditorForm*(TComponent&)> open;
    std::function<TEdit*(TEditorForm*)> edit;
    std::function<int()> stored;
};

// Opens the form as a window of its own that has the keyboard.
TEditorForm* ShowActive(TEditorForm* form, TComponent* object) {
    form->SetTagObject(object);
    form->Show();
    TUserInput::Activate(form->Widget());
    return form;
}

TEST(TypedNumberShownTest, EnterOrLeavingShowsTheEndOfTheRangeThatIsStored) {
    TToolBench bench;
    auto* polar = new TPolarSeries(&bench.Form());
    polar->SetParentChart(&bench.Chart());
    auto* pageNum = bench.AddTool<TPageNumTool>();
    // Both edits run from 0 to 100.
    const TypedForm forms[] = {
        {"polar transparency",
         [&](TComponent& owner) { return ShowActive(new TPolarSeriesEditor(&owner), polar); },
         [](TEditorForm* f) { return static_cast<TPolarSeriesEditor*>(f)->ETransp; },
         [&] { return polar->Transparency(); }},
        {"page number button width",
         [&](TComponent& owner) { return ShowActive(new TPageNumToolEdit(&owner), pageNum); },
         [](TEditorForm* f) { return static_cast<TPageNumToolEdit*>(f)->EWidth; },
         [&] { return pageNum->ButtonWidth(); }},
    };
    for (const TypedForm& form : forms) {
        SCOPED_TRACE(form.what);
        TComponent owner(nullptr);
        TEditorForm* shown = form.open(owner);
        TEdit* edit = form.edit(shown);
        // The edit's page brought up, when it is not the one the form opens with.
        if (auto* sheet = dynamic_cast<TTabSheet*>(edit->Parent());
            sheet && sheet->PageControl()->ActivePage() != sheet)
            TUserInput::ClickTab(sheet);
        // On the way to 15 the 1 is taken, and nothing of the typing is undone.
        TUserInput::Type(edit, "15");
        EXPECT_EQ(form.stored(), 15);
        EXPECT_EQ(edit->Text(), "15");
        TUserInput::Key(edit, Qt::Key_Return);
        EXPECT_EQ(edit->Text(), "15");

        TUserInput::Type(edit, "150");
        EXPECT_EQ(form.stored(), 100);
        TUserInput::Key(edit, Qt::Key_Return);
        EXPECT_EQ(edit->Text(), "100");
        EXPECT_EQ(form.stored(), 100);

        TUserInput::Type(edit, "-40");
        EXPECT_EQ(form.stored(), 0);
        TUserInput::Key(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->Widget()->hasFocus());
        EXPECT_EQ(edit->Text(), "0");
        EXPECT_EQ(form.stored(), 0);

        TUserInput::Type(edit, "999");
        TUserInput::Key(edit, Qt::Key_Tab);
        EXPECT_EQ(edit->Text(), "100");
        TObject::Free(shown);

        TComponent again(nullptr);
        EXPECT_EQ(form.edit(form.open(again))->Text(), "100");
        EXPECT_EQ(form.stored(), 100);
    }
}

}  // namespace

namespace {

// A button width past the 0..100 most arrows offer (any width up to the tool's bound comes
// from a file or from code): opening the paging page shows it, and each click on the up arrow
// steps it by one, up to the tool's own bound.
TEST(TypedNumberShownTest, AWidthBeyondTheArrowsIsShownAndStepsByOne) {
    const struct {
        int held;
        int clicks;
        int expected;
    } cases[] = {{300, 1, 301},
                 {TPageNumTool::MaxButtonWidth - 1, 2, TPageNumTool::MaxButtonWidth}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        TToolBench bench;
        auto* pageNum = bench.AddTool<TPageNumTool>();
        pageNum->SetButtonWidth(c.held);
        TComponent owner(nullptr);
        auto* form =
            static_cast<TPageNumToolEdit*>(ShowActive(new TPageNumToolEdit(&owner), pageNum));
        TEdit* edit = form->EWidth;
        if (auto* sheet = dynamic_cast<TTabSheet*>(edit->Parent());
            sheet && sheet->PageControl()->ActivePage() != sheet)
            TUserInput::ClickTab(sheet);
        EXPECT_EQ(edit->Text(), std::to_string(c.held));
        EXPECT_EQ(pageNum->ButtonWidth(), c.held);
        TUpDown* arrows = form->UDButtonWidth;
        for (int i = 0; i < c.clicks; ++i)
            TUserInput().Click(arrows, QPoint(arrows->Width() / 2, 3));
        EXPECT_EQ(pageNum->ButtonWidth(), c.expected);
        EXPECT_EQ(edit->Text(), std::to_string(c.expected));
    }
}

}  // namespace
