/*
 * Builds the series-type gallery dialog: a page combo, a list of series types and a gallery panel
 * of sample charts. Choosing a page fills an unseen chart with one series per type on that page,
 * and the list displays those series. Clicking a type shows its variants on the panel, and
 * choosing a sample closes the dialog with OK. Keys pressed on the form go to the panel unless
 * another control needs them. DoShow rebuilds the list for the current page each time the form
 * shows.
 */
#include "chart/editors/gallery/GalleryForm.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/gallery/GalleryPanel.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/EditorOptions.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Splitter.h"

namespace {

// Compared with the combo's text to mean every page; FillPages also puts it first.
const char* const AllPages = "(all)";

// The first registration's description of the class, on one line.
std::string TypeTitle(TClass seriesClass) {
    const TTeeSeriesType* entry = SeriesTypeList().FindBySeriesClass(seriesClass);
    std::string title = entry && entry->DescriptionText ? *entry->DescriptionText : std::string();
    // A multi-line description is joined with spaces so its list item stays on one line.
    std::replace(title.begin(), title.end(), LineSeparator, ' ');
    return title;
}

}  // namespace

TTeeGalleryForm::TTeeGalleryForm(TComponent* owner) : TForm(owner) {
    SetCaption("DarEzaro Pro Gallery");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 560, 400);
    BuildControls();
    // The unseen chart: owned by the form, never shown.
    FChart = new TChart(this);
    ChartListBox1->SetChart(FChart);
    FillPages();
    // The stored option replaces the true set in BuildControls; it is false when nothing is
    // stored.
    CBSmooth->SetChecked(ReadEditorOptionBool("SmoothGallery", false));
    // Handlers are connected after the setup above, so none of them runs for it.
    ConnectHandlers();
    DoCreate();
}

TTeeGalleryForm::~TTeeGalleryForm() = default;

void TTeeGalleryForm::BuildControls() {
    Panel1 = MakeControl<TPanel>(this);
    Panel1->SetAlign(alTop);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetHeight(34);
    MakeLabel(Panel1, 8, 10, "&Gallery:");
    CBPage = MakeControl<TComboBox>(Panel1, 60, 6, 150, 22);
    CBPage->SetDropDownCount(25);
    CB3D = MakeCheckBox(Panel1, 224, 8, 50, "&3D");
    CB3D->SetChecked(true);
    CBSmooth = MakeCheckBox(Panel1, 280, 8, 80, "&Smooth");
    CBSmooth->SetChecked(true);

    PanelBottom = MakeControl<TPanel>(this);
    PanelBottom->SetAlign(alBottom);
    PanelBottom->SetBevelOuter(bvNone);
    PanelBottom->SetHeight(36);
    BOK = MakePushButton(PanelBottom, 396, 6, 75, "OK");
    BOK->SetDefault(true);
    // OK and Cancel end the modal loop through their modal results; OK is the default button and
    // Cancel the cancel button.
    BOK->SetModalResult(mrOk);
    BCancel = MakePushButton(PanelBottom, 476, 6, 75, "Cancel");
    BCancel->SetCancel(true);
    BCancel->SetModalResult(mrCancel);

    ChartListBox1 = MakeControl<TChartListBox>(this);
    ChartListBox1->SetAlign(alLeft);
    ChartListBox1->SetWidth(170);
    // The list only shows and picks types: every editing feature is off, and the active and colour
    // sections are hidden.
    ChartListBox1->AllowAddSeries = false;
    ChartListBox1->AllowDeleteSeries = false;
    ChartListBox1->EnableChangeColor = false;
    ChartListBox1->EnableDragSeries = false;
    ChartListBox1->EnableChangeType = false;
    ChartListBox1->SetShowSection(clsActive, false);
    ChartListBox1->SetShowSection(clsColor, false);
    ChartListBox1->SetMultiSelect(false);
    Splitter1 = MakeControl<TSplitter>(this);
    Splitter1->SetAlign(alLeft);
    ChartGalleryPanel1 = MakeControl<TChartGalleryPanel>(this);
    ChartGalleryPanel1->SetAlign(alClient);
}

void TTeeGalleryForm::FillPages() {
    // "(all)" first, then the gallery pages of the registered series in name order; the standard
    // page is chosen.
    const TTeeSeriesTypes& types = SeriesTypeList();
    for (int i = 0; i < types.Count(); ++i) {
        const TTeeSeriesType& entry = *types[i];
        // Function registrations and entries without a page are skipped, and IndexOf keeps each
        // page name once.
        if (entry.FunctionClassRef || !entry.PageText) continue;
        if (CBPage->Items()->IndexOf(*entry.PageText) < 0) CBPage->Items()->Add(*entry.PageText);
    }
    std::vector<std::string> pages;
    for (int i = 0; i < CBPage->Items()->Count(); ++i) pages.push_back(CBPage->Items()->Get(i));
    std::sort(pages.begin(), pages.end());
    CBPage->Items()->Clear();
    CBPage->Items()->Add(AllPages);
    for (const std::string& page : pages) CBPage->Items()->Add(page);
    // When TxtStandard is not among the pages, IndexOf gives -1 and no page is selected.
    CBPage->SetItemIndex(CBPage->Items()->IndexOf(TxtStandard));
}

