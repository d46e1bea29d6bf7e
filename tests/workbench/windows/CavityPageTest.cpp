// The Cavity page: the hidden key of new rows under real keys and navigator clicks, the resize
// rule of its grid, the generatrix file, the temperature points following the profile, and the
// three surface range dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTimer>
#include <fstream>
#include <functional>

#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditor.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DragOperation.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/StatusBar.h"
#include "tests/support/ScratchSettings.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/GeneratrixFile.h"
#include "workbench/ProfileEdits.h"
#include "workbench/windows/SurfaceRangeDialogs.h"

namespace {

std::vector<double> Column(TClientDataSet& t, const char* name) {
    const TBookmark here = t.GetBookmark();
    std::vector<double> values;
    for (t.First(); !t.Eof(); t.Next())
        values.push_back(t.FieldByName(name)->IsNull() ? -1 : t.FieldByName(name)->AsFloat());
    t.GotoBookmark(here);
    return values;
}

// The main window with one dataset whose generatrix has `rows` nodes (z = key, y = 1).
struct TCavityFixture : TMainWindowFixture {
    explicit TCavityFixture(int rows) {
        Start();
        InsertDataset("Cylinder");
        TUserInput::ClickTab(window->tsCavity);
        TGeneratrix g{{0, 0}, {}};
        for (int i = 1; i <= rows; ++i) g.Nodes.push_back({double(i), 1});
        if (rows) ReplaceGeneratrix(Db(), g);
        dialogs.Messages.clear();
    }
};

TEST(CavityPage, KeysOfNewRowsFollowTheGridKeysAndTheNavigator) {
    TCavityFixture f(0);
    TFMainDB& w = *f.window;
    TClientDataSet& t = f.Db().cdsCavity;
    f.Click(w.dbgCavity);
    f.Key(w.dbgCavity, Qt::Key_Insert);  // into the empty table
    f.ClickCell(w.dbgCavity, w.dbgCavity->CurrentRow(), 0);
    f.Type(w.dbgCavity, "1");
    f.Key(w.dbgCavity, Qt::Key_Tab);
    f.Type(w.dbgCavity, "1");
    f.Key(w.dbgCavity, Qt::Key_Down);  // posts the last row and appends after it
    EXPECT_EQ(t.State(), dsInsert);
    f.ClickCell(w.dbgCavity, w.dbgCavity->CurrentRow(), 0);
    f.Type(w.dbgCavity, "2");
    f.Key(w.dbgCavity, Qt::Key_Tab);
    f.Type(w.dbgCavity, "1");
    f.ClickNavigator(w.dnCavity, nbPost);
    EXPECT_EQ(Column(t, "D"), (std::vector<double>{1, 2}));
    EXPECT_EQ(w.sbCavity->SimpleText(), "Record 2 of 2");

    // The navigator's insert before the first row halves its key.
    f.ClickNavigator(w.dnCavity, nbFirst);
    f.ClickNavigator(w.dnCavity, nbInsert);
    EXPECT_EQ(f.Db().cdsCavityD->AsFloat(), 0.5);
    f.ClickNavigator(w.dnCavity, nbCancel);
    // Down into the middle, then the navigator's insert: the new row goes before the current
    // one, not onto the next row's key.
    ReplaceGeneratrix(f.Db(), {{0, 0}, {{1, 1}, {2, 1}, {3, 1}}});
    f.ClickNavigator(w.dnCavity, nbFirst);
    f.Key(w.dbgCavity, Qt::Key_Down);
    EXPECT_EQ(t.RecNo(), 2);
    f.ClickNavigator(w.dnCavity, nbInsert);
    EXPECT_EQ(f.Db().cdsCavityD->AsFloat(), 1.5);
    EXPECT_FALSE(f.Db().CavityGridAppend);
    f.ClickNavigator(w.dnCavity, nbCancel);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);  // a cancelled row posts the dataset
}

