#pragma once
// The cells of a pie sector (an ellipse cut to the turn between two radials), found row by row
// from where each row's cells start and stop being inside, instead of testing every cell of the
// ellipse's grid: a thin slice of a large pie costs the rows it spans, not the pie's area. The
// cells, and which of them the pen's outline takes, are exactly those of the cell grid
// (TShapeMask's ellipse, sector cut and cut by distance).
#include <cstdint>
#include <vector>

#include "platform/graphics/Geometry.h"

// Whether a cell lies within the turn from the radial through `start` counter-clockwise to the
// radial through `end` about the centre of box. Along a row the two side tests change sign at
// most once each, so a row's cells within the turn make at most two runs.
struct TSectorTurn {
    TSectorTurn(const TRect& box, TPoint start, TPoint end);
    double Cx, Cy;
    double A, B;    // the half axes
    double A0, A1;  // the angles of the radials, counter-clockwise from the x axis (y up)
    double Sweep;   // the counter-clockwise turn from A0 to A1
    bool Whole;     // the radials coincide: the whole turn
    bool Narrow;    // a turn of at most half a circle
    double Su, Sv, Eu, Ev;
    // > 0: counter-clockwise of the start radial; > 0: clockwise of the end radial.
    double FromStart(int x, int y) const { return Su * Pv(y) - Sv * Pu(x); }
    double ToEnd(int x, int y) const { return Pu(x) * Ev - Pv(y) * Eu; }
    bool Contains(int x, int y) const {
        if (Pu(x) == 0 && Pv(y) == 0) return true;  // the centre belongs to every sector
        const double fromStart = FromStart(x, y), toEnd = ToEnd(x, y);
        return Narrow ? fromStart >= 0 && toEnd >= 0 : !(fromStart < 0 && toEnd < 0);
    }

private:
    double Pu(int x) const { return x + 0.5 - Cx; }
    double Pv(int y) const { return -(y + 0.5 - Cy); }
};

class TSectorRows {
public:
    static constexpr uint8_t Edge = 1;      // the pen's
    static constexpr uint8_t Interior = 2;  // the brush's

    // The sector's cells within bounds; depth as the grid's cut by distance (-1: all cells are
    // the outline's).
    void Build(const TRect& bounds, const TRect& box, TPoint start, TPoint end, int depth);
    // Calls f(y, x0, x1, value) for each run of equal cells, row by row from the top and left to
    // right in a row, x1 exclusive: the runs of the grid, in its order.
    template <class F>
    void ForEachRun(F&& f) const {
        for (int y = FTop; y < FBottom; ++y) {
            const TSpan* inner = FInterior.data() + FInteriorStart[size_t(y - FTop)];
            const TSpan* innerEnd = FInterior.data() + FInteriorStart[size_t(y - FTop) + 1];
            for (const TSpan& s : Row(y)) {
                int x = s.X0;
                for (; inner != innerEnd && inner->X0 < s.X1; ++inner) {
                    if (x < inner->X0) f(y, x, inner->X0, Edge);
                    f(y, inner->X0, inner->X1, Interior);
                    x = inner->X1;
                }
                if (x < s.X1) f(y, x, s.X1, Edge);
            }
        }
    }

private:
    struct TSpan {
        int X0, X1;
    };
    struct TRowSpans {
        const TSpan* First;
        const TSpan* Last;
        const TSpan* begin() const { return First; }
        const TSpan* end() const { return Last; }
    };
    TRowSpans Row(int y) const;
    void AddRow(const TSectorTurn& turn, int y, int x0, int x1);
    void MarkInterior(int depth);

    int FTop = 0, FBottom = 0;           // the rows that may hold cells
    std::vector<TSpan> FSpans;           // each row's cells, rows one after another
    std::vector<size_t> FRowStart;       // row y's from FRowStart[y - FTop]
    std::vector<TSpan> FInterior;        // each row's interior cells
    std::vector<size_t> FInteriorStart;  // likewise
    // Working rows of the cut by distance: each row's cells eroded by the depth across, and the
    // interior of one row as it is being cut.
    std::vector<TSpan> FEroded;
    std::vector<size_t> FErodedStart;
    std::vector<TSpan> FWork, FCut;
};
