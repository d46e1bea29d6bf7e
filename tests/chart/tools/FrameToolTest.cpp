// The frame tool on the bench: the program's own frame pictures drawn on all four sides, the mat,
// the chart's margins set to the frame's width and given back when the tool stops resizing,
// goes inactive, leaves the chart or is freed; a style without a picture refused; and the tool
// from the gallery, edited and streamed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeFilterTransforms.h"
#include "chart/foundation/TeeFilters.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/sources/ChartImage.h"
#include "chart/tools/view/FrameTool.h"
#include "chart/tools/view/FrameToolEditor.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

// The standard picture formats for a test, so that a custom frame picture streams.
struct StandardFormats {
    StandardFormats() { RegisterStandardGraphicFormats(); }
    ~StandardFormats() { UnregisterStandardGraphicFormats(); }
};

bool NearColour(TColor a, TColor b, int tolerance = 6) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

void ExpectPercentMargins(TToolBench& bench) {
    TToolChart& chart = bench.Chart();
    EXPECT_EQ(chart.MarginUnits(), muPercent);
    EXPECT_EQ(chart.MarginTop(), 4);
    EXPECT_EQ(chart.MarginLeft(), 3);
    EXPECT_EQ(chart.MarginBottom(), 4);
    EXPECT_EQ(chart.MarginRight(), 3);
}

void ExpectPixelMargins(TToolBench& bench, int width) {
    TToolChart& chart = bench.Chart();
    EXPECT_EQ(chart.MarginUnits(), muPixels);
    EXPECT_EQ(chart.MarginTop(), width);
    EXPECT_EQ(chart.MarginLeft(), width);
    EXPECT_EQ(chart.MarginBottom(), width);
    EXPECT_EQ(chart.MarginRight(), width);
}

TEST(FrameTool, ANewToolDrawsTheMetalFrameOnEverySideAndSetsPixelMargins) {
    TToolBench bench;
    auto* tool = bench.AddTool<TFrameTool>();
    EXPECT_EQ(tool->Style(), 1);
    ExpectPixelMargins(bench, 16);
    bench.Render();
    const int w = TToolBench::Width, h = TToolBench::Height;
    // Left as drawn, right mirrored, top and bottom turned: the same moulding at the same
    // distance from the outer edge on every side. The metal is grey-blue, unlike the panel.
    for (int in : {1, 3, 8, 14}) {
        SCOPED_TRACE(in);
        const TColor left = bench.FrontPixel(in, h / 2);
        EXPECT_TRUE(GetBValue(left) > GetRValue(left) && left != clSilver);
        EXPECT_TRUE(NearColour(bench.FrontPixel(w - 1 - in, h / 2), left));
        EXPECT_TRUE(NearColour(bench.FrontPixel(w / 2, in), left));
        EXPECT_TRUE(NearColour(bench.FrontPixel(w / 2, h - 1 - in), left));
    }
    // The moulding is not flat, and inside the frame the chart shows.
    EXPECT_FALSE(NearColour(bench.FrontPixel(1, h / 2), bench.FrontPixel(14, h / 2), 2));
    EXPECT_FALSE(NearColour(bench.FrontPixel(20, h / 2), bench.FrontPixel(3, h / 2), 2));
}

// A chart drawn somewhere else than at its own place and size (a chart picture stretched over a
// larger box, a chart drawn into a box of a page) keeps its frame around what it draws. The
// frame was drawn at the chart's own corner and size, across the plot or short of the box's
// right and bottom edges.
TEST(FrameTool, TheFrameFollowsThePlaceTheChartIsDrawnAt) {
    TToolsLibrary library;
    TChartImage picture;
    picture.SetWidth(200);
    picture.SetHeight(150);
    auto* frame = new TFrameTool(picture.Chart());
    frame->SetParentChart(picture.Chart());
    const struct {
        TRect Box;
    } cases[] = {
        {{0, 0, 200, 150}}, {{0, 0, 400, 300}}, {{60, 40, 460, 340}}, {{60, 40, 260, 190}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Box.Left + c.Box.Right);
        TBitmap target(500, 400);
        target.SetPixelFormat(pf24bit);
        target.Canvas()->StretchDraw(c.Box, &picture);
        TCanvas& canvas = *target.Canvas();
        const TRect& b = c.Box;
        const int midX = (b.Left + b.Right) / 2, midY = (b.Top + b.Bottom) / 2;
        for (int in : {1, 3, 8, 14}) {
            SCOPED_TRACE(in);
            const TColor left = canvas.Pixel(b.Left + in, midY);
            EXPECT_TRUE(GetBValue(left) > GetRValue(left) && left != clSilver);
            EXPECT_TRUE(NearColour(canvas.Pixel(b.Right - 1 - in, midY), left));
            EXPECT_TRUE(NearColour(canvas.Pixel(midX, b.Top + in), left));
            EXPECT_TRUE(NearColour(canvas.Pixel(midX, b.Bottom - 1 - in), left));
        }
    }
}

