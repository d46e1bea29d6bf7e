// The chart editor dialog's shell: highlighted tabs and page changes the series page may refuse,
// the Tools page, and the tree mode with its nodes against the chart's elements.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "chart/editors/dialogs/AxisIncrementDialog.h"
#include "chart/editors/gallery/ToolsGallery.h"
#include "chart/editors/grid/ChartGrid.h"
#include "chart/editors/pages/AxisPage.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/pages/TitlesPage.h"
#include "chart/editors/pages/ToolsPage.h"
#include "chart/editors/pages/WallsPage.h"
#include "chart/editors/series/SourceEditorBase.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditor.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/series/SeriesSource.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/EditorOptions.h"
#include "chart/foundation/TeeZoom.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TreeView.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ControlLayout.h"
#include "tests/support/ScratchSettings.h"

namespace {

class TShellTool : public TTeeCustomTool {
    KV_DECLARE_CLASS(TShellTool, TTeeCustomTool)
public:
    explicit TShellTool(TComponent* owner) : TTeeCustomTool(owner) {}
    static std::string KindName() { return "Shell Tool"; }
    static std::string KindDescription() { return "A tool of the tests."; }
};

// A source kind whose editor may refuse to close, as an unfinished data-source editor does.
class TShellSource : public TTeeSeriesSource {
    KV_DECLARE_CLASS(TShellSource, TTeeSeriesSource)
public:
    using TTeeSeriesSource::TTeeSeriesSource;
    static std::string KindCaption() { return "Shell source"; }
    static std::string EditorFormClass() { return "TShellSourceEditor"; }
};

class TShellSourceEditor : public TBaseSourceEditor {
    KV_DECLARE_CLASS(TShellSourceEditor, TBaseSourceEditor)
public:
    using TBaseSourceEditor::TBaseSourceEditor;
    bool CloseQuery() override { return MayClose; }
    bool MayClose = true;
};

struct EditorShellTest : ::testing::Test {
    TLibraryStartup library;
    TScratchSettings settings;
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    TChart* chart = new TChart(&window);
    TChartEditor* ce = new TChartEditor(&window);

    EditorShellTest() {
        RegisteredSourceClasses().push_back(&TShellSource::StaticClass());
        RegisterClass(&TShellSourceEditor::StaticClass());
        chart->SetName("chCavity");
        chart->SetParent(&window);
        chart->SetBounds(0, 0, 300, 200);
        AddSeries(2);
        ce->HighLightTabs = true;
        ce->SetChart(chart);
    }
    ~EditorShellTest() override {
        UnregisterToolClasses({&TShellTool::StaticClass()});
        UnRegisterClass(&TShellSourceEditor::StaticClass());
        RegisteredSourceClasses().pop_back();
    }
    void AddSeries(int count) {
        for (int n = 0; n < count; ++n) {
            auto* s = new TLineSeries(&window);
            s->SetName("Series" + std::to_string(chart->SeriesCount() + 1));
            chart->AddSeries(s);
            for (int i = 0; i < 4; ++i) s->AddXYPoint(i, i * n);
        }
    }
    static void RegisterTool() { RegisterToolClasses({&TShellTool::StaticClass()}); }
    // Runs the editor; act is the user's part, after which the dialog is closed with Close.
    void Edit(const std::function<void(TChartEditForm&)>& act) { EditChart(ce, act); }
    static void ClickTab(TPageControl* pages, TTabSheet* sheet) {
        auto* bar = pages->Widget()->findChild<QTabBar*>();
        int tab = 0;
        for (int i = 0; i < sheet->PageIndex(); ++i) tab += pages->Pages(i)->TabVisible();
        TUserInput().Click(pages, bar->mapTo(pages->Widget(), bar->tabRect(tab).center()));
    }
    static std::vector<std::string> Highlighted(TPageControl* pages) {
        std::vector<std::string> tabs;
        for (int i = 0; i < pages->PageCount(); ++i)
            if (pages->Pages(i)->Highlighted()) tabs.push_back(pages->Pages(i)->Caption());
        return tabs;
    }
    // The tree as indented lines, "+" before an expanded node with children.
    static std::vector<std::string> TreeLines(TTreeView* tree) {
        std::vector<std::string> lines;
        for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNext())
            lines.push_back(std::string(size_t(2 * n->Level()), ' ') +
                            (n->HasChildren() && n->Expanded() ? "+" : "") + n->Text());
        return lines;
    }
    static TTreeNode* NodeNamed(TTreeView* tree, const std::string& text) {
        for (TTreeNode* n = tree->Items()->GetFirstNode(); n; n = n->GetNext())
            if (n->Text() == text) return n;
        return nullptr;
    }
};

