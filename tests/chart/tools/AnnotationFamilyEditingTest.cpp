// The annotation and the rectangle made from the tools page's gallery, edited through the
// annotation editor embedded there, and streamed: every property the form wrote comes back.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <memory>

#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/MemoText.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/tools/annotation/AnnotationToolEditor.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "platform/classes/Cursors.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

// The control of the class that owner owns. The memo's own header is not included: its scroll
// styles share enumerator names with the cursor tool's snap styles, and test files are compiled
// in batches.
TControl* OwnedControl(TComponent* owner, const std::string& className) {
    // The owner's components are searched in order; the first whose class name matches is cast to
    // TControl. The result is null when none matches.
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (owner->Components(i)->ClassName() == className)
            return dynamic_cast<TControl*>(owner->Components(i));
    return nullptr;
}

TEST(AnnotationEditing, MadeFromTheToolsPageEditedThroughItsFormAndStreamed) {
    TToolBench bench;
    TToolsPageDriver page(bench);
    auto* note =
        dynamic_cast<TAnnotationTool*>(page.AddFromGallery(&TAnnotationTool::StaticClass()));
    ASSERT_NE(note, nullptr);
    auto* editor = page.Editor<TAnnotationToolEdit>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Tool(), note);
    // The editor opens on its options page.
    EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabOptions);
    // The shape editor's pages follow the editor's own.
    EXPECT_GT(editor->PageControl1->PageCount(), 5);
    // The left and width edits stay disabled until custom position is on and auto size is off. The
    // steps below switch them on in that order before typing into them.
    EXPECT_FALSE(editor->LeftEdit.Edit->Enabled());
    EXPECT_FALSE(editor->WidthEdit.Edit->Enabled());
    TControl* memo = OwnedControl(editor->TabOptions, "TMemo");
    ASSERT_NE(memo, nullptr);
    // Each step pairs an action with a check of the tool. The memo's CR LF is stored as a single
    // CR.
    RunSteps({
        {"a text of two lines", [&] { memo->SetText("Two\r\nlines"); },
         [&] { return note->Text() == "Two\rlines"; }},
        {"centred", [&] { Choose(editor->CBTextAlign, 1); },
         [&] { return note->TextAlignment() == taCenter; }},
        {"a hand cursor",
         [&] {
             // The cursor is chosen by its name in the list, and its change handler is called
             // explicitly after the index is set.
             editor->CBCursor->SetItemIndex(editor->CBCursor->Items()->IndexOf("HandPoint"));
             editor->CBCursor->OnChange(editor->CBCursor);
         },
         [&] { return note->Cursor() == crHandPoint; }},
        {"not clipped", [&] { editor->CBClipText->SetChecked(false); },
         [&] { return !note->ClipText(); }},
        {"right bottom", [&] { Choose(editor->CBPosition, 3); },
         [&] { return note->Position() == ppRightBottom; }},
        {"a custom place", [&] { editor->CBCustPos->SetChecked(true); },
         [&] { return note->Shape()->CustomPosition() && editor->LeftEdit.Edit->Enabled(); }},
        {"in percent", [&] { Choose(editor->CBUnits, 0); },
         [&] {
             // Choosing percent also sets the up-down's maximum to 100.
             return note->PositionUnits() == muPercent && editor->LeftEdit.UpDown->Max() == 100;
         }},
        {"left 30", [&] { editor->LeftEdit.UpDown->SetPosition(30); },
         [&] { return note->Left() == 30; }},
        {"top 20", [&] { editor->TopEdit.Edit->SetText("20"); }, [&] { return note->Top() == 20; }},
        {"a size of its own", [&] { editor->CBAutoSize->SetChecked(false); },
         [&] { return !note->AutoSize() && editor->WidthEdit.Edit->Enabled(); }},
        {"width 120", [&] { editor->WidthEdit.Edit->SetText("120"); },
         [&] { return note->Width() == 120; }},
        {"height 40", [&] { editor->HeightEdit.Edit->SetText("40"); },
         [&] { return note->Height() == 40; }},
        {"a callout from x", [&] { editor->EXPos->SetText("210"); },
         [&] { return note->Callout()->XPosition() == 210; }},
        {"a text that is no number keeps y", [&] { editor->EYPos->SetText("1x"); },
         [&] { return note->Callout()->YPosition() == 0; }},
        {"and y", [&] { editor->EYPos->SetText("130"); },
         [&] { return note->Callout()->YPosition() == 130; }},
        {"its distance", [&] { editor->DistanceEdit.Edit->SetText("-12"); },
         [&] { return note->Callout()->Distance() == -12; }},
        {"a solid head", [&] { Choose(editor->CBHead, 2); },
         [&] { return note->Callout()->ArrowHead() == ahSolid; }},
        {"of 11", [&] { editor->HeadSizeEdit.Edit->SetText("11"); },
         [&] { return note->Callout()->ArrowHeadSize() == 11; }},
        {"hidden", [&] { editor->CBVisible->SetChecked(false); }, [&] { return !note->Active(); }},
    });
    // These properties get no control in this test, so they are set in code, which lets the round
    // trip cover non-default values too.
    note->Shape()->Margins()->SetLeft(17);
    note->Shape()->SetColor(clAqua);
    note->Callout()->Arrow()->SetVisible(true);
    ExpectToolRoundTrips(bench, *note);

    // Loading the form writes nothing back.
    const std::string before = StreamText(*note);
    editor->SetTool(note);
    EXPECT_EQ(StreamText(*note), before);
}

