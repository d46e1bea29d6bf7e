// The chart editor's series list page driven as a user drives it: the Add, Delete, Clone and
// Change buttons through the series gallery, the View menu, and the series groups with their
// checks, buttons and drops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>

#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/gallery/GalleryPanel.h"
#include "chart/editors/gallery/SeriesGallery.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditor.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/EditorOptions.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/TabControl.h"
#include "tests/chart/editors/ActDuringQuestion.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/editors/MenuChoice.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/support/ScratchSettings.h"

namespace {

struct EditorSeriesListTest : ::testing::Test {
    TLibraryStartup library;
    TScratchSettings settings;
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    TChart* chart = new TChart(&window);
    TChartEditor* ce = new TChartEditor(&window);

    EditorSeriesListTest() {
        SeriesGalleryUnitStartup();
        chart->SetName("chCavity");
        chart->SetParent(&window);
        chart->SetBounds(0, 0, 300, 200);
        for (int n = 1; n <= 2; ++n) {
            auto* s = new TLineSeries(&window);
            s->SetName("Series" + std::to_string(n));
            chart->AddSeries(s);
            for (int i = 0; i < 4; ++i) s->AddXYPoint(i, i * n);
        }
        ce->SetChart(chart);
    }
    ~EditorSeriesListTest() override {
        SeriesGalleryUnitFinalization();
        FreeSeriesTypeRegistries();
    }
    void Edit(const std::function<void(TChartEditForm&)>& act) { EditChart(ce, act); }
    // The gallery opened by a click on button: the sample of seriesClass, then OK (none: Cancel).
    // While the gallery shows, during stands for what the program does meanwhile.
    static void ChooseInGallery(TChartEditForm& f, TButton* button, TClass seriesClass,
                                const std::function<void()>& during = nullptr) {
        ChooseInGalleryBy(
            f, [button] { Click(button); }, seriesClass, during);
    }
    // The same for the gallery opened by press.
    static void ChooseInGalleryBy(TChartEditForm& f, const std::function<void()>& press,
                                  TClass seriesClass,
                                  const std::function<void()>& during = nullptr) {
        // The list asks the gallery, which its owner owns.
        TModalRunner<TTeeGallery> gallery(f.LBSeries->Owner(), [&](TTeeGallery& g) {
            if (during) during();
            TChartList& charts = g.ChartGalleryPanel1->Charts();
            for (int i = 0; seriesClass && i < charts.Count(); ++i) {
                if (&charts[i]->GetSeries(0)->ClassType() != seriesClass) continue;
                TUserInput().Click(charts[i],
                                   QPoint(charts[i]->Width() / 2, charts[i]->Height() / 2));
                break;
            }
            Click(seriesClass ? g.Button1 : g.Button2);
        });
        press();
        EXPECT_TRUE(gallery.Ran());
    }
    // The two ways a user adds a series on the list: its "Add..." button, and the Insert key
    // pressed in the list (its first row clicked first, which gives it the focus).
    enum TAddWay { awButton, awInsertKey };
    static const char* WayName(TAddWay way) { return way == awButton ? "Add..." : "Insert"; }
    static void PressAdd(TChartEditForm& f, TAddWay way) {
        if (way == awButton) {
            Click(f.BAddSeries);
            return;
        }
        SelectRow(f.LBSeries, 0);
        TUserInput::Key(f.LBSeries, Qt::Key_Insert);
    }
    std::string ChartSeries() const {
        std::string out;
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            TChartSeries* s = chart->GetSeries(i);
            out += s->Name() + ":" + s->ClassName().substr(1, 4) + " ";
        }
        return out;
    }
    static std::string Rows(TChartListBox* list) {
        std::string out;
        for (int i = 0; i < list->Count(); ++i) out += list->Items()->Get(i) + " ";
        return out;
    }
    static std::string GroupRows(TCheckListBox* groups) {
        std::string out;
        for (int i = 0; i < groups->Count(); ++i) {
            const TCheckBoxState s = groups->State(i);
            out += groups->Items()->Get(i) + (s == cbChecked ? "+ " : s == cbGrayed ? "~ " : "- ");
        }
        return out;
    }
    // The groups shown with their "(all)" row: "Hot" holds the second series, "Cold" none.
    void ShowHotAndColdGroups() {
        ce->Options.Include(ceGroups);
        ce->Options.Include(ceGroupAll);
        chart->SeriesList().AddGroup("Hot");
        chart->SeriesList().AddGroup("Cold");
        chart->SeriesGroups()->GetGroup(0)->Add(chart->GetSeries(1));
    }
    static void SelectRow(TChartListBox* list, int row) {
        auto* view = static_cast<QListWidget*>(list->Widget());
        const QRect r = view->visualItemRect(view->item(row));
        TUserInput().Click(list, view->viewport()->mapTo(view, QPoint(120, r.center().y())));
    }
};

