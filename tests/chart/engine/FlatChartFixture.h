#pragma once
// A flat chart of its own with the number formats pinned, drawn whole onto a 24-bit picture: the
// set-up of the pixel tests of whole charts.
#include <memory>

#include "ChartStubs.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/standard/LineSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"

struct TFlatChartFixture {
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    TComponent form{nullptr};
    TChart* chart = nullptr;

    TFlatChartFixture(int width, int height) {
        RegisterTestChartClasses();
        chart = new TChart(&form);
        chart->SetBounds(0, 0, width, height);
        chart->SetView3D(false);
    }
    // A white face without the outer bevel, as the program's result plots have.
    void WhiteWithoutBevel() {
        chart->SetColor(clWhite);
        chart->SetBevelOuter(bvNone);
    }
    // A line series of the form's, added to the chart.
    TLineSeries* AddLine() {
        auto* series = new TLineSeries(&form);
        chart->AddSeries(series);
        return series;
    }
    // The whole chart drawn onto a 24-bit picture of its size.
    std::unique_ptr<TBitmap> Draw() const {
        auto picture = std::make_unique<TBitmap>(chart->Width(), chart->Height());
        picture->SetPixelFormat(pf24bit);
        chart->Draw(picture->Canvas(), TRect{0, 0, chart->Width(), chart->Height()});
        return picture;
    }
};
