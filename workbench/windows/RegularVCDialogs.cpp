/*
 * Two dialogs append regular grids of viewing conditions to a dataset's tables. TFRegularVC serves
 * kinds with up to three parameters: one parameter varies from Min. to Max. in N values while the
 * others stay fixed. RegularViewingConditions checks the texts and returns the rows, and those
 * rows then go to the kind's table. TFRegularVCLH serves the local-hemispherical table: it shows
 * the Xi, Z and Y of two chosen outline nodes from Shared, and RegularLocalHemispherical spaces Xi
 * values between them. Both dialogs may empty the table after a confirmation, append through
 * AppendRows, and end by posting the dataset's main row.
 */
#include "workbench/windows/RegularVCDialogs.h"

#include "engine/Global.h"
#include "engine/Loaders.h"
#include "engine/VC.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpinEdit.h"
#include "platform/ui/StatusBar.h"
#include "workbench/DatasetDatabase.h"
#include "workbench/RegularViewingConditions.h"
#include "workbench/windows/ControlBuilding.h"

namespace {

// A labelled edit 23 high whose label sits above it, so each caller leaves label room above top.
TLabeledEdit* MakeEdit(TWinControl* parent, int left, int top, int width, const char* label) {
    TLabeledEdit* e = MakeControl<TLabeledEdit>(parent);
    e->SetLabelPosition(lpAbove);
    e->EditLabel()->SetCaption(label);
    e->SetBounds(left, top, width, 23);
    return e;
}

// A single-text status bar along the form's bottom.
TStatusBar* MakeStatus(TForm* form, const std::string& text) {
    TStatusBar* bar = MakeControl<TStatusBar>(form, alBottom);
    bar->SetSimplePanel(true);
    bar->SetSimpleText(text);
    return bar;
}

// Asks and empties the table when the clear box is checked; false when the answer is No.
bool ClearFirst(TCheckBox* box, TClientDataSet& table) {
    // No question is asked when the box is unchecked or the table is already empty.
    if (!box->Checked() || table.IsEmpty()) return true;
    if (!ConfirmYesNo("All Viewing Conditions will be erased.\rContinue?")) return false;
    DeleteAllRecords(table, MessageService());
    return true;
}

// Appends one row per set of values; a row whose key exists is dropped silently. The dataset row
// is posted at the end.
template <class Fill>
void AppendRows(TDatasetDatabase& db, TClientDataSet& table, size_t count, Fill fill) {
    {
        // Controls stay detached only for the batch; the guard's scope closes before the main row
        // is posted.
        TDisableControlsGuard suspended(table);
        for (size_t j = 0; j < count; ++j) {
            table.Append();
            fill(j);
            try {
                // When Post raises, the appended row is cancelled so the next Append starts from a
                // clean state, and the rest of the rows still go in.
                table.Post();
            } catch (const Exception&) {
                table.Cancel();
            }
        }
    }
    // Posted after the loop, so the dataset row is only written once the whole batch is in.
    PostIfEditing(db.cdsMain);
}

}  // namespace

// FParams is the kind's parameter count, at most the three groups built below.
TFRegularVC::TFRegularVC(TComponent* owner, TDatasetDatabase& db, int kind)
    : TForm(owner), FDb(db), FKind(kind), FParams(ViewParamCounts[size_t(kind)]) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCaption(Shared.ProgramTitle + ": Regular Viewing Conditions");
    SetBounds(0, 0, 560, 300);
    StatusBar1 = MakeStatus(this, ViewKindNames[size_t(kind)]);
    rgVariables = MakeControl<TRadioGroup>(this);
    rgVariables->SetCaption("Variable");
    rgVariables->SetHint("Choose Variable Parameter");
    rgVariables->SetShowHint(true);
    rgVariables->SetBounds(8, 8, 120, 110);
    // All three groups and their edits are always made; groups past FParams are hidden, and their
    // edits are never read, since every loop stops at FParams.
    for (int p = 0; p < 3; ++p) {
        TGroupBox* g = MakeControl<TGroupBox>(this);
        g->SetBounds(140 + 135 * p, 8, 128, 170);
        g->SetVisible(p < FParams);
        if (p < FParams) {
            g->SetCaption(ViewParamNames[size_t(kind)][size_t(p)]);
            rgVariables->Items()->Add(ViewParamNames[size_t(kind)][size_t(p)]);
        }
        Groups[size_t(p)] = g;
        edMin[size_t(p)] = MakeEdit(g, 10, 36, 108, "Min.:");
        edMax[size_t(p)] = MakeEdit(g, 10, 84, 108, "Max.:");
        edN[size_t(p)] = MakeEdit(g, 10, 132, 60, "N:");
        // N starts at 2, the smallest count that spans Min. to Max.
        edN[size_t(p)]->SetText("2");
    }
    cbClear = MakeControl<TCheckBox>(this);
    cbClear->SetCaption("Clear Existing VC");
    cbClear->SetBounds(8, 130, 130, 20);
    btnAppenVC = MakeButton(this, 140, 190, 100, "Append");
    btnClose = MakeControl<TBitBtn>(this);
    btnClose->SetKind(bkClose);
    btnClose->SetBounds(260, 190, 100, 27);
    rgVariables->OnClick = [this](TObject*) { rgVariablesClick(); };
    btnAppenVC->OnClick = [this](TObject*) { btnAppenVCClick(); };
    // The explicit call sets the edits' visibility even if setting the index raises no click.
    rgVariables->SetItemIndex(DefaultRegularVariable(kind));
    rgVariablesClick();
    DoCreate();
}

