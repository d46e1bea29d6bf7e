// The legend page: what showing it leaves in the chart, what each control writes, the custom
// position in pixels or percent, and the title's lines edited in the text editor.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <string>

#include "chart/editors/dialogs/StringsEditor.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Builds a chart with one line series holding the point (1, 2). The legend page is built by
// ShowPage, so each test can set the legend up first.
struct LegendPositionTest : ChartPageFixture<> {
    TChartLegend* legend = nullptr;
    TFormTeeLegend* page = nullptr;

    LegendPositionTest() {
        AddLine("Series1")->AddXYPoint(1, 2);
        legend = chart->Legend();
        window.Show();
    }
    void ShowPage() { page = ShowBeside(new TFormTeeLegend(&window, legend), 450, 320); }
};

TEST_F(LegendPositionTest, ShowingEveryTabChangesNothing) {
    legend->SetCustomPosition(true);
    legend->SetPositionUnits(muPercent);
    legend->SetLeftPercent(150);  // beyond the edit's range
    legend->SetTopPercent(33);
    // Sets a pixel left far outside the chart. Together with the percent beyond range above, the
    // page has to show values it would not accept as input, without writing them back.
    legend->SetLeft(12000);
    legend->SetResizeChart(true);
    const std::string before = Bytes(chart);
    ShowPage();
    for (TTabSheet* tab : {page->TabPosition, page->TabSymbols, page->TabTitle, page->TabStyle})
        ClickPage(tab);
    // Reload reads the legend again; this must not write anything either.
    page->Reload();
    EXPECT_EQ(Bytes(chart), before);
}

TEST_F(LegendPositionTest, CustomEditsWriteInTheLegendsUnits) {
    legend->SetLeft(70);
    legend->SetTop(30);
    legend->SetLeftPercent(25);
    legend->SetTopPercent(35);
    legend->SetCustomPosition(false);  // a pixel position of its own turned it on
    ShowPage();
    ClickPage(page->TabPosition);
    // Without a custom position neither the edits nor the units apply.
    EXPECT_FALSE(page->CBPosPercent->Enabled());
    // The chart has drawn its legend in a place of its own choosing by now (the drawing keeps
    // the pixel position up to date): a custom position starts there.
    const int left = legend->Left(), top = legend->Top();
    // Turns the custom position on. The units stay pixels, and the edits show where the legend was
    // last drawn.
    Click(page->CBCustPos);
    ASSERT_TRUE(page->CBPosPercent->Enabled());
    EXPECT_FALSE(page->CBPosPercent->Checked());
    EXPECT_EQ(page->ECustLeft->Text(), std::to_string(left));
    EXPECT_EQ(page->ECustTop->Text(), std::to_string(top));

    // In percent, the edits show the percentages stored earlier (25 and 35), not values worked out
    // from the pixels.
    Click(page->CBPosPercent);
    EXPECT_EQ(legend->PositionUnits(), muPercent);
    EXPECT_EQ(page->ECustLeft->Text(), "25");
    EXPECT_EQ(page->ECustTop->Text(), "35");
    // Percent edits leave the pixel position where the last drawing put it.
    const int drawnLeft = legend->Left(), drawnTop = legend->Top();
    // Each row edits one axis. The other percentage keeps its last value, so the left edit gives
    // 40/35, and then the top edit gives 40/45.
    const struct {
        TEdit* edit;
        const char* text;
        int leftPercent, topPercent, left, top;
    } rows[] = {
        {page->ECustLeft, "40", 40, 35, drawnLeft, drawnTop},
        {page->ECustTop, "45", 40, 45, drawnLeft, drawnTop},
    };
    for (const auto& row : rows) {
        row.edit->SetText(row.text);
        EXPECT_EQ(legend->LeftPercent(), row.leftPercent) << row.text;
        EXPECT_EQ(legend->TopPercent(), row.topPercent) << row.text;
        EXPECT_EQ(legend->Left(), row.left) << row.text;
        EXPECT_EQ(legend->Top(), row.top) << row.text;
    }
    // Back to pixels: the legend stays where it is drawn, its pixel position shown and edited.
    Click(page->CBPosPercent);
    EXPECT_EQ(legend->PositionUnits(), muPixels);
    EXPECT_EQ(page->ECustLeft->Text(), std::to_string(legend->Left()));
    EXPECT_EQ(page->ECustTop->Text(), std::to_string(legend->Top()));
    // In pixels, only the pixel top changes, to 55. The top percentage keeps the 45 written
    // before.
    page->ECustTop->SetText("55");
    EXPECT_EQ(legend->Top(), 55);
    EXPECT_EQ(legend->TopPercent(), 45);
}

TEST_F(LegendPositionTest, TitleLinesEditedInTheTextEditor) {
    ShowPage();
    ClickPage(page->TabTitle);
    TModalRunner<TStringsEditor> runner(page, [](TStringsEditor& editor) {
        // The CR LF pair splits the text into two lines. Button1 then closes the editor and keeps
        // them.
        editor.Memo1->SetText("Cavity\r\nEmissivity");
        Click(editor.Button1);
    });
    Click(page->Button1);
    EXPECT_TRUE(runner.Ran());
    ASSERT_EQ(legend->Title()->Text().Count(), 2);
    EXPECT_EQ(legend->Title()->Text()[0], "Cavity");
    EXPECT_EQ(legend->Title()->Text()[1], "Emissivity");
    // The page's memo is refreshed with the two new lines.
    EXPECT_EQ(page->MemoText->Lines()->Count(), 2);
}

