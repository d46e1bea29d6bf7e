// A title placed by hand over a point of a series, opaque: the user sees the title there, not the
// point, and the click on it takes the title. What the user does there acts on what is seen: a
// drag of the point tool started on the title moves no point.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/BannerTool.h"
#include "chart/tools/annotation/MagnifyTool.h"
#include "chart/tools/annotation/RectangleTool.h"
#include "chart/tools/annotation/TextShape.h"
#include "chart/tools/overlay/CursorTool.h"
#include "chart/tools/overlay/DragMarksTool.h"
#include "chart/tools/overlay/DragPointTool.h"
#include "platform/classes/Cursors.h"
#include "platform/ui/Timer.h"
#include "tests/chart/tools/ShownToolChart.h"
#include "tests/chart/tools/ToolBench.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// A point tool on the fixture's series.
TDragPointTool* PointTool(TShownToolChart& s) {
    auto* tool = new TDragPointTool(&s.Form);
    tool->SetParentChart(s.Chart);
    tool->SetSeries(s.Series);
    return tool;
}

void SizePoints(TPointSeries& series, int size) {
    series.Pointer()->SetHorizSize(size);
    series.Pointer()->SetVertSize(size);
}

// The series' pixels: those that change with its colour, where the user sees its points.
std::vector<QPoint> PointPixels(TShownToolChart& s) {
    return s.DrawnPixels([&](TColor c) { s.Series->SetSeriesColor(c); });
}

// The chart's title, opaque, placed by hand with its left top corner at leftTop.
void PlaceTitleByHand(TChartTitle& title, QPoint leftTop) {
    title.Text()->Clear();
    title.Text()->Add("A title placed by hand");
    title.SetVisible(true);
    title.SetTransparent(false);
    title.SetCustomPosition(true);
    title.SetLeft(leftTop.x());
    title.SetTop(leftTop.y());
}

// The chart's legend, opaque, placed by hand with its left top corner at leftTop.
void PlaceLegendByHand(TCustomChartLegend& legend, QPoint leftTop) {
    legend.SetVisible(true);
    legend.SetTransparent(false);
    legend.SetCustomPosition(true);
    legend.SetLeft(leftTop.x());
    legend.SetTop(leftTop.y());
}

// Drags from `at` and tells whether the fixture's point at (90, 90) moved.
bool PointDraggedFrom(TShownToolChart& s, QPoint at) {
    s.Drag(at, at + QPoint(-40, 30));
    return s.Series->XValueAt(1) != 90 || s.Series->YValueAt(1) != 90;
}

// The title, opaque, laid over the point (90, 90), flat and in 3-D. Returns where the point's
// centre is drawn, now under the title.
QPoint TitleOverThePoint(TShownToolChart& s, TShownView view) {
    s.SetView(view);
    TPointSeries& series = *s.Series;
    SizePoints(series, 6);
    EXPECT_FALSE(PointPixels(s).empty());
    // In 3-D the point is drawn, and found, at the series' front.
    const QPoint at = s.PointOnScreen(1);
    // Uncovered, the point is found there.
    EXPECT_EQ(s.Series->ShownValueIndexAt(at.x(), at.y()), 1);
    PlaceTitleByHand(*s.Chart->Title(), {at.x() - 60, at.y() - 6});
    // The user sees the title before reaching for it (its box is where it was drawn).
    s.Picture();
    return at;
}

TEST(TitlePlacedOverAPoint, ADragOnATitlePlacedByHandOverAPointLeavesThePoint) {
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart s;
        PointTool(s);
        const QPoint at = TitleOverThePoint(s, view);
        const TRect b = s.Chart->Title()->ShapeBounds();
        ASSERT_TRUE(at.x() > b.Left && at.x() < b.Right && at.y() > b.Top && at.y() < b.Bottom);
        ASSERT_EQ(s.Chart->PartAtPoint(at.x(), at.y()).Part, ckTitle);

        s.Drag(at, at + QPoint(-40, 30));
        EXPECT_DOUBLE_EQ(s.Series->XValueAt(1), 90) << "the point under the title was dragged";
        EXPECT_DOUBLE_EQ(s.Series->YValueAt(1), 90) << "the point under the title was dragged";
    }
}

