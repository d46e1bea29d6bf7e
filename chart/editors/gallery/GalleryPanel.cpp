/*
 * Builds and runs the gallery grid of small live sample charts. CreateGalleryPage counts the
 * registered entries of a page that fit the current mode, sizes the rows from that count, frees
 * the old samples and creates one TGalleryChart per entry through CreateGalleryChart. That method
 * wires the click, focus and double-click handlers, all of which lead into ShowSelectedLooks,
 * which dims the other lit samples and lights the focused one. FSelectedChart is the shared state:
 * clicks, Enter, double clicks and arrow keys set it, and GetSelected reads it back as a series
 * class, a function class and a variant. ShowVariantsOf reuses the same sample creation for one
 * class's variants through FVariantEntry.
 */
#include "chart/editors/gallery/GalleryPanel.h"

#include <algorithm>
#include <memory>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/ComponentNames.h"
#include "chart/foundation/EditorOptions.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Colors.h"
#include "platform/ui/Form.h"

namespace {

// Editor-options key for smoothing, read by the constructor and written by the destructor. The
// gallery form's check box writes the same key by its literal name.
const char* const SmoothGalleryOption = "SmoothGallery";

// Gives nullptr both for a null chart and for a chart without series, so callers such as
// GetSelected can test for a missing selection with one check.
TChartSeries* FirstSeries(const TCustomChart* chart) {
    return chart && chart->SeriesCount() > 0 ? chart->GetSeries(0) : nullptr;
}

// All four margins (indexes 0 to 3) get the same value: 4 in 3-D and 5 in 2-D.
void SetGalleryMargins(TGalleryChart& chart, bool view3D) {
    const int margin = view3D ? 4 : 5;
    for (int i = 0; i < 4; ++i) chart.SetMargin(i, margin);
}

// The parts of a description, one title line each.
void SetTitleLines(TGalleryChart& chart, const std::string& description) {
    // Splits on LineSeparator. A description with one separator gives two lines, and an empty
    // description gives one empty line. When no separator is left, end is npos, and substr clamps
    // the huge length to the rest of the string.
    TStrings* lines = chart.Title()->Text();
    lines->Clear();
    size_t start = 0;
    for (;;) {
        const size_t end = description.find(LineSeparator, start);
        lines->Add(description.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Entries without PageText never match. Otherwise the page name must be equal, and the entry must
// have a function class exactly when functionsMode is on.
bool MatchesMode(const TTeeSeriesType& entry, const std::string& page, bool functionsMode) {
    return entry.PageText && *entry.PageText == page &&
           (entry.FunctionClassRef != nullptr) == functionsMode;
}

}  // namespace

void PrepareGallerySeries(TChartSeries& series, bool view3D, bool enabled) {
    // The 3-D setting comes first, then the gallery look; enabled decides whether that look is
    // grey.
    series.Apply3DFromGallery(view3D);
    series.PrepareForGallery(enabled);
}

// --- TChartList.

int TChartList::IndexOf(const TGalleryChart* chart) const {
    // Linear search by pointer. It gives -1 when the chart is absent, which is how HandleKey sees
    // that no sample is focused.
    const auto it = std::find(FItems.begin(), FItems.end(), chart);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

void TChartList::Clear() {
    // Taken out first: freeing a chart may come back to the list.
    std::vector<TGalleryChart*> charts;
    // The swap empties FItems before any chart is freed. A call back into the list during Free
    // then sees an empty list instead of pointers to freed charts.
    charts.swap(FItems);
    for (TGalleryChart* chart : charts) TObject::Free(chart);
}

// --- TChartGalleryPanel.

TChartGalleryPanel::TChartGalleryPanel(TComponent* owner) : TCustomPanelNoCaption(owner) {
    SetParentColor(true);
    // The starting value is kept so that the destructor can tell whether the user changed the
    // setting.
    FSmooth = FSmoothAtStart = ReadEditorOptionBool(SmoothGalleryOption, false);
}

TChartGalleryPanel::~TChartGalleryPanel() {
    // A sub-gallery only mirrors its main panel's choice: written here it would outlive the
    // user turning smoothing back off in the main panel.
    if (!IsSubPanel && FSmooth != FSmoothAtStart)
        WriteEditorOptionBool(SmoothGalleryOption, FSmooth);
    // Cleared before the charts are freed, so nothing can reach a freed sample through the focus
    // pointer.
    FSelectedChart = nullptr;
    FCharts.Clear();
}

void TChartGalleryPanel::SetNumRows(int value) {
    // Only recomputes the cells and moves the existing samples; no sample is created or removed.
    FNumRows = value;
    LayoutCharts();
}

void TChartGalleryPanel::SetNumCols(int value) {
    FNumCols = value;
    LayoutCharts();
}

void TChartGalleryPanel::SetSmooth(bool value) {
    if (FSmooth == value) return;
    FSmooth = value;
    // While the panel is loading, only the field is stored. Otherwise each sample's SmoothDraw is
    // updated and the sample repainted, because its drawing path depends on that flag.
    if (ComponentState().Contains(csLoading)) return;
    for (int i = 0; i < FCharts.Count(); ++i) {
        FCharts[i]->SmoothDraw = value;
        FCharts[i]->Invalidate();
    }
}

void TChartGalleryPanel::SetView3D(bool value) {
    if (FView3D == value) return;
    FView3D = value;
    for (int i = 0; i < FCharts.Count(); ++i) {
        // Only the first series of each sample is told the new 3-D setting; the margins follow the
        // mode as well.
        if (TChartSeries* series = FirstSeries(FCharts[i])) series->Apply3DFromGallery(value);
        SetGalleryMargins(*FCharts[i], value);
    }
}

int TChartGalleryPanel::Border() const {
    // The border counts only when there are both rows and columns.
    return FNumRows > 0 && FNumCols > 0 ? BevelWidth() + BorderWidth() : 0;
}

void TChartGalleryPanel::ComputeCells() {
    const int b = Border();
    // Integer division: a height of 300, a border of 2 and 3 rows give cells (300-2)/3 = 99 high.
    // A zero count gives size 0 instead of dividing by zero.
    FCellHeight = FNumRows > 0 ? (Height() - b) / FNumRows : 0;
    FCellWidth = FNumCols > 0 ? (Width() - b) / FNumCols : 0;
}

void TChartGalleryPanel::PlaceChart(TGalleryChart* chart, int index) {
    if (FNumCols <= 0) return;
    const int b = Border();
    // Cells are filled row by row. With 4 columns, index 5 lands in column 1 and row 1, at b +
    // FCellWidth and b + FCellHeight.
    const int column = index % FNumCols;
    const int row = index / FNumCols;
    // The right and bottom edges stay one pixel inside the cell.
    const int width = std::min(FCellWidth, Width() - b) - 1;
    // The min keeps a cell no larger than the panel's inner size. The max keeps the size from
    // going negative when the cells are 0.
    const int height = std::min(FCellHeight, Height() - b) - 1;
    chart->SetBounds(b + column * FCellWidth, b + row * FCellHeight, std::max(0, width),
                     std::max(0, height));
}

void TChartGalleryPanel::LayoutCharts() {
    ComputeCells();
    for (int i = 0; i < FCharts.Count(); ++i) PlaceChart(FCharts[i], i);
}

void TChartGalleryPanel::Resize() {
    // The base resize runs first, so that Width and Height are already the new ones when the cells
    // are computed.
    TCustomPanelNoCaption::Resize();
    LayoutCharts();
}

void TChartGalleryPanel::SetSelectedSeries(TChartSeries* series) {
    // The old series stops notifying this panel. The new one is registered so that Notification
    // can clear the pointer when the series is freed.
    if (FSelectedSeries) FSelectedSeries->RemoveFreeNotification(this);
    FSelectedSeries = series;
    if (series) series->FreeNotification(this);
}

void TChartGalleryPanel::Notification(TComponent* component, TOperation operation) {
    TCustomPanelNoCaption::Notification(component, operation);
    // This is how SelectedSeries becomes null once the program frees the reference series while
    // the gallery is shown.
    if (operation == opRemove && component == FSelectedSeries) FSelectedSeries = nullptr;
}

void TChartGalleryPanel::ClearCharts() {
    // Freeing the focused sample moves the keyboard focus to another one about to go too.
    for (int i = 0; i < FCharts.Count(); ++i) FCharts[i]->OnEnter = nullptr;
    // Cleared before freeing, so the search in CreateGalleryPage starts from no focus.
    FSelectedChart = nullptr;
    FCharts.Clear();
}

void TChartGalleryPanel::CreateGalleryPage(const std::string& page) {
    const TTeeSeriesTypes& types = SeriesTypeList();
    // The rows grow to fit all entries, judged against the previous row count. With 4 columns and
    // 3 rows, 13 entries exceed 8, so the rows become 12/4+1 = 4. 8 or fewer entries reset the
    // rows to 3.
    int count = 0;
    for (int i = 0; i < types.Count(); ++i)
        if (MatchesMode(*types[i], page, FunctionsMode)) ++count;
    // Without columns no chart has a cell (the layout gives them none): the rows stay three.
    if (FNumCols > 0 && count > (FNumRows - 1) * FNumCols)
        FNumRows = (count - 1) / FNumCols + 1;
    else
        FNumRows = 3;
    // The cells must be known first, because CreateGalleryChart places each sample as soon as it
    // is added.
    ComputeCells();
    ClearCharts();
    for (int i = 0; i < types.Count(); ++i)
        if (MatchesMode(*types[i], page, FunctionsMode)) CreateGalleryChart(*types[i]);
    if (FSelectedSeries) {
        // The reference's own entry first (a vertical linear gauge's is "Vertical"), so that
        // keeping the focused type keeps the series as it is; else its type's first entry.
        const int own = FSelectedSeries->GalleryEntryVariant();
        // Samples are skipped when they have no series, hold another class, compute a function or
        // are disabled. The first matching sample is kept unless one whose Tag equals the
        // reference's own variant is found. With no match, ShowSelectedLooks may fall back to the
        // first enabled sample.
        for (int i = 0; i < FCharts.Count(); ++i) {
            TChartSeries* series = FirstSeries(FCharts[i]);
            if (!series || &series->ClassType() != &FSelectedSeries->ClassType() ||
                series->Function() || FCharts[i]->Disabled())
                continue;
            if (!FSelectedChart) FSelectedChart = FCharts[i];
            if (FCharts[i]->Tag() == own) {
                FSelectedChart = FCharts[i];
                break;
            }
        }
    }
    ShowSelectedLooks();
}

TGalleryChart* TChartGalleryPanel::CreateGalleryChart(const TTeeSeriesType& entry) {
    // Entries without a series class, such as function registrations, get line series samples.
    const TClass seriesClass =
        entry.SeriesClassRef ? entry.SeriesClassRef : &TLineSeries::StaticClass();
    auto* chart = new TGalleryChart(this);
    // The Tag holds the variant. GetSelected returns it as subIndex, and CreateGalleryPage
    // compares it with the reference's own variant.
    chart->SetTag(entry.VariantIndex);
    chart->SetColor(Color());
    // Repainting is off while the sample is built and turned back on at the end, so the many
    // changes below do not each repaint.
    chart->SetAutoRepaint(false);
    // The chart is added before it is placed, so its cell index is Count()-1.
    FCharts.Add(chart);
    SetTitleLines(*chart, entry.DescriptionText ? *entry.DescriptionText : std::string());
    chart->SetParent(this);
    chart->SetName(UniqueComponentName(this, "TeeGalleryChart"));
    PlaceChart(chart, FCharts.Count() - 1);

    // At least one series is created, even when the entry asks for zero or fewer.
    const int seriesCount = std::max(1, entry.SampleSeriesCount);
    for (int i = 0; i < seriesCount; ++i) {
        TChartSeries* series =
            CreateChartSeries(nullptr, chart, seriesClass, entry.FunctionClassRef);
        // Variant 0 is the series as created; any other variant is applied to each sample series.
        if (entry.VariantIndex != 0) series->ApplyGalleryVariant(series, entry.VariantIndex);
    }
    TChartSeries* first = FirstSeries(chart);
    // Under CheckSeries, a sample whose first series cannot copy the reference is disabled and
    // gets none of the handlers. It therefore cannot be clicked, focused through OnEnter or chosen
    // by a double click.
    if (CheckSeries && FSelectedSeries && !first->CanCopyFrom(*FSelectedSeries)) {
        chart->SetDisabled();
    } else {
        chart->SetCursor(crHandPoint);
        chart->OnClick = [this, chart](TObject*) { SelectChart(chart); };
        chart->OnEnter = [this, chart](TObject*) {
            // Focus alone: the sub-gallery opens on a click only, not when the keyboard (or
            // the focus given with the looks) lands on the chart.
            if (chart == FSelectedChart) return;
            FSelectedChart = chart;
            ShowSelectedLooks();
        };
        // A double click selects the sample and fires OnSelectedChart, while a single click only
        // selects it and may open the sub-gallery.
        chart->OnDblClick = [this, chart](TObject*) { ChartChosen(chart); };
    }
    DressSample(*chart, entry.FunctionClassRef);
    SetGalleryMargins(*chart, FView3D);
    chart->SmoothDraw = FSmooth;
    chart->SetAutoRepaint(true);
    return chart;
}

void TChartGalleryPanel::DressSample(TGalleryChart& chart, TClass functionClass) {
    // Without a function class, each series gets the grey look exactly when the sample is
    // disabled. A function instance exists only for the duration of PrepareGalleryChart, and the
    // unique_ptr frees it afterwards.
    FirstSeries(&chart)->Apply3DFromGallery(FView3D);
    if (functionClass) {
        // The function dresses its own sample: most show themselves over sample points of
        // their series, some over another kind of series they put in its place.
        const std::unique_ptr<TTeeFunction> function(
            CreateAs<TTeeFunction>(functionClass, nullptr));
        function->PrepareGalleryChart(chart);
    } else {
        for (int i = 0; i < chart.SeriesCount(); ++i)
            chart.GetSeries(i)->PrepareForGallery(!chart.Disabled());
    }
}

void TChartGalleryPanel::ShowVariantsOf(TClass seriesClass, int sampleSeriesCount) {
    ClearCharts();
    // The entry is reset so that no page, function or variant carries over. DescriptionText points
    // at FVariantName, which AddVariantChart sets before each sample, so every sample is titled
    // with its own variant's name.
    FVariantEntry = TTeeSeriesType{};
    FVariantEntry.SeriesClassRef = seriesClass;
    FVariantEntry.DescriptionText = &FVariantName;
    FVariantEntry.SampleSeriesCount = sampleSeriesCount;
    // A throwaway instance of the class lists its variants, one callback per name, and is freed
    // once the listing ends.
    TChartSeries* lister = CreateAs<TChartSeries>(seriesClass);
    lister->ListGalleryVariants([this](const std::string& name) { AddVariantChart(name); });
    TObject::Free(lister);
}

void TChartGalleryPanel::AddVariantChart(const std::string& name) {
    FVariantName = name;
    // The variant number is the count of samples before this one, so the listed names become
    // variants 0, 1, 2 and so on.
    const int variant = FCharts.Count();
    TGalleryChart* chart = CreateGalleryChart(FVariantEntry);
    // CreateGalleryChart applied the entry's variant 0, which skips the variant step and leaves
    // Tag 0. So the variant is applied to every series here and the Tag is overwritten.
    for (int i = 0; i < chart->SeriesCount(); ++i)
        chart->GetSeries(i)->ApplyGalleryVariant(chart->GetSeries(i), variant);
    chart->SetTag(variant);
}

bool TChartGalleryPanel::GetSelected(TClass& seriesClass, TClass& functionClass,
                                     int& subIndex) const {
    // The classes are read from the series the sample holds after dressing, not from the
    // registration entry.
    TChartSeries* series = FirstSeries(FSelectedChart);
    if (!series) return false;
    seriesClass = &series->ClassType();
    functionClass = series->Function() ? &series->Function()->ClassType() : nullptr;
    subIndex = int(FSelectedChart->Tag());
    return true;
}

void TChartGalleryPanel::LightChart(TGalleryChart* chart) {
    TTeeGradient* gradient = chart->Gradient();
    gradient->SetDirection(gdFromTopLeft);
    gradient->SetStartColor(clSilver);
    gradient->SetEndColor(clWhite);
    gradient->SetVisible(true);
    // Under FocusRotation, a lit sample turns to 345 and a dimmed one to 335; the 3-D setting is
    // then reapplied to the first series.
    if (FocusRotation) {
        chart->View3DOptions()->SetRotation(345);
        if (TChartSeries* series = FirstSeries(chart)) series->Apply3DFromGallery(FView3D);
    }
    TTeeFont* font = chart->Title()->Font();
    font->SetStyle(TFontStyles{fsBold});
    font->SetColor(clBlack);
    font->SetSize(10);
    TTeeShadow* shadow = font->Shadow();
    shadow->SetColor(clGray);
    shadow->SetCommonSize(2);
    shadow->SetSmoothBlur(5);
    shadow->SetVisible(true);
    chart->SetBevelOuter(bvRaised);
}

void TChartGalleryPanel::DimChart(TGalleryChart* chart) {
    chart->Gradient()->SetVisible(false);
    chart->SetBevelOuter(bvNone);
    TTeeFont* font = chart->Title()->Font();
    font->SetStyle(TFontStyles{});
    font->SetColor(clNavy);
    font->SetSize(8);
    font->Shadow()->SetVisible(false);
    if (FocusRotation) {
        chart->View3DOptions()->SetRotation(335);
        if (TChartSeries* series = FirstSeries(chart)) series->Apply3DFromGallery(FView3D);
    }
}

void TChartGalleryPanel::ShowSelectedLooks() {
    if (!FSelectedChart && FocusFirst) {
        // With FocusFirst and no focus, the first enabled sample is focused.
        for (int i = 0; i < FCharts.Count() && !FSelectedChart; ++i)
            if (!FCharts[i]->Disabled()) FSelectedChart = FCharts[i];
    }
    for (int i = 0; i < FCharts.Count(); ++i)
        if (FCharts[i] != FSelectedChart && FCharts[i]->Lit()) DimChart(FCharts[i]);
    if (!FSelectedChart) return;
    LightChart(FSelectedChart);
    // Giving the focus fires the sample's OnEnter, which returns at once because the chart is
    // already FSelectedChart. OnChangeChart fires only when some sample is focused.
    if (FSelectedChart->Showing() && FSelectedChart->CanFocus() && !FSelectedChart->Focused())
        FSelectedChart->SetFocus();
    if (OnChangeChart) OnChangeChart(this);
}

void TChartGalleryPanel::SelectChart(TGalleryChart* chart) {
    if (chart != FSelectedChart) {
        FSelectedChart = chart;
        ShowSelectedLooks();
    }
    if (!DisplaySub || !chart) return;
    // The sub-gallery opens only when the mouse position at the click lies over the sample's
    // variants arrow.
    if (chart->OnSubArrow(chart->GetMouseClientPos())) ShowSubGallery();
}

void TChartGalleryPanel::ChartChosen(TGalleryChart* chart) {
    if (chart != FSelectedChart) {
        FSelectedChart = chart;
        ShowSelectedLooks();
    }
    // In the gallery form this handler ends the modal loop with mrOk.
    if (OnSelectedChart) OnSelectedChart(this);
}

void TChartGalleryPanel::FocusCell(int column, int row) {
    if (FNumCols <= 0) return;
    const int index = row * FNumCols + column;
    // A move into a cell past the last sample, such as down from a partly filled bottom row, does
    // nothing. A disabled sample blocks the move instead of being skipped over.
    if (index < 0 || index >= FCharts.Count()) return;
    TGalleryChart* chart = FCharts[index];
    if (chart->Disabled() || chart == FSelectedChart) return;
    FSelectedChart = chart;
    ShowSelectedLooks();
}

void TChartGalleryPanel::KeyDown(int& key, TShiftState shift) {
    // HandleKey sets the keys it handles to 0, so the base class only receives the others.
    HandleKey(key, shift);
    if (key) TCustomPanelNoCaption::KeyDown(key, shift);
}

void TChartGalleryPanel::HandleKey(int& key, TShiftState shift) {
    // Escape is handled only on a sub-gallery panel, whose parent form is closed with mrCancel; on
    // a main panel the key passes on.
    if (key == VK_ESCAPE && IsSubPanel) {
        if (auto* form = dynamic_cast<TForm*>(Parent())) form->SetModalResult(mrCancel);
        key = 0;
        return;
    }
    if (key == VK_RETURN) {
        if (FSelectedChart) ChartChosen(FSelectedChart);
        key = 0;
        return;
    }
    if (key != VK_LEFT && key != VK_UP && key != VK_RIGHT && key != VK_DOWN) return;
    const int pressed = key;
    // Arrow keys are consumed even when no move results. Alt+Down is tested before the focus
    // check.
    key = 0;
    const int index = FCharts.IndexOf(FSelectedChart);
    if (pressed == VK_DOWN && shift.Contains(ssAlt) && DisplaySub) {
        ShowSubGallery();
        return;
    }
    if (index < 0 || FNumCols <= 0) return;
    int column = index % FNumCols;
    int row = index / FNumCols;
    // Moves stop at the edges. With 4 columns, index 6 (column 2, row 1) goes Right to index 7;
    // from column 3, Right leaves the cell unchanged, and FocusCell then finds the same chart and
    // does nothing.
    if (pressed == VK_LEFT && column > 0) --column;
    if (pressed == VK_UP && row > 0) --row;
    if (pressed == VK_RIGHT && column < FNumCols - 1) ++column;
    if (pressed == VK_DOWN && row < FNumRows - 1) ++row;
    FocusCell(column, row);
}
