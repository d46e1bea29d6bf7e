// The magnifier over a known pattern: the centre of its box enlarged, no zoom at the least
// percentage, the round glass without square corners; the wheel's clamps, the box following
// the mouse; its stream and its editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/editors/forms/EditorRoutines.h"
#include "chart/engine/panel/AxisPanel.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/tools/annotation/AnnotationToolEditor.h"
#include "chart/tools/annotation/MagnifyTool.h"
#include "chart/tools/annotation/MagnifyToolEditor.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "chart/tools/sources/ChartImage.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/StrUtils.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TrackBar.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

// Paints coloured blocks over the chart once it has drawn.
class TBlocksTool : public TTeeCustomTool {
public:
    struct TBlock {
        TRect Rect;
        TColor Color;
    };
    TBlocksTool(TComponent* owner, std::vector<TBlock> blocks)
        : TTeeCustomTool(owner), FBlocks(std::move(blocks)) {}
    void ChartDrawEvent(TChartToolEvent event) override {
        if (event != cteAfterDraw || !ParentChart()) return;
        TCanvas3D& c = *ParentChart()->Canvas3D();
        c.Pen()->SetStyle(psClear);
        c.Brush()->SetStyle(bsSolid);
        for (const TBlock& block : FBlocks) {
            c.Brush()->SetColor(block.Color);
            c.FillRectangle(block.Rect);
        }
    }

private:
    std::vector<TBlock> FBlocks;
};

// Paints red left of x = 30 and blue from there, over the magnifier's first box.
class TStripesTool : public TBlocksTool {
public:
    explicit TStripesTool(TComponent* owner)
        : TBlocksTool(owner, {{TRect{0, 0, 30, 80}, clRed}, {TRect{30, 0, 80, 80}, clBlue}}) {}
};

struct MagnifyToolTest : ::testing::Test {
    TToolBench bench;
    TStripesTool* stripes = bench.AddTool<TStripesTool>();
    TMagnifyTool* glass = bench.AddTool<TMagnifyTool>();
};

TEST_F(MagnifyToolTest, ShowsTheCentreOfItsBoxEnlarged) {
    EXPECT_EQ(glass->ShapeBounds(), (TRect{10, 10, 59, 59}));
    EXPECT_EQ(glass->Shape()->Transparency(), 0);
    EXPECT_EQ(glass->Shape()->Brush()->Style(), bsClear);
    glass->Pen()->SetVisible(false);
    // At 50 percent the middle 26 columns of the box (x = 22 .. 47) fill it: the 8 red ones
    // (22 .. 29) become 15, the stripes' edge moves from x = 30 to x = 25.
    bench.Render();
    for (int x = 10; x <= 59; ++x) EXPECT_EQ(bench.FrontPixel(x, 30), x < 25 ? clRed : clBlue) << x;
    EXPECT_EQ(bench.FrontPixel(24, 12), clRed);
    EXPECT_EQ(bench.FrontPixel(25, 57), clBlue);
    // Outside the box the stripes are as painted.
    EXPECT_EQ(bench.FrontPixel(5, 30), clRed);
    // At the least percentage nothing is enlarged.
    glass->SetPercent(0.001);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(12, 30), clRed);
    EXPECT_EQ(bench.FrontPixel(27, 30), clRed);
    EXPECT_EQ(bench.FrontPixel(34, 30), clBlue);
}

// A glass far larger than the chart (sizes from a file) enlarges what lies under it on the
// chart; it once asked for a picture of its whole size, ran out of memory and failed the paint.
TEST_F(MagnifyToolTest, AGlassLargerThanTheChartShowsThePartOnTheChart) {
    glass->Pen()->SetVisible(false);
    for (const int size : {100000, 1000000000}) {
        SCOPED_TRACE(size);
        glass->SetWidth(size);
        glass->SetHeight(size);
        EXPECT_NO_THROW(bench.Render());
        // The stripes left of the chart's middle are enlarged out of sight; beside the box they
        // stay.
        EXPECT_NE(bench.FrontPixel(12, 30), clRed);
        EXPECT_EQ(bench.FrontPixel(5, 30), clRed);
    }
}

