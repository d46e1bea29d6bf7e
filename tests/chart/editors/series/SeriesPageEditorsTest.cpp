/*
 * Checks how the series page finds and hosts an editor form for a series type. A type whose
 * EditorClassName names a registered form class gets that form on the Format tab, together with
 * any tabs the form inserts when shown. A type that returns an empty name gets no Format tab.
 * TTestSeriesEditor counts its constructions and destructions in static counters, so the tests can
 * tell whether a reload reuses the editor and whether switching series frees it. The fixture
 * registers both test forms by class before the page is built, resets the counters, and
 * unregisters the forms when done.
 */
#include <gtest/gtest.h>

#include "chart/editors/pages/SeriesPage.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/editors/LibraryStartup.h"
#include "tests/chart/editors/SeriesPageTabs.h"

namespace {

// A series type with an editor form of its own, and one without.
class TEditedSeries : public TLineSeries {
    // The name from EditorClassName is what FindSeriesEditorClass resolves through the class
    // registry, as the first test expects.
    KV_DECLARE_CLASS(TEditedSeries, TLineSeries)
public:
    using TLineSeries::TLineSeries;
    static std::string EditorClassName() { return "TTestSeriesEditor"; }
};

class TPlainSeries : public TLineSeries {
    KV_DECLARE_CLASS(TPlainSeries, TLineSeries)
public:
    using TLineSeries::TLineSeries;
    // An empty name: FindSeriesEditorClass gives null, and the page hides its Format tab.
    static std::string EditorClassName() { return {}; }
};

class TTestExtraPage : public TForm {
    KV_DECLARE_CLASS(TTestExtraPage, TForm)
public:
    using TForm::TForm;
};

// Counts its instances and, like the editors of several series types, adds a tab of its own.
class TTestSeriesEditor : public TForm {
    KV_DECLARE_CLASS(TTestSeriesEditor, TForm)
public:
    explicit TTestSeriesEditor(TComponent* owner) : TForm(owner) {
        ++created;
        // The tab is inserted when the form is shown, not when it is built. The extra check keeps
        // a second show from adding a second "Extra" tab. Index 1 places it right after Format,
        // tagged with the same series as the editor.
        OnShow = [this](TObject*) {
            if (!extra)
                extra = TFormTeeSeries::InsertEditorPage(this, TTestExtraPage::StaticClass(),
                                                         "Extra", TagObject(), 1);
        };
    }
    ~TTestSeriesEditor() override { ++freed; }
    TForm* extra = nullptr;
    // Shared by every instance and reset by the fixture, because static values carry over between
    // tests.
    static inline int created = 0;
    static inline int freed = 0;
};

struct SeriesPageEditorsTest : ::testing::Test {
    TLibraryStartup startup;
    TForm window{nullptr};
    TChart* chart = new TChart(&window);
    TEditedSeries* edited = new TEditedSeries(&window);
    TPlainSeries* plain = new TPlainSeries(&window);
    TFormTeeSeries* page = new TFormTeeSeries(&window);

    SeriesPageEditorsTest() {
        // Registered so the names the series types give resolve to these classes. Unregistered in
        // the destructor so later tests do not find them.
        RegisterClasses({&TTestSeriesEditor::StaticClass(), &TTestExtraPage::StaticClass()});
        TTestSeriesEditor::created = TTestSeriesEditor::freed = 0;
        chart->SetParent(&window);
        edited->SetParentChart(chart);
        plain->SetParentChart(chart);
        page->SetParent(&window);
        page->SetChart(chart);
        window.Show();
        page->Show();
    }
    ~SeriesPageEditorsTest() override {
        UnRegisterClasses({&TTestSeriesEditor::StaticClass(), &TTestExtraPage::StaticClass()});
    }
    TTestSeriesEditor* Editor() const {
        return dynamic_cast<TTestSeriesEditor*>(FormatEditorOf(*page));
    }
    std::vector<std::string> Tabs() const { return VisibleTabCaptions(*page); }
};

TEST_F(SeriesPageEditorsTest, TheSeriesTypesEditorFillsFormatAndAddsItsTabs) {
    EXPECT_EQ(FindSeriesEditorClass(*edited), &TTestSeriesEditor::StaticClass());
    EXPECT_EQ(FindSeriesEditorClass(*plain), nullptr);
    page->SelectSeries(edited);
    TTestSeriesEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TagObject(), edited);
    EXPECT_EQ(editor->Align(), alClient);
    EXPECT_EQ(page->PageSeries->ActivePage(), page->TheTabSheet);
    EXPECT_EQ(Tabs(),
              (std::vector<std::string>{"Format", "Extra", "General", "Marks", "Data Source"}));
    ASSERT_NE(editor->extra, nullptr);
    EXPECT_EQ(editor->extra->TagObject(), edited);

    // A reload with the same series selected must not construct a second editor.
    page->Reload();
    EXPECT_EQ(TTestSeriesEditor::created, 1) << "showing the same series again keeps its editors";

    // Marks is made active first, so the test can check that the open tab survives a switch to a
    // series with no editor.
    page->PageSeries->SetActivePage(page->TabMarks);
    page->SelectSeries(plain);
    // Switching to plain frees the one editor and removes both Format and its Extra tab.
    EXPECT_EQ(TTestSeriesEditor::freed, 1);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"General", "Marks", "Data Source"}));
    EXPECT_EQ(page->PageSeries->ActivePage(), page->TabMarks) << "the same tab stays open";
}

TEST_F(SeriesPageEditorsTest, ASeriesWithoutEditorOpensOnGeneral) {
    page->SelectSeries(plain);
    EXPECT_FALSE(page->TheTabSheet->TabVisible());
    EXPECT_EQ(page->PageSeries->ActivePage(), page->TabGeneral);
}

// Given an owner that is not a series page, InsertEditorPage makes a standalone form. That form is
// owned by the given owner, has no parent, and takes the tab caption and the series tag.
TEST_F(SeriesPageEditorsTest, AnEditorOnNoSeriesPageGetsItsOwnForm) {
    TForm* form =
        TFormTeeSeries::InsertEditorPage(&window, TTestExtraPage::StaticClass(), "Stack", plain, 1);
    EXPECT_EQ(form->Owner(), &window);
    EXPECT_EQ(form->Parent(), nullptr);
    EXPECT_EQ(form->Caption(), "Stack");
    EXPECT_EQ(form->TagObject(), plain);
}

}  // namespace
