// The circled base and the pie: the circle's rectangle and rotation, angles and points, the 3-D
// view a pie imposes, the slice angles (zero totals too), the "other" slice, several pies in a
// grid, exploded slices, the far-side-first order in 3-D, clicks, legend and gallery.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartWalls.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarkPositions.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/engine/HitsAgainstPixels.h"
#include "tests/chart/engine/SeriesDrawFixture.h"

namespace {

constexpr double Pi = std::numbers::pi;

class PieSeriesTest : public SeriesDrawFixture {
protected:
    TPieSeries* NewPie(std::vector<double> values) {
        auto* p = new TPieSeries(&Form);
        Chart->AddSeries(p);
        p->Marks()->SetVisible(false);
        p->Shadow()->SetVisible(false);
        for (double v : values) p->AddValue(v);
        return p;
    }
    std::vector<double> Ends(TPieSeries& p) {
        std::vector<double> out;
        for (const auto& a : p.Angles()) out.push_back(a.End);
        return out;
    }
};

// --- The circled base.

TEST_F(PieSeriesTest, RotationKeepsTheRemainderOf360) {
    TPieSeries* p = NewPie({});
    p->SetRotationAngle(370);
    EXPECT_EQ(p->RotationAngle(), 10);
    p->SetRotationAngle(-30);
    EXPECT_EQ(p->RotationAngle(), -30);
    EXPECT_NEAR(p->RotationRadians(), -Pi / 6, 1e-15);
}

TEST_F(PieSeriesTest, PointsAndAnglesConvert) {
    TPieSeries* p = NewPie({});
    p->CircleXCenter = 100;
    p->CircleYCenter = 50;
    p->XRadius = 40;
    p->YRadius = 20;
    struct {
        int x, y;
        double angle;
    } cases[] = {{100, 80, 3 * Pi / 2}, {100, 10, Pi / 2}, {140, 50, 0}, {60, 50, Pi}};
    for (const auto& c : cases)
        EXPECT_NEAR(p->PointToAngle(c.x, c.y), c.angle, 1e-12) << c.x << "," << c.y;
    int x, y;
    p->AngleToPoint(Pi / 2, 40, 20, x, y);
    EXPECT_EQ(TPoint(x, y), TPoint(100, 30));
    // The rotation turns both ways of the conversion.
    p->SetRotationAngle(90);
    p->AngleToPoint(0, 40, 20, x, y);
    EXPECT_EQ(TPoint(x, y), TPoint(100, 30));
    EXPECT_NEAR(p->PointToAngle(100, 30), 0, 1e-12);
}

TEST_F(PieSeriesTest, CircleRectangleIsNormalised) {
    TPieSeries* p = NewPie({});
    p->CircleRect = TRect{0, 0, 101, 50};
    p->NormalizeCircle();
    EXPECT_EQ(p->CircleRect, (TRect{0, 0, 100, 50}));
    EXPECT_EQ(p->CircleXCenter, 50);
    EXPECT_EQ(p->CircleYCenter, 25);
    p->CircleRect = TRect{10, 10, 13, 13};
    p->NormalizeCircle();
    EXPECT_EQ(p->CircleRect, (TRect{10, 10, 14, 14}));
}

TEST_F(PieSeriesTest, CircledKeepsThePieRoundAndIsShared) {
    TPieSeries* a = NewPie({1, 2});
    TPieSeries* b = NewPie({3});
    a->SetCustomXRadius(30);
    EXPECT_EQ(b->CustomXRadius(), 30);
    a->SetCircled(true);
    EXPECT_TRUE(b->Circled());
    EXPECT_EQ(b->CustomXRadius(), 0) << "Circled resets the custom radii";
    Draw();
    EXPECT_NEAR(a->XRadius, a->YRadius, 1);
}

TEST_F(PieSeriesTest, APieImposesItsViewAndGivesItBack) {
    TView3DOptions& view = *Chart->View3DOptions();
    view.SetOrthogonal(true);
    view.SetElevation(345);
    TPieSeries* p = NewPie({1});
    EXPECT_FALSE(view.Orthogonal());
    EXPECT_EQ(view.Elevation(), 315);
    EXPECT_EQ(view.Rotation(), 360);
    p->SetActive(false);
    EXPECT_TRUE(view.Orthogonal());
    EXPECT_EQ(view.Elevation(), 345);
    p->SetActive(true);
    EXPECT_EQ(view.Elevation(), 315);
    p->SetParentChart(nullptr);
    EXPECT_TRUE(view.Orthogonal());
    EXPECT_EQ(view.Elevation(), 345);
}

TEST_F(PieSeriesTest, BackgroundIsTheCircleColourElseAnOpaqueBackWallElseTheChart) {
    auto* chart = new TChart(&Form);
    chart->SetColor(clYellow);
    auto* p = new TPieSeries(&Form);
    chart->AddSeries(p);
    chart->BackWall()->SetTransparent(false);
    chart->BackWall()->SetColor(clAqua);
    EXPECT_EQ(p->EffectiveBackColor(), clAqua);
    chart->BackWall()->SetTransparent(true);
    EXPECT_EQ(p->EffectiveBackColor(), clYellow);
    p->SetCircleBackColor(clRed);
    EXPECT_EQ(p->EffectiveBackColor(), clRed);
    EXPECT_TRUE(p->HasCircleBackColor());
}

// --- Angles and the other slice.

TEST_F(PieSeriesTest, SlicesShareTheAngleByAbsoluteValue) {
    TPieSeries* p = NewPie({1, -1, 2});
    Draw();
    const std::vector<double> ends = Ends(*p);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(ends[0], Pi / 2, 1e-12);
    EXPECT_NEAR(ends[1], Pi, 1e-12);
    EXPECT_EQ(ends[2], 2 * Pi);
    EXPECT_NEAR(p->Angles()[1].Middle, 3 * Pi / 4, 1e-12);
    p->SetAngleSize(180);
    Draw();
    EXPECT_EQ(Ends(*p).back(), Pi);
}

TEST_F(PieSeriesTest, WithAZeroTotalTheFirstSliceIsTheWholePie) {
    TPieSeries* p = NewPie({0, 0, 0});
    Draw();
    const auto& a = p->Angles();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].Start, 0);
    EXPECT_EQ(a[0].End, 2 * Pi);
    EXPECT_EQ(a[1].Start, a[1].End);
    EXPECT_EQ(a[2].Start, a[2].End);
}

