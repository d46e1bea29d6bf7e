/*
 * Shows a modal gallery of series or functions and turns the user's choice into a new or replacing
 * series. TTeeGallery holds a series/functions tab row, a row of page tabs, a gallery panel, and
 * 3-D, smoothing and palette controls. Changing the type tab refills the page tabs; changing the
 * page rebuilds the panel's samples and reapplies the palette. ShowSeriesGallery fills a
 * TGalleryChoice from that form or from TTeeGalleryForm, depending on the "GalleryMode" option.
 * The add, change and function entry points then build series from the choice, and startup
 * installs the add and change entry points as the global gallery hooks.
 */
#include "chart/editors/gallery/SeriesGallery.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/gallery/GalleryForm.h"
#include "chart/editors/gallery/GalleryPanel.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ColorPalettes.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/EditorOptions.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TabControl.h"

namespace {

const char* const RememberSizeOption = "RememberGallerySize";
const char* const WidthOption = "GalleryWidth";
const char* const HeightOption = "GalleryHeight";
// A stored size is never applied below 100 pixels in either direction.
constexpr int MinimumGallerySize = 100;

// The gallery page names of the tab, in registration order of first appearance, "Standard"
// first.
void FillPageTabs(TStrings& tabs, bool functions) {
    // Entries with no sample series or no page are left out, and repeated page names are added
    // once.
    tabs.Clear();
    const TTeeSeriesTypes& types = SeriesTypeList();
    for (int i = 0; i < types.Count(); ++i) {
        const TTeeSeriesType& entry = *types[i];
        if (entry.SampleSeriesCount < 1 || !entry.PageText) continue;
        if ((entry.FunctionClassRef != nullptr) != functions) continue;
        if (tabs.IndexOf(*entry.PageText) < 0) tabs.Add(*entry.PageText);
    }
    // Standard is swapped with the first tab, not moved: [A, B, Standard] becomes [Standard, B,
    // A].
    const int standard = tabs.IndexOf(TxtStandard);
    if (standard > 0) {
        const std::string first = tabs.Get(0);
        tabs.Put(0, TxtStandard);
        tabs.Put(standard, first);
    }
}

// The chart's settings and a new series of the choice in it.
TChartSeries* CreateChosenSeries(const TGalleryChoice& choice, TCustomAxisPanel* chart,
                                 TChartSeries* reference) {
    // The chart's 3-D setting and palette are set before the series is created; the palette is set
    // only on a TCustomChart.
    chart->SetView3D(choice.View3D);
    if (auto* custom = dynamic_cast<TCustomChart*>(chart))
        custom->SetColorPaletteIndex(choice.PaletteIndex);
    // A replacement is owned as the series it replaces was; a new series is owned as the chart is.
    TComponent* owner = reference ? reference->Owner() : chart->Owner();
    TChartSeries* series =
        CreateChartSeries(owner, chart, choice.SeriesClass, choice.FunctionClass);
    series->ApplyGalleryVariant(series, choice.SubIndex);
    return series;
}

}  // namespace

