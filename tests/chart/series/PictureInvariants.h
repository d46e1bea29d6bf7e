#pragma once
// What must hold of every chart picture in every configuration, read from the drawing as the
// recording surface wrote it down: the one place the mirrored-pictures walk keeps its rules.
//  - a mark the series leaves room for lies whole inside the chart rectangle;
//  - no axis text (a label or a title) overlaps another text, nor leaves the panel;
//  - a solid's end that faces the viewer is the one drawn closed;
//  - a vertical configuration and its horizontal mirror leave the same room at the same end.
#include <string>
#include <vector>

#include "platform/graphics/Geometry.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

// A cone or cylinder as drawn: the cap that closes one end (the polygon drawn last), and the
// corners of the rims of its two ends as they lie on the screen (the top end of an upright solid
// or the right end of a lying one, and the other), and its length in pixels (0: its two ends lie
// one on the other).
struct TDrawnSolid {
    bool Vertical = true;
    std::vector<TPoint> Cap;
    std::vector<TPoint> TopOrRightRim, OtherRim;
    int Length = 0;
};

struct TDrawnPicture {
    TRect Panel;
    // The chart rectangle as drawn: in 3-D the bounds of its front and back, projected.
    TRect Plot;
    // Labels and titles, each with the name of its axis.
    struct TAxisText {
        TRecordedText Text;
        std::string Axis;
    };
    std::vector<TAxisText> AxisTexts;
    std::vector<TRecordedText> Marks;
    std::vector<TRect> MarkFrames;
    // How much the widest (tallest) mark frame is wider (taller) than the narrowest (shortest):
    // room kept for the largest mark is left partly empty by a smaller one at the end.
    int MarkWidthSpread() const;
    int MarkHeightSpread() const;
    // The series leaves room for its marks: they are to lie inside the chart rectangle, clear of
    // the axes' texts.
    bool MarksHaveRoom = false;
    // The bounds of what the series drew in its own colour, with its marks' frames and texts.
    TRect Drawn{0, 0, -1, -1};
    std::vector<TDrawnSolid> Solids;
    // The view looks down on the chart and from its right (the default 3-D views): the top end
    // of an upright solid and the right end of a lying one face the viewer.
    bool SeenFromAboveRight = true;
};

// One broken rule: which, and what shows it.
struct TBrokenInvariant {
    std::string Invariant, Detail;
    // The axes whose texts it concerns.
    std::vector<std::string> Axes;
    bool Concerns(const std::string& axis) const {
        for (const std::string& a : Axes)
            if (a == axis) return true;
        return false;
    }
};

std::vector<TBrokenInvariant> CheckPicture(const TDrawnPicture& picture);

// The room between what is drawn and the chart rectangle's ends along the value axis: a vertical
// picture's top and bottom against its horizontal mirror's right and left.
std::vector<TBrokenInvariant> CheckMirroredRoom(const TDrawnPicture& vertical,
                                                const TDrawnPicture& horizontal);