TEST_F(LegendPositionTest, EachControlWritesItsProperty) {
    ShowPage();
    TLegendSymbol* symbol = legend->Symbol();
    const struct {
        TTabSheet* tab;
        TCheckBox* box;
        std::function<bool()> value;
    } boxes[] = {
        {page->TabStyle, page->CBShow, [this] { return legend->Visible(); }},
        {page->TabStyle, page->CBInverted, [this] { return legend->Inverted(); }},
        {page->TabStyle, page->CBFontColor, [this] { return legend->FontSeriesColor(); }},
        {page->TabPosition, page->CBResizeChart, [this] { return legend->ResizeChart(); }},
        {page->TabTitle, page->CBTitleVisible, [this] { return legend->Title()->Visible(); }},
        {page->TabSymbols, page->SymbolEditor->CBContinuous,
         [symbol] { return symbol->Continuous(); }},
        {page->TabSymbols, page->SymbolEditor->CBVisible, [symbol] { return symbol->Visible(); }},
        {page->TabSymbols, page->SymbolEditor->CBSquared, [symbol] { return symbol->Squared(); }},
        {page->TabSymbols, page->SymbolEditor->CBSymPen, [symbol] { return symbol->DefaultPen(); }},
    };
    // Each box is clicked twice. The first click flips its property, and the second restores it,
    // so later rows start from the legend's own state.
    for (const auto& row : boxes) {
        ClickPage(row.tab);
        const bool was = row.value();
        Click(row.box);
        EXPECT_EQ(row.value(), !was) << row.box->Caption();
        Click(row.box);
        EXPECT_EQ(row.value(), was) << row.box->Caption();
    }
    const struct {
        TTabSheet* tab;
        TEdit* edit;
        const char* text;
        std::function<int()> value;
        int expected;
    } edits[] = {
        {page->TabStyle, page->EVertSpacing, "6", [this] { return legend->VertSpacing(); }, 6},
        {page->TabPosition, page->SETopPos, "-20", [this] { return legend->TopPos(); }, -20},
        {page->TabSymbols, page->SymbolEditor->SEColWi, "35", [symbol] { return symbol->Width(); },
         35},
    };
    for (const auto& row : edits) {
        ClickPage(row.tab);
        // Setting the text writes the number at once, including the negative top position.
        row.edit->SetText(row.text);
        EXPECT_EQ(row.value(), row.expected) << row.text;
    }
    const struct {
        TComboBox* combo;
        int item;
        std::function<int()> value;
    } lists[] = {
        {page->CBLegendStyle, 3, [this] { return int(legend->LegendStyle()); }},
        {page->CBTextAlign, 0, [this] { return int(legend->Title()->TextAlignment()); }},
        {page->SymbolEditor->CBSymbolPos, 1, [symbol] { return int(symbol->Position()); }},
        {page->SymbolEditor->CBColWUnits, 1, [symbol] { return int(symbol->WidthUnits()); }},
    };
    // Holds the expected values in the same order as the rows of lists: item 3 gives lsLastValues,
    // item 0 gives taLeftJustify, and item 1 gives spRight and lcsPixels.
    const int expected[] = {lsLastValues, taLeftJustify, spRight, lcsPixels};
    for (size_t i = 0; i < std::size(lists); ++i) {
        lists[i].combo->SetItemIndex(lists[i].item);
        // OnChange is called directly after setting the index, as a user's choice would call it.
        lists[i].combo->OnChange(lists[i].combo);
        EXPECT_EQ(lists[i].value(), expected[i]) << i;
    }
    ClickPage(page->TabPosition);
    // Item 2 of the radio group is the top side.
    page->RGPosition->SetItemIndex(2);
    EXPECT_EQ(legend->Alignment(), laTop);
}

// The margin box shows the margin across the legend where it stands now: moved from the left to
// the top, the box shows the vertical margin that its arrows then step.
TEST_F(LegendPositionTest, TheMarginFollowsTheLegendToItsNewSide) {
    legend->SetAlignment(laLeft);
    legend->SetHorizMargin(40);
    legend->SetVertMargin(7);
    ShowPage();
    ClickPage(page->TabPosition);
    // On the left side, the box shows the horizontal margin.
    EXPECT_EQ(page->SEMargin->Text(), "40");
    // Finds the radio group's four side buttons. Index 2 is the top side, as above.
    const QList<QRadioButton*> sides = page->RGPosition->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(sides.size(), 4);
    // Clicks near the left edge of the button, where its indicator is, halfway down.
    TUserInput().Click(sides[2], QPoint(6, sides[2]->height() / 2));
    ASSERT_EQ(legend->Alignment(), laTop);
    EXPECT_EQ(page->SEMargin->Text(), "7");
    // One step of the arrow takes the vertical margin from 7 to 8, and the horizontal margin stays
    // at 40.
    Click(page->UDMargin);  // the upper arrow
    EXPECT_EQ(legend->VertMargin(), 8);
    EXPECT_EQ(legend->HorizMargin(), 40);
}

}  // namespace
