/*
 * Builds and drives the series page. The constructor makes the header (type image, chooser, type
 * label, colour box) and the four tabs, then wires their handlers. Choosing a series in CBSeries
 * watches it for freeing, keeps the host's list in step and, for a series other than the last one
 * loaded, reloads. LoadControls then runs LoadSeries, which listens to the series' chart, decides
 * which tabs show, embeds the type's editor once per series and reads only the active tab. A freed
 * series reaches the page both through Notification and through the chart's seRemove event, and
 * either way FSeries, the editors and the pages are cleared. FSwitchingTabs is set while a tab is
 * read, which keeps CanWrite false so that loading writes nothing back.
 */
#include "chart/editors/pages/SeriesPage.h"

#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/forms/OwnedForm.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/legend/SeriesLegendPaint.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/ColorEditing.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/ResourceRoutines.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentWatch.h"
#include "platform/classes/PropAccess.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ValueGuard.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Timer.h"

namespace {

// Marks the series' style flags: a template series, and one that offers no data source.
constexpr int StyleTemplate = 1;
// LoadSeries tests both bits together against SeriesStyleFlags, and a series with either one set
// gets no Data Source tab.
constexpr int StyleNoDataSource = 32;

// The sheet is owned by the page control's owner, so it goes with the form; ClearEditors also
// deletes the sheets that series editors added.
TTabSheet* AddSheet(TPageControl* pages, const std::string& caption) {
    TTabSheet* sheet = new TTabSheet(pages->Owner());
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
    return sheet;
}

// The gallery description shows its first "&" as a character, not as an accelerator.
std::string DoubleFirstAmpersand(std::string text) {
    // Only the first "&" is doubled: "Line & Area & More" becomes "Line && Area & More", and text
    // with no "&" comes back unchanged.
    const size_t at = text.find('&');
    if (at != std::string::npos) text.insert(at, 1, '&');
    return text;
}

}  // namespace

TFormTeeSeries::TFormTeeSeries(TComponent* owner) : TChartPageForm(owner) {
    // A fixed design size: the client-aligned PageSeries takes whatever the top-aligned, 34-high
    // Panel1 leaves.
    SetBounds(0, 0, 420, 330);
    Panel1 = MakeControl<TPanel>(this);
    Panel1->SetHeight(34);
    Panel1->SetAlign(alTop);
    Panel1->SetBevelOuter(bvNone);
    ImageSeries = MakeControl<TImage>(Panel1, 4, 5, 24, 24);
    ImageSeries->SetCenter(true);
    CBSeries = MakeComboBox(Panel1, 32, 6, 140, {});
    CBSeries->SetDropDownCount(16);
    LabelSeriesClass = MakeLabel(Panel1, 180, 10, "");
    PaintBox1 = MakeControl<TPaintBox>(Panel1, 350, 4, 60, 26);
    PaintBox1->SetCursor(crHandPoint);
    PageSeries = MakeControl<TPageControl>(this);
    PageSeries->SetAlign(alClient);
    PageSeries->SetHotTrack(true);
    // Format is page 0. ClearEditors' backward loop stops before index 0, so this sheet is only
    // emptied, never deleted.
    TheTabSheet = AddSheet(PageSeries, "Format");
    TabGeneral = AddSheet(PageSeries, "General");
    TabMarks = AddSheet(PageSeries, "Marks");
    TabDataSource = AddSheet(PageSeries, "Data Source");
    BuildGeneralTab();
    BuildMarksTab();
    BuildDataSourceTab();
    PageSeries->SetActivePage(TheTabSheet);
    // A one-shot timer: EmbedSourceEditor enables it and Timer1Timer disables it on the first
    // tick, so the relayout runs only after the embedding handler has returned.
    Timer1 = new TTimer(this);
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1);
    Timer1->OnTimer = [this](TObject*) { Timer1Timer(); };
    // Kept for stored forms; never shown.
    CBPersistent = MakeCheckBox(this, 0, 0, 80, "Persistent");
    CBPersistent->SetVisible(false);
    CBSeries->OnChange = [this](TObject*) { CBSeriesChange(); };
    // Passing false records the answer in FSwitchingTabs, so CanWrite stays false from the moment
    // a change is allowed until PageSeriesChange resets it.
    PageSeries->OnChanging = [this](TObject*, bool& allow) { allow = PageSeriesChanging(false); };
    PageSeries->OnChange = [this](TObject*) { PageSeriesChange(); };
    PaintBox1->OnPaint = [this](TObject*) { PaintColorBox(); };
    PaintBox1->OnClick = [this](TObject*) { PaintBox1Click(); };
    DoCreate();
}

