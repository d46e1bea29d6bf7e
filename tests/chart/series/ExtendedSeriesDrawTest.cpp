// What the statistical, variant and share series draw, read off the recording surface of a chart
// whose axes run 0 .. 600 across (pixel 100 + x) and 0 .. 260 up (pixel 280 - y).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/shares/FunnelSeries.h"
#include "chart/series/shares/PyramidSeries.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "chart/series/stats/BoxSeries.h"
#include "chart/series/stats/HistogramSeries.h"
#include "chart/series/variant/Bar3DSeries.h"
#include "chart/series/variant/BarJoinSeries.h"
#include "chart/series/variant/BezierSeries.h"
#include "chart/series/variant/DonutSeries.h"
#include "chart/series/variant/LinePointSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/series/ChartText.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/series/SeeThroughPixels.h"

namespace {

using ExtendedSeriesDrawTest = PriceChartFixture;

// The calls of op drawn with a pen of that colour.
int CountWithPen(const std::vector<TCanvas3DCall>& calls, const std::string& op, TColor pen) {
    return int(std::count_if(calls.begin(), calls.end(), [&](const TCanvas3DCall& c) {
        return c.Op == op && c.PenColor == pen;
    }));
}

TEST_F(ExtendedSeriesDrawTest, BoxOfTheWorkedSampleAndItsExtremeOutlier) {
    auto* box = Add<TBoxSeries>();
    box->SetPosition(300);
    for (double v : {100, 1, 2, 3, 4, 5, 6, 7, 8, 9}) box->AddValue(v);  // any order
    box->ExtrOut()->SetStyle(psDiamond);
    DrawPoints(*box);
    EXPECT_DOUBLE_EQ(box->Median(), 5.5);
    EXPECT_DOUBLE_EQ(box->Quartile1(), 2.75);
    EXPECT_DOUBLE_EQ(box->Quartile3(), 8.25);
    EXPECT_EQ(box->AdjacentPoint3(), 9);
    // The one extreme outlier, a diamond at (Position, 100); no mild one.
    const auto diamonds = CallsOf("Polygon");
    ASSERT_EQ(diamonds.size(), 1u);
    const std::vector<int>& d = diamonds[0].Args;
    EXPECT_EQ((d[0] + d[4]) / 2, 400);
    EXPECT_EQ((d[3] + d[7]) / 2, 180);
    EXPECT_TRUE(CallsOf("Ellipse").empty());
    // The box from the first to the third quartile, 15 pixels each side of the position.
    const TRect r = box->BoxRect();
    EXPECT_EQ(r.Left, 385);
    EXPECT_EQ(r.Right, 415);
    EXPECT_EQ(r.Top, box->YValueToPixel(8.25));
    EXPECT_EQ(r.Bottom, box->YValueToPixel(2.75));
    // The median across the box; the whiskers to 1 and 9 with their end strokes.
    const std::vector<std::string> lines = Ops({"MoveTo", "LineTo"});
    const int median = box->YValueToPixel(5.5);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MoveTo 385 " + std::to_string(median)),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LineTo 400 279"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LineTo 400 271"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "MoveTo 385 271"), lines.end());
    // The box's own edge, beyond the samples' markers, is the box's.
    EXPECT_EQ(box->ValueIndexAt(415, box->YValueToPixel(5)), 0);
    EXPECT_EQ(box->ValueIndexAt(420, box->YValueToPixel(5)), -1);
}

// A click finds the box plot on what it draws (the box, the whiskers, the outliers' markers) and
// nowhere beyond: a sample is not taken at the box's pointer size (15 pixels each way), so a
// click well beyond the whisker's end, or beside an outlier's small marker, finds nothing.
TEST_F(ExtendedSeriesDrawTest, ABoxPlotTakesNoClickBeyondWhatItDraws) {
    auto* box = Add<TBoxSeries>();
    box->SetPosition(300);
    for (double v : {100, 1, 2, 3, 4, 5, 6, 7, 8, 9}) box->AddValue(v);  // 100 an outlier
    DrawPoints(*box);
    box->ComputeVisibleRange();
    const int x = box->XValueToPixel(300);
    const int whiskerEnd = box->YValueToPixel(box->AdjacentPoint3());
    EXPECT_EQ(box->ValueIndexAt(x, whiskerEnd - 12), -1);  // above the whisker's end stroke
    const int outlier = box->YValueToPixel(100);
    const int size = box->ExtrOut()->VertSize();
    EXPECT_EQ(box->ValueIndexAt(x, outlier), 0);              // on the outlier's marker
    EXPECT_EQ(box->ValueIndexAt(x, outlier - size - 6), -1);  // above it
    EXPECT_EQ(box->ValueIndexAt(x + size + 6, outlier), -1);  // beside it
}

// A NaN sample has no place in the order: wherever it stands, the statistics are those of the
// other samples.
TEST_F(ExtendedSeriesDrawTest, ANaNSampleIsLeftOutOfTheBoxStatistics) {
    const std::vector<double> worked{100, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (size_t at : {size_t(0), size_t(5), worked.size()}) {
        SCOPED_TRACE(at);
        std::vector<double> samples = worked;
        samples.insert(samples.begin() + ptrdiff_t(at), std::nan(""));
        auto* box = Add<TBoxSeries>();
        for (double v : samples) box->AddValue(v);
        box->ComputeBoxStatistics();
        EXPECT_DOUBLE_EQ(box->Median(), 5.5);
        EXPECT_DOUBLE_EQ(box->Quartile1(), 2.75);
        EXPECT_DOUBLE_EQ(box->Quartile3(), 8.25);
        EXPECT_EQ(box->AdjacentPoint1(), 1);
        EXPECT_EQ(box->AdjacentPoint3(), 9);
    }
}

TEST_F(ExtendedSeriesDrawTest, OutlierMarkersAtTheFenceBoundaries) {
    auto* box = Add<TBoxSeries>();
    box->SetPosition(300);
    box->SetUseCustomValues(true);
    box->SetQuartile1(10);
    box->SetQuartile3(20);
    box->SetMedian(15);
    box->SetInnerFence1(5);
    box->SetInnerFence3(25);
    box->SetOuterFence1(0);
    box->SetOuterFence3(30);
    box->SetAdjacentPoint1(6);
    box->SetAdjacentPoint3(24);
    box->ExtrOut()->SetStyle(psDiamond);
    for (double v : {5, 25, 0, 30, -1, 31, 12}) box->AddValue(v);
    DrawPoints(*box);
    // On an inner fence: no marker; on an outer fence: mild; beyond: extreme.
    std::vector<int> mild, extreme;
    for (const TCanvas3DCall& c : CallsOf("Ellipse")) mild.push_back((c.Args[1] + c.Args[3]) / 2);
    for (const TCanvas3DCall& c : CallsOf("Polygon"))
        extreme.push_back((c.Args[3] + c.Args[7]) / 2);
    std::sort(mild.begin(), mild.end());
    std::sort(extreme.begin(), extreme.end());
    EXPECT_EQ(mild, (std::vector<int>{250, 280}));
    EXPECT_EQ(extreme, (std::vector<int>{249, 281}));
    // The given statistics stay, and the axis reaches the outer fences.
    EXPECT_EQ(box->Median(), 15);
    box->Clear();
    box->AddValue(12);
    EXPECT_EQ(box->GetMaxYValue(), 30);
    EXPECT_EQ(box->GetMinYValue(), 0);
}

// The whiskers reach out of the box from its two ends, whichever way the value axis runs: each
// whisker's line lies outside the box, from the quartile's edge out to its adjacent point. An
// inverted axis puts the third quartile at the box's bottom (left): a whisker started at the
// box's side instead of its quartile's would run across the box.
TEST_F(ExtendedSeriesDrawTest, BoxWhiskersLeaveTheBoxAtItsEndsOnAnInvertedAxis) {
    for (const bool vertical : {true, false})
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(std::string(vertical ? "vertical" : "horizontal") +
                         (inverted ? ", inverted" : ""));
            Chart->FreeSeriesOfClass(&TBoxSeries::StaticClass());
            Chart->FreeSeriesOfClass(&THorizBoxSeries::StaticClass());
            TCustomBoxSeries* box = vertical ? static_cast<TCustomBoxSeries*>(Add<TBoxSeries>())
                                             : Add<THorizBoxSeries>();
            box->SetPosition(100);
            box->MedianPen()->SetVisible(false);
            box->WhiskerPen()->SetColor(clFuchsia);
            for (double v : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}) box->AddValue(v);
            (vertical ? Chart->LeftAxis() : Chart->BottomAxis())->SetInverted(inverted);
            DrawPoints(*box);
            // The box's span along the values, on the screen.
            const int q1 = vertical ? box->YValueToPixel(box->Quartile1())
                                    : box->XValueToPixel(box->Quartile1());
            const int q3 = vertical ? box->YValueToPixel(box->Quartile3())
                                    : box->XValueToPixel(box->Quartile3());
            const int low = std::min(q1, q3), high = std::max(q1, q3);
            const std::vector<TCanvas3DCall>& calls = Canvas->Calls();
            int whiskers = 0;
            for (size_t i = 0; i + 1 < calls.size(); ++i) {
                if (calls[i].Op != "MoveTo" || calls[i + 1].Op != "LineTo" ||
                    calls[i + 1].PenColor != clFuchsia)
                    continue;
                const int a = calls[i].Args[vertical ? 1 : 0];
                const int b = calls[i + 1].Args[vertical ? 1 : 0];
                if (a == b) continue;  // a stroke across a whisker's end
                ++whiskers;
                // Along the values the whisker covers no pixel strictly inside the box.
                EXPECT_FALSE(std::max(a, b) > low + 1 && std::min(a, b) < high - 1)
                    << a << " .. " << b << " within the box " << low << " .. " << high;
            }
            EXPECT_EQ(whiskers, 2);
            (vertical ? Chart->LeftAxis() : Chart->BottomAxis())->SetInverted(false);
        }
}

