#pragma once
// Where a one-pixel pen's dashes, dots and gaps fall along its line. The canvas draws by it and
// the hit tests ask it, so a press in a gap of a dashed outline finds what the gap shows.
#include <cstdint>

#include "platform/graphics/Pen.h"

// Dash patterns of one-pixel pens, in pixels on and off; null for a style without dashes.
struct TDashes {
    int Count;
    int Lengths[6];
};
const TDashes* DashesOf(TPenStyle style);

// A one-pixel pen's rhythm: each pixel's place along the whole line, counted from its start
// across the corners, decides whether a dash, a dot or a gap falls on it. Wider pens are solid.
class TPenDashes {
public:
    explicit TPenDashes(const TPen& pen);
    // Every place takes the pen's colour.
    bool Solid() const { return FPeriod == 1; }
    // Whether the pixel at place takes the pen's colour; else a gap falls on it.
    bool On(int64_t place) const;
    // Whether the gaps take the background colour when the background is opaque: a dashed pen's
    // do, the dots' gaps never.
    bool GapsTakeBackground() const { return FDashes != nullptr; }

private:
    const TDashes* FDashes = nullptr;  // null when dotted or solid
    int64_t FPeriod = 1;               // 64 bits: a dot space read from a file can be INT_MAX
};