TEST(FrameTool, TheProgramsFramePicturesLoadByNameAndAnUnknownStyleIsRefused) {
    TToolBench bench;
    auto* tool = bench.AddTool<TFrameTool>();
    for (int style = 1; style < TFrameTool::StyleCount; ++style) {
        tool->SetStyle(style);
        EXPECT_FALSE(tool->Frame()->Graphic()->Empty()) << style;
        TBitmap bitmap;
        LoadProgramBitmap(bitmap, "teeframe" + std::to_string(style));  // any letter case
        EXPECT_EQ(bitmap.Width(), 16);
    }
    EXPECT_THROW(tool->SetStyle(8), EResNotFound);
    EXPECT_THROW(tool->SetStyle(-1), EResNotFound);
    EXPECT_EQ(tool->Style(), 7);
}

// The ways a frame stops resizing its chart.
const struct {
    const char* what;
    void (*undo)(TFrameTool*);
} FrameUndoings[] = {
    {"resize off", [](TFrameTool* t) { t->SetResizeChart(false); }},
    {"inactive", [](TFrameTool* t) { t->SetActive(false); }},
    {"removed", [](TFrameTool* t) { t->SetParentChart(nullptr); }},
    {"freed", [](TFrameTool* t) { delete t; }},
};

TEST(FrameTool, MarginsAreGivenBackOnlyWhenTheToolHadSetThem) {
    TToolBench bench;
    TToolChart& chart = bench.Chart();
    chart.SetMarginUnits(muPixels);
    chart.SetMarginTop(10);
    auto* quiet = new TFrameTool(&bench.Form());
    quiet->SetResizeChart(false);
    quiet->SetParentChart(&chart);
    EXPECT_EQ(chart.MarginTop(), 10);  // never set, so never given back
    EXPECT_FALSE(quiet->MarginsSet());
    delete quiet;
    EXPECT_EQ(chart.MarginTop(), 10);

    for (const auto& way : FrameUndoings) {
        SCOPED_TRACE(way.what);
        chart.SetMarginUnits(muPixels);
        auto* tool = bench.AddTool<TFrameTool>();
        ExpectPixelMargins(bench, 16);
        way.undo(tool);
        ExpectPercentMargins(bench);
        if (std::string(way.what) != "freed") delete tool;
    }
}

// A second frame on the chart (a clone of the first, say) still frames it when the first lets go:
// the plot stays inside it, as with that frame alone.
TEST(FrameTool, TheFrameLeftKeepsTheMarginsAtItsWidth) {
    auto pictureWith = [](int size, void (*undoFirst)(TFrameTool*)) {
        TToolBench bench;
        bench.AddSeries({{10, 20}, {50, 80}, {90, 40}});
        TFrameTool* first = undoFirst ? bench.AddTool<TFrameTool>() : nullptr;
        bench.AddTool<TFrameTool>()->SetSize(size);
        if (first) undoFirst(first);  // the bench's form frees it, when not freed here
        bench.Render();
        return bench.FrontPixels();
    };
    for (const int size : {16, 24}) {
        const std::vector<uint8_t> alone = pictureWith(size, nullptr);
        for (const auto& way : FrameUndoings) {
            SCOPED_TRACE(std::string(way.what) + ", the frame left " + std::to_string(size) +
                         " wide");
            EXPECT_TRUE(pictureWith(size, way.undo) == alone);
        }
    }
}