void TFRegularVC::rgVariablesClick() {
    // The variable parameter shows Min., Max. and N; a fixed one only its value, unlabelled.
    for (int p = 0; p < FParams; ++p) {
        // For the fixed parameters the Min. edit stays visible and holds the fixed value; only its
        // label is hidden.
        const bool variable = p == rgVariables->ItemIndex();
        edMin[size_t(p)]->EditLabel()->SetVisible(variable);
        edMax[size_t(p)]->SetVisible(variable);
        edN[size_t(p)]->SetVisible(variable);
    }
}

void TFRegularVC::btnAppenVCClick() {
    std::vector<TRegularParameter> parameters;
    // Each parameter carries its name, the three texts as typed, and whether it is the variable
    // one; the numbers are read and checked by RegularViewingConditions.
    for (int p = 0; p < FParams; ++p)
        parameters.push_back({ViewParamNames[size_t(FKind)][size_t(p)], edMin[size_t(p)]->Text(),
                              edMax[size_t(p)]->Text(), edN[size_t(p)]->Text(),
                              p == rgVariables->ItemIndex()});
    std::vector<std::array<double, 3>> rows;
    std::string message;
    if (!RegularViewingConditions(parameters, rows, message)) {
        ShowMessage(message);
        return;
    }
    TClientDataSet& table = *FDb.VCDataSets[size_t(FKind)];
    // The table is cleared only after the input has been checked, so a refused input never costs
    // the old conditions.
    if (!ClearFirst(cbClear, table)) return;
    AppendRows(FDb, table, rows.size(), [&](size_t j) {
        // Field p receives parameter p, so the table's first FParams fields must follow the kind's
        // parameter order.
        for (int p = 0; p < FParams; ++p) table.Fields(p)->SetAsFloat(rows[j][size_t(p)]);
    });
}

TFRegularVCLH::TFRegularVCLH(TComponent* owner, TDatasetDatabase& db) : TForm(owner), FDb(db) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCaption(Shared.ProgramTitle + ": Regular Viewing Conditions");
    SetBounds(0, 0, 470, 346);
    StatusBar1 = MakeStatus(this, "Local Hemispherical Effective Emissivity");
    // The outline last loaded has NodeCount + 1 nodes, numbered 0 to NodeCount, which the two
    // spins address as points 1 to NodeCount + 1.
    const int nodes = Shared.NodeCount;

    TLabel* np = MakeControl<TLabel>(this);
    np->SetCaption("Number of Points");
    np->SetBounds(8, 12, 110, 16);
    seNP = MakeControl<TSpinEdit>(this);
    seNP->SetBounds(120, 8, 60, 23);
    seNP->SetMinValue(2);
    seNP->SetMaxValue(MaxRegularValues);
    seNP->SetValue(2);
    cbAllSurfaces = MakeControl<TCheckBox>(this);
    cbAllSurfaces->SetCaption("Apply to all surfaces");
    cbAllSurfaces->SetBounds(200, 10, 160, 20);

    gbSurfaces = MakeControl<TGroupBox>(this);
    gbSurfaces->SetBounds(8, 40, 450, 186);
    // The spin maximum is at least 1, so a dataset with no nodes still gets the valid range 1..1.
    auto spin = [&](int left, const char* label, int max, TLabel*& l) {
        l = MakeControl<TLabel>(gbSurfaces);
        l->SetCaption(label);
        l->SetBounds(left, 22, 80, 16);
        TSpinEdit* s = MakeControl<TSpinEdit>(gbSurfaces);
        s->SetBounds(left + 84, 18, 60, 23);
        s->SetMinValue(1);
        s->SetMaxValue(std::max(max, 1));
        s->SetValue(1);
        return s;
    };
    seFrom = spin(10, "From Point #", nodes, lFrom);
    // One more than From: with 10 nodes, From reaches node 9 and To reaches node 10.
    seTo = spin(230, "To Point #", nodes + 1, lTo);
    auto boundary = [&](int left, int top, const char* label) {
        TLabeledEdit* e = MakeEdit(gbSurfaces, left, top, 120, label);
        e->SetReadOnly(true);
        e->SetColor(clMoneyGreen);
        return e;
    };
    // Each edit has its label above it: the rows are 44 apart, so that a label keeps clear of
    // the edit of the row above.
    edXiFrom = boundary(10, 66, "Boundary Xi ");
    edZFrom = boundary(10, 110, "Boundary Z");
    edYFrom = boundary(10, 154, "Boundary Y");
    edXiTo = boundary(230, 66, "Boundary Xi");
    edZTo = boundary(230, 110, "Boundary Z");
    edYTo = boundary(230, 154, "Boundary Y");
    edNPTotal = MakeEdit(this, 8, 252, 80, "Total Number of Points ");
    edNPTotal->SetReadOnly(true);
    cbClear = MakeControl<TCheckBox>(this);
    cbClear->SetCaption("Clear Existing Points");
    cbClear->SetBounds(110, 252, 160, 20);
    btnAppend = MakeButton(this, 270, 246, 90, "Append");
    btnAppend->SetEnabled(nodes > 0);  // a dataset whose outline failed takes no points
    btnClose = MakeControl<TBitBtn>(this);
    btnClose->SetKind(bkClose);
    btnClose->SetBounds(370, 246, 90, 27);

    seFrom->OnChange = [this](TObject*) { seFromChange(); };
    seTo->OnChange = [this](TObject*) { seToChange(); };
    cbAllSurfaces->OnClick = [this](TObject*) { cbAllSurfacesClick(); };
    btnAppend->OnClick = [this](TObject*) { btnAppendClick(); };
    // Fills the boundary edits for the spins' starting value 1 (node 0).
    seFromChange();
    seToChange();
    DoCreate();
}