TEST(AnnotationEditing, DrivenWithKeysAndClicksAndShownAgain) {
    TToolBench bench;
    // The page is held by pointer so it can be destroyed and rebuilt on the same bench and tool
    // later.
    auto page = std::make_unique<TToolsPageDriver>(bench);
    auto* note =
        dynamic_cast<TAnnotationTool*>(page->AddFromGallery(&TAnnotationTool::StaticClass()));
    ASSERT_NE(note, nullptr);
    TFormKeys user(&page->Window);
    TAnnotationToolEdit* e = page->Editor<TAnnotationToolEdit>();
    ASSERT_NE(e, nullptr);
    TWinControl* memo = dynamic_cast<TWinControl*>(OwnedControl(e->TabOptions, "TMemo"));
    ASSERT_NE(memo, nullptr);
    RunSteps({
        {"the text typed",
         [&] {
             // An ASSERT inside a step's lambda returns only from that lambda, so the step's check
             // still runs and fails.
             ASSERT_TRUE(user.Reach('t', memo));
             user.Type(memo, "Hi");
             // Return between "Hi" and "you" reaches the tool as a single CR.
             user.Key(memo, Qt::Key_Return);
             TUserInput::Keys(memo, "you");
         },
         [&] { return note->Text() == "Hi\ryou"; }},
        {"centred with the arrow key",
         [&] {
             ASSERT_TRUE(user.Reach('a', e->CBTextAlign));
             // Each Down moves one entry: to centre, then to right-justify, which is index 2 as
             // checked after the reload.
             user.Key(e->CBTextAlign, Qt::Key_Down);
         },
         [&] { return note->TextAlignment() == taCenter; }},
        {"right with it again", [&] { user.Key(e->CBTextAlign, Qt::Key_Down); },
         [&] { return note->TextAlignment() == taRightJustify; }},
        {"another cursor",
         [&] {
             ASSERT_TRUE(user.Reach('c', e->CBCursor));
             user.Key(e->CBCursor, Qt::Key_Down);
         },
         [&] { return note->Cursor() != crDefault && !e->CBCursor->Text().empty(); }},
        {"not clipped", [&] { user.Click(e->CBClipText); }, [&] { return !note->ClipText(); }},
        {"on the position page, right bottom",
         [&] {
             user.Page(e->TabPosition);
             ASSERT_TRUE(user.Reach('a', e->CBPosition));
             // End then Up selects the second-to-last entry, which the check expects to be
             // right-bottom.
             user.Key(e->CBPosition, Qt::Key_End);
             user.Key(e->CBPosition, Qt::Key_Up);
         },
         [&] { return note->Position() == ppRightBottom; }},
        {"a custom place", [&] { user.Click(e->CBCustPos); },
         [&] { return note->Shape()->CustomPosition() && e->LeftEdit.Edit->Enabled(); }},
        {"left typed",
         [&] {
             ASSERT_TRUE(user.Reach('e', e->LeftEdit.Edit));
             user.Type(e->LeftEdit.Edit, "30");
         },
         [&] { return note->Left() == 30; }},
        {"and one step up by the arrow key", [&] { user.Key(e->LeftEdit.Edit, Qt::Key_Up); },
         [&] { return note->Left() == 35 && e->LeftEdit.Edit->Text() == "35"; }},
        {"top typed",
         [&] {
             ASSERT_TRUE(user.Reach('o', e->TopEdit.Edit));
             user.Type(e->TopEdit.Edit, "20");
         },
         [&] { return note->Top() == 20; }},
        {"in percent",
         [&] {
             ASSERT_TRUE(user.Reach('u', e->CBUnits));
             // Home selects the first unit entry, which is percent, as Choose(CBUnits, 0) did in
             // the first test.
             user.Key(e->CBUnits, Qt::Key_Home);
         },
         [&] { return note->PositionUnits() == muPercent && e->LeftEdit.UpDown->Max() == 100; }},
        {"a percent past 100 is held at 100, and the edit says so",
         [&] {
             // After 300 is typed, Tab leaves the edit. The value is held at the percent maximum,
             // and the edit's text is rewritten to match.
             ASSERT_TRUE(user.Reach('e', e->LeftEdit.Edit));
             user.Type(e->LeftEdit.Edit, "300");
             user.Key(e->LeftEdit.Edit, Qt::Key_Tab);
         },
         [&] { return note->Left() == 100 && e->LeftEdit.Edit->Text() == "100"; }},
        {"back to 30", [&] { user.Type(e->LeftEdit.Edit, "30"); },
         [&] { return note->Left() == 30; }},
        {"on the size page, a size of its own",
         [&] {
             user.Page(e->TabSize);
             user.Click(e->CBAutoSize);
         },
         [&] { return !note->AutoSize() && e->WidthEdit.Edit->Enabled(); }},
        {"width typed",
         [&] {
             ASSERT_TRUE(user.Reach('w', e->WidthEdit.Edit));
             user.Type(e->WidthEdit.Edit, "120");
         },
         [&] { return note->Width() == 120; }},
        {"height typed",
         [&] {
             ASSERT_TRUE(user.Reach('h', e->HeightEdit.Edit));
             user.Type(e->HeightEdit.Edit, "40");
         },
         [&] { return note->Height() == 40; }},
        {"on the callout page, x typed",
         [&] {
             user.Page(e->TabCallout);
             ASSERT_TRUE(user.Reach('x', e->EXPos));
             user.Type(e->EXPos, "210");
         },
         [&] { return note->Callout()->XPosition() == 210; }},
        {"a y that is no number keeps y",
         [&] {
             ASSERT_TRUE(user.Reach('y', e->EYPos));
             // Text that is not a number leaves the stored y at its previous 0.
             user.Type(e->EYPos, "x1");
         },
         [&] { return note->Callout()->YPosition() == 0; }},
        {"y typed", [&] { user.Type(e->EYPos, "130"); },
         [&] { return note->Callout()->YPosition() == 130; }},
        {"z typed",
         [&] {
             ASSERT_TRUE(user.Reach('z', e->EZPos));
             user.Type(e->EZPos, "4");
         },
         [&] { return note->Callout()->ZPosition() == 4; }},
        {"its distance",
         [&] {
             ASSERT_TRUE(user.Reach('d', e->DistanceEdit.Edit));
             user.Type(e->DistanceEdit.Edit, "-12");
         },
         [&] { return note->Callout()->Distance() == -12; }},
        {"a solid head",
         [&] {
             ASSERT_TRUE(user.Reach('a', e->CBHead));
             // End selects the last head style, index 2, which is the solid head.
             user.Key(e->CBHead, Qt::Key_End);
         },
         [&] { return note->Callout()->ArrowHead() == ahSolid; }},
        {"of 11",
         [&] {
             ASSERT_TRUE(user.Reach('s', e->HeadSizeEdit.Edit));
             user.Type(e->HeadSizeEdit.Edit, "11");
         },
         [&] { return note->Callout()->ArrowHeadSize() == 11; }},
        {"hidden",
         [&] {
             user.Page(e->TabOptions);
             user.Click(e->CBVisible);
         },
         [&] { return !note->Active(); }},
    });
    // The stream is snapshotted so the reopened editor can be shown not to write anything on load.
    const std::string stored = StreamText(*note);

    // The page closed and opened again on the tool: every control shows what is stored.
    page.reset();
    page = std::make_unique<TToolsPageDriver>(bench);
    page->Page->SelectTool(note);
    e = page->Editor<TAnnotationToolEdit>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Tool(), note);
    memo = dynamic_cast<TWinControl*>(OwnedControl(e->TabOptions, "TMemo"));
    ASSERT_NE(memo, nullptr);
    // The memo text is compared through TextOfMemo against the CR-only text the tool stores.
    EXPECT_EQ(TextOfMemo(memo->Text()), "Hi\ryou");
    EXPECT_EQ(e->CBTextAlign->ItemIndex(), 2);
    EXPECT_EQ(NameToCursor(crDefault, e->CBCursor->Text()), int(note->Cursor()));
    EXPECT_FALSE(e->CBVisible->Checked());
    EXPECT_FALSE(e->CBClipText->Checked());
    EXPECT_EQ(e->CBPosition->ItemIndex(), int(ppRightBottom));
    EXPECT_TRUE(e->CBCustPos->Checked());
    EXPECT_EQ(e->CBUnits->ItemIndex(), 0);
    EXPECT_EQ(e->LeftEdit.Edit->Text(), "30");
    EXPECT_EQ(e->TopEdit.Edit->Text(), "20");
    EXPECT_TRUE(e->LeftEdit.Edit->Enabled());
    EXPECT_FALSE(e->CBAutoSize->Checked());
    EXPECT_EQ(e->WidthEdit.Edit->Text(), "120");
    EXPECT_EQ(e->HeightEdit.Edit->Text(), "40");
    EXPECT_EQ(e->EXPos->Text(), "210");
    EXPECT_EQ(e->EYPos->Text(), "130");
    EXPECT_EQ(e->EZPos->Text(), "4");
    EXPECT_EQ(e->DistanceEdit.Edit->Text(), "-12");
    EXPECT_EQ(e->CBHead->ItemIndex(), 2);
    EXPECT_EQ(e->HeadSizeEdit.Edit->Text(), "11");
    // Opening the editor again leaves the streamed tool unchanged.
    EXPECT_EQ(StreamText(*note), stored);

    // Shown again, the box stands where the form put it: 30 % from the left, 20 % down, 120
    // pixels wide.
    note->SetActive(true);
    note->Shape()->SetColor(clYellow);
    bench.Render();
    // The expected top-left corner is 30 % and 20 % of the bench size, rounded.
    const int left = int(std::lround(0.3 * TToolBench::Width));
    const int top = int(std::lround(0.2 * TToolBench::Height));
    // The middle of the 120 × 40 box is yellow. Three pixels above the top and five past the right
    // edge are not.
    EXPECT_EQ(bench.FrontPixel(left + 60, top + 20), clYellow);
    EXPECT_NE(bench.FrontPixel(left + 60, top - 3), clYellow);
    EXPECT_NE(bench.FrontPixel(left + 125, top + 20), clYellow);
    ExpectToolRoundTrips(bench, *note);
}

