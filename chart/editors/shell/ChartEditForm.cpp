/*
 * Builds the chart editor dialog in code and drives it. The constructor lays out the bottom
 * buttons, a hidden tree and splitter, the main page control and the Chart sub-pages, then
 * attaches no chart and reads the stored options. AssignChart swaps the edited chart: it moves the
 * free notification and listener registration, frees the pages made for the old chart and applies
 * the window placement remembered in the registry, which the destructor writes back. DoShow
 * applies options, hidden tabs, the tree and the default page, then picks the series and the
 * control that gets the first key. Page changes make the sub-page, series and tools forms on their
 * first visit and reload them afterwards.
 */
#include "chart/editors/shell/ChartEditForm.h"

#include "chart/editors/forms/EditorControls.h"
#include "chart/editors/forms/EditorRoutines.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/pages/ToolsPage.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/editors/shell/ChartSubPages.h"
#include "chart/editors/shell/EditorHostedPages.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/SeriesEvents.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/EditorHooks.h"
#include "chart/foundation/EditorOptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Registry.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FocusOnShow.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/TreeView.h"

namespace {

// The dialog's unscaled size, as the library's texts give it.
constexpr int DefaultEditorWidth = 414;
constexpr int DefaultEditorHeight = 347;

}  // namespace

TChartEditForm::TChartEditForm(TComponent* owner) : TForm(owner) {
    SetBorderStyle(bsSizeable);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    const int ppi = Screen()->PixelsPerInch();
    // Scaled from 96 dpi: at 144 ppi the width is 414 * 144 / 96 = 621.
    FCreatedWidth = DefaultEditorWidth * ppi / 96;
    // The height also follows the caption button height: with SM_CYSIZE at 18 it stays 347 at 96
    // ppi.
    FCreatedHeight = DefaultEditorHeight * ppi / 96 + GetSystemMetrics(SM_CYSIZE) - 18;
    SetBounds(0, 0, FCreatedWidth, FCreatedHeight);

    BuildBottom();
    // Tree and splitter are both left-aligned and stay hidden until tree mode shows them.
    Tree = MakeControl<TTreeView>(this);
    Tree->SetAlign(alLeft);
    Tree->SetWidth(FTreeWidth);
    Tree->SetVisible(false);
    TreeSplitter = MakeControl<TSplitter>(this);
    TreeSplitter->SetAlign(alLeft);
    TreeSplitter->SetVisible(false);
    MainPage = MakeControl<TPageControl>(this);
    MainPage->SetAlign(alClient);
    MainPage->SetHotTrack(true);
    TabChart = MakeTabSheet(this, MainPage, "Chart");
    TabSeries = MakeTabSheet(this, MainPage, "Series");
    TabData = MakeTabSheet(this, MainPage, "Data");
    TabTools = MakeTabSheet(this, MainPage, "Tools");
    TabExport = MakeTabSheet(this, MainPage, "Export");
    TabPrint = MakeTabSheet(this, MainPage, "Print");
    SubPage = MakeControl<TPageControl>(TabChart);
    SubPage->SetAlign(alClient);
    TabSeriesList = MakeTabSheet(TabChart, SubPage, "Series");
    TabGeneral = MakeTabSheet(TabChart, SubPage, "General");
    TabAxis = MakeTabSheet(TabChart, SubPage, "Axis");
    TabTitle = MakeTabSheet(TabChart, SubPage, "Titles");
    TabLegend = MakeTabSheet(TabChart, SubPage, "Legend");
    TabPanel = MakeTabSheet(TabChart, SubPage, "Panel");
    TabPaging = MakeTabSheet(TabChart, SubPage, "Paging");
    TabWalls = MakeTabSheet(TabChart, SubPage, "Walls");
    Tab3D = MakeTabSheet(TabChart, SubPage, "3D");
    // Only the series list and the Data tab are built now; the other sub-page forms are made on
    // their first visit.
    BuildSeriesList();
    BuildDataTab();
    MainPage->OnChanging = [this](TObject*, bool& allow) { MainPageChanging(allow); };
    MainPage->OnChange = [this](TObject*) { MainPageChange(); };
    SubPage->OnChanging = [this](TObject*, bool& allow) { SubPageChanging(allow); };
    SubPage->OnChange = [this](TObject*) { SubPageChange(); };
    // A node whose element has gone (a custom axis deleted on the axis page) cannot be chosen.
    Tree->OnChanging = [this](TObject*, TTreeNode* node, bool& allow) {
        // A null node is allowed; a TreeNodeKind of 0 marks an element that no longer exists.
        allow = !node || TreeNodeKind(node->Data()) != 0;
    };
    Tree->OnChange = [this](TObject*, TTreeNode* node) { TreeChange(node); };
    // Node texts are not edited in place.
    Tree->OnEditing = [](TObject*, TTreeNode*, bool& allow) { allow = false; };

    // With FChart still null, the swap is skipped: the list gets no chart, both page controls are
    // disabled, and the method returns before reading any placement.
    AssignChart(nullptr);
    SetCaption("");
    MainPage->SetActivePage(TabChart);
    SubPage->SetActivePage(TabSeriesList);
    ReadStoredOptions();
    DoCreate();
}

