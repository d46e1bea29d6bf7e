// The data edits of the dataset row typed into with hostile text and left by Tab.
#include <cmath>
#include <string>

#include "platform/ui/DBEdit.h"
#include "platform/ui/PageControl.h"
#include "tests/workbench/windows/WindowFixture.h"
#include "workbench/ProfileEdits.h"

namespace {

// The data edits of the dataset row (start node, reference and background temperatures): after
// hostile text is left by Tab, the field holds a finite value (or none) and the edit shows it.
TEST(DataEdits, HostileTextLeftShowsWhatTheFieldHolds) {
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
            // A refused text is told, and gives way to what the field holds; an accepted one is
            // shown as the field holds it.
            EXPECT_LE(f.Messages().size(), 1u);
            EXPECT_EQ(e.Edit->Text(), field->Text());
        }
    }
    // What the edits hold posts with the dataset row.
    f.ClickNavigator(w.dbnDatasets, nbPost);
    EXPECT_EQ(f.Db().cdsMain.State(), dsBrowse);
}

}  // namespace