// A row that cannot be posted (here without its Y) is dropped without a word.
TEST(CavityPage, ARowThatCannotBePostedIsDroppedSilently) {
    TCavityFixture f(2);
    TFMainDB& w = *f.window;
    f.Click(w.dbgCavity);
    f.Key(w.dbgCavity, Qt::Key_Insert);
    f.ClickCell(w.dbgCavity, w.dbgCavity->CurrentRow(), 0);
    f.Type(w.dbgCavity, "7");
    f.ClickNavigator(w.dnCavity, nbPost);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_EQ(f.Db().cdsCavity.State(), dsBrowse);
    EXPECT_EQ(Column(f.Db().cdsCavity, "Z"), (std::vector<double>{1, 2}));
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);

    // The same row met by the post of its dataset: the row goes, the dataset is posted.
    f.Click(w.dbgCavity);
    f.Key(w.dbgCavity, Qt::Key_Insert);
    f.ClickCell(w.dbgCavity, w.dbgCavity->CurrentRow(), 0);
    f.Type(w.dbgCavity, "7");
    f.ClickNavigator(w.dbnDatasets, nbPost);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_EQ(f.Db().cdsCavity.State(), dsBrowse);
    EXPECT_EQ(Column(f.Db().cdsCavity, "Z"), (std::vector<double>{1, 2}));
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
}

// A cell refused as a number says so once for each attempt to leave it; the navigator's Cancel
// drops the edit without a word, and later moves are quiet again.
TEST(CavityPage, AnInvalidNumberIsReportedOnceAndCancelDropsItSilently) {
    TCavityFixture f(3);
    TFMainDB& w = *f.window;
    TClientDataSet& t = f.Db().cdsCavity;
    f.ClickNavigator(w.dnCavity, nbFirst);
    f.ClickCell(w.dbgCavity, w.dbgCavity->CurrentRow(), 0);
    ASSERT_TRUE(w.dbgCavity->Focused());
    f.Type(w.dbgCavity, "abc");
    f.Key(w.dbgCavity, Qt::Key_Down);
    ASSERT_EQ(f.Messages().size(), 1u);
    EXPECT_EQ(f.Messages()[0], "'abc' is not a valid floating point value for field 'Z'");
    EXPECT_EQ(t.RecNo(), 1);  // the refused cell holds the row
    f.dialogs.Messages.clear();
    f.ClickNavigator(w.dnCavity, nbCancel);
    EXPECT_TRUE(w.dbgCavity->Focused());
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(Column(t, "Z"), (std::vector<double>{1, 2, 3}));
    f.Key(w.dbgCavity, Qt::Key_Down);
    f.Key(w.dbgCavity, Qt::Key_Tab);
    f.Key(w.dbgCavity, Qt::Key_Up);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(w.dbgCavity->SelectedIndex(), 1);

    // The same in a new row, left by a click on another row and by Tab.
    f.ClickNavigator(w.dnCavity, nbInsert);
    f.ClickCell(w.dbgCavity, w.dbgCavity->CurrentRow(), 0);
    f.Type(w.dbgCavity, "abc");
    f.Key(w.dbgCavity, Qt::Key_Tab);
    EXPECT_EQ(f.Messages().size(), 1u);
    f.dialogs.Messages.clear();
    f.ClickNavigator(w.dnCavity, nbCancel);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_EQ(Column(t, "Z"), (std::vector<double>{1, 2, 3}));
    f.Key(w.dbgCavity, Qt::Key_Down);
    f.Key(w.dbgCavity, Qt::Key_Up);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});

    // Left by a click on another row's cell.
    f.Type(w.dbgCavity, "abc");
    auto* view = static_cast<QTableView*>(w.dbgCavity->Widget());
    const QPoint third =
        view->viewport()->mapTo(view, view->visualRect(view->model()->index(2, 0)).center());
    f.Click(w.dbgCavity, third);
    EXPECT_EQ(f.Messages().size(), 1u);
    f.dialogs.Messages.clear();
    f.ClickNavigator(w.dnCavity, nbCancel);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    f.Click(w.dbgCavity, third);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(Column(t, "Z"), (std::vector<double>{1, 2, 3}));
}