TEST_F(ExtendedSeriesDrawTest, HorizontalBoxLiesAlongTheValues) {
    auto* box = Add<THorizBoxSeries>();
    box->SetPosition(100);
    for (double v : {10, 20, 30, 40, 50, 60, 70, 80, 90, 500}) box->AddValue(v);
    DrawPoints(*box);
    const TRect r = box->BoxRect();
    EXPECT_EQ(r.Top, 180 - 15);
    EXPECT_EQ(r.Bottom, 180 + 15);
    EXPECT_EQ(r.Left, box->XValueToPixel(27.5));
    EXPECT_EQ(r.Right, box->XValueToPixel(82.5));
    EXPECT_EQ(box->GetMinYValue(), 100);
    EXPECT_EQ(box->GetMaxXValue(), 500);
}

TEST_F(ExtendedSeriesDrawTest, HistogramBarsTouchSharingOneColumn) {
    auto* h = Add<THistogramSeries>();
    for (double x : {100, 200, 300, 400}) h->AddXYPoint(x, x == 100 ? 50 : 80);
    DrawPoints(*h);
    h->ComputeVisibleRange();
    std::vector<TRect> bars(4);
    for (int i = 0; i < 4; ++i) h->CalcBarBounds(i, bars[size_t(i)]);
    EXPECT_EQ(bars[0].Left, 149);
    EXPECT_EQ(bars[0].Right, 251);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(bars[size_t(i)].Left, bars[size_t(i - 1)].Right - 1);  // the shared column
        EXPECT_EQ(bars[size_t(i)].Right - bars[size_t(i)].Left, 101);
        EXPECT_EQ(bars[size_t(i)].Bottom, 280);  // down to the axis end
    }
    // The skyline: one top edge per bar; the last bar closes the outline.
    const auto tops = Ops({"LineTo"});
    EXPECT_NE(std::find(tops.begin(), tops.end(), "LineTo 551 200"), tops.end());
    EXPECT_EQ(h->ValueIndexAt(300, 250), 1);
    EXPECT_EQ(h->ValueIndexAt(250, 250), 0);  // the shared column is the first bar's
    EXPECT_EQ(h->ValueIndexAt(300, 100), -1);
    // A transparent fill blends each bar; without transparency nothing is blended.
    EXPECT_TRUE(Canvas->Blends.empty());
    h->SetTransparency(30);
    DrawPoints(*h);
    EXPECT_EQ(Canvas->Blends, (std::vector<int>{30, 30, 30, 30}));
}

