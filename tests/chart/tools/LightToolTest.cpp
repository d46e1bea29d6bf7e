// The light filter's worked cases on a 30 x 40 picture (one diagonal is 50 pixels), in both
// laws, at the clamps; the lighting tool over the bench's chart, following the mouse, its
// stream and its editor; the light over every pixel of a shown chart, of its exported pictures
// and of an inner chart.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/editors/dialogs/OptionFormCreator.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/export/ChartPictureExport.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/tools/overlay/LightFilter.h"
#include "chart/tools/overlay/LightTool.h"
#include "chart/tools/overlay/LightToolEditor.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TrackBar.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// Blue, green, red of every pixel: 15, 100, 200.
std::unique_ptr<TBitmap> LitPicture(TLightFilter& filter) {
    auto owned = std::make_unique<TBitmap>();
    TBitmap& bitmap = *owned;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(30, 40);
    for (int y = 0; y < 40; ++y) {
        uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < 30; ++x) {
            row[3 * x] = 15;
            row[3 * x + 1] = 100;
            row[3 * x + 2] = 200;
        }
    }
    ApplyToBitmap(filter, bitmap);
    return owned;
}

std::array<int, 3> BGR(TBitmap& bitmap, int x, int y) {
    const uint8_t* p = bitmap.ScanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

using TBGR = std::array<int, 3>;

TEST(LightFilter, WorkedCases) {
    const struct {
        TLightStyle Style;
        int Factor, X, Y;
        TBGR Expected;
    } cases[] = {
        // Linear, factor 10: a = Round(2 x 2 x r) = 4 r from the centre (15, 20).
        {lsLinear, 10, 15, 20, {15, 100, 200}},  // under the light
        {lsLinear, 10, 18, 24, {0, 80, 180}},    // r = 5: 20
        {lsLinear, 10, 0, 0, {0, 0, 100}},       // r = 25: 100
        {lsLinear, 0, 0, 0, {15, 100, 200}},     // no strength
        {lsLinear, 100, 0, 0, {0, 0, 0}},        // 1000: at least 255
        // Spotlight, factor 50: a = Round(0.5 x ((r + 1) x 2)^2).
        {lsSpotLight, 50, 15, 20, {13, 98, 198}},  // r = 0: 2
        {lsSpotLight, 50, 18, 24, {0, 28, 128}},   // r = 5: 72
        // A factor from a file far past the bar's: everything but the light's pixel goes dark.
        {lsLinear, 2000000000, 18, 24, {0, 0, 0}},
        {lsSpotLight, 2000000000, 15, 20, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        TLightFilter filter;
        filter.SetStyle(c.Style);
        filter.SetFactor(c.Factor);
        const auto lit = LitPicture(filter);
        EXPECT_EQ(BGR(*lit, c.X, c.Y), c.Expected)
            << c.Style << " " << c.Factor << " at " << c.X << "," << c.Y;
    }
    // A light of its own place.
    TLightFilter filter;
    filter.SetLeft(0);
    filter.SetTop(0);
    const auto lit = LitPicture(filter);
    EXPECT_EQ(BGR(*lit, 0, 0), (TBGR{15, 100, 200}));
    EXPECT_EQ(BGR(*lit, 3, 4), (TBGR{0, 80, 180}));
    // A light placed far away darkens everything.
    filter.SetLeft(2000000000);
    EXPECT_EQ(BGR(*LitPicture(filter), 0, 0), (TBGR{0, 0, 0}));
    EXPECT_EQ(filter.GetCaption(), "2D Lighting");
}

TEST(LightTool, LightsTheChartFromItsPointAndFollowsTheMouse) {
    TToolBench bench;
    bench.Render();
    const TColor centre = bench.FrontPixel(200, 150);
    const TColor corner = bench.FrontPixel(2, 2);
    auto* light = bench.AddTool<TLightTool>();
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(200, 150), centre);
    EXPECT_NE(bench.FrontPixel(2, 2), corner);
    light->SetFollowMouse(true);
    const int64_t before = bench.Chart().Invalidations;
    bench.Move(2, 2);
    EXPECT_EQ(light->Left(), 2);
    EXPECT_EQ(light->Top(), 2);
    EXPECT_GT(bench.Chart().Invalidations, before);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(2, 2), corner);
    // No strength, no light.
    light->SetFactor(0);
    light->SetLeft(-1);
    light->SetTop(-1);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(2, 2), corner);
}

