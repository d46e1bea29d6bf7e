#include "chart/foundation/ShownCone.h"

#include "chart/foundation/PointRoutines.h"

namespace {

// Twice the signed area of a projected rim, y pointing down: negative when it runs anticlockwise
// as seen, as the rim of a cone's narrow end does seen from beyond that end.
long long RimTurn(std::span<const TPoint> rim) {
    long long sum = 0;
    for (size_t i = 0; i < rim.size(); ++i) {
        const TPoint& a = rim[i];
        const TPoint& b = rim[(i + 1) % rim.size()];
        sum += static_cast<long long>(a.X) * b.Y - static_cast<long long>(b.X) * a.Y;
    }
    return sum;
}

}  // namespace

TShownCone::TShownCone(TCanvas3D& canvas, const TConeRims& rims)
    : FSides(rims.Sides()), FMirrored(rims.Mirrored()) {
    for (int k = 0; k < FSides; ++k) {
        FWide[k] = canvas.ProjectPoint3D(rims.Wide(k));
        FNarrow[k] = canvas.ProjectPoint3D(rims.Narrow(k));
    }
    FWide[FSides] = FWide[0];
    FNarrow[FSides] = FNarrow[0];
    // The end that faces the viewer is capped, whichever order the ends come in: seen from
    // outside the solid an end's rim runs one way round on the screen, seen from inside the
    // other. The narrow end is capped unless the wide one faces the viewer; when neither does
    // (a viewer between the planes of the two ends) the facets alone show.
    const long long wideTurn = RimTurn(std::span<const TPoint>(FWide.data(), size_t(FSides)));
    const long long narrowTurn = RimTurn(std::span<const TPoint>(FNarrow.data(), size_t(FSides)));
    if ((wideTurn > 0) != FMirrored && wideTurn != 0)
        FCap = capWide;
    else if ((narrowTurn < 0) != FMirrored || narrowTurn == 0)
        FCap = capNarrow;
}

bool TShownCone::FacetShows(int k) const {
    // A mirrored cone turns each facet's corners the other way round: the test reads reversed.
    return IsCulledFace(FNarrow[k], FWide[k], FWide[k + 1]) == FMirrored;
}

std::span<const TPoint> TShownCone::Cap() const {
    switch (FCap) {
        case capWide:
            return {FWide.data(), size_t(FSides)};
        case capNarrow:
            return {FNarrow.data(), size_t(FSides)};
        case capNone:
            break;
    }
    return {};
}
