// The chart editor's tools page and the tools gallery, with tool classes of the tests' own: a
// series tool whose editor form is registered, an axis tool and a plain tool whose editors are
// not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTabBar>
#include <utility>

#include "chart/editors/gallery/ToolsGallery.h"
#include "chart/editors/pages/ToolsPage.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesTypes.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Colors.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/TabControl.h"
#include "tests/chart/editors/ActDuringQuestion.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ComponentBytes.h"
#include "tests/support/ScratchSettings.h"

namespace {

// Series tool whose EditorClassName names TMarkToolEditor, which the fixture registers, so the
// page can find and embed an editor for it; KindName is the text the page and gallery list.
class TMarkTool : public TTeeCustomToolSeries {
    KV_DECLARE_CLASS(TMarkTool, TTeeCustomToolSeries)
public:
    explicit TMarkTool(TComponent* owner) : TTeeCustomToolSeries(owner) {}
    static std::string KindName() { return "Mark Tips"; }
    static std::string KindDescription() { return "Shows a point's mark under the mouse."; }
    static std::string EditorClassName() { return "TMarkToolEditor"; }
};

// Axis tool whose EditorClassName names a class that is never registered, so selecting it leaves
// the page with no embedded editor.
class TLineTool : public TTeeCustomToolAxis {
    KV_DECLARE_CLASS(TLineTool, TTeeCustomToolAxis)
public:
    explicit TLineTool(TComponent* owner) : TTeeCustomToolAxis(owner) {}
    static std::string KindName() { return "Axis Lines"; }
    static std::string KindDescription() { return "Draws lines across an axis."; }
    static std::string EditorClassName() { return "TNoSuchToolEditor"; }
};

// Plain tool with no EditorClassName of its own; it is the gallery's Other entry and the kind
// named in the "Delete Annotation ?" prompt.
class TNoteTool : public TTeeCustomTool {
    KV_DECLARE_CLASS(TNoteTool, TTeeCustomTool)
public:
    explicit TNoteTool(TComponent* owner) : TTeeCustomTool(owner) {}
    static std::string KindName() { return "Annotation"; }
    static std::string KindDescription() { return "A text on the chart."; }
};

// The editor form of the mark tool: it tells which tool it was given.
class TMarkToolEditor : public TForm {
    KV_DECLARE_CLASS(TMarkToolEditor, TForm)
public:
    explicit TMarkToolEditor(TComponent* owner) : TForm(owner) {}
};

// Registers the three tool classes and the mark editor for each test, and unregisters them in the
// destructor so they do not carry over into other tests; the page is built only by ShowPage, so a
// test can add tools before it is built.
struct ToolsPageTest : ::testing::Test {
    TLibraryStartup library;
    TScratchSettings settings;
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    // The window is the chart's owner; the add test checks that tools from the gallery get that
    // same owner.
    TChart* chart = new TChart(&window);
    TFormTeeTools* page = nullptr;

