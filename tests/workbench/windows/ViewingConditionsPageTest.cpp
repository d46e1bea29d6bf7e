// The Viewing Conditions page and its two regular dialogs, driven by clicks and keys.
#include <QApplication>
#include <QImage>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <fstream>
#include <set>

#include "engine/CavityOutline.h"
#include "engine/Loaders.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/StatusBar.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/GeneratrixFile.h"
#include "workbench/ProfileEdits.h"
#include "workbench/windows/RegularVCDialogs.h"
#include "workbench/windows/SurfaceRangeDialogs.h"

namespace {

std::vector<std::string> Titles(TDBGrid* grid) {
    std::vector<std::string> titles;
    for (int i = 0; i < grid->Columns()->Count(); ++i)
        titles.push_back(grid->Columns()->Items(i)->Title()->Caption());
    return titles;
}

std::vector<std::vector<double>> Rows(TClientDataSet& t, int fields) {
    std::vector<std::vector<double>> rows;
    for (t.First(); !t.Eof(); t.Next()) {
        rows.emplace_back();
        for (int p = 0; p < fields; ++p) rows.back().push_back(t.Fields(p)->AsFloat());
    }
    return rows;
}

// The pixels of the drawing's ray colour in what the control shows.
int RayPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(30, 90, 220);
    return count;
}

struct TVCFixture : TMainWindowFixture {
    TVCFixture() {
        Start();
        InsertDataset("Cylinder");
        TUserInput::ClickTab(window->tsVC);
        dialogs.Messages.clear();
    }
};

TEST(ViewingConditionsPage, ChoosingAKindPostsItAndRebuildsTheGrid) {
    TVCFixture f;
    TFMainDB& w = *f.window;
    EXPECT_EQ(Titles(w.dbgVC), (std::vector<std::string>{"YB", "RB"}));
    EXPECT_EQ(w.pEE->Caption(), "Normal Effective Emissivity");
    EXPECT_EQ(w.sbVC->SimpleText(), "Dataset is empty");

    f.ClickRadio(w.dbrgVC, 1);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
    EXPECT_EQ(f.Db().cdsMain.FieldByName("ViewIndex")->AsInteger(), 1);
    EXPECT_EQ(Titles(w.dbgVC), (std::vector<std::string>{"ZB", "RB", "b"}));
    EXPECT_EQ(w.pEE->Caption(), "Directional Effective Emissivity");
    EXPECT_EQ(w.pcVCTop->ActivePageIndex(), 1);
    TClientDataSet& vc1 = f.Db().cdsVC1;
    vc1.Append();
    vc1.FieldByName("ZB")->SetAsFloat(1);
    vc1.Post();
    EXPECT_EQ(w.sbVC->SimpleText(), "Record 1 of 1");

    f.ClickRadio(w.dbrgVC, 4);
    EXPECT_EQ(Titles(w.dbgVC), (std::vector<std::string>{"Xi", "Z", "Y", "Surface #"}));
    EXPECT_TRUE(w.dbgVC->Columns()->Items(3)->ReadOnly());
    EXPECT_EQ(w.dbgVC->Columns()->Items(3)->Width(), 61);
    f.ClickRadio(w.dbrgVC, 3);
    f.ClickRadio(w.dbrgVC, 1);
    EXPECT_EQ(vc1.RecordCount(), 1);  // the other kinds' rows stay

    // Clear asks, and an empty table asks nothing.
    f.Click(w.btnClearVC);
    EXPECT_TRUE(vc1.IsEmpty());
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{"All Viewing Conditions will be erased.\rContinue?"});
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
    f.Click(w.btnClearVC);
    EXPECT_EQ(f.Messages().size(), 1u);
}

// Every kind, chosen with a click, brings up a page that shows a drawing of its own: rays drawn,
// and no two kinds alike.
TEST(ViewingConditionsPage, EachKindShowsItsOwnPicture) {
    TVCFixture f;
    TFMainDB& w = *f.window;
    std::set<std::vector<uchar>> shown;
    for (int kind : {1, 2, 3, 4, 0}) {
        f.ClickRadio(w.dbrgVC, kind);
        ASSERT_EQ(w.pcVCTop->ActivePageIndex(), kind);
        const QImage image =
            w.pcVCTop->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(RayPixels(image), 100) << "kind " << kind;
        shown.insert(
            std::vector<uchar>(image.constBits(), image.constBits() + image.sizeInBytes()));
    }
    EXPECT_EQ(shown.size(), 5u);
}