TEST_F(EditorShellTest, TheDialogAndTheToolsFormsAreFoundByName) {
    for (const char* name : {"TChartEditForm", "TFormTeeTools", "TTeeToolsGallery"})
        EXPECT_NE(GetClass(name), nullptr) << name;
}

TEST_F(EditorShellTest, TheActiveTabsAreHighlightedAndTheSeriesPageMayRefuseAChange) {
    Edit([&](TChartEditForm& f) {
        EXPECT_EQ(Highlighted(f.MainPage), std::vector<std::string>{"Chart"});
        EXPECT_EQ(Highlighted(f.SubPage), std::vector<std::string>{"Series"});
        ClickTab(f.SubPage, f.TabAxis);
        EXPECT_EQ(f.SubPage->ActivePage(), f.TabAxis);
        EXPECT_EQ(Highlighted(f.SubPage), std::vector<std::string>{"Axis"});
        ClickTab(f.MainPage, f.TabSeries);
        EXPECT_EQ(f.MainPage->ActivePage(), f.TabSeries);
        EXPECT_EQ(Highlighted(f.MainPage), std::vector<std::string>{"Series"});
        ASSERT_NE(f.SeriesPage(), nullptr);

        // The series page's data-source editor is not done: the page stays.
        auto* series = chart->GetSeries(0);
        (new TShellSource(series))->SetSeries(series);
        f.SeriesPage()->ShowTab(stDataSource);
        auto* editor = dynamic_cast<TShellSourceEditor*>(f.SeriesPage()->DataSourceEditor());
        ASSERT_NE(editor, nullptr);
        editor->MayClose = false;
        ClickTab(f.MainPage, f.TabData);
        EXPECT_EQ(f.MainPage->ActivePage(), f.TabSeries);
        EXPECT_TRUE(f.TabSeries->Showing());
        EXPECT_EQ(Highlighted(f.MainPage), std::vector<std::string>{"Series"});
        editor->MayClose = true;
        ClickTab(f.MainPage, f.TabData);
        EXPECT_EQ(f.MainPage->ActivePage(), f.TabData);
        EXPECT_EQ(Highlighted(f.MainPage), std::vector<std::string>{"Data"});
    });
    ce->HighLightTabs = false;
    Edit([&](TChartEditForm& f) {
        ClickTab(f.SubPage, f.TabLegend);
        EXPECT_TRUE(Highlighted(f.MainPage).empty());
        EXPECT_TRUE(Highlighted(f.SubPage).empty());
    });
}

TEST_F(EditorShellTest, TheToolsTabShowsWithRegisteredToolsAndTakesItsTurnAsDefaultPage) {
    const TChartEditorHiddenTabs allSubPages = {
        cetMain, cetGeneral, cetAxis, cetTitles, cetLegend, cetPanel, cetPaging, cetWalls, cet3D};
    ce->DefaultTab = cet3D;
    ce->HideTabs = allSubPages;
    ce->HideTabs.Include(cetSeriesData);
    Edit([&](TChartEditForm& f) {
        EXPECT_FALSE(f.TabTools->TabVisible());  // no tool kinds: no Tools page
        EXPECT_EQ(f.MainPage->ActivePage(), f.TabExport);
    });
    RegisterTool();
    Edit([&](TChartEditForm& f) {
        EXPECT_TRUE(f.TabTools->TabVisible());
        EXPECT_EQ(f.MainPage->ActivePage(), f.TabTools);  // Data, then Tools
        ASSERT_NE(f.ToolsPage(), nullptr);
        EXPECT_EQ(f.ToolsPage()->Parent(), f.TabTools);
    });
    ce->HideTabs.Include(cetTools);
    ce->DefaultTab = cetTools;  // asked for by name, a hidden page still opens
    Edit([&](TChartEditForm& f) { EXPECT_EQ(f.MainPage->ActivePage(), f.TabTools); });
}