    ToolsPageTest() {
        RegisterToolClasses(
            {&TMarkTool::StaticClass(), &TLineTool::StaticClass(), &TNoteTool::StaticClass()});
        RegisterClass(&TMarkToolEditor::StaticClass());
        chart->SetName("Chart1");
        chart->SetParent(&window);
        window.SetBounds(0, 0, 500, 400);
    }
    // Unregisters the editor class and the tool classes that the constructor registered.
    ~ToolsPageTest() override {
        UnRegisterClass(&TMarkToolEditor::StaticClass());
        UnregisterToolClasses(
            {&TMarkTool::StaticClass(), &TLineTool::StaticClass(), &TNoteTool::StaticClass()});
    }
    // Without an owner the tool goes to the window, like the chart; SetParentChart puts it in
    // chart->Tools(), and the tests expect tools to appear there in creation order.
    template <class T>
    T* AddTool(const std::string& name, TComponent* owner = nullptr) {
        auto* tool = new T(owner ? owner : &window);
        tool->SetName(name);
        tool->SetParentChart(chart);
        return tool;
    }
    // The page as the dialog makes it: given the chart, embedded and shown.
    void ShowPage() {
        // The chart is set before the page is parented and shown, so its first load sees every
        // tool already added.
        page = new TFormTeeTools(&window);
        page->SetChart(chart);
        page->SetParent(&window);
        page->SetAlign(alClient);
        window.Show();
        page->Show();
    }
    // Reads LBTools' item texts, which are the tools' kind names rather than their component
    // names.
    std::vector<std::string> Listed() const {
        std::vector<std::string> items;
        for (int i = 0; i < page->LBTools->Count(); ++i)
            items.push_back(page->LBTools->Items()->Get(i));
        return items;
    }
    // Copies chart->Tools() into a vector so that both order and identity can be compared with ==.
    std::vector<TTeeCustomTool*> ChartTools() const {
        return {chart->Tools().begin(), chart->Tools().end()};
    }
    // Clicks 6 pixels from the left at half height, where a check box's box and a button's face
    // both lie, so the control handles the click as it would a user's.
    static void Click(TControl* c) { TUserInput().Click(c, QPoint(6, c->Height() / 2)); }
};

TEST_F(ToolsPageTest, AChartWithoutToolsOffersOnlyAdd) {
    ShowPage();
    EXPECT_EQ(page->LBTools->Count(), 0);
    EXPECT_TRUE(page->BAdd->Enabled());
    for (TControl* c :
         {static_cast<TControl*>(page->CBActive), static_cast<TControl*>(page->BDelete),
          static_cast<TControl*>(page->BClone)})
        EXPECT_FALSE(c->Enabled());
    EXPECT_EQ(page->ToolEditor(), nullptr);
}

TEST_F(ToolsPageTest, ListsTheToolsShownInTheEditorAndEmbedsTheirEditors) {
    TMarkTool* mark = AddTool<TMarkTool>("ChartTool1");
    TLineTool* lines = AddTool<TLineTool>("ChartTool2");
    // Hidden from the editor: it must not be listed, yet it still belongs to the chart.
    AddTool<TNoteTool>("ChartTool3")->SetShowInEditor(false);
    const std::string before = Bytes(chart);
    ShowPage();
    // Only the two shown tools appear, by kind name, and the first is selected on load.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Mark Tips", "Axis Lines"}));
    EXPECT_EQ(page->SelectedTool(), mark);
    ASSERT_NE(page->ToolEditor(), nullptr);
    EXPECT_EQ(page->ToolEditor()->ClassType().ClassName(), "TMarkToolEditor");
    // The embedded form is the registered editor, given the selected tool through TagObject and
    // parented in PanelToolEditor.
    EXPECT_EQ(page->ToolEditor()->TagObject(), mark);
    EXPECT_EQ(page->ToolEditor()->Parent(), page->PanelToolEditor);
    // The first row is selected, so it can only move down.
    EXPECT_FALSE(page->BMoveUp->Enabled());
    EXPECT_TRUE(page->BMoveDown->Enabled());
    EXPECT_EQ(Bytes(chart), before);  // loading changes nothing

    // A tool without a registered editor: listed, switched on and off, nothing embedded.
    page->LBTools->SetItemIndex(1);
    // LBToolsClick is the handler a row click runs; calling it after SetItemIndex loads the line
    // tool, which has no editor.
    page->LBToolsClick();
    EXPECT_EQ(page->ToolEditor(), nullptr);
    EXPECT_TRUE(page->CBActive->Checked());
    // CBActive writes through to the tool's Active both ways; toggling it back leaves the stored
    // bytes equal to the snapshot.
    page->CBActive->SetChecked(false);
    EXPECT_FALSE(lines->Active());
    page->CBActive->SetChecked(true);
    EXPECT_TRUE(lines->Active());
    EXPECT_EQ(Bytes(chart), before);
}

// A tool freed elsewhere while the page shows (by the program, from another window) leaves the
// list, the shown one with its editor; a click on what is left reaches only living tools.
TEST_F(ToolsPageTest, AToolFreedElsewhereLeavesTheList) {
    TMarkTool* mark = AddTool<TMarkTool>("ChartTool1");
    TLineTool* lines = AddTool<TLineTool>("ChartTool2");
    TNoteTool* note = AddTool<TNoteTool>("ChartTool3");
    ShowPage();
    ASSERT_NE(page->ToolEditor(), nullptr);  // the mark tool's, shown first
    // Deleting the unshown tool removes only its row, and the selection stays on the mark tool.
    delete lines;                            // listed, not shown
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Mark Tips", "Annotation"}));
    EXPECT_EQ(page->SelectedTool(), mark);
    // Deleting the shown tool also drops its editor and leaves nothing selected, which disables
    // Delete.
    delete mark;  // the one shown
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Annotation"}));
    EXPECT_EQ(page->ToolEditor(), nullptr);
    EXPECT_EQ(page->SelectedTool(), nullptr);
    EXPECT_FALSE(page->BDelete->Enabled());
    // Repaint so ItemRect reflects the rows that are left; the click lands 3 pixels below the top
    // of row 0, the note tool.
    window.Repaint();
    TUserInput().Click(page->LBTools, QPoint(10, page->LBTools->ItemRect(0).Top + 3));
    EXPECT_EQ(page->SelectedTool(), note);
    // The Active click now reaches the note tool, the only one still alive.
    Click(page->CBActive);
    EXPECT_FALSE(note->Active());
}

TEST_F(ToolsPageTest, AnEditorThatRefusesToCloseKeepsItsTool) {
    TMarkTool* mark = AddTool<TMarkTool>("ChartTool1");
    AddTool<TNoteTool>("ChartTool2");
    ShowPage();
    // The embedded editor refuses to close, so the switch to row 1 fails: the selection and the
    // list index fall back to the mark tool.
    page->ToolEditor()->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
    page->LBTools->SetItemIndex(1);
    page->LBToolsClick();
    EXPECT_EQ(page->SelectedTool(), mark);
    EXPECT_EQ(page->LBTools->ItemIndex(), 0);
    // The tool is loaded again.
    ASSERT_NE(page->ToolEditor(), nullptr);
    EXPECT_EQ(page->ToolEditor()->TagObject(), mark);
}

TEST_F(ToolsPageTest, DeletingSelectsThePreviousOrTheLastTool) {
    // Each case deletes one of A, B and C; in every case two rows remain with row 1 selected: C
    // after deleting A, C after deleting B, B after deleting C.
    const struct {
        int deleted;
        std::vector<std::string> left;
        int selected;
    } cases[] = {
        {0, {"B", "C"}, 1},
        {1, {"A", "C"}, 1},
        {2, {"A", "B"}, 1},
    };
    for (const auto& c : cases) {
        for (const char* name : {"A", "B", "C"}) AddTool<TNoteTool>(name);
        ShowPage();
        page->LBTools->SetItemIndex(c.deleted);
        page->LBToolsClick();
        // One Yes answer is queued for the confirmation; the recorded message checks that the
        // prompt is built from the kind name.
        dialogs.Answers = {mrYes};
        Click(page->BDelete);
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_EQ(dialogs.Messages[0].Text, "Delete Annotation ?");
        std::vector<std::string> left;
        for (TTeeCustomTool* tool : ChartTools()) left.push_back(tool->Name());
        EXPECT_EQ(left, c.left) << c.deleted;
        EXPECT_EQ(page->LBTools->ItemIndex(), c.selected) << c.deleted;
        EXPECT_EQ(page->LBTools->Count(), 2);

        // A second Delete answered No must leave both tools in place.
        dialogs.Answers = {mrNo};  // No deletes nothing
        Click(page->BDelete);
        EXPECT_EQ(chart->Tools().Count(), 2);
        // Clears the chart's tools, frees the page and clears the recorded messages so the next
        // case starts with three fresh tools and a prompt count of one.
        chart->Tools().Clear();
        TObject::Free(page);
        dialogs.Messages.clear();
    }
}

// A tool freed elsewhere while "Delete Annotation ?" is asked: Yes frees nothing (the tool asked
// about is not freed a second time), and the page lists what is left.
TEST_F(ToolsPageTest, AToolFreedWhileItsDeletionIsAskedIsNotFreedAgain) {
    TNoteTool* a = AddTool<TNoteTool>("A");
    AddTool<TNoteTool>("B");
    ShowPage();
    page->LBTools->SetItemIndex(0);
    page->LBToolsClick();
    // TActDuringQuestion stands in as dialog service so that During runs while the question is
    // open; it frees A before Yes is answered, and the former service is restored after the click.
    TActDuringQuestion elsewhere;
    TDialogService* former = SetDialogService(&elsewhere);
    elsewhere.During = [a] { TObject::Free(a); };
    elsewhere.Answers = {mrYes};
    Click(page->BDelete);
    SetDialogService(former);
    ASSERT_EQ(elsewhere.Messages.size(), 1u);
    // Only B remains, and the list shows its kind name alone.
    ASSERT_EQ(chart->Tools().Count(), 1);
    EXPECT_EQ(chart->Tools()[0]->Name(), "B");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Annotation"});
}

TEST_F(ToolsPageTest, MovingKeepsTheListTheChartAndTheStoredOrderTogether) {
    TTeeCustomTool* a = AddTool<TNoteTool>("ToolA");
    TTeeCustomTool* b = AddTool<TMarkTool>("ToolB");
    TTeeCustomTool* c = AddTool<TLineTool>("ToolC");
    ShowPage();
    // Two moves down take the first tool to the end, a,b,c to b,a,c to b,c,a; the list, the
    // chart's order and ComponentIndex all agree, and a stays selected, so Move Down turns off.
    Click(page->BMoveDown);
    Click(page->BMoveDown);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Mark Tips", "Axis Lines", "Annotation"}));
    EXPECT_EQ(ChartTools(), (std::vector<TTeeCustomTool*>{b, c, a}));
    EXPECT_LT(b->ComponentIndex(), c->ComponentIndex());
    EXPECT_LT(c->ComponentIndex(), a->ComponentIndex());
    EXPECT_EQ(page->SelectedTool(), a);
    EXPECT_FALSE(page->BMoveDown->Enabled());
    // One move up from the end gives b,a,c.
    Click(page->BMoveUp);
    EXPECT_EQ(ChartTools(), (std::vector<TTeeCustomTool*>{b, a, c}));
}

TEST_F(ToolsPageTest, AddedToolsAreNamedAndOwnedAsTheChartsToolsAre) {
    std::vector<TTeeCustomTool*> reported;
    // The gallery: the Other tab, Annotation, Add.
    auto addFromGallery = [&] {
        // The runner's callback is meant to act on the gallery that the Add click shows modally;
        // Ran() is checked after the click to confirm the callback was reached.
        TModalRunner<TTeeToolsGallery> runner(&window, [](TTeeToolsGallery& g) {
            // FillTools after SetTabIndex fills LBTool for the Other tab, and LBToolClick after
            // picking the row is what enables OK.
            g.TabControl1->SetTabIndex(tgtOther);
            g.FillTools();
            g.LBTool->SetItemIndex(g.LBTool->Items()->IndexOf("Annotation"));
            g.LBToolClick();
            EXPECT_TRUE(g.BOk->Enabled());
            Click(g.BOk);
        });
        Click(page->BAdd);
        EXPECT_TRUE(runner.Ran());
    };
    ShowPage();
    // OnToolAdded records every tool the page reports, whether added from the gallery or cloned.
    page->OnToolAdded = [&](TTeeCustomTool* tool) { reported.push_back(tool); };
    addFromGallery();
    ASSERT_EQ(chart->Tools().Count(), 1);
    TTeeCustomTool* first = chart->Tools()[0];
    EXPECT_EQ(first->ClassType().ClassName(), "TNoteTool");
    // The first added tool is named ChartTool1 and owned by the window, the chart's owner.
    EXPECT_EQ(first->Name(), "ChartTool1");
    EXPECT_EQ(first->Owner(), &window);  // the chart's owner
    EXPECT_EQ(reported, std::vector<TTeeCustomTool*>{first});
    EXPECT_EQ(page->SelectedTool(), first);

    // Once the chart owns one of its tools, the chart owns the new ones too.
    TNoteTool* owned = AddTool<TNoteTool>("Owned", chart);
    (void)owned;
    addFromGallery();
    ASSERT_EQ(chart->Tools().Count(), 3);
    EXPECT_EQ(chart->Tools()[2]->Owner(), chart);
    EXPECT_EQ(chart->Tools()[2]->Name(), "ChartTool1");  // first free name in its owner

    // Cancel adds nothing.
    TModalRunner<TTeeToolsGallery> cancel(&window, [](TTeeToolsGallery& g) { Click(g.BCan); });
    Click(page->BAdd);
    EXPECT_EQ(chart->Tools().Count(), 3);

    // A clone: same class and owner, in the chart, listed and selected.
    page->LBTools->SetItemIndex(0);
    page->LBToolsClick();
    Click(page->BClone);
    ASSERT_EQ(chart->Tools().Count(), 4);
    TTeeCustomTool* copy = chart->Tools()[3];
    EXPECT_EQ(copy->Owner(), &window);
    EXPECT_EQ(copy->Name(), "ChartTool2");
    EXPECT_EQ(page->SelectedTool(), copy);
    EXPECT_EQ(reported.back(), copy);
}

// The tools gallery opens with the keys in its list: the first Down chooses the first tool of
// the tab, whose description shows and which Add then adds.
TEST_F(ToolsPageTest, TheFirstKeyInTheGalleryMovesInTheListOfTools) {
    ShowPage();
    TModalRunner<TTeeToolsGallery> runner(&window, [&](TTeeToolsGallery& g) {
        // After activation the list has focus but no row, so OK starts disabled until Down picks
        // row 0 of the Series tab.
        TUserInput::Activate(g.Widget());  // as the window system does
        EXPECT_TRUE(g.LBTool->Focused());
        EXPECT_EQ(g.LBTool->ItemIndex(), -1);
        EXPECT_FALSE(g.BOk->Enabled());
        TUserInput::Key(&g, Qt::Key_Down);
        EXPECT_EQ(g.TabControl1->TabIndex(), 0);
        EXPECT_EQ(g.LBTool->ItemIndex(), 0);
        EXPECT_TRUE(g.BOk->Enabled());
        EXPECT_EQ(g.MemoDesc->Lines()->Get(0), "Shows a point's mark under the mouse.");
        Click(g.BCan);
    });
    Click(page->BAdd);
    EXPECT_TRUE(runner.Ran());
    EXPECT_EQ(chart->Tools().Count(), 0);
}

TEST_F(ToolsPageTest, TheGalleryListsEachKindOnItsTab) {
    // Built directly and shown with ShowModal; the callback's Cancel click makes ShowModal return
    // mrCancel.
    auto* gallery = new TTeeToolsGallery(&window);
    std::vector<std::vector<std::string>> tabs;
    TModalRunner<TTeeToolsGallery> runner(&window, [&](TTeeToolsGallery& g) {
        auto* bar = g.TabControl1->Widget()->findChild<QTabBar*>();
        // Three tabs, in order, and filling each one lists exactly the one test tool of that kind
        // with OK still disabled.
        ASSERT_EQ(bar->count(), 3);
        EXPECT_EQ(bar->tabText(0).toStdString(), "Series");
        EXPECT_EQ(bar->tabText(1).toStdString(), "Axis");
        EXPECT_EQ(bar->tabText(2).toStdString(), "Other");
        for (int tab = 0; tab < 3; ++tab) {
            g.TabControl1->SetTabIndex(tab);
            g.FillTools();
            EXPECT_FALSE(g.BOk->Enabled());
            std::vector<std::string> names;
            for (int i = 0; i < g.LBTool->Count(); ++i) names.push_back(g.LBTool->Items()->Get(i));
            tabs.push_back(names);
        }
        // Row 0 of the Series tab selects the mark tool's class and shows its description.
        g.TabControl1->SetTabIndex(tgtSeries);
        g.FillTools();
        g.LBTool->SetItemIndex(0);
        g.LBToolClick();
        EXPECT_EQ(g.MemoDesc->Lines()->Get(0), "Shows a point's mark under the mouse.");
        EXPECT_EQ(g.SelectedClass(), &TMarkTool::StaticClass());
        EXPECT_EQ(g.Width(), 300);
        EXPECT_FALSE(g.PanelDemos->Visible());
        // The description box has no frame of its own, only a flat line in the shadow colour.
        const QImage memo = g.MemoDesc->Widget()->grab().toImage();
        // Turns a TColor, which may be a system colour, through ColorToRGB into a QRgb that can be
        // compared with pixels.
        const auto rgb = [](TColor c) {
            c = ColorToRGB(c);
            return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        };
        const int w = memo.width(), h = memo.height();
        int off = 0;
        for (int x = 0; x < w; ++x)
            off += int(memo.pixel(x, 0) != rgb(clBtnShadow)) +
                   int(memo.pixel(x, h - 1) != rgb(clBtnShadow));
        for (int y = 0; y < h; ++y)
            off += int(memo.pixel(0, y) != rgb(clBtnShadow)) +
                   int(memo.pixel(w - 1, y) != rgb(clBtnShadow));
        EXPECT_EQ(off, 0);
        EXPECT_EQ(memo.pixel(1, h - 2), rgb(clInfoBk));
        Click(g.BCan);
    });
    EXPECT_EQ(gallery->ShowModal(), mrCancel);
    EXPECT_EQ(tabs, (std::vector<std::vector<std::string>>{
                        {"Mark Tips"}, {"Axis Lines"}, {"Annotation"}}));
    TObject::Free(gallery);
}

// Clicks and keys as the user gives them: the list's rows, its arrow keys, the Active box, the
// move buttons, and the gallery's tabs, arrow keys, double click and Enter.
TEST_F(ToolsPageTest, TheUsersClicksAndKeysDriveThePageAndTheGallery) {
    TMarkTool* mark = AddTool<TMarkTool>("ChartTool1");
    TLineTool* lines = AddTool<TLineTool>("ChartTool2");
    AddTool<TNoteTool>("ChartTool3");
    ShowPage();
    // Activates the window so that focus and keys behave as they would for a user.
    TUserInput::Activate(window.Widget());
    // visualItemRect is in viewport coordinates, so the row centre is mapped into the view's own
    // coordinates, as the click helpers expect.
    auto row = [&](TListBox* list, int i) {
        auto* view = static_cast<QListWidget*>(list->Widget());
        const QRect r = view->visualItemRect(view->item(i));
        return view->viewport()->mapTo(view, r.center());
    };
    TUserInput().Click(page->LBTools, row(page->LBTools, 1));
    EXPECT_EQ(page->SelectedTool(), lines);
    EXPECT_EQ(page->ToolEditor(), nullptr);
    Click(page->CBActive);
    EXPECT_FALSE(lines->Active());
    EXPECT_FALSE(page->CBActive->Checked());
    page->LBTools->SetFocus();
    // Up moves to the mark tool and reloads its editor and Active state; Down returns to the line
    // tool, whose Active is still off.
    TUserInput::Key(page->LBTools, Qt::Key_Up);
    EXPECT_EQ(page->SelectedTool(), mark);
    EXPECT_TRUE(page->CBActive->Checked());
    ASSERT_NE(page->ToolEditor(), nullptr);
    TUserInput::Key(page->LBTools, Qt::Key_Down);
    EXPECT_FALSE(page->CBActive->Checked());
    EXPECT_EQ(page->ToolEditor(), nullptr);
    // The selected row is drawn on the highlight colour, the others on the list's.
    const QImage shown = page->LBTools->Widget()->grab().toImage();
    // Samples the pixel 50 right of and 7 above a row's centre, on the row's background rather
    // than its text.
    auto background = [&](int i) {
        const QPoint at = row(page->LBTools, i) + QPoint(50, -7);
        return TColor(RGB(qRed(shown.pixel(at)), qGreen(shown.pixel(at)), qBlue(shown.pixel(at))));
    };
    EXPECT_EQ(background(1), ColorToRGB(clHighlight));
    EXPECT_EQ(background(0), ColorToRGB(page->LBTools->Color()));
    // With the line tool on row 1, Move Up puts it first and keeps it selected.
    Click(page->BMoveUp);
    EXPECT_EQ(page->SelectedTool(), lines);
    EXPECT_EQ(page->LBTools->ItemIndex(), 0);
    EXPECT_EQ(page->LBTools->Items()->Get(0), "Axis Lines");
    // The gallery: a tab clicked lists its kinds; the arrow keys choose, a double click adds.
    TModalRunner<TTeeToolsGallery> runner(&window, [&](TTeeToolsGallery& g) {
        // Clicking tab 2 lists only Annotation; going back to tab 0 clears the choice and the
        // description; a double click on row 0 adds the mark tool.
        auto* bar = g.TabControl1->Widget()->findChild<QTabBar*>();
        TUserInput().Click(g.TabControl1,
                           bar->mapTo(g.TabControl1->Widget(), bar->tabRect(2).center()));
        EXPECT_EQ(g.LBTool->Count(), 1);
        EXPECT_FALSE(g.BOk->Enabled());
        g.LBTool->SetFocus();
        TUserInput::Key(g.LBTool, Qt::Key_Down);
        EXPECT_TRUE(g.BOk->Enabled());
        EXPECT_EQ(g.MemoDesc->Lines()->Get(0), "A text on the chart.");
        TUserInput().Click(g.TabControl1,
                           bar->mapTo(g.TabControl1->Widget(), bar->tabRect(0).center()));
        EXPECT_FALSE(g.BOk->Enabled());
        EXPECT_EQ(g.MemoDesc->Lines()->Count(), 0);
        TUserInput().DoubleClick(g.LBTool, row(g.LBTool, 0));
    });
    Click(page->BAdd);
    EXPECT_TRUE(runner.Ran());
    ASSERT_EQ(chart->Tools().Count(), 4);
    EXPECT_EQ(chart->Tools()[3]->ClassType().ClassName(), "TMarkTool");
    EXPECT_EQ(page->SelectedTool(), chart->Tools()[3]);
    // After an add, focus is back on the tools list.
    EXPECT_TRUE(page->LBTools->Focused());
    // Enter presses the default button, Add.
    TModalRunner<TTeeToolsGallery> runner2(&window, [&](TTeeToolsGallery& g) {
        g.LBTool->SetFocus();
        // Down chooses a row so that Return can press Add.
        TUserInput::Key(g.LBTool, Qt::Key_Down);
        TUserInput::Key(g.LBTool, Qt::Key_Return);
    });
    Click(page->BAdd);
    EXPECT_TRUE(runner2.Ran());
    EXPECT_EQ(chart->Tools().Count(), 5);
}

// A tool kept out of the editor between two listed ones: moving exchanges the listed two; Space on
// Active, Escape in the gallery and a clone act on the listed tools only.
TEST_F(ToolsPageTest, AToolKeptOutOfTheEditorStaysOutOfTheMoves) {
    TMarkTool* a = AddTool<TMarkTool>("ChartTool1");
    TLineTool* h = AddTool<TLineTool>("ChartTool2");
    // The hidden tool sits between the two listed ones: a,h,b.
    h->SetShowInEditor(false);
    TNoteTool* b = AddTool<TNoteTool>("ChartTool3");
    ShowPage();
    TUserInput::Activate(window.Widget());
    ASSERT_EQ(Listed().size(), 2u);
    EXPECT_EQ(page->SelectedTool(), a);
    // Move Down exchanges a with b, the next listed tool, passing over h: a,h,b becomes b,h,a.
    Click(page->BMoveDown);
    EXPECT_EQ(ChartTools(), (std::vector<TTeeCustomTool*>{b, h, a}));
    EXPECT_EQ(page->SelectedTool(), a);
    // Tabs to CBActive so that Space toggles it as a user would; only a is switched off, and h
    // stays active.
    ASSERT_TRUE(TUserInput::TabTo(page->CBActive));
    TUserInput::Key(page->CBActive, Qt::Key_Space, " ");
    EXPECT_FALSE(a->Active());
    EXPECT_TRUE(h->Active());
    TModalRunner<TTeeToolsGallery> runner(&window, [&](TTeeToolsGallery& g) {
        g.LBTool->SetFocus();
        TUserInput::Key(g.LBTool, Qt::Key_Down);
        // If Escape leaves the gallery open, the failure is recorded and Cancel is clicked so the
        // modal loop still ends.
        TUserInput::Escape(g.LBTool);
        if (g.ModalResult() == mrNone) {
            ADD_FAILURE() << "Escape left the gallery open";
            TUserInput().Click(g.BCan, QPoint(6, 6));
        }
    });
    Click(page->BAdd);
    EXPECT_TRUE(runner.Ran());
    EXPECT_EQ(chart->Tools().Count(), 3);
    // The clone of a, which is now inactive, is also inactive; it is added last, selected, and
    // listed as a third row.
    Click(page->BClone);
    ASSERT_EQ(chart->Tools().Count(), 4);
    EXPECT_EQ(page->SelectedTool(), chart->Tools()[3]);
    EXPECT_FALSE(chart->Tools()[3]->Active());
    EXPECT_EQ(Listed().size(), 3u);
}

}  // namespace
