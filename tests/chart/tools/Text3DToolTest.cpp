// The 3-D text tool: the glyph outlines of its text as polygons (holes found), filled on the
// chart, turned with the chart's projection and by its own extra rotation, streamed, and its
// editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/PointRoutines.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/sources/ChartImage.h"
#include "chart/tools/view/GlyphPolygons.h"
#include "chart/tools/view/Text3DEditor.h"
#include "chart/tools/view/Text3DTool.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Path.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/TrackBar.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ColourDrawn.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolEditorLoad.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"

namespace {

constexpr TColor Red = TColor(0x0000FF);
constexpr TColor Blue = TColor(0xFF0000);

TText3DTool* AddText(TToolBench& bench, const std::string& text) {
    auto* tool = bench.AddTool<TText3DTool>();
    tool->Font()->SetName("DejaVu Sans");
    tool->Font()->SetSize(40);
    tool->Brush()->SetColor(Red);
    tool->SetText(text);
    tool->Position()->SetX(100);
    tool->Position()->SetY(80);
    return tool;
}

TRect BoundsOfAll(const TGlyphPolygons& polygons) {
    TRect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const auto& polygon : polygons)
        for (const TPoint& p : polygon)
            r = TRect{std::min(r.Left, p.X), std::min(r.Top, p.Y), std::max(r.Right, p.X),
                      std::max(r.Bottom, p.Y)};
    return r;
}

// The box of the pixels of one colour on the bench's picture; empty when there are none.
TRect BoundsOfColor(TToolBench& bench, TColor color) {
    TRect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int y = 0; y < TToolBench::Height; ++y)
        for (int x = 0; x < TToolBench::Width; ++x)
            if (bench.FrontPixel(x, y) == color)
                r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                          std::max(r.Bottom, y + 1)};
    return r.Left == INT32_MAX ? TRect{} : r;
}

TEST(GlyphPolygons, APathSplitsIntoOnePolygonAContour) {
    const std::vector<TPoint> points = {{0, 0},   {10, 0},  {10, 10}, {0, 0}, {0, 0},
                                        {20, 20}, {30, 20}, {20, 20}, {5, 5}};
    const std::vector<uint8_t> types = {PT_MOVETO,
                                        PT_LINETO,
                                        PT_LINETO,
                                        PT_LINETO,
                                        PT_LINETO | PT_CLOSEFIGURE,
                                        PT_MOVETO,
                                        PT_BEZIERTO,
                                        PT_LINETO | PT_CLOSEFIGURE,
                                        PT_CLOSEFIGURE};
    TGlyphPolygons polygons;
    ASSERT_TRUE(SplitPathIntoPolygons(points, types, polygons));
    // Ends back at the start are dropped, but a polygon keeps two points.
    EXPECT_EQ(polygons, (TGlyphPolygons{{{0, 0}, {10, 0}, {10, 10}}, {{20, 20}, {30, 20}}}));

    // A point of an unknown kind, or one before any move-to, ends the splitting.
    EXPECT_FALSE(SplitPathIntoPolygons(points, std::vector<uint8_t>{PT_MOVETO, 9}, polygons));
    EXPECT_FALSE(SplitPathIntoPolygons(points, std::vector<uint8_t>{PT_LINETO}, polygons));
}

