// The standard series editors on the series page: each fills "Format" for its series type and
// adds its own tabs once; choosing another series frees them; opening writes nothing back.
#include <vector>

#include "chart/editors/dialogs/GradientEditor.h"
#include "chart/editors/dialogs/PointerEditor.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/AreaSeriesEditor.h"
#include "chart/editors/series/BarSeriesEditor.h"
#include "chart/editors/series/LineSeriesEditor.h"
#include "chart/editors/series/StackBarSeriesEditor.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeGradient.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "tests/chart/editors/SeriesEditorFixture.h"
#include "tests/chart/editors/SeriesPageTabs.h"

namespace {

// Members are initialised in declaration order before the constructor body runs. Line, area and
// bar therefore already sit on the fixture's chart when the page is bound to it.
struct SeriesEditorPagesTest : SeriesEditorFixture {
    TLineSeries* line = AddSeries<TLineSeries>();
    TAreaSeries* area = AddSeries<TAreaSeries>();
    TBarSeries* bar = AddSeries<TBarSeries>();
    TFormTeeSeries* page = nullptr;

    // The page is parented to the fixture's host and shown with the window, so that its tabs exist
    // and can be made visible.
    SeriesEditorPagesTest() {
        page = new TFormTeeSeries(&window);
        page->SetParent(host);
        page->SetChart(chart);
        window.Show();
        page->Show();
    }
    // FormatEditor and Tabs read the page through the helpers shared with the other series-page
    // tests.
    TForm* FormatEditor() const { return FormatEditorOf(*page); }
    std::vector<std::string> Tabs() const { return VisibleTabCaptions(*page); }
    // The form on the tab captioned caption, after a visit of that tab (which loads it).
    TForm* VisitTab(const std::string& caption) const {
        // Takes the first page whose caption matches and that holds exactly one control. Making
        // that page active is what loads its form. The result is null when no page matches or its
        // control is no TForm.
        for (int i = 0; i < page->PageSeries->PageCount(); ++i) {
            TTabSheet* sheet = page->PageSeries->Pages(i);
            if (sheet->Caption() != caption || sheet->ControlCount() != 1) continue;
            page->PageSeries->SetActivePage(sheet);
            return dynamic_cast<TForm*>(sheet->Controls(0));
        }
        return nullptr;
    }
};

TEST_F(SeriesEditorPagesTest, LineEditorAddsThePointPageOnce) {
    const std::string before = Bytes();
    // Selecting a series must write nothing into the chart: the bytes before and after are
    // compared.
    page->SelectSeries(line);
    EXPECT_EQ(Bytes(), before);
    auto* editor = dynamic_cast<TCustomSeriesEditor*>(FormatEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Series(), line);
    EXPECT_EQ(Tabs(),
              (std::vector<std::string>{"Format", "Point", "General", "Marks", "Data Source"}));
    // The Point page's form must be the editor's own PointPage and must edit the line's pointer
    // object itself.
    auto* point = dynamic_cast<TSeriesPointerEditor*>(VisitTab("Point"));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point, editor->PointPage());
    EXPECT_EQ(point->Pointer(), line->Pointer());
    EXPECT_EQ(Bytes(), before);
    // Its tab revisited, the editor is shown again and keeps the page it made.
    VisitTab("Format");
    EXPECT_EQ(Tabs(),
              (std::vector<std::string>{"Format", "Point", "General", "Marks", "Data Source"}));
}

// The series are selected in the order bar, area, line. Each switch therefore also checks that the
// previous type's own tabs (Stack, then Gradient) are gone.
TEST_F(SeriesEditorPagesTest, EachTypeBringsItsOwnTabs) {
    struct Entry {
        TChartSeries* series;
        TClass editor;
        std::vector<std::string> tabs;
    };
    const Entry entries[] = {
        {bar,
         &TBarSeriesEditor::StaticClass(),
         {"Format", "Stack", "General", "Marks", "Data Source"}},
        {area,
         &TAreaSeriesEditor::StaticClass(),
         {"Format", "Point", "Gradient", "General", "Marks", "Data Source"}},
        {line,
         &TCustomSeriesEditor::StaticClass(),
         {"Format", "Point", "General", "Marks", "Data Source"}},
    };
    // One byte check after all three selections covers every editor the loop created.
    const std::string before = Bytes();
    for (const Entry& e : entries) {
        page->SelectSeries(e.series);
        ASSERT_NE(FormatEditor(), nullptr) << e.series->ClassName();
        // Class identity is compared, so a subclass of the expected editor would not pass.
        EXPECT_EQ(&FormatEditor()->ClassType(), e.editor);
        EXPECT_EQ(Tabs(), e.tabs) << e.series->ClassName();
    }
    EXPECT_EQ(Bytes(), before);
    // The area's gradient page edits its gradient, in place.
    page->SelectSeries(area);
    auto* gradient = dynamic_cast<TTeeGradientEditor*>(VisitTab("Gradient"));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->Gradient(), area->Gradient());
    // On the series page the gradient editor's Panel1 is expected hidden.
    EXPECT_FALSE(gradient->Panel1->Visible());
    // The area editor keeps the gradient form it inserted, reachable as GradientPage.
    EXPECT_EQ(static_cast<TAreaSeriesEditor*>(FormatEditor())->GradientPage(), gradient);
    EXPECT_EQ(Bytes(), before);
    // Reselecting bar rebuilds its tabs, so the Stack page is looked up again rather than reused.
    page->SelectSeries(bar);
    auto* stack = dynamic_cast<TStackBarSeriesEditor*>(VisitTab("Stack"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Series(), bar);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(static_cast<TBarSeriesEditor*>(FormatEditor())->StackPage(), stack);
}

}  // namespace