// A wide outline's skyline stands inside the plot at the highest value, whichever way the value
// axis runs: on an inverted axis the highest value lies at the bottom, where the pen's room is
// then asked for.
TEST_F(ExtendedSeriesDrawTest, AWideHistogramSkylineStaysInsideThePlotOnAnInvertedAxis) {
    auto* h = Add<THistogramSeries>();
    for (double x : {100, 200, 300, 400}) h->AddXYPoint(x, x == 300 ? 80 : 50);
    h->Pen()->SetWidth(8);
    Chart->LeftAxis()->SetAutomatic(true);
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        Chart->LeftAxis()->SetInverted(inverted);
        DrawPoints(*h);
        const TRect plot = Chart->ChartRect();
        const int top = h->YValueToPixel(80);
        EXPECT_GE(top - 4, plot.Top);
        EXPECT_LE(top + 4, plot.Bottom);
    }
}

TEST_F(ExtendedSeriesDrawTest, HistogramOfOnePointTakesHalfABar) {
    auto* h = Add<THistogramSeries>();
    h->AddXYPoint(300, 100);
    DrawPoints(*h);
    TRect r;
    h->CalcBarBounds(0, r);
    const int half = 600 / 1 / 2;
    EXPECT_EQ(r.Left, 400 - half - 1);
    EXPECT_EQ(r.Right, 400 + half + 1);
    EXPECT_FALSE(CallsOf("Rectangle").empty());
}

TEST_F(ExtendedSeriesDrawTest, HorizontalHistogramBarsShareOneRow) {
    auto* h = Add<THorizHistogramSeries>();
    for (double y : {50, 100, 150}) h->AddXYPoint(200, y);
    DrawPoints(*h);
    h->ComputeVisibleRange();
    const TRect expected[3] = {{100, 206, 301, 256}, {100, 155, 301, 207}, {100, 105, 301, 156}};
    for (int i = 0; i < 3; ++i) {
        TRect r;
        h->CalcBarBounds(i, r);
        EXPECT_EQ(r, expected[i]) << i;
    }
    EXPECT_EQ(h->ValueIndexAt(200, 180), 1);
}

TEST_F(ExtendedSeriesDrawTest, BezierCurvesOfThreeAndFivePointsInEachStyle) {
    auto* b = Add<TBezierSeries>();
    b->Pointer()->SetVisible(false);
    b->SetNumBezierPoints(8);
    const struct {
        TBezierStyle style;
        int count;
        int pieces;
        int endX;  // of the last curve's end point
    } cases[] = {
        {bsBezier3, 3, 8, 200}, {bsBezier3, 5, 16, 400}, {bsBezier4, 3, 0, 0},
        {bsBezier4, 5, 8, 300}, {bsBezier4, 7, 16, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.style)) + " " + std::to_string(c.count));
        b->Clear();
        for (int i = 0; i < c.count; ++i) b->AddXYPoint(100 * i, i % 2 ? 200 : 0);
        b->SetBezierStyle(c.style);
        DrawPoints(*b);
        const auto pieces = CallsOf("LineTo");
        ASSERT_EQ(int(pieces.size()), c.pieces);
        EXPECT_EQ(Ops({"MoveTo"}).front(), "MoveTo 100 280");
        if (c.pieces == 0) continue;
        // Each curve ends on its end point, bending towards the points between.
        EXPECT_EQ(pieces.back().Args[0], 100 + c.endX);
        EXPECT_EQ(pieces.back().Args[1], c.endX % 200 ? 80 : 280);
        EXPECT_LT(pieces[3].Args[1], 280);
        EXPECT_GT(pieces[3].Args[1], 80);
    }
}