TEST_F(EditorSeriesListTest, AddCloneChangeAndDeleteThroughTheGallery) {
    Edit([&](TChartEditForm& f) {
        for (TButton* b : {f.BAddSeries, f.BDeleteSeries, f.BCloneSeries, f.BChangeTypeSeries})
            EXPECT_TRUE(b->Enabled()) << b->Caption();

        ChooseInGallery(f, f.BAddSeries, &TBarSeries::StaticClass());
        EXPECT_EQ(ChartSeries(), "Series1:Line Series2:Line Series3:BarS ");
        EXPECT_EQ(f.SelectedSeries(), chart->GetSeries(2));
        EXPECT_EQ(chart->GetSeries(2)->Owner(), &window);  // the chart's, not the dialog's
        ChooseInGallery(f, f.BAddSeries, nullptr);         // cancelled: nothing added
        EXPECT_EQ(chart->SeriesCount(), 3);

        Click(f.BCloneSeries);
        ASSERT_EQ(chart->SeriesCount(), 4);
        EXPECT_EQ(chart->GetSeries(3)->ClassName(), "TBarSeries");
        EXPECT_EQ(chart->GetSeries(3)->Count(), chart->GetSeries(2)->Count());

        SelectRow(f.LBSeries, 0);
        ChooseInGallery(f, f.BChangeTypeSeries, &TPointSeries::StaticClass());
        EXPECT_EQ(chart->GetSeries(0)->ClassName(), "TPointSeries");
        EXPECT_EQ(chart->GetSeries(0)->Name(), "Series1");
        EXPECT_EQ(chart->GetSeries(0)->Count(), 4);  // the data stays

        // Deleting asks first; No keeps the series.
        dialogs.Answers = {mrNo, mrYes};
        Click(f.BDeleteSeries);
        EXPECT_EQ(chart->SeriesCount(), 4);
        Click(f.BDeleteSeries);
        EXPECT_EQ(chart->SeriesCount(), 3);
        ASSERT_EQ(dialogs.Messages.size(), 2u);
        EXPECT_EQ(dialogs.Messages[0].Text, "Delete Series1 ?");
        EXPECT_EQ(Rows(f.LBSeries), "Series2 Series3 Series4 ");

        // Two series selected are deleted at once, asked about together.
        f.LBSeries->SetSelected(1, true);
        f.LBSeriesRefreshButtons();
        EXPECT_FALSE(f.BCloneSeries->Enabled());
        EXPECT_FALSE(f.BRenameSeries->Enabled());
        dialogs.Answers = {mrYes};
        Click(f.BDeleteSeries);
        EXPECT_EQ(dialogs.Messages.back().Text, "Delete (Selected Series) ?");
        EXPECT_EQ(ChartSeries(), "Series4:BarS ");
    });
}

// Choosing a series, by opening the editor on it or in the series page's chooser, selects that
// one alone: Delete then removes only it.
TEST_F(EditorSeriesListTest, ChoosingASeriesSelectsItAlone) {
    auto* third = new TLineSeries(&window);
    third->SetName("Series3");
    chart->AddSeries(third);
    ce->SetSeries(chart->GetSeries(1));
    Edit([&](TChartEditForm& f) {
        EXPECT_EQ(f.LBSeries->SelCount(), 1);
        ClickPage(f.TabSeries);
        ASSERT_NE(f.SeriesPage(), nullptr);
        Choose(f.SeriesPage()->CBSeries, 2);
        ClickPage(f.TabChart);
        EXPECT_EQ(f.LBSeries->SelCount(), 1);
        dialogs.Answers = {mrYes};
        Click(f.BDeleteSeries);
        EXPECT_EQ(ChartSeries(), "Series1:Line Series2:Line ");
    });
}

// A series the program keeps out of the editors leaves the list at once and comes back as soon
// as it is let in again, whatever the list did meanwhile.
TEST_F(EditorSeriesListTest, TheListFollowsWhatTheEditorsMayShow) {
    Edit([&](TChartEditForm& f) {
        TChartSeries* second = chart->GetSeries(1);
        second->SetShowInEditor(false);
        EXPECT_EQ(Rows(f.LBSeries), "Series1 ");
        Click(f.BCloneSeries);
        EXPECT_EQ(Rows(f.LBSeries), "Series1 Series3 ");
        second->SetShowInEditor(true);
        EXPECT_EQ(Rows(f.LBSeries), "Series1 Series2 Series3 ");
    });
}

