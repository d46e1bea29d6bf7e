// A legend, a title of each kind and an annotation placed by hand in pixels: they stand at those
// pixels from the corner of the picture the chart is drawn as (the window, a chart inside
// another, a box of a page away from the page's corner), and dragged by the selector where they
// show they keep the place under the mouse in those pixels, as the chart's file holds it.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/PageNumTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/parts/InnerChart.h"
#include "chart/tools/parts/SubChartTool.h"
#include "chart/tools/sources/ChartImage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/tools/ColourDrawn.h"
#include "tests/chart/tools/HandleWalk.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

constexpr TColor Marked = TColor(0x123456);
constexpr int PlacedLeft = 30, PlacedTop = 20;

// Puts one part of the chart at (PlacedLeft, PlacedTop) of its own pixels, framed; gives the
// part placed.
using TPlacePart = std::function<TTeeCustomShapePosition*(TChart&, TComponent& owner)>;

TTeeCustomShapePosition* Framed(TTeeCustomShapePosition& shape) {
    shape.SetVisible(true);
    shape.SetTransparent(false);
    shape.Pen()->SetVisible(true);
    shape.Pen()->SetColor(Marked);
    shape.SetLeft(PlacedLeft);
    shape.SetTop(PlacedTop);
    return &shape;
}

TPlacePart Title(TChartTitle* (*which)(TChart&)) {
    return [which](TChart& chart, TComponent&) {
        TChartTitle& title = *which(chart);
        title.Text()->SetText("Placed");
        return Framed(title);
    };
}

const struct {
    const char* Name;
    TPlacePart Place;
} Parts[] = {
    {"legend",
     [](TChart& chart, TComponent&) {
         chart.Legend()->SetPositionUnits(muPixels);
         return Framed(*chart.Legend());
     }},
    {"title", Title([](TChart& c) { return c.Title(); })},
    {"sub-title", Title([](TChart& c) { return c.SubTitle(); })},
    {"foot", Title([](TChart& c) -> TChartTitle* { return c.Foot(); })},
    {"sub-foot", Title([](TChart& c) -> TChartTitle* { return c.SubFoot(); })},
    {"annotation",
     [](TChart& chart, TComponent& owner) {
         auto* note = new TAnnotationTool(&owner);
         note->SetParentChart(&chart);
         note->SetText("Placed");
         return Framed(*note->Shape());
     }},
};

// An annotation's kind that draws more in its box (its buttons), summed from its corner.
const struct {
    const char* Name;
    TPlacePart Place;
} AnnotationKinds[] = {
    {"page number",
     [](TChart& chart, TComponent& owner) {
         auto* number = new TPageNumTool(&owner);
         number->SetParentChart(&chart);
         return Framed(*number->Shape());
     }},
};

// A shown window with a chart inside its chart at (100, 80), a series in it for a legend to show.
struct TInnerChartShown {
    TShownToolChart Shown;
    TInnerChart* Inner;
    TInnerChartShown() {
        auto* sub = new TSubChartTool(&Shown.Form);
        sub->SetParentChart(Shown.Chart);
        Inner = sub->Charts()->AddChart()->Chart();
        Inner->SetBounds(100, 80, 260, 200);
        Inner->Legend()->SetVisible(false);
        auto* points = new TPointSeries(&Shown.Form);
        points->SetParentChart(Inner);
        points->AddXYPoint(1, 2);
        points->AddXYPoint(2, 3);
    }
    QRect Frame(TChartPen& pen) {
        return BoundsOf(Shown.DrawnPixels([&](TColor c) { pen.SetColor(c); }));
    }
};

