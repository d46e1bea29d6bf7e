// Numbers typed into the editors' up-down edits, as the user types them: a number past the
// control's range stores the end it passes (never a prefix of what was typed, never the number
// itself), the edit shows what is stored once left, and the arrow keys step the edit as the
// arrows do.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>
#include <vector>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/MarginsEditor.h"
#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/editors/pages/GeneralPage.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/editors/pages/PagingPage.h"
#include "chart/editors/pages/PanelPage.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/pages/TitlesPage.h"
#include "chart/editors/pages/View3DPage.h"
#include "chart/editors/pages/WallsPage.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/editors/series/PieSeriesEditor.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/ShapeMargins.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct TypedNumbersTest : ChartPageFixture<> {
    TLineSeries* line = AddParabola("Series1");

    TypedNumbersTest() : ChartPageFixture(900) {
        window.Show();
        TUserInput::Activate(window.Widget());
    }
};

// One number typed on a page: the tab it lies on, the edit, and what is stored after.
struct TypedRow {
    const char* what;
    TTabSheet* tab;
    TEdit* edit;
    const char* typed;
    std::function<double()> stored;
    double expected;
    const char* shown;  // the edit's text once Enter is pressed, and once left
};

// Types each row's text key by key, presses Enter, then leaves the edit with Tab.
void RunTypedRows(std::initializer_list<TypedRow> rows) {
    for (const TypedRow& row : rows) {
        SCOPED_TRACE(std::string(row.what) + ": " + row.typed);
        if (row.tab) ClickPage(row.tab);
        TUserInput::Type(row.edit, row.typed);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            TUserInput::Key(row.edit, key);
            const char* after = key == Qt::Key_Tab ? "after Tab" : "after Enter";
            EXPECT_EQ(row.stored(), row.expected) << after;
            EXPECT_EQ(row.edit->Text(), row.shown) << after;
        }
    }
}

TEST_F(TypedNumbersTest, ChartPagesStoreTheEndOfTheRangeAndShowIt) {
    chart->SetMarginTop(7);
    auto* panel = ShowBeside(new TFormTeePanel(&window, chart), 420, 300);
    RunTypedRows({
        {"bevel width", panel->TabBorders, panel->SEPanelWi, "20000000",
         [&] { return double(chart->BevelWidth()); }, 100, "100"},
        {"separation", panel->TabBorders, panel->SEPanelBor, "-7",
         [&] { return double(chart->BorderWidth()); }, 0, "0"},
        {"round border", panel->TabBorders, panel->ERound, "99999",
         [&] { return double(chart->BorderRound()); }, 10000, "10000"},
        // 100 leaves no room for the bottom margin: refused, the margin stays as it was
        // before the user typed (not the 50 typed on the way).
        {"top margin", panel->TabMargins, panel->SETopMa, "500",
         [&] { return double(chart->MarginTop()); }, 7, "7"},
    });
    TObject::Free(panel);

    TFormTeeLegend* legend =
        ShowBeside(TFormTeeLegend::CreateForLegend(&window, chart->Legend()), 420, 300);
    RunTypedRows({{"legend margin", legend->TabPosition, legend->SEMargin, "5000",
                   [&] { return double(chart->Legend()->HorizMargin()); }, 1000, "1000"}});
    TObject::Free(legend);

    // Edits each page wires by hand: the common wall size keeps the typing on show while the
    // page reloads the walls, and an empty points-per-page edit means no paging.
    TFormTeeWall* walls = ShowBeside(new TFormTeeWall(&window, chart->Walls()->Left()), 420, 300);
    RunTypedRows({{"wall size", nullptr, walls->EAllSize, "500",
                   [&] { return double(chart->Walls()->Back()->Size()); }, 100, "100"}});
    TObject::Free(walls);
    TFormTeePage* paging = ShowBeside(new TFormTeePage(&window, chart), 420, 300);
    RunTypedRows({{"points per page", nullptr, paging->SEPointsPerPage, "99999",
                   [&] { return double(chart->Pages()->MaxPointsPerPage()); }, 32000, "32000"}});
    chart->Pages()->SetMaxPointsPerPage(0);
    TObject::Free(paging);

    TFormTeeTitle* title =
        ShowBeside(TFormTeeTitle::CreateForTitle(&window, chart->Title(), chart), 420, 300);
    RunTypedRows({{"title margin", title->TabPosition, title->Edit1, "9999",
                   [&] { return double(chart->Title()->VertMargin()); }, 500, "500"}});
    TObject::Free(title);

    // The axis page's numbers: the offset and position were stored as the last keystroke
    // within the range (2000 of 20000); an end of 80 is typed past a start of 10.
    TChartAxis* axis = chart->LeftAxis();
    axis->SetStartPosition(10);
    auto* page = ShowBeside(new TFormTeeAxis(&window, axis), 480, 360);
    RunTypedRows({
        {"minimum offset", page->TabScales, page->EMinOff, "20000",
         [&] { return double(axis->MinimumOffset()); }, 10000, "10000"},
        {"position", page->TabPosition, page->EPos, "1500", [&] { return axis->PositionPercent(); },
         1000, "1000"},
        {"end", page->TabPosition, page->EEnd, "80", [&] { return axis->EndPosition(); }, 80, "80"},
        {"start past the end", page->TabPosition, page->EStart, "95",
         [&] { return axis->StartPosition(); }, 10, "10"},
    });
}