TEST_F(PieSeriesTest, SmallValuesGatherIntoTheOtherSlice) {
    TPieSeries* p = NewPie({50, 30, 15, 3, 2});
    p->OtherSlice()->SetStyle(poBelowPercent);
    p->OtherSlice()->SetValue(5);
    Draw();
    ASSERT_EQ(p->Count(), 6);
    EXPECT_EQ(p->OtherSliceIndex(), 5);
    EXPECT_EQ(p->YValues()[5], 5);
    EXPECT_EQ(p->PointLabel(5), "Other");
    EXPECT_TRUE(p->IsGrouped(3));
    EXPECT_TRUE(p->IsGrouped(4));
    EXPECT_FALSE(p->IsGrouped(2));
    // Percentages still refer to the 100 of the values given.
    EXPECT_EQ(p->PercentText(0, false), "50 %");
    EXPECT_EQ(p->PercentText(5, false), "5 %");
    const auto& a = p->Angles();
    EXPECT_EQ(a[3].Start, a[3].End) << "a grouped point has no slice";
    EXPECT_NEAR(a[5].End - a[5].Start, 0.05 * 2 * Pi, 1e-12);
    // The main legend lists the others, the other slice's own legend the grouped points.
    EXPECT_EQ(p->CountLegendItems(), 4);
    EXPECT_EQ(p->LegendToValueIndex(3), 5);
    p->DrawingOtherLegend = true;
    EXPECT_EQ(p->CountLegendItems(), 2);
    EXPECT_EQ(p->LegendToValueIndex(1), 4);
    p->DrawingOtherLegend = false;
    // A second drawing makes the slice anew, not a second one.
    Draw();
    EXPECT_EQ(p->Count(), 6);
    // The stored points never hold it.
    TMemoryStream stream;
    p->WriteDataStream(stream);
    EXPECT_EQ(p->Count(), 5);
    EXPECT_EQ(p->OtherSliceIndex(), -1);
}

