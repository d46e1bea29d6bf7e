// The annotation tools placed in percent of their chart, the chart drawn as a picture at its own
// size and into a box of a page at half its size: each box stands at the same percents of the
// size the chart is drawn at, and is taken where it was drawn, as the legend palette's bar is.
// Placed in percent of the chart's own size and only moved to the box's corner, a box at 60 %
// across and down lay past the half-size box and showed not at all. A box in a corner of the chart
// keeps to that corner of the chart as drawn, and a drag there moves it from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "chart/engine/panel/AxisPanel.h"
#include "chart/foundation/ChartPen.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/BannerTool.h"
#include "chart/tools/annotation/LinkTool.h"
#include "chart/tools/annotation/MagnifyTool.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/sources/ChartImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

constexpr TColor FrameColour = TColor(0x123456);

// The box of the pixels drawn in the frame's colour; an empty one when there is none.
TRect FrameDrawn(TBitmap& bitmap) {
    TRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Canvas()->Pixel(x, y) == FrameColour)
                r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                          std::max(r.Bottom, y + 1)};
    return r;
}

// Every class of annotation that places a box.
struct TAnnotationKind {
    const char* Kind;
    std::function<TAnnotationTool*(TComponent*)> Make;
};
const TAnnotationKind AnnotationKinds[] = {
    {"annotation", [](TComponent* o) { return new TAnnotationTool(o); }},
    {"rectangle", [](TComponent* o) { return new TRectangleTool(o); }},
    {"magnifier", [](TComponent* o) { return new TMagnifyTool(o); }},
    {"page number", [](TComponent* o) { return new TPageNumTool(o); }},
    {"banner", [](TComponent* o) { return new TBannerTool(o); }},
    {"link", [](TComponent* o) { return new TLinkTool(o); }},
};

// The box's frame, and the glass' frame drawn in its place, in the frame's colour and shown; a
// rectangle's box is see-through at first, a link's not drawn.
void ShowFrame(TAnnotationTool& tool) {
    for (TChartPen* pen : {tool.Shape()->Pen(), tool.Pen()}) {
        pen->SetColor(FrameColour);
        pen->SetVisible(true);
    }
    tool.Shape()->SetTransparency(0);
    tool.Shape()->SetTransparent(false);
}

TEST(AnnotationsPlacedInPercent, FollowTheSizeTheChartIsDrawnAtAndAreTakenThere) {
    // Where the chart is drawn, and where a box at 60 % across and down begins there.
    const struct {
        const char* Where;
        TRect Box;
        TPoint Corner;
    } places[] = {
        {"own size", TRect{0, 0, 200, 150}, TPoint{120, 90}},
        {"half size in a box of a page", TRect{60, 40, 160, 115}, TPoint{60 + 60, 40 + 45}},
    };
    TToolsLibrary library;
    for (const auto& kind : AnnotationKinds) {
        TChartImage picture;
        picture.SetWidth(200);
        picture.SetHeight(150);
        picture.Chart()->SetColor(clWhite);
        TAnnotationTool* tool = kind.Make(picture.Chart());
        tool->SetParentChart(picture.Chart());
        ShowFrame(*tool);
        tool->SetPositionUnits(muPercent);
        tool->SetLeft(60);
        tool->SetTop(60);
        tool->SetWidth(30);
        tool->SetHeight(20);
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(kind.Kind) + ", " + place.Where);
            TBitmap page(500, 400);
            page.Canvas()->StretchDraw(place.Box, &picture);
            const TRect drawn = FrameDrawn(page);
            ASSERT_LT(drawn.Left, drawn.Right);
            EXPECT_NEAR(drawn.Left, place.Corner.X, 2);
            EXPECT_NEAR(drawn.Top, place.Corner.Y, 2);
            // The mouse takes the box where it was just drawn, and not where it would stand at
            // the chart's own size.
            const TPoint middle{(drawn.Left + drawn.Right) / 2, (drawn.Top + drawn.Bottom) / 2};
            EXPECT_TRUE(tool->Clicked(middle.X, middle.Y));
            // Moved to where it is, in the chart's own pixels (a drag by the mouse, the
            // selector's), it keeps its percents, to the nearest one: at half size a percent is
            // less than a pixel.
            const TRect box = tool->ShapeBounds();
            tool->MoveBoxTo(TPoint{box.Left, box.Top});
            EXPECT_NEAR(tool->Left(), 60, 1);
            EXPECT_NEAR(tool->Top(), 60, 1);
            tool->SetLeft(60);
            tool->SetTop(60);
        }
    }
}

// Where a box in a corner of the chart (or in its middle) lies from the edges of the rectangle the
// chart is drawn in: left or right, top or bottom, or from the middle.
TPoint FromItsCorner(TAnnotationPosition position, const TRect& frame, const TRect& chart) {
    const bool right = position == ppRightTop || position == ppRightBottom;
    const bool bottom = position == ppLeftBottom || position == ppRightBottom;
    if (position == ppCenter)
        return TPoint{frame.Left + frame.Right - chart.Left - chart.Right,
                      frame.Top + frame.Bottom - chart.Top - chart.Bottom};
    return TPoint{right ? chart.Right - frame.Right : frame.Left - chart.Left,
                  bottom ? chart.Bottom - frame.Bottom : frame.Top - chart.Top};
}

const TAnnotationPosition PlacesOfTheirOwn[] = {ppLeftTop, ppRightTop, ppLeftBottom, ppRightBottom,
                                                ppCenter};

