#include "workbench/TemperaturePlacement.h"

#include "engine/CavityOutline.h"
#include "platform/rtl/MessageService.h"
#include "workbench/DatasetDatabase.h"

bool PlacePoint(TClientDataSet& table, double xi, std::string& message) {
    Real z = 0, y = 0;
    int32_t surface = 0;
    if (!XiToPoint(xi, z, y, surface, message)) return false;
    table.FieldByName("Z")->SetAsFloat(double(z));
    table.FieldByName("R")->SetAsFloat(double(y));
    table.FieldByName("isf")->SetAsInteger(surface);
    return true;
}

std::string PlacementFailureText(const std::string& reason, const std::string& datasetName) {
    const std::string named = " in dataset " + datasetName;
    if (reason.find(named) != std::string::npos ||
        reason.rfind("Dataset '" + datasetName + "'", 0) == 0)
        return reason;
    return reason + named;
}

void InstallPointDerivation(TDatasetDatabase& db, std::function<void(double, double)> placed) {
    for (TClientDataSet* table : {&db.cdsTemperatures, &db.cdsVC4})
        table->FieldByName("Xi")->OnChange = [&db, table, placed](TField* xi) {
            std::string message;
            if (PlacePoint(*table, xi->AsFloat(), message)) {
                if (placed && table == &db.cdsTemperatures)
                    placed(table->FieldByName("Z")->AsFloat(), table->FieldByName("R")->AsFloat());
            } else if (!message.empty()) {
                ShowMessage(PlacementFailureText(message, db.cdsMainDatasetName->AsString()));
            }
        };
}

namespace {
// Places every row of the table again at its Xi, in key order; false with the reason at the first
// row that cannot be placed (it and the rows after it keep their old values). A row without an
// Xi has no place to follow.
bool RelocateRows(TClientDataSet& t, std::string& failure) {
    if (!t.Active() || t.IsEmpty()) return true;
    bool placed = true;
    TDisableControlsGuard suspended(t);
    const TBookmark here = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        const TField& xi = *t.FieldByName("Xi");
        if (xi.IsNull()) continue;
        t.Edit();
        placed = PlacePoint(t, xi.AsFloat(), failure);
        if (!placed) {
            t.Cancel();
            break;
        }
        t.Post();
    }
    t.GotoBookmark(here);
    return placed;
}
}  // namespace

bool RelocatePointsOnProfile(TDatasetDatabase& db) {
    // The wall points of both tables fail alike on one profile: the first failure is told alone.
    // An empty reason was not to be shown (a dialog is in front of the main window).
    std::string failure;
    if (!RelocateRows(db.cdsTemperatures, failure)) {
        if (!failure.empty())
            ShowMessage(failure + "\rTemperature distributions might be distorted");
        return false;
    }
    if (!RelocateRows(db.cdsVC4, failure)) {
        if (!failure.empty())
            ShowMessage(failure + "\rLocal hemispherical viewing conditions might be distorted");
        return false;
    }
    return true;
}