// A new function asks for its sources first, however it was added.
TEST_F(EditorSeriesListTest, ANewFunctionOpensOnItsDataSource) {
    static const std::string description = "Add";
    RegisterFunctionClass(&TAddTeeFunction::StaticClass(), &description, &TxtStandard, 1);
    for (const TAddWay way : {awButton, awInsertKey}) {
        SCOPED_TRACE(WayName(way));
        Edit([&](TChartEditForm& f) {
            TModalRunner<TTeeGallery> gallery(f.LBSeries->Owner(), [](TTeeGallery& g) {
                g.TabTypes->SetTabIndex(1);
                g.TabTypesChange();
                TChartList& charts = g.ChartGalleryPanel1->Charts();
                ASSERT_EQ(charts.Count(), 1);
                TUserInput().Click(charts[0],
                                   QPoint(charts[0]->Width() / 2, charts[0]->Height() / 2));
                Click(g.Button1);
            });
            PressAdd(f, way);
            ASSERT_TRUE(gallery.Ran());
            ASSERT_EQ(chart->SeriesCount(), 3);
            TChartSeries* added = chart->GetSeries(2);
            EXPECT_NE(added->Function(), nullptr);
            EXPECT_EQ(f.MainPage->ActivePage(), f.TabSeries);
            ASSERT_NE(f.SeriesPage(), nullptr);
            EXPECT_EQ(f.SeriesPage()->Series(), added);
            EXPECT_EQ(f.SeriesPage()->PageSeries->ActivePage(), f.SeriesPage()->TabDataSource);
            EXPECT_NE(f.SeriesPage()->DataSourceEditor(), nullptr);  // the function's editor
        });
        TObject::Free(chart->GetSeries(2));
    }
}

TEST_F(EditorSeriesListTest, TheSeriesPageFollowsADeletionAndATypeChange) {
    Edit([&](TChartEditForm& f) {
        ClickPage(f.TabSeries);
        ASSERT_NE(f.SeriesPage(), nullptr);
        ClickPage(f.TabChart);
        ChooseInGallery(f, f.BChangeTypeSeries, &TPointSeries::StaticClass());
        ClickPage(f.TabSeries);
        EXPECT_EQ(f.SeriesPage()->Series(), chart->GetSeries(0));
        ClickPage(f.TabChart);
        dialogs.Answers = {mrYes};
        Click(f.BDeleteSeries);
        ClickPage(f.TabSeries);
        EXPECT_EQ(f.SeriesPage()->Series(), chart->GetSeries(0));
        EXPECT_EQ(chart->GetSeries(0)->Name(), "Series2");
    });
}

// The Marks tab's editors were made for the second series, one of their pages left in front; that
// series deleted or changed into another type, the tab shown again edits the first one's marks.
TEST_F(EditorSeriesListTest, TheMarksEditorsLetGoOfADeletedOrChangedSeries) {
    enum TFront { frSymbol, frMargins, frFormat };
    const struct {
        TFront Front;
        bool Delete;  // else a change of type
    } cases[] = {{frSymbol, true}, {frMargins, false}, {frFormat, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Front) * 2 + c.Delete);
        Edit([&](TChartEditForm& f) {
            SelectRow(f.LBSeries, 1);
            ClickPage(f.TabSeries);
            TFormTeeSeries& page = *f.SeriesPage();
            ASSERT_EQ(page.Series(), chart->GetSeries(1));
            ClickPage(page.TabMarks);
            ClickPage(page.MarksShapeEditor()->TabFormat);
            ClickPage(c.Front == frSymbol    ? page.TabSymbol
                      : c.Front == frMargins ? page.TabMargins
                                             : page.MarksShapeEditor()->TabFormat);
            ClickPage(f.TabChart);
            SelectRow(f.LBSeries, 1);
            if (c.Delete) {
                dialogs.Answers = {mrYes};
                Click(f.BDeleteSeries);
            } else {
                ChooseInGallery(f, f.BChangeTypeSeries, &TBarSeries::StaticClass());
            }
            SelectRow(f.LBSeries, 0);
            ClickPage(f.TabSeries);
            ASSERT_EQ(page.Series(), chart->GetSeries(0));
            ASSERT_EQ(page.PageSeries->ActivePage(), page.TabMarks);
            ClickPage(page.MarksShapeEditor()->TabBorder);
            Choose(page.MarksShapeEditor()->CBBevel, 1);
            EXPECT_EQ(chart->GetSeries(0)->Marks()->Bevel(), bvLowered);
        });
        // Each case on a chart of two series again.
        while (chart->SeriesCount() > 0) delete chart->GetSeries(0);
        for (int n = 1; n <= 2; ++n) {
            auto* s = new TLineSeries(&window);
            s->SetName("Series" + std::to_string(n));
            chart->AddSeries(s);
        }
    }
}

