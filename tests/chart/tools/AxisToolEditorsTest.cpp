// The axis tools as the chart editor makes them: each from its tab of the tools gallery, put on
// the first listed axis by its form, edited through that form, then carried by the native chart
// stream, text and binary, with every setting equal.
#include <gtest/gtest.h>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ComboFlat.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/axis/AxisArrowTool.h"
#include "chart/tools/axis/AxisArrowToolEditor.h"
#include "chart/tools/axis/AxisScrollEditor.h"
#include "chart/tools/axis/AxisScrollTool.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/axis/ColorBandToolEditor.h"
#include "chart/tools/axis/ColorLineTool.h"
#include "chart/tools/axis/ColorLineToolEditor.h"
#include "chart/tools/axis/GridBandBrush.h"
#include "chart/tools/axis/GridBandTool.h"
#include "chart/tools/axis/GridBandToolEditor.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

// Fixture shared by the tests below. Members are built in declaration order, so bench exists
// before page is handed it; the constructor then adds one series of two points, (10, 10) and (90,
// 90), before any tool is made.
struct AxisToolEditorsTest : ::testing::Test {
    TToolBench bench;
    TToolsPageDriver page{bench};
    AxisToolEditorsTest() { bench.AddSeries({{10, 10}, {90, 90}}); }
    // Makes the tool through the Tools page gallery. The dynamic_cast yields null if the gallery
    // made some other class. EXPECT is used instead of ASSERT because gtest's ASSERT macros only
    // work in functions returning void, so the null is returned and each caller stops on it with
    // ASSERT_NE.
    template <class TTool>
    TTool* Add() {
        auto* tool = dynamic_cast<TTool*>(page.AddFromGallery(&TTool::StaticClass()));
        EXPECT_NE(tool, nullptr);
        // A new axis tool is put on the first axis the form lists, the left one.
        if (tool) {
            EXPECT_EQ(tool->Axis(), &bench.Left());
        }
        return tool;
    }
};

TEST_F(AxisToolEditorsTest, ColorLine) {
    auto* line = Add<TColorLineTool>();
    ASSERT_NE(line, nullptr);
    auto* editor = page.Editor<TColorLineToolEditor>();
    ASSERT_NE(editor, nullptr);
    // Each entry pairs a label, an action on a form control and a check on the tool. The order
    // matters: the "4x" step relies on the 42.5 set just before it, and "custom again" checks that
    // EValue comes back on after the centre style turned it off. The checks pin the combo indexes:
    // style 2 is clCenter, style 0 is clCustom, and axis 3 is the bottom axis.
    RunSteps({
        {"a value", [&] { editor->EValue->SetText("42.5"); },
         [&] { return line->Value() == 42.5; }},
        {"text that is no number keeps it", [&] { editor->EValue->SetText("4x"); },
         [&] { return line->Value() == 42.5; }},
        {"the axis centre", [&] { Choose(editor->CBStyle, 2); },
         [&] { return line->Style() == clCenter && !editor->EValue->Enabled(); }},
        {"custom again", [&] { Choose(editor->CBStyle, 0); },
         [&] { return line->Style() == clCustom && editor->EValue->Enabled(); }},
        {"no drag", [&] { editor->CBAllowDrag->SetChecked(false); },
         [&] { return !line->AllowDrag(); }},
        {"repainted drags", [&] { editor->CBDragRepaint->SetChecked(true); },
         [&] { return line->DragRepaint(); }},
        {"no limit", [&] { editor->CBNoLimitDrag->SetChecked(true); },
         [&] { return line->NoLimitDrag(); }},
        {"behind", [&] { editor->CBDrawBehind->SetChecked(true); },
         [&] { return line->DrawBehind(); }},
        {"flat", [&] { editor->CBDraw3D->SetChecked(false); }, [&] { return !line->Draw3D(); }},
        {"another axis", [&] { Choose(editor->CBAxis, 3); },
         [&] { return line->Axis() == &bench.Bottom(); }},
    });
    // Set on the tool itself rather than through the form, so the streamed copy also has to carry
    // a non-default pen along with everything the steps changed.
    line->Pen()->SetColor(clRed);
    ExpectToolRoundTrips(bench, *line);
}