// A glass dragged partly past the chart's edge still enlarges around its own middle: the part
// of it that shows holds what lies next to its middle, enlarged, as it did before it reached the
// edge. It enlarged around the middle of the part on the chart instead, so what it showed
// jumped as it reached the edge. Left edge: red left of x = 10; right edge: red from x = 390;
// the glass' middle on the chart's edge.
TEST(MagnifyToolAtTheEdge, AGlassPastTheEdgeEnlargesAroundItsOwnMiddle) {
    const struct {
        int GlassLeft;
        TRect Red, Blue;
        int X;  // a column of the glass' part on the chart, red once enlarged around its middle
    } cases[] = {{-25, {0, 0, 10, 100}, {10, 0, 80, 100}, 14},
                 {375, {390, 0, 400, 100}, {300, 0, 390, 100}, 385}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.GlassLeft);
        TToolBench bench;
        auto* blocks = new TBlocksTool(&bench.Form(), {{c.Red, clRed}, {c.Blue, clBlue}});
        blocks->SetParentChart(&bench.Chart());
        auto* glass = bench.AddTool<TMagnifyTool>();
        glass->Pen()->SetVisible(false);
        glass->SetLeft(c.GlassLeft);
        glass->SetTop(20);
        bench.Render();
        ASSERT_EQ(glass->ShapeBounds().Left, c.GlassLeft);
        EXPECT_EQ(bench.FrontPixel(c.X, 45), clRed);
    }
}

// A chart drawn somewhere else than at its own place (a chart picture drawn into a box of a
// page) shows its glass at the same place in what it draws, as its annotations are. The glass'
// box was taken as a place on the page itself, so the glass landed at the page's corner, or
// showed not at all once that corner was outside the box.
TEST(MagnifyToolPlace, TheGlassFollowsThePlaceTheChartIsDrawnAt) {
    TToolsLibrary library;
    TChartImage picture;
    picture.SetWidth(200);
    picture.SetHeight(150);
    picture.Chart()->SetColor(clWhite);
    auto* glass = new TMagnifyTool(picture.Chart());
    glass->SetParentChart(picture.Chart());
    glass->Pen()->SetColor(TColor(0x123456));
    glass->Pen()->SetVisible(true);
    glass->SetLeft(30);
    glass->SetTop(20);
    const auto outline = [](TBitmap& bitmap) {
        TRect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (bitmap.Canvas()->Pixel(x, y) == TColor(0x123456))
                    r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                              std::max(r.Bottom, y + 1)};
        return r;
    };
    TBitmap home(200, 150);
    home.Canvas()->StretchDraw(TRect{0, 0, 200, 150}, &picture);
    const TRect atHome = outline(home);
    ASSERT_LT(atHome.Left, atHome.Right);
    TBitmap page(500, 400);
    page.Canvas()->StretchDraw(TRect{60, 40, 260, 190}, &picture);
    EXPECT_EQ(outline(page),
              (TRect{atHome.Left + 60, atHome.Top + 40, atHome.Right + 60, atHome.Bottom + 40}));
}