// The profile missing, then the viewing conditions: each is told, and nothing opens.
TEST(ViewingConditionsPage, TargetingStopsAtTheFirstLoaderThatFails) {
    TVCFixture f;
    TFMainDB& w = *f.window;
    bool opened = false;
    w.ShowTargetingView = [&] { opened = true; };
    // No profile yet: told as Compute tells it.
    f.Click(w.btnTargeting);
    EXPECT_EQ(f.Messages(),
              std::vector<std::string>{
                  "Dataset 'Cylinder':\rInsufficient number of nodes in cavity generatrix (0)"});
    EXPECT_FALSE(opened);
    f.dialogs.Messages.clear();
    // A cylinder from its bottom's centre to the lip of its aperture.
    ReplaceGeneratrix(f.Db(), {{0, 0}, {{0, 1}, {2, 1}, {2, 0.5}}});
    f.Click(w.btnTargeting);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"No Viewing Conditions are Specified"});
    EXPECT_FALSE(opened);
    f.Db().cdsVC0.Append();
    f.Db().cdsVC0.FieldByName("YB")->SetAsFloat(0);
    f.Db().cdsVC0.FieldByName("RB")->SetAsFloat(0.5);
    f.Db().cdsVC0.Post();
    f.dialogs.Messages.clear();
    f.Click(w.btnTargeting);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{});
    EXPECT_TRUE(opened);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
}

TEST(RegularVCDialog, DirectionalAngleVaryingAndDuplicatesDroppedSilently) {
    TVCFixture f;
    TFRegularVC d(nullptr, f.Db(), 1);
    d.Show();
    EXPECT_EQ(d.Caption(), "KAVRI320: Regular Viewing Conditions");
    EXPECT_EQ(d.StatusBar1->SimpleText(), "Directional Effective Emissivity");
    EXPECT_FALSE(d.edMax[0]->Visible());  // ZB fixed
    EXPECT_TRUE(d.edMax[2]->Visible());   // b varies
    f.Type(d.edMin[0], "1");
    f.Type(d.edMin[1], "0.5");
    f.Type(d.edMin[2], "0");
    f.Type(d.edMax[2], "60");
    f.Retype(d.edN[2], "4");
    f.Click(d.btnAppenVC);
    f.Click(d.btnAppenVC);
    EXPECT_TRUE(f.Messages().empty());
    EXPECT_EQ(Rows(f.Db().cdsVC1, 3), (std::vector<std::vector<double>>{
                                          {1, 0.5, 0}, {1, 0.5, 20}, {1, 0.5, 40}, {1, 0.5, 60}}));
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);

    // Choosing ZB as the variable shows its range and hides b's.
    f.ClickRadio(d.rgVariables, 0);
    EXPECT_TRUE(d.edMax[0]->Visible());
    EXPECT_FALSE(d.edMax[2]->Visible());
    f.Click(d.btnAppenVC);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Invalid value for ZB max."});
    EXPECT_TRUE(d.Visible());
}

// Bounds the fields cannot hold, typed into the dialog: refused with the range the fields hold,
// and no row reaches the table (nor, through it, the database).
TEST(RegularVCDialog, BoundsBeyondTheFieldsAreRefused) {
    TVCFixture f;
    TFRegularVC d(nullptr, f.Db(), 0);
    d.Show();
    const std::string range =
        " must be 0 or, in absolute value, from 2.2250738585072E-308 to 1.79769313486232E308";
    const struct {
        const char *min, *max, *n, *message;
    } cases[] = {{"1e400", "1e401", "2", "YB min."},
                 {"1e300", "1e400", "3", "YB max."},
                 {"0", "1e-400", "2", "YB max."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        f.dialogs.Messages.clear();
        f.Retype(d.edMin[0], c.min);
        f.Retype(d.edMax[0], c.max);
        f.Retype(d.edN[0], c.n);
        f.Retype(d.edMin[1], "0");
        f.Click(d.btnAppenVC);
        EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message + range});
        EXPECT_EQ(f.Db().cdsVC0.RecordCount(), 0);
    }
}