// The navigator's "+" hands the new row to the keyboard: the grid has the focus in the row's
// first cell, so that what is typed next goes there.
TEST(CavityPage, ANewRowOfTheNavigatorTakesTheFocusInItsFirstCell) {
    TCavityFixture f(2);
    TFMainDB& w = *f.window;
    f.ClickNavigator(w.dnCavity, nbFirst);
    f.ClickCell(w.dbgCavity, w.dbgCavity->CurrentRow(), 1);
    f.Click(w.DBEdit3);
    f.ClickNavigator(w.dnCavity, nbInsert);
    EXPECT_EQ(f.Db().cdsCavity.State(), dsInsert);
    EXPECT_TRUE(w.dbgCavity->Focused());
    EXPECT_EQ(w.dbgCavity->SelectedIndex(), w.dbgCavity->VisibleColumn(0)->Index());
    TUserInput::Key(&w, Qt::Key_5, "5");
    TUserInput::Key(&w, Qt::Key_Tab);
    TUserInput::Key(&w, Qt::Key_1, "1");
    f.ClickNavigator(w.dnCavity, nbPost);
    EXPECT_EQ(Column(f.Db().cdsCavity, "Z"), (std::vector<double>{5, 1, 2}));
}

// The colour the profile plot shows at a point of the profile's plane.
TColor PlotColorAt(TCustomChart& chart, double z, double y) {
    TBitmap shot(chart.Width(), chart.Height());
    chart.PaintTo(shot, 0, 0);
    return shot.Canvas()->Pixel(chart.BottomAxis()->PixelOfValue(z),
                                chart.LeftAxis()->PixelOfValue(y));
}

// What posts the dataset row (Z0 or Y0 left after an edit, a new generatrix row cancelled by
// Esc or by the navigator) leaves the user's generatrix row current: the grid's cursor, the
// position shown below it and the red highlight stay on row 3.
TEST(CavityPage, PostingTheDatasetRowKeepsTheUsersGeneratrixRow) {
    const struct {
        const char* what;
        std::function<void(TCavityFixture&)> act;
    } cases[] = {
        {"Z0 left after an edit",
         [](TCavityFixture& f) {
             TUserInput::Type(f.window->DBEdit3, "-0.5");
             f.Click(f.window->DBEdit4);
             f.window->DBEdit4->SetFocus();
         }},
        {"Y0 left after an edit",
         [](TCavityFixture& f) {
             TUserInput::Type(f.window->DBEdit4, "0.25");
             f.Click(f.window->DBEdit3);
             f.window->DBEdit3->SetFocus();
         }},
        {"new row cancelled with Esc",
         [](TCavityFixture& f) {
             f.ClickNavigator(f.window->dnCavity, nbInsert);
             ASSERT_EQ(f.Db().cdsCavity.State(), dsInsert);
             TUserInput::Key(f.window, Qt::Key_Escape);
         }},
        {"new row cancelled by the navigator",
         [](TCavityFixture& f) {
             f.ClickNavigator(f.window->dnCavity, nbInsert);
             ASSERT_EQ(f.Db().cdsCavity.State(), dsInsert);
             f.ClickNavigator(f.window->dnCavity, nbCancel);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TCavityFixture f(4);  // nodes (1, 1) .. (4, 1) after the start node (0, 0)
        TFMainDB& w = *f.window;
        QApplication::setActiveWindow(w.Widget());
        f.Click(w.cbHighlight, QPoint(6, w.cbHighlight->Height() / 2));
        auto* view = static_cast<QTableView*>(w.dbgCavity->Widget());
        f.Click(w.dbgCavity, view->viewport()->mapTo(
                                 view, view->visualRect(view->model()->index(2, 0)).center()));
        ASSERT_EQ(w.sbCavity->SimpleText(), "Record 3 of 4");
        ASSERT_EQ(PlotColorAt(*w.chCavity, 2.5, 1), clRed);
        c.act(f);
        EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);  // the dataset row was posted
        EXPECT_EQ(w.sbCavity->SimpleText(), "Record 3 of 4");
        EXPECT_EQ(view->currentIndex().row(), 2);
        EXPECT_EQ(PlotColorAt(*w.chCavity, 2.5, 1), clRed);    // surface 3, from node 2 to 3
        EXPECT_NE(PlotColorAt(*w.chCavity, 0.5, 0.5), clRed);  // surface 1
    }
}

// The start node (Z0, Y0) is the first node of the profile: when the user moves it, the
// temperature points keep their Xi and move along the new profile, as they do when a generatrix
// row is posted or deleted; the temperature grid shows their new Z and Y.
TEST(CavityPage, TemperaturePointsFollowAMovedStartNode) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cylinder");
    // Start node (0, 1), then (2, 1) and (2, 0): 3 long.
    ReplaceGeneratrix(f.Db(), {{0, 1}, {{2, 1}, {2, 0}}});
    TUserInput::ClickTab(w.tsCavity);
    TClientDataSet& t = f.Db().cdsTemperatures;
    t.Append();
    t.FieldByName("Xi")->SetAsFloat(0.25);
    t.FieldByName("T")->SetAsFloat(900);
    t.Post();
    PostIfEditing(f.Db().cdsMain);
    ASSERT_NEAR(t.FieldByName("Z")->AsFloat(), 0.75, 1e-12);
    // Z0 typed as -2 and left: the cylinder now runs from -2 to 2, the profile is 5 long, and a
    // quarter of it ends at z = -0.75.
    TUserInput::Type(w.DBEdit3, "-2");
    f.Click(w.DBEdit4);
    ASSERT_EQ(f.Db().cdsMain.State(), dsBrowse);
    ASSERT_EQ(f.Db().cdsMain.FieldByName("Z0")->AsFloat(), -2);
    t.First();
    EXPECT_NEAR(t.FieldByName("Z")->AsFloat(), -0.75, 1e-12);
    EXPECT_NEAR(t.FieldByName("R")->AsFloat(), 1, 1e-12);
    EXPECT_EQ(t.FieldByName("isf")->AsInteger(), 1);
    // Where the user reads it: the Z column of the temperature grid.
    TUserInput::ClickTab(w.tsTemperature);
    auto* view = static_cast<QTableView*>(w.dbgT->Widget());
    EXPECT_EQ(view->model()->index(0, 1).data().toString().toStdString(), "-0.7500");
}

