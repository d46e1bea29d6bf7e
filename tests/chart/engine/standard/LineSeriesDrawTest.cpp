// The line family drawn on a recording surface: segments by null rule, the first segment cut at
// the chart's edge, pointers one point behind, the shadow and outline passes; and its stacking,
// clicks and copies.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/LineSeriesClasses.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/DepthRowChart.h"
#include "tests/chart/engine/HitsAgainstPixels.h"
#include "tests/chart/engine/WidthRecorder.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

// Record and the expectations both build coordinates with this, so the strings they produce match
// only when the pixels match.
std::string Pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

class LineSeriesDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestChartClasses();
        RegisterLineSeriesClasses();
        auto canvas = std::make_unique<TWidthRecorder>();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(false);
        // Five points at X 0 to 4 span the bottom axis; the Y range of 0 to 60 holds every value
        // used here, the stacked sum of 30 included.
        Chart->BottomAxis()->SetLimits(0, 4);
        Chart->LeftAxis()->SetLimits(0, 60);
    }
    template <class T>
    T* Add(std::initializer_list<double> ys) {
        auto* s = new T(&Form);
        Chart->AddSeries(s);
        double x = 0;
        for (double y : ys) s->AddXYPoint(x++, y);
        return s;
    }
    void Draw() {
        TBitmap target(400, 300);
        target.SetPixelFormat(pf24bit);
        Chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
    }
    // The chart laid out, then the series drawn alone; the record as readable lines.
    std::vector<std::string> Drawn(TChartSeries& s) {
        // The chart draw lays out the axes and pixels first; ClearCalls then drops that pass, so
        // the returned record holds only this series' own draw.
        Draw();
        Canvas->ClearCalls();
        s.ComputeVisibleRange();
        s.DrawAllValues();
        return Record();
    }
    // Lines as "a-b" segments (each LineTo from the pen's position), shapes with their corners.
    std::vector<std::string> Record() const {
        std::vector<std::string> out;
        // The pen starts at 0,0, so a LineTo made before any MoveTo would show up as a segment
        // starting at "0,0".
        int penX = 0, penY = 0;
        // A MoveTo only moves the pen and adds nothing; each LineTo adds "x0,y0-x1,y1" from the
        // pen's position; any other call adds its name and arguments, for example "Ellipse 1 2 3
        // 4".
        for (const TCanvas3DCall& c : Canvas->Calls()) {
            if (c.Op == "MoveTo") {
                penX = c.Args[0];
                penY = c.Args[1];
            } else if (c.Op == "LineTo") {
                out.push_back(Pt(penX, penY) + "-" + Pt(c.Args[0], c.Args[1]));
                penX = c.Args[0];
                penY = c.Args[1];
            } else {
                std::ostringstream s;
                s << c.Op;
                for (int a : c.Args) s << ' ' << a;
                out.push_back(s.str());
            }
        }
        return out;
    }
    // P is point i's pixel in Pt form, and Seg is the record string expected for a LineTo from
    // point a to point b.
    static std::string P(const TChartSeries& s, int i) {
        return Pt(s.PointXPixel(i), s.PointYPixel(i));
    }
    static std::string Seg(const TChartSeries& s, int a, int b) { return P(s, a) + "-" + P(s, b); }

    TComponent Form{nullptr};
    TTestChart* Chart = new TTestChart(&Form);
    TWidthRecorder* Canvas = nullptr;
};

