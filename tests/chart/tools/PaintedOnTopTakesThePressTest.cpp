// In an active window, a press goes to what shows on top at its pixel: a colour band painted over
// the chart takes the clicks on every pixel it paints (its border's far row and column too, and
// its edge along the plot's own edge) and on none beside it; a see-through box over a band behind
// the series keeps its clicks; a mark under a box another tool paints is not dragged from there.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/axis/ColorBandTool.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "platform/classes/Cursors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Colors.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"

namespace {

// The pixels at the four ends of a drawn shape, each way (the first and last drawn pixel of
// every row and every column), each with its neighbour just outside.
struct TShapeEdges {
    std::vector<QPoint> Inside, Outside;
};

TShapeEdges EdgesOf(const std::vector<QPoint>& drawn) {
    std::map<int, std::pair<int, int>> rows, columns;
    for (const QPoint p : drawn) {
        auto widen = [](std::map<int, std::pair<int, int>>& m, int key, int along) {
            auto [it, fresh] = m.try_emplace(key, along, along);
            if (fresh) return;
            it->second.first = std::min(it->second.first, along);
            it->second.second = std::max(it->second.second, along);
        };
        widen(rows, p.y(), p.x());
        widen(columns, p.x(), p.y());
    }
    // Spread over each side: every ends' list would be hundreds of clicks.
    std::vector<QPoint> left, right, top, bottom;
    for (const auto& [y, ends] : rows) {
        left.emplace_back(ends.first, y);
        right.emplace_back(ends.second, y);
    }
    for (const auto& [x, ends] : columns) {
        top.emplace_back(x, ends.first);
        bottom.emplace_back(x, ends.second);
    }
    TShapeEdges edges;
    const struct {
        const std::vector<QPoint>& Side;
        QPoint Out;
    } sides[] = {{left, {-1, 0}}, {right, {1, 0}}, {top, {0, -1}}, {bottom, {0, 1}}};
    for (const auto& side : sides)
        for (const QPoint p : SpreadOver(side.Side, 5)) {
            edges.Inside.push_back(p);
            edges.Outside.push_back(p + side.Out);
        }
    return edges;
}

// An opaque band over the chart, with or without a border, along either axis, the axis inverted
// or not, reaching the plot's edge on one side, seen flat, in 3-D and turned: each pixel it paints
// at its edges takes a click, each beside it none.
TEST(PaintedOnTopTakesThePress, AColourBandTakesTheClicksOnEveryPixelItPaintsAtItsEdges) {
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D})
        for (const bool vertical : {false, true})
            for (const bool inverted : {false, true})
                for (const bool border : {false, true}) {
                    SCOPED_TRACE(std::string(ShownViewName(view)) +
                                 (vertical ? ", left axis" : ", bottom axis") +
                                 (inverted ? ", inverted" : "") +
                                 (border ? ", border" : ", no border"));
                    TShownToolChart shown;
                    shown.SetView(view);
                    TChartAxis& axis =
                        vertical ? *shown.Chart->LeftAxis() : *shown.Chart->BottomAxis();
                    axis.SetInverted(inverted);
                    auto* band = new TColorBandTool(&shown.Form);
                    band->SetParentChart(shown.Chart);
                    band->SetAxis(&axis);
                    // From before the axis' start: along the left axis the band lies on the
                    // plot's bottom row (its top one when inverted).
                    band->SetStartValue(-20);
                    band->SetEndValue(40);
                    band->SetDrawBehind(false);
                    band->Pen()->SetVisible(border);
                    int clicks = 0;
                    band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) {
                        ++clicks;
                    };
                    const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor c) {
                        band->SetColor(c);
                        band->Pen()->SetColor(c);
                    });
                    ASSERT_FALSE(drawn.empty());
                    const TShapeEdges edges = EdgesOf(drawn);
                    for (const QPoint p : edges.Inside) {
                        clicks = 0;
                        shown.Click(p);
                        EXPECT_EQ(clicks, 1) << "painted at " << p.x() << "," << p.y();
                    }
                    for (const QPoint p : edges.Outside) {
                        clicks = 0;
                        shown.Click(p);
                        EXPECT_EQ(clicks, 0) << "not painted at " << p.x() << "," << p.y();
                    }
                }
}