// Points deleted with the gap closed renumber the positions, which would make the other slice an
// ordinary point: the next drawing would add a second one and count the small values twice.
TEST_F(PieSeriesTest, DeletingPointsLeavesOneOtherSliceOfWhatIsLeft) {
    TPieSeries* p = NewPie({50, 30, 15, 3, 2});
    p->OtherSlice()->SetStyle(poBelowPercent);
    p->OtherSlice()->SetValue(5);
    Draw();
    ASSERT_EQ(p->OtherSliceIndex(), 5);
    p->DeleteRange(0, 1, true);
    Draw();
    ASSERT_EQ(p->Count(), 5);  // 30, 15, 3, 2 and the other slice of the 2
    EXPECT_EQ(p->OtherSliceIndex(), 4);
    EXPECT_EQ(p->YValues()[4], 2);
    EXPECT_EQ(p->PercentText(4, false), "4 %");
}

// Sorting the points by their labels renumbers their positions. The other slice, known only by
// its X, leaves first: renumbered with them it became an ordinary slice beside the one the next
// drawing made, the small values counted twice. Both orders.
TEST_F(PieSeriesTest, SortingByLabelsLeavesOneOtherSlice) {
    for (const TChartListOrder order : {loAscending, loDescending}) {
        SCOPED_TRACE(order == loAscending ? "ascending" : "descending");
        TPieSeries* p = NewPie({});
        p->AddValue(50, "b");
        p->AddValue(30, "d");
        p->AddValue(15, "a");
        p->AddValue(3, "e");
        p->AddValue(2, "c");
        p->OtherSlice()->SetStyle(poBelowPercent);
        p->OtherSlice()->SetValue(5);
        Draw();
        ASSERT_EQ(p->OtherSliceIndex(), 5);
        p->SortByLabels(order);
        Draw();
        Draw();
        std::string labels;
        int others = 0;
        double sum = 0;
        for (int i = 0; i < p->Count(); ++i) {
            if (p->XValues()[i] == TPieSeries::OtherSliceX) {
                ++others;
                EXPECT_EQ(p->YValues()[i], 5);
            } else {
                labels += p->PointLabel(i);
            }
            if (!p->IsGrouped(i)) sum += p->YValues()[i];
        }
        EXPECT_EQ(others, 1);
        EXPECT_EQ(sum, 100);
        EXPECT_EQ(labels, order == loAscending ? "abcde" : "edcba");
        double turned = 0;
        for (const auto& a : p->Angles()) turned += a.End - a.Start;
        EXPECT_NEAR(turned, 2 * Pi, 1e-9) << "the slices fill the circle once";
        delete p;
    }
}