// The same through the list's own ways, which the form's buttons do not pass: the Delete key
// pressed in the list, and the type changed by a double click on the series' icon.
TEST_F(EditorSeriesListTest, TheMarksEditorsLetGoOfASeriesDeletedByKeyOrChangedByItsIcon) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Delete key" : "icon double-clicked");
        Edit([&](TChartEditForm& f) {
            SelectRow(f.LBSeries, 1);
            ClickPage(f.TabSeries);
            TFormTeeSeries& page = *f.SeriesPage();
            ASSERT_EQ(page.Series(), chart->GetSeries(1));
            ClickPage(page.TabMarks);
            ClickPage(page.TabSymbol);
            ClickPage(f.TabChart);
            SelectRow(f.LBSeries, 1);
            if (byKey) {
                dialogs.Answers = {mrYes};
                TUserInput::Key(f.LBSeries, Qt::Key_Delete);
                ASSERT_EQ(chart->SeriesCount(), 1);
            } else {
                auto* view = static_cast<QListWidget*>(f.LBSeries->Widget());
                const QRect r = view->visualItemRect(view->item(1));
                const int x =
                    f.LBSeries->SectionLeft(clsIcon) + f.LBSeries->SectionWidth(clsIcon) / 2;
                ChooseInGalleryBy(
                    f,
                    [&] {
                        TUserInput().DoubleClick(
                            f.LBSeries, view->viewport()->mapTo(view, QPoint(x, r.center().y())));
                    },
                    &TBarSeries::StaticClass());
                ASSERT_EQ(chart->GetSeries(1)->ClassName(), "TBarSeries");
            }
            SelectRow(f.LBSeries, 0);
            ClickPage(f.TabSeries);
            ASSERT_EQ(page.Series(), chart->GetSeries(0));
            ASSERT_EQ(page.PageSeries->ActivePage(), page.TabMarks);
            ClickPage(page.MarksShapeEditor()->TabBorder);
            Choose(page.MarksShapeEditor()->CBBevel, 1);
            EXPECT_EQ(chart->GetSeries(0)->Marks()->Bevel(), bvLowered);
        });
        while (chart->SeriesCount() > 0) delete chart->GetSeries(0);
        for (int n = 1; n <= 2; ++n) {
            auto* s = new TLineSeries(&window);
            s->SetName("Series" + std::to_string(n));
            chart->AddSeries(s);
        }
    }
}

TEST_F(EditorSeriesListTest, OptionsDecideWhatTheButtonsDo) {
    ce->Options = {ceTitle, ceOrderSeries};
    std::vector<std::string> swaps;
    ce->OnChangeSeriesOrder = [&](TChartListBox*, TCustomChartSeries* a, TCustomChartSeries* b) {
        swaps.push_back(a->Name() + "<>" + b->Name());
    };
    Edit([&](TChartEditForm& f) {
        for (TButton* b : {f.BAddSeries, f.BDeleteSeries, f.BCloneSeries, f.BChangeTypeSeries})
            EXPECT_FALSE(b->Enabled()) << b->Caption();
        EXPECT_FALSE(f.SpeedSeries->Visible());
        EXPECT_FALSE(f.BMoveUP->Enabled());
        EXPECT_TRUE(f.BMoveDown->Enabled());
        Click(f.BMoveDown);
        EXPECT_EQ(chart->GetSeries(1)->Name(), "Series1");
        EXPECT_TRUE(f.BMoveUP->Enabled());
        EXPECT_FALSE(f.BMoveDown->Enabled());
    });
    EXPECT_EQ(swaps, std::vector<std::string>{"Series1<>Series2"});
    EXPECT_EQ(chart->SeriesCount(), 2);
}

TEST_F(EditorSeriesListTest, TheViewMenuSwitchesNamesAndGroups) {
    ce->Options.Include(ceGroups);
    chart->GetSeries(0)->SetTitle("Emissivity");
    Edit([&](TChartEditForm& f) {
        ASSERT_TRUE(f.SpeedSeries->Visible());
        EXPECT_TRUE(f.PanelGroups->Visible());
        EXPECT_EQ(Rows(f.LBSeries), "Emissivity Series2 ");
        Click(f.SpeedSeries);
        ChooseMenuEntry("View Series &Names");
        EXPECT_EQ(Rows(f.LBSeries), "Series1 Series2 ");
        EXPECT_EQ(f.BRenameSeries->Caption(), "&Name...");
        dialogs.InputAnswers = {std::string("Body")};
        Click(f.BRenameSeries);
        EXPECT_EQ(chart->GetSeries(0)->Name(), "Body");
        Click(f.SpeedSeries);
        ChooseMenuEntry("View Series &Names");
        EXPECT_EQ(f.BRenameSeries->Caption(), "&Title...");
        EXPECT_EQ(Rows(f.LBSeries), "Emissivity Series2 ");

        Click(f.SpeedSeries);
        ChooseMenuEntry("View Series &Groups");
        EXPECT_FALSE(f.PanelGroups->Visible());
        EXPECT_FALSE(f.BAddGroup->Visible());
        EXPECT_FALSE(f.Options.Contains(ceGroups));
    });
    EXPECT_FALSE(ReadEditorOptionBool("SeriesGroups", true));
}

