#pragma once
// A bare chart of 160 by 120 pixels drawn whole and compared with a reference image
// (ReferenceImage.h): flat, on a white face without bevels, title or legend, its axes without
// labels or titles. TStartup, made first, starts what the series drawn need.
#include <gtest/gtest.h>

#include <string>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesMarks.h"
#include "platform/graphics/Bitmap.h"
#include "tests/chart/engine/ReferenceImage.h"

template <class TStartup>
class TBareChartImagesTest : public ::testing::Test {
protected:
    static constexpr int Width = 160;
    static constexpr int Height = 120;

    // The left and bottom axes are bared, and the depth axis too unless told otherwise.
    explicit TBareChartImagesTest(bool depthAxis = true) {
        Chart->SetBounds(0, 0, Width, Height);
        Chart->SetView3D(false);
        Chart->SetColor(clWhite);
        Chart->SetBevelOuter(bvNone);
        Chart->SetBevelInner(bvNone);
        Chart->Title()->SetVisible(false);
        Chart->Legend()->SetVisible(false);
        for (TChartAxis* axis :
             {Chart->LeftAxis(), Chart->BottomAxis(),
              depthAxis ? static_cast<TChartAxis*>(Chart->DepthAxis()) : nullptr})
            if (axis) {
                axis->SetLabels(false);
                axis->Title()->SetCaption("");
            }
    }
    // A series of class S in the chart, without marks.
    template <class S>
    S* Add() {
        auto* s = new S(&Form);
        Chart->AddSeries(s);
        s->Marks()->SetVisible(false);
        return s;
    }
    // The chart drawn, against the reference image `name`: to the pixel, or (not exact) each
    // pixel only within a pixel of its place, as texts are.
    void Check(const std::string& name, bool exact = true) {
        TBitmap actual(Width, Height);
        actual.SetPixelFormat(pf24bit);
        Chart->Draw(actual.Canvas(), TRect{0, 0, Width, Height});
        ExpectMatchesReference(actual, name, [exact](int, int) { return !exact; });
    }

    TStartup Library;
    TComponent Form{nullptr};
    TChart* Chart = new TChart(&Form);
};
