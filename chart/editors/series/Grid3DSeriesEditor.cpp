/*
 * Edits how a 3-D palette series is coloured, on three pages: a single colour, a start/middle/end
 * range, or a palette of steps and colours. The constructor builds the controls, binds the simple
 * properties and wires the handlers. LoadSeries, run on each show, copies the series into the
 * controls under a load guard, so handlers that test Loading() write nothing back. Choosing a page
 * switches the series between the three modes. The palette is mirrored into the private
 * FPaletteSeries that the colour grid shows: UpdatePaletteView rebuilds it, and GridColorChanged
 * copies a grid colour back into the series.
 */
#include "chart/editors/series/Grid3DSeriesEditor.h"

#include <functional>
#include <vector>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/forms/EditorBindings.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/grid/ChartGrid.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/SeriesEditorControls.h"
#include "chart/engine/grid3d/Custom3DGridSeries.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/ColorPalettes.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "chart/engine/series/SeriesDataStream.h"
#include "chart/foundation/DefaultColors.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UpDown.h"

// FPaletteSeries has no owner; the destructor deletes it after freeing the grid. Its mandatory
// list is named for the up-to values it holds.
TGrid3DSeriesEditor::TGrid3DSeriesEditor(TComponent* owner)
    : TEditorForm(owner, true), FPaletteSeries(new TChartSeries(nullptr)) {
    SetBounds(0, 0, 420, 230);
    FPaletteSeries->MandatoryValueList().SetName("Up to Value");
    BuildRightPanel();
    PageControl1 = MakeControl<TPageControl>(this);
    PageControl1->SetAlign(alClient);
    TabSingle = MakeTabSheet(this, PageControl1, "Single");
    TabRange = MakeTabSheet(this, PageControl1, "Range");
    TabPalette = MakeTabSheet(this, PageControl1, "Palette");
    BColor = MakeControl<TButtonColor>(TabSingle, 8, 8, 100, 25);
    BColor->SetCaption("C&olor...");
    BRemove = MakePushButton(TabSingle, 8, 42, 150, "&Remove custom colors");
    BuildRangePages();
    BuildPalettePages();
    // The order matters here: binding and wiring use controls that the builders above have just
    // made.
    BindProperties();
    ConnectHandlers();
    DoCreate();
}

TGrid3DSeriesEditor::~TGrid3DSeriesEditor() {
    // Stops listening first, so the chart keeps no reference to this editor while the editor is
    // being torn down.
    Listen(nullptr);
    // The grid goes first: it must not outlive the series it shows.
    TObject::Free(ChartGrid1);
    delete FPaletteSeries;
}

TCustom3DPaletteSeries* TGrid3DSeriesEditor::Series() const {
    return EditedAs<TCustom3DPaletteSeries>();
}

void TGrid3DSeriesEditor::BuildRightPanel() {
    PanelRight = MakeControl<TPanel>(this, 0, 0, 130, 230);
    PanelRight->SetAlign(alRight);
    PanelRight->SetBevelOuter(bvNone);
    GBGrid = MakeControl<TGroupBox>(PanelRight, 4, 4, 122, 150);
    GBGrid->SetCaption("Grid size:");
    MakeLabel(GBGrid, 8, 24, "&X:");
    TUpDownEdit x = MakeUpDownEdit(GBGrid, 50, 20, 45, 1, 1000);
    SEXGrid = x.Edit;
    UDXGrid = x.UpDown;
    MakeLabel(GBGrid, 8, 54, "&Z:");
    TUpDownEdit z = MakeUpDownEdit(GBGrid, 50, 50, 45, 1, 1000);
    SEZGrid = z.Edit;
    UDZGrid = z.UpDown;
    MakeLabel(GBGrid, 8, 84, "&Depth:");
    TUpDownEdit depth = MakeUpDownEdit(GBGrid, 50, 80, 45, 1, 100);
    EDepth = depth.Edit;
    UDDepth = depth.UpDown;
    CBIrreg = MakeCheckBox(GBGrid, 8, 116, 100, "&Irregular");
}