TChartEditForm::~TChartEditForm() {
    // Tree mode is undone before the options are written, so the pages are back in their controls,
    // the tree's width is kept, and the stored Width excludes the tree.
    if (FTreeMode) {
        PutPagesBack();
        FTreeWidth = Tree->Width();
        FTreeMode = false;
        SetWidth(FWidthBeforeTree);
    }
    WriteStoredOptions();
    // Removes the form from the chart's listeners, unless the chart is itself being destroyed.
    ListenTo(nullptr);
}

void TChartEditForm::BuildBottom() {
    PanBottom = MakeControl<TPanel>(this);
    PanBottom->SetHeight(34);
    PanBottom->SetAlign(alBottom);
    PanBottom->SetBevelOuter(bvNone);
    ButtonHelp = MakePushButton(PanBottom, 8, 4, 75, "&Help...");
    BClose = MakePushButton(PanBottom, 320, 4, 75, "Close");
    BClose->SetAnchors({akTop, akRight});
    BClose->SetDefault(true);
    // Default and Cancel both on Close mean Enter and Esc both end the modal dialog with mrCancel.
    BClose->SetCancel(true);
    BClose->SetModalResult(mrCancel);
}

// --- Settings store.

void TChartEditForm::ReadStoredOptions() {
    // Each option keeps the shown default when the store has no value for it.
    RememberPosition = ReadEditorOptionBool("RememberPosition", true);
    RememberSize = ReadEditorOptionBool("RememberSize", true);
    TreeVisible = ReadEditorOptionBool("TreeMode", true);
    FTreeWidth = ReadEditorOptionInt("TreeWidth", FTreeWidth);
    if (ReadEditorOptionBool("SeriesGroups", false)) Options.Include(ceGroups);
}

void TChartEditForm::WriteStoredOptions() {
    if (TreeVisible) WriteEditorOptionInt("TreeWidth", FTreeWidth);
    WriteEditorOptionBool("SeriesGroups", Options.Contains(ceGroups));
    // Window bounds are written only with a chart and with at least one Remember flag; the groups
    // option above is written in every case.
    if (!FChart || !(RememberPosition || RememberSize)) return;
    TRegistry registry;
    if (!registry.OpenKey(EditorRegistryKey, true)) return;
    if (RememberPosition) {
        registry.WriteInteger("Left", Left());
        registry.WriteInteger("Top", Top());
    }
    if (RememberSize) {
        // A size back at the created one is forgotten, so that the next dialog opens at the
        // created size instead of a size remembered earlier.
        auto store = [&](const char* name, int value, int created) {
            // With a created width of 414, closing at 500 writes 500, and closing at 414 deletes
            // any stored Width.
            if (value != created)
                registry.WriteInteger(name, value);
            else if (registry.ValueExists(name))
                registry.DeleteValue(name);
        };
        store("Width", Width(), FCreatedWidth);
        store("Height", Height(), FCreatedHeight);
    }
}