// A see-through box answering clicks, listed before a band behind the series that answers them
// too: the box is painted over the finished chart, the band under the series, so a click on the
// box is the box's alone, whichever is listed first.
TEST(PaintedOnTopTakesThePress, ASeeThroughBoxOverABandBehindTheSeriesKeepsItsClick) {
    for (const bool rectangle : {false, true})
        for (const bool boxFirst : {true, false}) {
            SCOPED_TRACE(std::string(rectangle ? "rectangle" : "annotation") +
                         (boxFirst ? ", listed before the band" : ", listed after the band"));
            TShownToolChart shown;
            int boxClicks = 0, bandClicks = 0;
            TAnnotationTool* box = nullptr;
            const auto addBox = [&] {
                box =
                    rectangle ? new TRectangleTool(&shown.Form) : new TAnnotationTool(&shown.Form);
                box->SetParentChart(shown.Chart);
                box->SetText("See through");
                box->Shape()->SetCustomPosition(true);
                box->SetLeft(150);
                box->SetTop(120);
                box->Shape()->SetTransparent(true);
                box->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                    ++boxClicks;
                };
            };
            if (boxFirst) addBox();
            auto* band = new TColorBandTool(&shown.Form);
            band->SetParentChart(shown.Chart);
            band->SetAxis(shown.Chart->BottomAxis());
            band->SetStartValue(20);
            band->SetEndValue(80);
            band->SetColor(clBlue);
            band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++bandClicks; };
            if (!boxFirst) addBox();
            const std::vector<QPoint> text =
                shown.DrawnPixels([&](TColor c) { box->Shape()->Font()->SetColor(c); });
            ASSERT_FALSE(text.empty());
            const QPoint at = text[text.size() / 2];
            shown.Click(at);
            EXPECT_EQ(boxClicks, 1) << "at " << at.x() << "," << at.y();
            EXPECT_EQ(bandClicks, 0);
            // Beside the box the band shows, and takes the click.
            boxClicks = 0;
            shown.Click(QPoint(at.x(), shown.Chart->ChartRect().Bottom - 10));
            EXPECT_EQ(boxClicks, 0);
            EXPECT_EQ(bandClicks, 1);
        }
}

// A mark half under a box another tool paints over it (opaque; a see-through rectangle the user
// drags; a see-through note answering clicks): the drag-marks tool neither shows its hand nor
// drags the mark from the half under the box, and does from the half beside it.
TEST(PaintedOnTopTakesThePress, AMarkUnderABoxIsNotDraggedFromThere) {
    TToolsLibrary library;
    enum TBox { Opaque, Rectangle, Note };
    for (const TBox kind : {Opaque, Rectangle, Note})
        for (const bool boxFirst : {true, false}) {
            SCOPED_TRACE(std::string(kind == Opaque      ? "opaque note"
                                     : kind == Rectangle ? "see-through rectangle"
                                                         : "see-through note answering clicks") +
                         (boxFirst ? ", listed before the tool" : ", listed after the tool"));
            TShownToolChart shown;
            shown.Series->Marks()->SetVisible(true);
            // Wide enough to be pressed on either side of the box's edge.
            shown.Series->Marks()->Font()->SetSize(24);
            int clicks = 0;
            const auto addBox = [&]() -> TAnnotationTool* {
                TAnnotationTool* box = kind == Rectangle ? new TRectangleTool(&shown.Form)
                                                         : new TAnnotationTool(&shown.Form);
                box->SetParentChart(shown.Chart);
                box->SetText(" ");
                box->Shape()->SetCustomPosition(true);
                if (kind != Opaque) box->Shape()->Brush()->SetStyle(bsClear);
                // The rectangle's own cursor is the hand the marks show: it shows none here.
                box->Shape()->SetCursor(crDefault);
                if (kind == Note)
                    box->OnClick = [&](TAnnotationTool*, TMouseButton, TShiftState, int, int) {
                        ++clicks;
                    };
                return box;
            };
            const auto dragged = [&] {
                const TSeriesMarkPosition* p = shown.Series->Marks()->Positions().Position(0);
                return p && p->Custom;
            };
            // The first point's mark: its text, left of the plot's middle.
            TRect bounds{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
            const int half = (shown.Chart->ChartRect().Left + shown.Chart->ChartRect().Right) / 2;
            for (const QPoint p :
                 shown.DrawnPixels([&](TColor c) { shown.Series->Marks()->Font()->SetColor(c); }))
                if (p.x() < half) {
                    bounds.Left = std::min(bounds.Left, p.x());
                    bounds.Top = std::min(bounds.Top, p.y());
                    bounds.Right = std::max(bounds.Right, p.x() + 1);
                    bounds.Bottom = std::max(bounds.Bottom, p.y() + 1);
                }
            ASSERT_LT(bounds.Left, bounds.Right) << "the mark is not drawn";
            TAnnotationTool* box = boxFirst ? addBox() : nullptr;
            auto* tool = new TDragMarksTool(&shown.Form);
            tool->SetParentChart(shown.Chart);
            tool->SetSeries(shown.Series);
            if (!boxFirst) box = addBox();
            // The box's right edge at the middle of the mark, over its left half.
            const int middle = (bounds.Left + bounds.Right) / 2;
            box->SetWidth(60);
            box->SetHeight(bounds.Height() + 30);
            box->SetLeft(middle - 60);
            box->SetTop(bounds.Top - 15);
            // Where the box is drawn: within its frame.
            const std::vector<QPoint> frame =
                shown.DrawnPixels([&](TColor c) { box->Shape()->Pen()->SetColor(c); });
            ASSERT_FALSE(frame.empty());
            int right = frame.front().x(), left = right;
            for (const QPoint p : frame) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
            }
            const QPoint hidden(right - 3, (bounds.Top + bounds.Bottom) / 2);
            const QPoint seen(right + 3, hidden.y());
            ASSERT_GT(hidden.x(), left);
            ASSERT_LT(seen.x(), bounds.Right - 1);
            ASSERT_GT(hidden.x(), bounds.Left);
            EXPECT_NE(shown.Hover(hidden), crHandPoint);
            shown.Drag(hidden, hidden + QPoint(0, 40));
            EXPECT_FALSE(dragged()) << "dragged from under the box";
            if (kind == Note) {
                EXPECT_EQ(clicks, 1);
            }
            if (kind == Rectangle) {
                EXPECT_NE(box->Top(), bounds.Top - 15) << "box not dragged";
            }
            EXPECT_EQ(shown.Hover(seen), crHandPoint);
            shown.Drag(seen, seen + QPoint(0, 40));
            EXPECT_TRUE(dragged()) << "not dragged from where it shows";
        }
}

}  // namespace

