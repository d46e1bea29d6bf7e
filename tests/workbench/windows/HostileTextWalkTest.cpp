// Hostile text typed into every number the workbench's windows let the user type (the walk is in
// HostileTextWalk.h), in three shares that run side by side: the main window's pages, the dialogs
// the pages open, and the windows of a run (compute, targeting, result plots).
//
// Not walked, with the reason:
// - the main window's Find edit and dataset grid, and the results window's Find edit: a dataset's
//   name and date, no number;
// - the results window's grids and memo: read-only;
// - the Add New Point dialog: its Xi, Z, Y and surface edits are read-only (its scroll bar
//   places the point);
// - the regular local hemispherical set's boundary and total edits: read-only;
// - the report and about windows: no number edit;
// - the chart editor a double-click on a chart opens: the chart library's, walked by its own
//   editors' walk; the file dialogs: the toolkit's.
#include <string>
#include <vector>

#include "controls/RzSpinEdit.h"
#include "engine/CavityOutline.h"
#include "engine/Loaders.h"
#include "engine/VC.h"
#include "platform/ui/BitBtn.h"
#include "platform/ui/Button.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpinEdit.h"
#include "tests/workbench/WorkbenchFixtures.h"
#include "tests/workbench/windows/HostileTextWalk.h"
#include "workbench/DatabaseRoutines.h"
#include "workbench/ProfileEdits.h"
#include "workbench/RegularViewingConditions.h"
#include "workbench/ResultsDatabase.h"
#include "workbench/SurfaceRange.h"
#include "workbench/windows/ComputeDialog.h"
#include "workbench/windows/PlotAgainstVCWindow.h"
#include "workbench/windows/PlotAgainstWWindow.h"
#include "workbench/windows/RegularVCDialogs.h"
#include "workbench/windows/RegularWavelengthsDialog.h"
#include "workbench/windows/SurfaceRangeDialogs.h"
#include "workbench/windows/TargetingWindow.h"