TEST(CavityPage, TheLastColumnFillsTheGridBut40Pixels) {
    TCavityFixture f(2);
    TFMainDB& w = *f.window;
    for (int width : {900, 820, 1100}) {
        w.SetBounds(0, 0, width, 650);
        w.FormResize();
        TDBGridColumns& c = *w.dbgCavity->Columns();
        EXPECT_EQ(c[3]->Width(), w.dbgCavity->Width() - 72 - 72 - 75 - 40) << width;
    }
}

TEST(CavityPage, GeneratrixFileAndTemperaturePointsFollowingTheProfile) {
    TCavityFixture f(0);
    TFMainDB& w = *f.window;
    const std::string file = f.dir.File("g.txt");
    {
        std::ofstream out(file, std::ios::binary);
        out << GeneratrixFileBytes({{0, 1}, {{2, 1}, {2, 0}}});
    }
    f.dialogs.FileAnswers.push_back({file});
    f.Click(w.btnLoadGeneratrix);
    EXPECT_EQ(f.dialogs.FileRequests[0].Title,
              "KAVRI320: Load Generatrix Coordinates (Z, Y) from Text File");
    EXPECT_EQ(Column(f.Db().cdsCavity, "Z"), (std::vector<double>{2, 2}));
    EXPECT_EQ(f.Db().cdsMain.FieldByName("R0")->AsFloat(), 1);
    EXPECT_TRUE(f.Messages().empty());

    // A point a quarter of the way along the profile (length 3), then the last node deleted:
    // the point keeps its Xi and moves with the shorter profile.
    TClientDataSet& t = f.Db().cdsTemperatures;
    t.Append();
    t.FieldByName("Xi")->SetAsFloat(0.25);
    t.FieldByName("T")->SetAsFloat(900);
    t.Post();
    f.ClickNavigator(w.dnCavity, nbLast);
    f.ClickNavigator(w.dnCavity, nbDelete);  // asked "Delete record?", answered Yes
    ASSERT_EQ(f.Db().cdsCavity.RecordCount(), 1);
    EXPECT_NEAR(t.FieldByName("Z")->AsFloat(), 0.5, 1e-12);
    EXPECT_NEAR(t.FieldByName("R")->AsFloat(), 1, 1e-12);
    EXPECT_EQ(t.FieldByName("isf")->AsInteger(), 1);
}