namespace {

// A colour band from 20 to 60 along the bottom axis, drawn over the series.
TColorBandTool* AddBandOverTheSeries(TShownToolChart& shown) {
    auto* band = new TColorBandTool(&shown.Form);
    band->SetParentChart(shown.Chart);
    band->SetAxis(shown.Chart->BottomAxis());
    band->SetStartValue(20);
    band->SetEndValue(60);
    band->SetDrawBehind(false);
    return band;
}

// A band whose border is wider than a pixel, or filled with a gradient, flat, in 3-D and turned:
// every pixel it paints at its edges takes the click, and none beside it.
// In 3-D an even width strokes a pixel less on one side than on the other, and the gradient is
// drawn a pixel short of the band's right edge: the pixel beside them once took the click.
TEST(PaintedOnTopTakesThePress, AColourBandWithAWideBorderOrAGradientClicksWhereItPaints) {
    const struct {
        int Pen;  // 0: no border
        bool Gradient;
    } cases[] = {{2, false}, {3, false}, {4, false}, {0, true}, {1, true}};
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(ShownViewName(view)) + ", pen " + std::to_string(c.Pen) +
                         (c.Gradient ? ", gradient" : ""));
            TShownToolChart shown;
            shown.SetView(view);
            TColorBandTool* band = AddBandOverTheSeries(shown);
            band->Pen()->SetVisible(c.Pen > 0);
            band->Pen()->SetWidth(std::max(1, c.Pen));
            band->Gradient()->SetVisible(c.Gradient);
            int clicks = 0;
            band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
            const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
                band->SetColor(colour);
                band->Pen()->SetColor(colour);
                band->Gradient()->SetStartColor(colour);
                band->Gradient()->SetEndColor(colour);
            });
            ASSERT_FALSE(drawn.empty());
            const TShapeEdges edges = EdgesOf(drawn);
            for (const QPoint p : edges.Inside) {
                clicks = 0;
                shown.Click(p);
                EXPECT_EQ(clicks, 1) << "painted at " << p.x() << "," << p.y();
            }
            for (const QPoint p : edges.Outside) {
                clicks = 0;
                shown.Click(p);
                EXPECT_EQ(clicks, 0) << "not painted at " << p.x() << "," << p.y();
            }
        }
}