// Placed at (30, 20) in pixels, each part stood at (30, 20) of the page or of the outer chart
// whichever box the chart was drawn in: the legend and the titles never took the corner of the
// picture they were drawn as.
TEST(PartsPlacedInPixels, StandAtThosePixelsFromTheCornerOfThePictureDrawn) {
    TToolsLibrary library;
    for (const auto& part : Parts) {
        SCOPED_TRACE(part.Name);
        {
            SCOPED_TRACE("the window");
            TShownToolChart shown;
            TChartPen* pen = part.Place(*shown.Chart, shown.Form)->Pen();
            const QRect frame = BoundsOf(shown.DrawnPixels([&](TColor c) { pen->SetColor(c); }));
            ASSERT_FALSE(frame.isEmpty());
            EXPECT_NEAR(frame.left(), PlacedLeft, 1);
            EXPECT_NEAR(frame.top(), PlacedTop, 1);
        }
        {
            SCOPED_TRACE("a chart inside another at 100, 80");
            TInnerChartShown shown;
            TChartPen* pen = part.Place(*shown.Inner, shown.Shown.Form)->Pen();
            const QRect frame = shown.Frame(*pen);
            ASSERT_FALSE(frame.isEmpty());
            EXPECT_NEAR(frame.left(), 100 + PlacedLeft, 1);
            EXPECT_NEAR(frame.top(), 80 + PlacedTop, 1);
        }
        {
            SCOPED_TRACE("a box of a page at 60, 40");
            TComponent owner(nullptr);
            TChartImage picture;
            TChart& chart = *picture.Chart();
            chart.Legend()->SetVisible(false);
            auto* points = new TPointSeries(&chart);
            points->SetParentChart(&chart);
            points->AddXYPoint(1, 2);
            part.Place(chart, owner);
            picture.SetWidth(200);
            picture.SetHeight(150);
            TBitmap page(400, 300);
            page.Canvas()->StretchDraw(TRect{60, 40, 260, 190}, &picture);
            const TRect frame = ColourDrawn(page, Marked);
            ASSERT_LT(frame.Left, frame.Right);
            EXPECT_NEAR(frame.Left, 60 + PlacedLeft, 1);
            EXPECT_NEAR(frame.Top, 40 + PlacedTop, 1);
        }
    }
}

// In a chart inside another, each part dragged by real mouse events 24 right and 16 down from
// where it shows: it shows there, and the chart's file, read into a chart drawn in a box of a
// page at (60, 40), holds it at (54, 36) of that picture. The legend and the titles kept their
// place in the outer chart's pixels, 100 and 80 too far once drawn anywhere else.
TEST(PartsPlacedInPixels, DraggedInAnInnerChartKeepTheirPlaceInItsOwnPixels) {
    TToolsLibrary library;
    for (const auto& part : Parts) {
        SCOPED_TRACE(part.Name);
        TInnerChartShown shown;
        TChartPen* pen = part.Place(*shown.Inner, shown.Shown.Form)->Pen();
        auto* selector = new TSelectorTool(&shown.Shown.Form);
        selector->SetParentChart(shown.Inner);
        const QRect before = shown.Frame(*pen);
        ASSERT_FALSE(before.isEmpty());
        shown.Shown.Drag(before.center(), before.center() + QPoint(24, 16));
        const QRect after = shown.Frame(*pen);
        EXPECT_EQ(after.topLeft() - before.topLeft(), QPoint(24, 16));
        EXPECT_EQ(after.size(), before.size());

        pen->SetColor(Marked);
        TMemoryStream stream;
        WriteChartStream(*shown.Inner, stream, true, true);
        stream.SetPosition(0);
        TChartImage picture;
        TChart& read = *picture.Chart();
        ReadChartStream(read, stream);
        picture.SetWidth(200);
        picture.SetHeight(150);
        TBitmap page(400, 300);
        page.Canvas()->StretchDraw(TRect{60, 40, 260, 190}, &picture);
        const TRect frame = ColourDrawn(page, Marked);
        ASSERT_LT(frame.Left, frame.Right) << "the part is not on the page";
        EXPECT_NEAR(frame.Left, 60 + PlacedLeft + 24, 1);
        EXPECT_NEAR(frame.Top, 40 + PlacedTop + 16, 1);
    }
}