TEST_F(LineSeriesDrawTest, NullPointsAsGapsJoinsOrPoints) {
    // Point 2 is the null one: tnDontPaint leaves a gap and keeps only 0-1 and 3-4, tnSkip joins 1
    // straight to 3, and tnIgnore draws through point 2 as an ordinary point.
    struct {
        TTreatNullsStyle treat;
        std::vector<std::pair<int, int>> segments;
    } cases[] = {
        {tnDontPaint, {{0, 1}, {3, 4}}},
        {tnSkip, {{0, 1}, {1, 3}, {3, 4}}},
        {tnIgnore, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
    };
    for (const auto& c : cases) {
        auto* s = Add<TLineSeries>({10, 20, 30, 40, 50});
        s->SetPointColor(2, clNone);
        s->SetTreatNulls(c.treat);
        const std::vector<std::string> drawn = Drawn(*s);
        std::vector<std::string> expected;
        for (auto [a, b] : c.segments) expected.push_back(Seg(*s, a, b));
        // The rule's number is streamed into the failure message to tell the three cases apart.
        EXPECT_EQ(drawn, expected) << int(c.treat);
        // A null point drawn like any other is reached in the series colour, not in clNone.
        for (const TCanvas3DCall& call : Canvas->Calls())
            if (call.Op == "LineTo") {
                EXPECT_EQ(call.PenColor, s->SeriesColor()) << int(c.treat);
            }
        // Removed before the next case adds a fresh series with the same values.
        delete s;
    }
}

TEST_F(LineSeriesDrawTest, NullFirstPointSkippedStartsAtTheFirstRealOne) {
    auto* s = Add<TLineSeries>({10, 20, 30});
    // The first point is null and skipped, so no segment leads to or from it and the record holds
    // only the segment from 1 to 2.
    s->SetPointColor(0, clNone);
    s->SetTreatNulls(tnSkip);
    const std::vector<std::string> drawn = Drawn(*s);
    EXPECT_EQ(drawn, (std::vector<std::string>{Seg(*s, 1, 2)}));
}

TEST_F(LineSeriesDrawTest, FirstVisibleSegmentIsCutAtTheChartEdge) {
    // The point before the range is out of reach; the segment from it starts at the left edge.
    auto* s = Add<TLineSeries>({0, 10, 20, 30, 40});
    s->ReachesRangeEdge = false;
    // With X running from 1.5 to 4, point 1 at X = 1 falls before the range and FirstInView
    // becomes 2; the segment from 10 to 20 is cut at X = 1.5, where the line's value is 15.
    Chart->BottomAxis()->SetLimits(1.5, 4);
    std::vector<std::string> drawn = Drawn(*s);
    ASSERT_EQ(s->FirstInView, 2);
    const int left = Chart->ChartRect().Left;
    // Three segments are drawn: the cut one, 2 to 3, and 3 to 4.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], Pt(left, s->YValueToPixel(15)) + "-" + P(*s, 2));
    EXPECT_EQ(drawn[1], Seg(*s, 2, 3));
    // Stairs keep the earlier point's height up to the step.
    s->SetStairs(true);
    drawn = Drawn(*s);
    EXPECT_EQ(drawn[0],
              Pt(left, s->PointYPixel(1)) + "-" + Pt(s->PointXPixel(2), s->PointYPixel(1)));
}

TEST_F(LineSeriesDrawTest, EdgeCutOnALogarithmicAxisInterpolatesTheLogarithms) {
    // With X running from 1.5 to 3, point 1 (X 1, value 10) lies before the range and point 2 (X
    // 2, value 1000) inside it; X = 1.5 is halfway between them, and halfway between log10 values
    // 1 and 3 is 2, which is the value 100.
    auto* s = Add<TLineSeries>({1, 10, 1000, 1000});
    s->ReachesRangeEdge = false;
    Chart->LeftAxis()->SetLogarithmic(true);
    Chart->LeftAxis()->SetLimits(1, 10000);
    Chart->BottomAxis()->SetLimits(1.5, 3);
    Drawn(*s);
    const auto& calls = Canvas->Calls();
    ASSERT_GE(calls.size(), 2u);
    // Halfway between 10 and 1000 on a log scale is 100 (a straight blend would give 505);
    // the logarithms may round either way by a pixel.
    EXPECT_EQ(calls[0].Op, "MoveTo");
    EXPECT_EQ(calls[0].Args[0], Chart->ChartRect().Left);
    EXPECT_NEAR(calls[0].Args[1], s->YValueToPixel(100), 1);
    EXPECT_EQ(calls[1].Args, (std::vector<int>{s->PointXPixel(2), s->PointYPixel(2)}));
}

TEST_F(LineSeriesDrawTest, PointersAreDrawnOnePointBehindTheSegments) {
    auto* s = Add<TLineSeries>({10, 20, 30});
    s->Pointer()->SetVisible(true);
    s->Pointer()->SetStyle(psCircle);
    s->Pointer()->SetSize(3);
    // With a pointer size of 3 the expected circle spans 3 pixels on each side of the point's
    // pixel.
    auto ellipse = [&](int i) {
        const int x = s->PointXPixel(i), y = s->PointYPixel(i);
        return "Ellipse " + std::to_string(x - 3) + " " + std::to_string(y - 3) + " " +
               std::to_string(x + 3) + " " + std::to_string(y + 3);
    };
    const std::vector<std::string> drawn = Drawn(*s);
    // Each pointer comes right after the segment that leaves its point, and the last pointer comes
    // after every segment, so no segment is drawn over an earlier pointer.
    EXPECT_EQ(drawn, (std::vector<std::string>{Seg(*s, 0, 1), ellipse(0), Seg(*s, 1, 2), ellipse(1),
                                               ellipse(2)}));
}

TEST_F(LineSeriesDrawTest, StackedSumsAndHundredPercentWithAZeroTotal) {
    // b stacks on a: at point 0 it sits at 10 + 20 = 30 and its origin is a's 10, so b's largest
    // value is 30.
    auto* a = Add<TLineSeries>({10, 0, 5});
    auto* b = Add<TLineSeries>({20, 0, 15});
    b->SetStacked(cssStack);
    EXPECT_EQ(a->Stacked(), cssStack);  // spreads to the other line series
    Draw();
    EXPECT_EQ(b->PointYPixel(0), b->YValueToPixel(30));
    EXPECT_EQ(b->OriginPosition(0), b->YValueToPixel(10));
    EXPECT_EQ(b->GetMaxYValue(), 30);
    // At 100 per cent, point 2 totals 5 + 15 = 20, so a sits at 5 / 20 = 25 and b, on top, at 100.
    b->SetStacked(cssStack100);
    Draw();
    EXPECT_EQ(a->PointYPixel(2), a->YValueToPixel(25));
    EXPECT_EQ(b->PointYPixel(2), b->YValueToPixel(100));
    // All values 0 at point 1: both sit at the axis' end pixel.
    EXPECT_EQ(a->PointYPixel(1), Chart->LeftAxis()->EndPos());
    EXPECT_EQ(b->PointYPixel(1), Chart->LeftAxis()->EndPos());
    EXPECT_EQ(b->GetMaxYValue(), 100);
    EXPECT_EQ(b->GetMinYValue(), 0);
    // A point series is no line series: it does not follow.
    auto* p = Add<TPointSeries>({1});
    a->SetStacked(cssNone);
    EXPECT_EQ(b->Stacked(), cssNone);
    EXPECT_EQ(p->Stacked(), cssNone);
}

TEST_F(LineSeriesDrawTest, ExtremesSkipNullsUnlessIgnored) {
    // With point 1 null, its 90 is left out of the maximum; under tnIgnore a null counts as an
    // ordinary point and 90 is the maximum.
    auto* s = Add<TLineSeries>({10, 90, 30});
    s->SetPointColor(1, clNone);
    EXPECT_EQ(s->GetMaxYValue(), 30);
    s->SetTreatNulls(tnIgnore);
    EXPECT_EQ(s->GetMaxYValue(), 90);
}

TEST_F(LineSeriesDrawTest, ClicksOnPointersAndSegments) {
    auto* s = Add<TLineSeries>({10, 30, 20});
    s->Pointer()->SetVisible(true);
    std::vector<int> clicked;
    // Each pointer click that ValueIndexAt finds is reported through this handler, so clicked
    // lists the indexes in order.
    s->OnClickPointer = [&](TCustomSeries&, int index, int, int) { clicked.push_back(index); };
    Draw();
    s->ComputeVisibleRange();
    // A spot 2 pixels right of and 1 above point 1 is taken as a click on its pointer: it returns
    // 1 and fires the handler once.
    EXPECT_EQ(s->ValueIndexAt(s->PointXPixel(1) + 2, s->PointYPixel(1) - 1), 1);
    EXPECT_EQ(clicked, std::vector<int>{1});
    // Halfway along the segment from point 1 to point 2 (an exact pixel of the line).
    const int mx = (s->PointXPixel(1) + s->PointXPixel(2)) / 2;
    const int x1 = s->PointXPixel(1), y1 = s->PointYPixel(1);
    const int x2 = s->PointXPixel(2), y2 = s->PointYPixel(2);
    // my is the line's Y at mx, interpolated linearly from point 1 to point 2 in integer pixels.
    const int my = y1 + (y2 - y1) * (mx - x1) / (x2 - x1);
    EXPECT_EQ(s->ValueIndexAt(mx, my), 1);
    // Forty pixels above the line is off both the segment and the pointers, so the answer is -1.
    EXPECT_EQ(s->ValueIndexAt(mx, my - 40), -1);
    // With the line not clickable, the same pixel on the segment no longer counts.
    s->SetClickableLine(false);
    EXPECT_EQ(s->ValueIndexAt(mx, my), -1);
}

// An area answers a click where it paints: plain, in normal and in inverted stairs, vertical and
// horizontal, in 2-D and 3-D, also turned in perspective (inverted stairs were tested as normal
// ones; the turned view took clicks in a band above the top of each falling segment).
TEST(AreaSeriesClickTest, AnAreaIsClickedWhereItIsPainted) {
    RegisterTestChartClasses();
    struct TCase {
        bool Horizontal, Stairs, Inverted, View3D, Turned;
    };
    std::vector<TCase> cases;
    // Two orientations times three stair modes (0 none, 1 normal, 2 inverted) times three views (0
    // flat, 1 3-D, 2 turned 3-D) give 18 cases.
    for (const bool horizontal : {false, true})
        for (const int stairs : {0, 1, 2})
            for (const int view : {0, 1, 2})
                cases.push_back({horizontal, stairs > 0, stairs == 2, view > 0, view == 2});
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Horizontal ? "horizontal" : "vertical") +
                     (c.Stairs ? (c.Inverted ? ", inverted stairs" : ", stairs") : "") +
                     (c.Turned   ? ", turned 3-D"
                      : c.View3D ? ", 3-D"
                                 : ", 2-D"));
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->SetView3D(c.View3D);
        chart->Legend()->SetVisible(false);
        // The turned view is non-orthogonal, with rotation 345, elevation 345 and perspective 60.
        if (c.Turned) {
            TView3DOptions& view = *chart->View3DOptions();
            view.SetOrthogonal(false);
            view.SetRotation(345);
            view.SetElevation(345);
            view.SetPerspective(60);
        }
        TAreaSeries* area = c.Horizontal ? new THorizAreaSeries(&form) : new TAreaSeries(&form);
        chart->AddSeries(area);
        const double values[] = {3, 7, 2, 8, 5};
        for (int i = 0; i < 5; ++i)
            c.Horizontal ? area->AddXYPoint(values[i], i) : area->AddXYPoint(i, values[i]);
        area->SetStairs(c.Stairs);
        area->SetInvertedStairs(c.Inverted);
        // The position axis holds the indexes 0 to 4 and the height axis the values up to 8; with
        // automatic scaling off, these limits stay as set.
        TChartAxis* positions = c.Horizontal ? chart->LeftAxis() : chart->BottomAxis();
        TChartAxis* heights = c.Horizontal ? chart->BottomAxis() : chart->LeftAxis();
        positions->SetLimits(0, 4);
        heights->SetLimits(0, 10);
        positions->SetAutomatic(false);
        heights->SetAutomatic(false);
        // The area's click answers are compared with its painted pixels over the whole 400 by 300
        // picture, and the checks below are made on those counts.
        const THitsAgainstPixels hits = HitsAgainstPixels(*chart, *area, 400, 300);
        EXPECT_GT(hits.Painted, 10000);
        // Less the outline's pixels and, in 3-D, the edges of the planes along the depth.
        EXPECT_GT(hits.PaintedShare(), 0.85) << hits.PaintedHit << " of " << hits.Painted;
        EXPECT_LT(hits.UnpaintedHit, hits.Painted / 25);
        EXPECT_EQ(hits.FarUnpaintedHit, 0);
    }
}