TFormTeeSeries::~TFormTeeSeries() {
    // The editors go before the listener is dropped. ListenTo(nullptr) removes the page from the
    // chart's listeners unless that chart is itself being destroyed.
    ClearEditors();
    ListenTo(nullptr);
}

bool TFormTeeSeries::CanWrite() const { return FSeries && !Loading() && !FSwitchingTabs; }

// --- The chart listened to and the edited series.

TCustomAxisPanel* TFormTeeSeries::Chart() const { return EditedAs<TCustomAxisPanel>(); }

// The page's edited component is the chart itself, so a switch moves the listener registration and
// changes what Chart() returns together. The same chart returns early, so the page is never added
// twice.
void TFormTeeSeries::ListenTo(TCustomAxisPanel* chart) {
    TCustomAxisPanel* listened = Chart();
    if (chart == listened) return;
    // A chart being freed has dropped its listeners already.
    if (listened && !listened->ComponentState().Contains(csDestroying))
        listened->RemoveListener(this);
    SetEdited(chart);
    if (chart) chart->Listeners().Add(this);
}

// Removal clears both FLastSeries and FSeries. Only losing FSeries reloads, and not while the page
// itself is being destroyed.
void TFormTeeSeries::Notification(TComponent* component, TOperation operation) {
    TChartPageForm::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FLastSeries) FLastSeries = nullptr;
    if (component == FSeries) {
        FSeries = nullptr;
        if (ComponentState().Contains(csDestroying)) return;
        ClearEditors();
        Reload();
    }
}

void TFormTeeSeries::SetChart(TCustomAxisPanel* chart) {
    ListenTo(chart);
    FillChooser();
}

void TFormTeeSeries::FillChooser() {
    CBSeries->Items()->Clear();
    if (!Chart()) return;
    // The chooser's objects are the series pointers. IndexOfObject then restores the selection,
    // giving -1 when FSeries is null or not in this chart.
    for (int i = 0; i < Chart()->SeriesCount(); ++i) {
        TChartSeries* series = Chart()->GetSeries(i);
        CBSeries->Items()->AddObject(Chart()->SeriesTitleText(series), series);
    }
    CBSeries->SetItemIndex(CBSeries->Items()->IndexOfObject(FSeries));
}

void TFormTeeSeries::SelectSeries(TChartSeries* series) {
    // Taken before CBSeriesChange, which sets FLastSeries to the chosen series.
    const bool same = series && series == FLastSeries;
    CBSeries->SetItemIndex(CBSeries->Items()->IndexOfObject(series));
    CBSeriesChange();
    // Axes may have been added or freed on another page while this series stayed loaded.
    if (same && FSeries) RefreshAxisChoices();
}

// Index -1, or an object that is not a series, gives null: FLastSeries is cleared and Reload hides
// the pages. The host list is moved only when it lists the series and does not already show it, so
// the two never drive each other round.
void TFormTeeSeries::CBSeriesChange() {
    const int index = CBSeries->ItemIndex();
    auto* series =
        index < 0 ? nullptr : dynamic_cast<TChartSeries*>(CBSeries->Items()->Objects(index));
    // The watch on the previous series goes only when it is replaced; FLastSeries keeps its own
    // watch until it too is replaced.
    if (FSeries && FSeries != series) FSeries->RemoveFreeNotification(this);
    FSeries = series;
    if (!series) {
        FLastSeries = nullptr;
        Reload();
        return;
    }
    series->FreeNotification(this);
    if (SeriesList) {
        const int listIndex = SeriesList->Items()->IndexOfObject(series);
        if (listIndex >= 0 && listIndex != SeriesList->ItemIndex())
            SeriesList->SelectSeries(listIndex);
    }
    // Choosing the loaded series again only keeps the host list in step: with A loaded, picking A
    // skips the reload; picking B reloads and then makes B the last series.
    if (series == FLastSeries) return;
    if (FLastSeries) FLastSeries->RemoveFreeNotification(this);
    Reload();
    FLastSeries = series;
    series->FreeNotification(this);
}