// A band in 3-D, straight and turned, its border dotted or dashed: the gaps of the border beside
// its fill show the chart and take no click. The gaps once counted as the border's. On the
// band's opaque background a dashed border's gaps are painted in the background colour (the
// brush's own): there they are the band's and take the click.
TEST(PaintedOnTopTakesThePress, AColourBandIn3DTakesNoClickInTheGapsOfItsBorder) {
    const struct {
        const char* Name;
        bool SmallDots;  // else dashes
        bool Background;
    } pens[] = {{"small dots", true, true},
                {"dashes", false, true},
                {"dashes, no background", false, false}};
    for (const TShownView view : {TShownView::Straight3D, TShownView::Turned3D})
        for (const auto& pen : pens) {
            SCOPED_TRACE(std::string(ShownViewName(view)) + ", " + pen.Name);
            TShownToolChart shown;
            shown.SetView(view);
            TColorBandTool* band = AddBandOverTheSeries(shown);
            if (pen.SmallDots)
                band->Pen()->SetSmallDots(true);
            else
                band->Pen()->SetStyle(psDash);
            if (!pen.Background) band->Brush()->SetColor(clNone);
            int clicks = 0;
            band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
            const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
                band->SetColor(colour);
                band->Pen()->SetColor(colour);
            });
            ASSERT_FALSE(drawn.empty());
            std::set<std::pair<int, int>> gapsPainted;
            if (pen.Background)
                for (const QPoint p :
                     shown.DrawnPixels([&](TColor colour) { band->Brush()->SetColor(colour); }))
                    gapsPainted.insert({p.x(), p.y()});
            int showing = 0;
            for (const QPoint p : EdgesOf(drawn).Outside) {
                const bool painted = gapsPainted.count({p.x(), p.y()}) > 0;
                showing += painted ? 0 : 1;
                clicks = 0;
                shown.Click(p);
                EXPECT_EQ(clicks, painted ? 1 : 0) << p.x() << "," << p.y();
            }
            EXPECT_GT(showing, 0);
        }
}

// A band with a one-pixel border of every dashed and dotted style, on its brush's background,
// without one, hatched or filled with a gradient, flat, in 3-D and turned, its axis inverted or
// not: each pixel at its edges, and each beside them, takes the click exactly when the band
// paints it (its fill, its dashes, the gaps painted in the background colour).
TEST(PaintedOnTopTakesThePress, AColourBandOfEveryBorderStyleTakesTheClicksWhereItPaints) {
    const struct {
        const char* Name;
        std::function<void(TChartPen&)> Style;
    } pens[] = {{"dot", [](TChartPen& pen) { pen.SetStyle(psDot); }},
                {"dash", [](TChartPen& pen) { pen.SetStyle(psDash); }},
                {"dash-dot", [](TChartPen& pen) { pen.SetStyle(psDashDot); }},
                {"dash-dot-dot", [](TChartPen& pen) { pen.SetStyle(psDashDotDot); }},
                {"small dots", [](TChartPen& pen) { pen.SetSmallDots(true); }}};
    enum TFill { OnBrush, NoBackground, Gradient, Hatched };
    const std::pair<TFill, const char*> fills[] = {{OnBrush, "background"},
                                                   {NoBackground, "no background"},
                                                   {Gradient, "gradient"},
                                                   {Hatched, "hatched"}};
    for (const bool inverted : {false, true})
        for (const TShownView view :
             {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D})
            for (const auto& [fill, fillName] : fills)
                for (const auto& pen : pens) {
                    SCOPED_TRACE(std::string(ShownViewName(view)) + ", " + fillName + ", " +
                                 pen.Name + (inverted ? ", inverted" : ""));
                    TShownToolChart shown;
                    shown.SetView(view);
                    shown.Chart->BottomAxis()->SetInverted(inverted);
                    TColorBandTool* band = AddBandOverTheSeries(shown);
                    pen.Style(*band->Pen());
                    if (fill == NoBackground) band->Brush()->SetColor(clNone);
                    if (fill == Hatched) band->Brush()->SetStyle(bsCross);
                    band->Gradient()->SetVisible(fill == Gradient);
                    int clicks = 0;
                    band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) {
                        ++clicks;
                    };
                    const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
                        band->SetColor(colour);
                        band->Pen()->SetColor(colour);
                        band->Gradient()->SetStartColor(colour);
                        band->Gradient()->SetEndColor(colour);
                    });
                    ASSERT_FALSE(drawn.empty());
                    std::set<std::pair<int, int>> painted;
                    for (const QPoint p : drawn) painted.insert({p.x(), p.y()});
                    if (fill != NoBackground)
                        for (const QPoint p : shown.DrawnPixels(
                                 [&](TColor colour) { band->Brush()->SetColor(colour); }))
                            painted.insert({p.x(), p.y()});
                    const TShapeEdges edges = EdgesOf(drawn);
                    int wrong = 0;
                    std::string where;
                    for (const auto* side : {&edges.Inside, &edges.Outside})
                        for (const QPoint p : *side) {
                            const bool paints = painted.count({p.x(), p.y()}) > 0;
                            clicks = 0;
                            shown.Click(p);
                            if ((clicks > 0) == paints) continue;
                            if (++wrong <= 6)
                                where += " " + std::to_string(p.x()) + "," + std::to_string(p.y()) +
                                         (paints ? " painted" : " showing");
                        }
                    EXPECT_EQ(wrong, 0) << where;
                }
}