TEST_F(LineSeriesDrawTest, ShadowAndOutlineLeaveTheSeriesColourAsItWas) {
    auto* s = Add<TLineSeries>({10, 20});
    // The automatic colour is read before any setting; Color reading clDefault means no colour has
    // been set on the series.
    const TColor automatic = s->SeriesColor();
    ASSERT_EQ(s->Color(), clDefault);
    // The shadow is gray and offset 3 by 3, the outline is red at width 2, and the line is 3 wide.
    s->Shadow()->SetColor(clGray);
    s->Shadow()->SetHorizSize(3);
    s->Shadow()->SetVertSize(3);
    s->OutLine()->SetVisible(true);
    s->OutLine()->SetColor(clRed);
    s->OutLine()->SetWidth(2);
    s->LinePen()->SetWidth(3);
    Draw();
    // The axis start is kept so the draw can be shown not to move it, and Events is emptied so
    // that any event raised by DrawAllValues shows up.
    const int hStart = Chart->BottomAxis()->StartPos();
    Chart->Events.clear();
    Canvas->ClearCalls();
    s->DrawAllValues();
    const auto& calls = Canvas->Calls();
    // calls[1] is the shadow's LineTo, calls[3] the outline's and calls[5] the line's own.
    ASSERT_EQ(calls.size(), 6u);  // shadow, outline, line: a move and a line each
    // The shadow copy, shifted by its sizes, in its colour; then the wide outline.
    EXPECT_EQ(calls[1].Args, (std::vector<int>{s->PointXPixel(1) + 3, s->PointYPixel(1) + 3}));
    EXPECT_EQ(calls[1].PenColor, clGray);
    EXPECT_EQ(calls[3].PenColor, clRed);
    // The last pass uses the automatic colour, and afterwards Color, SeriesColor and the pen width
    // read as before, so each pass put back what it changed.
    EXPECT_EQ(calls[5].PenColor, automatic);
    EXPECT_EQ(s->Color(), clDefault);
    EXPECT_EQ(s->SeriesColor(), automatic);
    EXPECT_EQ(s->LinePen()->Width(), 3);
    EXPECT_EQ(Chart->BottomAxis()->StartPos(), hStart);
    EXPECT_TRUE(Chart->Events.empty());
    // Still automatic, so not streamed.
    TMemoryStream binary, text;
    WriteComponentToStream(binary, s);
    binary.SetPosition(0);
    ObjectBinaryToText(binary, text);
    EXPECT_EQ(std::string(text.Memory(), size_t(text.Size())).find("SeriesColor"),
              std::string::npos);
}