TEST(RegularVCDialog, LocalHemisphericalPointsOverTheWholeProfile) {
    TVCFixture f;
    ReplaceGeneratrix(f.Db(), {{0, 1}, {{2, 1}, {2, 0}}});
    std::string message;
    ASSERT_TRUE(LoadCavityOutline(message)) << message;
    TFRegularVCLH d(nullptr, f.Db());
    d.Show();
    EXPECT_EQ(d.edXiFrom->Text(), "   0.000000");
    f.Click(d.cbAllSurfaces, QPoint(6, d.cbAllSurfaces->Height() / 2));
    EXPECT_FALSE(d.seFrom->Visible());
    EXPECT_EQ(d.seTo->Value(), 3);
    EXPECT_EQ(d.edXiTo->Text(), "   1.000000");
    d.seNP->SetValue(3);
    f.Click(d.btnAppend);
    EXPECT_TRUE(f.Messages().empty());
    TClientDataSet& t = f.Db().cdsVC4;
    const auto rows = Rows(t, 4);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], 1e-12);
    EXPECT_EQ(rows[1][0], 0.5);
    EXPECT_EQ(rows[2][0], 1 - 1e-12);
    EXPECT_NEAR(rows[1][1], 1.5, 1e-12);  // Z, Y and the surface follow from Xi
    EXPECT_NEAR(rows[1][2], 1, 1e-12);
    EXPECT_EQ(rows[1][3], 1);
    EXPECT_EQ(d.edNPTotal->Text(), "3");

    // More than 201 in all is refused, nothing added.
    d.seNP->SetValue(200);
    f.Click(d.btnAppend);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Too many points\rOnly 201 allowed"});
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(d.edNPTotal->Text(), "203");

    // A reversed range is refused before any total is counted: the total shown stays.
    f.Click(d.cbAllSurfaces, QPoint(6, d.cbAllSurfaces->Height() / 2));
    d.seFrom->SetValue(2);
    d.seTo->SetValue(1);
    d.seNP->SetValue(2);
    f.Click(d.btnAppend);
    EXPECT_EQ(f.Messages().back(), "Xi Starting Value must be less than Xi Ending Value");
    EXPECT_EQ(d.edNPTotal->Text(), "203");
    EXPECT_EQ(t.RecordCount(), 3);
}

// On a dataset without a profile, chosen after one with a profile was shown, a local-hemispherical
// point typed into the grid gets no Z, Y or surface and the regular dialog offers no points: none
// is placed on the other dataset's profile.
TEST(ViewingConditionsPage, PointsOfADatasetWithoutProfileTakeNoOtherProfile) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Without");
    f.InsertDataset("Profiled");
    ReplaceGeneratrix(f.Db(), {{0, 1}, {{2, 1}, {2, 0}}});
    TUserInput::ClickTab(w.tsCavity);  // the profile is drawn
    f.ClickCell(w.dbgDatasets, 1, 0);
    ASSERT_EQ(f.Db().cdsMainDatasetName->AsString(), "Without");
    TUserInput::ClickTab(w.tsVC);
    f.ClickRadio(w.dbrgVC, 4);
    f.Click(w.dbgVC);
    f.Key(w.dbgVC, Qt::Key_Insert);
    f.ClickCell(w.dbgVC, w.dbgVC->CurrentRow(), 0);
    f.Type(w.dbgVC, "0.5");
    f.Key(w.dbgVC, Qt::Key_Return);
    WhileShown<TFRegularVCLH>(
        &w, [&] { f.Click(w.btnRegularVC); },
        [&](TFRegularVCLH& d) {
            f.Click(d.cbAllSurfaces, QPoint(6, d.cbAllSurfaces->Height() / 2));
            f.Click(d.btnAppend);
            d.Close();
        });
    auto expectNoPlaces = [](TDBGrid* grid) {
        auto* view = static_cast<QTableView*>(grid->Widget());
        ASSERT_GT(view->model()->rowCount(), 0);
        for (int r = 0; r < view->model()->rowCount(); ++r)
            for (int c = 1; c <= 3; ++c)
                EXPECT_EQ(view->model()->index(r, c).data().toString().toStdString(), "")
                    << "row " << r << ", column " << c;
    };
    expectNoPlaces(w.dbgVC);
    // A temperature point typed on the same dataset is placed on no profile either.
    TUserInput::ClickTab(w.tsTemperature);
    f.Click(w.dbgT);
    f.Key(w.dbgT, Qt::Key_Insert);
    f.ClickCell(w.dbgT, w.dbgT->CurrentRow(), 0);
    f.Type(w.dbgT, "0.5");
    f.Key(w.dbgT, Qt::Key_Return);
    expectNoPlaces(w.dbgT);
}