void TGrid3DSeriesEditor::BuildRangePages() {
    BFromColor = MakeControl<TButtonColor>(TabRange, 8, 8, 100, 25);
    BFromColor->SetCaption("&Start...");
    BMidColor = MakeControl<TButtonColor>(TabRange, 8, 40, 100, 25);
    BMidColor->SetCaption("&Middle...");
    BToColor = MakeControl<TButtonColor>(TabRange, 8, 72, 100, 25);
    BToColor->SetCaption("&End...");
    CheckBox1 = MakeCheckBox(TabRange, 120, 44, 100, "&No middle");
    Button1 = MakePushButton(TabRange, 120, 8, 80, "S&wap");
    Button2 = MakePushButton(TabRange, 120, 72, 80, "&Gallery...");
}

void TGrid3DSeriesEditor::BuildPalettePages() {
    PageControl2 = MakeControl<TPageControl>(TabPalette);
    PageControl2->SetAlign(alClient);
    TabSteps = MakeTabSheet(this, PageControl2, "Steps");
    TabColors = MakeTabSheet(this, PageControl2, "Colors");

    MakeLabel(TabSteps, 8, 12, "S&teps:");
    TUpDownEdit steps = MakeUpDownEdit(TabSteps, 110, 8, 50, 1, 1000);
    SEPalette = steps.Edit;
    UDPalette = steps.UpDown;
    CBUseMin = MakeCheckBox(TabSteps, 8, 40, 160, "&Use palette minimum");
    MakeLabel(TabSteps, 8, 70, "&Minimum:");
    EPaletteMin = MakeControl<TEdit>(TabSteps, 110, 66, 70, 23);
    MakeLabel(TabSteps, 8, 100, "&Step:");
    EPaletteStep = MakeControl<TEdit>(TabSteps, 110, 96, 70, 23);
    MakeLabel(TabSteps, 8, 130, "&Legend every:");
    TUpDownEdit every = MakeUpDownEdit(TabSteps, 110, 126, 50, 1, 1000);
    Edit1 = every.Edit;
    UDLegendEvery = every.UpDown;

    MakeLabel(TabColors, 8, 8, "St&yle:");
    CBPalStyle =
        MakeComboBox(TabColors, 8, 24, 110,
                     {"Pale", "Strong", "Gray scale", "Inverted Gray", "Rainbow", "Custom"});
    MakeLabel(TabColors, 8, 54, "&Custom Palettes:");
    CBPalettes = MakeComboBox(TabColors, 8, 70, 110, {});
    TColorPalettes::AddNamesTo(*CBPalettes->Items(), false);
    Button3 = MakePushButton(TabColors, 8, 102, 80, "&New...");
    Button4 = MakePushButton(TabColors, 8, 134, 80, "&Invert");
    // The grid shows FPaletteSeries with colours and no labels, one row per palette entry.
    ChartGrid1 = MakeControl<TChartGrid>(TabColors, 124, 4, 140, 160);
    ChartGrid1->SetShowLabels(false);
    ChartGrid1->SetShowColors(true);
    ChartGrid1->SetTwoHeaderRows(false);
    // The entries are the palette's: only their colours are edited here, never an up-to value
    // (the private series would take it and the next refresh would drop it) nor a row.
    ChartGrid1->AllowInsertRows = false;
    ChartGrid1->OnEditingCell = [](TCustomChartGrid*, int, int, bool& allow) { allow = false; };
    ChartGrid1->SetSeries(FPaletteSeries);
    PopupMenu1 = new TPopupMenu(this);
    Invert1 = new TMenuItem(this);
    Invert1->SetCaption("&Invert");
    PopupMenu1->Items()->Add(Invert1);
    ChartGrid1->SetPopupMenu(PopupMenu1);
}

