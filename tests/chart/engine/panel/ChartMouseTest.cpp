// The chart under the mouse, by calling its mouse handlers: the zoom rectangle and its minimum
// size, zooming and undoing by drag direction, panning and the wheel, one undo after any number
// of zooms and pans (also after panning beyond the kept range, and after custom axes came or
// went), and the order in which tools and handlers are told of a click.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/ZoomPanning.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/LabelHostStub.h"

namespace {

// The mouse handlers in reach, and synchronous repaints counted instead of drawn.
class TMouseChart : public TChart {
public:
    using TChart::DoMouseWheelDown;
    using TChart::DoMouseWheelUp;
    using TChart::MouseDown;
    using TChart::MouseMove;
    using TChart::MouseUp;
    using TChart::MouseWheel;
    using TChart::TChart;
    // Forwards each repaint the chart asks for to OnRepaint, so a hook can read the axes at every
    // animation frame without drawing anything; with no hook set a repaint does nothing.
    void Repaint() override {
        if (OnRepaint) OnRepaint();
    }
    // Empty by default; hooks that capture locals by reference must be cleared before those locals
    // go out of scope.
    std::function<void()> OnRepaint;
};

// A point is hit within three pixels of where it is drawn.
class TClickSeries : public TTestSeries {
public:
    using TTestSeries::TTestSeries;
    // Scans the points in index order and returns the first whose drawn pixel is within 3 pixels
    // on both axes, a square box rather than a circle, or -1 when none is. For example, a press at
    // PointXPixel(5) + 3, PointYPixel(5) - 3 hits point 5, but one pixel further does not. Pixel
    // positions come from the last drawing.
    int ValueIndexAt(int x, int y) override {
        for (int i = 0; i < Count(); ++i)
            if (std::abs(PointXPixel(i) - x) <= 3 && std::abs(PointYPixel(i) - y) <= 3) return i;
        return -1;
    }
};

// Writes down the mouse and wheel events it gets; may take them for itself.
class TLogTool : public TTeeCustomTool {
public:
    explicit TLogTool(TComponent* owner) : TTeeCustomTool(owner) {}
    // Logs the event kind as a number. The tool test shows a drag is told as 0 for the press, 1
    // for each move and 2 for the release. When Takes is set, it sets the chart's cancel flag,
    // which keeps later tools and the chart's own handling from acting on that event.
    void ChartMouseEvent(TChartMouseEvent kind, TMouseButton, TShiftState, int, int) override {
        Log->push_back("tool " + std::to_string(int(kind)));
        if (Takes) ParentChart()->SetCancelMouse(true);
    }
    // Logs the wheel kind and delta but ignores Takes, so a wheel event is never claimed here.
    void ChartWheelEvent(int kind, int delta, int, int) override {
        Log->push_back("wheel " + std::to_string(kind) + " " + std::to_string(delta));
    }
    // Must point at a live vector before the tool gets any event, since both handlers write
    // through it unchecked.
    std::vector<std::string>* Log = nullptr;
    bool Takes = false;
};

// Integer midpoint, truncated: Left 10 and Right 15 give 12.
TPoint Centre(const TRect& r) { return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

class ChartMouseTest : public ::testing::Test {
protected:
    // The canvas is replaced and the bounds set before the first Draw. Chart rectangle, axis
    // scales and point pixels all come from the last drawing, and tests read them right after
    // SetUp.
    void SetUp() override {
        RegisterTestChartClasses();
        auto canvas = std::make_unique<TFixedMetricsCanvas>();
        canvas->SetBufferedDisplay(false);
        Chart->ReplaceCanvas(std::move(canvas));
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(false);
        Chart->Legend()->SetVisible(false);
        A = NewSeries("A", 0);
        Draw();
    }
    // Adds the series before its points. Each series gets 11 points with x 0..10 and y = 10x +
    // offset, so A (offset 0) runs 0..100 and B (offset 5) runs 5..105. The series is owned by
    // Form.
    TClickSeries* NewSeries(const std::string& name, double offset) {
        auto* s = new TClickSeries(&Form);
        s->SetName(name);
        Chart->AddSeries(s);
        for (int i = 0; i <= 10; ++i) s->AddXYPoint(i, 10 * i + offset);
        return s;
    }
    // Draws into a throwaway bitmap of the chart's own size; only the chart's state after the
    // drawing matters.
    void Draw() {
        TBitmap target(400, 300);
        Chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
    }
    // Press, one move to the integer midpoint, one to the end, then release. The two moves are why
    // each pan raises OnScroll twice. For example, (100,80) to (160,140) passes through (130,110).
    void Drag(TMouseButton button, TPoint from, TPoint to) {
        Chart->MouseDown(button, {}, from.X, from.Y);
        Chart->MouseMove({}, (from.X + to.X) / 2, (from.Y + to.Y) / 2);
        Chart->MouseMove({}, to.X, to.Y);
        Chart->MouseUp(button, {}, to.X, to.Y);
    }
    // A point well inside the plot, away from the series' line.
    TPoint Inside() const {
        // Lies 40 pixels in from the plot's top-left corner. Because A rises from bottom-left to
        // top-right, this point stays clear of its line. It needs a prior Draw.
        const TRect& r = Chart->ChartRect();
        return TPoint{r.Left + 40, r.Top + 40};
    }
    struct TLimits {
        double Min, Max;
        bool Automatic;
    };
    // Snapshot of an axis' limits and automatic flag, taken to compare against after zooms and
    // undos.
    static TLimits LimitsOf(const TChartAxis* axis) {
        return {axis->Minimum(), axis->Maximum(), axis->Automatic()};
    }
    // Uses EXPECT_DOUBLE_EQ, which allows a few units of last-place rounding, so restored values
    // need not match bit for bit.
    static void ExpectLimits(const TChartAxis* axis, const TLimits& expected) {
        EXPECT_DOUBLE_EQ(axis->Minimum(), expected.Min);
        EXPECT_DOUBLE_EQ(axis->Maximum(), expected.Max);
        EXPECT_EQ(axis->Automatic(), expected.Automatic);
    }

    // Declared first, so it is built before and destroyed after every other member. Form precedes
    // Chart so the owner exists when the chart is created; the fixture never deletes Chart itself.
    TFormatSettingsGuard PinnedFormats{TFormatSettings{}};
    TComponent Form{nullptr};
    TMouseChart* Chart = new TMouseChart(&Form);
    TClickSeries* A = nullptr;
};

// The zoom threshold must be passed on both axes at once. 16 fails on either side, 17 by 17 zooms,
// and a drag of the same size leftwards does not zoom.
TEST_F(ChartMouseTest, ADragZoomsOnlyBeyondTheMinimumPixelsAndBackwardsItUndoes) {
    const struct {
        int Dx, Dy;
        bool Zooms;
    } cases[] = {{16, 16, false}, {17, 16, false}, {16, 17, false},
                 {17, 17, true},  {60, 40, true},  {-17, 17, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Dx << "," << c.Dy);
        // Each case starts from automatic scales, and the Draw refreshes the pixel-to-value
        // mapping that the values below are read from.
        Chart->UndoZoom();
        Draw();
        const TPoint p = Inside();
        // Read before the drag, since a zoom changes the mapping.
        const double x0 = Chart->BottomAxis()->ValueAtPixel(p.X);
        const double x1 = Chart->BottomAxis()->ValueAtPixel(p.X + c.Dx);
        const double yTop = Chart->LeftAxis()->ValueAtPixel(p.Y);
        const double yBottom = Chart->LeftAxis()->ValueAtPixel(p.Y + c.Dy);
        Drag(mbLeft, p, TPoint{p.X + c.Dx, p.Y + c.Dy});
        // After the release the rectangle is closed whether or not a zoom happened.
        EXPECT_FALSE(Chart->Zoom()->Active);
        EXPECT_EQ(Chart->Zoomed(), c.Zooms);
        EXPECT_EQ(Chart->ScalesSaved(), c.Zooms);
        if (c.Zooms) {
            ExpectLimits(Chart->BottomAxis(), {x0, x1, false});
            // Pixel y grows downward, so the lower pixel edge gives the left axis' minimum and the
            // upper edge its maximum.
            ExpectLimits(Chart->LeftAxis(), {yBottom, yTop, false});
        } else {
            EXPECT_TRUE(Chart->BottomAxis()->Automatic());
            EXPECT_TRUE(Chart->LeftAxis()->Automatic());
        }
    }
}

TEST_F(ChartMouseTest, ALeftwardDragUndoesTheZoomUnlessUpLeftZooms) {
    int undos = 0;
    Chart->OnUndoZoom = [&](TObject*) { ++undos; };
    const TPoint p = Inside();
    // 80 by 60 is well past the 17-pixel threshold.
    Drag(mbLeft, p, TPoint{p.X + 80, p.Y + 60});
    ASSERT_TRUE(Chart->Zoomed());
    // Redraw so the next drag maps onto the zoomed scales.
    Draw();
    // Leftward and downward: with the default setting this undoes the zoom, and undoing raises
    // OnUndoZoom once.
    Drag(mbLeft, TPoint{p.X + 80, p.Y}, TPoint{p.X + 20, p.Y + 60});
    EXPECT_EQ(undos, 1);
    EXPECT_FALSE(Chart->Zoomed());
    EXPECT_FALSE(Chart->ScalesSaved());
    EXPECT_TRUE(Chart->BottomAxis()->Automatic());
    EXPECT_TRUE(Chart->LeftAxis()->Automatic());

    Draw();
    // With this set, a drag whose end lies up and to the left of its start zooms rather than
    // undoes, so no further undo is counted.
    Chart->Zoom()->SetUpLeftZooms(true);
    Drag(mbLeft, TPoint{p.X + 80, p.Y + 60}, p);
    EXPECT_EQ(undos, 1);
    EXPECT_TRUE(Chart->Zoomed());
}

TEST_F(ChartMouseTest, ZoomsAndPansAreUndoneAtOnceToTheFirstScales) {
    Chart->LeftAxis()->SetLimits(0, 100);  // fixed, kept as they are
    Draw();
    // Taken after the Draw: the left axis is fixed at 0..100, and the bottom axis is automatic at
    // whatever the drawing computed.
    const TLimits left = LimitsOf(Chart->LeftAxis());
    const TLimits bottom = LimitsOf(Chart->BottomAxis());
    int scrolls = 0;
    Chart->OnScroll = [&](TObject*) { ++scrolls; };
    const TPoint p = Inside();
    Drag(mbLeft, p, TPoint{p.X + 100, p.Y + 80});
    Draw();
    Drag(mbRight, TPoint{p.X + 50, p.Y + 50}, TPoint{p.X + 10, p.Y + 90});
    Draw();
    // Zooms again on scales already zoomed and panned; only the first saved scales may come back.
    Drag(mbLeft, p, TPoint{p.X + 60, p.Y + 60});  // a second zoom
    Draw();
    Drag(mbRight, TPoint{p.X + 50, p.Y + 50}, TPoint{p.X + 90, p.Y + 20});
    EXPECT_EQ(scrolls, 4);  // two moves in each pan
    EXPECT_NE(Chart->BottomAxis()->Minimum(), bottom.Min);

    Draw();
    // A single leftward drag undoes all four changes. The bottom axis becomes automatic again and
    // the left axis keeps its fixed limits.
    Drag(mbLeft, TPoint{p.X + 60, p.Y}, TPoint{p.X, p.Y + 60});
    ExpectLimits(Chart->LeftAxis(), left);
    ExpectLimits(Chart->BottomAxis(), bottom);
    EXPECT_TRUE(Chart->BottomAxis()->AutomaticMinimum());
    EXPECT_FALSE(Chart->LeftAxis()->AutomaticMaximum());
    EXPECT_FALSE(Chart->ScalesSaved());
}

// Dragging upwards with the scroll button moves the range down: after two long pans it lies
// wholly below the kept one, and the undo sets a minimum above the current maximum.
TEST_F(ChartMouseTest, UndoAfterPanningBeyondTheKeptRangeRestoresIt) {
    Chart->LeftAxis()->SetLimits(0, 100);
    Chart->BottomAxis()->SetLimits(0, 10);
    Draw();
    const TRect r = Chart->ChartRect();
    // Two points at the same x, five pixels inside the plot's bottom and top. A drag between them
    // spans nearly the plot height, so each pan shifts the left range by close to its own span.
    const TPoint low{r.Left + 20, r.Bottom - 5};
    const TPoint high{r.Left + 20, r.Top + 5};
    // Three such pans take the left range from 0..100 to entirely below 0.
    for (int i = 0; i < 3; ++i) Drag(mbRight, low, high);
    ASSERT_LT(Chart->LeftAxis()->Maximum(), 0);
    ASSERT_TRUE(Chart->ScalesSaved());
    // The undo is expected to run without throwing even though the kept minimum lies above the
    // current maximum.
    EXPECT_NO_THROW(Chart->UndoZoom());
    // The fixed limits return exactly and stay fixed.
    ExpectLimits(Chart->LeftAxis(), {0, 100, false});
    ExpectLimits(Chart->BottomAxis(), {0, 10, false});

    // The same beyond the other end.
    for (int i = 0; i < 3; ++i) Drag(mbRight, high, low);
    // Three pans the other way lift the whole range above 100.
    ASSERT_GT(Chart->LeftAxis()->Minimum(), 100);
    EXPECT_NO_THROW(Chart->UndoZoom());
    ExpectLimits(Chart->LeftAxis(), {0, 100, false});
}

TEST_F(ChartMouseTest, ScalesAreKeptByAxisWhenCustomAxesComeAndGo) {
    // A custom axis in the chart's own list, present when the scales are saved.
    auto* leaving = new TChartAxis(Chart, Chart->CustomAxes());
    leaving->SetLimits(1, 2);
    // Saves the scales of every axis present now, including this one at 1..2.
    Chart->ZoomValues(0, 1, 2, 3, 20, 30, 40, 50);
    // Changed after the save and then deleted; the undo must not touch the deleted axis.
    leaving->SetLimits(7, 8);
    delete leaving;
    // Created after the save, so no scales were kept for it and the undo leaves its 5..6.
    auto* coming = new TChartAxis(Chart, Chart->CustomAxes());
    coming->SetLimits(5, 6);
    Chart->UndoZoom();
    ExpectLimits(coming, {5, 6, false});
    EXPECT_TRUE(Chart->LeftAxis()->Automatic());
    EXPECT_TRUE(Chart->BottomAxis()->Automatic());
    // Automatic again, the left axis spans A's y range from SetUp, 0 to 100.
    EXPECT_EQ(Chart->LeftAxis()->Minimum(), 0);
    EXPECT_EQ(Chart->LeftAxis()->Maximum(), 100);
}

TEST_F(ChartMouseTest, DirectionDecidesTheRectangleAndTheAxes) {
    const TRect r = Chart->ChartRect();
    const TPoint p = Inside();
    // With vertical-only zoom, the rectangle spans the plot's full width from the moment of the
    // press.
    Chart->Zoom()->SetDirection(tzdVertical);
    Chart->MouseDown(mbLeft, {}, p.X, p.Y);
    EXPECT_EQ(Chart->Zoom()->X0, r.Left);
    EXPECT_EQ(Chart->Zoom()->X1, r.Right);
    // The small horizontal move does not narrow the rectangle.
    Chart->MouseMove({}, p.X + 3, p.Y + 50);
    EXPECT_EQ(Chart->Zoom()->X1, r.Right);
    // Only the vertical extent counts, and only the vertical axes change.
    Chart->MouseUp(mbLeft, {}, p.X + 3, p.Y + 50);
    EXPECT_TRUE(Chart->Zoomed());
    EXPECT_TRUE(Chart->BottomAxis()->Automatic());
    EXPECT_FALSE(Chart->LeftAxis()->Automatic());

    Chart->UndoZoom();
    Draw();
    // With horizontal-only zoom the rectangle spans the plot's full height. The release comes
    // without a move, and the 2-pixel vertical extent is ignored.
    Chart->Zoom()->SetDirection(tzdHorizontal);
    Chart->MouseDown(mbLeft, {}, p.X, p.Y);
    EXPECT_EQ(Chart->Zoom()->Y0, r.Top);
    EXPECT_EQ(Chart->Zoom()->Y1, r.Bottom);
    Chart->MouseUp(mbLeft, {}, p.X + 50, p.Y + 2);
    EXPECT_TRUE(Chart->Zoomed());
    EXPECT_FALSE(Chart->BottomAxis()->Automatic());
    EXPECT_TRUE(Chart->LeftAxis()->Automatic());
}

TEST_F(ChartMouseTest, AnimatedZoomStepsAThirdOfTheWayWithARepaintEach) {
    // Fixed limits 0..9, so the animation starts from known values.
    Chart->BottomAxis()->SetLimits(0, 9);
    std::vector<double> minima;
    // Records the bottom minimum at each intermediate frame.
    Chart->OnRepaint = [&] { minima.push_back(Chart->BottomAxis()->Minimum()); };
    int zooms = 0;
    Chart->OnZoom = [&](TObject*) { ++zooms; };
    Chart->Zoom()->SetAnimated(true);
    // One step jumps straight to the target with no intermediate repaint, and OnZoom is still
    // raised once.
    Chart->Zoom()->SetAnimatedSteps(1);
    Chart->ZoomValues(3, 6, 3, 6, 30, 60, 30, 60);
    EXPECT_TRUE(minima.empty());
    EXPECT_EQ(zooms, 1);

    Chart->UndoZoom();
    // Three steps give two intermediate repaints. The last step sets the target itself: a further
    // third from 5/3 would give 19/9, not 3.
    Chart->Zoom()->SetAnimatedSteps(3);
    Chart->ZoomValues(3, 6, 3, 6, 30, 60, 30, 60);
    ASSERT_EQ(minima.size(), 2u);
    EXPECT_DOUBLE_EQ(minima[0], 1);        // 0 + (3 - 0) / 3
    EXPECT_DOUBLE_EQ(minima[1], 5.0 / 3);  // 1 + (3 - 1) / 3
    ExpectLimits(Chart->BottomAxis(), {3, 6, false});
    EXPECT_EQ(zooms, 2);
}

// An animated zoom closes in on the dragged rectangle step by step whichever way the axes run:
// each frame shows a range holding the one the zoom ends on, and narrower than the frame before.
TEST_F(ChartMouseTest, AnAnimatedZoomOnInvertedAxesClosesInOnTheRectangle) {
    // Covers all four combinations of inverted bottom and left axes.
    for (const bool invertBottom : {false, true})
        for (const bool invertLeft : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "bottom inverted " << invertBottom << ", left inverted " << invertLeft);
            // Every combination starts from the same fixed 0..10 and 0..100 limits.
            Chart->UndoZoom();
            Chart->BottomAxis()->SetLimits(0, 10);
            Chart->LeftAxis()->SetLimits(0, 100);
            Chart->BottomAxis()->SetInverted(invertBottom);
            Chart->LeftAxis()->SetInverted(invertLeft);
            Chart->Zoom()->SetAnimated(true);
            // Six steps give five intermediate repaints, as the assertion below expects.
            Chart->Zoom()->SetAnimatedSteps(6);
            Draw();
            struct TFrame {
                double BottomMin, BottomMax, LeftMin, LeftMax;
            };
            std::vector<TFrame> frames;
            // Draws within each frame so the recorded limits are the ones actually shown.
            Chart->OnRepaint = [&] {
                Draw();
                frames.push_back({Chart->BottomAxis()->Minimum(), Chart->BottomAxis()->Maximum(),
                                  Chart->LeftAxis()->Minimum(), Chart->LeftAxis()->Maximum()});
            };
            const TPoint p = Inside();
            Drag(mbLeft, p, TPoint{p.X + 120, p.Y + 90});
            // Cleared before frames goes out of scope, since the hook holds it by reference and a
            // later repaint would write into a dead vector.
            Chart->OnRepaint = nullptr;
            ASSERT_TRUE(Chart->Zoomed());
            ASSERT_EQ(frames.size(), 5u);
            // The limits the zoom ended on, which every frame must contain.
            const TFrame last{Chart->BottomAxis()->Minimum(), Chart->BottomAxis()->Maximum(),
                              Chart->LeftAxis()->Minimum(), Chart->LeftAxis()->Maximum()};
            // The first frame is compared against the starting limits.
            TFrame before{0, 10, 0, 100};
            for (const TFrame& f : frames) {
                // The 1e-9 slack absorbs floating-point rounding in the interpolation.
                EXPECT_LE(f.BottomMin, last.BottomMin + 1e-9);
                EXPECT_GE(f.BottomMax, last.BottomMax - 1e-9);
                EXPECT_LE(f.LeftMin, last.LeftMin + 1e-9);
                EXPECT_GE(f.LeftMax, last.LeftMax - 1e-9);
                // Each frame lies within the one before it, so the range only narrows.
                EXPECT_GE(f.BottomMin, before.BottomMin - 1e-9);
                EXPECT_LE(f.BottomMax, before.BottomMax + 1e-9);
                EXPECT_GE(f.LeftMin, before.LeftMin - 1e-9);
                EXPECT_LE(f.LeftMax, before.LeftMax + 1e-9);
                before = f;
            }
        }
}

TEST_F(ChartMouseTest, PanningAsksEachAxisAndStopsOutsideThePlot) {
    const TLimits left = LimitsOf(Chart->LeftAxis());
    int scrolls = 0;
    Chart->OnScroll = [&](TObject*) { ++scrolls; };
    std::vector<std::string> asked;
    // Called once per axis the pan would move. Refusing the left axis leaves it unchanged without
    // stopping the others or the scroll event.
    Chart->OnAllowScroll = [&](TChartAxis& axis, double&, double&, bool& allow) {
        asked.push_back(Chart->AxisDisplayName(&axis));
        if (&axis == Chart->LeftAxis()) allow = false;
    };
    const TPoint p = Inside();
    // The right button is the default scroll button, so this press starts a pan, not a zoom
    // rectangle.
    Chart->MouseDown(mbRight, {}, p.X, p.Y);
    EXPECT_TRUE(Chart->Panning()->Active);
    EXPECT_FALSE(Chart->Zoom()->Active);
    Chart->MouseMove({}, p.X + 30, p.Y + 30);
    // Every standard axis but the depth axes, in list order.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"Bottom Axis", "Top Axis", "Left Axis", "Right Axis"}));
    EXPECT_EQ(scrolls, 1);  // even though the left axis refused
    EXPECT_DOUBLE_EQ(Chart->LeftAxis()->Minimum(), left.Min);
    // A panned axis is given fixed limits.
    EXPECT_FALSE(Chart->BottomAxis()->Automatic());
    const double bottomMin = Chart->BottomAxis()->Minimum();

    // Leaving the plot ends the pan while the button is still down.
    Chart->MouseMove({}, Chart->ChartRect().Right + 5, p.Y);
    // A move past the plot's right edge ends the pan.
    EXPECT_FALSE(Chart->Panning()->Active);
    // Coming back with the button still down does not resume the pan.
    Chart->MouseMove({}, p.X, p.Y);
    EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Minimum(), bottomMin);
    Chart->MouseUp(mbRight, {}, p.X, p.Y);