// Deleting a range of points takes the slices' own settings along, as deleting them one by one
// does: a slice moved out or raised keeps it with its value, and no slice left takes the setting
// of one deleted. The pie drawn after the deletion is drawn as the pie made anew from what is
// left. Ranges before, over and after the slices set, one clamped at the end, the gap closed or
// not; flat and in 3-D.
TEST_F(PieSeriesTest, DeletingARangeTakesTheSlicesOwnSettingsAlong) {
    const std::vector<double> values{10, 20, 30, 40, 50, 60};
    const std::vector<int> exploded{0, 20, 0, 30, 0, 10};
    const std::vector<int> heights{0, 0, 40, 0, 70, 0};
    const struct { int Start, Quantity; } ranges[] = {{0, 2}, {2, 2}, {1, 1}, {4, 9}, {0, 1}};
    for (const bool view3D : {false, true})
        for (const bool removeGap : {false, true})
            for (const auto& r : ranges) {
                SCOPED_TRACE(std::to_string(r.Start) + " + " + std::to_string(r.Quantity) +
                             (removeGap ? ", gap closed" : "") + (view3D ? ", 3-D" : ", flat"));
                Chart->SetView3D(view3D);
                TPieSeries* p = NewPie(values);
                for (int i = 0; i < int(values.size()); ++i) {
                    p->ExplodedSlice().PutValue(i, exploded[size_t(i)]);
                    p->SliceHeights().PutValue(i, heights[size_t(i)]);
                }
                Draw();
                p->DeleteRange(r.Start, r.Quantity, removeGap);
                Draw();
                const std::vector<TCanvas3DCall> drawn = Canvas->Calls();
                p->Clear();
                for (int i = 0; i < int(values.size()); ++i) {
                    if (i >= r.Start && i < r.Start + r.Quantity) continue;
                    const int k = p->AddValue(values[size_t(i)]);
                    p->ExplodedSlice().PutValue(k, exploded[size_t(i)]);
                    p->SliceHeights().PutValue(k, heights[size_t(i)]);
                }
                Draw();
                EXPECT_EQ(Canvas->Calls() == drawn, true) << "not drawn as the pie made anew";
                delete p;
            }
}

TEST_F(PieSeriesTest, OtherSliceTextAndLegend) {
    TPieSeries* p = NewPie({});
    EXPECT_EQ(p->OtherSlice()->Text(), "Other");
    p->OtherSlice()->SetText("Rest");
    EXPECT_EQ(p->OtherSlice()->Text(), "Rest");
    TChartLegend* legend = p->OtherSlice()->Legend();
    EXPECT_FALSE(legend->Visible());
    EXPECT_EQ(legend->Series(), p);
    p->OtherSlice()->SetLegend(nullptr);
    EXPECT_EQ(p->OtherSlice()->LegendIfAny(), nullptr);
}

// --- Several pies, exploded slices, order, clicks.

TEST_F(PieSeriesTest, SeveralPiesShareTheChartInAGrid) {
    struct {
        int pies, columns, rows;
    } cases[] = {{4, 2, 2}, {5, 2, 3}, {2, 1, 2}};
    for (const auto& c : cases) {
        Chart->FreeSeriesOfClass(nullptr);
        std::vector<TPieSeries*> pies;
        for (int k = 0; k < c.pies; ++k) pies.push_back(NewPie({1, 2}));
        Draw();
        const TRect chart = Chart->ChartRect();
        const int w = (chart.Right - chart.Left) / c.columns;
        const int h = (chart.Bottom - chart.Top) / c.rows;
        for (int k = 0; k < c.pies; ++k) {
            const int column = (pies[k]->CircleXCenter - chart.Left) / w;
            const int row = (pies[k]->CircleYCenter - chart.Top) / h;
            EXPECT_EQ(column, k % c.columns) << c.pies << " pies, pie " << k;
            EXPECT_EQ(row, k / c.columns) << c.pies << " pies, pie " << k;
            EXPECT_LE(pies[k]->CircleWidth, w);
        }
    }
}

TEST_F(PieSeriesTest, TheBiggestSliceMovesOutAndTheCircleMakesRoom) {
    TPieSeries* p = NewPie({1, 3, 1, 1});
    Draw();
    const int radius = p->XRadius;
    p->SetExplodeBiggest(30);
    Draw();
    EXPECT_EQ(p->ExplodedSlice().Value(1), 30);
    EXPECT_LT(p->XRadius, radius);
    int dx, dy;
    p->ExplodeOffset(1, dx, dy);
    const double middle = p->Angles()[1].Middle;
    EXPECT_EQ(dx, int(std::nearbyint(std::cos(middle) * p->XRadius * 0.3)));
    EXPECT_EQ(dy, int(std::nearbyint(std::sin(middle) * p->YRadius * 0.3)));
    p->ExplodeOffset(0, dx, dy);
    EXPECT_EQ(TPoint(dx, dy), TPoint(0, 0));
}