TEST_F(EditorShellTest, TheToolsPageAddsAndDeletesThroughTheDialog) {
    RegisterTool();
    const std::string before = Bytes(&window);
    Edit([&](TChartEditForm& f) {
        ClickTab(f.MainPage, f.TabTools);
        ASSERT_NE(f.ToolsPage(), nullptr);
        TFormTeeTools& page = *f.ToolsPage();
        EXPECT_EQ(page.LBTools->Count(), 0);
        TModalRunner<TTeeToolsGallery> runner(&f, [](TTeeToolsGallery& g) {
            g.TabControl1->SetTabIndex(tgtOther);
            g.FillTools();
            g.LBTool->SetItemIndex(0);
            g.LBToolClick();
            Click(g.BOk);
        });
        Click(page.BAdd);
        ASSERT_EQ(chart->Tools().Count(), 1);
        EXPECT_EQ(page.LBTools->Items()->Get(0), "Shell Tool");
        ClickTab(f.MainPage, f.TabData);
        ClickTab(f.MainPage, f.TabTools);  // back again: the list is still right
        EXPECT_EQ(page.LBTools->Count(), 1);
        dialogs.Answers = {mrYes};
        Click(page.BDelete);
        EXPECT_EQ(chart->Tools().Count(), 0);
        EXPECT_EQ(page.LBTools->Count(), 0);
    });
    EXPECT_EQ(Bytes(&window), before);
}