// A glass placed in percent of its chart, on a chart picture drawn into a box of a page at half
// the chart's size, stands at those percents of the size the chart is drawn at, as the legend
// palette's bar does: at those of the chart's own size, moved to the box's corner, a glass at
// 60 % across and down lay past the box and showed not at all.
TEST(MagnifyToolPlace, AGlassPlacedInPercentFollowsTheSizeTheChartIsDrawnAt) {
    TToolsLibrary library;
    TChartImage picture;
    picture.SetWidth(200);
    picture.SetHeight(150);
    picture.Chart()->SetColor(clWhite);
    auto* glass = new TMagnifyTool(picture.Chart());
    glass->SetParentChart(picture.Chart());
    glass->Pen()->SetColor(TColor(0x123456));
    glass->Pen()->SetVisible(true);
    glass->SetPositionUnits(muPercent);
    glass->SetLeft(60);
    glass->SetTop(60);
    glass->SetWidth(30);
    glass->SetHeight(20);
    const auto outline = [](TBitmap& bitmap) {
        TRect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (bitmap.Canvas()->Pixel(x, y) == TColor(0x123456))
                    r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                              std::max(r.Bottom, y + 1)};
        return r;
    };
    TBitmap home(200, 150);
    home.Canvas()->StretchDraw(TRect{0, 0, 200, 150}, &picture);
    const TRect atHome = outline(home);
    ASSERT_NEAR(atHome.Left, 120, 2);
    ASSERT_NEAR(atHome.Top, 90, 2);
    TBitmap page(500, 400);
    page.Canvas()->StretchDraw(TRect{60, 40, 160, 115}, &picture);
    const TRect onPage = outline(page);
    EXPECT_NEAR(onPage.Left, 60 + 60, 2);
    EXPECT_NEAR(onPage.Top, 40 + 45, 2);
}

// An exported picture's glass enlarges that picture, not the one the window showed before: the
// window's buffer, kept while the chart draws into the export, no longer holds the stripes.
TEST_F(MagnifyToolTest, AnExportedGlassEnlargesTheExportedPicture) {
    glass->Pen()->SetVisible(false);
    bench.Render();
    ASSERT_EQ(bench.FrontPixel(30, 30), clBlue);
    delete stripes;
    TBMPExportFormat format;
    format.Panel = &bench.Chart();
    format.Width = TToolBench::Width;
    format.Height = TToolBench::Height;
    const std::unique_ptr<TBitmap> picture = format.Bitmap();
    for (const int x : {5, 12, 30, 50}) {
        const TColor c = picture->Canvas()->Pixel(x, 30);
        EXPECT_TRUE(c != clRed && c != clBlue) << x;
    }
}

// A glass in a chart placed inside another by a sub-chart tool: the user saw no glass at all,
// neither its picture nor its outline. It shows, enlarging what lies under it, and follows the
// mouse over the inner chart. Its place is one in the inner chart's own pixels, as an
// annotation's there is.
TEST(MagnifyToolInnerChart, AGlassInAnInnerChartShowsItsOutline) {
    TToolBench bench;
    auto* sub = bench.AddTool<TSubChartTool>();
    TInnerChart* inner = sub->Charts()->AddChart()->Chart();
    inner->SetBounds(50, 50, 300, 200);
    inner->SetColor(clWhite);
    // A black block under the glass's centre, drawn before it (straight onto the surface).
    auto* block = new TBlocksTool(&bench.Form(), {{TRect{160, 140, 170, 150}, clBlack}});
    block->SetParentChart(inner);
    auto* glass = new TMagnifyTool(&bench.Form());
    glass->SetParentChart(inner);
    glass->Pen()->SetColor(TColor(0x123456));
    glass->Pen()->SetVisible(true);
    // Drawn from (140, 120) on the outer chart.
    glass->SetLeft(90);
    glass->SetTop(70);
    bench.Render();
    const auto outline = [&] {
        int n = 0;
        for (int y = 0; y < TToolBench::Height; ++y)
            for (int x = 0; x < TToolBench::Width; ++x)
                if (bench.FrontPixel(x, y) == TColor(0x123456)) ++n;
        return n;
    };
    EXPECT_GT(outline(), 150);
    // Drawn, it asks for no further drawing of the outer chart.
    const int64_t before = bench.Chart().Invalidations;
    bench.Render();
    EXPECT_EQ(bench.Chart().Invalidations, before);
    // The block comes out enlarged, beyond where it lies.
    EXPECT_EQ(bench.FrontPixel(158, 145), clBlack);
    EXPECT_EQ(bench.FrontPixel(172, 145), clBlack);
    glass->SetActive(false);
    bench.Render();
    EXPECT_NE(bench.FrontPixel(158, 145), clBlack);
    EXPECT_NE(bench.FrontPixel(172, 145), clBlack);
    glass->SetActive(true);
    // The glass follows the mouse over the inner chart, centred on it where it is drawn.
    glass->SetFollowMouse(true);
    bench.Move(260, 200);
    EXPECT_EQ(glass->ShapeBounds().Left, 260 - 50 - 25);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(235, 200), TColor(0x123456));
    EXPECT_NE(bench.FrontPixel(140, 145), TColor(0x123456));
    EXPECT_GT(outline(), 150);
    // The same glass on the outer chart, for the measure.
    glass->SetFollowMouse(false);
    glass->SetParentChart(&bench.Chart());
    bench.Render();
    ASSERT_GT(outline(), 150);
}