TEST(Text3DTool, TheLetterOIsARingOfTwoClosedContoursWithinTheTextsBox) {
    TToolBench bench;
    TText3DTool* tool = AddText(bench, "O");
    tool->Font()->OutLine()->SetColor(Blue);
    bench.Render();
    const TGlyphPolygons& polygons = tool->Polygons();
    ASSERT_EQ(polygons.size(), 2u);
    ASSERT_EQ(std::count(tool->Holes().begin(), tool->Holes().end(), true), 1);
    const size_t hole = tool->Holes()[0] ? 0 : 1;
    const std::vector<TPoint>& outerContour = polygons[1 - hole];
    const std::vector<TPoint>& innerContour = polygons[hole];
    EXPECT_TRUE(PolygonInsidePolygon(innerContour, outerContour));

    // The box the tool's font gives the text, written at the tool's position.
    TBitmap measure;
    measure.SetSize(1, 1);
    measure.Canvas()->Font()->Assign(tool->Font());
    const int width = measure.Canvas()->TextWidth("O");
    const int height = measure.Canvas()->TextHeight("O");
    for (const auto& polygon : polygons) {
        ASSERT_GE(polygon.size(), 3u);
        // A flattened closed contour: no long jump back from its last point to its first.
        const TPoint a = polygon.front(), b = polygon.back();
        EXPECT_LE(std::abs(a.X - b.X) + std::abs(a.Y - b.Y), height / 4);
        for (const TPoint& p : polygon) {
            EXPECT_GE(p.X, 100);
            EXPECT_LE(p.X, 100 + width);
            EXPECT_GE(p.Y, 80);
            EXPECT_LE(p.Y, 80 + height);
        }
    }
    // The ring is filled, the hole is not, and both contours are outlined.
    const TRect outer = BoundsOfAll({outerContour});
    const TRect inner = BoundsOfAll({innerContour});
    const int midY = (inner.Top + inner.Bottom) / 2;
    EXPECT_EQ(bench.FrontPixel((outer.Left + inner.Left) / 2, midY), Red);
    EXPECT_NE(bench.FrontPixel((inner.Left + inner.Right) / 2, midY), Red);
    EXPECT_EQ(bench.FrontPixel(outerContour[0].X, outerContour[0].Y), Blue);
    EXPECT_EQ(bench.FrontPixel(innerContour[0].X, innerContour[0].Y), Blue);
}

TEST(Text3DTool, EmptyTextDrawsNothingAndAnAngleOf90RunsTheTextUpwards) {
    TToolBench bench;
    bench.Render();
    const std::vector<uint8_t> plain = bench.FrontPixels();
    TText3DTool* tool = AddText(bench, "");
    bench.Render();
    EXPECT_TRUE(tool->Polygons().empty());
    EXPECT_EQ(bench.FrontPixels(), plain);

    tool->SetText("IIII");
    bench.Render();
    const TRect flat = BoundsOfAll(tool->Polygons());
    EXPECT_GT(flat.Right - flat.Left, flat.Bottom - flat.Top);
    tool->SetAngle(90);
    bench.Render();
    const TRect upwards = BoundsOfAll(tool->Polygons());
    EXPECT_GT(upwards.Bottom - upwards.Top, upwards.Right - upwards.Left);
    EXPECT_LT(upwards.Top, 80 - (flat.Right - flat.Left) / 2);
    EXPECT_LT(BoundsOfColor(bench, Red).Top, 80);

    // Two lines: the second one a line of the chart's canvas lower.
    tool->SetAngle(0);
    tool->SetText(std::string("I") + LineSeparator + "I");
    bench.Render();
    ASSERT_EQ(tool->Polygons().size(), 2u);
    EXPECT_EQ(BoundsOfAll({tool->Polygons()[1]}).Top,
              BoundsOfAll({tool->Polygons()[0]}).Top + TToolBench::LineHeight);
}

// A chart drawn somewhere else than at its own place (a chart picture drawn into a box of a
// page) shows its 3-D text at the same place in what it draws, as its annotations are. The
// text's position was taken as a place on the page itself: the text landed near the page's
// corner, outside the chart.
TEST(Text3DTool, TheTextFollowsThePlaceTheChartIsDrawnAt) {
    TToolsLibrary library;
    TChartImage picture;
    picture.SetWidth(300);
    picture.SetHeight(200);
    auto* tool = new TText3DTool(picture.Chart());
    tool->SetParentChart(picture.Chart());
    tool->Font()->SetName("DejaVu Sans");
    tool->Font()->SetSize(40);
    tool->Brush()->SetColor(Red);
    tool->SetText("IIII");
    tool->Position()->SetX(100);
    tool->Position()->SetY(80);
    const auto redBox = [](TBitmap& bitmap) { return ColourDrawn(bitmap, Red); };
    TBitmap home(300, 200);
    home.Canvas()->StretchDraw(TRect{0, 0, 300, 200}, &picture);
    const TRect atHome = redBox(home);
    ASSERT_LT(atHome.Left, atHome.Right);
    TBitmap page(500, 400);
    page.Canvas()->StretchDraw(TRect{60, 40, 360, 240}, &picture);
    EXPECT_EQ(redBox(page),
              (TRect{atHome.Left + 60, atHome.Top + 40, atHome.Right + 60, atHome.Bottom + 40}));
}

