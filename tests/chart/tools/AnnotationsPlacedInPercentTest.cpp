// The annotation tools placed in percent of their chart, the chart drawn as a picture at its own
// size and into a box of a page at half its size: each box stands at the same percents of the
// size the chart is drawn at, and is taken where it was drawn, as the legend palette's bar is.
// Placed in percent of the chart's own size and only moved to the box's corner, a box at 60 %
// across and down lay past the half-size box and showed not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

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

TEST(AnnotationsPlacedInPercent, FollowTheSizeTheChartIsDrawnAtAndAreTakenThere) {
    const struct {
        const char* Kind;
        std::function<TAnnotationTool*(TComponent*)> Make;
    } kinds[] = {
        {"annotation", [](TComponent* o) { return new TAnnotationTool(o); }},
        {"rectangle", [](TComponent* o) { return new TRectangleTool(o); }},
        {"magnifier", [](TComponent* o) { return new TMagnifyTool(o); }},
        {"page number", [](TComponent* o) { return new TPageNumTool(o); }},
        {"banner", [](TComponent* o) { return new TBannerTool(o); }},
        {"link", [](TComponent* o) { return new TLinkTool(o); }},
    };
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
    for (const auto& kind : kinds) {
        TChartImage picture;
        picture.SetWidth(200);
        picture.SetHeight(150);
        picture.Chart()->SetColor(clWhite);
        TAnnotationTool* tool = kind.Make(picture.Chart());
        tool->SetParentChart(picture.Chart());
        // The box's frame, and the glass' frame drawn in its place; a rectangle's box is
        // see-through at first.
        for (TChartPen* pen : {tool->Shape()->Pen(), tool->Pen()}) {
            pen->SetColor(FrameColour);
            pen->SetVisible(true);
        }
        tool->Shape()->SetTransparency(0);
        tool->Shape()->SetTransparent(false);  // a link's box is not drawn at first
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

}  // namespace