TEST(RectangleEditing, MadeFromTheToolsPageEditedWithTheAnnotationFormAndStreamed) {
    TToolBench bench;
    TToolsPageDriver page(bench);
    auto* box = dynamic_cast<TRectangleTool*>(page.AddFromGallery(&TRectangleTool::StaticClass()));
    ASSERT_NE(box, nullptr);
    auto* editor = page.Editor<TAnnotationToolEdit>();
    ASSERT_NE(editor, nullptr);
    TControl* memo = OwnedControl(editor->TabOptions, "TMemo");
    ASSERT_NE(memo, nullptr);
    // The rectangle opens in the annotation editor with auto size off, custom position on and a
    // width of 50.
    EXPECT_FALSE(editor->CBAutoSize->Checked());
    EXPECT_TRUE(editor->CBCustPos->Checked());
    EXPECT_EQ(editor->WidthEdit.UpDown->Position(), 50);
    RunSteps({
        {"wider", [&] { editor->WidthEdit.Edit->SetText("90"); },
         [&] { return box->Width() == 90; }},
        {"further right", [&] { editor->LeftEdit.Edit->SetText("35"); },
         [&] { return box->Left() == 35 && box->Width() == 90; }},
        {"a text", [&] { memo->SetText("Zone"); }, [&] { return box->Text() == "Zone"; }},
    });
    // AllowDrag is set off in code so the round trip also covers a non-default value.
    box->SetAllowDrag(false);
    ExpectToolRoundTrips(bench, *box);
}

