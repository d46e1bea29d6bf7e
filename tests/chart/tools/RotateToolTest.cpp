// The rotate tool through the bench's mouse and manual clock: the turn per pixel by speed, the
// angle limits of the normal canvas against a canvas that turns freely, inertia tick by tick
// until it stops, the outline mode's single repaint, the cursor, and its editor and stream.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "chart/editors/pages/View3DPage.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/ResourceRoutines.h"
#include "chart/foundation/TeeCanvas3D.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/tools/view/RotateTool.h"
#include "chart/tools/view/RotateToolEditor.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TrackBar.h"
#include "tests/chart/editors/EditorSteps.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/chart/tools/ToolRoundTrip.h"
#include "tests/chart/tools/ToolsPageDriver.h"
#include "tests/support/ComponentText.h"

namespace {

// A canvas that turns freely, as a 3-D renderer's would.
class TFreeTurningCanvas : public TTeeCanvas3D {
public:
    bool SupportsFreeRotation() override { return true; }
};

struct RotateToolTest : testing::Test {
    TToolBench bench;
    TRotateTool* tool = nullptr;
    TView3DOptions& View() { return *bench.Chart().View3DOptions(); }
    RotateToolTest() {
        bench.AddSeries({{10, 10}, {90, 90}});
        tool = bench.AddTool<TRotateTool>();
    }
    void SetAngles(double rotation, double elevation) {
        View().SetRotationExact(rotation);
        View().SetElevationExact(elevation);
    }
    // A press at (100, 100), one move by (dx, dy), the release there.
    void DragBy(int dx, int dy) {
        bench.Press(100, 100);
        bench.Move(100 + dx, 100 + dy);
        bench.Release(100 + dx, 100 + dy);
    }
};

TEST_F(RotateToolTest, SpeedScalesTheTurnPerPixel) {
    const struct {
        int Speed;
        double Factor;
    } speeds[] = {{0, 0.5}, {50, 1}, {150, 2}, {300, 3.5}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.Speed);
        tool->SetSpeed(s.Speed);
        SetAngles(100, 300);
        DragBy(40, -30);
        EXPECT_NEAR(tool->RotationIncrement(), 40 * 90.0 / TToolBench::Width * s.Factor, 1e-12);
        EXPECT_NEAR(tool->ElevationIncrement(), 30 * 90.0 / TToolBench::Height * s.Factor, 1e-12);
        EXPECT_NEAR(View().RotationExact(), 100 + tool->RotationIncrement(), 1e-9);
        EXPECT_NEAR(View().ElevationExact(), 300 + tool->ElevationIncrement(), 1e-9);
    }
    tool->SetInverted(true);
    tool->SetSpeed(50);
    SetAngles(100, 300);
    DragBy(40, 0);
    EXPECT_NEAR(View().RotationExact(), 100 - 9, 1e-9);
    EXPECT_FALSE(View().Orthogonal());
    EXPECT_TRUE(bench.Chart().View3D());
}

TEST_F(RotateToolTest, AngleLimitsOnTheNormalAndTheFreeCanvas) {
    const struct {
        bool Free;
        double Rotation, Elevation;
        int Dx, Dy;
        double NewRotation, NewElevation;
    } cases[] = {
        // The normal canvas: rotation wraps, elevation stays within 270..360.
        {false, 350, 350, 80, -200, 350 + 18 - 360, 360},
        {false, 5, 290, -80, 200, 5 - 18 + 360, 270},
        // A canvas turning freely wraps both.
        {true, 350, 350, 80, -200, 350 + 18 - 360, 350 + 60 - 360},
        {true, 5, 10, -80, 200, 5 - 18 + 360, 10 - 60 + 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Free << " " << c.Rotation << " " << c.Elevation);
        if (c.Free) bench.Chart().ReplaceCanvas(std::make_unique<TFreeTurningCanvas>());
        SetAngles(c.Rotation, c.Elevation);
        DragBy(c.Dx, c.Dy);
        EXPECT_NEAR(View().RotationExact(), c.NewRotation, 1e-9);
        EXPECT_NEAR(View().ElevationExact(), c.NewElevation, 1e-9);
    }
    // One style turns only its own angle.
    tool->SetStyle(rsElevation);
    SetAngles(100, 300);
    DragBy(40, -30);
    EXPECT_EQ(View().RotationExact(), 100);
    EXPECT_NE(View().ElevationExact(), 300);
}

