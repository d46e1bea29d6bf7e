#pragma once
// Texts written at fixed places (a scale's labels round a dial or along a strip, a circle's
// labels) come together where their places do: on a small panel, or with wide texts. A pass
// keeps the boxes of those it wrote, so that a text whose box would meet one of them is left
// out, as an axis leaves out a label that would meet its neighbour: none is written over
// another, and those written first stay.
#include <algorithm>
#include <vector>

#include "chart/foundation/TurnedBox.h"
#include "platform/graphics/Geometry.h"

// Whether two boxes share a pixel: boxes that only touch do not meet.
constexpr bool BoxesMeet(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

class TWrittenTexts {
public:
    void Clear() { FBoxes.clear(); }
    // Whether a text in box lies clear of every text written so far; if so it counts as written.
    // An empty box (an empty text) writes nothing: it meets none and takes no place.
    bool Take(const TRect& box) {
        if (box.Right <= box.Left || box.Bottom <= box.Top) return true;
        return Take(TurnedBoxOf(box));
    }
    // The same for a text written at a slant, by its turned box.
    bool Take(const TTurnedBox& box) {
        if (TurnedBoxIsEmpty(box)) return true;
        if (std::any_of(FBoxes.begin(), FBoxes.end(), [&box](const TTurnedBox& written) {
                return TurnedBoxesMeet(box, written);
            }))
            return false;
        FBoxes.push_back(box);
        return true;
    }

private:
    std::vector<TTurnedBox> FBoxes;
};