TEST_F(EditorShellTest, TreeNodesStandForTheChartsElements) {
    RegisterTool();
    auto* tool = new TShellTool(&window);
    tool->SetParentChart(chart);
    chart->CustomAxes()->Add();
    ce->TreeView = true;
    ce->HideTabs = {cetGeneral, cetPaging, cetWalls, cet3D, cetExportNative};
    const std::string before = Bytes(&window);
    int treeWidth = 0;
    int widthBefore = 0;
    Edit([&](TChartEditForm& f) {
        EXPECT_EQ(TreeLines(f.Tree),
                  (std::vector<std::string>{
                      "+Series",         "  Series1",       "  Series2",      "+Chart",
                      "  Axis",          "    Left Axis",   "    Right Axis", "    Top Axis",
                      "    Bottom Axis", "    Depth Right", "    Depth Top",  "    Custom 0",
                      "  Titles",        "    Title",       "    SubTitle",   "    SubFoot",
                      "    Footer",      "  Legend",        "  Panel",        "Data",
                      "Tools",           "  Shell Tool",    "Export",         "Print"}));
        EXPECT_TRUE(f.Tree->Visible());
        EXPECT_FALSE(f.MainPage->Visible());
        EXPECT_EQ(f.Tree->Selected(), f.SeriesNode());
        EXPECT_EQ(f.TabSeriesList->Parent(), f.TreeContent());
        EXPECT_EQ(f.Width(), 414 + f.Tree->Width() + f.TreeSplitter->Width());
        widthBefore = f.Width() - f.Tree->Width() - f.TreeSplitter->Width();

        // An axis node shows only the axis page's tabs, set to that axis.
        f.Tree->SetSelected(NodeNamed(f.Tree, "Top Axis"));
        auto* axisPage = dynamic_cast<TFormTeeAxis*>(f.SubPageForm(cetAxis));
        ASSERT_NE(axisPage, nullptr);
        auto showsOnly = [&](TControl* control) {
            return f.TreeContent()->ControlCount() == 1 &&
                   f.TreeContent()->Controls(0) == control && control->Visible();
        };
        EXPECT_TRUE(showsOnly(axisPage->PageAxis));
        EXPECT_EQ(f.TabAxis->Parent(), f.SubPage);
        EXPECT_EQ(f.SubPage->ActivePage(), f.TabAxis);
        EXPECT_EQ(f.TabSeriesList->Parent(), f.SubPage);
        EXPECT_EQ(f.TabSeriesList->PageIndex(), 0);  // back in its place
        EXPECT_EQ(axisPage->Axis(), chart->TopAxis());
        EXPECT_EQ(axisPage->LBAxes->ItemIndex(), 2);
        f.Tree->SetSelected(NodeNamed(f.Tree, "Custom 0"));
        EXPECT_TRUE(showsOnly(axisPage->PageAxis));
        EXPECT_EQ(axisPage->Axis(), chart->CustomAxes()->GetAxis(0));
        // The node of an element that has gone (a custom axis deleted on the axis page) can
        // no longer be chosen.
        TTreeNode* custom = f.Tree->Selected();
        f.Tree->SetSelected(NodeNamed(f.Tree, "Top Axis"));
        chart->CustomAxes()->Delete(0);
        f.Tree->SetSelected(custom);
        EXPECT_EQ(f.Tree->Selected()->Text(), "Top Axis");
        EXPECT_TRUE(showsOnly(axisPage->PageAxis));

        // A title node shows only the titles page's tabs, set to that title; the axis tabs
        // went back to their place in the axis page.
        f.Tree->SetSelected(NodeNamed(f.Tree, "SubFoot"));
        auto* titlePage = dynamic_cast<TFormTeeTitle*>(f.SubPageForm(cetTitles));
        ASSERT_NE(titlePage, nullptr);
        EXPECT_TRUE(showsOnly(titlePage->PageControl1));
        EXPECT_EQ(titlePage->Title(), chart->SubFoot());
        EXPECT_EQ(titlePage->CBTitles->ItemIndex(), 2);
        EXPECT_EQ(f.SubPage->ActivePage(), f.TabTitle);
        EXPECT_EQ(axisPage->PageAxis->Parent(), axisPage);
        // Beside the axis list, anchored to the page's other edges.
        EXPECT_EQ(axisPage->PageAxis->Left(), axisPage->LBAxes->Left() + 96);
        EXPECT_EQ(axisPage->PageAxis->Top(), 0);
        EXPECT_EQ(axisPage->ClientWidth() - axisPage->PageAxis->BoundsRect().Right, 4);
        EXPECT_EQ(axisPage->ClientHeight() - axisPage->PageAxis->BoundsRect().Bottom, 4);
        EXPECT_EQ(f.TabAxis->PageIndex(), cetAxis);
        f.Tree->SetSelected(NodeNamed(f.Tree, "Title"));
        EXPECT_TRUE(showsOnly(titlePage->PageControl1));
        EXPECT_EQ(titlePage->Title(), chart->Title());
        // The "Titles" node shows the whole page again, its tabs back inside it.
        f.Tree->SetSelected(NodeNamed(f.Tree, "Titles"));
        EXPECT_TRUE(showsOnly(f.TabTitle));
        EXPECT_EQ(titlePage->PageControl1->Parent(), titlePage);
        EXPECT_EQ(titlePage->PageControl1->Align(), alClient);
        // A sub-page change from code while an axis node shows selects the page's own node.
        f.Tree->SetSelected(NodeNamed(f.Tree, "Left Axis"));
        f.SubPage->SetActivePage(f.TabAxis);
        f.SubPageChange();
        EXPECT_EQ(f.Tree->Selected()->Text(), "Axis");
        EXPECT_TRUE(showsOnly(f.TabAxis));
        EXPECT_EQ(axisPage->PageAxis->Parent(), axisPage);

        // A series node shows the series page on that series.
        f.Tree->SetSelected(NodeNamed(f.Tree, "Series2"));
        EXPECT_EQ(f.TabSeries->Parent(), f.TreeContent());
        ASSERT_NE(f.SeriesPage(), nullptr);
        EXPECT_EQ(f.SeriesPage()->Series(), chart->GetSeries(1));

        // The "Chart" node shows the sub-pages without the series list's tab.
        f.Tree->SetSelected(NodeNamed(f.Tree, "Chart"));
        EXPECT_EQ(f.SubPage->Parent(), f.TreeContent());
        EXPECT_FALSE(f.TabSeriesList->TabVisible());
        EXPECT_NE(f.SubPage->ActivePage(), f.TabSeriesList);

        // A tool node shows the tools page's editor area with the tool selected.
        f.Tree->SetSelected(NodeNamed(f.Tree, "Shell Tool"));
        ASSERT_NE(f.ToolsPage(), nullptr);
        EXPECT_EQ(f.ToolsPage()->SelectedTool(), tool);
        EXPECT_EQ(f.ToolsPage()->PanelToolEditor->Parent(), f.TreeContent());
        EXPECT_EQ(f.SubPage->Parent(), f.TabChart);
        EXPECT_TRUE(f.TabSeriesList->TabVisible());

        // A page node and a page change from code select each other.
        f.Tree->SetSelected(NodeNamed(f.Tree, "Legend"));
        EXPECT_EQ(f.TabLegend->Parent(), f.TreeContent());
        EXPECT_EQ(f.ToolsPage()->PanelToolEditor->Parent(), f.ToolsPage());
        f.MainPage->SetActivePage(f.TabData);
        f.MainPageChange();
        EXPECT_EQ(f.Tree->Selected()->Text(), "Data");
        EXPECT_EQ(f.TabData->Parent(), f.TreeContent());
        treeWidth = f.Tree->Width();
        EXPECT_EQ(widthBefore, 414);
    });
    // Everything went back before the dialog did; its width is written for the next time.
    EXPECT_EQ(ReadEditorOptionInt("TreeWidth", -1), treeWidth);
    EXPECT_EQ(Bytes(&window), before);
}