TEST_F(LineSeriesDrawTest, OutlineIsTwiceItsWidthPlusTheLineUnderTheLine) {
    auto* s = Add<TLineSeries>({10, 20});
    s->OutLine()->SetVisible(true);
    s->OutLine()->SetWidth(2);
    s->LinePen()->SetWidth(3);
    Draw();
    Canvas->Widths.clear();
    s->DrawAllValues();
    // The outline pen is drawn first at 2 * 2 + 3 = 7, then the line at 3.
    EXPECT_EQ(Canvas->Widths, (std::vector<int>{2 * 2 + 3, 3}));
    // A hidden line pen counts as one pixel.
    s->LinePen()->SetVisible(false);
    Canvas->Widths.clear();
    s->DrawAllValues();
    ASSERT_FALSE(Canvas->Widths.empty());
    // The hidden pen gives an outline of 2 * 2 + 1 = 5, and the pen is still hidden after the
    // draw.
    EXPECT_EQ(Canvas->Widths[0], 2 * 2 + 1);
    EXPECT_FALSE(s->LinePen()->Visible());
    // Margins: the outline's width, and with stairs the line's.
    s->LinePen()->SetVisible(true);
    int left = 0, right = 0;
    s->HorizontalMarginsNeeded(left, right);
    // With the outline visible, the left margin is the outline's width of 2; with no outline and
    // stairs on, it is the line's width of 3.
    EXPECT_EQ(left, 2);
    s->OutLine()->SetVisible(false);
    s->SetStairs(true);
    left = right = 0;
    s->HorizontalMarginsNeeded(left, right);
    EXPECT_EQ(left, 3);
}