void TTeeGalleryForm::ConnectHandlers() {
    // Picking a sample on the panel closes the dialog with mrOk, as the OK button does.
    ChartGalleryPanel1->OnSelectedChart = [this](TObject*) { SetModalResult(mrOk); };
    // Keys pressed anywhere on the form move through the samples, as on the panel itself, but
    // for the keys the other controls use: Up and Down in the list and the page combo, Return on
    // a button.
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, int& key, TShiftState shift) {
        const bool vertical = key == VK_UP || key == VK_DOWN;
        // For example, Down while the type list has focus stays in the list, and Return on Cancel
        // presses Cancel. Any other key, such as Left in the list, goes to the panel.
        if ((vertical && (ChartListBox1->Focused() || CBPage->Focused())) ||
            (key == VK_RETURN && (BOK->Focused() || BCancel->Focused())))
            return;
        ChartGalleryPanel1->HandleKey(key, shift);
    };
    CBPage->OnChange = [this](TObject*) { CBPageChange(); };
    ChartListBox1->OnClick = [this](TObject*) { ChartListBox1Click(); };
    CB3D->OnClick = [this](TObject*) { ChartGalleryPanel1->SetView3D(CB3D->Checked()); };
    CBSmooth->OnClick = [this](TObject*) { ChartGalleryPanel1->SetSmooth(CBSmooth->Checked()); };
}

void TTeeGalleryForm::DoShow() {
    CBPageChange();
    TForm::DoShow();
}

void TTeeGalleryForm::CBPageChange() {
    const int index = CBPage->ItemIndex();
    const std::string page = index < 0 ? std::string() : CBPage->Items()->Get(index);
    const bool all = page == AllPages;
    FChart->FreeSeriesOfClass(nullptr);
    // The list shows the types sorted by their titles.
    std::vector<std::pair<std::string, TClass>> listed;
    const TTeeSeriesTypes& types = SeriesTypeList();
    for (int i = 0; i < types.Count(); ++i) {
        const TTeeSeriesType& entry = *types[i];
        // Only variant-0 entries of series classes are listed, so variants do not appear as types
        // of their own.
        if (entry.FunctionClassRef || !entry.SeriesClassRef || entry.VariantIndex != 0) continue;
        if (!all && (!entry.PageText || *entry.PageText != page)) continue;
        listed.emplace_back(TypeTitle(entry.SeriesClassRef), entry.SeriesClassRef);
    }
    // stable_sort keeps registration order among equal titles.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [title, seriesClass] : listed)
        CreateChartSeries(this, FChart, seriesClass)->SetTitle(title);
    ChartListBox1->Items()->BeginUpdate();
    // Filling between BeginUpdate and EndUpdate lets the list update once for the whole fill.
    ChartListBox1->FillSeries(nullptr);
    ChartListBox1->Items()->EndUpdate();
    // The first type is selected when the fill left none current, so a non-empty page always shows
    // samples.
    if (ChartListBox1->ItemIndex() < 0 && ChartListBox1->Items()->Count() > 0)
        ChartListBox1->SetItemIndex(0);
    ChartListBox1Click();
}

void TTeeGalleryForm::ChartListBox1Click() {
    TChartSeries* series = ChartListBox1->SelectedSeriesObject();
    // A click on the type already shown returns early, so the panel is not rebuilt.
    if (!series || &series->ClassType() == FShownClass) return;
    TChartGalleryPanel* panel = ChartGalleryPanel1;
    // Rows go back to 3 before the variants are counted, then grow if needed. With 4 columns and
    // 14 samples, 14 > 12, so rows become 14 / 4 + 1 = 4.
    panel->SetNumRows(3);
    panel->DisplaySub = false;
    const TTeeSeriesType* entry = SeriesTypeList().FindBySeriesClass(&series->ClassType());
    // A class with no registration shows one sample series.
    panel->ShowVariantsOf(&series->ClassType(), entry ? entry->SampleSeriesCount : 1);
    const int count = panel->Charts().Count();
    if (panel->NumCols() > 0 && count > panel->NumRows() * panel->NumCols())
        panel->SetNumRows(count / panel->NumCols() + 1);
    panel->ShowSelectedLooks();
    // Remembered so that clicking the same type again is ignored.
    FShownClass = &series->ClassType();
    // Also when the form is about to show: the first key moves in the list, not in the page
    // combo that comes first in the tab order.
    FocusOnShow(*ChartListBox1);
}