void TGrid3DSeriesEditor::BindProperties() {
    using P = TCustom3DPaletteSeries;
    // The bindings fetch the series through this lambda on every use, so they follow whatever
    // series LoadSeries last set.
    auto series = [this] { return Series(); };
    BindUpDownEdit(*this, {EDepth, UDDepth}, series, &P::TimesZOrder, &P::SetTimesZOrder);
    // Only a grid series can be irregular.
    BindCheckBox(
        *this, CBIrreg, [this] { return dynamic_cast<TCustom3DGridSeries*>(Series()); },
        &TCustom3DGridSeries::IrregularGrid, &TCustom3DGridSeries::SetIrregularGrid);
    BindUpDownEdit(*this, {Edit1, UDLegendEvery}, series, &P::LegendEvery, &P::SetLegendEvery);
    // The minimum serves only while it is used.
    BindCheckBox(*this, CBUseMin, series, &P::UsePaletteMin, &P::SetUsePaletteMin,
                 [this] { EPaletteMin->SetEnabled(CBUseMin->Checked()); });
}

void TGrid3DSeriesEditor::ConnectHandlers() {
    PageControl1->OnChange = [this](TObject*) { PageChanged(); };
    BRemove->OnClick = [this](TObject*) {
        if (!Series()) return;
        // Every point's colour is reset to clDefault. The button stays disabled until a later
        // LoadSeries finds point colours again.
        for (int i = 0; i < Series()->Count(); ++i) Series()->SetPointColor(i, clDefault);
        BRemove->SetEnabled(false);
    };
    SEXGrid->OnChange = [this](TObject*) { GridSizeChanged(); };
    SEZGrid->OnChange = [this](TObject*) { GridSizeChanged(); };
    CheckBox1->OnClick = [this](TObject*) {
        // Only checking the box acts. Once checked the box disables itself, so the user cannot
        // uncheck it, and changes made during loading are ignored.
        if (Loading() || !Series() || !CheckBox1->Checked()) return;
        Series()->SetMidColor(clNone);
        BMidColor->Repaint();
        CheckBox1->SetEnabled(false);
    };
    // A middle colour chosen brings the middle back.
    BMidColor->OnClick = [this](TObject*) { LoadMiddleBox(); };
    Button2->OnClick = [this](TObject*) { RangeFromGallery(); };
    // Swap exchanges the start and end colours; the middle colour stays.
    Button1->OnClick = [this](TObject*) {
        if (!Series()) return;
        const TColor start = Series()->StartColor();
        Series()->SetStartColor(Series()->EndColor());
        Series()->SetEndColor(start);
        BFromColor->Repaint();
        BToColor->Repaint();
    };
    ConnectPaletteHandlers();
}

void TGrid3DSeriesEditor::ConnectPaletteHandlers() {
    // The steps are written only while their up-down shows; the palette view follows them.
    SEPalette->OnChange = [this](TObject*) {
        if (Loading() || !Series() || !UDPalette->Showing()) return;
        int value = 0;
        // A typed number outside the up-down's range is brought within it before being written.
        // Text that is no whole number writes nothing, but the view still refreshes.
        if (TryStrToInt(SEPalette->Text(), value))
            Series()->SetPaletteSteps(WithinUpDownRange(*UDPalette, value));
        UpdatePaletteView();
    };
    // The setters go through std::invoke: the sanitizer build's compiler reports a
    // `(Series()->*set)(value)` here as a member access through a null editor, though the editor
    // is plainly not null.
    const auto wireReal = [this](TEdit* edit, double (TCustom3DPaletteSeries::*get)() const,
                                 void (TCustom3DPaletteSeries::*set)(double)) {
        // WireFloatEdit gets a reader that yields nothing without a series, a writer, and a test
        // that is true while loading or without a series.
        WireFloatEdit(
            edit,
            [this, get]() -> std::optional<double> {
                if (!Series()) return std::nullopt;
                return std::invoke(get, Series());
            },
            [this, set](double value) { std::invoke(set, Series(), value); },
            [this] { return Loading() || !Series(); });
    };
    wireReal(EPaletteMin, &TCustom3DPaletteSeries::PaletteMin,
             &TCustom3DPaletteSeries::SetPaletteMin);
    wireReal(EPaletteStep, &TCustom3DPaletteSeries::PaletteStep,
             &TCustom3DPaletteSeries::SetPaletteStep);
    CBPalStyle->OnChange = [this](TObject*) {
        if (!Series() || CBPalStyle->ItemIndex() < 0) return;
        // The combo's item index and the TTeePaletteStyle value are used interchangeably here, in
        // LoadSeries and in MakeCustom, so the item order must match the enum.
        Series()->SetPaletteStyle(TTeePaletteStyle(CBPalStyle->ItemIndex()));
        UpdatePaletteView();
    };
    CBPalettes->OnChange = [this](TObject*) { PaletteChosen(); };
    Button3->OnClick = [this](TObject*) { NewPalette(); };
    auto invert = [this](TObject*) {
        if (!Series()) return;
        Series()->ReversePaletteColors();
        // After the colours are reversed, the style becomes custom and no named palette stays
        // selected.
        MakeCustom();
    };
    Button4->OnClick = invert;
    // The popup item and Button4 share the same invert handler.
    Invert1->OnClick = invert;
    ChartGrid1->OnChangeColor = [this](TObject*) { GridColorChanged(); };
}