TEST_F(LineSeriesDrawTest, AssignKeepsOrHidesThePointer) {
    auto* line = Add<TLineSeries>({1, 2});
    auto* point = Add<TPointSeries>({1, 2});
    auto* other = Add<TLineSeries>({1});
    other->Pointer()->SetVisible(true);
    other->Pointer()->SetStyle(psDiamond);
    // Assigning from a line copies the pointer's visibility and style; from a point series the
    // pointer is hidden but the line is kept; a point series assigned from a line shows the
    // pointer yet draws no line and takes no clicks on a line.
    line->Assign(other);
    EXPECT_TRUE(line->Pointer()->Visible());
    EXPECT_EQ(line->Pointer()->Style(), psDiamond);
    line->Assign(point);
    EXPECT_FALSE(line->Pointer()->Visible());
    EXPECT_TRUE(line->DrawLine());
    point->Assign(other);
    EXPECT_TRUE(point->Pointer()->Visible());
    EXPECT_FALSE(point->DrawLine());
    EXPECT_FALSE(point->ClickableLine());
}

TEST_F(LineSeriesDrawTest, TheWorkbenchPlotLookStreamsAndReadsBack) {
    // Owned by the chart and named Series1 before the chart is written whole.
    auto* s = new TLineSeries(Chart);
    s->SetName("Series1");
    Chart->AddSeries(s);
    s->Pointer()->SetVisible(true);
    s->Pointer()->SetStyle(psCircle);
    s->Pointer()->SetSize(3);
    s->Pointer()->Brush()->SetColor(clWhite);
    s->SetTreatNulls(tnSkip);
    TMemoryStream stream;
    WriteComponentToStream(stream, Chart);
    stream.SetPosition(0);
    // The copy is read back, and then the series count, the pointer settings and the null rule are
    // checked; HorizSize reads 3 after SetSize(3).
    TTestChart copy(nullptr);
    ReadComponentFromStream(stream, &copy);
    ASSERT_EQ(copy.SeriesCount(), 1);
    auto* read = dynamic_cast<TLineSeries*>(copy.GetSeries(0));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Pointer()->Visible());
    EXPECT_EQ(read->Pointer()->Style(), psCircle);
    EXPECT_EQ(read->Pointer()->HorizSize(), 3);
    EXPECT_EQ(read->TreatNulls(), tnSkip);
}

