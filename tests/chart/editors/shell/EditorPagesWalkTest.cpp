// The chart editor's pages walked as the user walks them: every tab of every page control brought
// to the front with a click on its tab, on the chart-wide pages and on the series page of each
// series. Walking changes nothing the chart saves; every number typed into an up-down's edit is
// stored as the end of its range once past it (the same as typing that end), as it is typed, and
// the edit shows that end once Enter is pressed and once left; the editor opened again shows in
// every such edit what was stored.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "chart/editors/pages/AxisPage.h"
#include "chart/editors/pages/PanelPage.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/support/ScratchSettings.h"

namespace {

// An up-down's edit the user can type into, with where it lies and what its label reads.
struct TNumberEdit {
    TEdit* Edit;
    TUpDown* UpDown;
    std::string Where;
};

// Calls see on every control shown below root, not looking into page controls (see meets them).
void ForShownControls(TWinControl* root, const std::function<void(TControl*)>& see) {
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl* child = root->Controls(i);
        if (!child->Showing()) continue;
        see(child);
        if (auto* win = dynamic_cast<TWinControl*>(child); win && !dynamic_cast<TPageControl*>(win))
            ForShownControls(win, see);
    }
}

std::vector<TPageControl*> ShownPageControls(TWinControl* root) {
    std::vector<TPageControl*> found;
    ForShownControls(root, [&](TControl* c) {
        if (auto* pages = dynamic_cast<TPageControl*>(c)) found.push_back(pages);
    });
    return found;
}

// The shown, enabled up-down edits directly on root's sheet (not inside its page controls).
void CollectNumberEdits(TWinControl* root, const std::string& where,
                        std::vector<TNumberEdit>& found) {
    std::map<TWinControl*, std::string> labels;
    std::vector<TUpDown*> upDowns;
    ForShownControls(root, [&](TControl* c) {
        if (auto* label = dynamic_cast<TLabel*>(c); label && label->FocusControl())
            labels[label->FocusControl()] = label->Caption();
        if (auto* upDown = dynamic_cast<TUpDown*>(c)) upDowns.push_back(upDown);
    });
    for (TUpDown* upDown : upDowns) {
        auto* edit = dynamic_cast<TEdit*>(upDown->Associate());
        if (!edit || !edit->Showing() || !edit->Enabled() || !upDown->Enabled()) continue;
        found.push_back({edit, upDown, where + " '" + labels[edit] + "'"});
    }
}

// The axis start and end, and the panel margins, refuse a number that crosses the opposite one
// (start and end, top and bottom): while typed such a number leaves what the keys before it wrote,
// and the edit goes back to the stored value once left.
bool RefusesCrossing(const TUpDown* upDown) {
    for (const TControl* c = upDown; c; c = c->Parent()) {
        if (auto* axis = dynamic_cast<const TFormTeeAxis*>(c))
            return upDown == axis->UDStart || upDown == axis->UDEnd;
        if (auto* panel = dynamic_cast<const TFormTeePanel*>(c))
            return upDown == panel->UDTopMa || upDown == panel->UDBotMa ||
                   upDown == panel->UDLeftMa || upDown == panel->UDRightMa;
    }
    return false;
}

// The shown check boxes directly on root's sheet (not inside its page controls), by where they
// lie and what they say; a caption met twice is told apart by its count.
std::vector<std::pair<std::string, TCheckBox*>> ShownCheckBoxes(TWinControl* root,
                                                                const std::string& where) {
    std::vector<std::pair<std::string, TCheckBox*>> found;
    std::map<std::string, int> seen;
    ForShownControls(root, [&](TControl* c) {
        if (auto* box = dynamic_cast<TCheckBox*>(c)) {
            const std::string key = where + " '" + box->Caption() + "'";
            found.push_back({key + "#" + std::to_string(seen[key]++), box});
        }
    });
    return found;
}