// A profile exchanged with another program need not end in ".txt": the user shows all files and
// picks it, and that file is the one loaded: neither "Cannot open file .../profile.txt" nor, when
// a profile.txt lies beside it, that other file without a word.
TEST(CavityPage, TheFileChosenWithoutAnExtensionIsTheOneLoaded) {
    TCavityFixture f(0);
    TFMainDB& w = *f.window;
    const std::string chosen = f.dir.File("profile");
    std::ofstream(chosen, std::ios::binary) << GeneratrixFileBytes({{0, 1}, {{2, 1}, {2, 0}}});
    f.dialogs.FileAnswers.push_back({chosen, 2});  // "All Files (*.*)"
    f.Click(w.btnLoadGeneratrix);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_EQ(Column(f.Db().cdsCavity, "Z"), (std::vector<double>{2, 2}));

    // Beside a file of the same name with the extension, the one chosen still wins.
    std::ofstream(chosen + ".txt", std::ios::binary) << GeneratrixFileBytes({{0, 5}, {{7, 5}}});
    std::ofstream(chosen, std::ios::binary) << GeneratrixFileBytes({{0, 1}, {{3, 1}, {3, 0}}});
    f.dialogs.FileAnswers.push_back({chosen, 2});
    f.Click(w.btnLoadGeneratrix);  // asked whether to erase the rows: Yes
    EXPECT_EQ(Column(f.Db().cdsCavity, "Z"), (std::vector<double>{3, 3}));
    EXPECT_EQ(f.Db().cdsMain.FieldByName("R0")->AsFloat(), 1);
}

TEST(SurfaceRangeDialogs, DeleteRanges) {
    const struct {
        int item, current, from, to;
        std::vector<double> left;
    } cases[] = {
        {riFirstToCurrent, 3, 0, 0, {4, 5}},
        {riCurrentToLast, 3, 0, 0, {1, 2}},
        {riFromTo, 1, 2, 4, {1, 5}},
    };
    for (const auto& c : cases) {
        TCavityFixture f(5);
        f.Db().cdsCavity.SetRecNo(c.current);
        TFDelete d(nullptr, f.Db());
        d.Show();
        EXPECT_EQ(d.Caption(), "KAVRI320: Delete Generatrix Nodes");
        EXPECT_EQ(d.StatusBar1->Panels()->Items(0)->Text(), "Cylinder: 5 surfaces");
        EXPECT_EQ(d.rgSurfaces->ItemIndex(), riAll);
        f.ClickRadio(d.rgSurfaces, c.item);
        EXPECT_EQ(d.gbSurfaces->Visible(), c.item == riFromTo);
        if (c.item == riFromTo) {
            d.seFrom->SetValue(c.from);
            d.seTo->SetValue(c.to);
        }
        f.Click(d.btnOK);
        EXPECT_EQ(Column(f.Db().cdsCavity, "D"), c.left);
        EXPECT_FALSE(d.Visible());
        EXPECT_EQ(d.StatusBar1->Panels()->Items(1)->Text(), " Done.");
    }
    TCavityFixture f(5);
    TFDelete d(nullptr, f.Db());
    d.Show();
    f.ClickRadio(d.rgSurfaces, riFromTo);
    d.seFrom->SetValue(4);
    d.seTo->SetValue(2);
    f.Click(d.btnOK);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Incorrect node numbers: from 4 to 2"});
    EXPECT_EQ(f.Db().cdsCavity.RecordCount(), 5);
    EXPECT_FALSE(d.Visible());
}