TEST_F(LineSeriesDrawTest, AreaFillsDownToTheAxisOrTheOrigin) {
    auto* s = Add<TAreaSeries>({10, 20});
    // With the pen hidden, the record holds only the fill polygon: from the base at point 0 up to
    // point 0, across to point 1, and down to the base at point 1.
    s->LinePen()->SetVisible(false);
    std::vector<std::string> drawn = Drawn(*s);
    const int bottom = Chart->LeftAxis()->EndPos();
    auto quad = [&](int base0, int base1) {
        return "Polygon " + std::to_string(s->PointXPixel(0)) + " " + std::to_string(base0) + " " +
               std::to_string(s->PointXPixel(0)) + " " + std::to_string(s->PointYPixel(0)) + " " +
               std::to_string(s->PointXPixel(1)) + " " + std::to_string(s->PointYPixel(1)) + " " +
               std::to_string(s->PointXPixel(1)) + " " + std::to_string(base1);
    };
    EXPECT_EQ(drawn, std::vector<std::string>{quad(bottom, bottom)});
    // An origin above every value: the area hangs from it, and the axis includes it.
    s->SetUseYOrigin(true);
    s->SetYOrigin(50);
    EXPECT_EQ(s->GetMaxYValue(), 50);
    drawn = Drawn(*s);
    EXPECT_EQ(drawn, std::vector<std::string>{quad(s->YValueToPixel(50), s->YValueToPixel(50))});
}

TEST_F(LineSeriesDrawTest, MultiAreaIsAViewOfStackedAndGroupsStackApart) {
    auto* a = Add<TAreaSeries>({10, 10});
    auto* b = Add<TAreaSeries>({5, 5});
    // cssOverlap has no MultiArea of its own and reads maNone; setting maNone clears the stacking,
    // and setting maStacked on b stacks a as well.
    a->SetStacked(cssOverlap);
    EXPECT_EQ(a->MultiArea(), maNone);
    a->SetMultiArea(maNone);
    EXPECT_EQ(a->Stacked(), cssNone);
    b->SetMultiArea(maStacked);
    EXPECT_EQ(a->Stacked(), cssStack);
    Draw();
    // Stacked, b sits at 10 + 5 = 15; in a group of its own it is back at its own 5.
    EXPECT_EQ(b->PointYPixel(0), b->YValueToPixel(15));
    b->SetStackGroup(1);
    Draw();
    EXPECT_EQ(b->PointYPixel(0), b->YValueToPixel(5));
    // In 3-D the second group takes a row of its own.
    Chart->SetView3D(true);
    Draw();
    EXPECT_NE(a->DrawDepthIndex, b->DrawDepthIndex);
}

TEST_F(LineSeriesDrawTest, PointSeriesDefaultsAndGallery) {
    auto* p = Add<TPointSeries>({1, 2});
    EXPECT_TRUE(p->Pointer()->Visible());
    // A new point series shows its pointer, has callouts of length 0, and is edited with
    // TSeriesPointerEditor.
    EXPECT_EQ(p->Marks()->Callout()->Length(), 0);
    EXPECT_EQ(TChartSeries::EditorClassNameOf(&TPointSeries::StaticClass()),
              "TSeriesPointerEditor");
    // The series' transparency is passed on to its pointer.
    p->SetTransparency(40);
    EXPECT_EQ(p->Pointer()->Transparency(), 40);
    std::vector<std::string> variants;
    p->ListGalleryVariants([&](const std::string& v) { variants.push_back(v); });
    EXPECT_EQ(variants.size(), 14u);
    // In a 40 by 40 chart, preparing for the gallery sets the pointer to size 4.
    Chart->SetBounds(0, 0, 40, 40);
    p->PrepareForGallery(true);
    EXPECT_EQ(p->Pointer()->HorizSize(), 4);
    // Each point's colour shows through the pointer.
    p->Pointer()->SetBrushColor(clRed);
    p->SetColorEachPoint(true);
    EXPECT_EQ(p->Pointer()->BrushColor(), clDefault);
}

TEST_F(LineSeriesDrawTest, LegendSymbolIsALineOrThePointerOverALine) {
    auto* s = Add<TLineSeries>({10, 20});
    Draw();
    // The symbol is 30 wide and 12 high, from y 20 to 32, so the line runs its full width at the
    // middle row, y 26.
    const TRect symbol{10, 20, 40, 32};
    Canvas->ClearCalls();
    s->DrawLegendSymbol(-1, symbol);
    EXPECT_EQ(Record(), std::vector<std::string>{Pt(10, 26) + "-" + Pt(40, 26)});
    // The pointer over the line, no larger than a third of the symbol.
    s->Pointer()->SetVisible(true);
    s->Pointer()->SetStyle(psCircle);
    s->Pointer()->SetSize(8);
    Canvas->ClearCalls();
    s->DrawLegendSymbol(-1, symbol);
    // The circle is centred at 25,26 and keeps its half-width of 8, while its half-height is cut
    // to 4, a third of the symbol's 12-pixel height.
    EXPECT_EQ(Record(),
              (std::vector<std::string>{Pt(10, 26) + "-" + Pt(40, 26), "Ellipse 17 22 33 30"}));
}