// Visits root, then brings each tab of each page control shown below it to the front with a
// click, visiting every sheet; the tab that was in front comes back at the end.
void WalkTabs(TWinControl* root, const std::string& where,
              const std::function<void(TWinControl*, const std::string&)>& visit) {
    TApplication::ProcessMessages();
    visit(root, where);
    for (TPageControl* pages : ShownPageControls(root)) {
        // The grid 3-D page's tabs choose how the series colours its cells: a setting, not a view.
        if (auto* grid = dynamic_cast<TGrid3DSeriesEditor*>(pages->Owner());
            grid && pages == grid->PageControl1)
            continue;
        TTabSheet* was = pages->ActivePage();
        for (int i = 0; i < pages->PageCount(); ++i) {
            TTabSheet* sheet = pages->Pages(i);
            if (!sheet->TabVisible() || !pages->Showing()) continue;
            if (sheet != pages->ActivePage()) ClickPage(sheet);
            WalkTabs(sheet, where + "/" + sheet->Caption(), visit);
        }
        if (was && pages->Showing() && pages->ActivePage() != was && was->TabVisible())
            ClickPage(was);
    }
}

// Where two saved states part: a little of each from there.
std::string Parting(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = i < 40 ? 0 : i - 40;
    return "\n  " + a.substr(from, 100) + "\n  " + b.substr(from, 100);
}

struct EditorPagesWalk : ChartPageFixture<> {
    TScratchSettings settings;
    TRecordingDialogService dialogs;  // the messages of refused settings, answered at once
    TLineSeries* line = AddParabola("Series1");
    TContourSeries* contour = new TContourSeries(&window);
    TSurfaceSeries* surface = new TSurfaceSeries(&window);

    EditorPagesWalk() : ChartPageFixture(1300) {
        window.SetBounds(0, 0, 1300, 700);
        for (TChartSeries* s :
             {static_cast<TChartSeries*>(contour), static_cast<TChartSeries*>(surface)}) {
            s->SetName(s == contour ? "Series2" : "Series3");
            chart->AddSeries(s);
            s->FillSampleValues(10);
        }
        // The marks' symbol is made on first use, and saves its shadow from then on (the same
        // values a symbol made on reading has): made before the walks, as the editor makes it.
        for (TChartSeries* s : AllSeries()) s->Marks()->Symbol();
        window.Show();
    }

    std::vector<TChartSeries*> AllSeries() const { return {line, contour, surface}; }

    // What the chart and its series save.
    std::string Saved() {
        std::string all = Bytes(chart);
        for (TChartSeries* s : AllSeries()) all += Bytes(s);
        return all;
    }

    // The editor opened on the chart beside it, walked over every page; visit sees each sheet.
    // The editor opened on the chart beside it, walked over every page once per visit given (in
    // turn, before it closes); a visit sees each sheet.
    using TVisit = std::function<void(TWinControl*, const std::string&)>;
    void WalkEditor(std::initializer_list<TVisit> visits) {
        TChartEditForm form(nullptr);
        form.TreeVisible = false;
        form.AssignChart(chart);
        form.SetParent(&window);
        form.SetBounds(300, 0, 900, 680);
        form.Show();
        for (const TVisit& visit : visits) {
            for (int i = 0; i < form.SubPage->PageCount(); ++i) {
                TTabSheet* sheet = form.SubPage->Pages(i);
                if (!sheet->TabVisible()) continue;
                ClickPage(sheet);
                WalkTabs(sheet, "Chart/" + sheet->Caption(), visit);
            }
            ClickPage(form.TabSeries);
            TFormTeeSeries* page = form.SeriesPage();
            ASSERT_NE(page, nullptr);
            for (int i = 0; i < page->CBSeries->Items()->Count(); ++i) {
                Choose(page->CBSeries, i);
                WalkTabs(page, "Series/" + page->CBSeries->Items()->Strings(i), visit);
            }
            ClickPage(form.TabChart);
        }
        TObject::Free(form.SeriesPage());  // before the form's pages go: it listens to the chart
    }
    void WalkEditor(const TVisit& visit) { WalkEditor({visit}); }
};

