// The pages that take in the framed-shape editor's pages: the legend page (for the legend and
// for its title) and the titles page. Showing them changes nothing; the moved pages edit the
// element the page shows and build their sub-editors there.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>

#include "chart/editors/dialogs/FontEditor.h"
#include "chart/editors/dialogs/ShapeEditor.h"
#include "chart/editors/pages/LegendPage.h"
#include "chart/editors/pages/TitlesPage.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/editors/LibraryStartup.h"

namespace {

// Fixture shared by the tests below: a 480×340 window holding a chart named Chart1, shown before
// any page is built; each test parents its page to that window and frees the page itself.
struct ShapeEditorHostsTest : ::testing::Test {
    TLibraryStartup startup;
    TRecordingDialogService dialogs;
    TForm window{nullptr};
    TChart* chart = nullptr;

    ShapeEditorHostsTest() {
        window.SetBounds(0, 0, 480, 340);
        chart = new TChart(&window);
        chart->SetName("Chart1");
        window.Show();
    }
    // Writes the chart with WriteComponentToStream and returns the raw bytes, so two results
    // compare equal only if nothing the chart stores has changed.
    std::string Bytes() {
        TMemoryStream s;
        WriteComponentToStream(s, chart);
        return std::string(s.Memory(), size_t(s.Size()));
    }
    // Parents the page to the fixture's window and shows it, returning the same pointer so that a
    // Create call can be wrapped inline.
    template <class TPage>
    TPage* Show(TPage* page) {
        page->SetParent(&window);
        page->Show();
        return page;
    }
    // Collects the tab captions in page order, from 0 to PageCount()-1, so that a whole tab layout
    // can be checked with one vector comparison.
    static std::vector<std::string> Captions(TPageControl* pages) {
        std::vector<std::string> captions;
        for (int i = 0; i < pages->PageCount(); ++i) captions.push_back(pages->Pages(i)->Caption());
        return captions;
    }
    // Sets the active page and then calls OnChange itself, with the page control as sender, so
    // handlers that run on a tab change run as they would after a click; the Text tab checks below
    // depend on this to find their font editor.
    static void Visit(TPageControl* pages, TTabSheet* page) {
        pages->SetActivePage(page);
        pages->OnChange(pages);
    }
    // Flips whatever the current state is, so the test does not depend on the default; the checks
    // that follow compare against Checked() rather than a fixed value.
    static void Toggle(TCheckBox* box) { box->SetChecked(!box->Checked()); }
};

using TCaptions = std::vector<std::string>;

TEST_F(ShapeEditorHostsTest, LegendPageEditsTheLegendAndItsTitleThroughShapePages) {
    TChartLegend& legend = *chart->Legend();
    // Snapshot taken before the page exists; the equal bytes after showing show that building the
    // page and both shape editors writes nothing to the chart.
    const std::string before = Bytes();
    TFormTeeLegend* page = Show(TFormTeeLegend::CreateForLegend(&window, &legend));
    EXPECT_EQ(Bytes(), before);
    // The shape editor's tabs, Format through Picture, follow the legend's own four tabs in
    // PageControl1, and a second set follows the title's Options tab in PageControl2.
    EXPECT_EQ(Captions(page->PageControl1),
              (TCaptions{"Style", "Position", "Symbols", "Title", "Format", "Border", "Text",
                         "Gradient", "Shadow", "Picture"}));
    EXPECT_EQ(Captions(page->PageControl2),
              (TCaptions{"Options", "Format", "Border", "Text", "Gradient", "Shadow", "Picture"}));
    EXPECT_EQ(page->PageControl1->ActivePage(), page->TabStyle);
    EXPECT_EQ(page->PageControl2->ActivePage(), page->TabTitleOptions);

    TFormTeeShape& shape = *page->ShapeEditor();
    TFormTeeShape& titleShape = *page->TitleShapeEditor();
    EXPECT_EQ(shape.Shape(), &legend);
    EXPECT_EQ(titleShape.Shape(), legend.Title());
    Toggle(shape.CBTransparent);
    EXPECT_EQ(legend.Transparent(), shape.CBTransparent->Checked());
    // The title's box is toggled after the legend's, and the legend is checked again afterwards,
    // so the two editors cannot be sharing one state.
    Toggle(titleShape.CBTransparent);
    EXPECT_EQ(legend.Title()->Transparent(), titleShape.CBTransparent->Checked());
    EXPECT_EQ(legend.Transparent(), shape.CBTransparent->Checked());

    // Each Text tab holds exactly one control, a font editor, and that editor must be bound to the
    // font of the element its shape editor shows.
    Visit(page->PageControl1, shape.TabText);
    ASSERT_EQ(shape.TabText->ControlCount(), 1);
    EXPECT_EQ(dynamic_cast<TTeeFontEditor*>(shape.TabText->Controls(0))->Font(), legend.Font());
    Visit(page->PageControl2, titleShape.TabText);
    ASSERT_EQ(titleShape.TabText->ControlCount(), 1);
    EXPECT_EQ(dynamic_cast<TTeeFontEditor*>(titleShape.TabText->Controls(0))->Font(),
              legend.Title()->Font());
    TObject::Free(page);
}

TEST_F(ShapeEditorHostsTest, TitlesPageFollowsTheChosenTitle) {
    const std::string before = Bytes();
    TFormTeeTitle* page = Show(TFormTeeTitle::CreateForTitle(&window, chart->Title(), chart));
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Captions(page->PageControl1), (TCaptions{"Style", "Position", "Format", "Border",
                                                       "Text", "Gradient", "Shadow", "Picture"}));
    EXPECT_EQ(page->PageControl1->ActivePage(), page->TabStyle);
    TFormTeeShape& shape = *page->ShapeEditor();
    EXPECT_EQ(shape.Shape(), chart->Title());