// The flat slices as drawn, in point order: the rectangle of the ellipse each is cut from, which
// an exploded slice moves out.
std::vector<TRect> DrawnSliceEllipses(const TRecordingCanvas3D& canvas) {
    std::vector<TRect> out;
    for (const TCanvas3DCall& c : canvas.Calls())
        if (c.Op == "Pie") out.push_back(TRect{c.Args[0], c.Args[1], c.Args[2], c.Args[3]});
    return out;
}

// A slice is as big as its value's magnitude, so with values 5, -30 and 2 the biggest slice, the
// one ExplodeBiggest moves out, is the second (81 percent of the pie), not the largest value.
TEST_F(PieSeriesTest, ExplodeBiggestMovesOutTheBiggestSliceWhateverItsSign) {
    TPieSeries* p = NewPie({5, -30, 2});
    p->SetExplodeBiggest(30);
    Draw();
    const std::vector<TRect> slices = DrawnSliceEllipses(*Canvas);
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_EQ(slices[0], slices[2]);  // the two small ones stay in
    EXPECT_NE(slices[1], slices[0]);  // the biggest moves out
}

// ExplodeBiggest follows the data: when another slice becomes the biggest, it moves out and the
// former biggest goes back in, rather than one more slice staying out at each change.
TEST_F(PieSeriesTest, ExplodeBiggestFollowsTheBiggestSliceWhenTheValuesChange) {
    TPieSeries* p = NewPie({1, 3, 1, 1});
    p->SetExplodeBiggest(30);
    Draw();
    std::vector<TRect> slices = DrawnSliceEllipses(*Canvas);
    ASSERT_EQ(slices.size(), 4u);
    ASSERT_NE(slices[1], slices[0]);
    p->YValues().SetValue(2, 9);
    Draw();
    slices = DrawnSliceEllipses(*Canvas);
    ASSERT_EQ(slices.size(), 4u);
    EXPECT_NE(slices[2], slices[0]);  // the new biggest is out
    EXPECT_EQ(slices[1], slices[0]);  // the former biggest is back in
    EXPECT_EQ(slices[3], slices[0]);
}

TEST_F(PieSeriesTest, AThinSliceIsNotDrawnUnlessItIsTheOnlyOne) {
    TPieSeries* p = NewPie({100000, 1});
    Draw();
    int pies = 0;
    for (const TCanvas3DCall& c : Canvas->Calls()) pies += c.Op == "Pie";
    EXPECT_EQ(pies, 1);
    p->Delete(1);
    Draw();
    pies = 0;
    for (const TCanvas3DCall& c : Canvas->Calls()) pies += c.Op == "Pie";
    EXPECT_EQ(pies, 1);
}

TEST_F(PieSeriesTest, ClicksFindTheSliceUnderThem) {
    TPieSeries* p = NewPie({1, 1, 1, 1});
    Draw();
    // The four quarters from 0 counter-clockwise: upper right, upper left, lower left, lower
    // right.
    const int cx = p->CircleXCenter, cy = p->CircleYCenter, r = p->YRadius / 2;
    struct {
        int x, y, index;
    } cases[] = {{cx + r, cy - r, 0},
                 {cx - r, cy - r, 1},
                 {cx - r, cy + r, 2},
                 {cx + r, cy + r, 3},
                 {cx + 3 * p->XRadius, cy, -1}};
    for (const auto& c : cases) EXPECT_EQ(p->ValueIndexAt(c.x, c.y), c.index) << c.x << "," << c.y;
}

