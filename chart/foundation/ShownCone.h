#pragma once
// A cone (TConeRims) as it shows on a canvas: its rims projected, the facets turned to the viewer
// and the end capped. The surface paints these faces and a click is held against the same ones:
// a facet seen nearly edge-on, which the rounding of its corners may turn away, is then neither
// painted nor taken, where the outline of the whole solid would take a pixel beside the paint.
#include <array>
#include <span>

#include "chart/foundation/Canvas3D.h"
#include "chart/foundation/ConeRims.h"

class TShownCone {
public:
    TShownCone(TCanvas3D& canvas, const TConeRims& rims);

    int Sides() const { return FSides; }
    // Whether facet k (0 .. Sides() - 1, from corner k of both rims to corner k + 1) faces the
    // viewer.
    bool FacetShows(int k) const;
    // The facet's corners on the screen: narrow k, wide k, wide k + 1, narrow k + 1.
    std::array<TPoint, 4> Facet(int k) const {
        return {FNarrow[k], FWide[k], FWide[k + 1], FNarrow[k + 1]};
    }
    // The rim of the end capped, the one turned to the viewer; empty when the viewer stands
    // between the planes of the two ends and the facets alone show.
    std::span<const TPoint> Cap() const;

private:
    enum TCap { capNone, capWide, capNarrow };
    int FSides;
    bool FMirrored;
    // Up to 64 sides and the closing corner.
    std::array<TPoint, 65> FWide, FNarrow;
    TCap FCap = capNone;
};