TEST_F(EditorShellTest, TreeFollowsHiddenTabsSeriesAndTools) {
    RegisterTool();
    AddSeries(9);  // 11 series: the Series node starts collapsed
    ce->TreeView = true;
    ce->HideTabs = {cetMain, cetAxis,       cetGeneral, cetPaging,      cetWalls,
                    cet3D,   cetSeriesData, cetExport,  cetPrintPreview};
    Edit([&](TChartEditForm& f) {
        EXPECT_EQ(TreeLines(f.Tree)[0], "Series");  // kept with its tab hidden; collapsed
        EXPECT_EQ(f.SeriesNode()->Count(), 11);
        EXPECT_EQ(NodeNamed(f.Tree, "Axis"), nullptr);
        EXPECT_EQ(NodeNamed(f.Tree, "Left Axis"), nullptr);
        ASSERT_NE(f.ToolsNode(), nullptr);

        // Series renamed, removed and reordered elsewhere: the nodes follow the list.
        chart->GetSeries(0)->SetTitle("Cavity");
        f.LBSeriesRefreshButtons();
        EXPECT_EQ(f.SeriesNode()->Item(0)->Text(), "Cavity");
        TObject::Free(chart->GetSeries(10));
        EXPECT_EQ(f.SeriesNode()->Count(), 10);
        chart->ExchangeSeries(0, 1);
        f.LBSeriesRefreshButtons();
        EXPECT_EQ(f.SeriesNode()->Item(1)->Text(), "Cavity");

        // Tools added and deleted on the tools page have their nodes.
        f.Tree->SetSelected(f.ToolsNode());
        TFormTeeTools& page = *f.ToolsPage();
        TModalRunner<TTeeToolsGallery> runner(&f, [](TTeeToolsGallery& g) {
            g.TabControl1->SetTabIndex(tgtOther);
            g.FillTools();
            g.LBTool->SetItemIndex(0);
            g.LBToolClick();
            Click(g.BOk);
        });
        Click(page.BAdd);
        ASSERT_EQ(f.ToolsNode()->Count(), 1);
        EXPECT_EQ(f.ToolsNode()->Item(0)->Text(), "Shell Tool");
        dialogs.Answers = {mrYes};
        Click(page.BDelete);
        EXPECT_EQ(f.ToolsNode()->Count(), 0);
    });
}