TEST_F(EditorSeriesListTest, GroupsAreAddedRenamedCheckedAndDeleted) {
    ce->Options.Include(ceGroups);
    ce->Options.Include(ceGroupAll);
    Edit([&](TChartEditForm& f) {
        EXPECT_EQ(GroupRows(f.Groups), "(all)+ ");
        EXPECT_FALSE(f.BDeleteGroup->Enabled());
        // An empty name is asked again; Cancel adds nothing.
        dialogs.InputAnswers = {std::string(), std::string("Hot")};
        Click(f.BAddGroup);
        EXPECT_EQ(dialogs.InputQueries.size(), 2u);
        EXPECT_EQ(dialogs.InputQueries[0].Caption, "Add new group");
        EXPECT_EQ(dialogs.InputQueries[0].Prompt, "Group name:");
        dialogs.InputAnswers = {std::nullopt};
        Click(f.BAddGroup);
        EXPECT_EQ(GroupRows(f.Groups), "(all)+ Hot+ ");
        EXPECT_EQ(f.Groups->ItemIndex(), 1);
        EXPECT_EQ(f.LBSeries->Count(), 0);  // the new group holds no series yet
        EXPECT_TRUE(f.BDeleteGroup->Enabled());
        EXPECT_TRUE(f.BRenameGroup->Enabled());

        dialogs.InputAnswers = {std::string("Warm")};
        Click(f.BRenameGroup);
        EXPECT_EQ(dialogs.InputQueries.back().Value, "Hot");  // the row's text first
        EXPECT_EQ(chart->SeriesGroups()->GetGroup(0)->Name(), "Warm");

        // A series added while a group is selected joins it.
        ChooseInGallery(f, f.BAddSeries, &TBarSeries::StaticClass());
        EXPECT_EQ(Rows(f.LBSeries), "Series3 ");
        chart->SeriesGroups()->GetGroup(0)->Add(chart->GetSeries(0));
        f.FillGroups();
        EXPECT_EQ(Rows(f.LBSeries), "Series3 Series1 ");  // in the group's order

        // The group's check switches its series; "(all)" follows.
        chart->GetSeries(0)->SetActive(false);
        f.FillGroups();
        EXPECT_EQ(GroupRows(f.Groups), "(all)- Warm~ ");
        f.Groups->SetItemIndex(1);
        f.Groups->SetFocus();
        TUserInput::Key(f.Groups, Qt::Key_Space, " ");
        EXPECT_TRUE(chart->GetSeries(0)->Active());
        EXPECT_EQ(GroupRows(f.Groups), "(all)+ Warm+ ");
        TUserInput::Key(f.Groups, Qt::Key_Space, " ");
        EXPECT_FALSE(chart->GetSeries(2)->Active());
        EXPECT_TRUE(chart->GetSeries(1)->Active());
        EXPECT_EQ(GroupRows(f.Groups), "(all)- Warm- ");
        f.Groups->SetItemIndex(0);
        TUserInput::Key(f.Groups, Qt::Key_Space, " ");
        EXPECT_EQ(GroupRows(f.Groups), "(all)+ Warm+ ");
        EXPECT_EQ(f.LBSeries->Count(), 3);  // "(all)" lists every series

        f.Groups->SetItemIndex(1);
        f.GroupsClick();
        dialogs.Answers = {mrYes};
        Click(f.BDeleteGroup);
        EXPECT_EQ(dialogs.Messages.back().Text, "Delete Warm ?");
        EXPECT_EQ(chart->SeriesGroups()->Count(), 0);
        EXPECT_EQ(GroupRows(f.Groups), "(all)+ ");
        EXPECT_EQ(f.LBSeries->Count(), 3);
    });
    EXPECT_TRUE(ReadEditorOptionBool("SeriesGroups", false));
}

