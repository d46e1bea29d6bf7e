#pragma once
// A flat chart of class TChartClass without legend or title, its chart rectangle fixed, drawing
// onto a recording surface of class TSurface, the number formats pinned: the base of the
// fixtures that read back the primitives a series draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

template <class TChartClass, class TSurface>
class TRecordingChartFixture : public ::testing::Test {
protected:
    TRecordingChartFixture(int width, int height, const TRect& chartRect) : Target(width, height) {
        auto canvas = std::make_unique<TSurface>();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Canvas->SetBufferedDisplay(false);
        Chart->SetBounds(0, 0, width, height);
        Chart->SetView3D(false);
        Chart->Legend()->SetVisible(false);
        Chart->Title()->SetVisible(false);
        Chart->SetUseCustomChartRect(true);
        Chart->SetCustomChartRect(chartRect);
    }
    // A series of class T in the chart.
    template <class T>
    T* Add() {
        auto* s = new T(&Form);
        Chart->AddSeries(s);
        return s;
    }
    // The calls recorded of the one operation.
    std::vector<TCanvas3DCall> CallsOf(const std::string& op) const {
        std::vector<TCanvas3DCall> out;
        for (const TCanvas3DCall& c : Canvas->Calls())
            if (c.Op == op) out.push_back(c);
        return out;
    }

    TSeriesLibraryStartup Library;
    TFormatSettingsGuard PinnedFormats{TFormatSettings{}};
    TComponent Form{nullptr};
    TChartClass* Chart = new TChartClass(&Form);
    TSurface* Canvas = nullptr;
    TBitmap Target;
};