    // Vertical panning only: the horizontal axes stay.
    Chart->SetAllowPanning(pmVertical);
    asked.clear();
    Drag(mbRight, p, TPoint{p.X + 40, p.Y});
    EXPECT_TRUE(asked.empty());
    EXPECT_DOUBLE_EQ(Chart->BottomAxis()->Minimum(), bottomMin);
    // With panning switched off, the scroll button no longer starts a pan.
    Chart->SetAllowPanning(pmNone);
    Chart->MouseDown(mbRight, {}, p.X, p.Y);
    EXPECT_FALSE(Chart->Panning()->Active);
}

TEST_F(ChartMouseTest, WheelScrollsTheVerticalAxesByThreePercent) {
    std::vector<std::string> log;
    // The tool logs wheel events so their kind and delta can be checked below.
    auto* tool = new TLogTool(&Form);
    tool->Log = &log;
    Chart->Tools().AddTool(tool);
    Chart->LeftAxis()->SetLimits(0, 200);
    Chart->BottomAxis()->SetLimits(0, 10);
    Chart->OnAllowScroll = [](TChartAxis&, double& aMin, double& aMax, bool&) {
        aMin = -1000;  // has no effect on the wheel
        aMax = 1000;
    };
    // Together, MouseWheel and DoMouseWheelDown move the left axis once, by 3% of its 200 span:
    // 0..200 becomes 6..206. The bottom axis is untouched.
    Chart->MouseWheel({}, -120, 10, 20);
    Chart->DoMouseWheelDown({}, TPoint{10, 20});
    ExpectLimits(Chart->LeftAxis(), {6, 206, false});
    ExpectLimits(Chart->BottomAxis(), {0, 10, false});
    Chart->DoMouseWheelUp({}, TPoint{10, 20});
    // A wheel-up moves it back by the same 6 to 0.
    EXPECT_NEAR(Chart->LeftAxis()->Minimum(), 6 - 0.03 * 200, 1e-12);
    EXPECT_EQ(log, (std::vector<std::string>{"wheel 1 -120", "wheel 0 0", "wheel 2 0"}));

    // Refusing every axis stops the wheel scroll.
    Chart->OnAllowScroll = [](TChartAxis&, double&, double&, bool& allow) { allow = false; };
    Chart->DoMouseWheelDown({}, TPoint{10, 20});
    EXPECT_NEAR(Chart->LeftAxis()->Minimum(), 0, 1e-12);
    Chart->OnAllowScroll = nullptr;
    // Horizontal-only panning stops the wheel from moving the vertical axes.
    Chart->SetAllowPanning(pmHorizontal);
    Chart->DoMouseWheelDown({}, TPoint{10, 20});
    EXPECT_NEAR(Chart->LeftAxis()->Minimum(), 0, 1e-12);
}