void TGrid3DSeriesEditor::Listen(TCustomTeePanel* chart) {
    // Loading the same chart again is a no-op, so repeated loads never register twice. Otherwise
    // the notification and the listener move from the old chart to the new one.
    if (chart == FChart) return;
    if (FChart) {
        FChart->RemoveFreeNotification(this);
        FChart->RemoveListener(this);
    }
    FChart = chart;
    if (FChart) {
        FChart->FreeNotification(this);
        FChart->Listeners().Add(this);
    }
}

void TGrid3DSeriesEditor::Notification(TComponent* component, TOperation operation) {
    TEditorForm::Notification(component, operation);
    if (operation != opRemove) return;
    // A chart being freed is only forgotten, so Listen never tries to unregister from it later.
    if (component == FChart) FChart = nullptr;
}

void TGrid3DSeriesEditor::HandleTeeEvent(TTeeEvent* event) {
    auto* e = dynamic_cast<TTeeSeriesEvent*>(event);
    // Only a series colour change repaints BColor, and not once destruction has begun.
    if (e && e->Event == seChangeColor && !ComponentState().Contains(csDestroying))
        BColor->Repaint();
}

void TGrid3DSeriesEditor::LoadSeries(TCustom3DPaletteSeries* series) {
    // The series is recorded even when null, so Series() then yields none and the handlers that
    // test it return early.
    SetEdited(series);
    if (!series) return;
    // The guard keeps the handlers from writing the control changes below back into the series.
    auto loading = LoadGuard();
    LoadBindings();
    if (auto* grid = dynamic_cast<TCustom3DGridSeries*>(series)) {
        UDXGrid->ShowHeldValue(grid->NumXValues());
        UDZGrid->ShowHeldValue(grid->NumZValues());
        CBIrreg->Show();
        // Grid size is editable only when the grid series can fill itself. A series that is not a
        // grid gets no size and no irregular option.
        SetControlsEnabled(grid->CanFillGrid(), {SEXGrid, UDXGrid, SEZGrid, UDZGrid});
    } else {
        SetControlsEnabled(false, {SEXGrid, UDXGrid, SEZGrid, UDZGrid});
        CBIrreg->Hide();
    }
    UDPalette->ShowHeldValue(series->PaletteSteps());
    CBPalStyle->SetItemIndex(int(series->PaletteStyle()));
    UpdatePaletteView();
    // The page shown follows the series' mode, with range tested first. This runs under the guard,
    // so PageChanged does not rewrite the mode.
    if (series->UseColorRange()) {
        PageControl1->SetActivePage(TabRange);
    } else if (series->UsePalette()) {
        PageControl1->SetActivePage(TabPalette);
        PageControl2->SetActivePage(TabSteps);
    } else {
        PageControl1->SetActivePage(TabSingle);
    }
    EPaletteMin->SetText(FloatToStr(series->PaletteMin()));
    EPaletteMin->SetEnabled(series->UsePaletteMin());
    EPaletteStep->SetText(FloatToStr(series->PaletteStep()));
    LoadMiddleBox();
    // Remove custom colors is enabled only when some point has its own colour.
    BRemove->SetEnabled(SeriesHasPointColors(*series));
    BColor->LinkToProperty(series, "SeriesColor");
    BFromColor->LinkToProperty(series, "StartColor");
    BMidColor->LinkToProperty(series, "MidColor");
    BToColor->LinkToProperty(series, "EndColor");
    // Listening follows the loaded series' chart, so it moves when a series from another chart is
    // loaded.
    Listen(series->ParentChart());
}

