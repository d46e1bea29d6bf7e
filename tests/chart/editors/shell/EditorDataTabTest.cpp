// The chart editor's Data tab driven as a user drives it: the toggles of the grid's columns, the
// copy, the grid's menu of point colours, rows and font, and Alt with the right button for the
// 3-D layout.
#include <gtest/gtest.h>

#include <QApplication>

#include "chart/editors/grid/ChartGrid.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditor.h"
#include "chart/editors/shell/EditorHostedPages.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "platform/graphics/Font.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/SpeedButton.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/editors/MenuChoice.h"
#include "tests/support/ScratchSettings.h"

namespace {

struct EditorDataTabTest : ::testing::Test {
    TLibraryStartup library;
    TScratchSettings settings;
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    TChart* chart = new TChart(&window);
    TChartEditor* ce = new TChartEditor(&window);
    std::vector<std::string> copies;

    EditorDataTabTest() {
        chart->SetName("chCavity");
        chart->SetParent(&window);
        chart->SetBounds(0, 0, 300, 200);
        ce->SetChart(chart);
        TeeCopyChartData = [this](TCustomChart& copied, bool labels, bool colors) {
            copies.push_back(copied.Name() + (labels ? " labels" : "") + (colors ? " colors" : ""));
        };
    }
    ~EditorDataTabTest() override { TeeCopyChartData = nullptr; }
    TLineSeries* AddLine() {
        auto* s = new TLineSeries(&window);
        s->SetName("Series1");
        chart->AddSeries(s);
        for (int i = 0; i < 4; ++i) s->AddXYPoint(i, i * i);
        return s;
    }
    void Edit(const std::function<void(TChartEditForm&)>& act) { EditChart(ce, act); }
    // A click on the grid's cell, then the menu a right click there opens.
    static void OpenMenuAt(TChartGrid* grid, int col, int row) {
        const TRect r = grid->CellRect(col, row);
        const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        TUserInput().Click(grid, at);
        TUserInput().Click(grid, at, Qt::RightButton);
    }
};

TEST_F(EditorDataTabTest, TogglesLayTheGridOutAndTheCopyTakesTheirChoice) {
    AddLine();
    Edit([&](TChartEditForm& f) {
        ClickPage(f.TabData);
        TChartGrid* grid = f.ChartGrid1;
        EXPECT_TRUE(f.SBGridText->Down());  // as the grid starts
        EXPECT_FALSE(f.SBGridCol->Down());
        EXPECT_FALSE(f.SBGridX->Down());
        EXPECT_FALSE(f.SBGrid3D->Enabled());  // a line has no Z values
        Click(f.SBGridText);
        EXPECT_FALSE(grid->ShowLabels());
        Click(f.SBGridText);
        EXPECT_TRUE(grid->ShowLabels());
        Click(f.SBGridCol);
        EXPECT_TRUE(grid->ShowColors());
        Click(f.SBGridX);
        EXPECT_EQ(grid->ShowXValues(), cgsYes);
        Click(f.SBCopyData);
        Click(f.SBGridText);
        EXPECT_FALSE(grid->ShowLabels());
        Click(f.SBCopyData);
        EXPECT_FALSE(f.SBCopyData->Down());  // a command, not a state
        Click(f.SBGridX);
        EXPECT_EQ(grid->ShowXValues(), cgsNo);
    });
    EXPECT_EQ(copies, (std::vector<std::string>{"chCavity labels colors", "chCavity colors"}));
}

// Each visit of the Data tab lays the grid out for the first series as it is now: colours of
// its own bring the colours column, X values other than the point indexes the X column, and
// the buttons show both; the grid takes the focus.
TEST_F(EditorDataTabTest, EachVisitLaysTheGridOutForTheFirstSeries) {
    TLineSeries* line = AddLine();
    Edit([&](TChartEditForm& f) {
        const struct {
            const char* what;
            std::function<void()> change;
            bool colors, xs;
        } visits[] = {
            {"as added", [] {}, false, false},
            {"a point colour", [&] { line->SetPointColor(1, TColor(0x123456)); }, true, false},
            {"X values of its own", [&] { line->XValues().SetValue(3, 7.5); }, true, true},
            {"no points", [&] { line->Clear(); }, false, false},
        };
        for (const auto& visit : visits) {
            visit.change();
            ClickPage(f.TabChart);
            ClickPage(f.TabData);
            TChartGrid* grid = f.ChartGrid1;
            EXPECT_EQ(f.SBGridCol->Down(), visit.colors) << visit.what;
            EXPECT_EQ(grid->ShowColors(), visit.colors) << visit.what;
            EXPECT_EQ(f.SBGridX->Down(), visit.xs) << visit.what;
            EXPECT_EQ(grid->ShowXValues(), visit.xs ? cgsYes : cgsNo) << visit.what;
            EXPECT_TRUE(grid->Focused()) << visit.what;
        }
    });
}

TEST_F(EditorDataTabTest, TheGridMenuEditsPointColoursRowsAndTheFont) {
    TLineSeries* line = AddLine();
    Edit([&](TChartEditForm& f) {
        ClickPage(f.TabData);
        Click(f.SBGridCol);
        TChartGrid* grid = f.ChartGrid1;
        const int first = grid->FirstDataRow();
        OpenMenuAt(grid, grid->ColorsColumn(), first);
        EXPECT_EQ(ShownMenuEntries(),
                  (std::vector<std::string>{"&Edit Color...", "Make &null point", "|",
                                            "&Append row", "&Delete row", "|", "&Text font..."}));
        ChooseMenuEntry("Make &null point");
        EXPECT_TRUE(line->IsNullValue(0));
        OpenMenuAt(grid, grid->ColorsColumn(), first);
        EXPECT_EQ(ShownMenuEntries(),
                  (std::vector<std::string>{"&Edit Color...", "Default &Color", "|", "&Append row",
                                            "&Delete row", "|", "&Text font..."}));
        ChooseMenuEntry("Default &Color");
        EXPECT_EQ(line->StoredPointColor(0), clDefault);

        // Outside the colours no colour entries.
        OpenMenuAt(grid, grid->ColorsColumn() + 1, first + 1);
        EXPECT_EQ(ShownMenuEntries(),
                  (std::vector<std::string>{"&Append row", "&Delete row", "|", "&Text font..."}));
        ChooseMenuEntry("&Delete row");
        EXPECT_EQ(line->Count(), 3);
        EXPECT_EQ(line->YValueAt(1), 4);
        OpenMenuAt(grid, grid->ColorsColumn() + 1, first);
        ChooseMenuEntry("&Append row");
        EXPECT_EQ(grid->Row(), grid->RowCount() - 1);

        // A larger font makes the rows taller: the height of "W" in it and two.
        const int before = grid->DefaultRowHeight();
        dialogs.FontAnswers.push_back([](TFont& font) {
            font.SetSize(28);
            return true;
        });
        OpenMenuAt(grid, 1, first);
        ChooseMenuEntry("&Text font...");
        EXPECT_EQ(grid->Font()->Size(), 28);
        EXPECT_GT(grid->DefaultRowHeight(), before);
        dialogs.FontAnswers.push_back([](TFont& font) {
            font.SetSize(6);
            return false;  // cancelled: nothing changes
        });
        OpenMenuAt(grid, 1, first);
        ChooseMenuEntry("&Text font...");
        EXPECT_EQ(grid->Font()->Size(), 28);
    });
}

TEST_F(EditorDataTabTest, AltAndTheRightButtonSwitchTheLayoutOfAThreeDSeries) {
    auto* points = new TPoint3DSeries(&window);
    chart->AddSeries(points);
    for (int i = 0; i < 3; ++i) points->AddXYZValues(i, i, i);
    Edit([&](TChartEditForm& f) {
        ClickPage(f.TabData);
        TChartGrid* grid = f.ChartGrid1;
        EXPECT_TRUE(f.SBGrid3D->Enabled());
        const TRect r = grid->CellRect(1, grid->FirstDataRow());
        const QPoint at(r.Left + 4, r.Top + 4);
        // A right click with the keys held; the grid's menu it opens is closed with Esc.
        auto altRightClick = [&](Qt::KeyboardModifiers mods) {
            TUserInput().Click(grid, at, Qt::RightButton, mods);
            if (QApplication::activePopupWidget()) TUserInput::Escape(grid);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        };
        altRightClick(Qt::NoModifier);
        EXPECT_FALSE(grid->Grid3DMode());
        altRightClick(Qt::AltModifier);
        EXPECT_TRUE(grid->Grid3DMode());
        EXPECT_TRUE(f.SBGrid3D->Down());
        altRightClick(Qt::AltModifier);
        EXPECT_FALSE(grid->Grid3DMode());
        // The button does the same; the 3-D layout has no colours, which come back after it.
        Click(f.SBGridCol);
        Click(f.SBGrid3D);
        EXPECT_TRUE(grid->Grid3DMode());
        EXPECT_FALSE(grid->ShowColors());
        Click(f.SBGrid3D);
        EXPECT_FALSE(grid->Grid3DMode());
        EXPECT_TRUE(grid->ShowColors());
    });
}

}  // namespace
