// The page number tool on a paged bench chart: its text and custom formats (a bad one refused
// while editing, never met by a paint), the box grown for the buttons on the proper side, the
// buttons' fills and clicks, the hand cursor over an enabled button, its stream and its editor;
// and the paging page's "Show Page Number" and "Edit..." controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chart/editors/pages/PagingPage.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartPage.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/PageNumToolEditor.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/classes/Cursors.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/editors/ModalRunner.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/ComponentText.h"

namespace {

// A page number tool whose shown text a test reads, and which it can put in the loading state,
// as a stream reader does.
class TShownPageNumTool : public TPageNumTool {
public:
    using TComponent::SetState;
    using TPageNumTool::GetText;
    using TPageNumTool::TPageNumTool;
};

// The middle of the pixels the next button's fill paints, (-1, -1) when none: the button drawn
// in two fills, on a chart at its first page, where only the next button is enabled.
TPoint DrawnNextButtonMiddle(TToolBench& bench, TPageNumTool& tool) {
    std::vector<uint8_t> pictures[2];
    for (int k = 0; k < 2; ++k) {
        tool.EnabledButton()->SetStartColor(k ? clLime : clNavy);
        tool.EnabledButton()->SetEndColor(k ? clLime : clNavy);
        bench.Render();
        pictures[k] = bench.FrontPixels();
    }
    int left = TToolBench::Width, right = -1, top = TToolBench::Height, bottom = -1;
    for (int y = 0; y < TToolBench::Height; ++y)
        for (int x = 0; x < TToolBench::Width; ++x) {
            const size_t i = size_t((y * TToolBench::Width + x) * 4);
            if (std::equal(pictures[0].begin() + long(i), pictures[0].begin() + long(i) + 4,
                           pictures[1].begin() + long(i)))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < left) return TPoint{-1, -1};
    return TPoint{(left + right) / 2, (top + bottom) / 2};
}

struct PageNumToolTest : ::testing::Test {
    TToolBench bench;
    TShownPageNumTool* tool = bench.AddTool<TShownPageNumTool>();
    // Nine points three to a page: three pages.
    PageNumToolTest() {
        bench.AddSeries({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
        bench.Chart().Pages()->SetMaxPointsPerPage(3);
        bench.Render();
    }
    std::string Text() {
        bench.Render();
        return tool->GetText();
    }
};

TEST_F(PageNumToolTest, TextsAndFormats) {
    EXPECT_EQ(Text(), "Page 1 of 3");
    bench.Chart().Pages()->SetCurrent(3);
    EXPECT_EQ(Text(), "Page 3 of 3");
    tool->SetFormat("%d/%d");
    EXPECT_EQ(Text(), "3/3");
    tool->SetFormat("[%1:d] of pages, on %0:d");
    EXPECT_EQ(Text(), "[3] of pages, on 3");
    // Not a chart of pages: the default format with 1 and 1.
    tool->SetFormat("Page %d of %d");
    bench.Chart().Pages()->SetMaxPointsPerPage(0);
    EXPECT_EQ(Text(), "Page 1 of 1");
}

TEST_F(PageNumToolTest, ABadFormatIsRefusedWhenSetAndNeverRaisesInAPaint) {
    for (const char* bad : {"Page %s of %d", "%d %d %d", "%f"}) {
        EXPECT_THROW(tool->SetFormat(bad), EConvertError) << bad;
        EXPECT_EQ(tool->Format(), "Page %d of %d");
    }
    // A stream may still bring one; the paint shows it as it is.
    tool->SetParentChart(nullptr);
    auto* read = bench.AddTool<TShownPageNumTool>();
    read->SetState(csLoading, true);
    read->SetFormat("%d %d %d");
    read->SetState(csLoading, false);
    EXPECT_NO_THROW(bench.Render());
    EXPECT_EQ(read->GetText(), "%d %d %d");
}

// The page text is drawn, not stored: a paint leaves the saved tool as it was.
TEST_F(PageNumToolTest, ThePaintStoresNotThePageText) {
    tool->SetFormat("%d/%d");
    const std::string saved = StreamText(*tool);
    bench.Render();
    EXPECT_EQ(StreamText(*tool), saved);
    EXPECT_EQ(tool->Text(), "");
}

TEST_F(PageNumToolTest, TheBoxGrowsForTheButtonsOnTheSideAwayFromItsCorner) {
    const int grow = 2 * 12 + 8;
    tool->SetShowButtons(false);
    bench.Render();
    const TRect plain = tool->ShapeBounds();
    tool->SetShowButtons(true);
    bench.Render();
    EXPECT_EQ(tool->ShapeBounds(),
              (TRect{plain.Left, plain.Top, plain.Right + grow, plain.Bottom}));
    tool->SetPosition(ppRightTop);
    tool->SetShowButtons(false);
    bench.Render();
    const TRect right = tool->ShapeBounds();
    tool->SetShowButtons(true);
    bench.Render();
    EXPECT_EQ(tool->ShapeBounds(),
              (TRect{right.Left - grow, right.Top, right.Right, right.Bottom}));
    // A box of its own size keeps it; the buttons go inside.
    tool->SetWidth(150);
    tool->SetHeight(30);
    bench.Render();
    const TRect own = tool->ShapeBounds();
    EXPECT_EQ(own.Right - own.Left + 1, 150);
}

// The paging page of the editor on the tools page, driven with clicks and keys: the buttons
// switched by a click, their width typed (held within the edit's range); the box follows.
TEST_F(PageNumToolTest, ThePagingPageDrivenWithKeysSizesTheButtons) {
    TToolsPageDriver page{bench};
    page.Page->SelectTool(tool);
    auto* e = page.Editor<TPageNumToolEdit>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page.Window);
    user.Page(e->TabPaging);
    if (tool->ShowButtons()) user.Click(e->CBButtons);
    ASSERT_FALSE(tool->ShowButtons());
    bench.Render();
    const TRect plain = tool->ShapeBounds();
    user.Click(e->CBButtons);
    ASSERT_TRUE(tool->ShowButtons());
    ASSERT_TRUE(user.Reach('w', e->EWidth));
    user.Type(e->EWidth, "150");
    user.Key(e->EWidth, Qt::Key_Tab);
    EXPECT_EQ(tool->ButtonWidth(), 100);
    EXPECT_EQ(e->EWidth->Text(), "100");
    user.Type(e->EWidth, "20");
    EXPECT_EQ(tool->ButtonWidth(), 20);
    bench.Render();
    EXPECT_EQ(tool->ShapeBounds(),
              (TRect{plain.Left, plain.Top, plain.Right + 2 * 20 + 8, plain.Bottom}));
}

// Any width may come from a file: the box grows by twice the bounded width, never by an
// overflowed one, and a negative width counts as none.
TEST_F(PageNumToolTest, AButtonWidthFromAFileIsBounded) {
    tool->SetShowButtons(false);
    bench.Render();
    const TRect plain = tool->ShapeBounds();
    tool->SetShowButtons(true);
    const std::string saved = StreamText(*tool);
    const struct {
        const char* Stored;
        int Width;
    } cases[] = {{"2147483647", TPageNumTool::MaxButtonWidth}, {"-40", 0}, {"-2147483648", 0}};
    for (const auto& c : cases) {
        std::string text = saved;
        text.insert(text.find('\n') + 1, std::string("  ButtonWidth = ") + c.Stored + "\n");
        ReadText(text, *tool);
        bench.Render();
        EXPECT_EQ(tool->ButtonWidth(), c.Width) << c.Stored;
        EXPECT_EQ(tool->ShapeBounds(),
                  (TRect{plain.Left, plain.Top, plain.Right + 2 * c.Width + 8, plain.Bottom}))
            << c.Stored;
    }
}

TEST_F(PageNumToolTest, ButtonsFillByWhetherTheyCanActAndStepThePages) {
    const TRect box = tool->ShapeBounds();
    const auto inside = [](const TPageNumTool::TTriangle& t) {
        // Two thirds of the way from the tip to the base, on the middle line.
        return TPoint{t[0].X + (t[1].X - t[0].X) * 2 / 3, t[0].Y};
    };
    const TPoint previous = inside(tool->PreviousButton(box));
    const TPoint next = inside(tool->NextButton(box));
    EXPECT_EQ(tool->PreviousButton(box)[0], (TPoint{box.Left + 3, (box.Top + box.Bottom) / 2}));
    EXPECT_EQ(tool->NextButton(box)[1], (TPoint{box.Right - 4 - 12, box.Top + 4}));
    // Page 1 of 3: the previous button in the disabled white-to-silver fill, the next one in
    // the enabled black-to-silver one.
    const auto red = [&](TPoint p) { return int(bench.FrontPixel(p.X, p.Y) & 0xFF); };
    EXPECT_GE(red(previous), 0xC0);
    EXPECT_LT(red(next), 0xB0);
    bench.Press(previous.X, previous.Y);
    bench.Release(previous.X, previous.Y);
    EXPECT_EQ(bench.Chart().CurrentPage(), 1);
    bench.Press(next.X, next.Y);
    bench.Release(next.X, next.Y);
    EXPECT_EQ(bench.Chart().CurrentPage(), 2);
    bench.Render();
    EXPECT_LT(red(previous), 0xB0);
    // The hand over an enabled button only.
    bench.Chart().Pages()->SetCurrent(3);
    bench.Render();
    bench.Move(next.X, next.Y);
    EXPECT_NE(bench.Chart().Cursor(), crHandPoint);
    bench.Move(previous.X, previous.Y);
    EXPECT_EQ(bench.Chart().Cursor(), crHandPoint);
    // Without buttons a click there is the annotation's.
    tool->SetShowButtons(false);
    bench.Press(previous.X, previous.Y);
    bench.Release(previous.X, previous.Y);
    EXPECT_EQ(bench.Chart().CurrentPage(), 3);
}

// The box's click handler hears the clicks on the box, not the left presses that turn pages: a
// left click on the text is a click, one on the next button turns the page alone, and a right
// press on a button, which turns no page, is a click on the box as anywhere on it. The right
// press on a button had stopped reaching the handler.
TEST_F(PageNumToolTest, TheBoxHearsEveryClickButTheLeftPressOnAButton) {
    std::vector<TMouseButton> clicks;
    tool->OnClick = [&](TAnnotationTool*, TMouseButton button, TShiftState, int, int) {
        clicks.push_back(button);
    };
    bench.Render();
    const TRect box = tool->ShapeBounds();
    const TPageNumTool::TTriangle next = tool->NextButton(box);
    const TPoint onNext{next[0].X + (next[1].X - next[0].X) * 2 / 3, next[0].Y};
    const TPoint onText{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
    const struct {
        const char* What;
        TPoint At;
        TMouseButton Button;
        bool Heard;
        int Page;
    } cases[] = {
        {"left on the text", onText, mbLeft, true, 1},
        {"left on the next button", onNext, mbLeft, false, 2},
        {"right on the next button", onNext, mbRight, true, 1},
        {"right on the text", onText, mbRight, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        bench.Chart().Pages()->SetCurrent(1);
        bench.Render();
        clicks.clear();
        bench.Press(c.At.X, c.At.Y, c.Button);
        bench.Release(c.At.X, c.At.Y, c.Button);
        EXPECT_EQ(clicks,
                  c.Heard ? std::vector<TMouseButton>{c.Button} : std::vector<TMouseButton>{});
        EXPECT_EQ(bench.Chart().CurrentPage(), c.Page);
    }
}

// At every place of the box, the next button is taken where it is drawn: a click at the middle of
// the pixels its fill paints goes to the next page.
TEST_F(PageNumToolTest, TheNextButtonIsTakenWhereItIsDrawnAtEveryPlace) {
    for (const TAnnotationPosition place :
         {ppLeftTop, ppLeftBottom, ppRightTop, ppRightBottom, ppCenter}) {
        SCOPED_TRACE(int(place));
        tool->SetPosition(place);
        bench.Chart().Pages()->SetCurrent(1);
        const TPoint at = DrawnNextButtonMiddle(bench, *tool);
        ASSERT_GE(at.X, 0) << "the next button is not drawn";
        bench.Press(at.X, at.Y);
        bench.Release(at.X, at.Y);
        EXPECT_EQ(bench.Chart().CurrentPage(), 2);
    }
}

// The same in a chart inside another (a sub-chart), drawn at its bounds there: the buttons are
// drawn with the box, where the chart is drawn, and taken there. They were drawn at the box's
// place as one in the outer chart's pixels, away from the box, and sought there.
TEST(PageNumToolInnerChart, TheNextButtonIsTakenWhereItIsDrawn) {
    TToolBench bench;
    auto* sub = bench.AddTool<TSubChartTool>();
    TInnerChart* inner = sub->Charts()->AddChart()->Chart();
    inner->SetBounds(120, 90, 250, 180);
    auto* series = new TPointSeries(inner);
    inner->AddSeries(series);
    for (int i = 1; i <= 9; ++i) series->AddXYPoint(i, i);
    inner->Pages()->SetMaxPointsPerPage(3);
    auto* tool = new TPageNumTool(&bench.Form());
    tool->SetParentChart(inner);
    for (const TAnnotationPosition place : {ppLeftTop, ppRightBottom}) {
        SCOPED_TRACE(int(place));
        tool->SetPosition(place);
        inner->Pages()->SetCurrent(1);
        const TPoint at = DrawnNextButtonMiddle(bench, *tool);
        ASSERT_GE(at.X, 0) << "the next button is not drawn";
        EXPECT_TRUE(PointInRectXY(inner->BoundsRect(), at.X, at.Y)) << at.X << "," << at.Y;
        bench.Press(at.X, at.Y);
        bench.Release(at.X, at.Y);
        EXPECT_EQ(inner->CurrentPage(), 2);
    }
}

TEST_F(PageNumToolTest, StreamedAndEdited) {
    tool->SetFormat("%d / %d");
    tool->SetButtonWidth(9);
    tool->SetShowButtons(false);
    tool->EnabledButton()->SetEndColor(clRed);
    tool->ButtonPen()->SetColor(clBlue);
    ExpectToolRoundTrips(bench, *tool);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TPageNumToolEdit>(bench, *tool, owner);
    EXPECT_EQ(editor->Tool(), tool);
    EXPECT_FALSE(editor->CBButtons->Checked());
    EXPECT_EQ(editor->EWidth->Text(), "9");
    // The "Paging" tab comes to the front a moment after the form shows.
    EXPECT_NE(editor->PageControl1->ActivePage(), editor->TabPaging);
    bench.Clock.Advance(1);
    EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabPaging);
    editor->CBButtons->SetChecked(true);
    EXPECT_TRUE(tool->ShowButtons());
    editor->EWidth->SetText("15");
    EXPECT_EQ(tool->ButtonWidth(), 15);
    // Typed past the arrows' range (0 to 100, the width having no range of its own), the width
    // stops at its end, as the arrows would.
    TUserInput::Type(editor->EWidth, "150");
    EXPECT_EQ(tool->ButtonWidth(), 100);
}

TEST_F(PageNumToolTest, ThePagingPageShowsFindsAndMakesThePageNumberTool) {
    tool->SetParentChart(nullptr);
    TComponent owner(nullptr);
    auto* page = new TFormTeePage(&owner, &bench.Chart());
    page->Show();
    EXPECT_TRUE(page->CBPageNum->Visible());
    EXPECT_FALSE(page->CBPageNum->Checked());
    EXPECT_FALSE(page->BEditTool->Enabled());
    EXPECT_EQ(page->FindPageNumTool(false), nullptr);
    page->CBPageNum->SetChecked(true);
    TTeeCustomTool* made = page->FindPageNumTool(false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassType().ClassName(), "TPageNumTool");
    EXPECT_EQ(made->Owner(), &bench.Form());
    EXPECT_EQ(made->Name().rfind("ChartTool", 0), 0u);
    EXPECT_TRUE(made->Active());
    EXPECT_TRUE(page->BEditTool->Enabled());
    page->CBPageNum->SetChecked(false);
    EXPECT_FALSE(made->Active());
    EXPECT_EQ(page->FindPageNumTool(true), made);
    // "Edit..." opens the tool's own editor on it.
    TObject* edited = nullptr;
    TModalRunner<TPageNumToolEdit> runner(page, [&](TPageNumToolEdit& form) {
        edited = form.Tool();
        form.Close();
    });
    page->BEditTool->Click();
    EXPECT_TRUE(runner.Ran());
    EXPECT_EQ(edited, made);
}

}  // namespace