TEST_F(LineSeriesDrawTest, HorizontalLineJoinsPointsAlongY) {
    auto* s = new THorizLineSeries(&Form);
    Chart->AddSeries(s);
    // The left axis from 0 to 4 holds the Y positions 0 to 2.
    Chart->LeftAxis()->SetLimits(0, 4);
    s->AddXYPoint(30, 0);
    s->AddXYPoint(10, 1);
    s->AddXYPoint(50, 2);
    // X goes back and forth: the values are not kept in X order.
    const std::vector<std::string> drawn = Drawn(*s);
    // XValues[1] is still 10, so the points stay in the order they were added and the segments
    // join them by index.
    EXPECT_EQ(s->XValues()[1], 10);
    EXPECT_EQ(drawn, (std::vector<std::string>{Seg(*s, 0, 1), Seg(*s, 1, 2)}));
    s->Marks()->SetVisible(true);
    s->SetPointLabel(1, "widest label");
    // With a label on point 1, the margin for marks equals the widest mark's width.
    EXPECT_EQ(s->MarksMargin(), s->MaxMarkWidth());
    EXPECT_GT(s->MarksMargin(), 0);
}

// The workbench's result plot, drawn for real: white circle pointers over a blue line.
TEST(LineSeriesPixels, WorkbenchPlotLook) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    // Axes hidden, three points at Y 1 across X 0 to 2, so the middle row is only line and
    // pointers.
    auto* chart = new TTestChart(&form);
    chart->SetBounds(0, 0, 200, 150);
    chart->SetView3D(false);
    chart->SetAxisVisible(false);
    chart->BottomAxis()->SetLimits(0, 2);
    chart->LeftAxis()->SetLimits(0, 2);
    auto* s = new TLineSeries(&form);
    chart->AddSeries(s);
    s->SetSeriesColor(clBlue);
    s->Pointer()->SetVisible(true);
    s->Pointer()->SetStyle(psCircle);
    s->Pointer()->SetSize(3);
    s->Pointer()->Brush()->SetColor(clWhite);
    s->AddXYPoint(0, 1);
    s->AddXYPoint(1, 1);
    s->AddXYPoint(2, 1);
    std::unique_ptr<TBitmap> image = chart->RenderToBitmap();
    const int y = s->PointYPixel(1);
    const int between = (s->PointXPixel(0) + s->PointXPixel(1)) / 2;
    // Between points 0 and 1 the row shows the blue line, and at point 1 the white brush of its
    // pointer.
    EXPECT_EQ(image->Canvas()->Pixel(between, y), clBlue);
    EXPECT_EQ(image->Canvas()->Pixel(s->PointXPixel(1), y), clWhite);
    EXPECT_EQ(image->Canvas()->Pixel(s->PointXPixel(1), y - 3), clBlack);  // the pointer's pen
}

TEST_F(LineSeriesDrawTest, GalleryVariantsOfLinesAndAreas) {
    auto* line = Add<TLineSeries>({1, 2});
    auto* area = Add<TAreaSeries>({1, 2});
    auto names = [](TChartSeries& s) {
        std::vector<std::string> v;
        s.ListGalleryVariants([&](const std::string& n) { v.push_back(n); });
        return v;
    };
    EXPECT_EQ(names(*line),
              (std::vector<std::string>{"Normal", "Stairs", "Points", "Height", "Hollow", "Colors",
                                        "Marks", "No Border", "Outline"}));
    EXPECT_EQ(names(*area),
              (std::vector<std::string>{"Normal", "Stairs", "Marks", "Colors", "Hollow", "No Lines",
                                        "Stack", "Stack 100%", "Points", "Gradient"}));
    line->ApplyGalleryVariant(line, 3);
    EXPECT_EQ(line->LineHeight(), 5);
    line->ApplyGalleryVariant(line, 8);
    EXPECT_TRUE(line->OutLine()->Visible());
    area->ApplyGalleryVariant(area, 7);
    EXPECT_EQ(area->Stacked(), cssStack100);
    area->ApplyGalleryVariant(area, 4);
    EXPECT_EQ(area->AreaBrush(), bsClear);
}

}  // namespace