// Every up-down edit of a page that the user can reach, a number typed into it with blanks around
// it and left with Tab: the edit then shows what the page shows when it loads anew. Each edit's
// tab (and the tab around that) is clicked first; an edit the page keeps disabled is passed.
// Gives the number of edits typed into.
void CollectUpDowns(TWinControl& parent, std::vector<TUpDown*>& found) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        if (auto* upDown = dynamic_cast<TUpDown*>(parent.Controls(i))) found.push_back(upDown);
        if (auto* inner = dynamic_cast<TWinControl*>(parent.Controls(i)))
            CollectUpDowns(*inner, found);
    }
}

int WalkBlankedNumbers(TChartPageForm& page) {
    int walked = 0;
    std::vector<TUpDown*> upDowns;
    CollectUpDowns(page, upDowns);
    for (TUpDown* upDown : upDowns) {
        auto* edit = dynamic_cast<TEdit*>(upDown->Associate());
        if (!edit) continue;
        SCOPED_TRACE(page.ClassName() + " edit at " + std::to_string(edit->Left()) + ", " +
                     std::to_string(edit->Top()));
        std::vector<TTabSheet*> sheets;
        for (TWinControl* c = edit->Parent(); c && c != &page; c = c->Parent())
            if (auto* sheet = dynamic_cast<TTabSheet*>(c)) sheets.insert(sheets.begin(), sheet);
        bool hidden = false;
        for (TTabSheet* sheet : sheets) hidden = hidden || !sheet->TabVisible();
        if (hidden) continue;
        for (TTabSheet* sheet : sheets) ClickPage(sheet);
        if (!edit->Showing() || !edit->Enabled()) continue;
        ++walked;
        TUserInput::TypeAndTab(edit, " 7 ");
        const std::string shown = edit->Text();
        page.Reload();
        EXPECT_EQ(shown, edit->Text());
    }
    return walked;
}

TEST_F(TypedNumbersTest, ANumberTypedWithBlanksShowsAsStoredOnceLeft) {
    // Each page once with its custom positions off and once with them on, which enables
    // other edits.
    for (bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "custom positions" : "laid-out positions");
        chart->Legend()->SetCustomPosition(custom);
        chart->Title()->SetCustomPosition(custom);
        std::vector<TChartPageForm*> pages{
            TFormTeeLegend::CreateForLegend(&window, chart->Legend()),
            TFormTeeTitle::CreateForTitle(&window, chart->Title(), chart),
            new TFormTeePanel(&window, chart),
            new TFormTeeWall(&window, chart->Walls()->Left()),
            new TFormTeePage(&window, chart),
            new TFormTeeAxis(&window, chart->LeftAxis()),
            new TFormTeeGeneral(&window, chart),
            new TFormTee3D(&window, chart)};
        for (TChartPageForm* page : pages) {
            EXPECT_GT(WalkBlankedNumbers(*ShowBeside(page, 480, 360)), 0) << page->ClassName();
            TObject::Free(page);
        }
    }
}

// Margins past the range of the units chosen stop at its end: the edits show what is stored,
// and each pair of percent margins leaves the chart some room.
TEST_F(TypedNumbersTest, MarginsFollowTheUnitsChosen) {
    chart->SetMarginUnits(muPixels);
    chart->SetMarginLeft(60);
    chart->SetMarginRight(70);
    chart->SetMarginTop(-40);
    chart->SetMarginBottom(500);
    auto* panel = ShowBeside(new TFormTeePanel(&window, chart), 420, 300);
    ClickPage(panel->TabMargins);
    panel->CBMarUnits->SetFocus();
    TUserInput::Key(panel->CBMarUnits, Qt::Key_Up);
    ASSERT_EQ(chart->MarginUnits(), muPercent);
    const struct {
        const char* what;
        TEdit* edit;
        std::function<int()> stored;
        int expected;
    } rows[] = {
        {"left", panel->SELeftMa, [&] { return chart->MarginLeft(); }, 60},
        {"right", panel->SERightMa, [&] { return chart->MarginRight(); }, 39},
        {"top", panel->SETopMa, [&] { return chart->MarginTop(); }, 0},
        {"bottom", panel->SEBotMa, [&] { return chart->MarginBottom(); }, 99},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.stored(), row.expected) << row.what;
        EXPECT_EQ(row.edit->Text(), std::to_string(row.stored())) << row.what;
    }
    TObject::Free(panel);
}