TEST_F(EditorPagesWalk, TypedNumbersStoreTheEndOfTheRangeAndTheEditorShowsThemAgain) {
    const std::string before = Saved();
    WalkEditor({[](TWinControl*, const std::string&) {}});
    const std::string walked = Saved();
    EXPECT_EQ(walked == before, true)
        << "walking the pages changed the chart" << Parting(walked, before);

    // Past each end, then the end itself: what is stored and shown must be the same.
    std::vector<std::string> shown;
    WalkEditor([&](TWinControl* sheet, const std::string& where) {
        std::vector<TNumberEdit> edits;
        CollectNumberEdits(sheet, where, edits);
        for (const TNumberEdit& e : edits) {
            const int low = std::min(e.UpDown->Min(), e.UpDown->Max());
            const int high = std::max(e.UpDown->Min(), e.UpDown->Max());
            for (const auto& [past, end] :
                 {std::pair{"99999999", high}, std::pair{"-99999999", low}}) {
                TUserInput::Type(e.Edit, std::to_string(end));
                TUserInput::Key(e.Edit, Qt::Key_Tab);
                const std::string atEnd = Saved();
                const std::string endShown = e.Edit->Text();
                TUserInput::Type(e.Edit, past);
                const std::string typed = Saved();
                EXPECT_EQ(typed == atEnd || RefusesCrossing(e.UpDown), true)
                    << e.Where << " typed " << past << Parting(typed, atEnd);
                TUserInput::Key(e.Edit, Qt::Key_Return);
                EXPECT_EQ(Saved() == atEnd, true) << e.Where << " Enter at " << past;
                EXPECT_EQ(e.Edit->Text(), endShown) << e.Where << " Enter at " << past;
                TUserInput::Key(e.Edit, Qt::Key_Tab);
                EXPECT_EQ(Saved() == atEnd, true) << e.Where << " left at " << past;
                EXPECT_EQ(e.Edit->Text(), endShown) << e.Where << " typed " << past;
            }
            shown.push_back(e.Where + " = " + e.Edit->Text());
        }
    });
    EXPECT_GT(shown.size(), 50u);

    // Opened again, the editor shows what the last walk left in each edit.
    std::vector<std::string> again;
    WalkEditor([&](TWinControl* sheet, const std::string& where) {
        std::vector<TNumberEdit> edits;
        CollectNumberEdits(sheet, where, edits);
        for (const TNumberEdit& e : edits) again.push_back(e.Where + " = " + e.Edit->Text());
    });
    std::string differ;
    for (size_t i = 0; i < std::min(shown.size(), again.size()); ++i)
        if (shown[i] != again[i]) differ += shown[i] + " reopened as " + again[i] + "\n";
    EXPECT_EQ(differ, "");
    EXPECT_EQ(shown.size(), again.size());
}

// A click on each check box shows at once, and the editor opened again shows every check box as
// the clicks left it: no click is shown and then lost.
TEST_F(EditorPagesWalk, ClickedCheckBoxesShowTheClickAndTheEditorShowsThemAgain) {
    std::map<std::string, bool> shown;
    auto record = [&](std::map<std::string, bool>& states) {
        return [&states](TWinControl* sheet, const std::string& where) {
            for (const auto& [key, box] : ShownCheckBoxes(sheet, where))
                states[key] = box->Checked();
        };
    };
    WalkEditor({[&](TWinControl* sheet, const std::string& where) {
                    for (const auto& [key, box] : ShownCheckBoxes(sheet, where)) {
                        if (!box->Showing() || !box->Enabled()) continue;
                        const bool was = box->Checked();
                        const size_t messages = dialogs.Messages.size();
                        Click(box);
                        // A setting the chart refuses is told, and the box goes back.
                        if (dialogs.Messages.size() == messages) {
                            EXPECT_NE(box->Checked(), was) << key;
                        }
                    }
                },
                record(shown)});
    EXPECT_GT(shown.size(), 50u);
    std::map<std::string, bool> again;
    WalkEditor({record(again)});
    std::string differ;
    for (const auto& [key, checked] : again)
        if (auto it = shown.find(key); it != shown.end() && it->second != checked)
            differ += key + (checked ? " checked again\n" : " unchecked again\n");
    EXPECT_EQ(differ, "");
}

}  // namespace