TEST_F(PieSeriesTest, In3DTheFarSideIsDrawnFirst) {
    struct TSlices : TRecordingCanvas3D {
        void DrawPieSlice3D(int, int, int, int, int, int, double start, double, bool, bool, int,
                            const TCustomTeeGradient*) override {
            Starts.push_back(start);
        }
        std::vector<double> Starts;
    };
    auto canvas = std::make_unique<TSlices>();
    TSlices* slices = canvas.get();
    Chart->ReplaceCanvas(std::move(canvas));
    Canvas = slices;
    Canvas->SetBufferedDisplay(false);
    Chart->SetView3D(true);
    TPieSeries* p = NewPie({1, 1, 1, 1});
    p->SetAngleSize(180);  // a half pie: drawn in order of depth
    Draw();
    // Quarters of the half pie; the far side is at a quarter of the size (45 degrees): the slices
    // go by the distance of their middles from it, the farthest last.
    ASSERT_EQ(slices->Starts.size(), 4u);
    double last = 0;
    for (double start : slices->Starts) {
        const double distance = std::fabs(start + Pi / 8 - Pi / 4);
        EXPECT_GE(distance, last - 1e-12);
        last = distance;
    }
    EXPECT_NEAR(slices->Starts.back(), 3 * Pi / 4, 1e-12);
}

// A half pie and a half donut in 3-D show the cut faces of their first and last slices while no
// slice is moved out, also after a slice was moved out and back (the explode list then holds a
// 0): the drawing is the one of a pie never exploded.
TEST(PieCutSidesTest, AHalfPieNotExplodedShowsItsCutSides) {
    RegisterTestChartClasses();
    for (const int donut : {0, 40}) {
        SCOPED_TRACE(donut ? "donut" : "pie");
        auto pixels = [donut](bool explodedAndBack, bool exploded) {
            TComponent form(nullptr);
            auto* chart = new TChart(&form);
            chart->SetBounds(0, 0, 300, 300);
            chart->Legend()->SetVisible(false);
            chart->SetView3D(true);
            auto* pie = new TPieSeries(&form);
            chart->AddSeries(pie);
            for (const double v : {3.0, 2.0, 4.0, 1.0}) pie->AddValue(v);
            pie->Marks()->SetVisible(false);
            pie->SetAngleSize(180);
            pie->SetDonutPercent(donut);
            if (explodedAndBack || exploded) {
                pie->ExplodedSlice().PutValue(2, 25);
                if (!exploded) pie->ExplodedSlice().PutValue(2, 0);
            }
            TBitmap target(300, 300);
            target.SetPixelFormat(pf24bit);
            chart->Draw(target.Canvas(), TRect{0, 0, 300, 300});
            std::string bytes;
            for (int y = 0; y < 300; ++y)
                bytes.append(reinterpret_cast<const char*>(target.ScanLine(y)), 300 * 3);
            return bytes;
        };
        const std::string never = pixels(false, false);
        EXPECT_EQ(pixels(true, false), never);
        EXPECT_NE(pixels(false, true), never);
    }
}

// A flat donut of one value is painted as a full disc: its hole is filled with the slice.
TEST(DonutHoleTest, AFlatDonutOfOneValueKeepsItsHole) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 300, 300);
    chart->Legend()->SetVisible(false);
    chart->SetView3D(false);
    auto* pie = new TPieSeries(&form);
    chart->AddSeries(pie);
    pie->AddValue(5);
    pie->Marks()->SetVisible(false);
    pie->Shadow()->SetVisible(false);
    pie->SetDonutPercent(50);
    TBitmap target(300, 300);
    target.SetPixelFormat(pf24bit);
    chart->Draw(target.Canvas(), TRect{0, 0, 300, 300});
    const int cx = pie->CircleXCenter, cy = pie->CircleYCenter, r = pie->XRadius;
    ASSERT_GT(r, 20);
    const TColor hole = target.Canvas()->Pixel(cx, cy);
    const TColor ring = target.Canvas()->Pixel(cx + r * 3 / 4, cy);
    const TColor outside = target.Canvas()->Pixel(cx, cy - pie->YRadius - 4);
    EXPECT_NE(hole, ring);
    EXPECT_EQ(hole, outside);
}

