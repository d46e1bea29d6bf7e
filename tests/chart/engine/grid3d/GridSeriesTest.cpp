// The grid index of the grid series: regular and irregular grids from points in any order,
// duplicates, grids too wide to hold, the cell corners, and grids generated from a Y function;
// grids of awkward shapes painted whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/Custom3DGridSeries.h"
#include "chart/engine/grid3d/IsoSurfaceSeries.h"
#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/grid3d/TowerSeries.h"
#include "chart/engine/grid3d/Vector3DSeries.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// Each test gets a fresh chart and a plain grid series added to it; Form is declared before Chart
// and Series so that it already exists when they are built with it as their owner.
class GridSeriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestChartClasses();
        Chart->AddSeries(Series);
    }
    // X and Z of the point at the grid position, or (-1, -1) for none.
    std::pair<double, double> At(int row, int column) {
        // GridIndex gives -1 for a position with no point, which At turns into (-1, -1) so that it
        // compares against a pair.
        const int i = Series->GridIndex(row, column);
        if (i < 0) return {-1, -1};
        return {Series->XValues()[i], Series->ZValues()[i]};
    }

    TComponent Form{nullptr};
    TTestChart* Chart = new TTestChart(&Form);
    TCustom3DGridSeries* Series = new TCustom3DGridSeries(&Form);
};

TEST_F(GridSeriesTest, RegularGridFromPointsInAnyOrder) {
    std::vector<std::pair<int, int>> positions;
    for (int x = 0; x < 10; ++x)
        for (int z = 0; z < 10; ++z) positions.emplace_back(x, z);
    // A fixed seed makes the shuffle repeatable, and SCOPED_TRACE prints it with any failure.
    const unsigned seed = 20261210;
    SCOPED_TRACE(seed);
    std::shuffle(positions.begin(), positions.end(), std::mt19937(seed));
    Series->SetNumXValues(3);  // a stale size, replaced by the size found
    // Points come in shuffled order, so the grid index must place each by its own X and Z and not
    // by the order it was added.
    for (auto [x, z] : positions) Series->AddXYZValues(x, x * 100 + z, z);
    Series->FillGridIndex();
    EXPECT_EQ(Series->NumXValues(), 10);
    EXPECT_EQ(Series->NumZValues(), 10);
    EXPECT_FALSE(Series->XOffGrid);
    EXPECT_FALSE(Series->ZOffGrid);
    // Rows follow X and columns follow Z, both counted from 1, so row r and column c hold X = r -
    // 1 and Z = c - 1; for example At(3, 7) is (2, 6).
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            EXPECT_EQ(At(row, column), std::make_pair(double(row - 1), double(column - 1)));
    // Row 0, column 0 and beyond the grid hold nothing.
    EXPECT_EQ(Series->GridIndex(0, 5), -1);
    // Column 0, row 11 (one past 10) and a negative column are all outside the grid.
    EXPECT_EQ(Series->GridIndex(5, 0), -1);
    EXPECT_EQ(Series->GridIndex(11, 5), -1);
    EXPECT_EQ(Series->GridIndex(5, -1), -1);
}

// X 5, 6.5, 7 and 5.4 take positions X - 5 + 1 after rounding, that is 1, 2, 3 and 1, so point 3
// replaces point 0 at (1, 1). XOffGrid is set because X starts at 5, while Z 0 and 1 start at
// zero.
TEST_F(GridSeriesTest, RegularGridOffsetRoundingAndDuplicates) {
    // X 5 .. 7 lies on positions 1 .. 3; 5.4 rounds to 5 and 6.5 to 6 (halves to even).
    Series->AddXYZValues(5, 1, 0);
    Series->AddXYZValues(6.5, 2, 0);
    Series->AddXYZValues(7, 3, 1);
    Series->AddXYZValues(5.4, 4, 0);  // the same position as the first point: the later wins
    Series->FillGridIndex();
    EXPECT_TRUE(Series->XOffGrid);
    EXPECT_FALSE(Series->ZOffGrid);
    EXPECT_EQ(Series->NumXValues(), 3);
    EXPECT_EQ(Series->NumZValues(), 2);
    EXPECT_EQ(Series->GridIndex(1, 1), 3);
    EXPECT_EQ(Series->GridIndex(2, 1), 1);
    EXPECT_EQ(Series->GridIndex(3, 2), 2);
    // X 7 has a point only at Z 1 (column 2), so its column 1 stays empty.
    EXPECT_EQ(Series->GridIndex(3, 1), -1);
}