// Each case: where the click lands, who listens and who claims it; what was told in which order
// and whether a zoom rectangle started.
TEST_F(ChartMouseTest, ClicksGoToToolsThenToThePartThenToTheBackground) {
    // B rises 5 above A, so A's point 5 is hit alone.
    TClickSeries* b = NewSeries("B", 5);
    Chart->Title()->SetCaption("Emissivity");
    Chart->LeftAxis()->Title()->SetCaption("EE");
    Chart->Legend()->SetVisible(true);
    Chart->Legend()->SetCheckBoxes(true);
    // Hit-testing uses the positions from this drawing.
    Draw();
    std::vector<std::string> log;
    auto* tool = new TLogTool(&Form);
    tool->Log = &log;
    Chart->Tools().AddTool(tool);

    const TPoint point5{A->PointXPixel(5), A->PointYPixel(5)};
    const TPoint axisTitle = Centre(Chart->LeftAxis()->Title()->ShapeBounds());
    // Two pixels left of the plot, on the left axis line.
    const TPoint axisLine{Chart->ChartRect().Left - 2, Chart->ChartRect().Top + 30};
    const TPoint title = Centre(Chart->Title()->GetTitleRect());
    const TPoint empty = Inside();
    // Legend item 1 is the one the cases click as B's, including its check box.
    ASSERT_NE(Chart->Legend()->Items().Find(1), nullptr);
    const TPoint legendB = Centre(Chart->Legend()->Items().Find(1)->SymbolRect());
    // Each target's part is checked up front, so a failing case reflects dispatch, not geometry.
    ASSERT_EQ(Chart->PartAtPoint(point5.X, point5.Y).Part, ckSeries);
    ASSERT_EQ(Chart->PartAtPoint(axisTitle.X, axisTitle.Y).Part, ckAxisTitle);
    ASSERT_EQ(Chart->PartAtPoint(axisLine.X, axisLine.Y).Part, ckAxis);
    ASSERT_EQ(Chart->PartAtPoint(title.X, title.Y).Part, ckTitle);
    ASSERT_EQ(Chart->PartAtPoint(empty.X, empty.Y).Part, ckChartRect);
    ASSERT_EQ(Chart->PartAtPoint(legendB.X, legendB.Y).Part, ckLegend);

    // One bit per listener; ToolTakes makes the tool claim the press.
    enum : unsigned {
        SeriesOwn = 1,
        ChartSeries = 2,
        Axis = 4,
        Title = 8,
        Legend = 16,
        Background = 32,
        ToolTakes = 64
    };
    const struct {
        const char* Name;
        TPoint At;
        unsigned Listen, Claim;
        std::vector<std::string> Told;
        bool Zooms;
    } cases[] = {
        // Nobody listens to the series: the click passes through it to the plot.
        {"series unheard", point5, Background, 0, {"tool 0", "background"}, true},
        {"series own",
         point5,
         SeriesOwn | Background,
         0,
         {"tool 0", "series A 5", "background"},
         true},
        {"series claimed",
         point5,
         SeriesOwn | ChartSeries | Background,
         ChartSeries,
         {"tool 0", "series A 5", "chart series A 5"},
         false},
        {"series own claims",
         point5,
         SeriesOwn | Background,
         SeriesOwn,
         {"tool 0", "series A 5"},
         false},
        {"axis title", axisTitle, Background, 0, {"tool 0", "background"}, false},
        {"axis", axisLine, Axis | Background, 0, {"tool 0", "axis EE", "background"}, true},
        {"axis claimed", axisLine, Axis | Background, Axis, {"tool 0", "axis EE"}, false},
        {"title", title, Title | Background, Title, {"tool 0", "title Emissivity"}, false},
        {"plot claimed", empty, Background, Background, {"tool 0", "background"}, false},
        {"plot", empty, Background, 0, {"tool 0", "background"}, true},
        {"legend", legendB, Legend | Background, 0, {"tool 0", "legend", "background"}, false},
        {"tool", point5, ChartSeries | Background | ToolTakes, 0, {"tool 0"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        log.clear();
        // Set anew for each case, since the last case leaves it set.
        tool->Takes = c.Listen & ToolTakes;
        auto listen = [&](unsigned which) { return (c.Listen & which) != 0; };
        // Writes false as well as true, so a handler that does not claim clears any earlier claim.
        auto claim = [&](unsigned which) { Chart->SetCancelMouse((c.Claim & which) != 0); };
        // Every handler is reset each case; the lambdas capture c by reference from the current
        // iteration only.
        A->OnClick = nullptr;
        if (listen(SeriesOwn))
            A->OnClick = [&](TChartSeries& s, int i, TMouseButton, TShiftState, int, int) {
                log.push_back("series " + s.Name() + " " + std::to_string(i));
                claim(SeriesOwn);
            };
        Chart->OnClickSeries = nullptr;
        if (listen(ChartSeries))
            Chart->OnClickSeries = [&](TCustomChart&, TChartSeries* s, int i, TMouseButton,
                                       TShiftState, int, int) {
                log.push_back("chart series " + s->Name() + " " + std::to_string(i));
                claim(ChartSeries);
            };
        Chart->OnClickAxis = nullptr;
        if (listen(Axis))
            Chart->OnClickAxis = [&](TCustomChart& sender, TChartAxis* axis, TMouseButton,
                                     TShiftState, int, int) {
                log.push_back("axis " + sender.AxisDisplayName(axis));
                claim(Axis);
            };
        Chart->OnClickTitle = nullptr;
        if (listen(Title))
            Chart->OnClickTitle = [&](TCustomChart&, TChartTitle* t, TMouseButton, TShiftState, int,
                                      int) {
                log.push_back("title " + t->Text()->Strings(0));
                claim(Title);
            };
        Chart->OnClickLegend = nullptr;
        if (listen(Legend))
            Chart->OnClickLegend = [&](TCustomChart&, TMouseButton, TShiftState, int, int) {
                log.push_back("legend");
                claim(Legend);
            };
        Chart->OnClickBackground = nullptr;
        if (listen(Background))
            Chart->OnClickBackground = [&](TCustomChart&, TMouseButton, TShiftState, int, int) {
                log.push_back("background");
                claim(Background);
            };
        // Only the press is dispatched to the handlers; the log is checked before the release.
        Chart->MouseDown(mbLeft, {}, c.At.X, c.At.Y);
        EXPECT_EQ(log, c.Told);
        EXPECT_EQ(Chart->Zoom()->Active, c.Zooms);
        // Whatever was claimed, the flag is clear once the press has been handled.
        EXPECT_FALSE(Chart->CancelMouse());
        // A release at the press point leaves a rectangle of zero size, so nothing zooms.
        Chart->MouseUp(mbLeft, {}, c.At.X, c.At.Y);
        EXPECT_FALSE(Chart->Zoom()->Active);
        EXPECT_FALSE(Chart->Zoomed());
    }
    // The legend's check box switched series B off, and claimed the click on its own.
    EXPECT_FALSE(b->Active());
    Chart->OnClickLegend = nullptr;
    tool->Takes = false;
    log.clear();
    // A second press on the check box turns B back on, and the legend takes the click itself, so
    // only the tool is told.
    Chart->MouseDown(mbLeft, {}, legendB.X, legendB.Y);
    EXPECT_TRUE(b->Active());
    EXPECT_EQ(log, std::vector<std::string>{"tool 0"});
    Chart->MouseUp(mbLeft, {}, legendB.X, legendB.Y);

    // A title emptied since the last drawing is not hit where it was.
    Chart->Title()->ClearText();
    // Hit-testing checks the title's current text, not only where it was last drawn.
    EXPECT_EQ(Chart->PartAtPoint(title.X, title.Y).Part, ckNone);
}

// The only series is switched off: the legend is left out of the next drawing, and a press
// where it was is a press on the chart's background, not on the legend.
TEST_F(ChartMouseTest, ALegendLeftOutOfTheLastDrawingIsNotClicked) {
    Chart->Legend()->SetVisible(true);
    Draw();
    // Item 2 must exist in the drawn legend before its position can be used.
    const TLegendItem* item = Chart->Legend()->Items().Find(2);
    ASSERT_NE(item, nullptr);
    const TPoint legendItem = Centre(item->SymbolRect());
    ASSERT_EQ(Chart->PartAtPoint(legendItem.X, legendItem.Y).Part, ckLegend);

    // With no active series left, the next drawing omits the legend.
    A->SetActive(false);
    Draw();
    // Without a legend the point belongs to no part, yet the press below still reaches the
    // background handler.
    EXPECT_EQ(Chart->PartAtPoint(legendItem.X, legendItem.Y).Part, ckNone);
    std::vector<std::string> told;
    Chart->OnClickLegend = [&](TCustomChart&, TMouseButton, TShiftState, int, int) {
        told.push_back("legend");
    };
    Chart->OnClickBackground = [&](TCustomChart&, TMouseButton, TShiftState, int, int) {
        told.push_back("background");
    };
    Chart->MouseDown(mbLeft, {}, legendItem.X, legendItem.Y);
    Chart->MouseUp(mbLeft, {}, legendItem.X, legendItem.Y);
    EXPECT_EQ(told, std::vector<std::string>{"background"});
    // Shown again, it is clicked again.
    A->SetActive(true);
    // Hit-testing follows the last drawing, so the legend must be drawn again before it can be
    // clicked.
    Draw();
    told.clear();
    Chart->MouseDown(mbLeft, {}, legendItem.X, legendItem.Y);
    Chart->MouseUp(mbLeft, {}, legendItem.X, legendItem.Y);
    EXPECT_EQ(told, std::vector<std::string>{"legend"});
}

// The left axis is hidden: its title, no longer drawn, leaves its box to the plot, and a drag
// starting there zooms.
TEST_F(ChartMouseTest, AHiddenAxisTitleLeavesItsBoxToThePlot) {
    Chart->LeftAxis()->Title()->SetCaption("Values");
    Draw();
    // Taken while the axis is visible; the same point is reused once the axis is hidden.
    const TPoint title = Centre(Chart->LeftAxis()->Title()->ShapeBounds());
    ASSERT_EQ(Chart->PartAtPoint(title.X, title.Y).Part, ckAxisTitle);

    Chart->LeftAxis()->SetVisible(false);
    Draw();
    const TRect& plot = Chart->ChartRect();
    // The old title centre must lie inside the new plot, with 40 pixels below it for the drag.
    ASSERT_TRUE(title.X > plot.Left && title.Y > plot.Top && title.Y + 40 < plot.Bottom);
    EXPECT_EQ(Chart->PartAtPoint(title.X, title.Y).Part, ckChartRect);
    // 60 by 40 is past the 17-pixel threshold on both axes.
    Drag(mbLeft, title, TPoint{title.X + 60, title.Y + 40});
    EXPECT_TRUE(Chart->Zoomed());
}

TEST_F(ChartMouseTest, ToolsHearEveryMouseEventInOrderUntilOneTakesIt) {
    std::vector<std::string> first, second;
    auto* one = new TLogTool(&Form);
    one->Log = &first;
    auto* two = new TLogTool(&Form);
    two->Log = &second;
    Chart->Tools().AddTool(one);
    Chart->Tools().AddTool(two);
    const TPoint p = Inside();
    // Too small to zoom, but both tools are told the press, both moves and the release.
    Drag(mbLeft, p, TPoint{p.X + 5, p.Y + 5});
    const std::vector<std::string> all{"tool 0", "tool 1", "tool 1", "tool 2"};
    EXPECT_EQ(first, all);
    EXPECT_EQ(second, all);

    first.clear();
    second.clear();
    // The first tool now claims every event, so the second hears nothing.
    one->Takes = true;
    Drag(mbLeft, p, TPoint{p.X + 60, p.Y + 60});
    EXPECT_EQ(first, all);
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(Chart->Zoomed());  // the first tool took the press: no zoom started
    // An inactive tool is not told of events, so the second tool hears the move.
    one->SetActive(false);
    second.clear();
    Chart->MouseMove({}, p.X, p.Y);
    EXPECT_EQ(second, std::vector<std::string>{"tool 1"});
}

TEST_F(ChartMouseTest, ASeriesCursorShowsOverItsPointsAndTheChartsComesBack) {
    A->SetCursor(crHandPoint);
    // The chart's cursor before any hover, to compare against once the mouse leaves the points.
    const TCursor own = Chart->Cursor();
    // Within the 3-pixel hit box of point 4.
    Chart->MouseMove({}, A->PointXPixel(4), A->PointYPixel(4));
    EXPECT_EQ(Chart->Cursor(), crHandPoint);
    const TPoint p = Inside();
    Chart->MouseMove({}, p.X, p.Y);
    EXPECT_EQ(Chart->Cursor(), own);
}

TEST_F(ChartMouseTest, NoZoomOrPanWithoutAxesToMove) {
    // A chart whose only active series draws without axes starts neither.
    A->SetActive(false);
    class TAxislessSeries : public TTestSeries {
    public:
        using TTestSeries::TTestSeries;
        // Reports that the series draws without axes, so no axis is left to zoom or pan.
        bool UsesAxes() const override { return false; }
    };
    // It has no points; only its lack of axes matters here.
    auto* s = new TAxislessSeries(&Form);
    Chart->AddSeries(s);
    const TPoint p = Inside();
    // A left press starts no zoom rectangle.
    Chart->MouseDown(mbLeft, {}, p.X, p.Y);
    EXPECT_FALSE(Chart->Zoom()->Active);
    Chart->MouseUp(mbLeft, {}, p.X, p.Y);
    // A press with the scroll button starts no pan.
    Chart->MouseDown(mbRight, {}, p.X, p.Y);
    EXPECT_FALSE(Chart->Panning()->Active);
}

}  // namespace