TEST_F(EditorSeriesListTest, ASeriesDroppedOnAGroupMovesIntoIt) {
    ShowHotAndColdGroups();
    Edit([&](TChartEditForm& f) {
        auto rowOfList = [&](int row) {
            auto* view = static_cast<QListWidget*>(f.LBSeries->Widget());
            const QRect r = view->visualItemRect(view->item(row));
            return view->viewport()->mapTo(f.Widget(), QPoint(120, r.center().y()));
        };
        auto rowOfGroups = [&](int row) {
            auto* view = static_cast<QListWidget*>(f.Groups->Widget());
            const QRect r = view->visualItemRect(view->item(row));
            return view->viewport()->mapTo(f.Widget(), r.center());
        };
        auto drag = [&](int listRow, int groupRow) {
            TUserInput mouse;
            mouse.Press(&f, rowOfList(listRow));
            mouse.Move(&f, rowOfList(listRow) + QPoint(0, 8));
            mouse.Move(&f, rowOfGroups(groupRow));
            mouse.Release(&f, rowOfGroups(groupRow));
            EXPECT_FALSE(Mouse()->IsDragging());
        };
        TSeriesGroup* hot = chart->SeriesGroups()->GetGroup(0);
        TSeriesGroup* cold = chart->SeriesGroups()->GetGroup(1);
        // From "(all)" onto a group: the series joins it.
        drag(0, 2);
        EXPECT_EQ(cold->Series().Count(), 1);
        EXPECT_EQ(f.Groups->ItemIndex(), 2);
        EXPECT_EQ(Rows(f.LBSeries), "Series1 ");
        // Onto the group that holds it already: refused.
        bool accept = true;
        const QPoint inGroups = f.Groups->Widget()->mapFrom(f.Widget(), rowOfGroups(2));
        f.GroupsDragOver(f.LBSeries, inGroups.x(), inGroups.y(), accept);
        EXPECT_FALSE(accept);
        // From "Cold" onto "Hot": it moves.
        drag(0, 1);
        EXPECT_EQ(cold->Series().Count(), 0);
        EXPECT_EQ(hot->Series().Count(), 2);
        EXPECT_EQ(Rows(f.LBSeries), "Series2 Series1 ");
        // From "Hot" onto "(all)": it leaves the group.
        drag(1, 0);
        EXPECT_EQ(hot->Series().Count(), 1);
        EXPECT_EQ(f.LBSeries->Count(), 2);
    });
}

// The groups chosen with the mouse and the arrow keys, and their checks clicked: the list shows
// the chosen group's series, and the check switches them.
TEST_F(EditorSeriesListTest, GroupsFollowTheMouseAndTheArrowKeys) {
    ShowHotAndColdGroups();
    Edit([&](TChartEditForm& f) {
        auto* view = static_cast<QListWidget*>(f.Groups->Widget());
        auto click = [&](int row, int x) {
            const QRect r = view->visualItemRect(view->item(row));
            TUserInput().Click(f.Groups,
                               view->viewport()->mapTo(view, QPoint(r.left() + x, r.center().y())));
        };
        const int onText = 40, onBox = 8;
        click(1, onText);
        EXPECT_EQ(Rows(f.LBSeries), "Series2 ");
        EXPECT_TRUE(f.BDeleteGroup->Enabled());
        click(1, onBox);
        EXPECT_EQ(GroupRows(f.Groups), "(all)- Hot- Cold+ ");
        EXPECT_FALSE(chart->GetSeries(1)->Active());
        click(0, onBox);
        EXPECT_EQ(GroupRows(f.Groups), "(all)+ Hot+ Cold+ ");
        EXPECT_EQ(Rows(f.LBSeries), "Series1 Series2 ");
        EXPECT_FALSE(f.BDeleteGroup->Enabled());

        click(2, onText);
        EXPECT_EQ(Rows(f.LBSeries), "");
        TUserInput::Key(f.Groups, Qt::Key_Up);
        EXPECT_EQ(f.Groups->ItemIndex(), 1);
        EXPECT_EQ(Rows(f.LBSeries), "Series2 ");
        EXPECT_TRUE(f.BRenameGroup->Enabled());
        TUserInput::Key(f.Groups, Qt::Key_Up);
        EXPECT_EQ(Rows(f.LBSeries), "Series1 Series2 ");
        EXPECT_FALSE(f.BRenameGroup->Enabled());
    });
}