TEST(Text3DTool, TheExtraRotationTurnsOnlyTheText) {
    TToolBench bench;
    bench.Chart().SetView3D(true);
    bench.Chart().View3DOptions()->SetOrthogonal(false);
    bench.Chart().View3DOptions()->SetRotation(300);
    TText3DTool* tool = AddText(bench, "H");
    tool->Font()->OutLine()->SetVisible(false);
    tool->Position()->SetZ(20);
    bench.Render();
    const TRect plain = BoundsOfColor(bench, Red);
    ASSERT_FALSE(plain.IsEmpty());
    TCanvas3D& canvas = *bench.Chart().Canvas3D();
    const TPoint projected = canvas.ProjectPoint(100, 80, 20);

    tool->Rotation()->SetX(30);
    bench.Render();
    const TRect turned = BoundsOfColor(bench, Red);
    EXPECT_NE(turned, plain);
    // The chart's view and its projection are as they were.
    EXPECT_EQ(bench.Chart().View3DOptions()->Rotation(), 300);
    EXPECT_EQ(canvas.ProjectPoint(100, 80, 20), projected);

    // The same picture of the text as a chart turned 30 degrees further.
    tool->Rotation()->SetX(0);
    bench.Chart().View3DOptions()->SetRotation(330);
    bench.Render();
    EXPECT_EQ(BoundsOfColor(bench, Red), turned);
}

// The shadow lies its sizes right of and below the text on the screen, in a flat chart as in a
// turned, tilted or zoomed view.
TEST(Text3DTool, TheShadowIsTheTextMovedOnTheScreenInTheShadowsColour) {
    struct TView {
        const char* Name;
        bool View3D;
        bool Orthogonal;
        int Rotation;
        int Elevation;
        int Tilt;
        int Zoom;
    };
    const TView views[] = {
        {"flat", false, true, 345, 345, 0, 100},
        {"turned in perspective", true, false, 300, 340, 0, 100},
        {"turned and tilted", true, false, 320, 350, 20, 100},
        {"orthogonal, zoomed", true, true, 345, 345, 0, 180},
    };
    for (const TView& v : views) {
        SCOPED_TRACE(v.Name);
        TToolBench bench;
        bench.Chart().SetView3D(v.View3D);
        TView3DOptions& view = *bench.Chart().View3DOptions();
        view.SetOrthogonal(v.Orthogonal);
        view.SetRotation(v.Rotation);
        view.SetElevation(v.Elevation);
        view.SetTilt(v.Tilt);
        view.SetZoom(v.Zoom);
        TText3DTool* tool = AddText(bench, "I");
        tool->Position()->SetX(160);
        tool->Font()->OutLine()->SetVisible(false);
        bench.Render();
        const TRect text = BoundsOfColor(bench, Red);
        ASSERT_FALSE(text.IsEmpty());
        const TPoint projected = bench.Chart().Canvas3D()->ProjectPoint(160, 80, 0);

        tool->Font()->Shadow()->SetVisible(true);
        tool->Font()->Shadow()->SetColor(Blue);
        tool->Font()->Shadow()->SetHorizSize(6);
        tool->Font()->Shadow()->SetVertSize(4);
        bench.Render();
        const TRect shadow = BoundsOfColor(bench, Blue);
        // The text covers the shadow's upper left; what shows of it lies right of and below.
        EXPECT_EQ(shadow.Right, text.Right + 6);
        EXPECT_EQ(shadow.Bottom, text.Bottom + 4);
        // The text stays where it was, and so does the view for what is drawn after it.
        EXPECT_EQ(BoundsOfColor(bench, Red), text);
        EXPECT_EQ(bench.Chart().Canvas3D()->ProjectPoint(160, 80, 0), projected);
    }
}

