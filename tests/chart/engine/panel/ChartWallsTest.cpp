/*
 * Tests the four walls of a chart: their defaults, copying with Assign, the background colour they
 * give, how much room each wall adds beside an axis, where a wall's start and end percentages put
 * its edges, and what drawing calls the walls make. Every test works on one chart whose canvas
 * records its calls, so drawing is checked by operation, arguments and brush colour. The last test
 * checks that a fresh wall or title stores no plain property, and that a changed part stores only
 * the changed names.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chart/engine/panel/ChartWalls.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

// The chart rectangle for every test is 400 pixels wide from x 10 and 300 high from y 20, so the
// percentage cases below land on whole pixels.
constexpr TRect WallsChartArea{10, 20, 410, 320};
constexpr TColor Silver = 0xC0C0C0;

class ChartWallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestChartClasses();
        // Drawing goes to a recording canvas, so tests can read back each call instead of pixels.
        Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
        Chart->SetChartRect(WallsChartArea);
    }
    // The cast holds only because SetUp installed a TRecordingCanvas3D.
    TRecordingCanvas3D& Canvas() { return static_cast<TRecordingCanvas3D&>(*Chart->Canvas3D()); }
    TComponent Form{nullptr};
    TTestChart* Chart = new TTestChart(&Form);
    // Members are built in declaration order, so Chart already points at the chart when Walls is
    // built with it.
    TChartWalls Walls{Chart};
};

TEST_F(ChartWallsTest, DefaultsOfTheFourWalls) {
    struct Case {
        const TChartWall* wall;
        TColor color;
        bool visible;
        bool transparent;
    };
    // Only the back wall is transparent by default and only the right wall is hidden; each wall's
    // default colour equals its current one, so nothing counts as stored.
    const Case cases[] = {{Walls.Back(), Silver, true, true},
                          {Walls.Left(), 0x80FFFF, true, false},
                          {Walls.Bottom(), clWhite, true, false},
                          {Walls.Right(), Silver, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall->ClassName());
        EXPECT_EQ(c.wall->Color(), c.color);
        EXPECT_EQ(c.wall->DefaultColor(), c.color);
        EXPECT_FALSE(c.wall->IsColorStored());
        EXPECT_EQ(c.wall->Visible(), c.visible);
        EXPECT_EQ(c.wall->Transparent(), c.transparent);
        EXPECT_FALSE(c.wall->IsTransparentStored());
        EXPECT_EQ(c.wall->EndPosition(), 100);
        EXPECT_EQ(c.wall->StartPosition(), 0);
        EXPECT_EQ(c.wall->Size(), 0);
        EXPECT_TRUE(c.wall->Dark3D());
        EXPECT_FALSE(c.wall->AutoHide());
    }
    EXPECT_FALSE(Walls.Back()->Shadow()->Visible());
    EXPECT_EQ(Walls.Back()->Shadow()->Color(), TColor(0x808080));
    // A bare TChartWall has no colour of its own, clDefault.
    TChartWall plain;
    EXPECT_EQ(plain.Color(), clDefault);
    Walls.Left()->SetColor(clRed);
    EXPECT_TRUE(Walls.Left()->IsColorStored());

    // Assign copies every wall's settings.
    Walls.Bottom()->SetSize(7);
    Walls.Back()->SetEndPosition(60);
    // One changed setting per wall is checked on a second walls object on the same chart,
    // including the right wall's default hidden state.
    TChartWalls copy(Chart);
    copy.Assign(&Walls);
    EXPECT_EQ(copy.Left()->Color(), clRed);
    EXPECT_EQ(copy.Bottom()->Size(), 7);
    EXPECT_EQ(copy.Back()->EndPosition(), 60);
    EXPECT_FALSE(copy.Right()->Visible());
}

TEST_F(ChartWallsTest, BackgroundColourAndTheWallBehindEachAxis) {
    Chart->SetColor(clYellow);
    // While the back wall is transparent, BackColor returns the colour it is passed; once opaque,
    // it returns the wall's silver.
    EXPECT_EQ(Walls.BackColor(Chart->Color()), clYellow);
    Walls.Back()->SetTransparent(false);
    EXPECT_EQ(Walls.BackColor(Chart->Color()), Silver);

    Walls.Left()->SetSize(3);
    Walls.Bottom()->SetSize(4);
    Walls.Right()->SetSize(5);
    Walls.Back()->SetSize(6);
    // In a flat chart no wall adds room, whatever its size.
    Chart->SetView3D(false);
    EXPECT_EQ(Walls.SizeOfAxis(Chart->LeftAxis()), 0);
    Chart->SetView3D(true);
    EXPECT_EQ(Walls.SizeOfAxis(Chart->LeftAxis()), 3);
    EXPECT_EQ(Walls.SizeOfAxis(Chart->BottomAxis()), 4);
    EXPECT_EQ(Walls.SizeOfAxis(Chart->RightAxis()), 0);  // the right wall is hidden
    // The top axis takes the back wall's size.
    EXPECT_EQ(Walls.SizeOfAxis(Chart->TopAxis()), 6);
    Walls.Right()->SetVisible(true);
    EXPECT_EQ(Walls.SizeOfAxis(Chart->RightAxis()), 5);
    // Switching the walls' 3-D off also clears the chart's View3DWalls, and the sizes drop to 0
    // even though the view stays 3-D.
    Walls.SetView3D(false);
    EXPECT_FALSE(Chart->View3DWalls());
    EXPECT_EQ(Walls.SizeOfAxis(Chart->LeftAxis()), 0);
    // SetSize sets every wall at once; two walls are checked.
    Walls.SetSize(2);
    EXPECT_EQ(Walls.Right()->Size(), 2);
    EXPECT_EQ(Walls.Bottom()->Size(), 2);
}

TEST_F(ChartWallsTest, ExtentsByStartAndEndPosition) {
    struct Case {
        int start, end;
        int top, bottom;
    };
    // The chart is 300 pixels high from 20.
    const Case cases[] = {{0, 100, 20, 320},
                          {0, 50, 20, 170},
                          {25, 100, 95, 320},
                          {10, 90, 50, 290},
                          {33, 67, 119, 221}};
    // Each position is a percentage of the height from 20: start 25 gives 20 + 300 * 25 / 100 =
    // 95, end 50 gives 20 + 150 = 170, and 33 and 67 give 119 and 221.
    for (const Case& c : cases) {
        Walls.Back()->SetStartPosition(c.start);
        Walls.Back()->SetEndPosition(c.end);
        int top = 0, bottom = 0;
        Walls.VerticalExtent(*Walls.Back(), top, bottom);
        EXPECT_EQ(top, c.top) << c.start << " " << c.end;
        EXPECT_EQ(bottom, c.bottom) << c.start << " " << c.end;
    }
    // The bottom wall's depth range, here over 40 pixels.
    Chart->SetWidth3D(40);
    Walls.Bottom()->SetStartPosition(10);
    Walls.Bottom()->SetEndPosition(75);
    int z0 = 0, z1 = 0;
    // The depth range comes from the bottom wall's positions as percentages of Width3D: 40 * 10 /
    // 100 = 4 and 40 * 75 / 100 = 30.
    Walls.DepthExtent(z0, z1);
    EXPECT_EQ(z0, 4);
    EXPECT_EQ(z1, 30);
}

TEST_F(ChartWallsTest, TheFlatBackWallReachesOnePixelPastTheChartUnlessItEndsEarly) {
    Chart->SetView3D(false);
    Walls.Back()->SetTransparent(false);
    struct Case {
        int end;
        std::vector<int> rect;
    };
    // At end 100 the rectangle reaches one pixel past the right and bottom edges (411, 321). At
    // end 50 the bottom stops at 170 with no extra pixel, but the right edge still reaches 411.
    const Case cases[] = {{100, {10, 20, 411, 321}}, {50, {10, 20, 411, 170}}};
    for (const Case& c : cases) {
        Canvas().ClearCalls();
        Walls.Back()->SetEndPosition(c.end);
        Walls.DrawBeforeSeries();
        // There must be exactly one call: the opaque flat back wall is a single rectangle, and no
        // other wall draws.
        ASSERT_EQ(Canvas().Calls().size(), 1u) << c.end;
        EXPECT_EQ(Canvas().Calls()[0].Op, "Rectangle");
        EXPECT_EQ(Canvas().Calls()[0].Args, c.rect);
        EXPECT_EQ(Canvas().Calls()[0].BrushColor, Silver);
    }
    // Hidden, or without walls, nothing is drawn.
    Canvas().ClearCalls();
    Walls.Back()->SetVisible(false);
    Walls.DrawBeforeSeries();
    Walls.Back()->SetVisible(true);
    Chart->SetView3DWalls(false);
    Walls.DrawBeforeSeries();
    // Both passes, the hidden wall and the walls switched off, are checked together against the
    // one cleared list.
    EXPECT_TRUE(Canvas().Calls().empty());
}

TEST_F(ChartWallsTest, AVisibleShadowIsDrawnBeforeTheFlatWall) {
    Chart->SetView3D(false);
    Walls.Back()->SetTransparent(false);
    Walls.Back()->Shadow()->SetVisible(true);
    // With smoothing off, the first recorded call carries the shadow's grey and the last is the
    // wall's rectangle, so the shadow lies under the wall.
    Walls.Back()->Shadow()->SetSmooth(false);
    Walls.DrawBackWall();
    ASSERT_GE(Canvas().Calls().size(), 2u);
    EXPECT_EQ(Canvas().Calls().front().BrushColor, TColor(0x808080));
    EXPECT_EQ(Canvas().Calls().back().Op, "Rectangle");
}

// In an orthogonal 3-D view the depth runs up and to the right: the right wall shows its
// outside and the left one its inside. AutoHide leaves out a wall that would cover the series.
TEST_F(ChartWallsTest, WallsThatFaceTheViewerAreDrawnAfterTheSeriesUnlessAutoHidden) {
    Chart->SetWidth3D(30);
    // The canvas projection is prepared with the same depth and rectangle, so the facing checks
    // have a view to read.
    Chart->Canvas3D()->PrepareProjection(30, WallsChartArea);
    EXPECT_TRUE(Walls.RightWallFacesViewer());
    EXPECT_FALSE(Walls.LeftWallFacesViewer());
    Walls.Right()->SetVisible(true);
    // This counts silver-brushed polygons among all calls recorded so far. Calls are never cleared
    // here, so the count only grows, and the final check sees what the last DrawAfterSeries added.
    auto silverPlanes = [&] {
        int n = 0;
        for (const auto& c : Canvas().Calls()) n += c.Op == "Polygon" && c.BrushColor == Silver;
        return n;
    };
    Walls.DrawBeforeSeries();  // the right wall faces the viewer: not behind the series
    EXPECT_EQ(silverPlanes(), 0);
    Walls.Right()->SetAutoHide(true);
    EXPECT_FALSE(Walls.Right()->DrawnAfterSeries());
    // With AutoHide set, drawing after the series adds no silver plane either.
    Walls.DrawAfterSeries();
    EXPECT_EQ(silverPlanes(), 0);
    Walls.Right()->SetAutoHide(false);
    EXPECT_TRUE(Walls.Right()->DrawnAfterSeries());
    Walls.DrawAfterSeries();
    EXPECT_GT(silverPlanes(), 0);
}

}  // namespace

#include "chart/engine/panel/ChartTitle.h"
#include "platform/classes/PropInfo.h"

namespace {

// The plain values a writer would store for a fresh object: none, since every published
// default matches the object's own; after a change, just the changed one.
std::vector<std::string> Written(const TObject& object) {
    std::vector<std::string> names;
    // Class-typed and string-list properties are skipped, so only plain values are compared, in
    // the property list's order.
    const TPropList& props = object.ClassType().Properties();
    for (size_t i = 0; i < props.Count(); ++i) {
        const TPropInfo& p = props[i];
        if (p.Kind != tkClass && p.Kind != tkStrings && p.ShouldWrite(&object))
            names.push_back(p.Name);
    }
    return names;
}

TEST(ChartPartsPublishedTest, FreshPartsWriteNothingAndChangesWriteThemselves) {
    TChartBackWall back;
    TChartLeftWall left;
    TChartBottomWall bottom;
    TChartRightWall right;
    TChartTitle title;
    TChartFootTitle foot;
    for (const TObject* o :
         std::initializer_list<const TObject*>{&back, &left, &bottom, &right, &title, &foot})
        EXPECT_EQ(Written(*o), std::vector<std::string>{}) << o->ClassName();

    back.SetTransparent(false);
    right.SetVisible(true);
    left.SetColor(clRed);
    bottom.SetEndPosition(50);
    title.SetLeft(12);
    foot.SetVertMargin(8);
    EXPECT_EQ(Written(back), std::vector<std::string>{"Transparent"});
    EXPECT_EQ(Written(right), std::vector<std::string>{"Visible"});
    EXPECT_EQ(Written(left), std::vector<std::string>{"Color"});
    EXPECT_EQ(Written(bottom), std::vector<std::string>{"EndPosition"});
    // Setting Left makes the title store CustomPosition and Top as well.
    EXPECT_EQ(Written(title), (std::vector<std::string>{"CustomPosition", "Left", "Top"}));
    EXPECT_EQ(Written(foot), std::vector<std::string>{"VertMargin"});
}

}  // namespace