// A group the program frees while the user types its new name or is asked to delete it: the
// answer renames or deletes nothing (least of all the other group), and the groups list shows
// the group left. Likewise a chart freed while a new group's name is typed gets no group.
TEST_F(EditorSeriesListTest, AGroupFreedWhileAskedAboutTakesNoAnswer) {
    struct TCase {
        const char* what;
        TButton* TChartEditForm::*button;
    };
    for (const TCase& c : {TCase{"rename", &TChartEditForm::BRenameGroup},
                           TCase{"delete", &TChartEditForm::BDeleteGroup}}) {
        SCOPED_TRACE(c.what);
        chart->SeriesGroups()->Clear();
        ShowHotAndColdGroups();
        TActDuringQuestion run;
        run.During = [&] { TObject::Free(chart->SeriesGroups()->GetGroup(0)); };
        run.InputAnswers = {std::string("Warm")};
        run.Answers = {mrYes};
        Edit([&](TChartEditForm& f) {
            f.Groups->SetItemIndex(1);  // "Hot"
            f.GroupsClick();
            Click(f.*c.button);
            ASSERT_EQ(run.Messages.size() + run.InputQueries.size(), 1u);
            ASSERT_EQ(chart->SeriesGroups()->Count(), 1);
            EXPECT_EQ(chart->SeriesGroups()->GetGroup(0)->Name(), "Cold");
            EXPECT_EQ(GroupRows(f.Groups), "(all)+ Cold+ ");
        });
    }
    TActDuringQuestion run;
    run.During = [&] {
        TObject::Free(chart);
        chart = nullptr;
    };
    run.InputAnswers = {std::string("Warm")};
    Edit([&](TChartEditForm& f) {
        Click(f.BAddGroup);
        EXPECT_EQ(run.InputQueries.size(), 1u);
        EXPECT_EQ(f.Chart(), nullptr);
    });
}

// The series whose type is being chosen, freed by the program while the gallery shows: OK changes
// nothing else, and the list shows the series left.
TEST_F(EditorSeriesListTest, ASeriesFreedWhileItsTypeIsChosenIsNotChanged) {
    Edit([&](TChartEditForm& f) {
        SelectRow(f.LBSeries, 0);
        ChooseInGallery(f, f.BChangeTypeSeries, &TBarSeries::StaticClass(),
                        [&] { TObject::Free(chart->GetSeries(0)); });
        EXPECT_EQ(ChartSeries(), "Series2:Line ");
        EXPECT_EQ(Rows(f.LBSeries), "Series2 ");
    });
}

// A series whose type is changed while its group is shown stays in the list, chosen: it stays in
// the group. The list refills on the chart's swap event, and must find the new series in the
// group by then: else it shows no row until the group is clicked again.
TEST_F(EditorSeriesListTest, ASeriesChangedInTypeStaysInTheGroupShown) {
    ShowHotAndColdGroups();
    Edit([&](TChartEditForm& f) {
        f.Groups->SetItemIndex(1);  // "Hot"
        f.GroupsClick();
        ASSERT_EQ(Rows(f.LBSeries), "Series2 ");
        SelectRow(f.LBSeries, 0);
        ChooseInGallery(f, f.BChangeTypeSeries, &TBarSeries::StaticClass());
        ASSERT_EQ(ChartSeries(), "Series1:Line Series2:BarS ");
        EXPECT_EQ(Rows(f.LBSeries), "Series2 ");
        EXPECT_EQ(f.SelectedSeries(), chart->GetSeries(1));
        EXPECT_TRUE(f.BRenameSeries->Enabled());
    });
}

}  // namespace