// The tree driven by the user's clicks and keys: each node shows its page, or the part of it,
// within the content panel; series nodes chosen one after another leave one row selected.
TEST_F(EditorShellTest, TreeNodesAnswerTheUsersClicksAndKeys) {
    RegisterTool();
    auto* tool = new TShellTool(&window);
    tool->SetParentChart(chart);
    AddSeries(1);
    ce->TreeView = true;
    Edit([&](TChartEditForm& f) {
        auto* view = static_cast<QTreeWidget*>(f.Tree->Widget());
        auto clickNode = [&](const std::string& text) {
            TTreeNode* node = NodeNamed(f.Tree, text);
            ASSERT_NE(node, nullptr) << text;
            QTreeWidgetItem* item = nullptr;
            for (QTreeWidgetItemIterator it(view); *it && !item; ++it)
                if ((*it)->text(0).toStdString() == text) item = *it;
            ASSERT_NE(item, nullptr);
            view->scrollToItem(item);
            const QRect r = view->visualItemRect(item);
            TUserInput().Click(f.Tree,
                               view->viewport()->mapTo(view, QPoint(r.left() + 8, r.center().y())));
            EXPECT_EQ(f.Tree->Selected(), node) << text;
            std::vector<std::string> misplaced;
            CollectMisplacedControls(f.TreeContent(), misplaced, text + ": ", true);
            EXPECT_EQ(misplaced, std::vector<std::string>{});
        };
        auto content = [&]() -> TControl* {
            return f.TreeContent()->ControlCount() == 1 ? f.TreeContent()->Controls(0) : nullptr;
        };
        clickNode("Series2");
        EXPECT_EQ(content(), f.TabSeries);
        EXPECT_EQ(f.SeriesPage()->Series(), chart->GetSeries(1));
        clickNode("Series3");
        EXPECT_EQ(f.SeriesPage()->Series(), chart->GetSeries(2));
        EXPECT_EQ(f.LBSeries->SelCount(), 1);
        clickNode("Series1");
        EXPECT_EQ(f.LBSeries->SelCount(), 1);
        f.Tree->SetFocus();
        TUserInput::Key(f.Tree, Qt::Key_Down);
        EXPECT_EQ(f.Tree->Selected()->Text(), "Series2");
        EXPECT_EQ(f.SeriesPage()->Series(), chart->GetSeries(1));
        clickNode("Series");
        EXPECT_EQ(content(), f.TabSeriesList);
        EXPECT_EQ(f.LBSeries->SelCount(), 1);
        dialogs.Answers = {mrYes};
        Click(f.BDeleteSeries);
        ASSERT_EQ(chart->SeriesCount(), 2);  // only the series chosen last
        EXPECT_EQ(chart->GetSeries(1)->Name(), "Series3");
        EXPECT_EQ(f.SeriesNode()->Count(), 2);
        // A series renamed with the Title button: its node takes the new text.
        dialogs.InputAnswers = {std::string("Radiance")};
        Click(f.BRenameSeries);
        EXPECT_EQ(f.SeriesNode()->Item(f.LBSeries->ItemIndex())->Text(), "Radiance");
        clickNode("Bottom Axis");
        auto* axisPage = dynamic_cast<TFormTeeAxis*>(f.SubPageForm(cetAxis));
        ASSERT_NE(axisPage, nullptr);
        EXPECT_EQ(content(), axisPage->PageAxis);
        EXPECT_EQ(axisPage->Axis(), chart->BottomAxis());
        clickNode("Footer");
        auto* titlePage = dynamic_cast<TFormTeeTitle*>(f.SubPageForm(cetTitles));
        EXPECT_EQ(content(), titlePage->PageControl1);
        EXPECT_EQ(titlePage->Title(), chart->Foot());
        clickNode("Back");
        EXPECT_EQ(content(), f.TabWalls);
        clickNode("Shell Tool");
        EXPECT_EQ(content(), f.ToolsPage()->PanelToolEditor);
        EXPECT_EQ(f.ToolsPage()->SelectedTool(), tool);
        clickNode("Chart");
        EXPECT_EQ(content(), f.SubPage);
        clickNode("Tools");
        EXPECT_EQ(content(), f.TabTools);
        dialogs.Answers = {mrYes};
        Click(f.ToolsPage()->BDelete);
        EXPECT_EQ(f.ToolsNode()->Count(), 0);
        clickNode("Data");
        EXPECT_EQ(content(), f.TabData);
        clickNode("Export");
        EXPECT_EQ(content(), f.TabExport);
        clickNode("Legend");
        EXPECT_EQ(content(), f.TabLegend);
    });
}