TTeeGallery::TTeeGallery(TComponent* owner) : TForm(owner) {
    SetCaption("DarEzaro Gallery");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 480, 400);
    P1 = MakeControl<TPanel>(this);
    P1->SetAlign(alBottom);
    P1->SetBevelOuter(bvNone);
    P1->SetHeight(36);
    CB3D = MakeCheckBox(P1, 8, 8, 50, "&3D");
    CB3D->SetChecked(true);
    CBSmooth = MakeCheckBox(P1, 62, 8, 70, "&Smooth");
    CBPalette = MakeControl<TComboBox>(P1, 136, 6, 130, 22);
    CBPalette->SetDropDownCount(25);
    Button1 = MakePushButton(P1, 316, 6, 75, "OK");
    Button1->SetDefault(true);
    // The OK button ends the modal loop, as does a double click or Enter through OnSelectedChart.
    Button1->SetModalResult(mrOk);
    Button2 = MakePushButton(P1, 396, 6, 75, "Cancel");
    Button2->SetCancel(true);
    Button2->SetModalResult(mrCancel);

    TabTypes = MakeControl<TTabControl>(this);
    TabTypes->SetAlign(alClient);
    TabTypes->SetHotTrack(true);
    TabTypes->Tabs()->Add(TxtSeries);
    TabTypes->Tabs()->Add(TxtFunctions);
    TabPages = MakeControl<TTabControl>(TabTypes);
    TabPages->SetAlign(alClient);
    ChartGalleryPanel1 = MakeControl<TChartGalleryPanel>(TabPages);
    ChartGalleryPanel1->SetAlign(alClient);
    ChartGalleryPanel1->SetTabStop(true);
    ChartGalleryPanel1->OnSelectedChart = [this](TObject*) { SetModalResult(mrOk); };

    TColorPalettes::AddNamesTo(*CBPalette->Items(), false);
    // SelectedPalette and SelectPalette read each item's palette number from its object slot, so
    // sorting reorders the names without changing the numbers.
    if (auto* sorted = dynamic_cast<TStringList*>(CBPalette->Items())) sorted->Sort();

    TabTypes->OnChange = [this](TObject*) { TabTypesChange(); };
    TabPages->OnChange = [this](TObject*) { TabPagesChange(); };
    CBPalette->OnChange = [this](TObject*) { CBPaletteChange(); };
    CB3D->OnClick = [this](TObject*) { ChartGalleryPanel1->SetView3D(CB3D->Checked()); };
    CBSmooth->OnClick = [this](TObject*) {
        ChartGalleryPanel1->SetSmooth(CBSmooth->Checked());
        // The smoothing choice is stored at once, besides being applied to the panel.
        WriteEditorOptionBool("SmoothGallery", CBSmooth->Checked());
    };
    // Runs after the controls and handlers exist.
    DoCreate();
}

TTeeGallery::~TTeeGallery() {
    // Remembering the size is on unless the option is set off.
    if (ReadEditorOptionBool(RememberSizeOption, true)) {
        WriteEditorOptionInt(WidthOption, Width());
        WriteEditorOptionInt(HeightOption, Height());
    }
}

void TTeeGallery::RemoveFunctionsTab() {
    // Index 1 is the functions tab; the delete happens only while both tabs remain.
    if (TabTypes->Tabs()->Count() > 1) TabTypes->Tabs()->Delete(1);
    ChartGalleryPanel1->FunctionsMode = false;
}

void TTeeGallery::RemoveSeriesTab() {
    // With the series tab gone, the functions tab sits at index 0, so the TabIndex()==1 test no
    // longer means functions and FunctionsOnly takes its place.
    if (TabTypes->Tabs()->Count() > 1) TabTypes->Tabs()->Delete(0);
    FunctionsOnly = true;
}

int TTeeGallery::SelectedPalette() const {
    const int index = CBPalette->ItemIndex();
    // -1 means no palette is picked.
    if (index < 0) return -1;
    return int(reinterpret_cast<intptr_t>(CBPalette->Items()->Objects(index)));
}

void TTeeGallery::SelectPalette(int number) {
    TStrings* items = CBPalette->Items();
    for (int i = 0; i < items->Count(); ++i)
        if (reinterpret_cast<intptr_t>(items->Objects(i)) == number) {
            CBPalette->SetItemIndex(i);
            return;
        }
    // Without a match nothing is selected, and CBPaletteChange then leaves the samples' palettes
    // as they are.
    CBPalette->SetItemIndex(-1);
}