TEST_F(AxisToolEditorsTest, ColorBand) {
    auto* band = Add<TColorBandTool>();
    ASSERT_NE(band, nullptr);
    auto* editor = page.Editor<TColorBandToolEditor>();
    ASSERT_NE(editor, nullptr);
    // The start and end lines each have two boxes bound to the same flag. The checks expect that
    // ticking either box sets the tool's flag and ticks its partner.
    RunSteps({
        {"a start", [&] { editor->EStart->SetText("12"); },
         [&] { return band->StartValue() == 12; }},
        {"an end", [&] { editor->EEnd->SetText("48.25"); },
         [&] { return band->EndValue() == 48.25; }},
        {"no number", [&] { editor->EEnd->SetText("--"); },
         [&] { return band->EndValue() == 48.25; }},
        {"the start draggable, shown in both boxes",
         [&] { editor->CBResizeStart->SetChecked(true); },
         [&] { return band->ResizeStart() && editor->CBStartActive->Checked(); }},
        {"the end line through its Active box", [&] { editor->CBEndActive->SetChecked(true); },
         [&] { return band->ResizeEnd() && editor->CBResizeEnd->Checked(); }},
        {"transparency", [&] { editor->UDTransparency->SetPosition(40); },
         [&] { return band->Transparency() == 40; }},
        {"in front", [&] { editor->CBDrawBehind->SetChecked(false); },
         [&] { return !band->DrawBehind(); }},
        {"behind the axes", [&] { editor->CBDrawBehindAxes->SetChecked(true); },
         [&] { return band->DrawBehindAxes(); }},
        {"a cursor",
         [&] {
             // The cursor is chosen by its name's place in the list. OnChange is then called
             // explicitly, so the editor's handler runs as it would on a user's choice.
             editor->CBCursor->SetItemIndex(editor->CBCursor->Items()->IndexOf("HandPoint"));
             editor->CBCursor->OnChange(editor->CBCursor);
         },
         [&] { return band->Cursor() == crHandPoint; }},
    });
    // The picture page gets its editor when first shown.
    EXPECT_EQ(editor->PictureEditor(), nullptr);
    // The page is made active and PageChanged is called explicitly; only after that is the picture
    // editor expected to exist.
    editor->PageControl1->SetActivePage(editor->TabPicture);
    editor->PageChanged();
    EXPECT_NE(editor->PictureEditor(), nullptr);
    // Non-default colours and a visible gradient are set directly, so the round trip covers the
    // band's fill, its start line and its gradient.
    band->SetColor(clYellow);
    band->StartLinePen()->SetColor(clGreen);
    band->Gradient()->SetVisible(true);
    ExpectToolRoundTrips(bench, *band);
}

TEST_F(AxisToolEditorsTest, GridBand) {
    auto* bands = Add<TGridBandTool>();
    ASSERT_NE(bands, nullptr);
    auto* editor = page.Editor<TGridBandToolEdit>();
    ASSERT_NE(editor, nullptr);
    // The grid band form keeps its pen button hidden.
    EXPECT_FALSE(editor->BPen->Visible());
    EXPECT_EQ(editor->TabControl1->TabIndex(), 0);
    // Tab 0 binds the form's brush to Band1, so the transparency set next goes to that band alone.
    EXPECT_EQ(editor->Brush(), bands->Band1());
    editor->UDTransparency->SetPosition(30);
    EXPECT_EQ(bands->Band1()->Transparency(), 30);
    // Switching to tab 1 and firing OnChange rebinds the form to Band2. The up-down then shows
    // Band2's untouched 0, and the 60 typed afterwards leaves Band1's 30 as it was.
    editor->TabControl1->SetTabIndex(1);
    editor->TabControl1->OnChange(editor->TabControl1);
    EXPECT_EQ(editor->UDTransparency->Position(), 0);
    editor->UDTransparency->SetPosition(60);
    EXPECT_EQ(bands->Band2()->Transparency(), 60);
    EXPECT_EQ(bands->Band1()->Transparency(), 30);
    bands->Band1()->SetColor(clRed);
    bands->Band2()->SetStyle(bsDiagCross);
    bands->Band2()->SetBackColor(clYellow);
    ExpectToolRoundTrips(bench, *bands);
}

TEST_F(AxisToolEditorsTest, AxisArrow) {
    auto* arrows = Add<TAxisArrowTool>();
    ASSERT_NE(arrows, nullptr);
    auto* editor = page.Editor<TAxisArrowToolEditor>();
    ASSERT_NE(editor, nullptr);
    // The form opens showing the tool's default length of 16 before anything is edited.
    EXPECT_EQ(editor->UDLength->Position(), 16);
    // The checks tie CBPosition index 1 to aaEnd, and each up-down to its own tool property.
    RunSteps({
        {"length", [&] { editor->UDLength->SetPosition(20); },
         [&] { return arrows->Length() == 20; }},
        {"the end only", [&] { Choose(editor->CBPosition, 1); },
         [&] { return arrows->Position() == aaEnd; }},
        {"scroll", [&] { editor->UDScroll->SetPosition(35); },
         [&] { return arrows->ScrollPercent() == 35; }},
        {"inverted", [&] { editor->CBInverted->SetChecked(true); },
         [&] { return arrows->ScrollInverted(); }},
        {"size", [&] { editor->UDSize->SetPosition(70); },
         [&] { return arrows->SizePercent() == 70; }},
        {"width", [&] { editor->UDWidth->SetPosition(11); },
         [&] { return arrows->HeadWidth() == 11; }},
    });
    arrows->Brush()->SetColor(clBlue);
    ExpectToolRoundTrips(bench, *arrows);
}

