// The cells of a pie sector found row by row are those of the cell grid (ellipse, sector cut,
// cut by distance), run for run: on sectors whose radials lie on the axes, meet the centre cell,
// coincide, turn by half a circle or more, on pens of every depth and on a grid that cuts the
// ellipse; then on random sectors.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "platform/graphics/SectorRows.h"
#include "platform/graphics/ShapeMask.h"

namespace {

struct TSectorCase {
    TRect Bounds, Box;
    TPoint Start, End;
    int Depth;
};

std::string Describe(const TSectorCase& c) {
    std::ostringstream s;
    s << "bounds " << c.Bounds.Left << ',' << c.Bounds.Top << ',' << c.Bounds.Right << ','
      << c.Bounds.Bottom << " box " << c.Box.Left << ',' << c.Box.Top << ',' << c.Box.Right << ','
      << c.Box.Bottom << " from " << c.Start.X << ',' << c.Start.Y << " to " << c.End.X << ','
      << c.End.Y << " depth " << c.Depth;
    return s.str();
}

// Runs as "y:x0-x1=v" lines.
template <class Shape>
std::string RunsOf(const Shape& shape) {
    std::string out;
    shape.ForEachRun([&](int y, int x0, int x1, uint8_t v) {
        out += std::to_string(y) + ':' + std::to_string(x0) + '-' + std::to_string(x1) + '=' +
               std::to_string(v) + '\n';
    });
    return out;
}

std::string GridRuns(const TSectorCase& c) {
    TShapeMask mask;
    mask.Reset(c.Bounds);
    mask.AddEllipse(c.Box);
    mask.KeepSector(c.Box, c.Start, c.End);
    if (c.Depth >= 0) mask.MarkInterior(c.Depth);
    return RunsOf(mask);
}

std::string RowRuns(TSectorRows& rows, const TSectorCase& c) {
    rows.Build(c.Bounds, c.Box, c.Start, c.End, c.Depth);
    return RunsOf(rows);
}

TEST(SectorRows, RunsAreThoseOfTheCellGrid) {
    const TRect grid{-5, -5, 45, 45};
    const TRect odd{0, 0, 31, 25}, even{0, 0, 30, 30};
    const TSectorCase cases[] = {
        {grid, even, {30, 15}, {15, 0}, 1},             // a quarter, radials on the axes
        {grid, odd, {31, 12}, {15, 0}, 1},              // the centre cell's centre on both radials
        {grid, odd, {15, 0}, {31, 12}, 1},              // three quarters: wide
        {grid, even, {0, 15}, {30, 15}, 1},             // half a turn, through the centre row
        {grid, even, {30, 15}, {0, 15}, 2},             // the other half
        {grid, even, {20, 0}, {20, 0}, 1},              // radials coincide: the whole ellipse
        {grid, even, {15, 15}, {30, 0}, 1},             // a radial through the centre itself
        {grid, even, {30, 14}, {30, 16}, 1},            // all but a sliver
        {grid, even, {30, 16}, {30, 14}, 1},            // the sliver
        {grid, even, {29, 0}, {30, 0}, 3},              // a thin slice along a diagonal, wide pen
        {grid, odd, {0, 3}, {31, 20}, 0},               // no pen: all cells are the brush's
        {grid, odd, {5, 0}, {0, 20}, -1},               // all cells are the pen's
        {{10, 3, 22, 40}, even, {30, 9}, {2, 30}, 1},   // the grid cuts the ellipse
        {{-5, 12, 45, 17}, even, {0, 30}, {30, 0}, 2},  // a few rows of it
        {grid, {3, 3, 4, 40}, {4, 0}, {3, 40}, 1},      // one column wide
        {grid, {0, 0, 1000, 900}, {1000, 449}, {1000, 452}, 1},  // a large, thin slice
    };
    TSectorRows rows;
    for (const TSectorCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        EXPECT_EQ(RowRuns(rows, c), GridRuns(c));
    }
}

TEST(SectorRows, RandomSectorsAreThoseOfTheCellGrid) {
    std::mt19937 random(41);
    auto in = [&](int lo, int hi) { return lo + int(random() % uint32_t(hi - lo + 1)); };
    TSectorRows rows;
    for (int i = 0; i < 3000; ++i) {
        const int left = in(-20, 20), top = in(-20, 20);
        const TRect box{left, top, left + in(1, 70), top + in(1, 70)};
        const TRect bounds{in(-30, 10), in(-30, 10), in(20, 100), in(20, 100)};
        const TSectorCase c{
            bounds, box, {in(-40, 100), in(-40, 100)}, {in(-40, 100), in(-40, 100)}, in(-1, 4)};
        SCOPED_TRACE(Describe(c));
        ASSERT_EQ(RowRuns(rows, c), GridRuns(c));
    }
}

}  // namespace