// The text of a cell of a grid, as the grid shows it.
std::string CellText(TDBGrid* grid, int row, int column) {
    auto* view = static_cast<QTableView*>(grid->Widget());
    return view->model()->index(row, column).data().toString().toStdString();
}

// A cylinder of radius 1 from z = 0 to 2 closed by a disk, 3 long, its profile drawn; a
// local-hemispherical point typed into the grid and a temperature point at the same Xi, a quarter
// of the wall, both posted.
struct TVCQuarterPointsFixture : TMainWindowFixture {
    TFMainDB& w = Start();
    TClientDataSet& t = Db().cdsTemperatures;
    TClientDataSet& vc = Db().cdsVC4;

    TVCQuarterPointsFixture() {
        InsertDataset("Cylinder");
        ReplaceGeneratrix(Db(), {{0, 1}, {{2, 1}, {2, 0}}});
        TUserInput::ClickTab(w.tsCavity);
        TUserInput::ClickTab(w.tsVC);
        ClickRadio(w.dbrgVC, 4);
        Click(w.dbgVC);
        Key(w.dbgVC, Qt::Key_Insert);
        ClickCell(w.dbgVC, w.dbgVC->CurrentRow(), 0);
        Type(w.dbgVC, "0.25");
        Key(w.dbgVC, Qt::Key_Return);
        t.Append();
        t.FieldByName("Xi")->SetAsFloat(0.25);
        t.FieldByName("T")->SetAsFloat(900);
        t.Post();
        PostIfEditing(Db().cdsMain);
    }

    // The same cylinder moved to start at z = -2, loaded from a generatrix file on the Cavity page.
    void LoadGeneratrixFromZMinus2() {
        const std::string file = dir.File("moved.txt");
        std::ofstream(file, std::ios::binary) << GeneratrixFileBytes({{-2, 1}, {{2, 1}, {2, 0}}});
        dialogs.FileAnswers.push_back({file});
        Click(w.btnLoadGeneratrix);
    }
};

// A local-hemispherical point is the wall point at its Xi, as a temperature point is: when the
// profile changes, its Z, Y and surface follow, as the temperature point at the same Xi does (the
// engine launches its rays from the stored Z, Y and surface).
TEST(ViewingConditionsPage, LocalHemisphericalPointsFollowAChangedProfile) {
    TVCQuarterPointsFixture f;
    TFMainDB& w = f.w;
    TClientDataSet &t = f.t, &vc = f.vc;
    ASSERT_EQ(vc.RecordCount(), 1);
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_NEAR(vc.FieldByName("Z")->AsFloat(), 0.75, 1e-12);  // a quarter of 3 along the wall

    // The closing disk goes: the profile is the cylinder alone, 2 long.
    TUserInput::ClickTab(w.tsCavity);
    f.ClickNavigator(w.dnCavity, nbLast);
    f.ClickNavigator(w.dnCavity, nbDelete);  // asked "Delete record?", answered Yes
    ASSERT_EQ(f.Db().cdsCavity.RecordCount(), 1);
    EXPECT_NEAR(t.FieldByName("Z")->AsFloat(), 0.5, 1e-12);

    TUserInput::ClickTab(w.tsVC);
    vc.First();
    EXPECT_NEAR(vc.FieldByName("Z")->AsFloat(), 0.5, 1e-12);
    EXPECT_NEAR(vc.FieldByName("R")->AsFloat(), 1, 1e-12);
    EXPECT_EQ(vc.FieldByName("isf")->AsInteger(), 1);
    // Where the user reads it: the grid's Z column.
    EXPECT_EQ(CellText(w.dbgVC, 0, 1), "0.5");
}

}  // namespace