// A click on the curve as drawn finds the series, and a click where no curve is drawn finds
// nothing: the curve bends away from the straight lines between consecutive points, which a
// line series' test would look along.
TEST_F(ExtendedSeriesDrawTest, ABezierCurveTakesTheClickWhereItIsDrawn) {
    auto* b = Add<TBezierSeries>();
    b->Pointer()->SetVisible(false);
    b->SetNumBezierPoints(8);
    b->SetBezierStyle(bsBezier3);
    for (int i = 0; i < 3; ++i) b->AddXYPoint(200 * i, i % 2 ? 200 : 0);
    DrawPoints(*b);
    b->ComputeVisibleRange();
    const std::vector<TCanvas3DCall> pieces = CallsOf("LineTo");
    ASSERT_EQ(pieces.size(), 8u);
    // A quarter of the way along the curve, far from the chord of the first two points.
    const TPoint onCurve{pieces[1].Args[0], pieces[1].Args[1]};
    EXPECT_GE(b->ValueIndexAt(onCurve.X, onCurve.Y), 0) << onCurve.X << " " << onCurve.Y;
    // Halfway along that chord, where nothing is drawn.
    const TPoint onChord{(b->PointXPixel(0) + b->PointXPixel(1)) / 2,
                         (b->PointYPixel(0) + b->PointYPixel(1)) / 2};
    EXPECT_EQ(b->ValueIndexAt(onChord.X, onChord.Y), -1) << onChord.X << " " << onChord.Y;
}