TEST(FrameTool, AFilledMatWidensTheMarginsAndIsDrawnWithItsOutline) {
    TToolBench bench;
    auto* tool = bench.AddTool<TFrameTool>();
    tool->Brush()->SetColor(clRed);
    tool->Brush()->SetStyle(bsSolid);
    ExpectPixelMargins(bench, 32);
    tool->Pen()->SetColor(clBlue);
    bench.Render();
    const int h = TToolBench::Height;
    EXPECT_EQ(bench.FrontPixel(16 + 4, h / 2), clRed);
    EXPECT_EQ(bench.FrontPixel(31, h / 2), clBlue);  // the outline at M - 1
    tool->SetPaspartou(8);
    ExpectPixelMargins(bench, 24);
}

TEST(FrameTool, AVisibleChartShadowShrinksTheFrame) {
    TToolBench bench;
    bench.AddTool<TFrameTool>();
    TTeeShadow& shadow = *bench.Chart().Shadow();
    shadow.SetVisible(true);
    shadow.SetHorizSize(5);
    shadow.SetVertSize(5);
    bench.Render();
    const int w = TToolBench::Width - 10, h = TToolBench::Height - 10;
    const TColor left = bench.FrontPixel(3, h / 2);
    EXPECT_TRUE(NearColour(bench.FrontPixel(w - 4, h / 2), left));
    EXPECT_TRUE(NearColour(bench.FrontPixel(w / 2, h - 4), left));
}

// The widths are held to the editor's ranges, wherever they come from: a frame far wider than a
// chart, or negative, is neither drawn nor given to the margins.
TEST(FrameTool, SizeAndMatWidthsStayWithinTheEditorsRanges) {
    TToolBench bench;
    auto* tool = bench.AddTool<TFrameTool>();
    tool->Brush()->SetStyle(bsSolid);
    const struct {
        int Size, Paspartou, Margin;
    } cases[] = {{100000, 16, 316}, {-50, 16, 17}, {16, -50, 16}, {16, 100000, 116}};
    for (const auto& c : cases) {
        tool->SetSize(c.Size);
        tool->SetPaspartou(c.Paspartou);
        EXPECT_EQ(bench.Chart().MarginLeft(), c.Margin) << c.Size << " " << c.Paspartou;
        EXPECT_GE(tool->Size(), TFrameTool::MinSize);
        EXPECT_LE(tool->Size(), TFrameTool::MaxSize);
        bench.Render();
    }
}

// A program frame is stored by its style, and its filters with it: they read back.
TEST(FrameTool, TheFiltersOfAProgramFrameAreKept) {
    StandardFormats formats;
    RegisterImageFilters();
    TToolBench bench;
    auto* tool = bench.AddTool<TFrameTool>();
    tool->SetStyle(2);
    auto* filter = static_cast<TColorFilter*>(
        tool->Frame()->Filters()->AddFilterOfClass(&TColorFilter::StaticClass()));
    filter->SetRed(40);
    for (const bool asText : {true, false}) {
        TComponent owner(nullptr);
        auto* read = dynamic_cast<TFrameTool*>(ReadBackTool(bench, *tool, asText, owner));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->Style(), 2);
        ASSERT_TRUE(read->Frame()->HasFilters()) << asText;
        auto* kept = dynamic_cast<TColorFilter*>(read->Frame()->Filters()->GetFilter(0));
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->Red(), 40);
    }
}

