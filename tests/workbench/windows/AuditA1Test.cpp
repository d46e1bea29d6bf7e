// Hostile text typed by the user into the number edits of the Cavity, Temperatures and
// Wavelengths pages and of the regular wavelength set dialog, each edit left as the user leaves it.
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/GeneratrixFile.h"
#include "workbench/ProfileEdits.h"
#include "workbench/windows/RegularWavelengthsDialog.h"

namespace {

const std::string AuditRange = "must be from 0.01 \u00B5m to 1000 \u00B5m";
const std::string AuditTooMany =
    "Number of Wavelengths (202) cannot be greater than 201\rPlease decrease step.";

struct TAuditRegularCase {
    const char *Min, *Max, *Specify;
    std::string Expected;
};

// Each bound and the step, refused with the dialog's own words, whatever is typed; nothing is
// appended.
TEST(AuditA1, TheRegularSetRefusesHostileBoundsAndSteps) {
    const TAuditRegularCase cases[] = {
        {"abc", "2", "0.5", "Invalid value for Min. Wavelength"},
        {"", "2", "0.5", "Invalid value for Min. Wavelength"},
        {"-", "2", "0.5", "Invalid value for Min. Wavelength"},
        {"NaN", "2", "0.5", "Invalid value for Min. Wavelength"},
        {"INF", "2", "0.5", "Invalid value for Min. Wavelength"},
        {"1e400", "2", "0.5", "Min. Wavelength " + AuditRange},
        {"-1e400", "2", "0.5", "Min. Wavelength " + AuditRange},
        {"1e-400", "2", "0.5", "Min. Wavelength " + AuditRange},
        {"12345678901234567890", "2", "0.5", "Min. Wavelength " + AuditRange},
        {"0.00999", "2", "0.5", "Min. Wavelength " + AuditRange},
        {"1", "abc", "0.5", "Invalid value for Max.Wavelength"},
        {"1", "", "0.5", "Invalid value for Max.Wavelength"},
        {"1", "NaN", "0.5", "Invalid value for Max.Wavelength"},
        {"1", "1e400", "0.5", "Max. Wavelength " + AuditRange},
        {"1", "1000.001", "0.5", "Max. Wavelength " + AuditRange},
        {"1", "1", "0.5", "Max. Wavelength must be greater than Min. Wavelength"},
        {"1", "2", "abc", "Invalid value for Step"},
        {"1", "2", "", "Invalid value for Step"},
        {"1", "2", "-", "Invalid value for Step"},
        {"1", "2", "NaN", "Invalid value for Step"},
        {"1", "2", "-1e400", AuditTooMany},
        {"1", "2", "1e-400", AuditTooMany},
        {"1", "2", "0", AuditTooMany},
        {"1", "2", "-0.5", AuditTooMany},
    };
    TMainWindowFixture f;
    f.Start();
    f.InsertDataset("Cone");
    TFRegularW d(nullptr, f.Db());
    d.Show();
    TUserInput::Activate(d.Widget());
    for (const TAuditRegularCase& c : cases) {
        SCOPED_TRACE(std::string(c.Min) + " | " + c.Max + " | " + c.Specify);
        f.dialogs.Messages.clear();
        f.Retype(d.edLeft, c.Min);
        f.Tab(d.edLeft);
        f.Retype(d.edRight, c.Max);
        f.Tab(d.edRight);
        f.Retype(d.edSpecify, c.Specify);
        f.Click(d.btnAppendW);  // leaves the step by the click
        EXPECT_EQ(f.Messages(), std::vector<std::string>{c.Expected});
        EXPECT_EQ(WavelengthsOfDataset(f.Db()), std::vector<double>{});
        EXPECT_TRUE(d.Visible());
    }
}

// A number of wavelengths that is no whole number is refused with its message; the dialog does
// not append a set of some other size instead.
TEST(AuditA1, ANumberOfWavelengthsThatIsNoWholeNumberIsRefused) {
    TMainWindowFixture f;
    f.Start();
    f.InsertDataset("Cone");
    TFRegularW d(nullptr, f.Db());
    d.Show();
    TUserInput::Activate(d.Widget());
    f.ClickRadio(d.rgSpecify, 0);
    f.Retype(d.edLeft, "1");
    f.Retype(d.edRight, "2");
    for (const char* typed : {"1.5", "abc", "", "-", "1e400", "NaN", "12345678901234567890"}) {
        SCOPED_TRACE(typed);
        f.dialogs.Messages.clear();
        f.Retype(d.edSpecify, typed);
        f.Click(d.btnAppendW);
        EXPECT_EQ(f.Messages(),
                  std::vector<std::string>{"Invalid value for Number of Wavelengths"});
        EXPECT_EQ(WavelengthsOfDataset(f.Db()), std::vector<double>{});
    }
}

// The data edits of the dataset row (start node, reference and background temperatures): after
// hostile text is left by Tab, the field holds a finite value (or none) and the edit shows it.
TEST(AuditA1, DataEditsHoldAFiniteValueAfterHostileText) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    ReplaceGeneratrix(f.Db(), {{0, 0}, {{1, 1}, {2, 1}}});
    struct TEditCase {
        TTabSheet* Page;
        TDBEdit* Edit;
        const char* Field;
    };
    const TEditCase edits[] = {{w.tsCavity, w.DBEdit3, "Z0"},
                               {w.tsCavity, w.DBEdit4, "R0"},
                               {w.tsTemperature, w.DBEdit1, "Tref"},
                               {w.tsTemperature, w.DBEdit2, "Tbg"}};
    for (const TEditCase& e : edits) {
        TUserInput::ClickTab(e.Page);
        for (const char* typed : {"abc", "", "-", "1e400", "-1e400", "NaN", "INF", "1e-400",
                                  "12345678901234567890", "1e300", "-1.7e308", "0"}) {
            SCOPED_TRACE(std::string(e.Field) + " <- " + typed);
            f.dialogs.Messages.clear();
            f.Click(e.Edit);
            f.Retype(e.Edit, typed);
            f.Tab(e.Edit);
            TField* field = f.Db().cdsMain.FieldByName(e.Field);
            if (!field->IsNull()) {
                EXPECT_TRUE(std::isfinite(field->AsFloat()));
            }
            // A refused text is told once, and either keeps the user in the edit or gives way
            // to what the field holds; an accepted one is shown as the field holds it.
            EXPECT_LE(f.Messages().size(), 1u);
            if (f.Messages().empty() || !e.Edit->Focused()) {
                EXPECT_EQ(e.Edit->Text(), field->Text());
            }
        }
    }
    // What the edits hold posts with the dataset row.
    f.ClickNavigator(w.dbnDatasets, nbPost);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
}