// The platform style in a flat chart hands each cubic curve to the device: (P0; P0, P1, P2),
// then (P2; P3, P4, P5); points after the last whole curve are not joined.
TEST_F(ExtendedSeriesDrawTest, BezierPlatformStyleDrawsCubicCurvesOnTheDevice) {
    auto* b = Add<TBezierSeries>();
    b->Pointer()->SetVisible(false);
    b->SetBezierStyle(bsWindows);
    const struct {
        int count;
        std::vector<std::string> curves;
    } cases[] = {
        {2, {}},
        {3, {"PolyBezierTo 100 280 200 80 300 280"}},
        {5, {"PolyBezierTo 100 280 200 80 300 280"}},
        {6, {"PolyBezierTo 100 280 200 80 300 280", "PolyBezierTo 400 80 500 280 600 80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        b->Clear();
        for (int i = 0; i < c.count; ++i) b->AddXYPoint(100 * i, i % 2 ? 200 : 0);
        DrawPoints(*b);
        EXPECT_EQ(Ops({"PolyBezierTo"}), c.curves);
        EXPECT_TRUE(CallsOf("LineTo").empty());
        EXPECT_EQ(Ops({"MoveTo"}).front(), "MoveTo 100 280");
    }
}

// On a real surface the curve passes where the cubic curve lies, away from the chords that
// straight pieces would draw.
TEST(BezierPixelsTest, PlatformStyleCurveLiesOnTheCubic) {
    TSeriesLibraryStartup library;
    TComponent form{nullptr};
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 300, 200);
    chart->SetView3D(false);
    chart->Legend()->SetVisible(false);
    chart->Title()->SetVisible(false);
    chart->SetAxisVisible(false);
    chart->SetColor(clWhite);
    auto* b = new TBezierSeries(&form);
    chart->AddSeries(b);
    b->Pointer()->SetVisible(false);
    b->SetBezierStyle(bsWindows);
    b->SetNumBezierPoints(2);
    b->SetSeriesColor(clBlue);
    for (double v : {0.0, 10.0, 0.0}) b->AddValue(v);
    TBitmap target(300, 200);
    chart->Draw(target.Canvas(), TRect{0, 0, 300, 200});
    TPoint p[3];
    for (int i = 0; i < 3; ++i) p[i] = {b->PointXPixel(i), b->PointYPixel(i)};
    // (P0; P0, P1, P2) at t.
    auto at = [&](double t) {
        const double u = 1 - t, w0 = u * u * u + 3 * t * u * u, w1 = 3 * t * t * u, w2 = t * t * t;
        return TPoint{int(std::lround(w0 * p[0].X + w1 * p[1].X + w2 * p[2].X)),
                      int(std::lround(w0 * p[0].Y + w1 * p[1].Y + w2 * p[2].Y))};
    };
    const TPoint mid = at(0.5);
    for (double t : {0.25, 0.4, 0.7, 0.85}) {
        const TPoint q = at(t);
        // Well away from the chord of two straight pieces (through the middle point).
        const TPoint a = t < 0.5 ? p[0] : mid, e = t < 0.5 ? mid : p[2];
        const double chord =
            std::abs(double(e.X - a.X) * (q.Y - a.Y) - double(e.Y - a.Y) * (q.X - a.X)) /
            std::hypot(e.X - a.X, e.Y - a.Y);
        ASSERT_GT(chord, 3) << t;
        bool drawn = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                drawn = drawn || target.Canvas()->Pixel(q.X + dx, q.Y + dy) == clBlue;
        EXPECT_TRUE(drawn) << t << " at " << q.X << "," << q.Y;
    }
}

TEST_F(ExtendedSeriesDrawTest, BezierPointsBelowTwoAreRefused) {
    auto* b = Add<TBezierSeries>();
    try {
        b->SetNumBezierPoints(1);
        FAIL() << "accepted";
    } catch (const ChartException& e) {
        EXPECT_STREQ(e.what(), "Number of Bezier points should be > 1");
    }
    EXPECT_EQ(b->NumBezierPoints(), 32);
    b->SetNumBezierPoints(2);
    EXPECT_EQ(b->NumBezierPoints(), 2);
}

// A count of pieces as large as a file holds is kept as saved, and each curve is drawn with a
// bounded number of pieces, still ending on its end point.
TEST_F(ExtendedSeriesDrawTest, BezierPointsFromAFileDrawInBoundedPieces) {
    for (const char* stored : {"100000", "2000000000"}) {
        SCOPED_TRACE(stored);
        Chart->FreeSeriesOfClass(&TBezierSeries::StaticClass());
        auto* b = Add<TBezierSeries>();
        b->Pointer()->SetVisible(false);
        b->SetBezierStyle(bsBezier3);
        for (int i = 0; i < 3; ++i) b->AddXYPoint(100 * i, i % 2 ? 200 : 0);
        b->SetNumBezierPoints(33);
        ReadChartText(*Chart, WithProperty(ChartText(*Chart), "NumBezierPoints", stored));
        auto& read = static_cast<TBezierSeries&>(*Chart->GetSeries(0));
        EXPECT_EQ(std::to_string(read.NumBezierPoints()), stored);
        DrawPoints(read);
        const auto pieces = CallsOf("LineTo");
        EXPECT_EQ(int(pieces.size()), BezierPiecesDrawn);
        ASSERT_FALSE(pieces.empty());
        EXPECT_EQ(pieces.back().Args[0], 300);
        EXPECT_EQ(pieces.back().Args[1], 280);
    }
}

TEST_F(ExtendedSeriesDrawTest, DonutKeepsItsHole) {
    auto* donut = Add<TDonutSeries>();
    EXPECT_EQ(donut->DonutPercent(), 50);
    auto* pie = Add<TPieSeries>();
    donut->Assign(pie);
    EXPECT_EQ(donut->DonutPercent(), 50);
    auto* other = Add<TDonutSeries>();
    other->SetDonutPercent(30);
    donut->Assign(other);
    EXPECT_EQ(donut->DonutPercent(), 30);
}

TEST_F(ExtendedSeriesDrawTest, LinePointGuidesReachTheAxesWhereTheyStand) {
    auto* s = Add<TMyPointSeries>();
    s->AddXYPoint(200, 100);
    Chart->SetAxisVisible(true);
    Chart->BottomAxis()->SetPositionPercent(50);  // the horizontal axis across the middle
    DrawPoints(*s);
    const auto guides = CallsOf("Polyline");
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0].PenColor, clRed);
    const int left = Chart->LeftAxis()->AxisPosition();
    const int bottom = Chart->BottomAxis()->AxisPosition();
    EXPECT_LT(bottom, Chart->ChartRect().Bottom - 50);  // moved up from the plot's edge
    const int x = s->PointXPixel(0), y = s->PointYPixel(0);
    EXPECT_EQ(guides[0].Args, (std::vector<int>{left, y, x, y, x, bottom}));
}

TEST_F(ExtendedSeriesDrawTest, BarJoinDrawsOneJoinLessThanBarsAtEveryRepaint) {
    auto* s = Add<TBarJoinSeries>();
    s->JoinPen()->SetColor(clFuchsia);
    for (double v : {50, 120, 80, 200}) s->AddValue(v);
    Chart->BottomAxis()->SetLimits(-1, 4);
    for (int repaint = 0; repaint < 2; ++repaint) {
        Draw();
        EXPECT_EQ(CountWithPen(Canvas->Calls(), "LineTo", clFuchsia), 3);
    }
    s->SetBarStyle(bsCone);
    Draw();
    const auto joins = Canvas->Calls();
    EXPECT_EQ(CountWithPen(joins, "LineTo", clFuchsia), 3);
    // One bar joins nothing.
    s->SetActive(false);
    auto* one = Add<TBarJoinSeries>();
    one->JoinPen()->SetColor(clAqua);
    one->AddValue(10);
    Draw();
    EXPECT_EQ(CountWithPen(Canvas->Calls(), "LineTo", clAqua), 0);
}

TEST_F(ExtendedSeriesDrawTest, Bar3DFloatsFromItsOffset) {
    auto* s = Add<TBar3DSeries>();
    s->SetMultiBar(mbNone);
    s->AddBar3D(100, 10, 4);
    s->AddBar3D(300, 20, 90);  // an offset above every value
    DrawPoints(*s);
    TRect r;
    s->CalcBarRect(0, r);
    EXPECT_EQ(r.Top, 270);
    EXPECT_EQ(r.Bottom, 276);
    EXPECT_EQ(s->GetMaxYValue(), 90);
    s->SetMultiBar(mbStacked);
    EXPECT_LT(s->GetMaxYValue(), 120);  // stacked: the offsets stack, the axis is not widened
    EXPECT_FALSE(s->OffersStackVariants());
}