void TFormTeeSeries::DoShow() {
    TChartPageForm::DoShow();
    // ShowInEditor is only offered while the series is being designed, which never happens here.
    CBShowInEditor->SetVisible(false);
}

// No series hides the image, label, colour box and pages. Otherwise the active tab's caption is
// handed on, so Marks stays shown when the user moves from one series to another.
void TFormTeeSeries::LoadControls() {
    if (!FSeries) {
        ImageSeries->Picture()->SetGraphic(nullptr);
        LabelSeriesClass->SetCaption("");
        PaintBox1->SetVisible(false);
        PageSeries->SetVisible(false);
        return;
    }
    TTabSheet* active = PageSeries->ActivePage();
    LoadSeries(active ? active->Caption() : std::string());
}

void TFormTeeSeries::LoadSeries(const std::string& returnCaption) {
    // The series' own chart is listened to, which may differ from the chart SetChart listed.
    ListenTo(FSeries->ParentChart());
    RefillDataStyles();
    LoadHeader();
    ImageSeries->SetVisible(true);
    PageSeries->SetVisible(true);
    TabGeneral->SetTabVisible(GeneralAllowed);
    // A series class that leaves out its marks or its data source (the clock) is not offered
    // them.
    TabMarks->SetTabVisible(MarksAllowed && GetPropInfo(FSeries, "Marks"));
    const int style = FSeries->SeriesStyleFlags();
    TabDataSource->SetTabVisible(DataSourceAllowed && GetPropInfo(FSeries, "DataSource") &&
                                 (style & (StyleTemplate | StyleNoDataSource)) == 0);
    std::string caption = returnCaption;
    // An empty caption, or a Data Source tab now hidden, goes back to Format. A hidden tab found
    // by caption below falls to General instead.
    if (caption.empty() || (caption == TabDataSource->Caption() && !TabDataSource->TabVisible()))
        caption = TheTabSheet->Caption();
    GroupHorizAxis->SetVisible(FSeries->UsesAxes() && GetPropInfo(FSeries, "HorizAxis"));
    GroupVertAxis->SetVisible(FSeries->UsesAxes() && GetPropInfo(FSeries, "VertAxis"));
    // Reloading the same series, for example when the page is shown again, keeps its embedded
    // editor and any tabs that editor added; only a different series rebuilds them.
    if (FEditorsOf != FSeries) {
        ClearEditors();
        EmbedSeriesEditor();
        FEditorsOf = FSeries;
    }
    // Tabs are matched by caption because series editors add sheets of their own through
    // InsertEditorPage. A tab of the previous series' editor that is missing now leaves Format
    // chosen.
    TTabSheet* target = TheTabSheet;
    for (int i = 0; i < PageSeries->PageCount(); ++i)
        if (PageSeries->Pages(i)->Caption() == caption) {
            target = PageSeries->Pages(i);
            break;
        }
    if (!target->TabVisible()) target = TabGeneral;
    PageSeries->SetActivePage(target);
    // With -1 the index always differs from the style, so LoadDataSourceTab rebuilds the source
    // panel for the new series.
    CBDataSourcestyle->SetItemIndex(-1);
    PageSeriesChange();
    PaintBox1->Invalidate();
}

void TFormTeeSeries::LoadHeader() {
    TBitmap bitmap;
    // When no bitmap loads, the image is cleared rather than keeping the previous series' icon.
    if (LoadSeriesClassBitmap(*FSeries, bitmap))
        ImageSeries->Picture()->Assign(&bitmap);
    else
        ImageSeries->Picture()->SetGraphic(nullptr);
    PaintBox1->SetVisible(FSeries->UseSeriesColor);
    const std::string title =
        FSeries->ParentChart() ? FSeries->ParentChart()->SeriesTitleText(FSeries) : FSeries->Name();
    LabelSeriesClass->SetCaption(DoubleFirstAmpersand(SeriesTypeDescription(*FSeries)) + ": " +
                                 title);
}

