// The navigator bar: its layout, hints, keyboard focus and held buttons, and the grid
// navigator's enabling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "chart/editors/grid/ChartGrid.h"
#include "chart/editors/grid/ChartGridNavigator.h"
#include "chart/editors/grid/PageNavigator.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/platform/ui/WindowLeaving.h"

namespace {

std::vector<int> Widths(const TTeeNavigatorLayout& l, int count) {
    std::vector<int> w;
    for (int i = 0; i < count; ++i) w.push_back(l.Buttons[size_t(i)].Width());
    return w;
}

TEST(TeeNavigatorLayout, SpreadsTheWidthOverTheVisibleButtons) {
    const std::array<bool, 9> four{true, true, true, true, false, false, false, false, false};
    // Not aligned: the bar shrinks to a whole number of buttons.
    TTeeNavigatorLayout l = LayoutTeeNavigator(241, 25, four, false, false);
    EXPECT_EQ(l.Width, 240);
    EXPECT_EQ(Widths(l, 4), (std::vector<int>{60, 60, 60, 60}));
    EXPECT_EQ(l.Buttons[3].Left, 180);
    EXPECT_EQ(l.Buttons[0].Height(), 25);
    EXPECT_EQ(l.Buttons[4].Left, 241);  // hidden: just past the right edge
    // Aligned: the three extra pixels go where the accumulator says.
    l = LayoutTeeNavigator(243, 25, four, true, false);
    EXPECT_EQ(l.Width, 243);
    EXPECT_EQ(Widths(l, 4), (std::vector<int>{61, 60, 61, 61}));
    // A single border; a bar too small grows to the minimum button size.
    l = LayoutTeeNavigator(10, 5, four, false, true);
    EXPECT_EQ(l.Width, 80);
    EXPECT_EQ(l.Height, 18);
    EXPECT_EQ(l.Buttons[0].Height(), 14);
    // No button visible still divides by one.
    l = LayoutTeeNavigator(50, 20, {}, false, false);
    EXPECT_EQ(l.Width, 50);
}

struct TBarFixture {
    TForm form{nullptr};
    TChartGridNavigator* bar = new TChartGridNavigator(&form);
    TBarFixture() {
        bar->SetParent(&form);
        form.SetBounds(0, 0, 400, 100);
    }
};

TEST(TeeNavigator, NewBarShowsFourButtonsWithDefaultHints) {
    TBarFixture f;
    EXPECT_EQ(f.bar->Width(), 240);
    EXPECT_EQ(f.bar->Height(), 25);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.bar->Button(TTeeNavigateBtn(i))->Visible(), i < 4);
    EXPECT_EQ(f.bar->Button(nbLast)->Width(), 60);
    EXPECT_EQ(f.bar->Button(nbCancel)->Hint(), "Cancel");
    // An empty entry keeps the default hint.
    f.bar->Hints()->Add("");
    f.bar->Hints()->Add("Back");
    EXPECT_EQ(f.bar->Button(nbFirst)->Hint(), "First");
    EXPECT_EQ(f.bar->Button(nbPrior)->Hint(), "Back");
    // Showing two more buttons lays the bar out again.
    f.bar->SetButtonVisible(nbInsert, true);
    f.bar->SetButtonVisible(nbDelete, true);
    EXPECT_EQ(f.bar->Button(nbDelete)->Left(), 200);
    EXPECT_EQ(f.bar->Button(nbDelete)->Width(), 40);
}

TEST(TeeNavigator, ArrowKeysMoveTheFocusOverVisibleButtonsOnly) {
    TBarFixture f;
    f.form.Show();
    f.bar->SetFocus();
    for (int i = 0; i < 5; ++i) TUserInput::Key(f.bar, Qt::Key_Right);
    EXPECT_EQ(f.bar->FocusedButton(), nbLast);  // Insert to Cancel are hidden
    f.bar->SetButtonVisible(nbInsert, true);
    TUserInput::Key(f.bar, Qt::Key_Right);
    EXPECT_EQ(f.bar->FocusedButton(), nbInsert);
    for (int i = 0; i < 7; ++i) TUserInput::Key(f.bar, Qt::Key_Left);
    EXPECT_EQ(f.bar->FocusedButton(), nbFirst);
}

TEST(TeeNavigator, HeldButtonRepeatsAfter400ThenEvery100Ms) {
    TBarFixture f;
    f.form.Show();
    TTeeNavButton* b = f.bar->Button(nbNext);
    b->SetEnabled(true);
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    TUserInput input;
    const QPoint at(b->Left() + 5, 5);
    input.Press(f.bar, at);
    ASSERT_NE(b->RepeatTimer(), nullptr);
    EXPECT_EQ(b->RepeatTimer()->Interval(), 400);
    EXPECT_TRUE(b->RepeatTimer()->Enabled());
    b->RepeatTick();
    EXPECT_EQ(b->RepeatTimer()->Interval(), 100);
    b->RepeatTick();
    EXPECT_EQ(clicks, 2);
    input.Release(f.bar, at);
    EXPECT_EQ(clicks, 3);  // the release's own click
    EXPECT_FALSE(b->RepeatTimer()->Enabled());
    b->RepeatTick();  // a late tick after the release clicks nothing
    EXPECT_EQ(clicks, 3);
}

