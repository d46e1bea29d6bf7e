#pragma once
// A chart drawn onto a bitmap in a flat, an orthogonal and three turned views, and how many of
// its pixels show one colour exactly: a see-through fill of that colour shows none of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "tests/chart/series/ChartSeenIn.h"

struct TSeeThroughView {
    bool View3D, Orthogonal;
    int Rotation, Elevation;
    std::string Name() const {
        return View3D ? std::to_string(Rotation) + "/" + std::to_string(Elevation) +
                            (Orthogonal ? " orthogonal" : " turned")
                      : "flat";
    }
};

inline constexpr TSeeThroughView SeeThroughViews[] = {{false, true, 0, 0},
                                                      {true, true, 345, 345},
                                                      {true, false, 330, 340},
                                                      {true, false, 300, 320},
                                                      {true, false, 20, 340}};

// The colours of a 400 x 300 chart seen so, row by row, once fill has put its series in it.
inline std::vector<TColor> PictureIn(const TSeeThroughView& v,
                                     const std::function<void(TComponent&, TChart&)>& fill) {
    TComponent owner{nullptr};
    TChart* chart = NewChartSeenIn(owner, v);
    fill(owner, *chart);
    TBitmap shown(400, 300);
    chart->Draw(shown.Canvas(), TRect{0, 0, 400, 300});
    std::vector<TColor> picture(400 * 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) picture[size_t(y * 400 + x)] = shown.Canvas()->Pixel(x, y);
    return picture;
}

// The pixels of exactly colour c once fill has put its series in a 400 x 300 chart seen so.
inline int PixelsOfColourIn(const TSeeThroughView& v, TColor c,
                            const std::function<void(TComponent&, TChart&)>& fill) {
    int count = 0;
    for (const TColor shown : PictureIn(v, fill)) count += shown == c;
    return count;
}

// Where a see-through fill went, against its shape as drawn opaque: the shape's pixels are those
// that differ between two opaque drawings in two colours. A see-through drawing changes every one
// of them (blends it) and no pixel outside.
struct TBlendCover {
    int Shape = 0, Unblended = 0, Outside = 0;
};

// `fill` puts its series in the chart in the colour given, with the transparency given.
inline TBlendCover BlendCoverIn(
    const TSeeThroughView& v, const std::function<void(TComponent&, TChart&, TColor, int)>& fill) {
    auto drawn = [&](TColor colour, int transparency) {
        return PictureIn(
            v, [&](TComponent& owner, TChart& chart) { fill(owner, chart, colour, transparency); });
    };
    // A pixel under two see-through faces can come out at the opaque colour of a shaded face
    // (black, then half fuchsia twice, is fuchsia darkened by a quarter): only a pixel that shows
    // its opaque colour at two transparencies was left unblended.
    const auto opaque = drawn(clFuchsia, 0), other = drawn(clLime, 0),
               seeThrough = drawn(clFuchsia, 50), seeThroughLess = drawn(clFuchsia, 40);
    TBlendCover cover;
    for (size_t i = 0; i < opaque.size(); ++i) {
        if (opaque[i] != other[i]) {
            ++cover.Shape;
            cover.Unblended += seeThrough[i] == opaque[i] && seeThroughLess[i] == opaque[i];
        } else {
            cover.Outside += seeThrough[i] != opaque[i];
        }
    }
    return cover;
}