TEST_F(MagnifyToolTest, TheOutlineSquareOrRound) {
    glass->Pen()->SetColor(clLime);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(10, 10), clLime);
    glass->SetCircled(true);
    bench.Render();
    // No square corner: the stripes show there.
    EXPECT_EQ(bench.FrontPixel(10, 10), clRed);
    EXPECT_EQ(bench.FrontPixel(10, 34), clLime);
}

TEST_F(MagnifyToolTest, TheWheelZoomsWithinItsLimitsOverTheGlassOnly) {
    bench.Render();
    glass->SetPercent(3);
    bench.Wheel(-120, 30, 30);
    EXPECT_DOUBLE_EQ(glass->Percent(), 0.001);
    glass->SetPercent(98);
    bench.Wheel(120, 30, 30);
    EXPECT_DOUBLE_EQ(glass->Percent(), 100);
    glass->SetPercent(50);
    bench.Wheel(120, 200, 200);
    EXPECT_DOUBLE_EQ(glass->Percent(), 50);
    glass->SetWheelZoom(-10);
    bench.Wheel(-120, 30, 30);
    EXPECT_DOUBLE_EQ(glass->Percent(), 40);
    glass->SetWheelZoom(0);
    bench.Wheel(-120, 30, 30);
    EXPECT_DOUBLE_EQ(glass->Percent(), 40);
    // A round glass leaves its box's corners to the chart: the wheel there zooms nothing.
    glass->SetWheelZoom(5);
    glass->SetCircled(true);
    bench.Render();
    bench.Wheel(120, 11, 11);
    EXPECT_DOUBLE_EQ(glass->Percent(), 40);
    bench.Wheel(120, 30, 30);
    EXPECT_DOUBLE_EQ(glass->Percent(), 45);
}

TEST_F(MagnifyToolTest, FollowingTheMouseKeepsTheGlassCentredWithoutDragging) {
    glass->SetFollowMouse(true);
    bench.Render();
    bench.Move(200, 150);
    EXPECT_EQ(glass->ShapeBounds(), (TRect{175, 125, 224, 174}));
    bench.Move(100, 100);
    EXPECT_EQ(glass->ShapeBounds(), (TRect{75, 75, 124, 124}));
}

TEST_F(MagnifyToolTest, StreamedAndEdited) {
    // The stripes are no tool of the stream.
    stripes->SetParentChart(nullptr);
    glass->SetCircled(true);
    glass->SetFollowMouse(true);
    glass->SetPercent(30);
    glass->SetSmooth(true);
    glass->SetWheelZoom(-7);
    glass->SetAllowResize(false);
    ExpectToolRoundTrips(bench, *glass);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TMagnifyToolEditor>(bench, *glass, owner);
    EXPECT_EQ(editor->Tool(), glass);
    EXPECT_EQ(editor->TBFactor->Position(), 30);
    EXPECT_TRUE(editor->CBCircled->Checked());
    EXPECT_FALSE(editor->CBResize->Checked());
    ASSERT_NE(editor->AnnotationEditor(), nullptr);
    EXPECT_EQ(editor->PageControl1->PageCount(), 3);
    editor->TBFactor->SetPosition(70);
    EXPECT_DOUBLE_EQ(glass->Percent(), 70);
    editor->CBFollow->SetChecked(false);
    EXPECT_FALSE(glass->FollowMouse());
    // The cursor names in alphabetical order, the glass's own picked.
    std::vector<std::string> names;
    for (int i = 0; i < editor->CBCursor->Items()->Count(); ++i)
        names.push_back(editor->CBCursor->Items()->Get(i));
    EXPECT_GT(names.size(), 10u);
    EXPECT_TRUE(std::is_sorted(
        names.begin(), names.end(),
        [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; }));
    EXPECT_EQ(NameToCursor(crDefault, editor->CBCursor->Text()), glass->Cursor());
}