// A band filled with a picture, framed or not, and a band with a clear brush and a solid or
// dashed border, along either axis, inverted or not, flat, in 3-D and turned: each pixel at its
// edges, the one inward of it and the one beside it take the click exactly when the band paints
// them. A picture is drawn without the border, and a clear brush leaves the band's inside
// showing the chart: the border's pixels around a picture, and a clear band's whole inside, once
// took the click.
TEST(PaintedOnTopTakesThePress, AColourBandWithAPictureOrAClearBrushClicksWhereItPaints) {
    enum TFill { Picture, FramedPicture, Clear, ClearDashed };
    const std::pair<TFill, const char*> fills[] = {{Picture, "picture"},
                                                   {FramedPicture, "framed picture"},
                                                   {Clear, "clear brush"},
                                                   {ClearDashed, "clear brush, dashed border"}};
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D})
        for (const bool vertical : {false, true})
            for (const bool inverted : {false, true})
                for (const auto& [fill, fillName] : fills) {
                    SCOPED_TRACE(std::string(ShownViewName(view)) +
                                 (vertical ? ", left axis" : ", bottom axis") +
                                 (inverted ? ", inverted, " : ", ") + fillName);
                    TShownToolChart shown;
                    shown.SetView(view);
                    TChartAxis& axis =
                        vertical ? *shown.Chart->LeftAxis() : *shown.Chart->BottomAxis();
                    axis.SetInverted(inverted);
                    auto* band = new TColorBandTool(&shown.Form);
                    band->SetParentChart(shown.Chart);
                    band->SetAxis(&axis);
                    band->SetStartValue(20);
                    band->SetEndValue(60);
                    band->SetDrawBehind(false);
                    const bool picture = fill == Picture || fill == FramedPicture;
                    band->Pen()->SetVisible(fill != Picture);
                    if (fill == ClearDashed) band->Pen()->SetStyle(psDash);
                    if (!picture) band->Brush()->SetStyle(bsClear);
                    int clicks = 0;
                    band->OnClick = [&](TObject*, TMouseButton, TShiftState, int, int) {
                        ++clicks;
                    };
                    const std::vector<QPoint> drawn = shown.DrawnPixels([&](TColor colour) {
                        band->SetColor(colour);
                        band->Pen()->SetColor(colour);
                        if (!picture) return;
                        TBitmap image(4, 4);
                        image.Canvas()->Brush()->SetColor(colour);
                        image.Canvas()->FillRect(Rect(0, 0, 4, 4));
                        band->Picture()->SetGraphic(&image);
                    });
                    ASSERT_FALSE(drawn.empty());
                    // A dashed border's gaps take the background colour, the brush's own (a
                    // colour given to a clear brush makes it solid: it is cleared again).
                    std::set<std::pair<int, int>> painted;
                    for (const QPoint p : drawn) painted.insert({p.x(), p.y()});
                    for (const QPoint p : shown.DrawnPixels([&](TColor colour) {
                             band->Brush()->SetColor(colour);
                             if (!picture) band->Brush()->SetStyle(bsClear);
                         }))
                        painted.insert({p.x(), p.y()});
                    const TShapeEdges edges = EdgesOf(drawn);
                    std::vector<QPoint> asked = edges.Inside;
                    asked.insert(asked.end(), edges.Outside.begin(), edges.Outside.end());
                    for (size_t i = 0; i < edges.Inside.size(); ++i)
                        asked.push_back(2 * edges.Inside[i] - edges.Outside[i]);
                    int wrong = 0;
                    std::string where;
                    for (const QPoint p : asked) {
                        const bool paints = painted.count({p.x(), p.y()}) > 0;
                        clicks = 0;
                        shown.Click(p);
                        if ((clicks > 0) == paints) continue;
                        if (++wrong <= 6)
                            where += " " + std::to_string(p.x()) + "," + std::to_string(p.y()) +
                                     (paints ? " painted" : " showing");
                    }
                    EXPECT_EQ(wrong, 0) << where;
                }
}