// A value typed with the keys and left: text that is no finite number ("1e400" past the double's
// range, whose "1e40" on the way was a number) leaves the line where it was when the edit was
// entered, and the edit shows it.
TEST_F(AxisToolEditorsTest, ColorLineValueTypedAndLeft) {
    auto* line = Add<TColorLineTool>();
    ASSERT_NE(line, nullptr);
    auto* editor = page.Editor<TColorLineToolEditor>();
    ASSERT_NE(editor, nullptr);
    // TypeAndTab commits the value by leaving the edit. Inside the loop, Enter commits without
    // leaving, and the line must still hold the 42.5 accepted here.
    TUserInput::TypeAndTab(editor->EValue, "42.5");
    EXPECT_EQ(line->Value(), 42.5);
    // These cover texts that are no finite number: an overflow to infinity of either sign, a word,
    // an empty text, a lone sign, and the NaN and INF spellings. Each is refused, and the edit's
    // text is put back to the value the line keeps.
    for (const char* text : {"1e400", "-1e400", "abc", "", "-", "NaN", "INF"}) {
        SCOPED_TRACE(text);
        TUserInput::Type(editor->EValue, text);
        TUserInput::Enter(editor->EValue);
        EXPECT_EQ(line->Value(), 42.5);
        EXPECT_EQ(editor->EValue->Text(), "42.5");
    }
    TUserInput::TypeAndTab(editor->EValue, "1e-400");  // below the smallest: zero
    // Unlike the cases above, the underflowed text is accepted as a number: the line takes 0 and
    // the edit is rewritten as "0".
    EXPECT_EQ(line->Value(), 0);
    EXPECT_EQ(editor->EValue->Text(), "0");
}

// The form's boxes take what the tool holds: a tool read with a long arrow and a wide head opens
// showing them, and longer ones are typed in.
TEST_F(AxisToolEditorsTest, AxisArrowSizesBeyondAHundredShowAndAreTyped) {
    auto* arrows = Add<TAxisArrowTool>();
    ASSERT_NE(arrows, nullptr);
    // These values are set in code past 100, as a read file could hold them, not typed into the
    // form.
    arrows->SetLength(200);
    arrows->SetHeadWidth(150);
    arrows->SetSizePercent(120);
    // The page is reloaded and the tool selected again, so the form is built anew from the tool's
    // stored values and its edits must show 200, 150 and 120.
    page.Page->Reload();
    page.Page->SelectTool(arrows);
    auto* editor = page.Editor<TAxisArrowToolEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ELength->Text(), "200");
    EXPECT_EQ(editor->EWidth->Text(), "150");
    EXPECT_EQ(editor->ESize->Text(), "120");
    // Values still larger, typed and committed, must reach the tool unchanged and stay shown in
    // the edits.
    TUserInput::TypeAndTab(editor->ELength, "250");
    TUserInput::TypeAndTab(editor->EWidth, "300");
    EXPECT_EQ(arrows->Length(), 250);
    EXPECT_EQ(arrows->HeadWidth(), 300);
    EXPECT_EQ(editor->ELength->Text(), "250");
    EXPECT_EQ(editor->EWidth->Text(), "300");
    // A file's far values are held to what an axis can draw.
    arrows->SetHeadWidth(2147483647);
    EXPECT_EQ(arrows->HeadWidth(), AxisPixelLimit);
}

TEST_F(AxisToolEditorsTest, AxisScroll) {
    auto* scroll = Add<TAxisScrollTool>();
    ASSERT_NE(scroll, nullptr);
    auto* editor = page.Editor<TAxisScrollEditor>();
    ASSERT_NE(editor, nullptr);
    // As with the grid band form, the scroll form keeps its pen button hidden.
    EXPECT_FALSE(editor->BPen->Visible());
    editor->CBInverted->SetChecked(true);
    EXPECT_TRUE(scroll->ScrollInverted());
    // Run last, so the streamed copy has to keep the inverted flag set through the form.
    ExpectToolRoundTrips(bench, *scroll);
}

}  // namespace