TEST(SurfaceRangeDialogs, AssignChecksItsValuesAndEraseEmpties) {
    TCavityFixture f(3);
    TFAssignED a(nullptr, f.Db());
    a.Show();
    EXPECT_EQ(a.StatusBar1->Panels()->Items(0)->Text(), "Cylinder: 3 surfaces");
    f.Type(a.edEmissivity, "1.0001");
    f.Type(a.edDiffusity, "0");
    f.Click(a.btnOK);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Emissivity must be from 0 to 1"});
    EXPECT_TRUE(a.Visible());
    f.Retype(a.edEmissivity, "1");
    f.Click(a.btnOK);
    EXPECT_FALSE(a.Visible());
    EXPECT_EQ(Column(f.Db().cdsCavity, "Emissivity"), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(Column(f.Db().cdsCavity, "Diffusity"), (std::vector<double>{0, 0, 0}));

    TFEraseED e(nullptr, f.Db());
    e.Show();
    EXPECT_EQ(e.Caption(), "KAVRI320: Erase Emissivity and Diffusity");
    f.Click(e.btnOK);
    EXPECT_EQ(Column(f.Db().cdsCavity, "Emissivity"), (std::vector<double>{-1, -1, -1}));
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
}

// Enter presses the button that has the keyboard focus, as on every desktop: a user who tabs to
// Cancel and presses Enter leaves the surfaces as they were. Each dialog is opened modal by its
// button on the page, as the program opens it (a modal result closes only a modal window).
TEST(SurfaceRangeDialogs, EnterOnTheFocusedCancelButtonChangesNothing) {
    TCavityFixture f(3);
    TFMainDB& w = *f.window;
    AssignSurfaceValues(f.Db(), {1, 3}, 0.5, 1);
    for (TButton* button : {w.btnEraseED, w.btnAssignED, w.btnDeleteZY}) {
        SCOPED_TRACE(button->Caption());
        TModalResult result = mrNone;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* d = dynamic_cast<TFSurfaceRange*>(
                ControlOfToolkitWidget(QApplication::activeModalWidget()));
            if (!d || !d->Visible()) return;
            timer.stop();
            if (auto* a = dynamic_cast<TFAssignED*>(d)) {
                f.Type(a->edEmissivity, "1");
                f.Type(a->edDiffusity, "0");
            }
            ASSERT_TRUE(TUserInput::TabTo(d->btnCancel));
            TUserInput::Enter(d);
            result = d->ModalResult();  // what ends the dialog's modal loop
            if (result == mrNone) d->SetModalResult(mrAbort);
        });
        timer.start(0);
        f.Click(button);
        EXPECT_EQ(result, mrCancel);
    }
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_EQ(Column(f.Db().cdsCavity, "Emissivity"), (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_EQ(Column(f.Db().cdsCavity, "Diffusity"), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(f.Db().cdsCavity.RecordCount(), 3);
}

}  // namespace

namespace {
// A larger window goes to the profile and the temperature plots: the controls below them keep
// their size.
TEST(CavityPage, TheProfileTakesTheRoomOfALargerWindow) {
    TCavityFixture f(2);
    TFMainDB& w = *f.window;
    const int chart = w.chCavity->Height(), grid = w.dbgCavity->Height();
    w.Widget()->resize(w.Width() + 400, w.Height() + 300);
    EXPECT_EQ(w.chCavity->Height(), chart + 300);
    EXPECT_EQ(w.chCavity->Width(), w.tsCavity->ClientWidth());
    EXPECT_EQ(w.dbgCavity->Height(), grid);
    // The temperature page's plots the same.
    TUserInput::ClickTab(w.tsTemperature);
    const int plots = w.pcT->Height(), points = w.dbgT->Height();
    w.Widget()->resize(w.Width(), w.Height() + 100);
    EXPECT_EQ(w.pcT->Height(), plots + 100);
    EXPECT_EQ(w.dbgT->Height(), points);
}

// The window's other parts the same way: on each page and in the frame, a grid takes the room a
// larger window gives below it, the controls under it move down (a page's status bar spans its
// bottom), the close button keeps to the right, and the buttons and the kind's picture beside a
// grid stay where they are.
TEST(MainWindowPages, EachPagesControlsFollowALargerWindow) {
    TCavityFixture f(2);
    TFMainDB& w = *f.window;
    constexpr int dx = 400, dy = 300;
    struct TCase {
        const char* Name;
        TTabSheet* Page;  // null: the frame
        TControl* Control;
        int Left, Top, Width, Height;  // what each gains
    };
    const TCase cases[] = {
        {"datasets grid", nullptr, w.dbgDatasets, 0, 0, 0, dy},
        {"datasets navigator", nullptr, w.dbnDatasets, 0, dy, 0, 0},
        {"datasets position", nullptr, w.sbDatasets, 0, dy, 0, 0},
        {"comments", nullptr, w.dbmDatasets, 0, dy, 0, 0},
        {"compute", nullptr, w.btnCompute, 0, 0, 0, 0},
        {"close", nullptr, w.btnClose, dx, 0, 0, 0},
        {"viewing conditions grid", w.tsVC, w.dbgVC, 0, 0, dx, dy},
        {"viewing conditions navigator", w.tsVC, w.dbnVC, 0, dy, 0, 0},
        {"viewing conditions position", w.tsVC, w.sbVC, 0, dy, 0, 0},
        {"kind picture", w.tsVC, w.pcVCTop, 0, 0, 0, 0},
        {"clear conditions", w.tsVC, w.btnClearVC, 0, 0, 0, 0},
        {"wavelengths grid", w.tsW, w.dbgW, 0, 0, 0, dy},
        {"wavelengths navigator", w.tsW, w.dbnW, 0, dy, 0, 0},
        {"wavelengths position", w.tsW, w.sbW, 0, dy, 0, 0},
        {"clear wavelengths", w.tsW, w.btnClearW, 0, 0, 0, 0},
    };
    auto bounds = [](const TControl* c) {
        return TRect{c->Left(), c->Top(), c->Left() + c->Width(), c->Top() + c->Height()};
    };
    const int width = w.Width(), height = w.Height();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Page) TUserInput::ClickTab(c.Page);
        const TRect before = bounds(c.Control);
        w.Widget()->resize(width + dx, height + dy);
        const TRect after = bounds(c.Control);
        EXPECT_EQ(after.Left - before.Left, c.Left);
        EXPECT_EQ(after.Top - before.Top, c.Top);
        EXPECT_EQ(after.Width() - before.Width(), c.Width);
        EXPECT_EQ(after.Height() - before.Height(), c.Height);
        w.Widget()->resize(width, height);
        EXPECT_EQ(bounds(c.Control), before);
    }
}