// The editor on the tools page, driven with keys and clicks: the zoom bar reached by its
// label's access key and moved by the arrow and page keys, the wheel's step typed (held within
// its range), the cursor picked by the arrow key, the round glass clicked.
TEST_F(MagnifyToolTest, ItsEditorDrivenWithKeys) {
    stripes->SetParentChart(nullptr);
    TToolsPageDriver page{bench};
    page.Page->SelectTool(glass);
    auto* e = page.Editor<TMagnifyToolEditor>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page.Window);
    const int percent = e->TBFactor->Position();
    ASSERT_TRUE(user.Reach('z', e->TBFactor));
    user.Key(e->TBFactor, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(glass->Percent(), percent + 1);
    // Page Down moves a track bar towards its end by a page, as the system's bar does.
    user.Key(e->TBFactor, Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(glass->Percent(), percent + 11);
    user.Key(e->TBFactor, Qt::Key_End);
    EXPECT_DOUBLE_EQ(glass->Percent(), 100);
    ASSERT_TRUE(user.Reach('w', e->Edit1));
    user.Type(e->Edit1, "-150");
    user.Key(e->Edit1, Qt::Key_Tab);
    EXPECT_EQ(glass->WheelZoom(), -100);
    EXPECT_EQ(e->Edit1->Text(), "-100");
    user.Type(e->Edit1, "12");
    EXPECT_EQ(glass->WheelZoom(), 12);
    ASSERT_TRUE(user.Reach('c', e->CBCursor));
    const int cursor = e->CBCursor->ItemIndex();
    user.Key(e->CBCursor, Qt::Key_Down);
    ASSERT_NE(e->CBCursor->ItemIndex(), cursor);
    EXPECT_EQ(NameToCursor(crDefault, e->CBCursor->Text()), glass->Cursor());
    const bool circled = glass->Circled();
    user.Click(e->CBCircled);
    EXPECT_NE(glass->Circled(), circled);
    user.Click(e->CBResize);
    EXPECT_FALSE(glass->AllowResize());
    ExpectToolRoundTrips(bench, *glass);
}

// The chart on the screen is drawn into a box of a page (as a print preview or a printed page
// draws it), then the mouse moves over the chart on the screen: a glass that follows the mouse
// is centred on the mouse, where the screen shows the chart.
TEST(MagnifyToolShown, AGlassFollowingTheMouseAfterAPageWasDrawnIsCentredOnTheMouse) {
    TToolsLibrary library;
    TShownToolChart shown;
    auto* glass = new TMagnifyTool(&shown.Form);
    glass->SetParentChart(shown.Chart);
    glass->SetFollowMouse(true);
    glass->SetWidth(40);
    glass->SetHeight(30);
    TUserInput().Move(shown.Chart, QPoint(150, 120));
    QApplication::processEvents();
    ASSERT_NEAR(glass->ShapeBounds().Left, 150 - 20, 1);
    TBitmap page(500, 400);
    shown.Chart->Draw(page.Canvas(), TRect{60, 40, 260, 190});
    QApplication::processEvents();
    TUserInput().Move(shown.Chart, QPoint(200, 160));
    QApplication::processEvents();
    EXPECT_NEAR(glass->ShapeBounds().Left, 200 - 20, 1);
    EXPECT_NEAR(glass->ShapeBounds().Top, 160 - 15, 1);
}

}  // namespace