// Holding Next on a chart of five pages: the repeat turns the pages only while the button shows
// pressed (the pointer on it) and is enabled; at the last page it stops, and a release there
// clicks nothing.
TEST(TeeNavigator, AHeldButtonRepeatsOnlyWhileDownEnabledAndUnderThePointer) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* chart = new TChart(&form);
    chart->SetParent(&form);
    chart->SetBounds(0, 40, 400, 250);
    auto* points = new TPointSeries(&form);
    chart->AddSeries(points);
    for (int i = 0; i < 10; ++i) points->AddXYPoint(i, i);
    chart->Pages()->SetMaxPointsPerPage(2);
    auto* bar = new TChartPageNavigator(&form);
    bar->SetParent(&form);
    bar->SetChart(chart);
    form.Show();
    std::vector<int> clicked;
    bar->OnButtonClicked = [&](TTeeNavigateBtn index) { clicked.push_back(index); };
    TTeeNavButton* next = bar->Button(nbNext);
    ASSERT_TRUE(next->Enabled());
    TUserInput input;
    const QPoint on(next->Left() + next->Width() / 2, next->Height() / 2);
    const QPoint off(next->Left() + next->Width() / 2, 200);  // slid down, onto the chart
    input.Press(bar, on);
    ASSERT_NE(next->RepeatTimer(), nullptr);
    next->RepeatTick();
    EXPECT_EQ(chart->CurrentPage(), 2);
    input.Move(bar, off);
    for (int i = 0; i < 3; ++i) next->RepeatTick();
    EXPECT_EQ(chart->CurrentPage(), 2) << "slid off, the button turns no page";
    input.Move(bar, on);
    next->RepeatTick();
    next->RepeatTick();
    next->RepeatTick();
    EXPECT_EQ(chart->CurrentPage(), 5);
    EXPECT_FALSE(next->Enabled());
    next->RepeatTick();
    input.Release(bar, on);
    EXPECT_EQ(chart->CurrentPage(), 5);
    EXPECT_EQ(clicked, (std::vector<int>{nbNext, nbNext, nbNext, nbNext}))
        << "a disabled button is never clicked";
}

// A grid of eight points with its navigator below, every button shown, in a shown window.
struct TGridBarFixture {
    TForm form{nullptr};
    TChart* chart = new TChart(&form);
    TLineSeries* series = new TLineSeries(&form);
    TChartGrid* grid = new TChartGrid(&form);
    TChartGridNavigator* bar = new TChartGridNavigator(&form);
    TUserInput input;
    TGridBarFixture() {
        chart->AddSeries(series);
        for (int i = 0; i < 8; ++i) series->AddY(i);
        form.SetBounds(0, 0, 400, 330);
        grid->SetParent(&form);
        grid->SetBounds(0, 0, 380, 280);
        grid->SetChart(chart);
        bar->SetParent(&form);
        bar->SetBounds(0, 290, 360, 30);
        bar->SetGrid(grid);
        for (int b = nbInsert; b <= nbCancel; ++b) bar->SetButtonVisible(TTeeNavigateBtn(b), true);
        form.Show();
    }
    // The record the user is on and the records there are.
    std::pair<int, int> Records() const { return {grid->Row(), series->Count()}; }
    QPoint On(TTeeNavigateBtn b) const {
        const TTeeNavButton* button = bar->Button(b);
        return QPoint(button->Left() + button->Width() / 2, button->Height() / 2);
    }
    QImage Look(TTeeNavigateBtn b) const { return bar->Button(b)->Widget()->grab().toImage(); }
};

// A held button whose repeated click opens a modal window (the program confirms or reports what
// the click did): the window takes the mouse and the user's release lands on it. The hold ends
// there: no record moves or goes under the window, none after it closes, and the button no
// longer shows pressed.
TEST(TeeNavigator, AModalWindowOpenedByAHeldButtonsClickEndsTheHold) {
    for (TTeeNavigateBtn held : {nbNext, nbDelete}) {
        SCOPED_TRACE(int(held));
        TGridBarFixture f;
        ASSERT_TRUE(f.bar->Button(held)->Enabled());
        TTimer* timer = nullptr;
        int clicks = 0;
        std::pair<int, int> atModal, underModal;
        f.bar->OnButtonClicked = [&](TTeeNavigateBtn) {
            if (++clicks > 1) return;
            atModal = f.Records();
            TForm modal(nullptr);
            modal.SetBounds(300, 300, 120, 80);
            QTimer::singleShot(0, [&] {
                // The repeat timer runs out three times while the window is up.
                for (int i = 0; i < 3 && timer->Enabled(); ++i) timer->OnTimer(timer);
                underModal = f.Records();
                TUserInput().Release(&modal, QPoint(10, 10));
                modal.Close();
            });
            modal.ShowModal();
        };
        f.input.Press(f.bar, f.On(held));
        const QImage pressed = f.Look(held);
        timer = f.bar->Button(held)->RepeatTimer();
        ASSERT_NE(timer, nullptr);
        timer->OnTimer(timer);  // held 400 ms: the first repeated click opens the window
        EXPECT_EQ(underModal, atModal) << "the held button acted under the modal window";
        for (int i = 0; i < 3 && timer->Enabled(); ++i) timer->OnTimer(timer);
        EXPECT_EQ(f.Records(), atModal) << "the button acted after the window closed";
        EXPECT_EQ(clicks, 1);
        EXPECT_NE(f.Look(held), pressed) << "the button still shows pressed";
    }
}