// The numbers typed into the range and left by Tab: Erase refuses a range that runs backwards
// and closes; Delete asks before it deletes, and a No leaves every row.
TEST(SurfaceRangeDialogs, TypedRangesAreRefusedOrConfirmed) {
    TCavityFixture f(5);
    TFEraseED d(nullptr, f.Db());
    d.Show();
    TUserInput::Activate(&d);
    f.ClickRadio(d.rgSurfaces, riFromTo);
    TUserInput::TypeAndTab(d.seFrom, "4");
    TUserInput::TypeAndTab(d.seTo, "2");
    f.Click(d.btnOK);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Incorrect surface numbers: from 4 to 2"});
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(Column(f.Db().cdsCavity, "Emissivity").size(), 5u);

    TFDelete del(nullptr, f.Db());
    del.Show();
    TUserInput::Activate(&del);
    f.ClickRadio(del.rgSurfaces, riFromTo);
    TUserInput::TypeAndTab(del.seTo, "5");
    TUserInput::TypeAndTab(del.seFrom, "3");
    f.dialogs.Messages.clear();
    f.dialogs.Answers.push_back(mrNo);
    f.Click(del.btnOK);
    ASSERT_EQ(f.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.dialogs.Messages[0].Text, "All records from 3 to 5 will be deleted\rContinue?");
    EXPECT_EQ(f.Db().cdsCavity.RecordCount(), 5);
    EXPECT_FALSE(del.Visible());
}