TEST_F(PieSeriesTest, MarksSitOutsideTheSliceWithAnOptionalLeg) {
    TPieSeries* p = NewPie({1, 1, 1, 1});
    p->Marks()->SetVisible(true);
    p->SetAutoMarkPosition(false);
    p->PieMarks()->SetLegSize(10);
    struct {
        int length;
        bool legInward;  // the leg fits between the callout's start and end
    } cases[] = {{40, true}, {8, false}};
    for (const auto& c : cases) {
        p->Marks()->Callout()->SetLength(c.length);
        Draw();
        const TSeriesMarkPosition* m = p->Marks()->Positions().Position(0);  // upper right
        ASSERT_NE(m, nullptr);
        int ex, ey, sx, sy;
        p->AngleToPoint(Pi / 4, p->XRadius + c.length, p->YRadius + c.length, ex, ey);
        p->AngleToPoint(Pi / 4, p->XRadius, p->YRadius, sx, sy);
        EXPECT_EQ(m->ArrowFrom, TPoint(sx, sy)) << c.length;
        EXPECT_TRUE(m->HasMid);
        if (c.legInward) {
            EXPECT_EQ(m->MidPoint, TPoint(ex - 10, ey));
            EXPECT_EQ(m->ArrowTo, TPoint(ex, ey));
            EXPECT_EQ(m->LeftTop, TPoint(ex, ey - m->Height));
        } else {
            EXPECT_EQ(m->MidPoint, TPoint(sx, ey));
            EXPECT_EQ(m->ArrowTo, TPoint(ex + 10, ey));
            EXPECT_EQ(m->LeftTop, TPoint(ex + 10, ey - m->Height));
        }
    }
    // A mark on the lower left hangs to the left of and below its callout's end.
    const TSeriesMarkPosition* m = p->Marks()->Positions().Position(2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->LeftTop.Y, m->ArrowTo.Y);
    EXPECT_GT(m->MidPoint.X, m->LeftTop.X + m->Width - 1);
}

// A pie sorts its slices by value before each paint. Slices of the same value keep the order they
// were given in, so every paint draws the same picture: a copy made between two paints (the
// gallery's change of type copies the points as they stand) draws as the original does.
TEST_F(PieSeriesTest, SlicesOfEqualValueKeepTheirPlaceAtEveryPaint) {
    for (const TChartListOrder order : {loDescending, loAscending}) {
        SCOPED_TRACE(order == loDescending ? "descending" : "ascending");
        TPieSeries* p = NewPie({});
        for (const auto& [value, label] : {std::pair{20.0, "D"},
                                           {30.0, "A"},
                                           {50.0, "B"},
                                           {30.0, "C"},
                                           {30.0, "E"},
                                           {10.0, "F"}})
            p->AddValue(value, label);
        p->Marks()->SetVisible(true);
        p->Marks()->SetStyle(smsLabel);
        p->YValues().SetOrder(order);
        auto texts = [&] {
            Draw();
            std::vector<std::string> out;
            for (const TRecordedText& t : Canvas->Texts())
                out.push_back(t.Text + " " + std::to_string(t.Box.Left) + "," +
                              std::to_string(t.Box.Top));
            return out;
        };
        const std::vector<std::string> first = texts();
        ASSERT_FALSE(first.empty());
        for (int paint = 2; paint <= 3; ++paint) EXPECT_EQ(texts(), first) << "paint " << paint;
        // The marks go round the pie in the order of the points: the equal ones in the order they
        // came in.
        std::string labels;
        for (const std::string& t : first) labels += t.substr(0, 1);
        EXPECT_EQ(labels, order == loDescending ? "BACEDF" : "FDACEB");
        delete p;
    }
}

// --- Gallery.