TEST(Text3DTool, StreamsAndItsEditorLoadsWithoutChangingTheChart) {
    TToolBench bench;
    TText3DTool* tool = AddText(bench, std::string("Up") + LineSeparator + "Down");
    tool->SetAngle(12.5);
    tool->Position()->SetZ(7);
    tool->Rotation()->SetX(30);
    tool->Rotation()->SetY(-10);
    tool->Rotation()->SetZ(5);
    ExpectToolRoundTrips(bench, *tool);

    TComponent owner(nullptr);
    auto* editor = ShowToolEditor<TText3DEditor>(bench, *tool, owner);
    EXPECT_EQ(editor->MemoText->Lines()->Count(), 2);
    EXPECT_EQ(editor->UDLeft->Position(), 100);
    EXPECT_EQ(editor->UDZ->Position(), 7);
    EXPECT_EQ(editor->TBRotation->Position(), 30);
    EXPECT_EQ(editor->LTilt->Caption(), "5");
    // The memo's lines become the tool's text, separated as the chart separates lines.
    editor->MemoText->Lines()->SetText("A\r\nB");
    EXPECT_EQ(tool->Text(), std::string("A") + LineSeparator + "B" + LineSeparator);
    editor->TBElevation->SetPosition(40);
    EXPECT_EQ(tool->Rotation()->Y(), 40);
    EXPECT_EQ(editor->LElevation->Caption(), "40");
}

// The tool's outline starts white and shown; set to a new outline's black and hidden, it is saved
// so, though a font's outline is otherwise written only when it differs from a new one.
TEST(Text3DTool, AnOutlineSetToANewOutlinesValuesComesBackSo) {
    TToolBench bench;
    TText3DTool* tool = AddText(bench, "O");
    tool->Font()->OutLine()->SetVisible(false);
    tool->Font()->OutLine()->SetColor(clBlack);
    ExpectToolRoundTrips(bench, *tool);
    TComponent owner(nullptr);
    auto* read = dynamic_cast<TText3DTool*>(ReadBackTool(bench, *tool, true, owner));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->Font()->OutLine()->Visible());
    EXPECT_EQ(read->Font()->OutLine()->Color(), clBlack);
}