// A wavelength typed into the grid: hostile text never stores a prefix or a value that is not
// finite, and the row can still be cancelled or posted.
TEST(AuditA1, TheWavelengthGridStoresNoHostileText) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    TUserInput::ClickTab(w.tsW);
    for (const char* typed :
         {"abc", "-", "1e400", "-1e400", "NaN", "INF", "12345678901234567890"}) {
        SCOPED_TRACE(typed);
        f.dialogs.Messages.clear();
        f.Click(w.dbgW);
        f.Key(w.dbgW, Qt::Key_Insert);
        f.ClickCell(w.dbgW, w.dbgW->CurrentRow(), 0);
        f.Type(w.dbgW, typed);
        f.Key(w.dbgW, Qt::Key_Return);
        f.ClickNavigator(w.dbnW, nbPost);
        f.ClickNavigator(w.dbnW, nbCancel);
        for (double v : WavelengthsOfDataset(f.Db())) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_NE(v, 1.0);  // the "1" of "1e400"
        }
    }
    f.ClickNavigator(w.dbnDatasets, nbPost);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
}

// Temperature points typed into the grid: Xi and T refuse hostile text and keep finite values.
TEST(AuditA1, TheTemperatureGridStoresNoHostileText) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    ReplaceGeneratrix(f.Db(), {{0, 0}, {{1, 1}, {2, 1}}});
    TUserInput::ClickTab(w.tsTemperature);
    for (int column : {0, 4}) {
        for (const char* typed :
             {"abc", "-", "1e400", "-1e400", "NaN", "INF", "12345678901234567890"}) {
            SCOPED_TRACE(std::to_string(column) + " <- " + typed);
            f.dialogs.Messages.clear();
            f.Click(w.dbgT);
            f.Key(w.dbgT, Qt::Key_Insert);
            f.ClickCell(w.dbgT, w.dbgT->CurrentRow(), column);
            f.Type(w.dbgT, typed);
            f.Key(w.dbgT, Qt::Key_Tab);
            f.ClickNavigator(w.dbnT, nbPost);
            f.ClickNavigator(w.dbnT, nbCancel);
            TClientDataSet& t = f.Db().cdsTemperatures;
            for (t.First(); !t.Eof(); t.Next())
                for (const char* name : {"Xi", "T", "Z", "R"})
                    if (!t.FieldByName(name)->IsNull()) {
                        EXPECT_TRUE(std::isfinite(t.FieldByName(name)->AsFloat())) << name;
                    }
        }
    }
    f.ClickNavigator(w.dbnDatasets, nbPost);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
}

}  // namespace