// A box in a corner of its chart, or in its middle, the chart drawn at its own size, into a box
// of a page at half its size and at twice its size (exported so): the box keeps its size in pixels
// and stands as far from its corner of the chart as drawn as at the chart's own size, and is taken
// there. Laid out in the chart's own panel and only moved to the drawn corner, a box at a right or
// bottom corner lay past the half-size chart and stood inside the double-size one.
TEST(AnnotationsInACorner, StayInItAtTheSizeTheChartIsDrawnAt) {
    const TRect ownSize{0, 0, 200, 150};
    const struct {
        const char* Where;
        TRect Box;
    } places[] = {
        {"half size in a box of a page", TRect{60, 40, 160, 115}},
        {"twice its size", TRect{0, 0, 400, 300}},
    };
    TToolsLibrary library;
    for (const auto& kind : AnnotationKinds)
        for (const TAnnotationPosition position : PlacesOfTheirOwn) {
            TChartImage picture;
            picture.SetWidth(ownSize.Right);
            picture.SetHeight(ownSize.Bottom);
            picture.Chart()->SetColor(clWhite);
            TAnnotationTool* tool = kind.Make(picture.Chart());
            tool->SetParentChart(picture.Chart());
            ShowFrame(*tool);
            tool->SetWidth(30);
            tool->SetHeight(20);
            tool->SetPosition(position);
            const auto frameAt = [&](const TRect& box) {
                TBitmap page(420, 320);
                page.Canvas()->StretchDraw(box, &picture);
                return FrameDrawn(page);
            };
            const std::string what =
                std::string(kind.Kind) + ", place " + std::to_string(int(position));
            const TRect own = frameAt(ownSize);
            ASSERT_LT(own.Left, own.Right) << what;
            const TPoint ownOffset = FromItsCorner(position, own, ownSize);
            for (const auto& place : places) {
                SCOPED_TRACE(what + ", " + place.Where);
                const TRect drawn = frameAt(place.Box);
                ASSERT_LT(drawn.Left, drawn.Right);
                EXPECT_NEAR(drawn.Width(), own.Width(), 1);
                EXPECT_NEAR(drawn.Height(), own.Height(), 1);
                const TPoint offset = FromItsCorner(position, drawn, place.Box);
                EXPECT_NEAR(offset.X, ownOffset.X, 2);
                EXPECT_NEAR(offset.Y, ownOffset.Y, 2);
                EXPECT_TRUE(
                    tool->Clicked((drawn.Left + drawn.Right) / 2, (drawn.Top + drawn.Bottom) / 2));
            }
        }
}

// A rectangle in a corner dragged with the mouse where the chart is drawn at half its size: the box
// should move from its corner as far as the mouse does there, and keep that place in its units:
// drawn again at the chart's own size, a box in percent at the same share of it, one in pixels at
// the same pixels. Disabled: the box does not move at all, at any corner, whether the drag is the
// rectangle's own, the glass' or the selector's; whether the chart or this bench's mouse after a
// drawing into a page is at fault is not found yet.
TEST(AnnotationsInACorner, DISABLED_ARectangleDraggedWhereTheChartIsDrawnFollowsTheMouse) {
    const TRect half{60, 40, 160, 115};
    const TRect ownSize{0, 0, 200, 150};
    for (const TTeeUnits units : {muPixels, muPercent})
        for (const TAnnotationPosition position : PlacesOfTheirOwn) {
            SCOPED_TRACE(std::string(units == muPixels ? "pixels" : "percent") + ", place " +
                         std::to_string(int(position)));
            TToolBench bench;
            bench.Chart().SetBounds(ownSize.Left, ownSize.Top, ownSize.Right, ownSize.Bottom);
            bench.Chart().SetColor(clWhite);
            auto* tool = new TRectangleTool(&bench.Form());
            tool->SetParentChart(&bench.Chart());
            ShowFrame(*tool);
            tool->SetPositionUnits(units);
            tool->SetWidth(30);
            tool->SetHeight(20);
            tool->SetPosition(position);
            const auto frameAt = [&](const TRect& box) {
                TBitmap page(320, 240);
                bench.Chart().Draw(page.Canvas(), box);
                return FrameDrawn(page);
            };
            const TRect before = frameAt(half);
            ASSERT_LT(before.Left, before.Right);
            // Towards the middle, so that the box stays inside.
            const bool right = position == ppRightTop || position == ppRightBottom;
            const bool bottom = position == ppLeftBottom || position == ppRightBottom;
            const TPoint by{right ? -14 : 14, bottom ? -9 : 9};
            const TPoint from{(before.Left + before.Right) / 2, (before.Top + before.Bottom) / 2};
            bench.Drag(from.X, from.Y, from.X + by.X, from.Y + by.Y);
            const TRect after = frameAt(half);
            ASSERT_LT(after.Left, after.Right);
            EXPECT_NEAR(after.Left - before.Left, by.X, 1);
            EXPECT_NEAR(after.Top - before.Top, by.Y, 1);
            const TRect own = frameAt(ownSize);
            ASSERT_LT(own.Left, own.Right);
            if (units == muPercent) {
                EXPECT_NEAR((after.Left - half.Left) * 2, own.Left, 3);
                EXPECT_NEAR((after.Top - half.Top) * 2, own.Top, 3);
            } else {
                EXPECT_EQ(after.Left - half.Left, own.Left);
                EXPECT_EQ(after.Top - half.Top, own.Top);
            }
        }
}

}  // namespace