namespace {

// A cone of two surfaces with its temperature points, two wavelengths and one viewing condition
// of every kind, posted.
TFMainDB& StartWalkedDataset(TMainWindowFixture& f) {
    TFMainDB& w = f.Start();
    f.InsertDataset("Cone");
    TDatasetDatabase& db = f.Db();
    ReplaceGeneratrix(db, {{0, 0}, {{1, 1}, {2, 1}}});
    db.cdsCavity.First();
    for (; !db.cdsCavity.Eof(); db.cdsCavity.Next()) {
        db.cdsCavity.Edit();
        db.cdsCavity.FieldByName("Emissivity")->SetAsFloat(0.8);
        db.cdsCavity.FieldByName("Diffusity")->SetAsFloat(1);
        db.cdsCavity.Post();
    }
    db.cdsCavity.First();
    AppendWavelengths(db, {1, 2});
    db.cdsWavelengths.First();
    for (int kind = 0; kind < ViewKindCount; ++kind) {
        TClientDataSet& table = *db.VCDataSets[size_t(kind)];
        table.Append();
        for (int p = 0; p < ViewParamCounts[size_t(kind)]; ++p)
            table.Fields(p)->SetAsFloat(kind == 4 ? 0.5 : 1);
        table.Post();
    }
    PostIfEditing(db.cdsMain);
    TUserInput::ClickTab(w.tsTemperature);
    f.Click(w.btnAddNodes);
    PostIfEditing(db.cdsMain);
    f.dialogs.Messages.clear();
    return w;
}

std::string Whole(int v) { return std::to_string(v); }

// "Min. of <parameter>" and the like, as the regular viewing conditions dialog labels them.
std::string EditName(const TFRegularVC& d, const TControl* edit) {
    for (size_t p = 0; p < 3; ++p)
        for (auto [edits, what] : {std::pair{&d.edMin, "value or Min."},
                                   std::pair{&d.edMax, "Max."}, std::pair{&d.edN, "N"}})
            if ((*edits)[p] == edit)
                return std::string(what) + " of parameter " + Whole(int(p) + 1);
    return "?";
}

TEST(HostileTextWalk, MainWindowPages) {
    TMainWindowFixture f;
    TFMainDB& w = StartWalkedDataset(f);
    TDatasetDatabase& db = f.Db();
    THostileTextWalk walk(f, "main window");
    // Leaving by a click goes to the dataset's comments; the dataset's Post is the later command
    // of another page, which writes what the page holds.
    auto later = [&] { f.ClickNavigator(w.dbnDatasets, nbPost); };
    auto onPage = [&](TTabSheet* page) {
        return [&f, page] {
            TUserInput::Activate(f.window);
            if (page->PageControl()->ActivePage() != page) TUserInput::ClickTab(page);
        };
    };
    auto mainField = [&](const char* name) {
        return [&db, name] { return db.cdsMain.FieldByName(name); };
    };
    const struct {
        TTabSheet* Page;
        TDBEdit* Edit;
        const char* Field;
    } edits[] = {{w.tsCavity, w.DBEdit3, "Z0"},
                 {w.tsCavity, w.DBEdit4, "R0"},
                 {w.tsTemperature, w.DBEdit1, "Tref"},
                 {w.tsTemperature, w.DBEdit2, "Tbg"}};
    for (const auto& e : edits)
        walk.Walk("Main window", {.Name = e.Field,
                                  .Edit = e.Edit,
                                  .Elsewhere = w.dbmDatasets,
                                  .Reach = onPage(e.Page),
                                  .Field = mainField(e.Field),
                                  .Later = later});

    // The grids: one column of the current row at a time; a row the post refused is cancelled
    // after each case, as the user's Esc does.
    auto gridCell = [&](const std::string& name, TTabSheet* page, TDBGrid* grid, int column,
                        std::vector<std::string> extra, std::function<void()> reach = {}) {
        walk.Walk("Main window",
                  {.Name = name,
                   .Edit = grid,
                   .Column = column,
                   .Elsewhere = w.dbmDatasets,
                   .Extra = std::move(extra),
                   .Reach =
                       [onPage = onPage(page), reach] {
                           onPage();
                           if (reach) reach();
                       },
                   .Field = [grid, column] { return grid->VisibleColumn(column)->Field(); },
                   .Check = [grid] { return THostileTextWalk::GridCheck(*grid); },
                   .Later = later,
                   .Reset =
                       [grid] {
                           TDataSet& table = *grid->DataSource()->DataSet();
                           if (table.State() == dsEdit || table.State() == dsInsert) table.Cancel();
                       }});
    };
    // Besides the fields' refusals: a row the table refuses at its post, and the profile's
    // warnings when a node typed far away makes others merge.
    walk.FormMessages = {"Field '", "Key violation", "Two points (", "Warning: "};
    const char* const cavityColumns[] = {"Z", "Y", "Emissivity", "Diffusity"};
    for (int column = 0; column < 4; ++column)
        gridCell(
            std::string("Generatrix ") + cavityColumns[column], w.tsCavity, w.dbgCavity, column,
            column < 2 ? std::vector<std::string>{} : std::vector<std::string>{"-0.001", "1.001"});
    gridCell("Temperature point Xi", w.tsTemperature, w.dbgT, 0, {});
    gridCell("Temperature point T", w.tsTemperature, w.dbgT, 4, {});
    for (int kind = 0; kind < ViewKindCount; ++kind)
        for (int p = 0; p < ViewParamCounts[size_t(kind)]; ++p)
            gridCell(std::string("Viewing condition ") + ViewParamNames[size_t(kind)][size_t(p)] +
                         " of kind " + Whole(kind),
                     w.tsVC, w.dbgVC, p, {}, [&f, &w, &db, kind] {
                         if (db.cdsMain.FieldByName("ViewIndex")->AsInteger() != kind)
                             f.ClickRadio(w.dbrgVC, kind);
                     });
    gridCell("Wavelength", w.tsW, w.dbgW, 0, {});
}

// A value a window keeps against its range: "" when within.
std::string RangeCheck(long double value, long double min, long double max) {
    if (value < min || value > max) return "a value out of range: " + std::to_string(double(value));
    return "";
}

// Shows a dialog built over the walked dataset again when its command or Enter closed it.
std::function<void()> ShowAgain(TForm& form, std::function<void()> then = {}) {
    return [&form, then] {
        if (!form.Visible()) form.Show();
        TUserInput::Activate(form.Widget());
        if (then) then();
    };
}

// The edits of a dialog the window reads at its command: the others hold valid text meanwhile.
void SetOthers(const std::vector<std::pair<TControl*, const char*>>& valid, TControl* walked) {
    for (auto [edit, text] : valid)
        if (edit != walked) edit->SetText(text);
}

TEST(HostileTextWalk, DatasetDialogs) {
    TMainWindowFixture f;
    StartWalkedDataset(f);
    TDatasetDatabase& db = f.Db();
    THostileTextWalk walk(f, "dataset dialogs");

    // The regular wavelength set: the bounds and the step or number, read at Append.
    {
        walk.FormMessages = {"Invalid value for ", "Min. Wavelength ", "Max. Wavelength ",
                             "Number of Wavelengths "};
        TFRegularW d(nullptr, db);
        auto wavelengths = [&] {
            for (double v : WavelengthsOfDataset(db))
                if (!std::isfinite(v) || v < 0.01 || v > 1000)
                    return "a wavelength of " + std::to_string(v);
            return std::string();
        };
        const std::vector<std::pair<TControl*, const char*>> valid = {
            {d.edLeft, "1"}, {d.edRight, "2"}, {d.edSpecify, "0.5"}};
        const struct {
            TLabeledEdit* Edit;
            int Spacing;  // 0: a number of wavelengths, 1: a step
            std::vector<std::string> Extra;
        } edits[] = {{d.edLeft, 1, {"0.00999", "1000.001"}},
                     {d.edRight, 1, {"0.00999", "1000.001"}},
                     {d.edSpecify, 1, {}},
                     {d.edSpecify, 0, {"1.5", "1", "202"}}};
        for (const auto& e : edits)
            walk.Walk("Regular wavelengths",
                      {.Name = e.Edit->EditLabel()->Caption() + (e.Spacing ? "(step)" : "(number)"),
                       .Edit = e.Edit,
                       .Elsewhere = e.Edit == d.edLeft ? d.edRight : d.edLeft,
                       .Extra = e.Extra,
                       .Reach = ShowAgain(d,
                                          [&, e] {
                                              if (d.rgSpecify->ItemIndex() != e.Spacing)
                                                  f.ClickRadio(d.rgSpecify, e.Spacing);
                                              SetOthers(valid, e.Edit);
                                              if (e.Spacing == 0 && e.Edit != d.edSpecify)
                                                  d.edSpecify->SetText("3");
                                          }),
                       .Check = wavelengths,
                       .Later = [&] { f.Click(d.btnAppendW); },
                       .Reset = [&] { DeleteAllRecords(db.cdsWavelengths, MessageService()); }});
    }

    // The regular viewing conditions of each kind: every parameter's value, and the variable
    // one's bounds and number, read at Append.
    walk.FormMessages = {"Invalid value for ", " must be ", "Invalid number of values for ",
                         "Number of values for "};
    for (int kind = 0; kind < 4; ++kind) {
        TFRegularVC d(nullptr, db, kind);
        TClientDataSet& table = *db.VCDataSets[size_t(kind)];
        std::vector<std::string> names;
        for (int p = 0; p < ViewParamCounts[size_t(kind)]; ++p)
            names.push_back(table.Fields(p)->FieldName());
        std::vector<std::pair<TControl*, const char*>> valid;
        const int variable = d.rgVariables->ItemIndex();
        for (int p = 0; p < ViewParamCounts[size_t(kind)]; ++p) {
            valid.push_back({d.edMin[size_t(p)], "1"});
            if (p == variable) {
                valid.push_back({d.edMax[size_t(p)], "2"});
                valid.push_back({d.edN[size_t(p)], "2"});
            }
        }
        for (auto [edit, text] : valid) {
            const bool number = edit == d.edN[size_t(variable)];
            walk.Walk(
                "Regular viewing conditions of kind " + Whole(kind),
                {.Name = EditName(d, edit),
                 .Edit = edit,
                 .Elsewhere = valid[edit == valid[0].first ? 1 : 0].first,
                 .Extra = number ? std::vector<std::string>{"1.5", "1", Whole(MaxRegularValues + 1)}
                                 : std::vector<std::string>{},
                 .Reach = ShowAgain(d, [&valid, edit] { SetOthers(valid, edit); }),
                 .Check = [&table, names] { return THostileTextWalk::TableCheck(table, names); },
                 .Later = [&] { f.Click(d.btnAppenVC); },
                 .Reset = [&table] { DeleteAllRecords(table, MessageService()); }});
        }
    }

    // The regular local hemispherical set: the number of points and the nodes it runs between,
    // spin edits that keep a value in their range, read at Append.
    {
        TUserInput::ClickTab(f.window->tsVC);
        f.ClickRadio(f.window->dbrgVC, 4);  // as the page's button, on the outline of kind 4
        std::string message;
        LoadCavityOutline(message);
        TFRegularVCLH d(nullptr, db);
        TClientDataSet& table = db.cdsVC4;
        for (TSpinEdit* spin : {d.seNP, d.seFrom, d.seTo})
            walk.Walk("Regular local hemispherical set",
                      {.Name = spin == d.seNP     ? "Number of Points"
                               : spin == d.seFrom ? "From"
                                                  : "To",
                       .Edit = spin,
                       .Elsewhere = spin == d.seNP ? d.seFrom : d.seNP,
                       .Extra = {"1.5", Whole(spin->MinValue() - 1), Whole(spin->MaxValue() + 1)},
                       .Reach = ShowAgain(d),
                       .Stored = [spin](const std::string&) { return Whole(spin->Value()); },
                       .Check =
                           [&table, spin] {
                               const std::string why =
                                   RangeCheck(spin->Value(), spin->MinValue(), spin->MaxValue());
                               return why.empty() ? THostileTextWalk::TableCheck(table, {"Xi"})
                                                  : why;
                           },
                       .Later = [&] { f.Click(d.btnAppend); },
                       .Reset = [&table] { DeleteAllRecords(table, MessageService()); }});
    }

    // The generatrix range dialogs: the From and To rows (spin edits), and the emissivity and
    // diffusity that Assign reads at OK.
    auto cavityCheck = [&] {
        return THostileTextWalk::TableCheck(db.cdsCavity, {"Z", "R", "Emissivity", "Diffusity"});
    };
    TFDelete remove(nullptr, db);
    TFAssignED assign(nullptr, db);
    TFEraseED erase(nullptr, db);
    for (TFSurfaceRange* d : std::initializer_list<TFSurfaceRange*>{&remove, &assign, &erase}) {
        walk.FormMessages = {"Invalid value for ", "All records from ", " must be "};
        const std::string window = d->Caption();
        auto reach = ShowAgain(*d, [&f, d] {
            if (d->rgSurfaces->ItemIndex() != riFromTo) f.ClickRadio(d->rgSurfaces, riFromTo);
        });
        // Delete asks before it deletes: the user says no.
        auto ok = [&f, d, &remove] {
            if (d == &remove) f.dialogs.Answers.push_back(mrNo);
            f.Click(d->btnOK);
        };
        for (TSpinEdit* spin : {d->seFrom, d->seTo})
            walk.Walk(window,
                      {.Name = spin == d->seFrom ? "From" : "To",
                       .Edit = spin,
                       .Elsewhere = spin == d->seFrom ? d->seTo : d->seFrom,
                       .Extra = {"1.5", "0", Whole(spin->MaxValue() + 1)},
                       .Reach = reach,
                       .Stored = [spin](const std::string&) { return Whole(spin->Value()); },
                       .Check =
                           [spin, cavityCheck] {
                               const std::string why =
                                   RangeCheck(spin->Value(), spin->MinValue(), spin->MaxValue());
                               return why.empty() ? cavityCheck() : why;
                           },
                       .Later = ok});
    }
    for (TLabeledEdit* edit : {assign.edEmissivity, assign.edDiffusity})
        walk.Walk(
            assign.Caption(),
            {.Name = edit->EditLabel()->Caption(),
             .Edit = edit,
             .Elsewhere = edit == assign.edEmissivity ? assign.edDiffusity : assign.edEmissivity,
             .Extra = {"-0.001", "1.001"},
             .Reach = ShowAgain(
                 assign,
                 [&, edit] {
                     SetOthers({{assign.edEmissivity, "0.5"}, {assign.edDiffusity, "0.5"}}, edit);
                 }),
             .Check = cavityCheck,
             .Later = [&] { f.Click(assign.btnOK); }});
}

TEST(HostileTextWalk, RunWindows) {
    TMainWindowFixture f;
    TFMainDB& w = StartWalkedDataset(f);
    TDatasetDatabase& db = f.Db();
    THostileTextWalk walk(f, "run windows");
    // A task the engine's loader takes: temperatures, the normal kind, a small number of rays.
    db.cdsMain.Edit();
    for (auto [name, value] : {std::pair{"Tref", 1200.0}, std::pair{"Tbg", 290.0},
                               std::pair{"NRF", 300.0}, std::pair{"Threshold", 1e-6}})
        db.cdsMain.FieldByName(name)->SetAsFloat(value);
    db.cdsMain.Post();
    for (db.cdsTemperatures.First(); !db.cdsTemperatures.Eof(); db.cdsTemperatures.Next()) {
        db.cdsTemperatures.Edit();
        db.cdsTemperatures.FieldByName("T")->SetAsFloat(1150);
        db.cdsTemperatures.Post();
    }
    PostIfEditing(db.cdsMain);
    f.dialogs.Messages.clear();

    // The compute dialog: the number of rays and the threshold, checked as a run checks them
    // when the dialog closes; it is opened again for each case.
    bool computed = false;
    w.ShowComputeDialog = [&] {
        computed = true;
        walk.FormMessages = {"Incorrect value for "};
        TFCompute d(&w, db, [] {});
        auto field = [&db](const char* name) {
            return [&db, name] { return db.cdsMain.FieldByName(name); };
        };
        const struct {
            TDBComboBox* Combo;
            const char* Field;
            double Min, Max;
            std::vector<std::string> Extra;
        } combos[] = {{d.DBComboBox1, "NRF", 1, 1e9, {"0", "1000000001"}},
                      {d.DBComboBox2, "Threshold", 0, 1e-3, {"-0.0001", "0.0011"}}};
        for (const auto& c : combos)
            walk.Walk("Compute",
                      {.Name = c.Field,
                       .Edit = c.Combo,
                       .Elsewhere = c.Combo == d.DBComboBox1 ? d.DBComboBox2 : d.DBComboBox1,
                       .Extra = c.Extra,
                       .Reach = ShowAgain(d),
                       .Field = field(c.Field),
                       .Check =
                           [&d, &db, c] {
                               if (d.Visible()) return std::string();
                               const double v = db.cdsMain.FieldByName(c.Field)->AsFloat();
                               if (!(v >= c.Min && v <= c.Max))
                                   return std::string(c.Field) + " kept " + std::to_string(v);
                               return std::string();
                           },
                       .Later = [&] { f.Click(d.btnClose); }});
    };
    f.Click(w.btnCompute);
    EXPECT_TRUE(computed) << ::testing::PrintToString(f.Messages());

    // The targeting view: the number of rays, read at Trace, and the viewing condition.
    bool targeted = false;
    TUserInput::ClickTab(w.tsVC);
    f.ClickRadio(w.dbrgVC, 0);
    db.cdsVC0.Append();
    db.cdsVC0.FieldByName("YB")->SetAsFloat(0.1);
    db.cdsVC0.FieldByName("RB")->SetAsFloat(0.2);
    db.cdsVC0.Post();
    PostIfEditing(db.cdsMain);
    w.ShowTargetingView = [&] {
        targeted = true;
        walk.FormMessages = {"Invalid value for Number of Rays", "Number of Rays must be from "};
        TFTargeting v(&w);
        auto rays = [&v] { return RangeCheck(v.RayCount(), 1, 100000); };
        walk.Walk("Targeting", {.Name = "Number of Rays",
                                .Edit = v.edNR,
                                .Elsewhere = v.seiVC,
                                .Extra = {"1.5", "0", "100001"},
                                .Reach = ShowAgain(v, [&v] { v.seiVC->SetValue(1); }),
                                .Check = rays,
                                .Later = [&] { f.Click(v.btnTrace); },
                                .Reset = [&v] { v.edNR->SetText("10"); }});
        walk.Walk("Targeting",
                  {.Name = "Viewing condition",
                   .Edit = v.seiVC,
                   .Elsewhere = v.edNR,
                   .Extra = {"1.5", "0", Whole(v.seiVC->MaxValue() + 1)},
                   .Reach = ShowAgain(v),
                   .Stored = [&v](const std::string&) { return Whole(v.seiVC->Value()); },
                   .Check = [&v] { return RangeCheck(v.seiVC->Value(), 1, v.seiVC->MaxValue()); },
                   .Later = [&] { f.Click(v.btnTrace); }});
    };
    f.Click(w.btnTargeting);
    EXPECT_TRUE(targeted) << ::testing::PrintToString(f.Messages());

    // The result plots over a run of two viewing conditions and two wavelengths besides the
    // total: the condition and the wavelength shown.
    TResultsDatabase& results = f.window->Data().Results;
    TClientDataSet& run = results.cdsResults;
    run.Append();
    run.FieldByName("DatasetName")->SetAsString("Cone");
    run.FieldByName("DateTime")->SetAsDateTime(46000);
    run.FieldByName("StartDateTime")->SetAsDateTime(46001);
    run.FieldByName("ViewIndex")->SetAsInteger(0);
    run.FieldByName("Tref")->SetAsFloat(1200);
    run.FieldByName("nw")->SetAsInteger(2);
    run.FieldByName("nv")->SetAsInteger(2);
    run.Post();
    for (int k = 0; k <= 2; ++k)
        for (int v = 1; v <= 2; ++v)
            AddRow(results.cdsSEERT, {{"Wavelength", k},
                                      {"ivc", v},
                                      {"param1", v},
                                      {"param2", 1},
                                      {"EEiso", 0.9},
                                      {"EE", 0.9},
                                      {"RT", 1000}});
    PostIfEditing(run);
    walk.FormMessages = {};
    TFPlotAgainstW againstW(nullptr, results);
    TFPlotAgainstVC againstVC(nullptr, results);
    for (auto [window, spin, other] :
         {std::tuple{static_cast<TResultPlotForm*>(&againstW), againstW.seiVC, "Viewing condition"},
          std::tuple{static_cast<TResultPlotForm*>(&againstVC), againstVC.seiW, "Wavelength"}}) {
        TRzSpinEdit* s = spin;
        walk.Walk(window->Caption(),
                  {.Name = other,
                   .Edit = s,
                   .Elsewhere = window->btnClose,
                   .Extra = {"1.5", Whole(int(s->Min()) - 1), Whole(int(s->Max()) + 1)},
                   .Reach = ShowAgain(*window),
                   .Stored = [s](const std::string&) { return std::to_string(s->IntValue()); },
                   .Check = [s] { return RangeCheck(s->IntValue(), s->Min(), s->Max()); }});
    }
}

}  // namespace