// One row is one surface; a text that is no number is refused whatever it holds, and Enter in
// an edit runs OK.
TEST(SurfaceRangeDialogs, OneSurfaceHostileTextsAndEnter) {
    TCavityFixture f(1);
    TFAssignED a(nullptr, f.Db());
    a.Show();
    TUserInput::Activate(&a);
    EXPECT_EQ(a.StatusBar1->Panels()->Items(0)->Text(), "Cylinder: 1 surface");
    for (const char* bad : {"abc", "", "-", "1e400", "NaN", "INF", "1,5"}) {
        f.dialogs.Messages.clear();
        TUserInput::Type(a.edEmissivity, bad);
        TUserInput::Type(a.edDiffusity, "0.5");
        f.Click(a.btnOK);
        EXPECT_EQ(f.Messages(), std::vector<std::string>{"Invalid value for Emissivity"}) << bad;
        EXPECT_TRUE(a.Visible());
    }
    f.dialogs.Messages.clear();
    TUserInput::Type(a.edEmissivity, "1e-400");
    TUserInput::Type(a.edDiffusity, "-0");
    TUserInput::Enter(a.edDiffusity);
    EXPECT_TRUE(f.Messages().empty()) << f.Messages()[0];
    EXPECT_FALSE(a.Visible());
    EXPECT_EQ(Column(f.Db().cdsCavity, "Emissivity"), std::vector<double>{0});
}

}  // namespace

namespace {

// The profile's chart edited as the workbench edits it, by a double-click: the editor opens on
// its series list with the first series chosen, and the first key the user presses acts there
// (Down chooses the next series).
TEST(CavityPage, TheFirstKeyInTheProfilesChartEditorMovesInItsSeriesList) {
    TScratchSettings settings;  // the editor writes its options on closing
    TCavityFixture f(2);
    TFMainDB& w = *f.window;
    int chosen = -2;
    std::string focus;
    w.ce->OnShow = [&](TObject* sender) {
        auto* form = static_cast<TChartEditForm*>(sender);
        form->OnShow = [&, form](TObject*) {
            QTimer::singleShot(0, [&, form] {
                if (!TUserInput::Activate(form)) return;
                TUserInput::Key(form, Qt::Key_Down);
                chosen = form->LBSeries->ItemIndex();
                QWidget* fw = QApplication::focusWidget();
                focus = fw ? fw->metaObject()->className() : "none";
                if (TControl* c = ControlOfToolkitWidget(fw)) focus += " " + c->Name();
                f.Click(form->BClose);
            });
        };
    };
    TUserInput().DoubleClick(w.chCavity, QPoint(w.chCavity->Width() / 2, w.chCavity->Height() / 2));
    EXPECT_EQ(chosen, 1) << focus;
}

}  // namespace

namespace {

// A profile is saved with "Save As..." only to a file "Load" takes back. The load refuses a file
// past 201 lines ("Too many points: 202>201"), the start node and 200 rows, while the dataset
// holds up to 202 rows and a computation takes 201: a profile of 200 rows comes back from its
// file; a longer one is refused at once, before a file is asked for, and no file is written.
TEST(CavityPage, SaveAsWritesOnlyAProfileThatLoadsBackFromItsFile) {
    for (int rows : {200, 201, 202}) {
        SCOPED_TRACE(rows);
        TCavityFixture f(rows);
        TFMainDB& w = *f.window;
        const std::string file = f.dir.File("profile.txt");
        f.dialogs.FileAnswers.push_back({file});
        f.Click(w.btnSaveGeneratrix);
        std::vector<double> z;
        for (int i = 1; i <= rows; ++i) z.push_back(i);
        if (rows > 200) {
            EXPECT_EQ(f.Messages(), std::vector<std::string>{
                                        "A generatrix of " + std::to_string(rows) +
                                        " rows cannot be written: its file holds the start node "
                                        "and at most 200 rows, and a longer one could not be "
                                        "read back."});
            EXPECT_TRUE(f.dialogs.FileRequests.empty());
            EXPECT_FALSE(std::ifstream(file).good());
            EXPECT_EQ(Column(f.Db().cdsCavity, "Z"), z);  // the profile stays as it was
            continue;
        }
        ASSERT_TRUE(f.Messages().empty());
        ReplaceGeneratrix(f.Db(), {{0, 0}, {{1, 1}, {1, 0.5}}});
        f.dialogs.Messages.clear();
        f.dialogs.FileAnswers.push_back({file});
        f.Click(w.btnLoadGeneratrix);
        EXPECT_EQ(Column(f.Db().cdsCavity, "Z"), z);
        const std::vector<std::string> asked{
            "All existing generatrix coordinates will be "
            "erased.\rContinue?"};
        EXPECT_EQ(f.Messages(), asked);
    }
}

}  // namespace
