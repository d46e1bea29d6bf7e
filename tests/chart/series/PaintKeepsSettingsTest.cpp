// Drawing a chart is reading it: the stream of a chart is the same before and after its first
// paint, and the first paint gives the same pixels as the second (legend symbols included).
// A copy made after a paint saves what the original saved before it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesMarksSymbol.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/polar/PolarGridSeries.h"
#include "chart/series/polar/RadarSeries.h"
#include "chart/series/shares/FunnelSeries.h"
#include "chart/series/shares/VolumePipeSeries.h"
#include "chart/series/variant/Bar3DSeries.h"
#include "chart/series/variant/BarJoinSeries.h"
#include "chart/series/variant/DonutSeries.h"
#include "chart/series/xy/BubbleSeries.h"
#include "chart/series/xy/DeltaPointSeries.h"
#include "chart/series/xy/GanttSeries.h"
#include "chart/series/xy/ImageBarSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/GraphicFormats.h"
#include "tests/chart/series/GalleryRoundTrip.h"

namespace {

constexpr int PaintWidth = 400;
constexpr int PaintHeight = 250;

// The pixels of one paint of the whole chart, row after row.
std::string PaintPixels(TCustomChart& chart) {
    TBitmap target(PaintWidth, PaintHeight);
    target.SetPixelFormat(pf24bit);
    chart.Draw(target.Canvas(), TRect{0, 0, PaintWidth, PaintHeight});
    std::string pixels;
    for (int y = 0; y < PaintHeight; ++y)
        pixels.append(reinterpret_cast<const char*>(target.ScanLine(y)), size_t(PaintWidth) * 3);
    return pixels;
}

// The first row where two paints differ, for the message.
int FirstDifferentRow(const std::string& a, const std::string& b) {
    const size_t row = size_t(PaintWidth) * 3;
    for (size_t y = 0; y * row < a.size(); ++y)
        if (a.compare(y * row, row, b, y * row, row) != 0) return int(y);
    return -1;
}

void ExpectPaintChangesNothing(TGalleryRoundTrip& trip) {
    trip.Chart->Legend()->SetVisible(true);
    const std::string saved = ChartSnapshot(*trip.Chart);
    const std::string first = PaintPixels(*trip.Chart);
    EXPECT_EQ(ChartSnapshot(*trip.Chart), saved) << "the first paint changed what is saved";
    const std::string second = PaintPixels(*trip.Chart);
    EXPECT_EQ(ChartSnapshot(*trip.Chart), saved) << "the second paint changed what is saved";
    EXPECT_TRUE(first == second) << "the first paint differs from the second from row "
                                 << FirstDifferentRow(first, second);
}

TEST(PaintKeepsSettings, EachSeriesClass) {
    const TClass classes[] = {
        &TPieSeries::StaticClass(),      &TDonutSeries::StaticClass(),
        &TGanttSeries::StaticClass(),    &TBubbleSeries::StaticClass(),
        &TAreaSeries::StaticClass(),     &TDeltaPointSeries::StaticClass(),
        &TFunnelSeries::StaticClass(),   &TVolumePipeSeries::StaticClass(),
        &TRadarSeries::StaticClass(),    &TPolarGridSeries::StaticClass(),
        &TBar3DSeries::StaticClass(),    &TBarJoinSeries::StaticClass(),
        &TImageBarSeries::StaticClass(),
    };
    TSeriesLibraryStartup library;
    RegisterStandardGraphicFormats();  // the pictures of some series are saved as bitmaps
    for (const TClass cls : classes)
        for (bool galleryLook : {false, true}) {  // the gallery's look turns gradients on
            SCOPED_TRACE(cls->ClassName() + (galleryLook ? " in the gallery's look" : ""));
            TGalleryRoundTrip trip(cls);
            if (galleryLook) trip.Series->PrepareForGallery(true);
            ExpectPaintChangesNothing(trip);
        }
}

// The legend's symbols in a gradient take each item's colour for their own drawing only.
TEST(PaintKeepsSettings, LegendSymbolGradient) {
    TSeriesLibraryStartup library;
    TGalleryRoundTrip trip(&TLineSeries::StaticClass());
    trip.Chart->Legend()->Symbol()->Gradient()->SetVisible(true);
    ExpectPaintChangesNothing(trip);
}

// What a paint used to draw over, and then save as drawn: the marks' symbol is filled for its
// drawing only, whatever style its brush has; a numeric gauge's markers are in the digital face
// chosen from the moment it is chosen.
TEST(PaintKeepsSettings, WhatAPaintDrawsOver) {
    struct TCase {
        const char* What;
        TClass Class;
        void (*Set)(TChartSeries& series);
    };
    const TCase cases[] = {
        {"a marks' symbol with a clear brush", &TLineSeries::StaticClass(),
         [](TChartSeries& s) {
             s.Marks()->SetVisible(true);
             s.Marks()->Symbol()->SetVisible(true);
             s.Marks()->Symbol()->Brush()->SetStyle(bsClear);
         }},
        {"a numeric gauge in the dot face", &TNumericGauge::StaticClass(),
         [](TChartSeries& s) { static_cast<TNumericGauge&>(s).SetDigitalFont(dfDot); }},
    };
    TSeriesLibraryStartup library;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TGalleryRoundTrip trip(c.Class);
        c.Set(*trip.Series);
        ExpectPaintChangesNothing(trip);
    }
}

// A pen of small dots draws the same from the first paint on.
TEST(PaintKeepsSettings, SmallDotsPen) {
    TSeriesLibraryStartup library;
    TGalleryRoundTrip trip(&TLineSeries::StaticClass());
    auto* line = static_cast<TLineSeries*>(trip.Series);
    line->LinePen()->SetSmallDots(true);
    trip.Chart->LeftAxis()->Grid()->SetSmallDots(true);
    ExpectPaintChangesNothing(trip);
}

}  // namespace