TEST(Text3DTool, TheGalleryMakesOneAndThePageShowsItsEditor) {
    TToolBench bench;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TText3DTool*>(page.AddFromGallery(&TText3DTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    EXPECT_NE(page.Editor<TText3DEditor>(), nullptr);
}

// The editor on the tools page, driven with keys and clicks: the text typed, the place typed
// and stepped by the arrow keys, the angles moved by the keys; the text is drawn where the form
// put it, and the form shown again shows what the tool holds.
TEST(Text3DTool, ItsEditorDrivenWithKeysMovesTheText) {
    TToolBench bench;
    auto page = std::make_unique<TToolsPageDriver>(bench);
    auto* tool = dynamic_cast<TText3DTool*>(page->AddFromGallery(&TText3DTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    tool->Font()->SetName("DejaVu Sans");
    tool->Font()->OutLine()->SetVisible(false);
    tool->Brush()->SetColor(Red);
    auto* e = page->Editor<TText3DEditor>();
    ASSERT_NE(e, nullptr);
    TFormKeys user(&page->Window);
    RunSteps({
        {"the text typed",
         [&] {
             ASSERT_TRUE(user.Reach('t', e->MemoText));
             user.Type(e->MemoText, "I");
         },
         // The memo's last line break is kept as a separator, which ends the last line.
         [&] { return tool->Text() == std::string("I") + LineSeparator; }},
        {"left typed",
         [&] {
             user.Page(e->TabPosition);
             ASSERT_TRUE(user.Reach('l', e->ECustLeft));
             user.Type(e->ECustLeft, "120");
         },
         [&] { return tool->Position()->X() == 120; }},
        {"and a step up by the arrow key", [&] { user.Key(e->ECustLeft, Qt::Key_Up); },
         [&] { return tool->Position()->X() == 125 && e->ECustLeft->Text() == "125"; }},
        {"top typed",
         [&] {
             ASSERT_TRUE(user.Reach('t', e->ECustTop));
             user.Type(e->ECustTop, "60");
         },
         [&] { return tool->Position()->Y() == 60; }},
        {"depth typed",
         [&] {
             ASSERT_TRUE(user.Reach('z', e->Edit1));
             user.Type(e->Edit1, "-15");
         },
         [&] { return tool->Position()->Z() == -15; }},
    });
    bench.Render();
    const TRect at = BoundsOfColor(bench, Red);
    ASSERT_FALSE(at.IsEmpty());
    // The glyph starts a little right of its origin, and below it by the font's ascent gap.
    EXPECT_GE(at.Left, 125);
    EXPECT_LT(at.Left, 125 + 10);
    EXPECT_GE(at.Top, 60);
    EXPECT_LT(at.Top, 60 + 20);
    // Ten pixels further by the keys, the text moves ten pixels.
    ASSERT_TRUE(user.Reach('l', e->ECustLeft));
    user.Key(e->ECustLeft, Qt::Key_Up);
    user.Key(e->ECustLeft, Qt::Key_Up);
    bench.Render();
    EXPECT_EQ(BoundsOfColor(bench, Red), (TRect{at.Left + 10, at.Top, at.Right + 10, at.Bottom}));

    // The angles by the keys on the focused bars: a step, the far end, and back.
    user.Page(e->TabRotation);
    e->TBElevation->Widget()->setFocus();
    user.Key(e->TBElevation, Qt::Key_Right);
    EXPECT_EQ(tool->Rotation()->Y(), 1);
    EXPECT_EQ(e->LElevation->Caption(), "1");
    e->TBTilt->Widget()->setFocus();
    user.Key(e->TBTilt, Qt::Key_End);
    EXPECT_EQ(tool->Rotation()->Z(), 360);
    EXPECT_EQ(e->LTilt->Caption(), "360");
    user.Key(e->TBTilt, Qt::Key_Home);
    EXPECT_EQ(tool->Rotation()->Z(), 0);

    // Shown again, the form shows what the tool holds.
    page.reset();
    page = std::make_unique<TToolsPageDriver>(bench);
    page->Page->SelectTool(tool);
    e = page->Editor<TText3DEditor>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->MemoText->Lines()->Count(), 1);
    EXPECT_EQ(e->ECustLeft->Text(), "135");
    EXPECT_EQ(e->ECustTop->Text(), "60");
    EXPECT_EQ(e->Edit1->Text(), "-15");
    EXPECT_EQ(e->TBElevation->Position(), 1);
    EXPECT_EQ(e->LElevation->Caption(), "1");
    ExpectToolRoundTrips(bench, *tool);
}

// A text with every setting away from its default, filled with its brush or with the font's
// gradient: cloned on the Tools page, and saved and read back in either form, it draws the same
// pixels as the original. The brush (red here, white when new) was not saved: read back, the
// text filled white.
TEST(Text3DTool, ACopyClonedOrSavedAndReadBackDrawsTheSamePixels) {
    for (const int variant : {0, 1}) {
        SCOPED_TRACE(variant == 0 ? "filled with the brush" : "filled with a gradient");
        TToolBench bench;
        bench.Chart().SetView3D(true);
        bench.Chart().View3DOptions()->SetOrthogonal(false);
        bench.Chart().View3DOptions()->SetRotation(330);
        TText3DTool* tool = AddText(bench, std::string("Og") + LineSeparator + "Q");
        tool->SetAngle(17.5);
        tool->Position()->SetZ(12);
        tool->Rotation()->SetX(20);
        tool->Rotation()->SetY(15);
        tool->Rotation()->SetZ(7);
        tool->Font()->SetColor(Blue);
        tool->Font()->OutLine()->SetColor(clGreen);
        tool->Font()->OutLine()->SetWidth(2);
        tool->Font()->Shadow()->SetVisible(true);
        tool->Font()->Shadow()->SetColor(clGray);
        tool->Font()->Shadow()->SetHorizSize(4);
        tool->Font()->Shadow()->SetVertSize(3);
        if (variant == 1) {
            tool->Font()->Gradient()->SetVisible(true);
            tool->Font()->Gradient()->SetStartColor(clYellow);
            tool->Font()->Gradient()->SetEndColor(clFuchsia);
        }
        bench.Render();
        const std::vector<uint8_t> original = bench.FrontPixels();
        TToolsPageDriver page{bench};
        page.Page->SelectTool(tool);
        TToolsPageDriver::Click(page.Page->BClone);
        auto* copy = dynamic_cast<TText3DTool*>(page.Page->SelectedTool());
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy, tool);
        tool->SetActive(false);
        bench.Render();
        EXPECT_TRUE(bench.FrontPixels() == original) << "clone";
        // Saved and read back: the copy takes what the chart read holds.
        for (const bool asText : {true, false}) {
            TComponent owner(nullptr);
            TChart* read = ReadBackChart(bench, asText, owner);
            auto* back = dynamic_cast<TText3DTool*>(read->Tools()[read->Tools().Count() - 1]);
            ASSERT_NE(back, nullptr);
            copy->Assign(back);
            bench.Render();
            EXPECT_TRUE(bench.FrontPixels() == original) << (asText ? "text" : "binary");
        }
    }
}

}  // namespace