namespace {

// "Clone" while a group is shown: the copy comes in that group, beside its original, as a
// series added there comes into it; made outside every group, the list showing the group would
// not show it, and the click would seem to do nothing.
TEST_F(EditorSeriesListTest, ACloneMadeWithAGroupShownComesIntoIt) {
    ShowHotAndColdGroups();
    Edit([&](TChartEditForm& f) {
        f.Groups->SetItemIndex(1);  // "Hot"
        f.GroupsClick();
        ASSERT_EQ(Rows(f.LBSeries), "Series2 ");
        SelectRow(f.LBSeries, 0);
        Click(f.BCloneSeries);
        ASSERT_EQ(chart->SeriesCount(), 3);
        TChartSeries* copy = chart->GetSeries(2);
        EXPECT_EQ(Rows(f.LBSeries), "Series2 " + copy->Name() + " ");
    });
}

// A series added while a group is shown comes into it, by the button or by the Insert key:
// made outside every group, the list showing the group would not show it, and the command would
// seem to have done nothing.
TEST_F(EditorSeriesListTest, ASeriesAddedWithAGroupShownComesIntoIt) {
    ShowHotAndColdGroups();
    for (const TAddWay way : {awButton, awInsertKey}) {
        SCOPED_TRACE(WayName(way));
        Edit([&](TChartEditForm& f) {
            f.Groups->SetItemIndex(1);  // "Hot"
            f.GroupsClick();
            ASSERT_EQ(Rows(f.LBSeries), "Series2 ");
            ChooseInGalleryBy(
                f, [&] { PressAdd(f, way); }, &TBarSeries::StaticClass());
            ASSERT_EQ(chart->SeriesCount(), 3);
            TChartSeries* added = chart->GetSeries(2);
            EXPECT_EQ(Rows(f.LBSeries), "Series2 " + added->Name() + " ");
            EXPECT_EQ(f.SelectedSeries(), added);
            EXPECT_EQ(chart->SeriesGroups()->GetGroup(0)->Series().IndexOf(added), 1);
            EXPECT_EQ(chart->SeriesGroups()->GetGroup(1)->Series().Count(), 0);
        });
        TObject::Free(chart->GetSeries(2));
    }
}

}  // namespace
namespace {

// A series deleted on the list by the Delete key or the Delete button, the first row or the last,
// with every series listed or a group shown, the series page showing the deleted series or the
// one the list selects afterwards: the page shown again edits the series the list selects then,
// its Format tab holds that series' editor, and a click and typing there reach that series and
// no other, and nothing touches the freed series or the editors made for it.
TEST_F(EditorSeriesListTest, TheSeriesPageFollowsTheListAfterEveryWayOfDeleting) {
    enum TWay { wButton, wDeleteKey };
    const struct {
        const char* What;
        bool Last;       // the last row deleted, else the first
        bool ShownLast;  // the page showed the last row, else the first
    } rows[] = {
        {"first row, shown", false, false},
        {"last row, shown", true, true},
        {"last row, the first shown", true, false},
    };
    for (const TWay way : {wButton, wDeleteKey})
        for (const bool group : {false, true})
            for (const auto& r : rows) {
                SCOPED_TRACE(std::string(way == wButton ? "button" : "Delete key") +
                             (group ? ", group shown, " : ", all listed, ") + r.What);
                chart->SeriesGroups()->Clear();
                while (chart->SeriesCount() > 0) TObject::Free(chart->GetSeries(0));
                for (int n = 1; n <= 4; ++n) {
                    auto* s = new TLineSeries(&window);
                    s->SetName("Series" + std::to_string(n));
                    chart->AddSeries(s);
                    s->AddXYPoint(0, n);
                }
                // "Hot" holds the middle two.
                ce->Options.Include(ceGroups);
                ce->Options.Include(ceGroupAll);
                chart->SeriesList().AddGroup("Hot");
                chart->SeriesGroups()->GetGroup(0)->Add(chart->GetSeries(1));
                chart->SeriesGroups()->GetGroup(0)->Add(chart->GetSeries(2));
                Edit([&](TChartEditForm& f) {
                    if (group) {
                        f.Groups->SetItemIndex(1);
                        f.GroupsClick();
                    }
                    ASSERT_EQ(f.LBSeries->Count(), group ? 2 : 4);
                    const int lastRow = f.LBSeries->Count() - 1;
                    SelectRow(f.LBSeries, r.ShownLast ? lastRow : 0);
                    TChartSeries* shown = f.SelectedSeries();
                    ClickPage(f.TabSeries);
                    TFormTeeSeries& page = *f.SeriesPage();
                    ASSERT_EQ(page.Series(), shown);
                    ClickPage(page.TabGeneral);
                    ClickPage(f.TabChart);
                    SelectRow(f.LBSeries, r.Last ? lastRow : 0);
                    dialogs.Answers = {mrYes};
                    if (way == wButton)
                        Click(f.BDeleteSeries);
                    else
                        TUserInput::Key(f.LBSeries, Qt::Key_Delete);
                    ASSERT_EQ(chart->SeriesCount(), 3);
                    TChartSeries* chosen = f.SelectedSeries();
                    ASSERT_NE(chosen, nullptr);
                    ClickPage(f.TabSeries);
                    ASSERT_EQ(page.Series(), chosen);
                    EXPECT_NE(page.LabelSeriesClass->Caption().find(chosen->Name()),
                              std::string::npos);
                    ClickPage(page.TabGeneral);
                    Click(page.CBShowInLegend);
                    TUserInput::TypeAndTab(page.EDepth, "7");
                    for (int i = 0; i < chart->SeriesCount(); ++i) {
                        TChartSeries* s = chart->GetSeries(i);
                        EXPECT_EQ(s->ShowInLegend(), s != chosen) << s->Name();
                        EXPECT_EQ(s->Depth() == 7, s == chosen) << s->Name();
                    }
                    ClickPage(page.TheTabSheet);
                    ASSERT_EQ(page.TheTabSheet->ControlCount(), 1);
                    EXPECT_EQ(page.TheTabSheet->Controls(0)->TagObject(), chosen);
                    page.Widget()->grab();
                });
            }
}

}  // namespace