// The user holds Next and switches to another program, or another window of this one takes the
// input, or a popup menu takes the mouse, or the bar is hidden: the release goes elsewhere, never
// to the button. The hold ends: no record moves on, the button is not left drawn pressed, and
// back in the window it clicks as before.
TEST(TeeNavigator, LeavingTheWindowWhileAButtonIsHeldEndsTheHold) {
    std::vector<TWindowLeaving> ways = WaysToLeaveAWindow();
    ways.push_back({"the bar hidden", nullptr});
    for (const TWindowLeaving& way : ways) {
        SCOPED_TRACE(way.Name);
        TGridBarFixture f;
        ASSERT_TRUE(f.bar->Button(nbNext)->Enabled());
        const int first = f.Records().first;
        f.input.Press(f.bar, f.On(nbNext));
        const QImage pressed = f.Look(nbNext);
        TTimer* timer = f.bar->Button(nbNext)->RepeatTimer();
        ASSERT_NE(timer, nullptr);
        timer->OnTimer(timer);  // held 400 ms: one record on
        const std::pair<int, int> held = f.Records();
        ASSERT_EQ(held.first, first + 1);
        std::unique_ptr<QObject> kept;
        if (way.Leave) {
            kept = way.Leave(f.form.Widget());
            ASSERT_FALSE(WindowKeepsInputAndMouse(f.form.Widget()))
                << "the bar's window kept the input and the mouse";
        } else {
            f.bar->SetVisible(false);
        }
        for (int i = 0; i < 3 && timer->Enabled(); ++i) timer->OnTimer(timer);
        EXPECT_EQ(f.Records(), held) << "the button moves on, with the mouse released elsewhere";
        EXPECT_FALSE(timer->Enabled());
        f.bar->SetVisible(true);
        EXPECT_NE(f.Look(nbNext), pressed) << "the button still shows pressed";
        kept.reset();
        // Back in the window, the button clicks as before.
        f.input.Release(&f.form, QPoint(200, 150));
        f.input.Click(f.bar, f.On(nbNext));
        EXPECT_EQ(f.Records().first, held.first + 1);
    }
}

TEST(ChartGridNavigator, EnablingRules) {
    auto on = [](TChartGridNavigatorState s) {
        std::string out;
        for (bool b : ChartGridNavigatorEnabled(s)) out += b ? '1' : '0';
        return out;
    };
    TChartGridNavigatorState s;  // F 2, row 2 of 3, nothing bound
    EXPECT_EQ(on(s), "000000000");
    s.HasChart = true;
    s.ChartHasSeries = true;
    EXPECT_EQ(on(s), "000010100");  // insert and edit; no points to delete
    s.HasPoints = true;
    s.RowCount = 5;
    s.Row = 3;
    EXPECT_EQ(on(s), "111111100");
    s.Row = 4;
    EXPECT_EQ(on(s), "110011100");
    s.Editing = true;  // a chart grid that edits offers post and cancel only
    EXPECT_EQ(on(s), "110000011");
    s.Editing = false;
    s.ReadOnly = true;
    EXPECT_EQ(on(s), "110000000");
    s.HasSeries = true;  // series mode ignores read-only and editing
    s.HasChart = false;
    EXPECT_EQ(on(s), "110011100");
    s.RowCount = 1;
    s.Row = 0;
    s.FirstDataRow = 0;
    EXPECT_EQ(on(s), "000010100");
}

}  // namespace

namespace {

TEST(TeeNavigator, ListensToItsPanelUntilThePanelGoes) {
    TBarFixture f;
    auto* chart = new TChart(&f.form);
    f.bar->SetPanel(chart);
    EXPECT_EQ(chart->Listeners().IndexOf(f.bar), 0);
    f.bar->SetPanel(nullptr);
    EXPECT_EQ(chart->Listeners().IndexOf(f.bar), -1);
    f.bar->SetPanel(chart);
    delete chart;
    EXPECT_EQ(f.bar->Panel(), nullptr);
}

}  // namespace