// The marks of the horizontal line and area, painted: each beside its point along X (the area's
// always to the right, the line's to the left of a point left of its origin), centred on the
// point's row.
TEST(HorizontalSeriesMarksPixels, MarksSitBesideTheirPoint) {
    RegisterTestChartClasses();
    for (const bool area : {false, true}) {
        SCOPED_TRACE(area ? "area" : "line");
        TComponent form(nullptr);
        auto* chart = new TTestChart(&form);
        chart->SetBounds(0, 0, 300, 200);
        chart->SetView3D(false);
        chart->SetAxisVisible(false);
        // X from -10 to 10 puts the origin at 0, between the points at 6 and -6; Y from -1 to 2
        // leaves room around rows 0 and 1.
        chart->BottomAxis()->SetLimits(-10, 10);
        chart->LeftAxis()->SetLimits(-1, 2);
        TCustomSeries* s = area ? static_cast<TCustomSeries*>(new THorizAreaSeries(&form))
                                : new THorizLineSeries(&form);
        chart->AddSeries(s);
        s->SetSeriesColor(clBlue);
        s->AddXYPoint(6, 0);
        s->AddXYPoint(-6, 1);
        s->Marks()->SetVisible(true);
        s->Marks()->SetBackColor(clYellow);
        // With a callout length of 10, the mark's near edge is expected between 10 and 16 pixels
        // from its point.
        s->Marks()->Callout()->SetLength(10);
        std::unique_ptr<TBitmap> image = chart->RenderToBitmap();
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const int x = s->PointXPixel(i), y = s->PointYPixel(i);
            // The yellow box on the point's row: its extent along the row and down the column.
            int left = -1, right = -1;
            // Scans the point's row for yellow to find the mark box's leftmost and rightmost
            // columns.
            for (int px = 0; px < 300; ++px)
                if (image->Canvas()->Pixel(px, y) == clYellow) {
                    if (left < 0) left = px;
                    right = px;
                }
            ASSERT_GE(left, 0) << "no mark on the point's row";
            // Starting from the leftmost yellow column, the span grows up and down while the pixel
            // stays yellow; its middle must lie within 2 pixels of the point's row.
            int top = y, bottom = y;
            while (top > 0 && image->Canvas()->Pixel(left, top - 1) == clYellow) --top;
            while (bottom < 199 && image->Canvas()->Pixel(left, bottom + 1) == clYellow) ++bottom;
            // Only the line's point that lies left of its origin has its mark on the left; every
            // other mark is on the right.
            const bool toTheLeft = !area && x < s->OriginPosition(i);
            if (toTheLeft) {
                EXPECT_LT(right, x - 10);
                EXPECT_GT(right, x - 16);
            } else {
                EXPECT_GT(left, x + 10);
                EXPECT_LT(left, x + 16);
            }
            EXPECT_LE(std::abs((top + bottom) / 2 - y), 2) << top << ".." << bottom;
        }
    }
}

// Two lines of a 3-D chart sharing a depth row, each with a shadow or an outline: the shadow and
// the outline show as they do when the line is the only one of the row.
TEST(LineSeriesRowTest, ShadowAndOutlineShowInASharedDepthRow) {
    RegisterTestChartClasses();
    for (const bool outline : {false, true}) {
        SCOPED_TRACE(outline ? "outline" : "shadow");
        TComponent form(nullptr);
        // Both lines take depth index 0, so they share one depth row.
        TChart* chart = NewDepthRowChart(form);
        // Each line's shadow or outline gets a colour of its own, so its pixels can be counted
        // apart from the other's.
        const TColor passColors[2] = {clLime, clFuchsia};
        TLineSeries* lines[2] = {};
        for (int k = 0; k < 2; ++k) {
            lines[k] = new TLineSeries(&form);
            chart->AddSeries(lines[k]);
            lines[k]->SetDepthIndex(0);
            lines[k]->SetSeriesColor(k == 0 ? clRed : clBlue);
            if (outline) {
                lines[k]->OutLine()->SetVisible(true);
                lines[k]->OutLine()->SetColor(passColors[k]);
            } else {
                lines[k]->Shadow()->SetColor(passColors[k]);
                lines[k]->Shadow()->SetHorizSize(4);
                lines[k]->Shadow()->SetVertSize(4);
            }
            // Apart: the first line above the second.
            for (int i = 0; i < 4; ++i)
                lines[k]->AddXYPoint(1 + 2 * i + k, 80 - 50 * k + 5 * (i % 2));
        }
        // Counts the chart's pixels of one colour, as DrawnPixelsOf returns them.
        auto countOf = [&](TColor color) { return int(DrawnPixelsOf(*chart, color).size()); };
        const int shared[2] = {countOf(passColors[0]), countOf(passColors[1])};
        for (int k = 0; k < 2; ++k) {
            // The other line is hidden, this line's count is taken alone, and the other line is
            // shown again; the shared count must equal the count taken alone.
            lines[1 - k]->SetActive(false);
            const int alone = countOf(passColors[k]);
            lines[1 - k]->SetActive(true);
            EXPECT_GT(alone, 50);
            EXPECT_EQ(shared[k], alone) << "series " << k;
        }
    }
}