void TChartEditForm::AssignChart(TCustomChart* chart) {
    // When the same chart is passed again, the swap is skipped, but the list, enabling and stored
    // placement below still run.
    if (FChart != chart) {
        // The old chart's notification and listener are dropped before its pages are freed and
        // FChart changes.
        if (FChart) FChart->RemoveFreeNotification(this);
        ListenTo(nullptr);
        FreeChartPages();
        FChart = chart;
        if (FChart) {
            FChart->FreeNotification(this);
            ListenTo(FChart);
        }
        // The series page is kept and retargeted rather than freed.
        if (FSeriesPage) FSeriesPage->SetChart(FChart);
        // The page showing is made again for the new chart (the editor in a panel stays shown).
        if (FChart && Showing()) {
            LBSeries->SetChart(FChart);
            if (FTreeMode) FillTree();
            MainPageChange();
            if (MainPage->ActivePage() == TabChart) SubPageChange();
            if (FTreeMode) ShowSelectedTreeNode();
        }
    }
    LBSeries->SetChart(FChart);
    MainPage->SetEnabled(FChart != nullptr);
    SubPage->SetEnabled(FChart != nullptr);
    // Without a chart, or with nothing to remember, the current bounds stay.
    if (!FChart || !(RememberPosition || RememberSize)) return;
    TStoredEditorPlacement stored;
    {
        TRegistry registry;
        // Opened read-only; a missing key leaves the bounds unchanged.
        if (!registry.OpenKeyReadOnly(EditorRegistryKey)) return;
        auto read = [&](const char* name) -> std::optional<int> {
            // A missing value becomes nullopt, so PlaceStoredEditor can tell an absent value from
            // a stored zero.
            if (!registry.ValueExists(name)) return std::nullopt;
            return registry.ReadInteger(name);
        };
        stored = {read("Left"), read("Top"), read("Width"), read("Height"), read("TreeWidth")};
    }
    TEditorBounds b{Left(), Top(), Width(), Height(), FTreeWidth, false};
    b = PlaceStoredEditor(b, stored, RememberPosition, RememberSize, Screen()->Width(),
                          Screen()->Height());
    // poDesigned keeps the screen-centre position from overriding the bounds about to be set.
    if (b.Designed) SetPosition(poDesigned);
    SetBounds(b.Left, b.Top, b.Width, b.Height);
    // The tree width may come from the store as well.
    FTreeWidth = b.TreeWidth;
}

void TChartEditForm::ApplyHelpOptions() {
    // No help files exist here: the button shows with the option and opens nothing.
    ButtonHelp->SetVisible(Options.Contains(ceHelp));
}

void TChartEditForm::ListenTo(TCustomChart* chart) {
    // A chart being freed has dropped its listeners already (its free notifications come
    // after its own parts are gone).
    if (FChart && !chart && !FChart->ComponentState().Contains(csDestroying))
        FChart->RemoveListener(this);
    if (chart) chart->Listeners().Add(this);
}

void TChartEditForm::Notification(TComponent* component, TOperation operation) {
    TForm::Notification(component, operation);
    // Only removals matter here.
    if (operation != opRemove) return;
    if (component == FChart) {
        // The pages watch the chart themselves and let go of it (a dialog one of them shows
        // ends): freed here, a page showing a dialog would be freed inside the dialog's own
        // loop. They go with the next chart or with the form.
        ListenTo(nullptr);
        FChart = nullptr;
        if (FSeriesPage) FSeriesPage->SetChart(nullptr);
    }
    // Cleared so that DoShow never looks up a freed series in the list.
    if (component == TheSeries) TheSeries = nullptr;
}

void TChartEditForm::HandleTeeEvent(TTeeEvent* event) {
    auto* seriesEvent = dynamic_cast<TTeeSeriesEvent*>(event);
    // Non-series events, and events arriving while the form is destroyed, are ignored.
    if (!seriesEvent || ComponentState().Contains(csDestroying)) return;
    switch (seriesEvent->Event) {
        case seAdd:
        case seRemove:
        case seSwap:
        case seChangeShown:
            // The list follows the chart itself; its commands follow what is left.
            LBSeriesRefreshButtons();
            break;
        default:
            break;
    }
}

bool TChartEditForm::CloseQuery() {
    // The series page may veto the close before the form is asked.
    if (FSeriesPage && !FSeriesPage->CloseQuery()) return false;
    return TForm::CloseQuery();
}

// --- Showing.

