// The point-marker editor: loading changes nothing, each control writes its property, the
// enabling follows visibility and 3-D, and the modal form closes with its own button.
#include <gtest/gtest.h>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Fixture shared by the pointer-editor tests. The window owns the chart, the line series and every
// editor that Open makes, so they all go when the window does. The series' pointer starts visible,
// which lets the marker controls open enabled; the hiding test depends on that starting state.
struct PointerEditorTest : ::testing::Test {
    TForm window{nullptr};
    TChart* chart = nullptr;
    TLineSeries* line = nullptr;
    TSeriesPointerEditor* editor = nullptr;

    PointerEditorTest() {
        window.SetBounds(0, 0, 400, 400);
        chart = new TChart(&window);
        chart->SetParent(&window);
        chart->SetBounds(0, 0, 300, 200);
        line = new TLineSeries(&window);
        chart->AddSeries(line);
        line->Pointer()->SetVisible(true);
    }
    // Streams the whole chart into memory and returns the bytes as a string. Comparing one
    // snapshot with another shows whether a step between them changed anything the chart stores.
    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // Makes a fresh editor on every call and tags it with the object to edit. Tagged with the
    // series, it shows the series boxes; tagged with the pointer itself, it hides them. Each call
    // overwrites editor, so a test that opens more than once frees the previous editor first.
    void Open(TObject* tag) {
        editor = new TSeriesPointerEditor(&window);
        editor->SetParent(&window);
        editor->SetTagObject(tag);
        window.Show();
        editor->Show();
    }
    // Clicks 6 pixels in from the left edge at half the height, which is where a check box's box
    // is.
    static void Click(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }
    TSeriesPointer& P() { return *line->Pointer(); }
};

TEST_F(PointerEditorTest, LoadingChangesNothingAndShowsTheSeriesBoxes) {
    line->SetColorEachPoint(true);
    line->SetTreatNulls(tnIgnore);
    P().SetStyle(psDiamond);
    P().SetHorizSize(6);
    // The snapshot is taken after the settings above, so the only thing measured is whether
    // loading the editor writes anything.
    const std::string before = Bytes();
    Open(line);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(editor->Pointer(), &P());
    EXPECT_TRUE(editor->CBColorEach->Visible());
    EXPECT_TRUE(editor->CBColorEach->Checked());
    EXPECT_TRUE(editor->CBIgnoreNulls->Checked());
    EXPECT_EQ(editor->CBStyle->ItemIndex(), int(psDiamond));
    EXPECT_EQ(editor->SEPointHorizSize->Text(), "6");
    // The bottom panel stays hidden when the editor is tagged with the series. The modal editor on
    // a bare pointer shows it.
    EXPECT_FALSE(editor->PanelBottom->Visible());
    EXPECT_TRUE(editor->BPointFillColor->Enabled());
}

