// The annotation tools placed in percent of their chart, the chart drawn as a picture at its own
// size and into a box of a page at half its size: each box stands at the same percents of the
// size the chart is drawn at, and is taken where it was drawn, as the legend palette's bar is.
// Placed in percent of the chart's own size and only moved to the box's corner, a box at 60 %
// across and down lay past the half-size box and showed not at all. Placed in a corner or the
// middle, a box keeps its distance from that corner of the picture as drawn.
#include <gtest/gtest.h>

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
#include "tests/chart/tools/ColourDrawn.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

constexpr TColor FrameColour = TColor(0x123456);

// The box of the pixels drawn in the frame's colour; an empty one when there is none.
TRect FrameDrawn(TBitmap& bitmap) { return ColourDrawn(bitmap, FrameColour); }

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

// The place of a frame as its distances from the sides of the box it was drawn in.
struct TFromSides {
    int Left, Top, Right, Bottom;
};
TFromSides FromSides(const TRect& frame, const TRect& box) {
    return {frame.Left - box.Left, frame.Top - box.Top, box.Right - frame.Right,
            box.Bottom - frame.Bottom};
}

// Laid out in the chart's own panel and only moved to the drawn corner, a box in a right or bottom
// corner lay past a picture drawn at half size, and in the middle of one drawn at twice the size.
TEST(AnnotationsInACorner, KeepTheirDistanceFromTheCornerAtEverySizeTheChartIsDrawnAt) {
    const TAnnotationPosition corners[] = {ppLeftTop, ppLeftBottom, ppRightTop, ppRightBottom,
                                           ppCenter};
    const struct {
        const char* Where;
        TRect Box;
    } places[] = {
        {"half size in a box of a page", TRect{60, 40, 160, 115}},
        {"twice the size", TRect{10, 10, 410, 310}},
    };
    TToolsLibrary library;
    for (const auto& kind : AnnotationKinds)
        for (const TAnnotationPosition corner : corners) {
            TChartImage picture;
            picture.SetWidth(200);
            picture.SetHeight(150);
            picture.Chart()->SetColor(clWhite);
            TAnnotationTool* tool = kind.Make(picture.Chart());
            tool->SetParentChart(picture.Chart());
            ShowFrame(*tool);
            tool->SetText("Note");
            tool->SetPosition(corner);
            // At its own size first: the distances from the sides the other sizes keep.
            TBitmap own(500, 400);
            const TRect ownBox{0, 0, 200, 150};
            own.Canvas()->StretchDraw(ownBox, &picture);
            const TRect ownFrame = FrameDrawn(own);
            ASSERT_LT(ownFrame.Left, ownFrame.Right) << kind.Kind;
            const TFromSides want = FromSides(ownFrame, ownBox);
            const TSize size{ownFrame.Right - ownFrame.Left, ownFrame.Bottom - ownFrame.Top};
            for (const auto& place : places) {
                SCOPED_TRACE(std::string(kind.Kind) + ", corner " + std::to_string(int(corner)) +
                             ", " + place.Where);
                TBitmap page(500, 400);
                page.Canvas()->StretchDraw(place.Box, &picture);
                const TRect drawn = FrameDrawn(page);
                if (drawn.Left >= drawn.Right) {
                    ADD_FAILURE() << "not drawn on the page";
                    continue;
                }
                const TFromSides got = FromSides(drawn, place.Box);
                const bool left = corner == ppLeftTop || corner == ppLeftBottom;
                const bool top = corner == ppLeftTop || corner == ppRightTop;
                if (corner == ppCenter) {
                    // Centred: as far from the left side as from the right, within a pixel
                    // more than at the own size.
                    EXPECT_NEAR(got.Left - got.Right, want.Left - want.Right, 3);
                    EXPECT_NEAR(got.Top - got.Bottom, want.Top - want.Bottom, 3);
                } else {
                    EXPECT_NEAR(left ? got.Left : got.Right, left ? want.Left : want.Right, 2);
                    EXPECT_NEAR(top ? got.Top : got.Bottom, top ? want.Top : want.Bottom, 2);
                }
                EXPECT_NEAR(drawn.Right - drawn.Left, size.cx, 2);
                // The mouse takes the box where it was just drawn.
                EXPECT_TRUE(
                    tool->Clicked((drawn.Left + drawn.Right) / 2, (drawn.Top + drawn.Bottom) / 2));
            }
        }
}

}  // namespace