namespace {

// Point k is node k - 1 of the outline loaded last; without an outline there is no point.
void ShowNode(int k, TLabeledEdit* xi, TLabeledEdit* z, TLabeledEdit* y) {
    if (Shared.NodeCount == 0) {
        for (TLabeledEdit* e : {xi, z, y}) e->SetText("");
        return;
    }
    // Out-of-range points are held to the outline: k = 0 shows node 0, and k beyond NodeCount + 1
    // shows node NodeCount.
    const int node = std::clamp(k - 1, 0, int(Shared.NodeCount));
    xi->SetText(BoundaryText(double(Shared.NodeXi[node])));
    z->SetText(BoundaryText(double(Shared.NodeZ[node])));
    // The Y edit shows the node's R value.
    y->SetText(BoundaryText(double(Shared.NodeR[node])));
}

}  // namespace

void TFRegularVCLH::seFromChange() { ShowNode(seFrom->Value(), edXiFrom, edZFrom, edYFrom); }

void TFRegularVCLH::seToChange() { ShowNode(seTo->Value(), edXiTo, edZTo, edYTo); }

void TFRegularVCLH::cbAllSurfacesClick() {
    const bool all = cbAllSurfaces->Checked();
    if (all) {
        // Checking the box sets the range to the first and last nodes; unchecking it keeps those
        // values and shows the spins again.
        seFrom->SetValue(1);
        seTo->SetValue(Shared.NodeCount + 1);
    }
    seFromChange();
    seToChange();
    for (TControl* c : std::initializer_list<TControl*>{seFrom, seTo, lFrom, lTo})
        c->SetVisible(!all);
}

void TFRegularVCLH::btnAppendClick() {
    TClientDataSet& table = FDb.cdsVC4;
    // Unlike the other dialog, this one asks to clear before the input is checked.
    if (!ClearFirst(cbClear, table)) return;
    // The boundaries are the numbers shown, so they carry six decimals.
    long double a = 0, b = 0;
    TryStrToFloat(edXiFrom->Text(), a);
    TryStrToFloat(edXiTo->Text(), b);
    std::vector<double> xi;
    int total = 0;
    std::string message;
    // The routine receives the table's current record count, which it uses for the total shown
    // below.
    const bool ok = RegularLocalHemispherical(double(a), double(b), seNP->Value(),
                                              table.RecordCount(), xi, total, message);
    // The total is counted only once the range holds; a reversed range leaves it as it was.
    if (total > 0) edNPTotal->SetText(std::to_string(total));
    if (!ok) {
        ShowMessage(message);
        return;
    }
    // Z, Y and the surface follow from Xi by the table's own rule.
    AppendRows(FDb, table, xi.size(),
               [&](size_t k) { table.FieldByName("Xi")->SetAsFloat(xi[k]); });
    // Only a successful append unchecks the box, so a second Append adds points instead of erasing
    // them.
    cbClear->SetChecked(false);
}