// In an irregular grid each distinct X is a row and each distinct Z a column, both sorted: X {0.5,
// 2, 7.25} gives 3 rows and Z {-3, 10.5} gives 2 columns.
TEST_F(GridSeriesTest, IrregularGridOfDistinctSortedValues) {
    Series->SetIrregularGrid(true);
    const double xs[] = {0.5, 2, 0.5, 7.25};
    const double zs[] = {-3, 10.5, 10.5, -3};
    for (int i = 0; i < 4; ++i) Series->AddXYZValues(xs[i], i, zs[i]);
    Series->FillGridIndex();
    EXPECT_EQ(Series->NumXValues(), 3);
    EXPECT_EQ(Series->NumZValues(), 2);
    EXPECT_EQ(Series->GridIndex(1, 1), 0);  // (0.5, -3)
    EXPECT_EQ(Series->GridIndex(2, 2), 1);  // (2, 10.5)
    EXPECT_EQ(Series->GridIndex(1, 2), 2);  // (0.5, 10.5)
    EXPECT_EQ(Series->GridIndex(3, 1), 3);  // (7.25, -3)
    EXPECT_EQ(Series->GridIndex(3, 2), -1);
}

// X and Z both span 0 .. 1e6, so a regular grid would need about 10^6 positions on each side. The
// distinct values {0, 1e6} give 2 rows and 2 columns, and the NaN point (index 3) is left out.
TEST_F(GridSeriesTest, AWideRegularRangeFallsBackToTheIrregularGrid) {
    // A regular grid would need 10^12 positions; one row and column per value is enough.
    Series->AddXYZValues(0, 1, 0);
    Series->AddXYZValues(1e6, 2, 1e6);
    Series->AddXYZValues(1e6, 3, 0);
    Series->AddXYZValues(std::numeric_limits<double>::quiet_NaN(), 4, 0);  // has no place
    Series->FillGridIndex();
    EXPECT_EQ(Series->NumXValues(), 2);
    EXPECT_EQ(Series->NumZValues(), 2);
    EXPECT_EQ(Series->GridIndex(1, 1), 0);
    EXPECT_EQ(Series->GridIndex(2, 2), 1);
    EXPECT_EQ(Series->GridIndex(2, 1), 2);
    EXPECT_EQ(Series->GridIndex(1, 2), -1);
    // Infinite extremes go the same way.
    Series->AddXYZValues(std::numeric_limits<double>::infinity(), 5, 2);
    Series->FillGridIndex();
    EXPECT_EQ(Series->NumXValues(), 3);
    EXPECT_EQ(Series->NumZValues(), 3);  // 0, 2, 1e6
    EXPECT_EQ(Series->GridIndex(3, 2), 4);
}

// 3 x 3 points, with row X and column Z, so (row, column) holds index (column - 1) * 3 + row - 1.
TEST_F(GridSeriesTest, CellCornersFollowTheCellSteps) {
    for (int z = 1; z <= 3; ++z)
        for (int x = 1; x <= 3; ++x) Series->AddXYZValues(x, 0, z);  // index (z-1)*3 + x-1
    Series->FillGridIndex();
    // The corners: (row, col), (row + step, col), (row + step, col + step), (row, col + step).
    struct Case {
        int RowStep, ColumnStep, Row, Column;
        std::array<int, 4> Corners;
    } cases[] = {
        {1, 1, 1, 1, {0, 1, 4, 3}},
        {-1, 1, 2, 1, {1, 0, 3, 4}},
        {1, -1, 1, 2, {3, 4, 1, 0}},
        {-1, -1, 3, 3, {8, 7, 4, 5}},
    };
    // For steps (1, 1) from (1, 1), the corners (1, 1), (2, 1), (2, 2) and (1, 2) hold 0, 1, 4 and
    // 3. A negative step walks back from the start, so (2, 1) with row step -1 gives 1, 0, 3, 4.
    for (const Case& c : cases) {
        Series->CellRowStep = c.RowStep;
        Series->CellColumnStep = c.ColumnStep;
        EXPECT_TRUE(Series->GetCellIndices(c.Row, c.Column));
        EXPECT_EQ(Series->CellIndex, c.Corners) << c.RowStep << " " << c.ColumnStep;
    }
    Series->CellRowStep = Series->CellColumnStep = 1;
    // With unit steps, a cell from row 3 needs row 4, which the 3-row grid lacks; row 0 holds
    // nothing, so both give false.
    EXPECT_FALSE(Series->GetCellIndices(3, 1));  // row 4 does not exist
    EXPECT_FALSE(Series->GetCellIndices(0, 1));
}