// Each part dragged by the selector where it shows, 10 pixels, then another window takes the input
// mid-drag (the window system sends the release there). Back in the chart's window the mouse moves
// with no button held: the part stays where the drag left it. The selector drags on every move
// while it holds a part; the drag never ended, and the part followed the free mouse 40 pixels on.
TEST(PartsPlacedInPixels, ADragCutShortByAnotherWindowEndsThere) {
    TToolsLibrary library;
    for (const auto& part : Parts) {
        SCOPED_TRACE(part.Name);
        TShownToolChart shown;
        TChartPen* pen = part.Place(*shown.Chart, shown.Form)->Pen();
        auto* selector = new TSelectorTool(&shown.Form);
        selector->SetParentChart(shown.Chart);
        const auto frame = [&] {
            return BoundsOf(shown.DrawnPixels([&](TColor c) { pen->SetColor(c); }));
        };
        const QRect before = frame();
        ASSERT_FALSE(before.isEmpty());
        {
            TUserInput held;
            held.Move(shown.Chart, before.center());
            held.Press(shown.Chart, before.center());
            for (int i = 1; i <= 5; ++i) held.Move(shown.Chart, before.center() + QPoint(2 * i, 0));
            QWidget other;
            other.setGeometry(600, 400, 50, 50);
            ASSERT_TRUE(TUserInput::Activate(&other));
        }  // the user lets go over the other window
        ASSERT_TRUE(TUserInput::Activate(&shown.Form));
        const QRect left = frame();
        EXPECT_EQ(left.topLeft() - before.topLeft(), QPoint(10, 0));
        TUserInput free;
        for (int i = 1; i <= 10; ++i)
            free.Move(shown.Chart, before.center() + QPoint(10 + 4 * i, 4 * i));
        EXPECT_EQ(frame().topLeft(), left.topLeft())
            << "the part follows a mouse with no button held";
    }
}

// Placed near an int's ends (as a file can place them), the parts lie past the chart's edges:
// nothing of them is drawn on it, and drawing leaves their place as stored. A legend's box and
// an annotation's were drawn across the whole chart at a Left or Top of INT_MAX - 2, their far
// edges, Left + width and Top + height, wrapping round.
TEST(PartsPlacedInPixels, NearTheIntsEndsDrawNothingAndKeepTheirPlace) {
    TToolsLibrary library;
    const struct {
        int Left, Top;
    } places[] = {{INT_MAX - 2, PlacedTop},
                  {PlacedLeft, INT_MAX - 2},
                  {INT_MIN + 2, PlacedTop},
                  {PlacedLeft, INT_MIN + 2}};
    std::vector<std::pair<const char*, TPlacePart>> parts;
    for (const auto& part : Parts) parts.emplace_back(part.Name, part.Place);
    for (const auto& part : AnnotationKinds) parts.emplace_back(part.Name, part.Place);
    for (const auto& [name, place] : parts) {
        SCOPED_TRACE(name);
        TShownToolChart shown;
        TTeeCustomShapePosition& shape = *place(*shown.Chart, shown.Form);
        for (const auto& at : places) {
            SCOPED_TRACE(std::to_string(at.Left) + ", " + std::to_string(at.Top));
            shape.SetLeft(at.Left);
            shape.SetTop(at.Top);
            const QRect drawn = BoundsOf(shown.DrawnPixels([&](TColor c) {
                shape.Pen()->SetColor(c);
                shape.SetColor(c);
            }));
            EXPECT_TRUE(drawn.isEmpty()) << drawn.left() << ", " << drawn.top() << " to "
                                         << drawn.right() << ", " << drawn.bottom();
            EXPECT_EQ(shape.Left(), at.Left);
            EXPECT_EQ(shape.Top(), at.Top);
        }
    }
}