// The first key acts where the editor opens: on the series list (the workbench's editor), on
// the tree in tree mode, on the data grid when the editor opens on its Data page, and not on
// the first button of the bottom panel. The editor picks that control before its window shows,
// when no control can take the focus yet.
TEST_F(EditorShellTest, TheFirstKeyMovesInTheListTheTreeOrTheGridTheEditorOpensOn) {
    AddSeries(1);
    enum { List, Tree, Grid };
    for (int where : {List, Tree, Grid}) {
        SCOPED_TRACE(where);
        ce->Options = where == List ? TChartEditorOptions{ceTitle} : TChartEditor(nullptr).Options;
        ce->TreeView = where == Tree;
        ce->DefaultTab = where == Grid ? cetSeriesData : cetMain;
        Edit([&](TChartEditForm& f) {
            ASSERT_TRUE(TUserInput::Activate(&f));
            const int row = f.ChartGrid1->Row();
            TUserInput::Key(&f, Qt::Key_Down);
            switch (where) {
                case List:
                    EXPECT_EQ(f.LBSeries->ItemIndex(), 1);
                    EXPECT_EQ(f.SelectedSeries(), chart->GetSeries(1));
                    break;
                case Tree:
                    ASSERT_NE(f.Tree->Selected(), nullptr);
                    EXPECT_EQ(f.Tree->Selected()->Text(), "Series1");
                    break;
                case Grid:
                    EXPECT_EQ(f.ChartGrid1->Row(), row + 1);
                    break;
            }
        });
    }
}

// The editor opened on a series (its Format tab), on the series' General tab, on Tools or on the
// chart's General page: the first key acts on that page's first control in tab order (the tools
// list on Tools), never on "Help..." of the bottom panel.
TEST_F(EditorShellTest, TheFirstKeyActsOnThePageTheEditorOpensOn) {
    RegisterTool();
    for (int i = 0; i < 2; ++i) (new TShellTool(&window))->SetParentChart(chart);
    enum { SeriesFormat, SeriesGeneral, Tools, General };
    for (int where : {SeriesFormat, SeriesGeneral, Tools, General}) {
        SCOPED_TRACE(where);
        ce->SetSeries(where == SeriesFormat ? chart->GetSeries(0) : nullptr);
        ce->DefaultTab = where == SeriesGeneral ? cetSeriesGeneral
                         : where == Tools       ? cetTools
                         : where == General     ? cetGeneral
                                                : cetMain;
        TChartSeries* series = chart->GetSeries(0);
        const bool inLegend = series->ShowInLegend();
        const bool zoom = chart->Zoom()->Allow();
        Edit([&](TChartEditForm& f) {
            ASSERT_TRUE(TUserInput::Activate(&f));
            EXPECT_FALSE(TUserInput::FocusIn(f.ButtonHelp));
            switch (where) {
                case SeriesFormat:
                    ASSERT_NE(f.SeriesPage(), nullptr);
                    EXPECT_TRUE(TUserInput::FocusIn(f.SeriesPage()->TheTabSheet));
                    break;
                case SeriesGeneral:
                    TUserInput::Key(&f, Qt::Key_Space);
                    EXPECT_NE(series->ShowInLegend(), inLegend);
                    break;
                case Tools:
                    ASSERT_NE(f.ToolsPage(), nullptr);
                    TUserInput::Key(&f, Qt::Key_Down);
                    EXPECT_EQ(f.ToolsPage()->SelectedTool(), chart->Tools()[1]);
                    break;
                case General:
                    TUserInput::Key(&f, Qt::Key_Space);
                    EXPECT_NE(chart->Zoom()->Allow(), zoom);
                    break;
            }
        });
    }
}