void TChartEditForm::FreeChartPages() {
    // The pages keep the elements of the chart they were made for (its axes, legend, tools):
    // they go with it, and are made again for the next chart when shown.
    if (FTreeMode) PutPagesBack();
    // Frees the embedded form of each of the nine sub-pages, then the tools, export and print
    // pages.
    for (int i = 0; i < ChartSubPageCount; ++i) TObject::Free(SubPageForm(i));
    TObject::Free(FToolsPage);
    // Reset so that ShowToolsPage makes a new tools page for the next chart.
    FToolsPage = nullptr;
    TObject::Free(HostedPageOf(*TabExport));
    TObject::Free(HostedPageOf(*TabPrint));
}

void TChartEditForm::DoShow() {
    // Without a chart only the base DoShow runs.
    if (FChart) {
        SpeedSeries->SetVisible(Options.Contains(ceGroups));
        ViewSeriesGroups1->SetChecked(Options.Contains(ceGroups));
        BMoveUP->SetVisible(Options.Contains(ceOrderSeries));
        BMoveDown->SetVisible(Options.Contains(ceOrderSeries));
        // The Tools tab hides when no tool types are registered.
        if (ToolTypeList().Count() == 0) TabTools->SetTabVisible(false);
        LBSeries->SetChart(FChart);
        // The caption is set only when still empty (the constructor clears it): a chart named
        // Chart1 gives "Editing Chart1".
        if (Caption().empty()) SetCaption(Format("Editing %s", {FChart->Name()}));
        ApplyHiddenTabs();
        if (TreeVisible) BuildTree();
        UpdateGroups();
        if (HighLightTabs) {
            ShowTabHighlight(MainPage, true);
            ShowTabHighlight(SubPage, true);
        }
        // The default page is looked for with every page at home; the tree then shows it.
        if (FTreeMode) PutPagesBack();
        if (DefaultTab != -1) SelectDefaultPage();
        if (FTreeMode) ShowSelectedTreeNode();
        // An explicit series wins over the default page; a series not found in the list (index -1)
        // selects nothing.
        if (TheSeries) {
            int index = IndexOfItemObject(*LBSeries->Items(), TheSeries);
            if (index >= 0) {
                LBSeries->SelectSeries(index);
                LBSeriesEditSeries();
            }
        } else if (DefaultTab == -1) {
            SelectFirstSeries();
        }
        // On the series list, an empty list only refreshes its buttons, while the series general
        // or marks default opens that tab of the series page on the selected or first series.
        if (TabSeriesList->Showing() || SubPage->ActivePage() == TabSeriesList) {
            if (LBSeries->Count() == 0) {
                LBSeriesRefreshButtons();
            } else if (DefaultTab == cetSeriesGeneral || DefaultTab == cetSeriesMarks) {
                if (LBSeries->ItemIndex() < 0) LBSeries->SetItemIndex(0);
                LBSeriesEditSeries();
                if (FSeriesPage)
                    FSeriesPage->ShowTab(DefaultTab == cetSeriesGeneral ? stGeneral : stMarks);
            } else {
                SelectFirstSeries();
            }
        } else {
            LBSeriesRefreshButtons();
        }
        // Runs last, so it sees the page finally chosen.
        GiveFirstFocus();
    }
    TForm::DoShow();
}

void TChartEditForm::ApplyHiddenTabs() {
    // The order must match TChartEditorTab values 0 to 8, since each index is cast to a tab and
    // checked in HideTabs.
    TTabSheet* const subTabs[ChartSubPageCount] = {TabSeriesList, TabGeneral, TabAxis,
                                                   TabTitle,      TabLegend,  TabPanel,
                                                   TabPaging,     TabWalls,   Tab3D};
    for (int i = 0; i < ChartSubPageCount; ++i)
        if (HideTabs.Contains(TChartEditorTab(i))) subTabs[i]->SetTabVisible(false);
    const std::pair<TChartEditorTab, TTabSheet*> mainTabs[] = {{cetSeriesData, TabData},
                                                               {cetExport, TabExport},
                                                               {cetTools, TabTools},
                                                               {cetPrintPreview, TabPrint},
                                                               {cetAllSeries, TabSeries}};
    for (auto [tab, sheet] : mainTabs)
        if (HideTabs.Contains(tab)) sheet->SetTabVisible(false);
    bool anySubTab = false;
    for (TTabSheet* sheet : subTabs) anySubTab = anySubTab || sheet->TabVisible();
    // The Chart tab hides when all nine of its sub-tabs are hidden.
    if (!anySubTab) TabChart->SetTabVisible(false);
}