// A band over the series, from 20 to 60 on the bottom axis, without a border.
TColorBandTool* AddUnframedBand(TShownToolChart& shown, int& clicks) {
    auto* band = new TColorBandTool(&shown.Form);
    band->SetParentChart(shown.Chart);
    band->SetAxis(shown.Chart->BottomAxis());
    band->SetStartValue(20);
    band->SetEndValue(60);
    band->SetDrawBehind(false);
    band->Pen()->SetVisible(false);
    band->OnClick = [&clicks](TObject*, TMouseButton, TShiftState, int, int) { ++clicks; };
    return band;
}

// Clicks every few pixels over the bounds of area and counts, apart, the clicks taken where
// nothing of painted shows and the clicks refused where it does.
std::pair<int, int> ClicksAgainstPixels(TShownToolChart& shown, const std::vector<QPoint>& area,
                                        const std::vector<QPoint>& painted, int& clicks) {
    std::set<std::pair<int, int>> paints;
    for (const QPoint p : painted) paints.insert({p.x(), p.y()});
    QRect bounds;
    for (const QPoint p : area) bounds |= QRect(p, QSize(1, 1));
    int takenShowing = 0, refusedPainted = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); y += 7)
        for (int x = bounds.left(); x <= bounds.right(); x += 3) {
            clicks = 0;
            shown.Click(QPoint(x, y));
            const bool painted = paints.count({x, y}) > 0;
            takenShowing += !painted && clicks > 0;
            refusedPainted += painted && clicks == 0;
        }
    return {takenShowing, refusedPainted};
}

// A band's picture whose right half is its see-through colour leaves that half showing the chart,
// flat, in 3-D and turned: a click there is not the band's. The whole picture's rectangle (or its
// cells' outline) took it (ColorBandTool.cpp:248, 251).
TEST(PaintedOnTopTakesThePress, AColourBandsSeeThroughPictureLeavesItsClearHalfToTheChart) {
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart shown;
        shown.SetView(view);
        int clicks = 0;
        TColorBandTool* band = AddUnframedBand(shown, clicks);
        auto picture = [&](TColor colour, bool seeThrough) {
            TBitmap image(4, 4);
            image.Canvas()->Brush()->SetColor(seeThrough ? clFuchsia : colour);
            image.Canvas()->FillRect(Rect(0, 0, 4, 4));
            image.Canvas()->Brush()->SetColor(colour);
            image.Canvas()->FillRect(Rect(0, 0, 2, 4));
            image.SetTransparentColor(clFuchsia);
            image.SetTransparent(seeThrough);
            band->Picture()->SetGraphic(&image);
        };
        const std::vector<QPoint> whole = shown.DrawnPixels([&](TColor c) { picture(c, false); });
        const std::vector<QPoint> half = shown.DrawnPixels([&](TColor c) { picture(c, true); });
        ASSERT_GT(whole.size(), half.size() + half.size() / 2);
        const auto [takenShowing, refusedPainted] = ClicksAgainstPixels(shown, whole, half, clicks);
        EXPECT_EQ(takenShowing, 0);
        EXPECT_EQ(refusedPainted, 0);
    }
}

// A hatched band whose brush has no background colour paints its hatch lines only, flat and in
// 3-D: between them the chart shows, and a click there is not the band's. The whole band took it,
// the hatch counted as a fill (ColorBandTool.cpp:258).
TEST(PaintedOnTopTakesThePress, AHatchedBandWithoutABackgroundTakesTheClickOnItsLinesOnly) {
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart shown;
        int clicks = 0;
        shown.SetView(view);
        TColorBandTool* band = AddUnframedBand(shown, clicks);
        const std::vector<QPoint> lines = shown.DrawnPixels([&](TColor colour) {
            band->SetColor(colour);
            band->Brush()->SetColor(clNone);
            band->Brush()->SetStyle(bsBDiagonal);
        });
        ASSERT_FALSE(lines.empty());
        const auto [takenShowing, refusedPainted] =
            ClicksAgainstPixels(shown, lines, lines, clicks);
        EXPECT_EQ(takenShowing, 0);
        EXPECT_EQ(refusedPainted, 0);
    }
}

}  // namespace
