#pragma once
// A chart drawn onto a bitmap in a flat, an orthogonal and three turned views, and how many of
// its pixels show one colour exactly: a see-through fill of that colour shows none of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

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

// The pixels of exactly colour c once fill has put its series in a 400 x 300 chart seen so.
inline int PixelsOfColourIn(const TSeeThroughView& v, TColor c,
                            const std::function<void(TComponent&, TChart&)>& fill) {
    TComponent owner{nullptr};
    auto* chart = new TChart(&owner);
    chart->SetBounds(0, 0, 400, 300);
    chart->SetView3D(v.View3D);
    chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
    chart->View3DOptions()->SetRotation(v.Rotation);
    chart->View3DOptions()->SetElevation(v.Elevation);
    chart->Legend()->SetVisible(false);
    fill(owner, *chart);
    TBitmap shown(400, 300);
    chart->Draw(shown.Canvas(), TRect{0, 0, 400, 300});
    int count = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) count += shown.Canvas()->Pixel(x, y) == c;
    return count;
}