TEST_F(PointerEditorTest, EachControlWritesItsProperty) {
    Open(line);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<bool()> holds;
    };
    // The cases run in order on one editor and one pointer, so each case starts from what the
    // earlier ones left. The null box is clicked twice: the first click gives tnIgnore and the
    // second gives tnDontPaint. The width case also checks that the vertical size keeps its
    // starting 4, so the width edit writes only the horizontal size.
    const Case cases[] = {
        {"style",
         [&] {
             // OnChange is called by hand after the index is set, so the write goes through the
             // editor's handler whether or not setting the index raises it.
             editor->CBStyle->SetItemIndex(int(psStar)), editor->CBStyle->OnChange(editor->CBStyle);
         },
         [&] { return P().Style() == psStar; }},
        {"width", [&] { editor->SEPointHorizSize->SetText("9"); },
         [&] { return P().HorizSize() == 9 && P().VertSize() == 4; }},
        {"height", [&] { editor->SEPointVertSize->SetText("11"); },
         [&] { return P().VertSize() == 11; }},
        {"inflate", [&] { Click(editor->CBInflate); }, [&] { return !P().InflateMargins(); }},
        {"transparency", [&] { editor->TBTransp->SetPosition(40); },
         [&] { return P().Transparency() == 40; }},
        {"colour each", [&] { Click(editor->CBColorEach); },
         [&] { return line->ColorEachPoint(); }},
        {"ignore nulls", [&] { Click(editor->CBIgnoreNulls); },
         [&] { return line->TreatNulls() == tnIgnore; }},
        {"nulls not painted", [&] { Click(editor->CBIgnoreNulls); },
         [&] { return line->TreatNulls() == tnDontPaint; }},
        {"hidden", [&] { Click(editor->CBDrawPoint); }, [&] { return !P().Visible(); }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

TEST_F(PointerEditorTest, HidingDisablesTheMarkerControls) {
    // The chart is switched to 3-D first, so the 3-D box starts enabled and the test can show that
    // hiding the pointer disables it.
    chart->SetView3D(true);
    Open(line);
    EXPECT_TRUE(editor->CB3dPoint->Enabled());  // a square in 3-D
    Click(editor->CBDrawPoint);
    for (TControl* c :
         {static_cast<TControl*>(editor->CBStyle), static_cast<TControl*>(editor->SEPointHorizSize),
          static_cast<TControl*>(editor->BPoinPenCol),
          static_cast<TControl*>(editor->CBDefBrushColor),
          static_cast<TControl*>(editor->CB3dPoint), static_cast<TControl*>(editor->CBPoDark)})
        EXPECT_FALSE(c->Enabled());
    // Showing the pointer again re-enables the controls, including the 3-D box, because the chart
    // is still 3-D and the style has not changed.
    Click(editor->CBDrawPoint);
    EXPECT_TRUE(editor->CBStyle->Enabled());
    EXPECT_TRUE(editor->CB3dPoint->Enabled());
}

TEST_F(PointerEditorTest, ThreeDBoxesFollowChartAndStyle) {
    struct Case {
        bool view3D;
        TSeriesPointerStyle style;
        bool enabled;
    };
    // Both 3-D boxes are enabled only when the chart is 3-D and the style is one that takes depth:
    // a rectangle in 2-D is disabled, a star in 3-D is disabled, and a rectangle or down triangle
    // in 3-D is enabled.
    for (const Case& c : {Case{false, psRectangle, false}, Case{true, psStar, false},
                          Case{true, psRectangle, true}, Case{true, psDownTriangle, true}}) {
        chart->SetView3D(c.view3D);
        P().SetStyle(c.style);
        Open(line);
        EXPECT_EQ(editor->CB3dPoint->Enabled(), c.enabled) << c.style;
        EXPECT_EQ(editor->CBPoDark->Enabled(), c.enabled) << c.style;
        // Each case opens a new editor, so the one from this case is freed before the next case
        // opens.
        TObject::Free(editor);
    }
    chart->SetView3D(true);
    Open(line);
    // Unchecking the 3-D point disables the dark box. A click on the disabled box then leaves
    // Dark3D as it was.
    Click(editor->CB3dPoint);
    EXPECT_FALSE(P().Draw3D());
    EXPECT_FALSE(editor->CBPoDark->Enabled());
    Click(editor->CBPoDark);  // disabled: no change
    EXPECT_TRUE(P().Dark3D());
}

TEST_F(PointerEditorTest, DefaultColourBox) {
    P().SetBrushColor(clRed);
    P().Pen()->SetColor(clBlack);
    Open(line);
    EXPECT_FALSE(editor->CBDefBrushColor->Checked());
    // Checking the box writes clDefault to both the brush colour and the pen colour. Unchecking it
    // gives the pen back black and leaves the brush on clDefault.
    Click(editor->CBDefBrushColor);
    EXPECT_EQ(P().Brush()->Color(), clDefault);
    EXPECT_EQ(P().Pen()->Color(), clDefault);
    Click(editor->CBDefBrushColor);
    EXPECT_EQ(P().Pen()->Color(), clBlack);
    EXPECT_EQ(P().Brush()->Color(), clDefault);
    // A black pen stays as it is.
    Click(editor->CBDefBrushColor);
    P().Pen()->SetColor(clBlack);
    Click(editor->CBDefBrushColor);
    EXPECT_EQ(P().Pen()->Color(), clBlack);
}

TEST_F(PointerEditorTest, ModalEditorOnAPointerClosesWithItsButton) {
    const std::string before = Bytes();
    // The modal form on a bare pointer hides the series-only boxes and shows the bottom panel with
    // its own button. Clicking that button ends the form, and ShowPointerEditor returns true.
    TModalRunner<TSeriesPointerEditor> runner(&window, [&](TSeriesPointerEditor& e) {
        EXPECT_EQ(e.Caption(), "Pointer");
        EXPECT_FALSE(e.CBInflate->Visible());
        EXPECT_FALSE(e.CBColorEach->Visible());
        EXPECT_FALSE(e.CBIgnoreNulls->Visible());
        EXPECT_TRUE(e.PanelBottom->Visible());
        EXPECT_EQ(Bytes(), before);
        // AllowChangeSize is a plain field changed while the form is open. The byte comparison
        // after the form closes shows the streamed chart is still as it was before.
        P().AllowChangeSize = true;
        TUserInput().Click(e.Button1, QPoint(10, 10));
    });
    P().AllowChangeSize = false;
    EXPECT_TRUE(ShowPointerEditor(&window, &P()));
    EXPECT_TRUE(runner.Ran());
    EXPECT_EQ(Bytes(), before);
}

TEST_F(PointerEditorTest, FixedSizeHidesTheSizeControls) {
    P().AllowChangeSize = false;
    // With AllowChangeSize false, the pointer-tagged editor also hides the size edit and the
    // vertical up-down.
    Open(&P());
    EXPECT_FALSE(editor->SEPointHorizSize->Visible());
    EXPECT_FALSE(editor->UDPointVertSize->Visible());
    EXPECT_FALSE(editor->CBColorEach->Visible());
}

}  // namespace