void TGrid3DSeriesEditor::LoadMiddleBox() {
    if (!Series()) return;
    // Its own guard keeps the setting of the box from running OnClick, which would clear the
    // middle colour.
    auto loading = LoadGuard();
    CheckBox1->SetChecked(Series()->MidColor() == clNone);
    // A box that says "no middle" is disabled; the middle comes back only by choosing a middle
    // colour.
    CheckBox1->SetEnabled(!CheckBox1->Checked());
}

void TGrid3DSeriesEditor::DoShow() {
    // Each show reloads the series, so the page reflects changes made elsewhere since it was last
    // shown.
    if (TCustom3DPaletteSeries* series = Series()) LoadSeries(series);
    LoadingDone();
    TForm::DoShow();
}

void TGrid3DSeriesEditor::UpdatePaletteView() {
    // Needs a series; every caller checks for one first. The named palettes and grid editing are
    // offered only for the custom style.
    const bool custom = Series()->PaletteStyle() == psCustom;
    CBPalettes->SetEnabled(custom);
    ChartGrid1->SetReadOnly(!custom);
    // An empty palette of a named style is built first. Each entry then becomes one point of
    // FPaletteSeries, with its up-to value as Y plus its colour; for example, entries (10, red)
    // and (20, blue) give two rows in that order.
    if (!custom && Series()->Palette().empty()) Series()->BuildPalette();
    FPaletteSeries->Clear();
    for (const TPaletteEntry& entry : Series()->Palette())
        FPaletteSeries->AddY(entry.UpToValue, {}, entry.Color);
    ChartGrid1->Recalc();
    ChartGrid1->Invalidate();
}

void TGrid3DSeriesEditor::PageChanged() {
    if (Loading() || !Series()) return;
    TTabSheet* page = PageControl1->ActivePage();
    // Single turns off both range and palette modes.
    if (page == TabSingle) {
        Series()->SetColorEachPoint(true);
        Series()->SetColorEachPoint(false);
        Series()->SetUseColorRange(false);
        Series()->SetUsePalette(false);
    } else if (page == TabRange) {
        Series()->SetUseColorRange(true);
        Series()->SetUsePalette(false);
    } else if (page == TabPalette) {
        Series()->SetUseColorRange(false);
        Series()->SetUsePalette(true);
        // A palette of a style is built anew from the series' values.
        if (Series()->PaletteStyle() != psCustom) Series()->ClearPalette();
        UpdatePaletteView();
    }
}

void TGrid3DSeriesEditor::GridSizeChanged() {
    auto* grid = dynamic_cast<TCustom3DGridSeries*>(Series());
    // Both sizes are read as typed, and either one being unreadable stops the change.
    const std::optional<int> x = TypedUpDownNumber(*UDXGrid), z = TypedUpDownNumber(*UDZGrid);
    if (Loading() || !grid || !x || !z) return;
    // Refilling happens only when a size actually differs. For example, X going from 10 to 12
    // refills 12 by the current Z, while retyping the same values does nothing.
    if (*x != grid->NumXValues() || *z != grid->NumZValues()) grid->FillGridValues(*x, *z);
}

void TGrid3DSeriesEditor::PaletteChosen() {
    const int index = CBPalettes->ItemIndex();
    if (!Series() || index < 0) return;
    // The first name stands for the library's default colour list.
    if (index == 0)
        Series()->SetPaletteColors(std::vector<TColor>(DefaultColors));
    else
        Series()->SetPaletteColors(PaletteColors(index));
    UpdatePaletteView();
}