// --- Editor forms of the series type.

const TClassInfo* FindSeriesEditorClass(const TChartSeries& series) {
    // The name is looked up by the series' class, so every series of one type finds the same
    // editor class.
    const std::string name = TCustomChartElement::EditorClassNameOf(&series.ClassType());
    return name.empty() ? nullptr : GetClass(name);
}

void TFormTeeSeries::EmbedSeriesEditor() {
    const TClassInfo* editorClass = FSeries ? FindSeriesEditorClass(*FSeries) : nullptr;
    if (!editorClass) {
        ClearEditors();
        TheTabSheet->SetTabVisible(false);
        return;
    }
    TheTabSheet->SetTabVisible(true);
    // The editor is owned by the page but parented in Format, where ClearEditors deletes it among
    // TheTabSheet's controls.
    auto* editor = static_cast<TForm*>(editorClass->Create(this));
    editor->SetAlign(alClient);
    EmbedTaggedEditorForm(*editor, *TheTabSheet, FSeries);
}

void TFormTeeSeries::ClearEditors() {
    // Cleared first, so the next LoadSeries embeds anew even for the same series.
    FEditorsOf = nullptr;
    while (TheTabSheet->ControlCount() > 0) delete TheTabSheet->Controls(0);
    // The loop runs backwards from the last page to page 1, so deleting a sheet shifts only pages
    // already visited. The three fixed tabs and sheets already being destroyed are skipped.
    for (int i = PageSeries->PageCount() - 1; i > 0; --i) {
        TTabSheet* sheet = PageSeries->Pages(i);
        if (sheet == TabGeneral || sheet == TabMarks || sheet == TabDataSource ||
            sheet->ComponentState().Contains(csDestroying))
            continue;
        while (sheet->ControlCount() > 0) delete sheet->Controls(0);
        delete sheet;
    }
    // The data-source editor may refuse to close; it then stays, because the result is ignored
    // here.
    FreeSourceEditor();
}

TForm* TFormTeeSeries::InsertEditorPage(TControl* control, const TClassInfo& formClass,
                                        const std::string& caption, TObject* edited,
                                        int pageIndex) {
    // Whether a control sits on a series page is decided by its owner. Any other owner gets a
    // free-standing form, owned by the control and not embedded.
    auto* page = dynamic_cast<TFormTeeSeries*>(control->Owner());
    if (!page) {
        auto* form = static_cast<TForm*>(formClass.Create(control));
        form->SetCaption(caption);
        form->SetTagObject(edited);
        return form;
    }
    TTabSheet* sheet = AddSheet(page->PageSeries, caption);
    // With pageIndex 1, for example, the new sheet comes right after Format and before General.
    sheet->SetPageIndex(pageIndex);
    auto* form = static_cast<TForm*>(formClass.Create(page));
    form->SetAlign(alClient);
    EmbedTaggedEditorForm(*form, *sheet, edited);
    return form;
}

// --- Tabs.

void TFormTeeSeries::ShowTab(TSeriesPageTab tab) {
    TTabSheet* sheets[] = {TheTabSheet, TabGeneral, TabMarks, TabDataSource};
    // The switch happens only when the tab is visible and the data-source editor agrees.
    // PageSeriesChange is then called directly to read the tab.
    if (!sheets[tab]->TabVisible() || !PageSeriesChanging()) return;
    PageSeries->SetActivePage(sheets[tab]);
    PageSeriesChange();
}

bool TFormTeeSeries::FocusFirstOfShownTab() {
    TTabSheet* sheet = PageSeries->ActivePage();
    return sheet && FocusFirstOnShow(*sheet);
}

bool TFormTeeSeries::PageSeriesChanging(bool fromHost) {
    // A host's call (fromHost true) only asks and leaves FSwitchingTabs alone.
    const bool allow = !FSourceEditor || FSourceEditor->CloseQuery();
    if (!fromHost) FSwitchingTabs = allow;
    return allow;
}