// Placed near an int's ends with a shadow cast away from the picture, each part still draws
// nothing on the chart. A title's box there was drawn, and its shadow, the box moved by the
// shadow's size, had its far edge (already at the int's end) wrapped round to the other end: a
// band 20 px deep, or wide, across the whole chart.
TEST(PartsPlacedInPixels, NearTheIntsEndsTheirShadowDrawsNothing) {
    TToolsLibrary library;
    const struct {
        int Left, Top, Shadow;
    } places[] = {{INT_MAX - 40, PlacedTop, 20},    {PlacedLeft, INT_MAX - 10, 20},
                  {INT_MIN + 2, PlacedTop, -20},    {PlacedLeft, INT_MIN + 2, -20},
                  {INT_MAX / 2 - 5, PlacedTop, 20}, {INT_MAX - 2, INT_MAX - 2, 20}};
    std::vector<std::pair<const char*, TPlacePart>> parts;
    for (const auto& part : Parts) parts.emplace_back(part.Name, part.Place);
    for (const auto& part : AnnotationKinds) parts.emplace_back(part.Name, part.Place);
    for (const auto& [name, place] : parts) {
        SCOPED_TRACE(name);
        TShownToolChart shown;
        TTeeCustomShapePosition& shape = *place(*shown.Chart, shown.Form);
        for (const bool smooth : {false, true})
            for (const auto& at : places) {
                SCOPED_TRACE(std::to_string(at.Left) + ", " + std::to_string(at.Top) + " shadow " +
                             std::to_string(at.Shadow) + (smooth ? " smooth" : ""));
                shape.SetLeft(at.Left);
                shape.SetTop(at.Top);
                shape.Shadow()->SetVisible(true);
                shape.Shadow()->SetSmooth(smooth);
                shape.Shadow()->SetHorizSize(at.Shadow);
                shape.Shadow()->SetVertSize(at.Shadow);
                const QRect drawn = BoundsOf(shown.DrawnPixels([&](TColor c) {
                    shape.Pen()->SetColor(c);
                    shape.SetColor(c);
                    shape.Shadow()->SetColor(c);
                }));
                EXPECT_TRUE(drawn.isEmpty()) << drawn.left() << ", " << drawn.top() << " to "
                                             << drawn.right() << ", " << drawn.bottom();
                EXPECT_EQ(shape.Left(), at.Left);
                EXPECT_EQ(shape.Top(), at.Top);
            }
    }
}

// In a chart inside another at (100, 80), the legend and each title placed near the int's far end
// keep the place stored once drawn, as they do in the window. The box moved to the drawing's
// corner stops at the int's end; the place read back from it was 100 or 80 less: Left
// INT_MAX - 2 became INT_MAX - 100, and was saved so.
TEST(PartsPlacedInPixels, NearTheIntsEndInAnInnerChartTheyKeepTheirPlace) {
    TToolsLibrary library;
    for (const auto& part : Parts)
        for (const auto& at :
             {std::pair{INT_MAX - 2, PlacedTop}, std::pair{PlacedLeft, INT_MAX - 2}}) {
            SCOPED_TRACE(std::string(part.Name) + " at " + std::to_string(at.first) + ", " +
                         std::to_string(at.second));
            TInnerChartShown shown;
            TTeeCustomShapePosition& shape = *part.Place(*shown.Inner, shown.Shown.Form);
            shape.SetLeft(at.first);
            shape.SetTop(at.second);
            const QRect drawn = shown.Frame(*shape.Pen());
            EXPECT_TRUE(drawn.isEmpty());
            EXPECT_EQ(shape.Left(), at.first);
            EXPECT_EQ(shape.Top(), at.second);
        }
}

