// The chart grid as the user works it: real keys into the in-place editor, the navigator, the
// cancel that puts a value back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <vector>

#include "chart/editors/grid/ChartGrid.h"
#include "chart/editors/grid/ChartGridNavigator.h"
#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "platform/classes/PropAccess.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/ActDuringQuestion.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/platform/ui/UserInput.h"

namespace {

struct TChartGridFixture {
    TForm form{nullptr};
    TChart* chart = new TChart(&form);
    TLineSeries* series = new TLineSeries(&form);
    TChartGrid* grid = new TChartGrid(&form);
    std::vector<std::string> stored;  // "col,row=text" for each OnSetEditText

    TChartGridFixture() {
        chart->AddSeries(series);
        for (double y : {7, 8, 9}) series->AddY(y);
        form.SetBounds(0, 0, 400, 300);
        grid->SetParent(&form);
        grid->SetBounds(0, 0, 380, 280);
        grid->OnSetEditText = [this](TObject*, int c, int r, const std::string& v) {
            stored.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
        };
        grid->SetChart(chart);
        TUserInput::Activate(&form);
        grid->SetFocus();  // the form opens with the grid focused
    }
    QLineEdit* Editor() const { return grid->Widget()->findChild<QLineEdit*>(); }
    // A key, to the grid or to its editor, whichever has the focus.
    void Key(int qtKey, const QString& text = {}) { TUserInput::Key(grid, qtKey, text); }
    void Type(const std::string& text) { TUserInput::Keys(grid, text); }
    bool IsNull(int index) const { return series->StoredPointColor(index) == clNone; }
    // A navigator below the grid, bound to it, with the given buttons shown besides the moves.
    TChartGridNavigator* AddNavigator(std::initializer_list<TTeeNavigateBtn> shown) {
        auto* nav = new TChartGridNavigator(&form);
        form.SetBounds(0, 0, 400, 330);
        nav->SetParent(&form);
        nav->SetBounds(0, 290, 300, 30);
        nav->SetGrid(grid);
        for (TTeeNavigateBtn b : shown) nav->SetButtonVisible(b, true);
        return nav;
    }
    // Types `text` over the Y of the second point (F2, Backspace, the text): the cell stays edited.
    void TypeOverSecondY(const std::string& text) {
        grid->SetCol(2);
        grid->SetRow(3);
        Key(Qt::Key_F2);
        Key(Qt::Key_Backspace);
        Type(text);
    }
};

TEST(ChartGrid, BindsToTheChartAndFollowsItsSeries) {
    TChartGridFixture f;
    EXPECT_EQ(f.grid->ColCount(), 3);  // index, labels, Y
    EXPECT_EQ(f.grid->RowCount(), 2 + 3);
    EXPECT_EQ(f.grid->Col(), 1);
    EXPECT_EQ(f.grid->Row(), 2);
    EXPECT_EQ(f.grid->FixedRows(), 2);
    f.series->AddY(10);  // the chart's data event rebuilds
    f.chart->AddSeries(new TLineSeries(&f.form));
    EXPECT_EQ(f.grid->ColCount(), 4);
    EXPECT_EQ(f.grid->RowCount(), 2 + 4);
    delete f.chart;  // the grid lets go of a chart that goes away
    EXPECT_EQ(f.grid->Chart(), nullptr);
    EXPECT_EQ(f.grid->RowCount(), 3);
}

// The grid shows exactly the chart's series: one taken out (through the chart or moved to
// another chart) loses its columns at once, and once freed no cell reads it.
TEST(ChartGrid, SeriesThatLeaveTheChartLeaveTheGrid) {
    struct Case {
        const char* how;
        void (*leave)(TChart& chart, TChart& other, TLineSeries& series);
    };
    const Case cases[] = {
        {"RemoveSeries", [](TChart& c, TChart&, TLineSeries& s) { c.RemoveSeries(&s); }},
        {"moved", [](TChart&, TChart& o, TLineSeries& s) { s.SetParentChart(&o); }},
        {"freed", [](TChart&, TChart&, TLineSeries& s) { delete &s; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TChartGridFixture f;
        TChart other(nullptr);
        auto* second = new TLineSeries(&f.form);
        f.chart->AddSeries(second);
        second->AddY(5);
        ASSERT_EQ(f.grid->ColCount(), 4);
        c.leave(*f.chart, other, *f.series);
        EXPECT_EQ(f.grid->ColCount(), 3);  // index, labels, the second series' Y
        EXPECT_EQ(f.grid->Model().ListedSeries(0), second);
        if (std::string(c.how) != "freed") delete f.series;  // freed now, outside the chart
        f.grid->Recalc();
        EXPECT_EQ(f.grid->ColCount(), 3);
        EXPECT_EQ(f.grid->RowCount(), 2 + 1);
        f.grid->SetCol(2);
        f.grid->SetRow(2);
        f.grid->StartEditing();
        EXPECT_EQ(f.Editor()->text().toStdString(), "5");
        f.grid->StopEditing(true);
    }
}

// What the grid still holds, freed by an owner of its own, is forgotten: a series of the chart it
// listed that it then shows alone, and a navigator still bound to it after it took another (the
// navigator forgets the grid freed).
TEST(ChartGrid, WhatItStillHoldsIsForgottenWhenFreedByAnotherOwner) {
    TChartGridFixture f;
    TComponent elsewhere(nullptr);
    auto* alone = new TLineSeries(&elsewhere);
    f.chart->AddSeries(alone);
    alone->AddY(3);
    f.grid->SetSeries(alone);
    ASSERT_EQ(f.grid->Series(), alone);
    delete alone;
    EXPECT_EQ(f.grid->Series(), nullptr);
    f.grid->Recalc();
    f.grid->Repaint();

    auto* bound = new TChartGridNavigator(&elsewhere);
    auto* other = new TChartGridNavigator(&elsewhere);
    auto* grid = new TChartGrid(&elsewhere);
    bound->SetGrid(grid);
    grid->SetNavigator(other);
    delete grid;
    EXPECT_EQ(bound->Grid(), nullptr);
    EXPECT_EQ(other->Grid(), nullptr);
}

// A series that goes while one of its cells is being edited takes the edit with it: the
// series that slides into its column keeps its own values, whether the edit is then closed
// with Enter (the typed text) or with Esc (the text the cell held).
// The user sees the other series' value replaced by what was meant for the one that went.
TEST(ChartGrid, AnEditLeftOpenOnASeriesThatGoesStoresNothingElsewhere) {
    struct Case {
        const char* how;
        int key;
        const char* text;
        bool freed;
    };
    const Case cases[] = {
        {"freed, Enter", Qt::Key_Return, "\r", true},
        {"freed, Esc", Qt::Key_Escape, "\x1b", true},
        {"taken out, Enter", Qt::Key_Return, "\r", false},
        {"taken out, Esc", Qt::Key_Escape, "\x1b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TChartGridFixture f;
        auto* second = new TLineSeries(&f.form);
        f.chart->AddSeries(second);
        for (double y : {1, 2, 3}) second->AddY(y);
        f.TypeOverSecondY("42");  // in the first series' Y, the column the second slides into
        if (c.freed)
            delete f.series;
        else
            f.chart->RemoveSeries(f.series);
        f.Key(c.key, c.text);
        EXPECT_EQ(second->YValues()[1], 2);
        f.grid->SetCol(2);
        f.grid->SetRow(3);
        f.Key(Qt::Key_F2);
        EXPECT_EQ(f.Editor()->text().toStdString(), "2");
        f.Key(Qt::Key_Escape);
    }
}

TEST(ChartGrid, TypingStoresAtOnceAndEscPutsTheValueAndColourBack) {
    TChartGridFixture f;
    f.series->SetPointColor(0, clRed);
    f.grid->SetCol(2);
    f.Key(Qt::Key_F2);
    ASSERT_TRUE(f.grid->Editing());
    EXPECT_EQ(f.grid->SavedEditText(), "7");
    f.Key(Qt::Key_Backspace);
    f.Type("12");
    EXPECT_EQ(f.series->YValues()[0], 12);  // the chart follows the typing
    f.Key(Qt::Key_Escape);
    EXPECT_FALSE(f.grid->Editing());
    EXPECT_EQ(f.series->YValues()[0], 7);
    EXPECT_EQ(f.series->StoredPointColor(0), clRed);

    // Letters store nothing and tell nobody.
    f.stored.clear();
    f.grid->SetRow(3);
    f.Key(Qt::Key_F2);
    f.Type("abc");
    EXPECT_TRUE(f.stored.empty());
    EXPECT_EQ(f.series->YValues()[1], 8);
    f.Key(Qt::Key_Return, "\r");
    EXPECT_EQ(f.series->YValues()[1], 8);
    EXPECT_FALSE(f.IsNull(1));
}

// The grid stores as the user types; a text that turns out to be no value when the editor is
// left must not leave behind what one of its beginnings stored ("1e400" left 1E40, a date of
// "99/99/9999" left nine o'clock). The user sees a value they never typed.
TEST(ChartGrid, ATextRejectedWhenLeftKeepsNoneOfItsBeginnings) {
    struct Case {
        const char* text;
        bool dateTime;
    };
    const Case cases[] = {{"1e400", false},     {"12abc", false}, {"-1e400", false},
                          {"99/99/9999", true}, {"1e400", true},  {"-5", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TChartGridFixture f;
        f.series->YValues().SetDateTime(c.dateTime);
        f.series->YValues().SetValue(1, 45002);
        f.grid->SetCol(2);
        f.grid->SetRow(3);
        f.Key(Qt::Key_F2);
        const std::string shown = f.Editor()->text().toStdString();
        f.Key(Qt::Key_Backspace);
        f.Type(c.text);
        f.Key(Qt::Key_Return, "\r");
        EXPECT_EQ(f.series->YValues()[1], 45002);
        EXPECT_FALSE(f.IsNull(1));
        f.Key(Qt::Key_F2);
        EXPECT_EQ(f.Editor()->text().toStdString(), shown);
        f.Key(Qt::Key_Escape);
    }
}

// A cell shows its value through the series' format ("1,234", "7.123"): neither opening and
// closing the editor nor Esc after typing may put that rounded text in place of the value.
TEST(ChartGrid, EditorKeepsTheExactValueItDidNotChange) {
    for (double value : {1234.0, 7.12345, -98765.4321}) {
        SCOPED_TRACE(value);
        TChartGridFixture f;
        f.series->SetValueFormat("#,##0.###");
        f.series->YValues().SetValue(0, value);
        f.grid->SetCol(2);
        f.Key(Qt::Key_F2);
        f.Key(Qt::Key_Return, "\r");
        EXPECT_EQ(f.series->YValues()[0], value);
        EXPECT_TRUE(f.stored.empty());

        f.grid->SetRow(2);
        f.Key(Qt::Key_F2);
        f.Key(Qt::Key_Backspace);
        f.Type("5");
        EXPECT_EQ(f.series->YValues()[0], 5);
        f.Key(Qt::Key_Escape);
        EXPECT_EQ(f.series->YValues()[0], value);
        EXPECT_FALSE(f.IsNull(0));
    }
}

TEST(ChartGrid, EscOnANewPointLeavesItNull) {
    TChartGridFixture f;
    f.grid->AllowAppendRows = true;
    f.grid->SetCol(2);
    f.grid->SetRow(4);
    f.Key(Qt::Key_Down);  // appends a null point
    ASSERT_EQ(f.series->Count(), 4);
    EXPECT_EQ(f.grid->Row(), 5);
    f.Key(Qt::Key_F2);
    EXPECT_TRUE(f.grid->EditingNewPoint());
    f.Type("5");
    EXPECT_FALSE(f.IsNull(3));
    f.Key(Qt::Key_Escape);
    EXPECT_TRUE(f.IsNull(3));
    // Up on that empty last row takes it away again.
    f.Key(Qt::Key_Up);
    EXPECT_EQ(f.series->Count(), 3);
    EXPECT_EQ(f.grid->RowCount(), 5);
    // Up on a row with a real point only moves.
    f.Key(Qt::Key_Up);
    EXPECT_EQ(f.series->Count(), 3);
    EXPECT_EQ(f.grid->Row(), 3);
}

TEST(ChartGrid, ClearingACellMakesThePointNullWhenTheEditorCloses) {
    TChartGridFixture f;
    f.grid->SetCol(2);
    f.grid->SetRow(3);
    f.Key(Qt::Key_F2);
    f.Key(Qt::Key_Backspace);
    EXPECT_FALSE(f.IsNull(1));
    f.Key(Qt::Key_Return, "\r");
    EXPECT_TRUE(f.IsNull(1));
    EXPECT_EQ(f.stored.back(), "2,3=");
}

TEST(ChartGrid, NavigatorStepsAndRunsTheRowCommands) {
    TChartGridFixture f;
    // Every button the test presses is shown: a hidden one is no button the user can press.
    TChartGridNavigator* nav = f.AddNavigator({nbInsert, nbDelete, nbEdit, nbPost, nbCancel});
    EXPECT_FALSE(nav->Button(nbFirst)->Enabled());
    EXPECT_TRUE(nav->Button(nbLast)->Enabled());
    EXPECT_TRUE(nav->Button(nbDelete)->Enabled());
    TUserInput().Click(nav->Button(nbLast));
    EXPECT_EQ(f.grid->Row(), 4);
    EXPECT_TRUE(nav->Button(nbFirst)->Enabled());
    EXPECT_FALSE(nav->Button(nbNext)->Enabled());
    TUserInput().Click(nav->Button(nbPrior));
    EXPECT_EQ(f.grid->Row(), 3);
    TUserInput().Click(nav->Button(nbDelete));
    ASSERT_EQ(f.series->Count(), 2);
    EXPECT_EQ(f.series->YValues()[1], 9);
    EXPECT_EQ(f.series->XValues()[1], 1);  // positions renumbered
    TUserInput().Click(nav->Button(nbInsert));
    EXPECT_EQ(f.series->Count(), 3);
    EXPECT_EQ(f.grid->Row(), 4);
    TUserInput().Click(nav->Button(nbEdit));
    EXPECT_TRUE(nav->Button(nbCancel)->Enabled());
    EXPECT_FALSE(nav->Button(nbInsert)->Enabled());
    TUserInput().Click(nav->Button(nbPost));
    EXPECT_FALSE(f.grid->Editing());
    // Read-only: no insert, delete or edit.
    f.grid->SetReadOnly(true);
    nav->EnableButtons();
    EXPECT_FALSE(nav->Button(nbInsert)->Enabled());
    f.grid->InsertRow();
    EXPECT_EQ(f.series->Count(), 3);
    delete f.grid;  // the navigator lets go of a grid that goes away
    EXPECT_EQ(nav->Grid(), nullptr);
}

}  // namespace

namespace {

// While a cell of the chart's grid is being edited the navigator's Delete and Insert are greyed;
// a click on one of them must do nothing. The user sees a greyed button delete or add a row.
TEST(ChartGrid, GreyedNavigatorButtonsDoNothingWhileACellIsEdited) {
    for (TTeeNavigateBtn pressed : {nbDelete, nbInsert}) {
        SCOPED_TRACE(int(pressed));
        TChartGridFixture f;
        TChartGridNavigator* nav = f.AddNavigator({nbInsert, nbDelete});
        f.TypeOverSecondY("42");
        ASSERT_TRUE(f.grid->Editing());
        ASSERT_FALSE(nav->Button(pressed)->Enabled());
        TUserInput().Click(nav->Button(pressed));
        EXPECT_EQ(f.series->Count(), 3);
        EXPECT_EQ(f.grid->RowCount(), 2 + 3);
    }
}

// The navigator's Post and Cancel, clicked while a cell is being edited, act on that edit: Post
// stores the typed text, Cancel puts back the value the cell held. The user saw a click on Cancel
// store the text (the press took the focus from the editor, which stored it on leaving).
TEST(ChartGrid, NavigatorPostAndCancelByMouseActOnTheOpenEdit) {
    struct Case {
        TTeeNavigateBtn button;
        double value;
        const char* shown;
    };
    for (const Case& c : {Case{nbPost, 42, "42"}, Case{nbCancel, 8, "8"}}) {
        SCOPED_TRACE(int(c.button));
        TChartGridFixture f;
        TChartGridNavigator* nav = f.AddNavigator({nbPost, nbCancel});
        f.TypeOverSecondY("42");
        ASSERT_TRUE(nav->Button(c.button)->Enabled());
        TUserInput().Click(nav->Button(c.button));
        EXPECT_FALSE(f.grid->Editing());
        EXPECT_EQ(f.series->YValues()[1], c.value);
        EXPECT_EQ(f.grid->Model().CellText(2, 3), c.shown);
        EXPECT_FALSE(nav->Button(nbCancel)->Enabled());
    }
}

TEST(ChartGrid, RightAddsASeriesLikeTheLastAndLeftTakesItBackWhileEmpty) {
    TChartGridFixture f;
    f.grid->SetAllowInsertSeries(true);
    f.grid->SetCol(2);
    f.Key(Qt::Key_Right);
    ASSERT_EQ(f.chart->SeriesCount(), 2);
    EXPECT_EQ(f.chart->GetSeries(1)->ClassType().ClassName(), "TLineSeries");
    EXPECT_EQ(f.grid->ColCount(), 4);
    EXPECT_EQ(f.grid->Col(), 3);
    f.Key(Qt::Key_Left);
    EXPECT_EQ(f.chart->SeriesCount(), 1);
    EXPECT_EQ(f.grid->ColCount(), 3);
    // A last series with points stays; Left then only moves.
    f.grid->SetCol(2);
    f.Key(Qt::Key_Left);
    EXPECT_EQ(f.chart->SeriesCount(), 1);
    EXPECT_EQ(f.grid->Col(), 1);
    // Without the permission Right only moves.
    f.grid->SetAllowInsertSeries(false);
    f.grid->SetCol(2);
    f.Key(Qt::Key_Right);
    EXPECT_EQ(f.chart->SeriesCount(), 1);
}

TEST(ChartGrid, ColoursColumnEditsThePointColour) {
    TChartGridFixture f;
    TRecordingDialogService dialogs;
    int changes = 0;
    f.grid->OnChangeColor = [&](TObject*) { ++changes; };
    f.grid->SetShowColors(true);
    EXPECT_EQ(f.grid->ColorsColumn(), 1);
    EXPECT_EQ(f.grid->ColWidths(1), 40);
    f.grid->SetCol(1);
    f.grid->SetRow(3);
    dialogs.ColorAnswers.push_back(clLime);
    f.Key(Qt::Key_F2);
    EXPECT_EQ(f.series->StoredPointColor(1), clLime);
    EXPECT_FALSE(f.grid->Editing());  // the colours column has no in-place editor
    f.Key(Qt::Key_Return, "\r");      // cancelled
    EXPECT_EQ(f.series->StoredPointColor(1), clLime);
    EXPECT_EQ(changes, 1);
    f.grid->SetCurrentColor(clNone);  // "Make null point"
    EXPECT_EQ(f.series->StoredPointColor(1), clNone);
    EXPECT_EQ(changes, 2);
}

// A series the program frees while the user chooses a colour for it, a point's in the colours
// column or its own from its header's symbol: the colour goes nowhere, the other series keeps
// its colours.
TEST(ChartGrid, ASeriesFreedWhileItsColourIsChosenTakesNoColour) {
    for (bool header : {false, true}) {
        SCOPED_TRACE(header ? "header symbol" : "colours column");
        TChartGridFixture f;
        auto* other = new TLineSeries(&f.form);
        f.chart->AddSeries(other);
        for (double y : {1, 2, 3}) other->AddY(y);
        other->SetSeriesColor(clBlue);
        const auto pointColors = [other] {
            std::vector<TColor> colors;
            for (int i = 0; i < other->Count(); ++i) colors.push_back(other->StoredPointColor(i));
            return colors;
        };
        const std::vector<TColor> before = pointColors();
        f.grid->SetShowColors(!header);
        int changes = 0;
        f.grid->OnChangeColor = [&](TObject*) { ++changes; };
        TActDuringQuestion run;
        run.During = [&] {
            TObject::Free(f.series);
            f.series = nullptr;
        };
        run.ColorAnswers.push_back(clLime);
        if (header) {
            f.grid->HeaderColorEdit = true;
            const TRect cell = f.grid->CellRect(2, 0);
            TUserInput().DoubleClick(f.grid, QPoint(cell.Left + 8, cell.Top + 8));
        } else {
            f.grid->SetCol(1);
            f.grid->SetRow(3);
            f.Key(Qt::Key_F2);
        }
        ASSERT_EQ(run.ColorAnswers.size(), 0u);  // the dialog was shown
        ASSERT_EQ(f.chart->SeriesCount(), 1);
        EXPECT_EQ(other->SeriesColor(), clBlue);
        EXPECT_EQ(pointColors(), before);
        EXPECT_EQ(changes, 0);
    }
}

TEST(ChartGrid, HeaderPressSelectsTheColumnAndASecondPressItsCurrentCell) {
    TChartGridFixture f;
    f.chart->AddSeries(new TLineSeries(&f.form));
    const TRect header = f.grid->CellRect(3, 1);
    auto press = [&] { TUserInput().Click(f.grid, QPoint(header.Left + 30, header.Top + 5)); };
    press();
    EXPECT_EQ(f.grid->Selection(), (TGridRect{3, 2, 3, 4}));
    press();
    EXPECT_EQ(f.grid->Selection(), (TGridRect{3, f.grid->Row(), 3, f.grid->Row()}));
}

TEST(ChartGrid, PressOnAHeaderBorderSizesTheColumnWithoutSelectingIt) {
    TChartGridFixture f;
    f.chart->AddSeries(new TLineSeries(&f.form));
    const TRect header = f.grid->CellRect(3, 1);
    const TGridRect before = f.grid->Selection();
    const int width = f.grid->ColWidths(3);
    TUserInput mouse;
    // Just inside the column's right edge: the press takes the border, not the header.
    mouse.Press(f.grid, QPoint(header.Right - 1, header.Top + 5));
    EXPECT_EQ(f.grid->Selection(), before);
    mouse.Move(f.grid, QPoint(header.Right + 20, header.Top + 5));
    mouse.Release(f.grid, QPoint(header.Right + 20, header.Top + 5));
    EXPECT_EQ(f.grid->Selection(), before);
    EXPECT_GT(f.grid->ColWidths(3), width);
}

}  // namespace

namespace {

TEST(ChartGrid, PublishedSettingsRebuildTheGrid) {
    TChartGridFixture f;
    SetEnumProp(f.grid, "ShowXValues", "cgsYes");
    EXPECT_EQ(f.grid->ColCount(), 4);  // index, labels, X, Y
    SetOrdProp(f.grid, "ShowLabels", 0);
    EXPECT_EQ(f.grid->ColCount(), 3);
    EXPECT_EQ(GetOrdProp(f.grid, "ShowColors"), 0);
}

}  // namespace

namespace {

TEST(ChartGrid, HeaderSymbolShowsTheHandAndEditsTheSeriesColour) {
    TChartGridFixture f;
    TRecordingDialogService dialogs;
    f.series->SetSeriesColor(clBlue);
    const TRect header = f.grid->CellRect(2, 0);
    TUserInput mouse;
    const QPoint symbol(header.Left + 8, header.Top + 8);
    // Onto the symbol from beside it: the window system reports no move to where the pointer
    // already is, and the test before may have left it there.
    mouse.Move(f.grid, QPoint(header.Left + 40, header.Top + 8));
    mouse.Move(f.grid, symbol);
    EXPECT_EQ(f.grid->Cursor(), crHandPoint);
    mouse.Move(f.grid, QPoint(header.Left + 40, header.Top + 8));
    EXPECT_EQ(f.grid->Cursor(), crDefault);
    dialogs.ColorAnswers.push_back(clFuchsia);
    mouse.DoubleClick(f.grid, symbol);
    EXPECT_EQ(f.series->SeriesColor(), clFuchsia);
    // The press on the symbol selects no column.
    EXPECT_EQ(f.grid->Selection(),
              (TGridRect{f.grid->Col(), f.grid->Row(), f.grid->Col(), f.grid->Row()}));
}

}  // namespace

namespace {

// A horizontal bar series in the grid: Insert adds a row, the user types its value and Enter.
// The new bar comes at its own place after the others, as it does for a vertical series, and the
// grid keeps its columns. (Its places are the Y values: a row given X = the count would lay the
// typed bar over the first one and grow a place column the grid did not show.)
TEST(ChartGrid, InsertedRowOfAHorizontalSeriesTakesTheNextPlace) {
    TForm form{nullptr};
    auto* chart = new TChart(&form);
    auto* series = new THorizBarSeries(&form);
    chart->AddSeries(series);
    for (double x : {7, 8, 9}) series->AddX(x);
    form.SetBounds(0, 0, 400, 300);
    auto* grid = new TChartGrid(&form);
    grid->SetParent(&form);
    grid->SetBounds(0, 0, 380, 280);
    grid->SetChart(chart);
    TUserInput::Activate(&form);
    grid->SetFocus();
    const int columns = grid->ColCount();  // index, labels, the bar's values
    grid->SetCol(2);
    TUserInput::Key(grid, Qt::Key_Insert);
    ASSERT_EQ(series->Count(), 4);
    TUserInput::Key(grid, Qt::Key_F2);
    TUserInput::Keys(grid, "5");
    TUserInput::Key(grid, Qt::Key_Return, "\r");
    EXPECT_EQ(grid->ColCount(), columns);
    std::string text;
    grid->Model().CellText(2, grid->FirstDataRow() + 3, text);
    EXPECT_EQ(text, "5");
    EXPECT_EQ(series->XValues()[3], 5);  // the bar's length
    EXPECT_EQ(series->YValues()[3], 3);  // its place, after the three others
}

}  // namespace

namespace {

// A series of the chart shows its symbol and title in the top header of its first value column
// only; the header of its next column is blank. There the pointer stays an arrow, a press
// selects that column as on any other header and a double click recolours nothing. So too in
// series mode with one header row, where the header shows the value lists' names and no symbol.
TEST(ChartGrid, TheBlankHeaderBesideASeriesSymbolIsNoSymbol) {
    TChartGridFixture f;
    TRecordingDialogService dialogs;
    f.grid->SetShowXValues(cgsYes);  // index, labels, X, Y: the symbol is drawn over X
    ASSERT_EQ(f.grid->ColCount(), 4);
    f.series->SetSeriesColor(clBlue);
    const TRect drawn = f.grid->CellRect(2, 0);
    const TRect blank = f.grid->CellRect(3, 0);
    TUserInput mouse;
    const QPoint spot(blank.Left + 8, blank.Top + 8);
    // From the blank header onto the symbol and back: the window system reports no move to
    // where the pointer already is (the test before may have left it on the symbol).
    mouse.Move(f.grid, spot);
    mouse.Move(f.grid, QPoint(drawn.Left + 8, drawn.Top + 8));
    EXPECT_EQ(f.grid->Cursor(), crHandPoint);
    mouse.Move(f.grid, spot);
    EXPECT_EQ(f.grid->Cursor(), crDefault);
    mouse.Click(f.grid, spot);
    EXPECT_EQ(f.grid->Selection(), (TGridRect{3, 2, 3, f.grid->RowCount() - 1}));
    dialogs.ColorAnswers.push_back(clFuchsia);
    mouse.DoubleClick(f.grid, spot);
    EXPECT_EQ(f.series->SeriesColor(), clBlue);

    f.grid->SetSeries(f.series);
    f.grid->SetTwoHeaderRows(false);
    const TRect named = f.grid->CellRect(2, 0);
    const QPoint where(named.Left + 8, named.Top + 8);
    mouse.Move(f.grid, where);
    EXPECT_EQ(f.grid->Cursor(), crDefault);
    mouse.DoubleClick(f.grid, where);
    EXPECT_EQ(f.series->SeriesColor(), clBlue);
}

}  // namespace

namespace {

// A series that takes its points from another one is not edited in the grid: what is typed there
// is lost at its source's next change and never saved. F2 refuses its cells, and so does a digit
// typed straight into one; with EditSourcedSeries both open it.
TEST(ChartGrid, ASeriesFedByAnotherTakesNoTypingEither) {
    TChartGridFixture f;
    auto* copy = new TLineSeries(&f.form);
    f.chart->AddSeries(copy);
    copy->SetDataSource(f.series);
    ASSERT_EQ(f.grid->ColCount(), 4);  // index, labels, the Y of each series
    f.grid->SetCol(3);
    f.Key(Qt::Key_F2);
    EXPECT_FALSE(f.grid->Editing());
    f.Type("9");
    f.Key(Qt::Key_Return, "\r");
    EXPECT_EQ(copy->YValues()[0], 7);
    EXPECT_EQ(f.grid->Model().CellText(3, 2), "7");
    f.grid->EditSourcedSeries = true;
    f.Type("9");
    f.Key(Qt::Key_Return, "\r");
    EXPECT_EQ(copy->YValues()[0], 9);
}

// A series followed by a function that cannot compute (a range far too small for its source),
// then by a plain copy: each text typed is shown to fail, yet the series and the copy hold the
// value typed, the one typed back to what the cell showed, and after Esc the one put back.
TEST(ChartGrid, AValueTypedReachesEveryFollowerWhenOneCannotFollow) {
    TChartGridFixture f;
    auto* failing = new TLineSeries(&f.form);
    auto* copy = new TLineSeries(&f.form);
    f.chart->AddSeries(failing);
    f.chart->AddSeries(copy);
    failing->SetDataSource(f.series);
    auto* function = new TAddTeeFunction(&f.form);
    function->SetPeriodStyle(psRange);
    function->SetPeriod(1e-9);
    EXPECT_ANY_THROW(failing->SetFunction(function));
    copy->SetDataSource(f.series);
    TRecordingDialogService dialogs;
    f.TypeOverSecondY("12");
    int reports = 0;
    for (const auto& m : dialogs.Messages) reports += m.Type == mtError;
    EXPECT_GT(reports, 0);
    EXPECT_EQ(f.series->YValues()[1], 12);
    ASSERT_EQ(copy->Count(), 3);
    EXPECT_EQ(copy->YValues()[1], 12);
    f.Key(Qt::Key_Backspace);
    f.Key(Qt::Key_Backspace);
    f.Type("8");
    EXPECT_EQ(f.series->YValues()[1], 8);
    EXPECT_EQ(copy->YValues()[1], 8);
    f.Type("5");
    EXPECT_EQ(copy->YValues()[1], 85);
    f.Key(Qt::Key_Escape);
    EXPECT_FALSE(f.grid->Editing());
    EXPECT_EQ(f.series->YValues()[1], 8);
    EXPECT_EQ(copy->YValues()[1], 8);
}

// A point appended in the grid, typed into and left by Esc, is null again in its series and in
// the series that copies it: the copy kept the value typed, showing a point its source has not,
// as the put-back null tells no follower (ChartGrid.cpp:458).
TEST(ChartGrid, EscOnANewPointLeavesItNullInTheSeriesCopyingItToo) {
    TChartGridFixture f;
    auto* copy = new TLineSeries(&f.form);
    f.chart->AddSeries(copy);
    copy->SetDataSource(f.series);
    f.grid->AllowAppendRows = true;
    f.grid->SetCol(2);
    f.grid->SetRow(4);
    f.Key(Qt::Key_Down);
    f.Key(Qt::Key_F2);
    f.Type("5");
    ASSERT_EQ(copy->Count(), 4);
    EXPECT_EQ(copy->YValues()[3], 5);
    f.Key(Qt::Key_Escape);
    ASSERT_TRUE(f.IsNull(3));
    ASSERT_EQ(copy->Count(), 4);
    EXPECT_EQ(copy->StoredPointColor(3), clNone);
}

}  // namespace

namespace {

// A series whose last point is a null point (a gap the data ends with, read from a file): the
// user walks down the grid to its last row and back up. Up only moves: the null point is the
// series' own, not a row the grid appended, and deleting it would lose data by looking at it.
TEST(ChartGrid, WalkingUpFromTheLastRowKeepsASeriesOwnNullPoint) {
    TChartGridFixture f;
    f.series->AddNullXYPoint(3, 0);  // 7, 8, 9 and the gap
    f.grid->Recalc();
    ASSERT_EQ(f.series->Count(), 4);
    f.grid->SetCol(2);
    for (int i = 0; i < 3; ++i) f.Key(Qt::Key_Down);
    ASSERT_EQ(f.grid->Row(), f.grid->RowCount() - 1);
    f.Key(Qt::Key_Up);
    EXPECT_EQ(f.series->Count(), 4);
    EXPECT_EQ(f.grid->Row(), f.grid->RowCount() - 2);
    // A row the grid appended is taken back by Up, as before.
    f.grid->SetAllowInsertSeries(true);
    f.Key(Qt::Key_Down);
    f.Key(Qt::Key_Down);
    ASSERT_EQ(f.series->Count(), 5);
    f.Key(Qt::Key_Up);
    EXPECT_EQ(f.series->Count(), 4);
}

}  // namespace

namespace {

// The points of a series as the grid and the chart show them: "x:y", a null point marked.
std::vector<std::string> PointsOf(TChartSeries& s) {
    std::vector<std::string> points;
    for (int i = 0; i < s.Count(); ++i)
        points.push_back(FloatToStr(s.XValues()[i]) + ":" + FloatToStr(s.YValues()[i]) +
                         (s.StoredPointColor(i) == clNone ? " null" : ""));
    return points;
}

// A series fed by another takes no typing in the grid (its points come from its source), and no
// row of its own either: Down on the last row of its column, or Insert there, leaves it as its
// source makes it, and at the source's next change it still holds its source's points (a null
// point of its own would stay beside the copied ones, a gap in its line the source does not
// have).
TEST(ChartGrid, ASeriesFedByAnotherGetsNoRowOfItsOwn) {
    for (const int key : {Qt::Key_Down, Qt::Key_Insert}) {
        SCOPED_TRACE(key == Qt::Key_Down ? "Down on the last row" : "Insert");
        TChartGridFixture f;
        auto* copy = new TLineSeries(&f.form);
        f.chart->AddSeries(copy);
        copy->SetDataSource(f.series);
        f.grid->SetAllowInsertSeries(true);  // as the chart editor's data page has it
        f.grid->Recalc();
        ASSERT_EQ(f.grid->ColCount(), 4);  // index, labels, the Y of each series
        f.grid->SetCol(3);
        f.grid->SetRow(f.grid->RowCount() - 1);
        f.Key(key);
        EXPECT_EQ(PointsOf(*copy), PointsOf(*f.series));
        f.series->AddY(10);
        EXPECT_EQ(PointsOf(*copy), PointsOf(*f.series));
    }
}

// Delete on a row (the navigator's button, the data page's "Delete row") takes the point out of
// the source, which feeds the series again: a fed series is no more its own to lose a row than to
// gain one. Were the point taken out of it too, it would be left one point short of its source,
// its line missing the source's last point, until the source changed again. The grid lists the
// fed series after its source, or before it.
TEST(ChartGrid, DeletingARowLeavesASeriesFedByAnotherAsItsSourceMakesIt) {
    for (const bool fedFirst : {false, true}) {
        SCOPED_TRACE(fedFirst ? "fed series listed first" : "source listed first");
        TChartGridFixture f;
        auto* copy = new TLineSeries(&f.form);
        f.chart->AddSeries(copy);
        copy->SetDataSource(f.series);
        if (fedFirst) f.chart->ExchangeSeries(0, 1);
        f.grid->Recalc();
        ASSERT_EQ(PointsOf(*copy), PointsOf(*f.series));
        TChartGridNavigator* nav = f.AddNavigator({nbInsert, nbDelete});
        f.grid->SetCol(fedFirst ? 3 : 2);         // the source's Y
        f.grid->SetRow(f.grid->FixedRows() + 1);  // the second point
        TUserInput().Click(nav->Button(nbDelete));
        ASSERT_EQ(PointsOf(*f.series), (std::vector<std::string>{"0:7", "1:9"}));
        EXPECT_EQ(PointsOf(*copy), PointsOf(*f.series));
    }
}

}  // namespace

namespace {

// A pie gathering its small slices into an "other" slice, worked in the grid. That slice is
// made by each drawing from the user's points, not one of them: the grid's own row commands
// and typing must leave one other slice summing the small values, and the slices filling the
// circle once. Before, deleting any row renumbered the positions and wiped the other slice's
// marker (the next drawing added a second one: the small values were counted twice), and
// typing over its X did the same; typing over its Y was lost at the next drawing.
TEST(ChartGrid, APieOtherSliceStaysTheOneTheDrawingMakes) {
    enum TAct { DeleteFirstRow, DeleteOtherRow, TypeOverX, TypeOverY };
    for (const TAct act : {DeleteFirstRow, DeleteOtherRow, TypeOverX, TypeOverY}) {
        SCOPED_TRACE(int(act));
        TChartGridFixture f;
        f.chart->RemoveSeries(f.series);
        auto* pie = new TPieSeries(&f.form);
        f.chart->AddSeries(pie);
        for (double y : {50, 30, 15, 3, 2}) pie->AddY(y);
        pie->OtherSlice()->SetStyle(poBelowPercent);
        pie->OtherSlice()->SetValue(5);
        TBitmap picture;
        picture.SetPixelFormat(pf24bit);
        const auto draw = [&] { f.chart->Draw(picture.Canvas(), TRect{0, 0, 400, 300}); };
        draw();
        if (act == TypeOverX) f.grid->SetShowXValues(cgsYes);
        f.grid->Recalc();
        ASSERT_EQ(pie->OtherSliceIndex(), 5);
        const int yCol = act == TypeOverX ? 3 : 2;
        const int otherRow = f.grid->FirstDataRow() + 5;
        if (act == DeleteFirstRow || act == DeleteOtherRow) {
            TChartGridNavigator* nav = f.AddNavigator({nbInsert, nbDelete});
            f.grid->SetCol(yCol);
            f.grid->SetRow(act == DeleteFirstRow ? f.grid->FirstDataRow() : otherRow);
            TUserInput().Click(nav->Button(nbDelete));
        } else {
            f.grid->SetCol(act == TypeOverX ? 2 : yCol);
            f.grid->SetRow(otherRow);
            f.Key(Qt::Key_F2);
            EXPECT_FALSE(f.grid->Editing()) << "the other slice takes no typing";
            f.Type("7");
            f.Key(Qt::Key_Return, "\r");
        }
        draw();
        draw();
        // What is left of the user's points, the other slice sums the small ones among them.
        const double total = act == DeleteFirstRow ? 50 : 100;
        const double grouped = act == DeleteFirstRow ? 2 : 5;
        int others = 0;
        double sum = 0;
        for (int i = 0; i < pie->Count(); ++i) {
            if (pie->XValues()[i] == TPieSeries::OtherSliceX) {
                ++others;
                EXPECT_EQ(pie->YValues()[i], grouped);
            }
            if (!pie->IsGrouped(i)) sum += pie->YValues()[i];
        }
        EXPECT_EQ(others, 1);
        EXPECT_EQ(sum, total);
        double turned = 0;
        for (const auto& a : pie->Angles()) turned += a.End - a.Start;
        EXPECT_NEAR(turned, 2 * 3.141592653589793, 1e-9) << "the slices fill the circle once";
    }
}

// The other slice's label and colour are the pie's settings for the slice, given again at every
// drawing: its label and colour cells take nothing, as its value cells do (typed, the label was
// shown until the next drawing and lost; a colour chosen, the same). An ordinary slice's cells
// still take them, and so does a label cell whose row holds another series' point as well as the
// other slice: the label goes to that point alone.
TEST(ChartGrid, APieOtherSlicesLabelAndColourCellsTakeNothing) {
    for (const bool withLine : {false, true}) {
        SCOPED_TRACE(withLine ? "beside a line" : "the pie alone");
        TChartGridFixture f;
        TRecordingDialogService dialogs;
        f.chart->RemoveSeries(f.series);
        auto* pie = new TPieSeries(&f.form);
        f.chart->AddSeries(pie);
        for (double y : {50, 30, 15, 3, 2}) pie->AddY(y);
        pie->OtherSlice()->SetStyle(poBelowPercent);
        pie->OtherSlice()->SetValue(5);
        TLineSeries* line = nullptr;
        if (withLine) {
            line = new TLineSeries(&f.form);
            f.chart->AddSeries(line);
            for (double y : {1, 2, 3, 4, 5, 6, 7}) line->AddY(y);
        }
        TBitmap picture;
        picture.SetPixelFormat(pf24bit);
        const auto draw = [&] { f.chart->Draw(picture.Canvas(), TRect{0, 0, 400, 300}); };
        draw();
        f.grid->SetShowColors(!withLine);
        f.grid->Recalc();
        ASSERT_EQ(pie->OtherSliceIndex(), 5);
        const int otherRow = f.grid->FirstDataRow() + 5;
        const int labels = f.grid->LabelsColumn();
        f.grid->SetCol(labels);
        f.grid->SetRow(otherRow);
        f.Key(Qt::Key_F2);
        EXPECT_EQ(f.grid->Editing(), withLine) << "the label cell";
        f.Type("Rest");
        f.Key(Qt::Key_Return, "\r");
        if (!withLine) {
            f.grid->SetCol(f.grid->ColorsColumn());
            dialogs.ColorAnswers.push_back(clLime);
            f.Key(Qt::Key_F2);
            EXPECT_EQ(dialogs.ColorAnswers.size(), 1u) << "a colour was asked for";
            f.grid->SetCurrentColor(clNone);  // "Make null point"
            EXPECT_EQ(f.chart->SeriesCount(), 1);
        }
        draw();
        draw();
        const int other = pie->OtherSliceIndex();
        ASSERT_EQ(other, 5);
        EXPECT_EQ(pie->PointLabel(other), pie->OtherSlice()->Text());
        EXPECT_EQ(pie->StoredPointColor(other), pie->OtherSlice()->Color());
        if (line) {
            // The label went to the line's point, and the shared column shows it there.
            EXPECT_EQ(line->PointLabel(5), "Rest");
            EXPECT_EQ(f.grid->Model().CellText(labels, otherRow), "Rest");
        } else {
            EXPECT_EQ(f.grid->Model().CellText(labels, otherRow), pie->OtherSlice()->Text());
        }
        if (!withLine) {
            // An ordinary slice's label and colour are the user's.
            f.grid->SetCol(labels);
            f.grid->SetRow(f.grid->FirstDataRow());
            f.Key(Qt::Key_F2);
            EXPECT_TRUE(f.grid->Editing());
            f.Type("Half");
            f.Key(Qt::Key_Return, "\r");
            f.grid->SetCol(f.grid->ColorsColumn());
            dialogs.ColorAnswers.push_back(clLime);
            f.Key(Qt::Key_F2);
            draw();
            EXPECT_EQ(pie->PointLabel(0), "Half");
            EXPECT_EQ(pie->StoredPointColor(0), clLime);
        }
    }
}

// A pie's other slice and a line's point share the label cell of a row: the typed label goes to
// the line alone (the slice is named by the pie), so the cell shows the line's label, before and
// after the typing, whichever series is listed first. Where the line has no point on the row, the
// cell is the drawing's: it takes nothing and shows the slice's name. The library's texts are
// loaded, as the program runs, so that the slice has its name ("Other").
TEST(ChartGrid, ALabelCellSharedWithAPieOtherSliceShowsWhatTypingThereChanges) {
    TLibraryStartup library;
    for (const bool lineFirst : {false, true})
        for (const bool lineOnRow : {true, false}) {
            SCOPED_TRACE(
                std::string(lineFirst ? "line listed first" : "pie listed first") +
                (lineOnRow ? ", the line has a point on the row" : ", the line is shorter"));
            TChartGridFixture f;
            f.chart->RemoveSeries(f.series);
            auto* pie = new TPieSeries(&f.form);
            for (double y : {50, 30, 15, 3, 2}) pie->AddY(y, "p" + std::to_string(int(y)));
            pie->OtherSlice()->SetStyle(poBelowPercent);
            pie->OtherSlice()->SetValue(5);
            ASSERT_FALSE(pie->OtherSlice()->Text().empty()) << "the texts are not loaded";
            auto* line = new TLineSeries(&f.form);
            for (int i = 0; i < (lineOnRow ? 7 : 5); ++i) line->AddY(i, "L" + std::to_string(i));
            for (TChartSeries* s : lineFirst ? std::vector<TChartSeries*>{line, pie}
                                             : std::vector<TChartSeries*>{pie, line})
                f.chart->AddSeries(s);
            TBitmap picture;
            picture.SetPixelFormat(pf24bit);
            const auto draw = [&] { f.chart->Draw(picture.Canvas(), TRect{0, 0, 400, 300}); };
            draw();
            f.grid->Recalc();
            ASSERT_EQ(pie->OtherSliceIndex(), 5);
            const int otherRow = f.grid->FirstDataRow() + 5;
            const int labels = f.grid->LabelsColumn();
            const auto shown = [&] { return f.grid->Model().CellText(labels, otherRow); };
            EXPECT_EQ(shown(), lineOnRow ? "L5" : pie->OtherSlice()->Text()) << "before the typing";
            f.grid->SetCol(labels);
            f.grid->SetRow(otherRow);
            f.Key(Qt::Key_F2);
            EXPECT_EQ(f.grid->Editing(), lineOnRow);
            f.Type("Rest");
            f.Key(Qt::Key_Return, "\r");
            draw();
            draw();
            f.grid->Recalc();
            ASSERT_EQ(pie->OtherSliceIndex(), 5);
            EXPECT_EQ(pie->PointLabel(5), pie->OtherSlice()->Text());
            EXPECT_EQ(line->Count(), lineOnRow ? 7 : 5);
            if (lineOnRow) {
                EXPECT_EQ(line->PointLabel(5), "Rest");
            }
            EXPECT_EQ(shown(), lineOnRow ? "Rest" : pie->OtherSlice()->Text())
                << "after the typing";
            // The rows of ordinary slices show and take the first listed series' label as before.
            EXPECT_EQ(f.grid->Model().CellText(labels, f.grid->FirstDataRow()),
                      lineFirst ? "L0" : "p50");
        }
}

}  // namespace