// A floating bar whose offset lies below zero is drawn whole inside the plot: the bar reaches
// from its offset to its value, so the vertical axis reaches down to the offset (offset + value
// is no end of the bar).
TEST_F(ExtendedSeriesDrawTest, AFloatingBarFromANegativeOffsetStaysInsideThePlot) {
    auto* s = Add<TBar3DSeries>();
    s->SetMultiBar(mbNone);
    s->AddBar3D(100, 10, -5);  // a bar from -5 up to 10
    s->AddBar3D(300, 20, 4);
    Chart->LeftAxis()->SetAutomatic(true);
    DrawPoints(*s);
    const TRect plot = Chart->ChartRect();
    for (int i = 0; i < s->Count(); ++i) {
        SCOPED_TRACE(i);
        TRect r;
        s->CalcBarRect(i, r);
        EXPECT_GE(r.Top, plot.Top);
        EXPECT_LE(r.Bottom, plot.Bottom + 1);
    }
    EXPECT_LE(Chart->LeftAxis()->Minimum(), -5);
}

// Each slice's mark stands in its own slice, whichever way the vertical axis runs: on an
// inverted axis the slice's upper value is its lower edge, and a mark hung down from there would
// stand in the slice below its own, the top slice's below the plot.
TEST_F(ExtendedSeriesDrawTest, PyramidMarksStandInTheirOwnSlicesOnAnInvertedAxis) {
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "upright");
        Chart->FreeSeriesOfClass(&TPyramidSeries::StaticClass());
        auto* p = Add<TPyramidSeries>();
        for (double v : {1, 1, 2}) p->AddValue(v);
        p->Marks()->SetVisible(true);
        Chart->LeftAxis()->SetLimits(0, 4);
        Chart->LeftAxis()->SetInverted(inverted);
        Draw();
        std::vector<TRect> marks;
        for (const TRecordedText& t : Canvas->Texts())
            if (t.Text == "1" || t.Text == "2") marks.push_back(t.Box);
        ASSERT_EQ(marks.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            TRect r;
            TPyramidSlice slice;
            ASSERT_TRUE(p->SliceOf(i, r, slice));
            EXPECT_GE(marks[size_t(i)].Top, std::min(r.Top, r.Bottom));
            EXPECT_LE(marks[size_t(i)].Bottom, std::max(r.Top, r.Bottom));
        }
    }
}

TEST_F(ExtendedSeriesDrawTest, PyramidSlicesOfOneOneTwo) {
    auto* p = Add<TPyramidSeries>();
    for (double v : {1, 1, 2}) p->AddValue(v);
    EXPECT_EQ(p->GetMaxYValue(), 4);
    EXPECT_EQ(p->GetMinYValue(), 0);
    EXPECT_EQ(p->GetMinXValue(), 0);
    auto* second = Add<TPyramidSeries>();
    second->AddValue(5);
    EXPECT_EQ(second->GetMinXValue(), 1);
    int left = -1, right = -1;
    p->HorizontalMarginsNeeded(left, right);
    EXPECT_EQ(left, 20);
    EXPECT_EQ(right, 20);
    Chart->LeftAxis()->SetLimits(0, 4);
    DrawPoints(*p);
    const int cx = p->XValueToPixel(0);
    const double bottoms[] = {0, 1, 2}, tops[] = {1, 2, 4};
    const int halves[] = {150, 112, 75};
    for (int i = 0; i < 3; ++i) {
        TRect r;
        TPyramidSlice slice;
        ASSERT_TRUE(p->SliceOf(i, r, slice));
        EXPECT_EQ(r.Bottom, p->YValueToPixel(bottoms[i]));
        EXPECT_EQ(r.Top, p->YValueToPixel(tops[i]));
        EXPECT_EQ(r.Left, cx - halves[i]);
        EXPECT_EQ(r.Right, cx + halves[i]);
    }
    EXPECT_FALSE(Canvas->Calls().empty());
    EXPECT_EQ(p->ValueIndexAt(cx, p->YValueToPixel(3)), 2);
}

// A base as wide as a file's largest (or smallest) percent reaches out to each side of the
// pyramid's centre, never round to the other side.
TEST_F(ExtendedSeriesDrawTest, PyramidBaseOfAHugePercentFromAFile) {
    for (const char* stored : {"2147483647", "1000000000", "5000000", "-2000000000"}) {
        SCOPED_TRACE(stored);
        Chart->FreeSeriesOfClass(&TPyramidSeries::StaticClass());
        auto* p = Add<TPyramidSeries>();
        for (double v : {1, 1, 2}) p->AddValue(v);
        p->SetSizePercent(60);
        ReadChartText(*Chart, WithProperty(ChartText(*Chart), "SizePercent", stored));
        auto& read = static_cast<TPyramidSeries&>(*Chart->GetSeries(0));
        Chart->LeftAxis()->SetLimits(0, 4);
        DrawPoints(read);
        const int cx = read.XValueToPixel(0);
        TRect r;
        TPyramidSlice slice;
        ASSERT_TRUE(read.SliceOf(0, r, slice));
        const bool wide = stored[0] != '-';
        EXPECT_EQ(r.Left < cx - 1000000, wide) << r.Left;
        EXPECT_EQ(r.Right > cx + 1000000, wide) << r.Right;
    }
}