// Every other page of the chart the editor may open on takes the first key on one of its own
// controls (the export and print pages come with the export library, which these tests leave
// out).
TEST_F(EditorShellTest, EveryPageTheEditorOpensOnHasTheFocus) {
    for (TChartEditorTab tab :
         {cetAxis, cetTitles, cetLegend, cetPanel, cetPaging, cetWalls, cet3D}) {
        SCOPED_TRACE(tab);
        ce->DefaultTab = tab;
        Edit([&](TChartEditForm& f) {
            ASSERT_TRUE(TUserInput::Activate(&f));
            TTabSheet* page = f.MainPage->ActivePage();
            if (page == f.TabChart) page = f.SubPage->ActivePage();
            EXPECT_TRUE(TUserInput::FocusIn(page)) << page->Caption();
        });
    }
}

// A tab of the series page chosen while a data-source kind's editor is being made stays chosen:
// the user picks the kind and at once clicks "General", and the timer that lays the new editor
// out does not bring "Data Source" back.
TEST_F(EditorShellTest, ATabChosenWhileASourceEditorIsMadeStaysChosen) {
    Edit([&](TChartEditForm& f) {
        ClickTab(f.MainPage, f.TabSeries);
        TFormTeeSeries* page = f.SeriesPage();
        ASSERT_NE(page, nullptr);
        ClickTab(page->PageSeries, page->TabDataSource);
        const int kind = page->CBDataSourcestyle->Items()->IndexOf(TShellSource::KindCaption());
        ASSERT_GE(kind, 0);
        Choose(page->CBDataSourcestyle, kind);
        ASSERT_NE(page->DataSourceEditor(), nullptr);
        ClickTab(page->PageSeries, page->TabGeneral);
        QTest::qWait(20);  // the editor laid out
        EXPECT_EQ(page->PageSeries->ActivePage(), page->TabGeneral);
    });
}

}  // namespace

namespace {

// Enter on a focused button of a page embedded in the editor presses that button (the axis
// page's increment "Change..." opens its dialog), not the editor's default Close.
TEST_F(EditorShellTest, EnterOnAFocusedButtonOfAnEmbeddedPagePressesIt) {
    ce->DefaultTab = cetAxis;
    Edit([&](TChartEditForm& f) {
        auto* page = dynamic_cast<TFormTeeAxis*>(f.SubPageForm(cetAxis));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(TUserInput::Activate(&f));
        ASSERT_TRUE(page->BIncre->Enabled());
        page->BIncre->SetFocus();  // as the Tab key takes it there
        ASSERT_TRUE(TUserInput::FocusIn(page->BIncre));
        TModalRunner<TAxisIncrement> runner(page,
                                            [](TAxisIncrement& d) { d.SetModalResult(mrCancel); });
        TUserInput::Enter(&f);
        EXPECT_TRUE(runner.Ran());
        EXPECT_TRUE(f.Visible());
    });
}

}  // namespace