TEST(LightTool, StreamedAndEdited) {
    TToolBench bench;
    auto* light = bench.AddTool<TLightTool>();
    light->SetFactor(30);
    light->SetLeft(120);
    light->SetStyle(lsSpotLight);
    light->SetFollowMouse(true);
    ExpectToolRoundTrips(bench, *light);
    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TLightToolEditor>(bench, *light, owner);
    EXPECT_EQ(editor->Tool(), light);
    EXPECT_EQ(editor->TBLeft->Position(), 120);
    EXPECT_EQ(editor->TBTop->Position(), TToolBench::Height / 2);
    EXPECT_EQ(editor->TBFactor->Position(), 30);
    EXPECT_TRUE(editor->CheckBox2->Checked());
    editor->TBTop->SetPosition(40);
    EXPECT_EQ(light->Top(), 40);
}

// The editor on the tools page, driven with keys: the light's place moved to either corner by
// the keys on its bars, where the chart is then as bright as without the tool; the strength and
// the style by the keys.
TEST(LightTool, ItsEditorDrivenWithKeysMovesTheLight) {
    TToolBench bench;
    bench.Render();
    const TColor topLeft = bench.FrontPixel(0, 0);
    const TColor bottomRight = bench.FrontPixel(TToolBench::Width - 1, TToolBench::Height - 1);
    TToolsPageDriver page{bench};
    auto* light = dynamic_cast<TLightTool*>(page.AddFromGallery(&TLightTool::StaticClass()));
    ASSERT_NE(light, nullptr);
    auto* e = page.Editor<TLightToolEditor>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page.Window);
    ASSERT_TRUE(user.Reach('l', e->TBLeft));
    user.Key(e->TBLeft, Qt::Key_Home);
    ASSERT_TRUE(user.Reach('t', e->TBTop));
    user.Key(e->TBTop, Qt::Key_Home);
    EXPECT_EQ(light->Left(), 0);
    EXPECT_EQ(light->Top(), 0);
    bench.Render();
    EXPECT_EQ(bench.FrontPixel(0, 0), topLeft);
    EXPECT_NE(bench.FrontPixel(TToolBench::Width - 1, TToolBench::Height - 1), bottomRight);
    user.Key(e->TBTop, Qt::Key_End);
    ASSERT_TRUE(user.Reach('l', e->TBLeft));
    user.Key(e->TBLeft, Qt::Key_End);
    EXPECT_EQ(light->Left(), TToolBench::Width);
    EXPECT_EQ(light->Top(), TToolBench::Height);
    bench.Render();
    EXPECT_NE(bench.FrontPixel(0, 0), topLeft);
    // The light stands at the bar's end, one pixel past the corner: darkened by 1 at most.
    const TColor corner = bench.FrontPixel(TToolBench::Width - 1, TToolBench::Height - 1);
    for (const int shift : {0, 8, 16})
        EXPECT_LE(((bottomRight >> shift) & 0xFF) - ((corner >> shift) & 0xFF), 1) << shift;

    ASSERT_TRUE(user.Reach('a', e->TBFactor));
    user.Key(e->TBFactor, Qt::Key_Right);
    EXPECT_EQ(light->Factor(), 11);
    ASSERT_TRUE(user.Reach('s', e->CBStyle));
    user.Key(e->CBStyle, Qt::Key_Down);
    EXPECT_EQ(light->Style(), lsSpotLight);
    ExpectToolRoundTrips(bench, *light);
}

// --- The light over the whole picture, wherever the chart is drawn.

// A picture with 3 bytes a pixel, blue first, as the filter takes it.
std::unique_ptr<TBitmap> Picture24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        uint8_t* row = bitmap->ScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            row[3 * x] = uint8_t(qBlue(c));
            row[3 * x + 1] = uint8_t(qGreen(c));
            row[3 * x + 2] = uint8_t(qRed(c));
        }
    }
    return bitmap;
}
std::unique_ptr<TBitmap> Picture24(const TBitmap& picture) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->Assign(&picture);
    bitmap->SetPixelFormat(pf24bit);
    return bitmap;
}