namespace {

// A local-hemispherical point and a temperature point at a quarter of the cylinder's wall, then
// the profile changed by the user another way than through a generatrix row: Z0 or Y0 typed on
// the Cavity page and left, or a generatrix file loaded. Both points move along the new profile:
// with Z0 = -2 the cylinder is 5 long with its disk and a quarter of it ends at z = -0.75; with
// Y0 = 2 the first wall is a cone from (0, 2) to (2, 1), 5^0.5 long, and a quarter of the profile
// (5^0.5 + 1) lies on it, at the share (5^0.5 + 1) / (4 5^0.5) of its length.
TEST(ViewingConditionsPage, LocalHemisphericalPointsFollowAMovedStartNodeOrALoadedProfile) {
    const double cone = std::sqrt(5.0), share = 0.25 * (cone + 1) / cone;
    const struct {
        const char* way;
        double z, y;
    } ways[] = {{"Z0 typed", -0.75, 1},
                {"Y0 typed", 2 * share, 2 - share},
                {"generatrix loaded", -0.75, 1}};
    for (const auto& c : ways) {
        const std::string way = c.way;
        SCOPED_TRACE(way);
        TVCQuarterPointsFixture f;
        TFMainDB& w = f.w;
        TClientDataSet &t = f.t, &vc = f.vc;
        ASSERT_EQ(vc.RecordCount(), 1);
        ASSERT_NEAR(vc.FieldByName("Z")->AsFloat(), 0.75, 1e-12);

        TUserInput::ClickTab(w.tsCavity);
        if (way == "Z0 typed") {
            TUserInput::Type(w.DBEdit3, "-2");
            f.Click(w.DBEdit4);
        } else if (way == "Y0 typed") {
            TUserInput::Type(w.DBEdit4, "2");
            f.Click(w.DBEdit3);
        } else {
            f.LoadGeneratrixFromZMinus2();
        }
        t.First();
        EXPECT_NEAR(t.FieldByName("Z")->AsFloat(), c.z, 1e-12);
        EXPECT_NEAR(t.FieldByName("R")->AsFloat(), c.y, 1e-12);
        TUserInput::ClickTab(w.tsVC);
        vc.First();
        EXPECT_NEAR(vc.FieldByName("Z")->AsFloat(), c.z, 1e-12);
        EXPECT_NEAR(vc.FieldByName("R")->AsFloat(), c.y, 1e-12);
        EXPECT_EQ(vc.FieldByName("isf")->AsInteger(), 1);
    }
}

}  // namespace