void TTeeGallery::DoShow() {
    {
        // Showing the stored setting is no change of it.
        TNotifyEvent click = std::move(CBSmooth->OnClick);
        CBSmooth->OnClick = nullptr;
        CBSmooth->SetChecked(ChartGalleryPanel1->Smooth());
        CBSmooth->OnClick = std::move(click);
    }
    // The page is built before FocusOnShow, so a focused sample can exist to receive the keys.
    TabTypes->SetTabIndex(0);
    TabTypesChange();
    // The focused sample takes the keys from the start: the first arrow moves among the samples.
    if (TGalleryChart* focused = ChartGalleryPanel1->SelectedChart()) FocusOnShow(*focused);
    if (ReadEditorOptionBool(RememberSizeOption, true)) {
        // When no size is stored, the current size serves as the default.
        const int width = std::max(MinimumGallerySize, ReadEditorOptionInt(WidthOption, Width()));
        const int height =
            std::max(MinimumGallerySize, ReadEditorOptionInt(HeightOption, Height()));
        SetBounds(Left(), Top(), width, height);
    }
    ApplyFormHook(this);
    TForm::DoShow();
}

void TTeeGallery::TabTypesChange() {
    FillPageTabs(*TabPages->Tabs(), FunctionsOnly || TabTypes->TabIndex() == 1);
    TabPages->SetTabIndex(0);
    TabPagesChange();
}

void TTeeGallery::TabPagesChange() {
    TChartGalleryPanel* panel = ChartGalleryPanel1;
    panel->FunctionsMode = FunctionsOnly || TabTypes->TabIndex() == 1;
    panel->SetView3D(CB3D->Checked());
    const int page = TabPages->TabIndex();
    // With no page tab, the panel is simply left empty.
    if (page < 0)
        panel->ClearCharts();
    else
        panel->CreateGalleryPage(TabPages->Tabs()->Get(page));
    // The new samples take the picked palette.
    CBPaletteChange();
}

void TTeeGallery::CBPaletteChange() {
    const int palette = SelectedPalette();
    if (palette < 0) return;
    TChartList& charts = ChartGalleryPanel1->Charts();
    for (int i = 0; i < charts.Count(); ++i) {
        charts[i]->SetColorPaletteIndex(palette);
        // After the palette change, the 3-D setting is applied again to each sample's first
        // series.
        if (charts[i]->SeriesCount() > 0)
            charts[i]->GetSeries(0)->Apply3DFromGallery(CB3D->Checked());
    }
}

// --- The gallery choice and the list box's entries.

bool ShowSeriesGallery(TComponent* owner, TChartSeries* reference, TCustomAxisPanel* chart,
                       bool addMode, bool checkSeries, TGalleryChoice& choice) {
    // The choice starts from the chart's own 3-D setting and palette, with palette 0 for a chart
    // that is not a TCustomChart.
    choice.View3D = chart->View3D();
    auto* custom = dynamic_cast<TCustomChart*>(chart);
    choice.PaletteIndex = custom ? custom->ColorPaletteIndex() : 0;
    if (ReadEditorOptionInt("GalleryMode", 0) == 0) {
        TOwnedForm<TTeeGallery> gallery(new TTeeGallery(owner));
        CenterEditorForm(*gallery);
        TChartGalleryPanel* panel = gallery->ChartGalleryPanel1;
        gallery->CB3D->SetChecked(choice.View3D);
        panel->SetSelectedSeries(reference);
        // Changing a series' type offers series types only.
        if (!addMode) gallery->RemoveFunctionsTab();
        panel->CheckSeries = checkSeries;
        gallery->SelectPalette(choice.PaletteIndex);
        if (gallery->ShowModal() != mrOk) return false;
        // The chart's palette is kept unless one was picked.
        if (gallery->SelectedPalette() >= 0) choice.PaletteIndex = gallery->SelectedPalette();
        if (!panel->GetSelected(choice.SeriesClass, choice.FunctionClass, choice.SubIndex))
            return false;
        // 3-D is chosen only when the check box is on and the chosen sample itself is in 3-D.
        choice.View3D = gallery->CB3D->Checked() && panel->SelectedChart()->View3D();
        return true;
    }
    // This form is given no reference series, compatibility check or palette, so the choice keeps
    // the chart's palette.
    TOwnedForm<TTeeGalleryForm> gallery(new TTeeGalleryForm(owner));
    CenterEditorForm(*gallery);
    TChartGalleryPanel* panel = gallery->ChartGalleryPanel1;
    gallery->CB3D->SetChecked(choice.View3D);
    ApplyFormHook(gallery.get());
    if (gallery->ShowModal() != mrOk) return false;
    if (!panel->GetSelected(choice.SeriesClass, choice.FunctionClass, choice.SubIndex))
        return false;
    choice.View3D = gallery->CB3D->Checked() && panel->SelectedChart()->View3D();
    return true;
}