// A pyramid of no height (its values' sizes add up to 0) has no slice to draw or to click.
TEST_F(ExtendedSeriesDrawTest, PyramidOfZeroSumDrawsAndHitsNothing) {
    auto* p = Add<TPyramidSeries>();
    for (double v : {0, 0}) p->AddValue(v);
    DrawPoints(*p);
    EXPECT_TRUE(Canvas->Calls().empty());
    for (int y = 0; y < 300; y += 10) EXPECT_EQ(p->ValueIndexAt(400, y), -1);
}

// A pyramid stacks its values' sizes: one of values below zero, or of mixed signs, stands inside
// the plot as one of the same sizes above zero does, slice for slice, on the axis from 0 to the
// sum of the sizes.
TEST_F(ExtendedSeriesDrawTest, APyramidOfNegativeValuesStandsInsideThePlot) {
    Chart->LeftAxis()->SetAutomatic(true);
    Chart->BottomAxis()->SetAutomatic(true);
    const struct {
        const char* name;
        double values[3];
    } cases[] = {{"positive", {1, 1, 2}}, {"negative", {-1, -1, -2}}, {"mixed", {1, -1, 2}}};
    std::vector<std::vector<int>> positive;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chart->FreeSeriesOfClass(&TPyramidSeries::StaticClass());
        auto* p = Add<TPyramidSeries>();
        for (const double v : c.values) p->AddValue(v);
        DrawPoints(*p);
        const TRect plot = Chart->ChartRect();
        const std::vector<TCanvas3DCall> faces = CallsOf("Polygon");
        EXPECT_FALSE(faces.empty());
        std::vector<std::vector<int>> drawn;
        for (const TCanvas3DCall& face : faces) {
            drawn.push_back(face.Args);
            for (size_t k = 1; k < face.Args.size(); k += 2) {
                EXPECT_GE(face.Args[k], plot.Top);
                EXPECT_LE(face.Args[k], plot.Bottom);
            }
        }
        if (positive.empty())
            positive = drawn;
        else
            EXPECT_EQ(drawn, positive);
    }
}

TEST_F(ExtendedSeriesDrawTest, FunnelOrdersItsQuotesAndExplainsThreeColours) {
    auto* f = Add<TFunnelSeries>();
    f->AddSegment(10, 10);
    f->AddSegment(30, 22.5);
    f->AddSegment(20, 13);
    EXPECT_EQ(f->QuoteValues()[0], 30);
    EXPECT_EQ(f->QuoteValues()[2], 10);
    EXPECT_EQ(f->OpportunityValues()[0], 22.5);  // the opportunities move with their quotes
    EXPECT_EQ(f->XValues()[2], 2);
    EXPECT_EQ(f->SegmentColor(0), clYellow);  // 75 %
    EXPECT_EQ(f->SegmentColor(1), clRed);     // 65 %
    EXPECT_EQ(f->SegmentColor(2), clGreen);   // 100 %
    EXPECT_EQ(f->CountLegendItems(), 3);
    EXPECT_EQ(f->LegendItemText(0, ltsPlain), "Exceeds quota");
    EXPECT_EQ(f->LegendItemText(1, ltsPlain), "30.00 % within quota");
    EXPECT_EQ(f->LegendItemText(2, ltsPlain), "30.00 % or more below quota");
    EXPECT_EQ(f->ValueMarkText(0), "75.00 %");
    Chart->SetAxisVisible(true);
    Chart->BottomAxis()->SetLimits(-0.5, 2.5);
    Chart->LeftAxis()->SetLimits(0, 30);
    Draw();
    EXPECT_TRUE(Chart->LeftAxis()->Visible()) << "hidden for the drawing only";
    f->ComputeVisibleRange();
    const auto filled = f->FillPolygon(2);
    EXPECT_EQ(filled.size(), 4u);  // a full segment
    const TPoint inside{(filled[0].X + filled[1].X) / 2, (filled[0].Y + filled[3].Y) / 2};
    EXPECT_EQ(f->ValueIndexAt(inside.X, inside.Y), 2);

    auto* sorted = Add<TFunnelSeries>();
    sorted->SetQuotesSorted(true);
    for (double q : {10, 30, 20}) sorted->AddSegment(q, q);
    EXPECT_EQ(sorted->QuoteValues()[0], 10);
    EXPECT_EQ(sorted->QuoteValues()[1], 30);
}

// The texts written in the left half of the chart (the left axis' labels) and in the right half
// (the right axis'), where no other text is written.
std::pair<int, int> SideLabels(const std::vector<TCanvas3DCall>& calls) {
    int left = 0, right = 0;
    for (const TCanvas3DCall& c : calls)
        if (c.Op == "Text") c.Args[0] < 400 ? ++left : ++right;
    return {left, right};
}