// Shows the gradient editor with only its default page, plus the colours page when asked. It
// returns true on OK, and the caller reads the chosen colours back from gradient.
bool TGrid3DSeriesEditor::ChooseGradientColors(TTeeGradient& gradient, bool withColorsPage) {
    TOwnedForm<TTeeGradientEditor> editor(CreateGradientEditorDialog(this, &gradient));
    editor->SetAlign(alNone);
    editor->PanelTop->Hide();
    for (int i = 0; i < editor->PageControl1->PageCount(); ++i) {
        TTabSheet* page = editor->PageControl1->Pages(i);
        page->SetTabVisible(page == editor->TabDefault ||
                            (withColorsPage && page == editor->TabColors));
    }
    editor->PageControl1->SetActivePage(editor->TabDefault);
    return editor->ShowModal() == mrOk;
}

void TGrid3DSeriesEditor::RangeFromGallery() {
    if (!Series()) return;
    // The gallery starts from the series' current three colours; Cancel leaves the series
    // unchanged.
    TTeeGradient gradient;
    gradient.SetVisible(true);
    gradient.SetStartColor(Series()->StartColor());
    gradient.SetMidColor(Series()->MidColor());
    gradient.SetEndColor(Series()->EndColor());
    if (!ChooseGradientColors(gradient, false)) return;
    Series()->SetStartColor(gradient.StartColor());
    Series()->SetMidColor(gradient.MidColor());
    Series()->SetEndColor(gradient.EndColor());
    for (TButtonColor* b : {BFromColor, BMidColor, BToColor}) b->Repaint();
    // The box follows the new middle colour, which may now be clNone or a colour.
    LoadMiddleBox();
}

void TGrid3DSeriesEditor::NewPalette() {
    if (!Series()) return;
    TTeeGradient gradient;
    gradient.SetVisible(true);
    gradient.SetStartColor(clRed);
    gradient.SetMidColor(clYellow);
    gradient.SetEndColor(clGreen);
    if (!ChooseGradientColors(gradient, true)) return;
    // The palette takes the colours the chosen range gives its entries' values; the series'
    // own range colours are kept.
    const TColor start = Series()->StartColor(), middle = Series()->MidColor(),
                 end = Series()->EndColor();
    // Range mode and the chosen colours are switched in only around RecolorPaletteFromRange and
    // restored afterwards. The series ends in palette mode with its previous range colours.
    Series()->SetUseColorRange(true);
    Series()->SetStartColor(gradient.StartColor());
    Series()->SetMidColor(gradient.MidColor());
    Series()->SetEndColor(gradient.EndColor());
    Series()->RecolorPaletteFromRange();
    Series()->SetStartColor(start);
    Series()->SetMidColor(middle);
    Series()->SetEndColor(end);
    Series()->SetUseColorRange(false);
    Series()->SetUsePalette(true);
    MakeCustom();
}

void TGrid3DSeriesEditor::MakeCustom() {
    // Needs a series; both callers check for one first.
    Series()->SetPaletteStyle(psCustom);
    CBPalStyle->SetItemIndex(int(psCustom));
    CBPalettes->SetItemIndex(-1);
    UpdatePaletteView();
}

void TGrid3DSeriesEditor::GridColorChanged() {
    // The palette index is the grid row minus its first data row. For example, row 3 with data
    // starting at row 1 is entry 2; header rows give a negative index and are ignored.
    const int index = ChartGrid1->Row() - ChartGrid1->FirstDataRow();
    if (!Series() || index < 0 || index >= int(Series()->Palette().size())) return;
    // The palette is copied, one entry's colour is taken from the mirrored point, and the whole
    // palette is set back with every up-to value kept.
    std::vector<TPaletteEntry> palette(Series()->Palette().begin(), Series()->Palette().end());
    palette[size_t(index)].Color = FPaletteSeries->ValueColor(index);
    Series()->SetPalette(palette);
    // Repaint shows the new colour on the chart at once.
    Series()->Repaint();
}

TGrid3DSeriesEditor* EmbedGrid3DEditor(TWinControl* parent, TCustom3DPaletteSeries* series) {
    // Inserts the editor as a page under parent, captioned with the grid 3-D text, and returns
    // that page loaded with series.
    return static_cast<TGrid3DSeriesEditor*>(TFormTeeSeries::InsertEditorPage(
        parent, TGrid3DSeriesEditor::StaticClass(), TxtExtGrid3D, series, 1));
}