// A custom place held past the edits' range (set in code, read from a file: the shape takes up to
// TextShapeCoordinateLimit) is shown as it is when the editor opens on it, and a click on the
// Custom box, off and on again, leaves it so: the range of the units chosen is set before the
// number held is shown, never after.
TEST(AnnotationEditing, ACustomPlaceHeldPastTheRangeIsShownAndKept) {
    // Each case holds a place outside the edits' range: ±40000 pixels, or 150 percent.
    const struct {
        const char* Name;
        TTeeUnits Units;
        int Left, Top;
    } cases[] = {{"pixels past the right", muPixels, 40000, 20},
                 {"pixels past the left", muPixels, -40000, 20},
                 {"pixels past the bottom", muPixels, 20, 40000},
                 {"percent past the right", muPercent, 150, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TToolBench bench;
        // The tool is added straight to the bench, and its units and custom position are set
        // before Left and Top.
        auto* note = bench.AddTool<TAnnotationTool>();
        note->SetText("Held");
        note->SetPositionUnits(c.Units);
        note->Shape()->SetCustomPosition(true);
        note->SetLeft(c.Left);
        note->SetTop(c.Top);
        // These checks show the tool itself keeps the out-of-range place before any editor sees
        // it.
        ASSERT_EQ(note->Left(), c.Left);
        ASSERT_EQ(note->Top(), c.Top);
        TToolsPageDriver page(bench);
        // The page is built after the tool exists, so Reload and SelectTool are needed to open the
        // editor on it.
        page.Page->Reload();
        page.Page->SelectTool(note);
        auto* e = page.Editor<TAnnotationToolEdit>();
        ASSERT_NE(e, nullptr);
        TFormKeys user(&page.Window);
        user.Page(e->TabPosition);
        // The edits must show the held number as it is, not one cut to their range.
        EXPECT_EQ(e->LeftEdit.Edit->Text(), std::to_string(c.Left));
        EXPECT_EQ(e->TopEdit.Edit->Text(), std::to_string(c.Top));
        // The two clicks turn custom position off and then on again; it must end on.
        user.Click(e->CBCustPos);
        user.Click(e->CBCustPos);
        ASSERT_TRUE(note->Shape()->CustomPosition());
        // Through both edits and out by Tab, nothing typed.
        for (TUpDownEdit* edit : {&e->LeftEdit, &e->TopEdit}) {
            // Focus only enters and leaves each edit. Leaving an edit must not write a
            // range-limited value back into the tool.
            ASSERT_TRUE(user.TabTo(edit->Edit));
            TUserInput::Tab(edit->Edit);
        }
        EXPECT_EQ(e->LeftEdit.Edit->Text(), std::to_string(c.Left));
        EXPECT_EQ(note->Left(), c.Left) << "the place held was cut to the edit's range";
        EXPECT_EQ(note->Top(), c.Top) << "the place held was cut to the edit's range";
    }
}

}  // namespace