// A fast fling (the mouse held, so its moves arrive from beyond the chart too) turns by more than
// a whole turn in one move at the higher speeds: the view must still hold an angle of one turn,
// as the 3-D page shows and edits it (0..360), whichever way and on either canvas.
// Taking a single 360 off would leave 595 or -575 degrees: the page's bar shows 360 or 0 and its
// first key turns the chart to another view.
TEST_F(RotateToolTest, AFlingPastAWholeTurnLeavesAnAngleThe3DPageShows) {
    const struct {
        bool Free;
        int Speed, Dx;
    } cases[] = {{false, 300, 1200}, {false, 300, -1200}, {true, 300, 1200}, {true, 300, -1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Free ? "free canvas" : "normal canvas") << ", speed "
                                        << c.Speed << ", moved " << c.Dx);
        if (c.Free) bench.Chart().ReplaceCanvas(std::make_unique<TFreeTurningCanvas>());
        tool->SetSpeed(c.Speed);
        tool->SetInertia(90);
        SetAngles(10, 345);
        const double turn = c.Dx * 90.0 / TToolBench::Width * ((c.Speed - 50) * 0.01 + 1);
        DragBy(c.Dx, 0);
        const double drawn = std::fmod(std::fmod(10 + turn, 360) + 360, 360);
        const double rotation = View().RotationExact();
        EXPECT_TRUE(rotation >= 0 && rotation <= 360) << rotation;
        EXPECT_NEAR(std::fmod(std::fmod(rotation, 360) + 360, 360), drawn, 1e-9);
        TComponent owner(nullptr);
        auto* page = new TFormTee3D(&owner, &bench.Chart());
        page->Show();
        EXPECT_EQ(page->SBRotation->Position(), View().Rotation());
        // The turn carried on by inertia steps by as much again, and stays within the turn too.
        ASSERT_TRUE(tool->Turning());
        bench.Clock.Advance(1);
        EXPECT_TRUE(View().RotationExact() >= 0 && View().RotationExact() <= 360)
            << View().RotationExact();
    }
}

TEST_F(RotateToolTest, InertiaSlowsDownAtEachDrawingAndStops) {
    tool->SetInertia(50);
    SetAngles(100, 300);
    bench.Render();
    DragBy(40, 0);
    ASSERT_TRUE(tool->Turning());
    // Each drawing event takes (100 - Inertia) per mille off the turn.
    double increment = tool->RotationIncrement();
    tool->ChartDrawEvent(cteAfterDraw);
    EXPECT_NEAR(tool->RotationIncrement(), increment * 0.95, 1e-12);
    increment = tool->RotationIncrement();
    int ticks = 0;
    while (tool->Turning() && ticks < 1000) {
        const double before = View().RotationExact();
        bench.Clock.Advance(1);
        ++ticks;
        // Each tick turns by the increment left; each drawing pass slows it down.
        double turned = View().RotationExact() - before;
        if (turned < -180) turned += 360;
        EXPECT_NEAR(turned, increment, 1e-9) << ticks;
        bench.Render();
        EXPECT_LT(std::fabs(tool->RotationIncrement()), std::fabs(increment)) << ticks;
        increment = tool->RotationIncrement();
    }
    EXPECT_FALSE(tool->Turning());
    EXPECT_GT(ticks, 10);
    EXPECT_LE(std::fabs(tool->RotationIncrement()), 0.01);
    const double still = View().RotationExact();
    bench.Clock.Advance(100);
    EXPECT_EQ(View().RotationExact(), still);

    // Without inertia the view stops with the mouse.
    tool->SetInertia(0);
    DragBy(40, 0);
    EXPECT_FALSE(tool->Turning());
    const double stopped = View().RotationExact();
    bench.Clock.Advance(100);
    EXPECT_EQ(View().RotationExact(), stopped);
}

// A speed and an inertia from a file beyond the form's ranges turn the view no faster than the
// fastest the form gives, and a turn never gathers speed by itself: the angles stay within a
// circle.
TEST_F(RotateToolTest, SpeedAndInertiaFromAFileAreHeldToTheFormsRanges) {
    std::string text = StreamText(*tool);
    text.insert(text.find('\n') + 1, "  Inertia = 1000\n  Speed = 100000\n");
    ReadText(text, *tool);
    SetAngles(100, 300);
    bench.Render();
    DragBy(40, 0);
    const double first = tool->RotationIncrement();
    EXPECT_NEAR(first, 40 * 90.0 / TToolBench::Width * 3.5, 1e-12);
    for (int tick = 0; tick < 200 && tool->Turning(); ++tick) {
        bench.Clock.Advance(1);
        bench.Render();
        ASSERT_LE(std::fabs(tool->RotationIncrement()), std::fabs(first)) << tick;
        ASSERT_GE(View().RotationExact(), 0) << tick;
        ASSERT_LE(View().RotationExact(), 360) << tick;
    }
}