TEST_F(PieSeriesTest, GalleryLooksAndSamples) {
    TPieSeries* p = NewPie({});
    std::vector<std::string> names;
    p->ListGalleryVariants([&](const std::string& n) { names.push_back(n); });
    EXPECT_EQ(names, (std::vector<std::string>{"Normal", "Patterns", "Exploded", "Shadow", "Marks",
                                               "Semi Pie", "No Border", "Dark Border"}));
    p->FillSampleValues(10);
    ASSERT_EQ(p->Count(), 10);
    EXPECT_EQ(p->PointLabel(0), "Cars");
    EXPECT_EQ(p->PointLabel(7), "Chairs");
    EXPECT_EQ(p->PointLabel(8), "Cars");
    for (int i = 0; i < p->Count(); ++i) {
        EXPECT_GE(p->YValues()[i], 1);
        EXPECT_LE(p->YValues()[i], 1000);
    }
    p->ApplyGalleryVariant(p, 4);
    EXPECT_EQ(p->Count(), 2);
    EXPECT_EQ(p->PointLabel(1), "B");
    EXPECT_EQ(p->YValues()[1], 72);
    p->ApplyGalleryVariant(p, 5);
    EXPECT_EQ(p->AngleSize(), 180);
    EXPECT_EQ(TCustomChartElement::EditorClassNameOf(&TPieSeries::StaticClass()),
              "TPieSeriesEditor");
}

}  // namespace

// Two pies on a 3-D bar chart in the user's own orthogonal view: while either is there the chart
// is drawn in the pie's view, as with that pie alone, and once both have gone, whichever went
// first and however (switched off, freed, taken out of the chart), the bars are drawn in the
// user's view again. (The first pie to go gave the user's view back while the other stayed, and
// the other then put the pie's view back on the chart without any pie.)
TEST(PieSeriesViewTest, TwoPiesGiveTheUsersViewBackOnlyWhenBothHaveGone) {
    RegisterTestChartClasses();
    enum TWay { SwitchedOff, Freed, TakenOut };
    auto pixels = [](TChart& chart) { return ChartPixelsOf(chart, 300, 220); };
    auto differing = [](const std::string& a, const std::string& b) {
        int n = 0;
        for (size_t i = 0; i + 2 < a.size(); i += 3) n += a.compare(i, 3, b, i, 3) != 0;
        return n;
    };
    struct TScene {
        TComponent Form{nullptr};
        TChart* Chart = new TChart(&Form);
        TPieSeries* Pies[2] = {};
        TScene(bool first, bool second) {
            Chart->SetBounds(0, 0, 300, 220);
            Chart->SetView3D(true);
            Chart->Legend()->SetVisible(false);
            auto* bars = new TBarSeries(&Form);
            Chart->AddSeries(bars);
            for (double v : {3.0, 5.0, 2.0}) bars->AddValue(v);
            for (int k = 0; k < 2; ++k) {
                if (!(k == 0 ? first : second)) continue;
                Pies[k] = new TPieSeries(&Form);
                Chart->AddSeries(Pies[k]);
                Pies[k]->SetSeriesColor(k == 0 ? clRed : clBlue);
                for (double v : {50.0, 30.0, 20.0}) Pies[k]->AddValue(v);
            }
        }
        void Remove(int k, TWay way) {
            if (way == SwitchedOff)
                Pies[k]->SetActive(false);
            else if (way == Freed)
                delete Pies[k];
            else
                Pies[k]->SetParentChart(nullptr);
        }
    };
    TScene barsOnly(false, false);
    const std::string usersView = pixels(*barsOnly.Chart);
    for (const TWay way : {SwitchedOff, Freed, TakenOut})
        for (const int first : {0, 1}) {
            SCOPED_TRACE("way " + std::to_string(int(way)) + ", first gone " +
                         std::to_string(first));
            TScene both(true, true);
            TScene remaining(first == 1, first == 0);
            both.Remove(first, way);
            EXPECT_EQ(differing(pixels(*both.Chart), pixels(*remaining.Chart)), 0);
            both.Remove(1 - first, way);
            EXPECT_EQ(differing(pixels(*both.Chart), usersView), 0);
        }
}