namespace {

// The profile changed by a generatrix file loaded or by the last node deleted with the Delete
// dialog: the temperature point and the local-hemispherical point at a quarter of the wall move
// along the new profile, and are posted with it. A Cancel on the datasets navigator right after
// must not take the points back to their places on the old profile while the new profile stays:
// their stored Z, Y and surface, from which the engine starts its rays, would no longer lie at
// their Xi.
TEST(ViewingConditionsPage, PointsPlacedOnALoadedOrCutProfileStayThereAfterACancel) {
    const struct {
        const char* way;
        double z;
        const char* shown;  // in the temperature grid's Z column
        int rows;           // of the new profile
    } ways[] = {{"generatrix loaded", -0.75, "-0.7500", 2},
                {"last node deleted", 0.5, "0.5000", 1}};
    for (const auto& c : ways) {
        const std::string way = c.way;
        SCOPED_TRACE(way);
        TVCQuarterPointsFixture f;
        TFMainDB& w = f.w;
        TClientDataSet &t = f.t, &vc = f.vc;
        ASSERT_NEAR(vc.FieldByName("Z")->AsFloat(), 0.75, 1e-12);

        TUserInput::ClickTab(w.tsCavity);
        if (way == "generatrix loaded") {
            f.LoadGeneratrixFromZMinus2();
        } else {
            f.ClickNavigator(w.dnCavity, nbLast);
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout, [&] {
                auto* d = dynamic_cast<TFDelete*>(
                    ControlOfToolkitWidget(QApplication::activeModalWidget()));
                if (!d || !d->Visible()) return;
                timer.stop();
                f.ClickRadio(d->rgSurfaces, riCurrentToLast);
                f.Click(d->btnOK);  // asked, answered Yes
            });
            timer.start(0);
            f.Click(w.btnDeleteZY);
        }
        t.First();
        vc.First();
        ASSERT_NEAR(t.FieldByName("Z")->AsFloat(), c.z, 1e-12);
        ASSERT_NEAR(vc.FieldByName("Z")->AsFloat(), c.z, 1e-12);

        f.ClickNavigator(w.dbnDatasets, nbCancel);
        ASSERT_EQ(f.Db().cdsCavity.RecordCount(), c.rows);  // the new profile stays
        t.First();
        vc.First();
        EXPECT_NEAR(t.FieldByName("Z")->AsFloat(), c.z, 1e-12);
        EXPECT_NEAR(vc.FieldByName("Z")->AsFloat(), c.z, 1e-12);
        TUserInput::ClickTab(w.tsTemperature);
        auto* view = static_cast<QTableView*>(w.dbgT->Widget());
        EXPECT_EQ(view->model()->index(0, 1).data().toString().toStdString(), c.shown);
    }
}

}  // namespace

namespace {

// The profile changed on the cavity page itself, a node at a time: the last node deleted with the
// page's navigator, or a node's Z typed over in its grid. The temperature point and the
// local-hemispherical point at a quarter of the wall move along the new profile; a Cancel on the
// datasets navigator right after must leave profile and points together, both new or both old:
// the points' stored Z, from which the engine starts its rays, must lie at their Xi on the
// profile that stays.
TEST(ViewingConditionsPage, PointsStayOnTheProfileThatStaysAfterANodeEditAndACancel) {
    for (const char* way : {"last node deleted by the navigator", "node's Z typed in the grid"}) {
        SCOPED_TRACE(way);
        TVCQuarterPointsFixture f;
        TFMainDB& w = f.w;
        TClientDataSet &t = f.t, &vc = f.vc;
        TClientDataSet& cavity = f.Db().cdsCavity;
        // The profile's rows and the two points' Z, as they stand.
        auto state = [&] {
            std::vector<double> s;
            for (cavity.First(); !cavity.Eof(); cavity.Next()) {
                s.push_back(cavity.FieldByName("Z")->AsFloat());
                s.push_back(cavity.FieldByName("R")->AsFloat());
            }
            t.First();
            vc.First();
            s.push_back(std::round(t.FieldByName("Z")->AsFloat() * 1e9));
            s.push_back(std::round(vc.FieldByName("Z")->AsFloat() * 1e9));
            return s;
        };
        const std::vector<double> before = state();

        TUserInput::ClickTab(w.tsCavity);
        if (std::string(way) == "last node deleted by the navigator") {
            f.ClickNavigator(w.dnCavity, nbLast);
            f.ClickNavigator(w.dnCavity, nbDelete);  // asked "Delete record?", answered Yes
        } else {
            f.ClickCell(w.dbgCavity, 0, 0);
            f.Key(w.dbgCavity, Qt::Key_F2);
            f.Key(w.dbgCavity, Qt::Key_Backspace);
            f.Key(w.dbgCavity, Qt::Key_Backspace);
            f.Key(w.dbgCavity, Qt::Key_Backspace);
            f.Key(w.dbgCavity, Qt::Key_Backspace);
            f.Type(w.dbgCavity, "1");
            f.Key(w.dbgCavity, Qt::Key_Down);  // leaves the row: posted
        }
        const std::vector<double> changed = state();
        ASSERT_NE(changed, before);  // the profile moved, and the points with it

        f.ClickNavigator(w.dbnDatasets, nbCancel);
        const std::vector<double> after = state();
        EXPECT_TRUE(after == changed || after == before)
            << "profile and points of different profiles: " << ::testing::PrintToString(after);
    }
}

}  // namespace