// A series' mark placed by hand near an int's ends (its box as the chart's file holds it and
// reads it back unchecked, SeriesDataStream.cpp:87-95: Left or Top at INT_MAX - 2 or INT_MIN + 2,
// 60 x 16, its shadow cast outward) lies past the chart's edges: nothing of it is drawn on the
// chart, flat or turned. Flat, at INT_MAX - 2, the box was drawn across the whole chart, a band
// 16 px deep (or wide): its far edges, LeftTop + Width and + Height, wrapped round to the other
// end.
TEST(PartsPlacedInPixels, AMarkPlacedNearTheIntsEndsDrawsNothing) {
    TToolsLibrary library;
    const struct {
        int Left, Top, Shadow;
    } places[] = {{INT_MAX - 2, PlacedTop, 20},
                  {PlacedLeft, INT_MAX - 2, 20},
                  {INT_MIN + 2, PlacedTop, -20},
                  {PlacedLeft, INT_MIN + 2, -20}};
    for (const TShownView view : {TShownView::Flat, TShownView::Turned3D})
        for (const auto& at : places) {
            SCOPED_TRACE(std::string(view == TShownView::Flat ? "flat " : "turned ") +
                         std::to_string(at.Left) + ", " + std::to_string(at.Top));
            TShownToolChart shown;
            shown.SetView(view);
            TPointSeries& s = *shown.Series;
            s.Marks()->SetVisible(true);
            s.Marks()->Arrow()->SetVisible(false);
            s.Marks()->Callout()->SetLength(0);
            s.Marks()->Shadow()->SetVisible(true);
            s.Marks()->Shadow()->SetHorizSize(at.Shadow);
            s.Marks()->Shadow()->SetVertSize(at.Shadow);
            shown.Picture();  // the marks' places are laid out
            for (int i = 0; i < s.Count(); ++i) {
                TSeriesMarkPosition& p = s.Marks()->Positions().Ensure(i);
                p.Custom = true;
                p.LeftTop = TPoint{at.Left, at.Top};
                p.Width = 60;
                p.Height = 16;
                p.ArrowTo = p.ArrowFrom = TPoint{50, 50};
            }
            const QRect drawn = BoundsOf(shown.DrawnPixels([&](TColor c) {
                s.Marks()->SetColor(c);
                s.Marks()->Pen()->SetColor(c);
                s.Marks()->Shadow()->SetColor(c);
            }));
            EXPECT_TRUE(drawn.isEmpty()) << drawn.left() << ", " << drawn.top() << " to "
                                         << drawn.right() << ", " << drawn.bottom();
        }
}

// Placed near an int's ends, each part drawn with the chart into a box of a page away from the
// page's corner (as the print preview and a print draw it): nothing of it lands on the page, its
// shadow neither, and its place stays as stored (the file saved afterwards holds it).
TEST(PartsPlacedInPixels, NearTheIntsEndsDrawnOnAPageDrawNothingAndKeepTheirPlace) {
    TToolsLibrary library;
    const struct {
        int Left, Top;
    } places[] = {{INT_MAX - 2, PlacedTop},  {PlacedLeft, INT_MAX - 2}, {INT_MIN + 2, PlacedTop},
                  {PlacedLeft, INT_MIN + 2}, {INT_MAX - 70, PlacedTop}, {PlacedLeft, INT_MAX - 50}};
    std::vector<std::pair<const char*, TPlacePart>> parts;
    for (const auto& part : Parts) parts.emplace_back(part.Name, part.Place);
    for (const auto& part : AnnotationKinds) parts.emplace_back(part.Name, part.Place);
    for (const auto& [name, place] : parts)
        for (const auto& at : places)
            for (const TRect& box : {TRect{60, 40, 360, 265}, TRect{-40, -30, 260, 195}}) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(at.Left) + ", " +
                             std::to_string(at.Top) + " in a box from " + std::to_string(box.Left) +
                             ", " + std::to_string(box.Top));
                TShownToolChart shown;
                TTeeCustomShapePosition& shape = *place(*shown.Chart, shown.Form);
                shape.SetLeft(at.Left);
                shape.SetTop(at.Top);
                shape.SetColor(Marked);
                shape.Shadow()->SetVisible(true);
                shape.Shadow()->SetColor(Marked);
                shape.Shadow()->SetHorizSize(at.Left < 0 ? -20 : 20);
                shape.Shadow()->SetVertSize(at.Top < 0 ? -20 : 20);
                TBitmap page(400, 300);
                page.Canvas()->Brush()->SetColor(clWhite);
                page.Canvas()->FillRect(TRect{0, 0, 400, 300});
                shown.Chart->Draw(page.Canvas(), box);
                const TRect drawn = ColourDrawn(page, Marked);
                EXPECT_FALSE(drawn.Left < drawn.Right) << drawn.Left << ", " << drawn.Top << " to "
                                                       << drawn.Right << ", " << drawn.Bottom;
                EXPECT_EQ(shape.Left(), at.Left);
                EXPECT_EQ(shape.Top(), at.Top);
            }
}

}  // namespace