TEST_F(TypedNumbersTest, SeriesPageStoresTheEndOfTheRange) {
    auto* page = new TFormTeeSeries(&window);
    page->SetParent(&window);
    page->SetBounds(300, 0, 480, 420);
    page->Show();
    page->SetChart(chart);
    page->SelectSeries(line);
    line->SetDepth(20);
    page->ShowTab(stGeneral);
    RunTypedRows({
        {"depth", nullptr, page->EDepth, "5000", [&] { return double(line->Depth()); }, 1200,
         "1200"},
        // -1 would be the automatic depth with "Auto" left unticked.
        {"negative depth", nullptr, page->EDepth, "-5", [&] { return double(line->Depth()); }, 0,
         "0"},
    });
    EXPECT_FALSE(page->CBDepth->Checked());
    page->ShowTab(stMarks);
    RunTypedRows({
        {"marks angle", page->TabStyle, page->SEMarksAngle, "720",
         [&] { return double(line->Marks()->Angle()); }, 360, "360"},
        {"draw every", page->TabStyle, page->EMarksEvery, "0",
         [&] { return double(line->Marks()->DrawEvery()); }, 1, "1"},
    });
}

TEST_F(TypedNumbersTest, PieAndCircledEditorsTakeTheClampedPositionNotAPrefix) {
    auto* pie = new TPieSeries(&window);
    chart->AddSeries(pie);
    pie->FillSampleValues(5);
    auto* editor = ShowBeside(new TPieSeriesEditor(&window), 420, 300);
    editor->SetTagObject(pie);
    editor->Hide();
    editor->Show();
    RunTypedRows({
        {"explode biggest", nullptr, editor->SEExpBig, "150",
         [&] { return double(pie->ExplodeBiggest()); }, 100, "100"},
        {"dark border", nullptr, editor->Edit2, "300", [&] { return double(pie->DarkPen()); }, 255,
         "255"},
        {"total angle", nullptr, editor->Edit1, "0", [&] { return double(pie->AngleSize()); }, 1,
         "1"},
    });
    TObject::Free(editor);

    auto* circled = ShowBeside(new TCircledSeriesEditor(&window), 420, 300);
    circled->SetTagObject(pie);
    circled->Hide();
    circled->Show();
    RunTypedRows({
        {"horizontal radius", circled->TabRadius, circled->Edit2, "5000",
         [&] { return double(pie->CustomXRadius()); }, 2000, "2000"},
        {"vertical radius", circled->TabRadius, circled->Edit3, "5000",
         [&] { return double(pie->CustomYRadius()); }, 2000, "2000"},
    });
}

TEST_F(TypedNumbersTest, DialogEditsStoreTheEndOfTheRange) {
    TTeeGradient gradient;
    TTeeGradientEditor* gradientEditor = TTeeGradientEditor::CreateEmbedded(&window, &gradient);
    ShowBeside(gradientEditor, 420, 320);
    RunTypedRows({{"gradient angle", gradientEditor->TabOptions, gradientEditor->EAngle, "100000",
                   [&] { return double(gradient.Angle()); }, 360, "360"}});
    TObject::Free(gradientEditor);

    TChartPen pen;
    auto* penDialog = new TPenDialog(&window);
    penDialog->ThePen = &pen;
    ShowBeside(penDialog, 300, 200);
    RunTypedRows({{"pen width", nullptr, penDialog->SEWidth, "500",
                   [&] { return double(pen.Width()); }, 100, "100"}});
    TObject::Free(penDialog);

    TMargins margins;
    auto* marginsEditor = ShowBeside(new TMarginsEditor(&window), 260, 150);
    marginsEditor->LoadMargins(&margins);
    RunTypedRows({{"bottom margin", nullptr, marginsEditor->EBottom, "99999",
                   [&] { return double(margins.Bottom()); }, 32000, "32000"}});
    // Margins loaded while the editor shows stay as they are stored, past the edits' range too
    // (the margins themselves stop at the largest pixel coordinate, 32767).
    TMargins wide;
    wide.SetBottom(-32500);
    marginsEditor->LoadMargins(&wide);
    EXPECT_EQ(wide.Bottom(), -32500);
    TObject::Free(marginsEditor);
}

// The Up and Down keys in the edit step the up-down, as its arrows do; a number typed there is
// where the step starts.
TEST_F(TypedNumbersTest, ArrowKeysStepTheUpDownOfTheEdit) {
    auto* pie = new TPieSeries(&window);
    chart->AddSeries(pie);
    pie->FillSampleValues(5);
    auto* editor = ShowBeside(new TPieSeriesEditor(&window), 420, 300);
    editor->SetTagObject(pie);
    editor->Hide();
    editor->Show();
    TUserInput::Type(editor->SEExpBig, "40");
    TUserInput::Key(editor, Qt::Key_Up);
    EXPECT_EQ(editor->SEExpBig->Text(), "45");
    EXPECT_EQ(pie->ExplodeBiggest(), 45);
    TUserInput::Key(editor, Qt::Key_Down);
    TUserInput::Key(editor, Qt::Key_Down);
    EXPECT_EQ(pie->ExplodeBiggest(), 35);
    TUserInput::Type(editor->SEExpBig, "100");
    TUserInput::Key(editor, Qt::Key_Up);
    EXPECT_EQ(pie->ExplodeBiggest(), 100);
}

}  // namespace
