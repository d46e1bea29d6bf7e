#pragma once
// Where each mark box of a series sits: the box, and the arrow from the point to the box. The
// series computes a position for every mark it draws; the list remembers it, and a position the
// user dragged (a custom one) overrides the computed one until the positions are reset.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/rtl/SaturatedInt.h"

class TSeriesMarks;

struct TSeriesMarkPosition {
    TPoint ArrowFrom;       // where the arrow leaves the point
    bool ArrowFix = false;  // the arrow start stays at the point under a stored position
    TPoint ArrowTo;         // where the arrow meets the box
    bool Custom = false;    // set by the user; overrides the computed position
    int Height = 0;
    TPoint LeftTop;
    int Width = 0;
    TPoint MidPoint;  // the elbow of the arrow
    bool HasMid = false;
    bool AtBox = false;  // written away from its point, tied at its box (AnchorAtBox)
    int Depth = 0;       // in 3-D, the depth the box was drawn at (a series' points may differ)
    // Drawn at the chart's last drawing. The place stays (a custom one is saved), but a mark not
    // drawn then (hidden, its text empty, its point out of view) shows nothing to take there.
    bool Shown = false;

    // A file may place the box anywhere an int does: its far edges stop at the int's end.
    TRect Bounds() const {
        return TRect{LeftTop.X, LeftTop.Y, SaturatedInt(int64_t(LeftTop.X) + Width),
                     SaturatedInt(int64_t(LeftTop.Y) + Height)};
    }
    // Moves the box, the arrow end and the elbow down by dy (up when negative).
    void MoveBoxBy(int dy);
    // The arrow's ends at the box's middle, for a box a series writes away from its point: a 3-D
    // view places a box by the projection of its arrow's end, so that a box tied to a point lower
    // or higher than itself moved with that point (off the chart, beside its cell). Summed in 64
    // bits and saturated as drawn coordinates are, for the places a file's numbers can give.
    // Such a box may lie over its series' own shapes (a colour grid's over its cell), which it
    // is drawn after: where it shows, a click takes the mark.
    void AnchorAtBox();
};

// One entry per point index, possibly empty.
class TSeriesMarksPositions {
public:
    explicit TSeriesMarksPositions(TSeriesMarks* marks = nullptr) : FMarks(marks) {}

    int Count() const { return int(FItems.size()); }
    // None for an empty entry or an index beyond the list.
    TSeriesMarkPosition* Position(int index) const;
    // Copies position into the entry of index (made when missing) and marks it custom; it shows
    // from the next drawing.
    void SetPosition(int index, const TSeriesMarkPosition& position);
    // The entry of index, made (not custom) when missing.
    TSeriesMarkPosition& Ensure(int index);
    bool ExistCustom() const;
    // A drawing starts: no mark shows until it is drawn again.
    void ForgetShown();
    void Clear() { FItems.clear(); }
    // The entry of a deleted point leaves the list, and the later ones move down.
    void Delete(int index);
    void DeleteRange(int start, int quantity);
    // Arrow start and end at (x, y), the box centred above it (its bottom on y), and the marks'
    // symbol box 2 pixels in from the box's top-left corner.
    void PlaceAtPoint(TSeriesMarkPosition& position, int x, int y) const;

private:
    TSeriesMarks* FMarks;
    std::vector<std::unique_ptr<TSeriesMarkPosition>> FItems;
};