void TChartEditForm::SelectDefaultPage() {
    auto activateMain = [this](TTabSheet* sheet) {
        MainPage->SetActivePage(sheet);
        MainPageChange();
    };
    switch (DefaultTab) {
        case cetSeriesData:
            activateMain(TabData);
            return;
        case cetExport:
            activateMain(TabExport);
            return;
        case cetTools:
            activateMain(TabTools);
            return;
        case cetPrintPreview:
            activateMain(TabPrint);
            return;
        default:
            break;
    }
    // Values outside cetMain..cet3D, such as the series tabs, leave the page as it is.
    if (DefaultTab < cetMain || DefaultTab > cet3D) return;
    std::array<bool, ChartSubPageCount> visible{};
    for (int i = 0; i < ChartSubPageCount; ++i)
        visible[size_t(i)] = SubPage->Pages(i)->TabVisible();
    // FindDefaultSubPage gets the sub-tabs' visibility and returns a sub-page index, or a negative
    // one when none fits.
    int found = FindDefaultSubPage(DefaultTab, visible);
    if (found >= 0) {
        // DefaultTab is replaced by the sub-page index found.
        DefaultTab = found;
        MainPage->SetActivePage(TabChart);
        SubPage->SetActivePage(SubPage->Pages(found));
        SubPageChange();
        return;
    }
    // Fallback: the first visible main tab, in the order Data, Tools, Export, Print; if none is
    // visible, the page stays.
    for (TTabSheet* sheet : {TabData, TabTools, TabExport, TabPrint})
        if (sheet->TabVisible()) {
            activateMain(sheet);
            return;
        }
}

void TChartEditForm::GiveFirstFocus() {
    // The window is not shown yet, so no control can take the focus now (the handlers above ask
    // in vain): the one the first key goes to is named for when it shows.
    TWinControl* first = nullptr;
    TTabSheet* page = MainPage->ActivePage();
    if (FTreeMode)
        first = Tree;
    else if (page == TabData)
        first = ChartGrid1;
    else if (page == TabChart && SubPage->ActivePage() == TabSeriesList && LBSeries->Count() > 0)
        first = LBSeries;
    else if (page == TabTools && FToolsPage && FChart->Tools().Count() > 0)
        first = FToolsPage->LBTools;  // filled as it shows
    if (first) {
        FocusOnShow(*first);
        return;
    }
    // Any other page: its first control in tab order, of the series' tab shown on the series
    // page (the series chooser above it is no part of what is edited), never the bottom panel's.
    if (page == TabSeries && FSeriesPage) {
        FSeriesPage->FocusFirstOfShownTab();
        return;
    }
    // On the Chart tab the area is the active sub-page; a null area gives no focus request.
    TWinControl* area = page == TabChart ? static_cast<TWinControl*>(SubPage->ActivePage()) : page;
    if (area) FocusFirstOnShow(*area);
}

void TChartEditForm::SelectFirstSeries() {
    // An empty list leaves the selection and buttons alone.
    if (LBSeries->Count() == 0) return;
    if (LBSeries->CanFocus()) LBSeries->SetFocus();
    LBSeries->SetItemIndex(0);
    LBSeriesRefreshButtons();
}

// --- Pages.

void TChartEditForm::ShowTabHighlight(TPageControl* pages, bool on) {
    // A page control with no active sheet is skipped.
    if (TTabSheet* sheet = pages->ActivePage()) sheet->SetHighlighted(on);
}

void TChartEditForm::MainPageChanging(bool& allowChange) {
    // The series page's data-source editor may keep the Series tab open (unfinished work).
    allowChange =
        !FSeriesPage || MainPage->ActivePage() != TabSeries || FSeriesPage->PageSeriesChanging();
    // The highlight leaves the old tab only when the change is allowed; MainPageChange puts it on
    // the new tab.
    if (allowChange && HighLightTabs) ShowTabHighlight(MainPage, false);
}

void TChartEditForm::SubPageChanging(bool& allowChange) {
    allowChange = true;
    if (HighLightTabs) ShowTabHighlight(SubPage, false);
}