void TFormTeeSeries::PageSeriesChange() {
    {
        // Reading a tab writes nothing back.
        TValueGuard<bool> switching(FSwitchingTabs, true);
        // The guard restores the earlier value at the end of the block. The line after it then
        // clears the flag outright, ending the switch that OnChanging began.
        if (FSeries) {
            TTabSheet* active = PageSeries->ActivePage();
            if (active == TabGeneral) LoadGeneralTab();
            if (active == TabMarks) LoadMarksTab();
            if (active == TabDataSource) LoadDataSourceTab();
        }
    }
    FSwitchingTabs = false;
}

bool TFormTeeSeries::CloseQuery() {
    if (FSourceEditor && !FSourceEditor->CloseQuery()) return false;
    return TChartPageForm::CloseQuery();
}

// --- Chart events.

void TFormTeeSeries::HandleTeeEvent(TTeeEvent* event) {
    // Nothing is handled while the page is being destroyed. Only series events are handled here,
    // but every event goes on to OnChartEvent.
    if (ComponentState().Contains(csDestroying)) return;
    if (auto* seriesEvent = dynamic_cast<TTeeSeriesEvent*>(event)) HandleChartEvent(*seriesEvent);
    if (OnChartEvent) OnChartEvent(event);
}

void TFormTeeSeries::HandleChartEvent(const TTeeSeriesEvent& event) {
    if (ComponentState().Contains(csDestroying)) return;
    if (event.Event == seRemove && event.Series == FLastSeries) FLastSeries = nullptr;
    // Notification may later report the same removal and then finds FSeries already null.
    if (event.Event == seRemove && event.Series == FSeries) {
        // The edited series is being freed: forget it and its editors before it is gone.
        ClearEditors();
        FSeries->RemoveFreeNotification(this);
        FSeries = nullptr;
        Reload();
    }
    if (event.Event == seAdd || event.Event == seRemove || event.Event == seChangeTitle ||
        event.Event == seSwap) {
        // The removed series is still in the chart's list while it is told; leave it out.
        FillChooser();
        // With series A, B and C and B being removed, FillChooser still lists B; deleting that
        // entry leaves A and C.
        if (event.Event == seRemove) {
            const int index = CBSeries->Items()->IndexOfObject(event.Series);
            if (index >= 0) CBSeries->Items()->Delete(index);
        }
    }
    if (event.Event == seChangeColor) PaintBox1->Invalidate();
}

// --- Colour box.

void TFormTeeSeries::PaintColorBox() {
    if (!FSeries) return;
    TCanvas* canvas = PaintBox1->Canvas();
    // The box keeps a 4-pixel gap above and below: a 26-high paint box gives an 18-high legend
    // strip.
    const TRect box = Rect(0, 4, PaintBox1->Width(), PaintBox1->Height() - 4);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(PaintBox1->Color());
    canvas->FillRect(box);
    PaintSeriesLegend(*FSeries, *canvas, box, FSeries->ParentChart());
}

void TFormTeeSeries::PaintBox1Click() {
    if (!FSeries) return;
    TColor color = FSeries->SeriesColor();
    // Cancelling the colour dialog leaves the series unchanged.
    if (!EditColorVar(this, color)) return;
    FSeries->SetSeriesColor(color);
    PaintBox1->Invalidate();
}

// --- The page alone.

void ShowSeriesDialog(TControl* owner, TChartSeries* series) {
    // TOwnedForm frees the dialog when the function returns, after ShowModal ends.
    TOwnedForm<TFormTeeSeries> page(CreateEditorDialog<TFormTeeSeries>(owner));
    ApplyFormHook(page.get());
    page->SetBorderIcons({biSystemMenu});
    page->SetBorderStyle(bsSizeable);
    page->SetCaption(Format("Editing %s", {series->Name()}));
    page->SetTagObject(series);
    // The header is hidden and Data Source is turned off before CBSeriesChange, because LoadSeries
    // reads DataSourceAllowed when it decides which tabs show.
    page->Panel1->SetVisible(false);
    page->DataSourceAllowed = false;
    // The chooser holds this one series, so index 0 selects it.
    page->CBSeries->Items()->AddObject(series->Name(), series);
    page->CBSeries->SetItemIndex(0);
    page->CBSeriesChange();
    // The first key acts on the series' tab shown, as in the chart editor, not on the tabs: an
    // arrow there would turn the page instead.
    page->FocusFirstOfShownTab();
    page->ShowModal();
}