TChartSeries* AddSeriesFromGallery(TComponent* owner, TCustomAxisPanel* chart,
                                   TChartSeries* current) {
    if (!chart) return nullptr;
    TGalleryChoice choice;
    // The program may free the chart or the current series while the gallery is open: without
    // the chart nothing is added; without the series the new one is owned as the chart is.
    const bool chosen = WhileWatched(chart, [&] {
        // Adding uses no compatibility check; the current series, when there is one, only picks
        // the focused type and the new series' owner.
        if (!current) return ShowSeriesGallery(owner, nullptr, chart, true, false, choice);
        return WhileWatched(
            current, [&] { return ShowSeriesGallery(owner, current, chart, true, false, choice); });
    });
    if (!chosen || !chart) return nullptr;
    return CreateChosenSeries(choice, chart, current);
}

TClass ChangeSeriesTypeFromGallery(TComponent* owner, TChartSeries*& series) {
    TCustomAxisPanel* chart = series->ParentChart();
    // A series outside any chart has nothing to change.
    if (!chart) return nullptr;
    TGalleryChoice choice;
    // The program may free the series (its chart frees it too) or take it out of the chart
    // while the gallery is open: nothing is changed then.
    const bool chosen = WhileWatched(
        series, [&] { return ShowSeriesGallery(owner, series, chart, false, true, choice); });
    if (!chosen || !series || !series->ParentChart()) return nullptr;
    ChangeSeriesToChoice(series, choice);
    // The caller gets the class of the new series, now held in series.
    return &series->ClassType();
}

void ChangeSeriesToChoice(TChartSeries*& series, const TGalleryChoice& choice) {
    // The new series is created in the old one's chart and owned as the old one was, and
    // ReplaceSeries puts it in the old one's place.
    TChartSeries* fresh = CreateChosenSeries(choice, series->ParentChart(), series);
    TChartSeries* old = series;
    ReplaceSeries(old, fresh);
    series = fresh;
    // Taking over the old series' settings undid the variant.
    fresh->ApplyGalleryVariant(fresh, choice.SubIndex);
}

TClass ShowFunctionGallery(TForm* owner) {
    TOwnedForm<TTeeGallery> gallery(new TTeeGallery(owner));
    CenterEditorForm(*gallery);
    gallery->RemoveSeriesTab();
    // Only the function class is returned; it is nullptr when the user cancels or no sample is
    // focused.
    if (gallery->ShowModal() != mrOk) return nullptr;
    TClass seriesClass = nullptr;
    TClass functionClass = nullptr;
    int subIndex = 0;
    if (!gallery->ChartGalleryPanel1->GetSelected(seriesClass, functionClass, subIndex))
        return nullptr;
    return functionClass;
}

void SeriesGalleryUnitStartup() {
    // The standard types are registered before the hooks, so the gallery has entries when first
    // opened.
    RegisterStandardSeriesTypes();
    TeeAddGalleryProc = [](TComponent* owner, TCustomAxisPanel* chart, TChartSeries* current) {
        return AddSeriesFromGallery(owner, chart, current);
    };
    TeeChangeGalleryProc = [](TComponent* owner, TChartSeries*& series) {
        return ChangeSeriesTypeFromGallery(owner, series);
    };
}

void SeriesGalleryUnitFinalization() {
    // Clears both hooks, so the global entry points no longer lead into this gallery.
    TeeAddGalleryProc = nullptr;
    TeeChangeGalleryProc = nullptr;
}