TEST_F(ExtendedSeriesDrawTest, FunnelHidesItsVerticalAxisAtEveryDrawingAndSavesNothing) {
    Chart->SetAxisVisible(true);
    Chart->BottomAxis()->SetLimits(-0.5, 2.5);
    Chart->BottomAxis()->SetLabels(false);  // only the vertical scales write beside the plot
    Chart->LeftAxis()->SetLimits(0, 30);
    Chart->RightAxis()->SetLimits(0, 30);
    auto* line = Add<TLineSeries>();  // on the left axis, which it shows
    line->AddXYPoint(0, 10);
    line->AddXYPoint(2, 20);
    auto* f = Add<TFunnelSeries>();
    for (double q : {10, 30, 20}) f->AddSegment(q, q);
    f->Marks()->SetVisible(false);
    f->SetActive(false);
    Draw();
    ASSERT_GT(SideLabels(Canvas->Calls()).first, 0) << "the scale shows without an active funnel";
    const std::string saved = ChartText(*Chart);
    struct Case {
        const char* name;
        TVertAxis axis;
        bool leftShown;  // by the line series
    };
    for (const Case& c :
         {Case{"made active later", aLeftAxis, false}, Case{"on the right", aRightAxis, true}}) {
        SCOPED_TRACE(c.name);
        f->SetVertAxis(c.axis);
        f->SetActive(true);
        Draw();
        Draw();  // and at every drawing
        const std::pair<int, int> labels = SideLabels(Canvas->Calls());
        EXPECT_EQ(labels.first > 0, c.leftShown);
        EXPECT_EQ(labels.second, 0);
        EXPECT_TRUE(Chart->LeftAxis()->Visible());
        EXPECT_TRUE(Chart->RightAxis()->Visible());
    }
    f->SetVertAxis(aLeftAxis);
    f->SetActive(false);
    EXPECT_EQ(ChartText(*Chart), saved) << "what is saved is the user's";
    Draw();
    EXPECT_GT(SideLabels(Canvas->Calls()).first, 0) << "and the scale is back";
}

TEST_F(ExtendedSeriesDrawTest, FunnelKeepsItsLimitAgainstNonFiniteValues) {
    auto* f = Add<TFunnelSeries>();
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        f->SetDifferenceLimit(v);
        EXPECT_EQ(f->LegendItemText(1, ltsPlain), "30.00 % within quota");
    }
}

TEST_F(ExtendedSeriesDrawTest, PipeSegmentsSplitTheChartRectangleByShare) {
    auto* p = Add<TVolumePipeSeries>();
    p->Marks()->SetVisible(false);
    p->Gradient()->SetVisible(false);
    for (double v : {1, 1, 1, 1}) p->AddValue(v);
    p->SetConePercent(0);
    Draw();
    ASSERT_EQ(p->Segments().size(), 4u);
    for (const TPipeSegment& s : p->Segments()) EXPECT_NEAR(s.Right - s.Left, 149, 1);
    EXPECT_EQ(CallsOf("Polygon").size(), 5u);  // four segments and the outline
    EXPECT_TRUE(Chart->LeftAxis()->Visible()) << "hidden for the drawing only";
    const TPipeSegment& third = p->Segments()[2];
    EXPECT_EQ(p->ValueIndexAt((third.Left + third.Right) / 2, 150), 2);
    // Beyond 100 it draws like 100, every cut a number within the pipe.
    p->SetConePercent(150);
    Draw();
    const std::vector<TPipeSegment> closed = p->Segments();
    p->SetConePercent(100);
    Draw();
    ASSERT_EQ(closed.size(), p->Segments().size());
    for (size_t i = 0; i < closed.size(); ++i) {
        EXPECT_EQ(closed[i].Right, p->Segments()[i].Right);
        EXPECT_EQ(closed[i].Quad[1], p->Segments()[i].Quad[1]);
    }
    EXPECT_EQ(closed.back().Right, p->Outline().P1.X);
    // A null point has no segment and is never hit.
    p->SetPointColor(1, clNone);
    Draw();
    EXPECT_EQ(p->Segments().size(), 3u);
    EXPECT_EQ(p->SegmentOf(1), nullptr);
}

}  // namespace

namespace {

// A histogram with Transparency 50 is see-through in a flat chart and an orthogonal 3-D one, but
// in a turned view a band of each bar is painted opaque: the blend is given the rectangle
// between the fill's two projected corners (TCanvas3D::ProjectRect), which in a turned view does
// not cover the fill as drawn. HistogramSeries.cpp:155-156.
TEST(HistogramSeriesPixels, ASeeThroughHistogramIsSeeThroughInEveryView) {
    TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews) {
        SCOPED_TRACE(v.Name());
        const int opaque = PixelsOfColourIn(v, clFuchsia, [](TComponent& owner, TChart& chart) {
            auto* s = new THistogramSeries(&owner);
            chart.AddSeries(s);
            for (int i = 0; i < 6; ++i) s->AddXYPoint(i, 3 + i % 3);
            s->SetSeriesColor(clFuchsia);
            s->Brush()->SetColor(clFuchsia);
            s->SetTransparency(50);
        });
        EXPECT_EQ(opaque, 0) << "pixels of the bars' own colour, unblended";
    }
}

}  // namespace