    // Another title chosen: the shape pages edit that one.
    page->CBTitles->SetItemIndex(3);
    // Index 3 of the titles combo is expected to select the chart's Foot; OnChange is called by
    // hand as a user's choice would trigger it.
    page->CBTitles->OnChange(page->CBTitles);
    EXPECT_EQ(shape.Shape(), chart->Foot());
    // Switching titles only rebinds the editor, so the stored bytes still match the snapshot.
    EXPECT_EQ(Bytes(), before);
    // Bevel width typed for Foot lands on Foot alone, while Title keeps its own value, showing
    // that edits follow the chosen title.
    shape.EBevWidth->SetText("6");
    EXPECT_EQ(chart->Foot()->BevelWidth(), 6);
    EXPECT_NE(chart->Title()->BevelWidth(), 6);
    // Visiting the Image tab leaves exactly one control on it.
    Visit(page->PageControl1, shape.TabImage);
    EXPECT_EQ(shape.TabImage->ControlCount(), 1);
    TObject::Free(page);
}

}  // namespace

namespace {

// The title's memo keeps each line whole, as the title draws it: a long line scrolls rather than
// wraps.
TEST_F(ShapeEditorHostsTest, TheTitleMemoDoesNotWrapALongLine) {
    // A single line long enough to be wider than the memo, so any wrapping would show.
    chart->Title()->Text()->Clear();
    chart->Title()->Text()->Add(
        "Effective emissivity of the isothermal cavity against the wavelength in micrometres");
    TFormTeeTitle* page = Show(TFormTeeTitle::CreateForTitle(&window, chart->Title(), chart));
    // The memo's Qt widget is reached to read its scrollbar; the horizontal maximum is above zero
    // only when the long line stays whole and overflows.
    auto* memo = static_cast<QPlainTextEdit*>(page->MText->Widget());
    EXPECT_GT(memo->horizontalScrollBar()->maximum(), 0);
    TObject::Free(page);
}

}  // namespace