TEST_F(GridSeriesTest, FillGridValuesRunsZOuterAndXInner) {
    std::vector<std::pair<int, int>> asked;
    // The callback receives X and Z counted from 1 and returns x * 10 + z, so every Y shows which
    // position asked for it.
    Series->OnGetYValue = [&](TChartSeries&, int x, int z) {
        asked.emplace_back(x, z);
        return x * 10.0 + z;
    };
    Series->FillGridValues(3, 2);
    EXPECT_EQ(asked,
              (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
    // Z runs outer and X inner, so point 4 is x 2, z 2, with Y 2 * 10 + 2 = 22.
    ASSERT_EQ(Series->Count(), 6);
    EXPECT_EQ(Series->XValues()[4], 2);
    EXPECT_EQ(Series->ZValues()[4], 2);
    EXPECT_EQ(Series->YValues()[4], 22);
    EXPECT_EQ(Series->NumXValues(), 3);
    EXPECT_EQ(Series->NumZValues(), 2);
    EXPECT_EQ(int(Series->Palette().size()), Series->PaletteSteps());
    // A new size regenerates the grid through the same function.
    Series->SetNumZValues(4);
    EXPECT_EQ(Series->Count(), 12);
    // The index is rebuilt before drawing: X on 1 .. 3 is off the grid's zero.
    Series->PrepareForChartDraw();
    // X 1 .. 3 starts off zero, and the last point, x 3 and z 4, is index 11.
    EXPECT_TRUE(Series->XOffGrid);
    EXPECT_EQ(Series->GridIndex(3, 4), 11);
}

// With no OnGetYValue set, FillGridValues adds nothing and keeps the one point already there.
TEST_F(GridSeriesTest, WithoutAYFunctionNothingIsGenerated) {
    Series->AddXYZValues(1, 1, 1);
    Series->FillGridValues(4, 4);
    EXPECT_EQ(Series->Count(), 1);
    Series->SetNumXValues(10);  // unchanged: nothing happens
    EXPECT_EQ(Series->Count(), 1);
    // A new X count clears the series even though there is nothing to regenerate.
    Series->SetNumXValues(5);  // changed: cleared, and nothing to add
    EXPECT_EQ(Series->Count(), 0);
    EXPECT_EQ(Series->NumXValues(), 5);
    // An empty grid position reads as Y 0.
    EXPECT_EQ(Series->GridYValue(3, 3), 0);
}

TEST_F(GridSeriesTest, SampleValuesAreAGridOfTheSampleSurface) {
    // 25 along each side gives 625 points, and filling clears SampleValuesWanted.
    Series->FillSampleValues(25);
    ASSERT_EQ(Series->Count(), 625);
    EXPECT_EQ(Series->NumXValues(), 25);
    EXPECT_FALSE(Series->SampleValuesWanted);
    // Point 26 is x 2, z 2 of the 25 x 25 grid.
    const double cx = std::cos(2 / 5.0), cz = std::cos(2 / 5.0);
    EXPECT_NEAR(Series->YValues()[26], 0.5 * cx * cx + cz * cz - std::cos(2 / 12.5), 1e-12);
    EXPECT_EQ(Series->XValues()[26], 2);
    EXPECT_EQ(Series->ZValues()[26], 2);
}

TEST_F(GridSeriesTest, LoadFromAnotherGridSeriesTakesItsSizeAndIndex) {
    auto* source = new TCustom3DGridSeries(&Form);
    source->FillSampleValues(4);
    // The loaded series takes the 4 x 4 size and index of the source, so position (4, 4) is its
    // last point, 15.
    Series->LoadFromSeries(*source);
    EXPECT_EQ(Series->Count(), 16);
    EXPECT_EQ(Series->NumXValues(), 4);
    EXPECT_EQ(Series->GridIndex(4, 4), 15);
    EXPECT_TRUE(Series->AcceptsAsSource(source));
    // A plain test series is not accepted as a source; only a grid series is.
    EXPECT_FALSE(Series->AcceptsAsSource(new TTestSeries(&Form)));
}

// A named list of points, each (x, y, z) in that order.
struct TProbeGridShape {
    const char* Name;
    std::vector<std::array<double, 3>> Points;
};

// "one point" comes first and the other eight shapes follow in the order of the list below.
std::vector<TProbeGridShape> ProbeGridShapes() {
    std::vector<TProbeGridShape> s;
    s.push_back({"one point", {{0, 5, 0}}});
    TProbeGridShape row{"one row", {}}, col{"one column", {}}, flat{"all equal", {}},
        huge{"huge values", {}}, dup{"duplicates", {}}, irr{"irregular", {}}, far{"far apart", {}},
        tiny{"tiny spread", {}};
    for (int i = 0; i < 6; ++i) {
        row.Points.push_back({double(i), double(i * i), 0});
        col.Points.push_back({0, double(i), double(i)});
    }
    // The fixed seed 7 makes the irregular shape the same on every run.
    std::mt19937 r(7);
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z) {
            flat.Points.push_back({double(x), 3, double(z)});
            // The heights alternate between +1e300 and -1e300 like a checkerboard.
            huge.Points.push_back({double(x), (x + z) % 2 ? 1e300 : -1e300, double(z)});
            dup.Points.push_back({double(x), double(x + z), double(z)});
            // "duplicates" puts two points at every (x, z), with different heights.
            dup.Points.push_back({double(x), double(x - z), double(z)});
            irr.Points.push_back(
                {x * 0.37 + (r() % 100) * 1e-3, double(x * z), z * 1.9 + (r() % 7)});
            tiny.Points.push_back({double(x), 1 + (x + z) * 1e-15, double(z)});
        }
    // Four corners 1e9 apart, far too wide for a regular grid.
    far.Points = {{0, 1, 0}, {1e9, 2, 0}, {0, 3, 1e9}, {1e9, 4, 1e9}};
    for (auto* t : {&row, &col, &flat, &huge, &dup, &irr, &far, &tiny}) s.push_back(*t);
    return s;
}

// Every grid series of an awkward shape (one point, one row, one column, all equal, huge and
// tiny spreads, duplicates, irregular, far apart), with every palette style and a palette of
// none, one or two steps, painted whole in 2-D and in turned 3-D views: the paint ends.
TEST(GridSeriesShapesTest, EveryShapePaletteAndViewPaints) {
    RegisterTestChartClasses();
    // Eight series classes, each drawn over every shape, palette style, step count and view.
    const TClass classes[] = {&TSurfaceSeries::StaticClass(),    &TContourSeries::StaticClass(),
                              &TWaterFallSeries::StaticClass(),  &TColorGridSeries::StaticClass(),
                              &TVector3DSeries::StaticClass(),   &TTowerSeries::StaticClass(),
                              &TIsoSurfaceSeries::StaticClass(), &TPoint3DSeries::StaticClass()};
    // The first view is 2-D. The others are 3-D in perspective, turned to each quarter with
    // different elevations.
    struct TView {
        bool View3D;
        int Rotation, Elevation;
        bool Ortho;
    } views[] = {{false, 345, 345, true}, {true, 345, 345, true},  {true, 0, 270, false},
                 {true, 90, 360, false},  {true, 180, 300, false}, {true, 270, 0, false}};
    for (TClass cls : classes)
        for (const TProbeGridShape& shape : ProbeGridShapes())
            for (int style = psPale; style <= psCustom; ++style)
                for (int steps : {0, 1, 2})
                    for (const TView& v : views) {
                        SCOPED_TRACE(testing::Message()
                                     << cls->ClassName() << " " << shape.Name << " style " << style
                                     << " steps " << steps << " view " << v.Rotation << "/"
                                     << v.Elevation << (v.View3D ? " 3d" : " 2d"));
                        // A new form and chart for every combination, so nothing carries over from
                        // one case to the next.
                        TComponent form{nullptr};
                        TChart* chart = new TChart(&form);
                        chart->SetBounds(0, 0, 200, 150);
                        chart->SetView3D(v.View3D);
                        chart->View3DOptions()->SetOrthogonal(v.Ortho);
                        chart->View3DOptions()->SetRotation(v.Rotation);
                        chart->View3DOptions()->SetElevation(v.Elevation);
                        TChartSeries* series = CreateChartSeries(&form, chart, cls);
                        auto* s3 = dynamic_cast<TCustom3DSeries*>(series);
                        for (auto& p : shape.Points) s3->AddXYZValues(p[0], p[1], p[2]);
                        // Series without a palette have no styles or steps to vary, so they are
                        // drawn only once, for psPale with 0 steps.
                        if (auto* p = dynamic_cast<TCustom3DPaletteSeries*>(series)) {
                            p->SetPaletteStyle(TTeePaletteStyle(style));
                            p->SetPaletteSteps(steps);
                            // psCustom runs with the palette turned off, and every other style
                            // with it on.
                            p->SetUsePalette(style != psCustom);
                        } else if (style != psPale || steps != 0)
                            continue;
                        // Marks are shown so that mark placement is also run over each awkward
                        // shape.
                        series->Marks()->SetVisible(true);
                        TBitmap target(200, 150);
                        // An exception fails only this combination, with its message and trace,
                        // and the loops go on to the rest.
                        try {
                            chart->Draw(target.Canvas(), TRect{0, 0, 200, 150});
                        } catch (const std::exception& e) {
                            ADD_FAILURE() << e.what();
                        }
                    }
}

}  // namespace