// The unlit picture with the tool's light over its part r, as the tool lights a chart drawn
// there: the part alone is the picture the light falls on.
void LightPart(TBitmap& picture, const TRect& r, const TLightTool& light) {
    TBitmap part;
    part.SetPixelFormat(pf24bit);
    part.SetSize(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        std::copy_n(picture.ScanLine(r.Top + y) + 3 * r.Left, 3 * r.Width(), part.ScanLine(y));
    TLightFilter filter;
    filter.Assign(light.Filter());
    ApplyToBitmap(filter, part);
    for (int y = 0; y < r.Height(); ++y)
        std::copy_n(part.ScanLine(y), 3 * r.Width(), picture.ScanLine(r.Top + y) + 3 * r.Left);
}

// How the shown picture differs from the expected one; empty when not at all.
std::string Differences(const TBitmap& shown, const TBitmap& expected) {
    const int w = expected.Width(), h = expected.Height();
    if (shown.Width() != w || shown.Height() != h)
        return "a picture of " + std::to_string(shown.Width()) + " x " +
               std::to_string(shown.Height());
    int count = 0, onEdge = 0;
    std::string first;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (std::equal(shown.ScanLine(y) + 3 * x, shown.ScanLine(y) + 3 * x + 3,
                           expected.ScanLine(y) + 3 * x))
                continue;
            if (!count++) first = std::to_string(x) + "," + std::to_string(y);
            onEdge += x == w - 1 || y == h - 1;
        }
    if (!count) return "";
    return std::to_string(count) + " pixels, the first at " + first + ", " +
           std::to_string(onEdge) + " in the last column or row";
}

// A 400 x 300 chart in a shown window with the light on it, on the form or in a panel that shows
// only part of it.
struct TShownLitChart {
    TToolsLibrary Library;
    TForm Form{nullptr};
    TChart* Chart;
    TLightTool* Light;
    explicit TShownLitChart(bool buffered, bool inSmallerPanel = false) {
        Form.SetBounds(100, 50, 420, 320);
        Chart = new TChart(&Form);
        if (inSmallerPanel) {
            auto* panel = new TPanel(&Form);
            panel->SetParent(&Form);
            panel->SetBounds(10, 10, 200, 150);
            Chart->SetParent(panel);
        } else {
            Chart->SetParent(&Form);
        }
        Chart->SetBounds(0, 0, 400, 300);
        Chart->Legend()->SetVisible(false);
        Chart->SetBufferedDisplay(buffered);
        Light = new TLightTool(&Form);
        Light->SetParentChart(Chart);
        Form.Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.Widget()->windowHandle()));
    }
    std::unique_ptr<TBitmap> Shown() {
        Chart->Repaint();
        return Picture24(Chart->Widget()->grab().toImage());
    }
    // The picture the light falls on: the chart shown without it.
    std::unique_ptr<TBitmap> Unlit() {
        Light->SetActive(false);
        auto picture = Shown();
        Light->SetActive(true);
        return picture;
    }
};

// Every pixel of the chart is lit, its last column and row too, drawn into its buffer or
// straight onto the window, in either law, the light in the middle or placed, the chart whole
// on its form or partly hidden by a smaller panel.
TEST(LightTool, LightsEveryPixelOfTheShownChart) {
    const struct {
        bool Buffered;
        TLightStyle Style;
        int Factor, Left, Top;
        bool InSmallerPanel;
    } cases[] = {
        {true, lsLinear, 5, -1, -1, false},      {false, lsLinear, 5, -1, -1, false},
        {true, lsSpotLight, 30, 100, 80, false}, {false, lsSpotLight, 30, 100, 80, false},
        {true, lsLinear, 5, -1, -1, true},       {false, lsLinear, 5, -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Buffered ? "buffered " : "unbuffered ") +
                     (c.Style == lsLinear ? "linear" : "spotlight") +
                     (c.InSmallerPanel ? " in a smaller panel" : ""));
        TShownLitChart chart(c.Buffered, c.InSmallerPanel);
        chart.Light->SetStyle(c.Style);
        chart.Light->SetFactor(c.Factor);
        chart.Light->SetLeft(c.Left);
        chart.Light->SetTop(c.Top);
        const auto expected = chart.Unlit();
        LightPart(*expected, TRect{0, 0, 400, 300}, *chart.Light);
        EXPECT_EQ(Differences(*chart.Shown(), *expected), "");
    }
}