TEST(FrameToolEditing, FromTheGalleryEditedAndStreamed) {
    StandardFormats formats;
    RegisterImageFilters();  // as the program does: filters are read back by class name
    TToolBench bench;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TFrameTool*>(page.AddFromGallery(&TFrameTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TFrameToolEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->CBStyle->ItemIndex(), 1);
    EXPECT_FALSE(editor->BBrowse->Enabled());
    EXPECT_FALSE(editor->CBChangeColor->Checked());
    RunSteps({
        {"size 20", [&] { editor->SBSize->SetPosition(20); },
         [&] { return tool->Size() == 20 && bench.Chart().MarginTop() == 20; }},
        {"gold", [&] { Choose(editor->CBStyle, 2); }, [&] { return tool->Style() == 2; }},
        {"mat 10", [&] { editor->SBPasSize->SetPosition(10); },
         [&] { return tool->Paspartou() == 10; }},
        {"colour filter", [&] { editor->CBChangeColor->SetChecked(true); },
         [&] { return tool->Frame()->HasFilters() && editor->SBRed->Enabled(); }},
        {"red 40", [&] { editor->SBRed->SetPosition(40); },
         [&] {
             auto* f = dynamic_cast<TColorFilter*>(tool->Frame()->Filters()->GetFilter(0));
             return f && f->Red() == 40;
         }},
        {"custom", [&] { Choose(editor->CBStyle, 0); },
         [&] { return tool->Style() == 0 && editor->BBrowse->Enabled(); }},
        {"no resize", [&] { editor->CBResize->SetChecked(false); },
         [&] { return !tool->ResizeChart() && bench.Chart().MarginUnits() == muPercent; }},
    });
    // Style 0 stores the picture with its filter.
    ExpectToolRoundTrips(bench, *tool);
}

// The editor on the tools page, driven with keys and clicks; the chart's margins follow the
// frame's size, and the form shown again shows what the tool holds.
TEST(FrameToolEditing, DrivenWithKeysAndClicksAndShownAgain) {
    StandardFormats formats;
    RegisterImageFilters();
    TToolBench bench;
    auto page = std::make_unique<TToolsPageDriver>(bench);
    auto* tool = dynamic_cast<TFrameTool*>(page->AddFromGallery(&TFrameTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* e = page->Editor<TFrameToolEditor>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page->Window);
    ASSERT_TRUE(user.Reach('s', e->SBSize));
    user.Key(e->SBSize, Qt::Key_Right);
    EXPECT_EQ(tool->Size(), 17);
    EXPECT_EQ(e->LSize->Caption(), "17");
    EXPECT_EQ(bench.Chart().MarginTop(), 17);
    user.Key(e->SBSize, Qt::Key_End);
    EXPECT_EQ(tool->Size(), 300);
    user.Key(e->SBSize, Qt::Key_Home);
    EXPECT_EQ(tool->Size(), 1);
    for (int i = 0; i < 19; ++i) user.Key(e->SBSize, Qt::Key_Right);
    EXPECT_EQ(tool->Size(), 20);
    EXPECT_EQ(bench.Chart().MarginLeft(), 20);
    ASSERT_TRUE(user.Reach('e', e->CBStyle));
    user.Key(e->CBStyle, Qt::Key_Down);
    EXPECT_EQ(tool->Style(), 2);
    EXPECT_FALSE(e->BBrowse->Enabled());
    user.Click(e->CBResize);
    EXPECT_FALSE(tool->ResizeChart());

    user.Page(e->TabPaspartou);
    ASSERT_TRUE(user.Reach('s', e->SBPasSize));
    user.Key(e->SBPasSize, Qt::Key_Home);
    EXPECT_EQ(tool->Paspartou(), 0);
    for (int i = 0; i < 10; ++i) user.Key(e->SBPasSize, Qt::Key_Right);
    EXPECT_EQ(tool->Paspartou(), 10);
    EXPECT_EQ(e->LPasSize->Caption(), "10");

    user.Page(e->TabColor);
    user.Click(e->CBChangeColor);
    ASSERT_TRUE(e->SBRed->Enabled());
    // The bar after the check box in the Tab order.
    e->CBChangeColor->SetFocus();
    user.Key(e->CBChangeColor, Qt::Key_Tab);
    ASSERT_TRUE(e->SBRed->Focused());
    user.Key(e->SBRed, Qt::Key_Left);
    auto* filter = dynamic_cast<TColorFilter*>(tool->Frame()->Filters()->GetFilter(0));
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->Enabled());
    EXPECT_EQ(filter->Red(), -1);
    EXPECT_EQ(e->LRed->Caption(), "-1");

    page.reset();
    page = std::make_unique<TToolsPageDriver>(bench);
    page->Page->SelectTool(tool);
    e = page->Editor<TFrameToolEditor>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->SBSize->Position(), 20);
    EXPECT_EQ(e->LSize->Caption(), "20");
    EXPECT_EQ(e->CBStyle->ItemIndex(), 2);
    EXPECT_FALSE(e->CBResize->Checked());
    EXPECT_EQ(e->SBPasSize->Position(), 10);
    EXPECT_TRUE(e->CBChangeColor->Checked());
    EXPECT_EQ(e->SBRed->Position(), -1);
    EXPECT_EQ(e->LRed->Caption(), "-1");
    ExpectToolRoundTrips(bench, *tool);
}

}  // namespace