namespace {

size_t Refusals(const std::vector<std::string>& messages, const std::string& text) {
    size_t n = 0;
    for (const std::string& m : messages) n += m.rfind("'" + text + "' is not", 0) == 0;
    return n;
}

// A cell refused as a number says so once when the grid is left by a click on another control
// of its page, as it does when left by a key.
TEST(AuditA1, ARefusedTemperatureIsToldOnceWhenTheGridIsLeftByAClick) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    ReplaceGeneratrix(f.Db(), {{0, 0}, {{1, 1}, {2, 1}}});

    // The T of a point, left by a click into the T ref edit.
    TUserInput::ClickTab(w.tsTemperature);
    f.Click(w.btnAddNodes);
    f.dialogs.Messages.clear();
    f.ClickCell(w.dbgT, 1, 4);
    f.Type(w.dbgT, "abc");
    f.Click(w.DBEdit1);
    EXPECT_EQ(Refusals(f.Messages(), "abc"), 1u) << ::testing::PrintToString(f.Messages());
}

TEST(AuditA1, ARefusedWavelengthIsToldOnceWhenTheGridIsLeftByAClick) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    // A new wavelength, left by a click on Clear Wavelengths.
    TUserInput::ClickTab(w.tsW);
    f.dialogs.Messages.clear();
    f.Click(w.dbgW);
    f.Key(w.dbgW, Qt::Key_Insert);
    f.ClickCell(w.dbgW, w.dbgW->CurrentRow(), 0);
    f.Type(w.dbgW, "abc");
    f.Click(w.btnClearW);
    EXPECT_EQ(Refusals(f.Messages(), "abc"), 1u) << ::testing::PrintToString(f.Messages());
}

// A temperature refused and left behind does not stop a command of another page.
TEST(AuditA1, ARefusedTemperatureLeftBehindDoesNotStopClearingTheWavelengths) {
    TMainWindowFixture f;
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    ReplaceGeneratrix(f.Db(), {{0, 0}, {{1, 1}, {2, 1}}});
    AppendWavelengths(f.Db(), {1, 2});
    TUserInput::ClickTab(w.tsTemperature);
    f.Click(w.btnAddNodes);
    f.ClickCell(w.dbgT, 1, 4);
    f.Type(w.dbgT, "abc");
    f.Click(w.DBEdit1);
    TUserInput::ClickTab(w.tsW);
    f.dialogs.Messages.clear();
    f.Click(w.btnClearW);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"All wavelengths will be erased.\rContinue?"});
    EXPECT_EQ(WavelengthsOfDataset(f.Db()), std::vector<double>{});
}

}  // namespace