// A legend placed by hand, opaque, over the point: what the user sees there is the legend's box,
// its title row as much as its items, and just past its right edge the point again. (The legend
// once answered for its items only, so a drag on its title row moved the point under it.)
TEST(TitlePlacedOverAPoint, ADragOnALegendPlacedByHandActsOnWhatIsSeenThere) {
    const struct {
        const char* Name;
        bool OverTheTitleRow;  // else the legend's right edge stops at the point's centre
    } cases[] = {{"under the legend's title row", true},
                 {"just past the legend's right edge", false}};
    for (const auto& c : cases)
        for (const TShownView view :
             {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
            SCOPED_TRACE(std::string(c.Name) + ", " + ShownViewName(view));
            TShownToolChart s;
            PointTool(s);
            s.SetView(view);
            TPointSeries& series = *s.Series;
            SizePoints(series, 6);
            s.Picture();
            const QPoint at = s.PointOnScreen(1);
            TCustomChartLegend& legend = *s.Chart->Legend();
            legend.SetVisible(true);
            legend.SetTransparent(false);
            legend.Shadow()->SetVisible(false);
            legend.Title()->Text().Clear();
            legend.Title()->Text().Add("Legend title");
            legend.SetCustomPosition(true);
            legend.SetLeft(at.x() - 40);
            legend.SetTop(at.y() - 4);
            s.Picture();
            TRect b = legend.ShapeBounds();
            if (!c.OverTheTitleRow) {
                // The legend moved left so its right edge stops at the point's centre, its
                // first item's row across the point.
                legend.SetLeft(at.x() - (b.Right - b.Left));
                legend.SetTop(at.y() - legend.ItemsTop() + b.Top - 4);
                s.Picture();
                b = legend.ShapeBounds();
                ASSERT_EQ(b.Right, at.x());
            } else {
                ASSERT_LT(at.y(), legend.ItemsTop()) << "the point is not under the title row";
                ASSERT_LT(at.x(), b.Right);
            }
            ASSERT_TRUE(at.x() >= b.Left && at.y() >= b.Top && at.y() < b.Bottom);
            // Where the point shows, the user sees it: its pixel changes with its colour.
            const std::vector<QPoint> drawn = PointPixels(s);
            const bool shown = std::find(drawn.begin(), drawn.end(), at) != drawn.end();
            ASSERT_EQ(shown, !c.OverTheTitleRow);

            const bool moved = PointDraggedFrom(s, at);
            EXPECT_EQ(moved, shown) << (shown ? "the point shown was not taken"
                                              : "the point under the legend was taken");
        }
}

// A title or a legend placed by hand, opaque, beside the point so that the point's centre lies in
// the box's cut corner, under its solid shadow, or on the column just past a box with no frame
// (filled a pixel short of its right edge): a drag of the point tool begun there moves the point
// where it shows and leaves it where the box or its shadow is painted over it. (The whole box was
// taken, its cut corners and the column past a frameless fill too, and none of its shadow.)
TEST(TitlePlacedOverAPoint, ABoxPlacedByHandTakesTheDragWhereItIsPainted) {
    enum TSpot { spCutCorner, spShadow, spPastAFramelessEdge };
    const struct {
        const char* Name;
        TSpot Spot;
        bool Shown;
    } spots[] = {{"in the cut corner", spCutCorner, true},
                 {"under the shadow", spShadow, false},
                 {"just past the frameless right edge", spPastAFramelessEdge, true}};
    for (const bool isLegend : {false, true})
        for (const auto& c : spots) {
            SCOPED_TRACE(std::string(isLegend ? "legend " : "title ") + c.Name);
            TShownToolChart s;
            PointTool(s);
            TPointSeries& series = *s.Series;
            SizePoints(series, 6);
            s.Picture();
            const QPoint at = s.PointOnScreen(1);
            TTeeCustomShapePosition* box = s.Chart->Legend();
            if (isLegend) {
                s.Chart->Legend()->SetVisible(true);
            } else {
                TChartTitle& title = *s.Chart->Title();
                title.SetCaption("A title placed by hand");
                title.SetVisible(true);
                box = &title;
            }
            box->SetTransparent(false);
            box->Shadow()->SetVisible(c.Spot == spShadow);
            box->Shadow()->SetHorizSize(6);
            box->Shadow()->SetVertSize(6);
            box->Shadow()->SetTransparency(0);
            box->Shadow()->SetSmooth(false);
            if (c.Spot == spCutCorner) {
                box->SetShapeStyle(fosRoundRectangle);
                box->SetRoundSize(24);
            }
            box->Pen()->SetVisible(c.Spot != spPastAFramelessEdge);
            // Where the box's left top corner goes: the point's centre a pixel inside the
            // corner, three pixels right of its right edge halfway down, or on its last column.
            box->SetLeft(0);
            box->SetTop(0);
            s.Picture();
            const TRect drawn = box->ShapeBounds();
            const int width = drawn.Right - drawn.Left, height = drawn.Bottom - drawn.Top;
            const QPoint corner = c.Spot == spCutCorner ? at - QPoint(1, 1)
                                  : c.Spot == spShadow  ? at - QPoint(width + 3, height / 2)
                                                        : at - QPoint(width - 1, height / 2);
            box->SetLeft(box->Left() + corner.x() - drawn.Left);
            box->SetTop(box->Top() + corner.y() - drawn.Top);
            s.Picture();
            ASSERT_EQ(box->ShapeBounds().Left, corner.x());
            ASSERT_EQ(box->ShapeBounds().Top, corner.y());
            // Where the point shows, the user sees it: its pixel changes with its colour.
            const std::vector<QPoint> shows = PointPixels(s);
            const bool shown = std::find(shows.begin(), shows.end(), at) != shows.end();
            ASSERT_EQ(shown, c.Shown);

            const bool moved = PointDraggedFrom(s, at);
            EXPECT_EQ(moved, shown) << (shown ? "the point shown was not taken"
                                              : "the point under the shadow was taken");
        }
}

// A title or a legend placed by hand, filled with a gradient and framed by nothing, its last column
// over the point: the gradient is painted there, so the point is hidden and a drag begun there
// leaves it. A brush would leave that column showing; the gradient fills the box whole.
TEST(TitlePlacedOverAPoint, AFramelessGradientBoxHidesThePointUnderItsLastColumn) {
    for (const bool isLegend : {false, true}) {
        SCOPED_TRACE(isLegend ? "legend" : "title");
        TShownToolChart s;
        PointTool(s);
        TPointSeries& series = *s.Series;
        SizePoints(series, 6);
        s.Picture();
        const QPoint at = s.PointOnScreen(1);
        TTeeCustomShapePosition* box = s.Chart->Legend();
        if (isLegend) {
            s.Chart->Legend()->SetVisible(true);
        } else {
            TChartTitle& title = *s.Chart->Title();
            title.SetCaption("A title placed by hand");
            title.SetVisible(true);
            box = &title;
        }
        box->SetTransparent(false);
        box->Shadow()->SetVisible(false);
        box->Pen()->SetVisible(false);
        box->Gradient()->SetVisible(true);
        box->Gradient()->SetStartColor(TColor(0x808080));
        box->Gradient()->SetEndColor(TColor(0xC0C0C0));
        box->SetLeft(0);
        box->SetTop(0);
        s.Picture();
        const TRect drawn = box->ShapeBounds();
        const int width = drawn.Right - drawn.Left, height = drawn.Bottom - drawn.Top;
        const QPoint corner = at - QPoint(width - 1, height / 2);
        box->SetLeft(box->Left() + corner.x() - drawn.Left);
        box->SetTop(box->Top() + corner.y() - drawn.Top);
        s.Picture();
        ASSERT_EQ(box->ShapeBounds().Left, corner.x());
        const std::vector<QPoint> shows = PointPixels(s);
        ASSERT_EQ(std::find(shows.begin(), shows.end(), at), shows.end())
            << "the gradient does not cover the point's centre";
        EXPECT_FALSE(PointDraggedFrom(s, at)) << "the point under the gradient was dragged";
    }
}

// A legend placed by hand at each side's layout (rows beside the chart, columns above and below
// it), opaque or see-through, its top margin (the frame's row, on no item) over the point: the
// chart's click there takes the legend with no item (a check box switches nothing, the series
// hears nothing), the series' cursor does not show and a drag moves no point. Just below the
// legend's bottom edge the point is seen and taken.
TEST(TitlePlacedOverAPoint, ALegendPlacedByHandTakesItsWholeBoxButNoItemOnItsMargin) {
    for (const TLegendAlignment side : {laLeft, laRight, laTop, laBottom})
        for (const bool seeThrough : {false, true})
            for (const bool below : {false, true})
                for (const TShownView view :
                     {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
                    SCOPED_TRACE(std::string("side ") + std::to_string(int(side)) +
                                 (seeThrough ? ", see-through" : ", opaque") +
                                 (below ? ", just below the legend" : ", on its top margin") +
                                 ", " + ShownViewName(view));
                    TShownToolChart s;
                    TDragPointTool* tool = PointTool(s);
                    s.SetView(view);
                    TPointSeries& series = *s.Series;
                    series.SetTitle("Points");
                    series.SetCursor(crCross);
                    int seriesClicks = 0, legendClicks = 0;
                    s.Chart->OnClickSeries = [&](TCustomChart&, TChartSeries*, int, TMouseButton,
                                                 TShiftState, int, int) { ++seriesClicks; };
                    s.Chart->OnClickLegend = [&](TCustomChart&, TMouseButton, TShiftState, int,
                                                 int) { ++legendClicks; };
                    s.Picture();
                    const QPoint at = s.PointOnScreen(1);
                    TCustomChartLegend& legend = *s.Chart->Legend();
                    legend.SetVisible(true);
                    legend.SetAlignment(side);
                    legend.SetCheckBoxes(true);
                    legend.SetTransparent(seeThrough);
                    legend.Shadow()->SetVisible(false);
                    legend.SetCustomPosition(true);
                    legend.SetLeft(at.x() - 20);
                    legend.SetTop(at.y());
                    s.Picture();
                    TRect b = legend.ShapeBounds();
                    if (below) {
                        legend.SetTop(at.y() - (b.Bottom - b.Top));
                        s.Picture();
                        b = legend.ShapeBounds();
                        ASSERT_EQ(b.Bottom, at.y());
                    }
                    ASSERT_TRUE(at.x() > b.Left && at.x() < b.Right);
                    if (below) {
                        // The user sees the point there: its pixel changes with its colour.
                        const std::vector<QPoint> drawn = PointPixels(s);
                        ASSERT_NE(std::find(drawn.begin(), drawn.end(), at), drawn.end());
                    }
                    EXPECT_EQ(s.Hover(at) == crCross, below);
                    const TChartPartHit hit = s.Chart->PartAtPoint(at.x(), at.y());
                    EXPECT_EQ(hit.Part, below ? ckSeries : ckLegend);
                    if (!below) {
                        EXPECT_EQ(hit.PointIndex, -1) << "the margin took an item";
                    }
                    // The chart's own click, the point tool (which would take the press) off.
                    tool->SetActive(false);
                    TUserInput().Click(s.Chart, at);
                    EXPECT_EQ(legendClicks, below ? 0 : 1);
                    EXPECT_EQ(seriesClicks, below ? 1 : 0);
                    EXPECT_TRUE(series.Active()) << "the margin's click switched the series off";

                    tool->SetActive(true);
                    const bool moved = PointDraggedFrom(s, at);
                    EXPECT_EQ(moved, below);
                }
}

// A legend placed by hand over the point that draws no box (the series it lists emptied, or its
// rows grown past the room below it, so that no item fits): the point shows again, and a drag
// there moves it. (A legend whose items no longer fit kept the box drawn before, and took the
// drag.)
TEST(TitlePlacedOverAPoint, ALegendLeftWithNoItemsGivesThePointBack) {
    const struct {
        const char* Name;
        void (*Empty)(TCustomChartLegend& legend, TChartSeries& listed);
    } ways[] = {
        {"its series emptied", [](TCustomChartLegend&, TChartSeries& listed) { listed.Clear(); }},
        {"no item fits",
         [](TCustomChartLegend& legend, TChartSeries&) { legend.SetVertSpacing(1000); }},
    };
    for (const auto& way : ways)
        for (const TShownView view :
             {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
            SCOPED_TRACE(std::string(way.Name) + ", " + ShownViewName(view));
            TShownToolChart s;
            PointTool(s);
            s.SetView(view);
            TPointSeries& series = *s.Series;
            SizePoints(series, 6);
            auto* listed = new TPointSeries(&s.Form);
            s.Chart->AddSeries(listed);
            listed->AddXYPoint(50, 50, "listed");
            s.Picture();
            const QPoint at = s.PointOnScreen(1);
            TCustomChartLegend& legend = *s.Chart->Legend();
            legend.SetVisible(true);
            legend.SetLegendStyle(lsValues);
            legend.SetSeries(listed);
            legend.SetTransparent(false);
            legend.SetCustomPosition(true);
            legend.SetLeft(at.x() - 20);
            legend.SetTop(at.y() - 4);
            s.Picture();
            ASSERT_EQ(s.Chart->PartAtPoint(at.x(), at.y()).Part, ckLegend);

            way.Empty(legend, *listed);
            const std::vector<QPoint> drawn = PointPixels(s);
            ASSERT_NE(std::find(drawn.begin(), drawn.end(), at), drawn.end())
                << "the point is not seen";
            EXPECT_TRUE(PointDraggedFrom(s, at)) << "the point seen was not taken";
        }
}

// A mark is taken where it is painted, by the drag marks tool as by the chart's click: on its
// first and last pixel each way, not on the pixel past its right or bottom edge, and not where a
// title or a legend placed by hand is painted over it. (The mark was taken one pixel past its
// right and bottom edges, and under a box placed by hand.) Flat, 3-D and turned, each axis
// inverted or not.
TEST(TitlePlacedOverAPoint, AMarkIsTakenWhereItIsSeenAndNotUnderABoxPlacedByHand) {
    const struct {
        const char* Name;
        void (*Place)(TChart& chart, QPoint leftTop);
    } boxes[] = {
        {"title", [](TChart& chart, QPoint leftTop) { PlaceTitleByHand(*chart.Title(), leftTop); }},
        {"legend",
         [](TChart& chart, QPoint leftTop) { PlaceLegendByHand(*chart.Legend(), leftTop); }},
    };
    for (const auto& box : boxes)
        for (const TShownView view :
             {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D})
            for (const bool invertH : {false, true})
                for (const bool invertV : {false, true}) {
                    SCOPED_TRACE(std::string(box.Name) + ", " + ShownViewName(view) +
                                 (invertH ? ", H inverted" : "") + (invertV ? ", V inverted" : ""));
                    TShownToolChart s;
                    auto* tool = new TDragMarksTool(&s.Form);
                    tool->SetParentChart(s.Chart);
                    s.SetView(view);
                    s.Chart->BottomAxis()->SetInverted(invertH);
                    s.Chart->LeftAxis()->SetInverted(invertV);
                    TPointSeries& series = *s.Series;
                    series.SetSeriesColor(clBlue);
                    const int index = series.AddXYPoint(50, 50, "a mark of the point");
                    TSeriesMarks& marks = *series.Marks();
                    // The marks of the fixture's points are hidden: this one mark is seen.
                    for (int i = 0; i < series.Count(); ++i)
                        if (i != index) marks.Item(i).SetVisible(false);
                    marks.SetVisible(true);
                    marks.SetStyle(smsLabel);
                    marks.Shadow()->SetVisible(false);
                    // The mark's pixels: its fill and frame, which change with their colour.
                    const auto markPixels = [&] {
                        return s.DrawnPixels([&](TColor c) {
                            marks.SetColor(c);
                            marks.Pen()->SetColor(c);
                        });
                    };
                    const std::vector<QPoint> drawn = markPixels();
                    ASSERT_FALSE(drawn.empty());
                    int top = INT_MAX, bottom = INT_MIN;
                    for (const QPoint p : drawn) {
                        top = std::min(top, p.y());
                        bottom = std::max(bottom, p.y());
                    }
                    const int y = (top + bottom) / 2;
                    int left = INT_MAX, right = INT_MIN;
                    for (const QPoint p : drawn)
                        if (p.y() == y) {
                            left = std::min(left, p.x());
                            right = std::max(right, p.x());
                        }
                    const int x = (left + right) / 2;
                    const struct {
                        QPoint At;
                        bool Taken;
                    } pixels[] = {{{left, y}, true},      {{right, y}, true},
                                  {{x, top}, true},       {{x, bottom}, true},
                                  {{left - 1, y}, false}, {{right + 1, y}, false},
                                  {{x, top - 1}, false},  {{x, bottom + 1}, false}};
                    for (const auto& p : pixels) {
                        EXPECT_EQ(s.Hover(p.At) == crHandPoint, p.Taken)
                            << "hover at " << p.At.x() << "," << p.At.y() << " of " << left << ".."
                            << right << " x " << top << ".." << bottom;
                        EXPECT_EQ(s.Chart->PartAtPoint(p.At.x(), p.At.y()).Part == ckSeriesMark,
                                  p.Taken)
                            << "click at " << p.At.x() << "," << p.At.y();
                    }

                    // The box placed by hand over the mark's right part: the mark's pixels there
                    // show the box now, and the mark is neither shown nor taken under it.
                    const QPoint under(right - 2, y);
                    box.Place(*s.Chart, QPoint(right - 12, top - 4));
                    s.Picture();
                    const std::vector<QPoint> covered = markPixels();
                    ASSERT_EQ(std::find(covered.begin(), covered.end(), under), covered.end())
                        << "the box is not painted over the mark";
                    ASSERT_NE(std::find(covered.begin(), covered.end(), QPoint(left, y)),
                              covered.end())
                        << "the mark's left part is not seen";
                    EXPECT_NE(s.Hover(under), crHandPoint);
                    EXPECT_NE(s.Chart->PartAtPoint(under.x(), under.y()).Part, ckSeriesMark);
                    const auto moved = [&] {
                        const TSeriesMarkPosition* p = marks.Positions().Position(index);
                        return p && p->Custom;
                    };
                    s.Drag(under, under + QPoint(-30, 20));
                    EXPECT_FALSE(moved()) << "the mark under the box was dragged";
                    // Where it is seen, it is taken.
                    s.Drag(QPoint(left, y), QPoint(left, y) + QPoint(-30, 20));
                    EXPECT_TRUE(moved()) << "the mark seen was not dragged";
                }
}

// A title or a legend placed by hand, opaque, over a series' mark: the user sees the box there, not
// the mark, and a drag of the drag marks tool begun on the box moves no mark, nor does the mark
// offer its hand there.
TEST(TitlePlacedOverAPoint, ADragOnABoxPlacedByHandOverAMarkLeavesTheMark) {
    TToolsLibrary library;
    for (const bool legendBox : {false, true})
        for (const TShownView view :
             {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
            SCOPED_TRACE(std::string(legendBox ? "legend" : "title") + ", " + ShownViewName(view));
            TShownToolChart s;
            s.SetView(view);
            TPointSeries& series = *s.Series;
            series.SetTitle("Points");
            series.Marks()->SetVisible(true);
            series.Clear();
            series.AddXYPoint(20, 60, "a");
            series.AddXYPoint(50, 40, "b");
            series.AddXYPoint(80, 20, "c");
            auto* tool = new TDragMarksTool(&s.Form);
            tool->SetParentChart(s.Chart);
            s.Picture();
            const TSeriesMarkPosition* mark = series.Marks()->Positions().Position(1);
            ASSERT_TRUE(mark && mark->Shown) << "the mark is not drawn";
            const TRect m = mark->Bounds();
            const QPoint at((m.Left + m.Right) / 2, (m.Top + m.Bottom) / 2);
            if (legendBox) {
                PlaceLegendByHand(*s.Chart->Legend(), {at.x() - 30, at.y() - 6});
            } else {
                PlaceTitleByHand(*s.Chart->Title(), {at.x() - 60, at.y() - 6});
            }
            s.Picture();
            ASSERT_EQ(s.Chart->PartAtPoint(at.x(), at.y()).Part, legendBox ? ckLegend : ckTitle);
            // The mark is not seen there: its pixel does not change with its colour.
            const std::vector<QPoint> drawn =
                s.DrawnPixels([&](TColor c) { series.Marks()->SetBackColor(c); });
            ASSERT_EQ(std::find(drawn.begin(), drawn.end(), at), drawn.end())
                << "the mark shows over the box";
            EXPECT_NE(s.Hover(at), crHandPoint) << "the hidden mark offers its hand";
            s.Drag(at, at + QPoint(-40, 30));
            const TSeriesMarkPosition* after = series.Marks()->Positions().Position(1);
            EXPECT_FALSE(after && after->Custom) << "the mark under the box was dragged";
        }
}

// A legend placed by hand near the plot's foot, over a point, whose item no longer fits below it
// once its font grows: it draws nothing, the point shows again, and the user takes it there (the
// box of the last drawing, kept for a held scroll button, takes no click).
TEST(TitlePlacedOverAPoint, ALegendWhoseItemsFindNoRoomGivesThePointBack) {
    TToolsLibrary library;
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart s;
        PointTool(s);
        s.SetView(view);
        TPointSeries& series = *s.Series;
        SizePoints(series, 3);
        series.SetYValueAt(0, 4);
        s.Picture();
        const QPoint at = s.PointOnScreen(0);
        TCustomChartLegend& legend = *s.Chart->Legend();
        legend.SetVisible(true);
        legend.SetTransparent(false);
        legend.Shadow()->SetVisible(false);
        legend.SetCustomPosition(true);
        legend.SetLeft(at.x() - 20);
        legend.SetTop(at.y() - 3);
        legend.Font()->SetSize(6);
        s.Picture();
        ASSERT_EQ(s.Chart->PartAtPoint(at.x(), at.y()).Part, ckLegend)
            << "the legend's item is not over the point";

        legend.Font()->SetSize(40);
        const std::vector<QPoint> drawn = PointPixels(s);
        ASSERT_NE(std::find(drawn.begin(), drawn.end(), at), drawn.end())
            << "the point is not seen";
        EXPECT_EQ(s.Chart->PartAtPoint(at.x(), at.y()).Part, ckSeries);
        s.Drag(at, at + QPoint(40, -30));
        EXPECT_TRUE(series.XValueAt(0) != 10 || series.YValueAt(0) != 4)
            << "the point seen was not taken";
    }
}

// A legend placed by hand, opaque, with a title row over the point, whose first value set lies
// past its items (points deleted after it was scrolled to its end): it shows its last page, so
// its box and title row are drawn over the point, and a drag started there must not move the
// point the user cannot see. (The mouse judged the box undrawn from the first value as set, not
// the first item laid out, and the drag went through the title row to the point.)
TEST(TitlePlacedOverAPoint, ALegendScrolledPastItsItemsTakesADragOnItsTitleRow) {
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart s;
        PointTool(s);
        s.SetView(view);
        TPointSeries& series = *s.Series;
        SizePoints(series, 6);
        s.Picture();
        const QPoint at = s.PointOnScreen(1);
        TCustomChartLegend& legend = *s.Chart->Legend();
        legend.SetVisible(true);
        legend.SetTransparent(false);
        legend.Shadow()->SetVisible(false);
        legend.Title()->Text().Clear();
        legend.Title()->Text().Add("Legend title");
        legend.SetCustomPosition(true);
        legend.SetLeft(at.x() - 40);
        legend.SetTop(at.y() - 4);
        legend.SetFirstValue(5);
        s.Picture();
        ASSERT_GE(legend.LastValue(), legend.ShownFirstValue()) << "the last page is not shown";
        const TRect b = legend.ShapeBounds();
        ASSERT_LT(at.y(), legend.ItemsTop()) << "the point is not under the title row";
        ASSERT_TRUE(at.x() > b.Left && at.x() < b.Right && at.y() > b.Top);
        // The legend's box is drawn over the point: its pixel does not follow its colour.
        const std::vector<QPoint> drawn = PointPixels(s);
        ASSERT_EQ(std::find(drawn.begin(), drawn.end(), at), drawn.end())
            << "the point shows through the legend";
        EXPECT_EQ(s.Chart->PartAtPoint(at.x(), at.y()).Part, ckLegend);
        EXPECT_FALSE(PointDraggedFrom(s, at)) << "the point under the legend was dragged";
    }
}

// An annotation, opaque, placed by hand over a mark: it is painted over the marks, so the user
// sees the annotation there and not the mark, and a drag started on it moves no mark, as on a
// title or a legend placed by hand. (Only the titles and the legend were asked what they cover,
// and the mark under the annotation was taken.)
TEST(TitlePlacedOverAPoint, AMarkUnderAnAnnotationPlacedByHandIsNotDragged) {
    TToolsLibrary library;
    for (const TShownView view : {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
        SCOPED_TRACE(ShownViewName(view));
        TShownToolChart s;
        s.SetView(view);
        TPointSeries& series = *s.Series;
        series.Marks()->SetVisible(true);
        series.Clear();
        series.AddXYPoint(20, 60, "a");
        series.AddXYPoint(50, 40, "b");
        series.AddXYPoint(80, 20, "c");
        auto* tool = new TDragMarksTool(&s.Form);
        tool->SetParentChart(s.Chart);
        s.Picture();
        const TSeriesMarkPosition* mark = series.Marks()->Positions().Position(1);
        ASSERT_TRUE(mark && mark->Shown) << "the mark is not drawn";
        const TRect m = mark->Bounds();
        const QPoint at((m.Left + m.Right) / 2, (m.Top + m.Bottom) / 2);
        auto* note = new TAnnotationTool(&s.Form);
        note->SetParentChart(s.Chart);
        note->SetText("An annotation placed by hand");
        note->Shape()->SetTransparent(false);
        note->SetLeft(at.x() - 40);
        note->SetTop(at.y() - 6);
        s.Picture();
        const TRect b = note->Shape()->ShapeBounds();
        ASSERT_TRUE(at.x() > b.Left && at.x() < b.Right && at.y() > b.Top && at.y() < b.Bottom)
            << "the annotation is not over the mark";
        // The mark is not seen there: its pixel does not change with its colour.
        const std::vector<QPoint> drawn =
            s.DrawnPixels([&](TColor c) { series.Marks()->SetBackColor(c); });
        ASSERT_EQ(std::find(drawn.begin(), drawn.end(), at), drawn.end())
            << "the mark shows over the annotation";
        EXPECT_NE(s.Hover(at), crHandPoint) << "the hidden mark offers its hand";
        s.Drag(at, at + QPoint(-40, 30));
        const TSeriesMarkPosition* after = series.Marks()->Positions().Position(1);
        EXPECT_FALSE(after && after->Custom) << "the mark under the annotation was dragged";
    }
}

// An annotation placed by hand over a point: where its box is filled, the user sees the box and a
// drag of the point tool begun there leaves the point; a see-through annotation, or a banner
// blinked off, shows the point, and the drag takes it.
TEST(TitlePlacedOverAPoint, ADragOnAnOpaqueAnnotationOverAPointLeavesThePoint) {
    TToolsLibrary library;
    const struct {
        const char* Name;
        bool Banner;
        bool SeeThrough;
        bool BlinkedOff;
    } cases[] = {{"opaque annotation", false, false, false},
                 {"see-through annotation", false, true, false},
                 {"opaque banner, shown", true, false, false},
                 {"opaque banner, blinked off", true, false, true}};
    for (const auto& c : cases)
        for (const TShownView view :
             {TShownView::Flat, TShownView::Straight3D, TShownView::Turned3D}) {
            SCOPED_TRACE(std::string(c.Name) + ", " + ShownViewName(view));
            TManualClock clock;
            TShownToolChart s;
            PointTool(s);
            s.SetView(view);
            TPointSeries& series = *s.Series;
            SizePoints(series, 6);
            s.Picture();
            const QPoint at = s.PointOnScreen(1);
            TAnnotationTool* note = nullptr;
            TBannerTool* banner = nullptr;
            if (c.Banner) {
                banner = new TBannerTool(&s.Form);
                banner->SetScroll(false);
                banner->SetBlinkDelayOn(1000);
                banner->SetBlinkDelayOff(1000);
                banner->SetBlink(true);
                note = banner;
            } else {
                note = new TAnnotationTool(&s.Form);
            }
            note->SetParentChart(s.Chart);
            // Its text stays on its first row, above the point: through a see-through box the
            // point is seen whatever the font.
            note->SetText("Note");
            note->Shape()->SetTransparent(c.SeeThrough);
            note->SetWidth(70);
            note->SetHeight(50);
            note->SetLeft(at.x() - 40);
            note->SetTop(at.y() - 30);
            if (c.BlinkedOff) {
                clock.Advance(1000);
                ASSERT_FALSE(banner->Shown());
            }
            s.Picture();
            const TRect b = note->ShapeBounds();
            ASSERT_TRUE(at.x() > b.Left && at.x() < b.Right && at.y() > b.Top && at.y() < b.Bottom)
                << "the annotation is not over the point";
            const bool hidden = !c.SeeThrough && !c.BlinkedOff;
            // Where the point shows, its pixel follows its colour.
            const std::vector<QPoint> drawn = PointPixels(s);
            ASSERT_EQ(std::find(drawn.begin(), drawn.end(), at) == drawn.end(), hidden);
            const bool moved = PointDraggedFrom(s, at);
            EXPECT_EQ(moved, !hidden) << (hidden ? "the point under the annotation was dragged"
                                                 : "the point seen was not taken");
        }
}

// An opaque annotation laid over `at`, 70×50, its one short word on its first row, above `at`.
TAnnotationTool* OpaqueNoteOver(TShownToolChart& s, QPoint at) {
    auto* note = new TAnnotationTool(&s.Form);
    note->SetParentChart(s.Chart);
    note->SetText("Note");
    note->Shape()->SetTransparent(false);
    note->SetWidth(70);
    note->SetHeight(50);
    note->SetLeft(at.x() - 40);
    note->SetTop(at.y() - 30);
    s.Picture();
    const TRect b = note->ShapeBounds();
    EXPECT_TRUE(at.x() > b.Left && at.x() < b.Right && at.y() > b.Top && at.y() < b.Bottom)
        << "the annotation is not over the place";
    return note;
}

// The pixel at p is the same whether `shown` is on or off: what it switches is not seen there.
bool UnseenAt(TShownToolChart& s, QPoint p, const std::function<void(bool)>& shown) {
    shown(true);
    const QImage with = s.Picture();
    shown(false);
    const QImage without = s.Picture();
    shown(true);
    s.Picture();
    return with.pixel(p) == without.pixel(p);
}

// A legend with check boxes, or a title, placed by hand and an opaque annotation laid over it: the
// annotation is painted last, so the user sees it there and not the item or the title. A click on
// the annotation switches no series off and tells the chart of no click on the legend or title.
TEST(TitlePlacedOverAPoint, AClickOnAnAnnotationOverALegendOrTitleActsOnNeither) {
    TToolsLibrary library;
    for (const bool opaque : {true, false})
        for (const bool legendUnder : {true, false})
            for (const TShownView view : {TShownView::Flat, TShownView::Turned3D}) {
                SCOPED_TRACE(std::string(opaque ? "opaque" : "see-through") + " annotation, " +
                             (legendUnder ? "legend item" : "title") + " under it, " +
                             ShownViewName(view));
                TShownToolChart s;
                s.SetView(view);
                s.Series->SetTitle("Points");
                int legendClicks = 0, titleClicks = 0;
                s.Chart->OnClickLegend = [&](TCustomChart&, TMouseButton, TShiftState, int, int) {
                    ++legendClicks;
                };
                s.Chart->OnClickTitle = [&](TCustomChart&, TChartTitle*, TMouseButton, TShiftState,
                                            int, int) { ++titleClicks; };
                QPoint at;
                std::function<void(bool)> shown;
                if (legendUnder) {
                    TCustomChartLegend& legend = *s.Chart->Legend();
                    legend.SetVisible(true);
                    legend.SetCheckBoxes(true);
                    legend.SetTransparent(false);
                    legend.Shadow()->SetVisible(false);
                    legend.SetCustomPosition(true);
                    legend.SetLeft(150);
                    legend.SetTop(120);
                    s.Picture();
                    const TRect b = legend.ShapeBounds();
                    // On the check box of the first item, near the box's left edge.
                    at = QPoint(b.Left + 12, legend.ItemsTop() + 5);
                    ASSERT_EQ(legend.ItemAtPoint(at.x(), at.y()), 0) << "not on the first item";
                    shown = [&](bool v) { s.Chart->Legend()->SetVisible(v); };
                } else {
                    TChartTitle& title = *s.Chart->Title();
                    PlaceTitleByHand(title, {150, 120});
                    s.Picture();
                    const TRect b = title.ShapeBounds();
                    at = QPoint(b.Left + 20, (b.Top + b.Bottom) / 2);
                    ASSERT_EQ(s.Chart->PartAtPoint(at.x(), at.y()).Part, ckTitle);
                    shown = [&](bool v) { s.Chart->Title()->SetVisible(v); };
                }
                TAnnotationTool* note = OpaqueNoteOver(s, at);
                // The mirror: a see-through annotation shows the legend or title, which takes the
                // click.
                if (!opaque) note->Shape()->SetTransparent(true);
                ASSERT_EQ(UnseenAt(s, at, shown), opaque)
                    << (opaque
                            ? "the legend or title shows over the annotation"
                            : "the legend or title is not seen under the see-through annotation");
                s.Click(at);
                const bool acted = !opaque;
                EXPECT_EQ(!s.Series->Active(), acted && legendUnder)
                    << (opaque ? "the check box under the annotation was clicked"
                               : "the check box seen was not clicked");
                EXPECT_EQ(legendClicks, acted && legendUnder ? 1 : 0);
                EXPECT_EQ(titleClicks, acted && !legendUnder ? 1 : 0);
            }
}

// A cursor's line crossed by an opaque annotation listed after it: the annotation is painted over
// the line, and the user sees no line there. The pointer over the annotation offers no split
// cursor and a drag begun there leaves the cursor where it stands. (Flat: in 3-D the line is drawn
// projected, and no simple pixel on it is known here.)
TEST(TitlePlacedOverAPoint, ACursorLineUnderAnOpaqueAnnotationIsNotDragged) {
    TToolsLibrary library;
    TShownToolChart s;
    auto* cursor = new TCursorTool(&s.Form);
    cursor->SetParentChart(s.Chart);
    cursor->SetStyle(cssVertical);
    s.Picture();
    ASSERT_GE(cursor->XPixel(), 0) << "the cursor was not placed";
    const double before = cursor->XValue();
    const TRect r = s.Chart->ChartRect();
    const QPoint at(cursor->XPixel(), (r.Top + r.Bottom) / 2);
    ASSERT_NE(cursor->LineAtPoint(at.x(), at.y()), TCursorTool::dpNone);
    OpaqueNoteOver(s, at);
    ASSERT_TRUE(UnseenAt(s, at, [&](bool v) { cursor->SetActive(v); }))
        << "the cursor's line shows over the annotation";
    EXPECT_NE(s.Hover(at), crHSplit) << "the hidden line offers its split cursor";
    s.Drag(at, at + QPoint(-40, 0));
    EXPECT_EQ(cursor->XValue(), before) << "the cursor under the annotation was dragged";
}

// A rectangle tool, opaque, with an opaque annotation listed after it laid over its middle: the
// user sees the annotation there, and a drag begun on it leaves the rectangle where it was.
TEST(TitlePlacedOverAPoint, ARectangleUnderAnOpaqueAnnotationIsNotDragged) {
    TToolsLibrary library;
    TShownToolChart s;
    auto* rect = new TRectangleTool(&s.Form);
    rect->SetParentChart(s.Chart);
    rect->Shape()->SetTransparency(0);
    rect->SetLeft(100);
    rect->SetTop(100);
    rect->SetWidth(160);
    rect->SetHeight(100);
    s.Picture();
    const QPoint at(180, 150);
    OpaqueNoteOver(s, at);
    ASSERT_TRUE(UnseenAt(s, at, [&](bool v) { rect->SetActive(v); }))
        << "the rectangle shows over the annotation";
    s.Drag(at, at + QPoint(-40, 30));
    const TRect b = rect->ShapeBounds();
    EXPECT_TRUE(b.Left == 100 && b.Top == 100) << "the rectangle under the annotation was dragged";
}

// An opaque annotation whose edge runs through the point's centre, or a little past it with a
// thick frame or a shadow: where the point's pixel is seen there (it follows the series' colour)
// the drag takes the point, and where the box, its frame or its shadow covers it the drag leaves
// it.
TEST(TitlePlacedOverAPoint, AtAnAnnotationsEdgesTheDragTakesThePointOnlyWhereItIsSeen) {
    TToolsLibrary library;
    const struct {
        const char* Name;
        int Dx, Dy;      // where the box's left-top lies from the point's centre
        int FrameWidth;  // 0: the frame as it comes
        int Shadow;      // 0: no shadow
    } cases[] = {
        {"left column on the point", 0, -30, 0, 0},
        {"top row on the point", -40, 0, 0, 0},
        {"right column on the point", -69, -30, 0, 0},
        {"bottom row on the point", -40, -49, 0, 0},
        {"one past the right column", -70, -30, 0, 0},
        {"thick frame past the right edge", -72, -30, 7, 0},
        {"shadow past the right and bottom edges", -73, -52, 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TShownToolChart s;
        PointTool(s);
        TPointSeries& series = *s.Series;
        SizePoints(series, 6);
        s.Picture();
        const QPoint at = s.PointOnScreen(1);
        auto* note = new TAnnotationTool(&s.Form);
        note->SetParentChart(s.Chart);
        note->SetText("Note");
        note->Shape()->SetTransparent(false);
        note->Shape()->Shadow()->SetVisible(c.Shadow > 0);
        if (c.Shadow > 0) {
            // A solid shadow, not blended: it hides what lies under it.
            note->Shape()->Shadow()->SetCommonSize(c.Shadow);
            note->Shape()->Shadow()->SetTransparency(0);
            note->Shape()->Shadow()->SetSmooth(false);
            note->Shape()->Shadow()->SetColor(TColor(0x404040));
        }
        if (c.FrameWidth > 0) note->Shape()->Pen()->SetWidth(c.FrameWidth);
        note->SetWidth(70);
        note->SetHeight(50);
        note->SetLeft(at.x() + c.Dx);
        note->SetTop(at.y() + c.Dy);
        s.Picture();
        const std::vector<QPoint> drawn = PointPixels(s);
        const bool seen = std::find(drawn.begin(), drawn.end(), at) != drawn.end();
        const bool moved = PointDraggedFrom(s, at);
        EXPECT_EQ(moved, seen) << (seen ? "the point seen was not taken"
                                        : "the point hidden under the annotation was taken");
    }
}

// A round magnifying glass with a filled brush, its box's corner over the point: the glass is drawn
// as a circle, so outside it, in the box's corner, the user sees the chart and the point as they
// are, and a drag there takes the point.
TEST(TitlePlacedOverAPoint, APointInTheCornerOfARoundGlassIsTaken) {
    TToolsLibrary library;
    // The mirror: a square glass draws its corner too, over the point; as the glass hides
    // nothing from the mouse, the point is still taken there.
    for (const bool circled : {true, false}) {
        SCOPED_TRACE(circled ? "round glass" : "square glass");
        TShownToolChart s;
        PointTool(s);
        TPointSeries& series = *s.Series;
        SizePoints(series, 6);
        s.Picture();
        const QPoint at = s.PointOnScreen(1);
        auto* glass = new TMagnifyTool(&s.Form);
        glass->SetParentChart(s.Chart);
        glass->SetCircled(circled);
        glass->Shape()->Brush()->SetStyle(bsSolid);
        glass->SetWidth(80);
        glass->SetHeight(80);
        glass->SetLeft(at.x() - 4);
        glass->SetTop(at.y() - 4);
        s.Picture();
        const std::vector<QPoint> drawn = PointPixels(s);
        ASSERT_EQ(std::find(drawn.begin(), drawn.end(), at) != drawn.end(), circled)
            << "the point is " << (circled ? "not " : "") << "seen in the glass's corner";
        EXPECT_TRUE(PointDraggedFrom(s, at)) << "the point in the glass's corner was not taken";
    }
}

}  // namespace