// A picture of the shown chart exported at its size or another is the chart drawn at that size
// with the light over it once: not the window's picture, not lit twice, not left dark.
TEST(LightTool, LightsEveryPixelOfAnExportedPicture) {
    for (const bool buffered : {true, false}) {
        TShownLitChart chart(buffered);
        chart.Shown();
        for (const TSize size : {TSize{400, 300}, TSize{200, 150}}) {
            SCOPED_TRACE(std::string(buffered ? "buffered " : "unbuffered ") +
                         std::to_string(size.cx) + " x " + std::to_string(size.cy));
            TBMPExportFormat format;
            format.Panel = chart.Chart;
            format.Width = size.cx;
            format.Height = size.cy;
            const auto lit = Picture24(*format.Bitmap());
            chart.Light->SetActive(false);
            const auto expected = Picture24(*format.Bitmap());
            chart.Light->SetActive(true);
            LightPart(*expected, TRect{0, 0, size.cx, size.cy}, *chart.Light);
            EXPECT_EQ(Differences(*lit, *expected), "");
        }
    }
}

// An inner chart drawn onto its outer chart is lit where it lies, the whole of it, and the
// outer chart around it is left as it was.
TEST(LightTool, LightsAnInnerChartWhereItIsDrawn) {
    TShownLitChart chart(true);
    chart.Light->SetActive(false);
    auto* subCharts = new TSubChartTool(&chart.Form);
    subCharts->SetParentChart(chart.Chart);
    TInnerChart* inner = subCharts->Charts()->AddChart()->Chart();
    const TRect r{40, 30, 240, 180};
    inner->SetBounds(r.Left, r.Top, r.Width(), r.Height());
    inner->SetColor(clYellow);
    auto* light = new TLightTool(&chart.Form);
    light->SetParentChart(inner);
    light->SetActive(false);
    const auto expected = chart.Shown();
    light->SetActive(true);
    LightPart(*expected, r, *light);
    EXPECT_EQ(Differences(*chart.Shown(), *expected), "");
    // Following the mouse over the inner chart, the light stands under the mouse: at its place
    // in the inner chart's own pixels. It stood at the mouse's place in the outer chart's
    // pixels, off the mouse by the inner chart's corner.
    light->SetActive(false);
    const auto followed = chart.Shown();
    light->SetActive(true);
    light->SetFollowMouse(true);
    TUserInput user;
    user.Move(chart.Chart, QPoint(r.Left + 60, r.Top + 50));
    TLightTool underMouse(nullptr);
    underMouse.Assign(light);
    underMouse.SetLeft(60);
    underMouse.SetTop(50);
    LightPart(*followed, r, underMouse);
    EXPECT_EQ(Differences(*chart.Shown(), *followed), "");
}

}  // namespace

namespace {

// A light placed past the Left/Top edits' range (2000), as a stored chart of 3000 pixels holds
// it: the filter's options show it as held, showing them writes nothing, and Down steps one
// from it.
TEST(LightFilter, ItsOptionsShowALightPastTheEditsRangeAsHeldAndStepFromIt) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 320, 240);
    TLightFilter filter;
    filter.SetLeft(2500);
    filter.SetTop(2200);
    TOptionFormCreator creator(&form);
    creator.Start(&filter);
    creator.SetBuilding(true);
    filter.BuildEditor(creator, nullptr);
    creator.SetBuilding(false);
    form.Show();
    ASSERT_TRUE(TUserInput::Activate(&form));
    std::vector<TEdit*> edits;
    for (int i = 0; i < form.ControlCount(); ++i)
        if (auto* edit = dynamic_cast<TEdit*>(form.Controls(i))) edits.push_back(edit);
    ASSERT_GE(edits.size(), 2u);
    EXPECT_EQ(edits[0]->Text(), "2500");
    EXPECT_EQ(edits[1]->Text(), "2200");
    EXPECT_EQ(filter.Left(), 2500);
    EXPECT_EQ(filter.Top(), 2200);
    TUserInput().Click(edits[0], QPoint(8, edits[0]->Height() / 2));
    ASSERT_TRUE(TUserInput::FocusIn(edits[0]));
    TUserInput::Key(edits[0], Qt::Key_Down);
    TUserInput::Tab(edits[0]);
    EXPECT_EQ(filter.Left(), 2499);
    EXPECT_EQ(edits[0]->Text(), "2499");
    EXPECT_EQ(filter.Top(), 2200);
}

}  // namespace