void TChartEditForm::MainPageChange() {
    if (HighLightTabs) ShowTabHighlight(MainPage, true);
    // In tree mode the tree's selection follows the page.
    if (FTreeMode) SelectTreeNodeOf(MainPage->ActivePage());
    // Each page is made or refreshed when it becomes active.
    if (MainPage->ActivePage() == TabSeries) ShowSeriesPage();
    if (MainPage->ActivePage() == TabData) ShowDataPage();
    if (MainPage->ActivePage() == TabTools) ShowToolsPage();
    if (MainPage->ActivePage() == TabExport) ShowEditorExportPage(*this);
    if (MainPage->ActivePage() == TabPrint) ShowEditorPrintPage(*this);
}

TForm* TChartEditForm::SubPageForm(int index) const {
    // By the sheet, not by its place: in tree mode a sheet may be out of its page control.
    const TTabSheet* const sheets[ChartSubPageCount] = {TabSeriesList, TabGeneral, TabAxis,
                                                        TabTitle,      TabLegend,  TabPanel,
                                                        TabPaging,     TabWalls,   Tab3D};
    if (index < 0 || index >= ChartSubPageCount) return nullptr;
    const TTabSheet* sheet = sheets[index];
    // The embedded editor is the sheet's first TForm child; a sheet never visited has none.
    for (int i = 0; i < sheet->ControlCount(); ++i)
        if (auto* form = dynamic_cast<TForm*>(sheet->Controls(i))) return form;
    return nullptr;
}

void TChartEditForm::SubPageChange() {
    if (HighLightTabs) ShowTabHighlight(SubPage, true);
    // The tree follows only while the sub-page control is home on the Chart tab, not moved into
    // the tree's content panel.
    if (FTreeMode && SubPage->Parent() == TabChart) SelectTreeNodeOf(SubPage->ActivePage());
    if (!FChart) return;
    TTabSheet* sheet = SubPage->ActivePage();
    // The series list has no embedded form.
    if (!sheet || sheet == TabSeriesList) return;
    TForm* page = SubPageForm(sheet->PageIndex());
    if (!page) {
        // CreateChartSubPage may return null, and then nothing is shown.
        page = CreateChartSubPage(this, *FChart, sheet->PageIndex());
        if (!page) return;
        page->SetParentColor(true);
        page->SetBorderIcons({});
        page->SetBorderStyle(bsNone);
        // The borderless form is parented to its sheet and fills it.
        page->SetParent(sheet);
        page->SetAlign(alClient);
        ApplyFormHook(page);
        page->Show();
    } else {
        // A page shown again reads its element again.
        ReloadChartSubPage(*page);
    }
}

void TChartEditForm::ShowSeriesPage() {
    // Made once: the flags below are read only here, so later changes to Options or HideTabs don't
    // reach the page.
    if (!FSeriesPage) {
        FSeriesPage = new TFormTeeSeries(this);
        FSeriesPage->SetBorderIcons({});
        FSeriesPage->SetBorderStyle(bsNone);
        FSeriesPage->SetParent(TabSeries);
        FSeriesPage->SetAlign(alClient);
        FSeriesPage->DataSourceAllowed = Options.Contains(ceDataSource);
        FSeriesPage->GeneralAllowed = !HideTabs.Contains(cetSeriesGeneral);
        FSeriesPage->MarksAllowed = !HideTabs.Contains(cetSeriesMarks);
        FSeriesPage->SeriesList = LBSeries;
        FSeriesPage->Show();
        ApplyFormHook(FSeriesPage);
    }
    // Every visit retargets the chart and selects the list's series.
    FSeriesPage->SetChart(FChart);
    FSeriesPage->SelectSeries(SelectedSeries());
}

void TChartEditForm::ShowToolsPage() {
    // Without a chart no tools page is made.
    if (!FChart) return;
    if (FToolsPage) {
        // A page made before only reloads.
        FToolsPage->Reload();
        return;
    }
    FToolsPage = new TFormTeeTools(this);
    FToolsPage->SetChart(FChart);
    FToolsPage->SetAlign(alClient);
    // Tool additions and deletions reported by the page reach the form's own handlers.
    FToolsPage->OnToolAdded = [this](TTeeCustomTool* tool) { ToolAdded(tool); };
    FToolsPage->OnToolDeleted = [this](TTeeCustomTool* tool) { ToolDeleted(tool); };
    EmbedEditorForm(*FToolsPage, *TabTools);
}