TEST_F(RotateToolTest, OutlineModeRepaintsOnceAtTheRelease) {
    bench.Render();
    // A hidden pen: the chart keeps repainting itself as the view turns.
    bench.Press(100, 100);
    bench.Move(110, 100);
    EXPECT_TRUE(bench.Chart().AutoRepaint());
    bench.Release(110, 100);

    // A visible pen: repaints are held back while the outline moves, and the release gives
    // one.
    tool->Pen()->SetVisible(true);
    bench.Press(100, 100);
    for (int x = 105; x <= 120; x += 5) {
        bench.Move(x, 100);
        EXPECT_FALSE(bench.Chart().AutoRepaint());
    }
    const int64_t before = bench.Chart().Invalidations;
    bench.Release(120, 100);
    EXPECT_TRUE(bench.Chart().AutoRepaint());
    EXPECT_EQ(bench.Chart().Invalidations, before + 1);
}

// A flat chart turned with the outline shown: the outline shows from the first move, as on a
// chart already seen in 3-D (on the flat chart's projection its box was drawn flat, twice over).
TEST_F(RotateToolTest, TheOutlineShowsWhenAFlatChartIsTurned) {
    for (const bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "flat" : "in 3-D");
        bench.Chart().SetView3D(!flat);
        tool->Pen()->SetVisible(true);
        tool->Pen()->SetColor(TColor(0x00C000));
        bench.Render();
        bench.Press(100, 100);
        bench.Move(130, 90);
        int outline = 0;
        for (int y = 0; y < TToolBench::Height; ++y)
            for (int x = 0; x < TToolBench::Width; ++x)
                outline += bench.FrontPixel(x, y) == TColor(0x00C000);
        EXPECT_GT(outline, 200);
        bench.Release(130, 90);
    }
}

// A tool switched off gets no more mouse events nor drawings: switched off while held in the
// outline mode, the chart repaints itself again and the cursor comes back; switched off while
// turning by inertia, the view stops (it turned on without end, never slowed by a drawing).
TEST_F(RotateToolTest, SwitchedOffWhileHeldOrTurningItLetsGo) {
    Screen()->SetCursor(crDefault);
    tool->Pen()->SetVisible(true);
    bench.Render();
    bench.Press(100, 100);
    bench.Move(110, 100);
    ASSERT_FALSE(bench.Chart().AutoRepaint());
    tool->SetActive(false);
    bench.Release(110, 100);
    EXPECT_TRUE(bench.Chart().AutoRepaint());
    EXPECT_EQ(Screen()->Cursor(), crDefault);

    tool->SetActive(true);
    tool->Pen()->SetVisible(false);
    tool->SetInertia(50);
    DragBy(40, 0);
    ASSERT_TRUE(tool->Turning());
    tool->SetActive(false);
    const double at = View().RotationExact();
    for (int tick = 0; tick < 50; ++tick) {
        bench.Clock.Advance(1);
        bench.Render();
    }
    EXPECT_EQ(View().RotationExact(), at);
}

TEST_F(RotateToolTest, OnlyItsButtonTurnsAndTheCursorComesBack) {
    SetAngles(100, 300);
    Screen()->SetCursor(crDefault);
    bench.Press(100, 100, mbRight);
    EXPECT_FALSE(tool->Dragging());
    bench.Move(140, 100);
    bench.Release(140, 100, mbRight);
    EXPECT_EQ(View().RotationExact(), 100);

    int rotated = 0;
    tool->OnRotate = [&](TObject*) { ++rotated; };
    bench.Press(100, 100);
    EXPECT_EQ(Screen()->Cursor(), crTeeHand);
    bench.Move(110, 100);
    bench.Move(120, 100);
    bench.Release(120, 100);
    EXPECT_EQ(rotated, 2);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
}

TEST(RotateToolEditing, FromTheGalleryEditedAndStreamed) {
    TToolBench bench;
    TToolsPageDriver page{bench};
    auto* tool = dynamic_cast<TRotateTool*>(page.AddFromGallery(&TRotateTool::StaticClass()));
    ASSERT_NE(tool, nullptr);
    auto* editor = page.Editor<TRotateToolEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->CBButton->ItemIndex(), 0);
    RunSteps({
        {"inverted", [&] { TToolsPageDriver::Click(editor->CBInverted); },
         [&] { return tool->Inverted(); }},
        {"elevation only", [&] { Choose(editor->CBStyle, 2); },
         [&] { return tool->Style() == rsElevation; }},
        {"the middle button is the second item", [&] { Choose(editor->CBButton, 1); },
         [&] { return tool->Button() == mbMiddle; }},
        {"the right button the third", [&] { Choose(editor->CBButton, 2); },
         [&] { return tool->Button() == mbRight; }},
        {"speed", [&] { editor->ESpeed->SetText("150"); }, [&] { return tool->Speed() == 150; }},
        {"inertia", [&] { editor->SBInertia->SetPosition(30); },
         [&] { return tool->Inertia() == 30; }},
    });
    ExpectToolRoundTrips(bench, *tool);
}

}  // namespace
