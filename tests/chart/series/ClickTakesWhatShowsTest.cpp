// A click takes what shows under it: each series drawn in a colour of its own and each series'
// marks in a box colour of their own, every pixel inside a patch of one such colour, clicked
// through the chart's hit test, must give that series' shape or that series' mark. Walked over
// the series kinds whose shapes and marks meet (stacked and side bars, upright and lying, stacked
// areas, lines and points with marks), a series hidden and a series' marks hidden, flat, 3-D,
// turned and orthogonal, each axis inverted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWindow>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/ui/Form.h"
#include "tests/chart/series/SeriesLibraryStartup.h"
#include "tests/chart/series/ShownChartPixels.h"

namespace {

// Each series k gets shape colour k and mark colour k. The walk matches pixels by exact equality,
// so all six colours must differ from each other and from anything else the chart paints.
const TColor ShapeColours[3] = {TColor(0x2030C0), TColor(0xC03020), TColor(0x20A040)};
const TColor MarkColours[3] = {TColor(0x80F0F0), TColor(0xF080F0), TColor(0xF0F080)};

// The low byte of a TColor is taken as red, the next as green and the third as blue. For example,
// 0x2030C0 becomes red 0xC0, green 0x30, blue 0x20, which can then be compared with QImage pixels.
QRgb Shown(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Name goes into the trace; Make builds one series owned by the given component, and the test adds
// it to the chart itself.
struct TKind {
    const char* Name;
    std::function<TChartSeries*(TComponent&)> Make;
};

// Sets the multi-bar mode and returns the same series, so each maker below stays one expression.
TCustomBarSeries* Bars(TCustomBarSeries* s, TMultiBar multi) {
    s->SetMultiBar(multi);
    return s;
}

const TKind Kinds[] = {
    {"bars side by side", [](TComponent& o) { return Bars(new TBarSeries(&o), mbSide); }},
    {"bars stacked", [](TComponent& o) { return Bars(new TBarSeries(&o), mbStacked); }},
    {"bars in rows", [](TComponent& o) { return Bars(new TBarSeries(&o), mbNone); }},
    {"lying bars side by side",
     [](TComponent& o) { return Bars(new THorizBarSeries(&o), mbSide); }},
    {"lying bars stacked", [](TComponent& o) { return Bars(new THorizBarSeries(&o), mbStacked); }},
    {"areas stacked",
     [](TComponent& o) {
         auto* a = new TAreaSeries(&o);
         a->SetMultiArea(maStacked);
         return a;
     }},
    {"lines with points",
     [](TComponent& o) {
         auto* l = new TLineSeries(&o);
         l->Pointer()->SetVisible(true);
         return l;
     }},
    {"points", [](TComponent& o) { return new TPointSeries(&o); }},
};

// Rotation, Elevation and Orthogonal are applied in every view, but the flat view's View3D of
// false is what keeps them from showing.
struct TView {
    const char* Name;
    bool View3D;
    int Rotation, Elevation;
    bool Orthogonal;
};
// Only "turned" changes the angles (330, 340); "3-D" and "orthogonal" differ in the Orthogonal
// flag alone.
const TView Views[] = {{"flat", false, 345, 345, false},
                       {"3-D", true, 345, 345, false},
                       {"turned", true, 330, 340, false},
                       {"orthogonal", true, 345, 345, true}};

// The wrong takes of one chart: each pixel in the middle of a patch of a series' or a mark's own
// colour, and what the hit test gives there.
std::string WrongTakes(TChart& chart, const std::vector<TChartSeries*>& series, int& marks,
                       int& shapes) {
    const QImage picture = ShownChartPicture(chart);
    std::ostringstream out;
    int wrong = 0;
    marks = shapes = 0;
    // Samples every second pixel from 1 and stops one short of each edge, so the one-pixel reach
    // given to IsUniformAround stays inside the image.
    for (int y = 1; y < picture.height() - 1; y += 2)
        for (int x = 1; x < picture.width() - 1; x += 2) {
            const QRgb c = picture.pixel(x, y);
            for (size_t k = 0; k < series.size(); ++k) {
                // A pixel can match series k's shape colour or its mark colour; pixels of neither
                // are not tested.
                const bool shape = c == Shown(ShapeColours[k]), mark = c == Shown(MarkColours[k]);
                if (!shape && !mark) continue;
                // Only pixels in the middle of a patch of one colour count, so edges where two
                // parts meet are not judged.
                if (!IsUniformAround(picture, QPoint(x, y), c, 1)) continue;
                // These counts let the caller check that the walk actually found marks to test.
                ++(mark ? marks : shapes);
                const TChartPartHit hit = chart.PartAtPoint(x, y);
                const TChartClickPart part = mark ? ckSeriesMark : ckSeries;
                // A take is right only when both the series and the part (shape or mark) match
                // what the pixel shows.
                if (hit.Series == series[k] && hit.Part == part) continue;
                // Every wrong take is counted, but only the first three are described, to keep the
                // failure message short; took stays -1 when the hit names none of these series.
                if (++wrong <= 3) {
                    int took = -1;
                    for (size_t j = 0; j < series.size(); ++j)
                        if (hit.Series == series[j]) took = int(j);
                    out << " (" << x << "," << y << ") shows series " << k
                        << (mark ? "'s mark" : "'s shape") << ", took series " << took << " part "
                        << int(hit.Part) << ";";
                }
            }
        }
    // An empty string means no wrong take; the test compares against "" so a failure prints the
    // count and examples.
    if (wrong == 0) return {};
    return std::to_string(wrong) + " wrong:" + out.str();
}

}  // namespace

TEST(ClickTakesWhatShows, EveryPixelOfASeriesOrItsMarksIsTakenAsThatPart) {
    TSeriesLibraryStartup library;
    // The hidden series and the marks-hidden series stay in the vector, so index k still matches
    // colour k.
    enum TVariant { AllShown, MiddleSeriesHidden, FirstSeriesMarksHidden };
    const char* variantNames[] = {"all shown", "middle series hidden",
                                  "first series' marks hidden"};
    // invertV takes invertH and its opposite, so all four bottom/left combinations run. Flat views
    // get 4 runs, and each 3-D view gets 6.
    for (const TKind& kind : Kinds)
        for (const TVariant variant : {AllShown, MiddleSeriesHidden, FirstSeriesMarksHidden})
            for (const TView& v : Views)
                for (const bool invertH : {false, true})
                    for (const bool invertV : {invertH, !invertH})
                        for (const bool invertDepth : {false, true}) {
                            // The depth axis is inverted only when both other axes flip together,
                            // and only in 3-D, since a flat chart has no depth to show.
                            if (invertV != invertH && invertDepth) continue;
                            if (!v.View3D && invertDepth) continue;
                            const std::string name = std::string(kind.Name) + ", " +
                                                     variantNames[variant] + ", " + v.Name +
                                                     (invertH ? ", bottom inverted" : "") +
                                                     (invertV ? ", left inverted" : "") +
                                                     (invertDepth ? ", depth inverted" : "");
                            SCOPED_TRACE(name);
                            TForm form{nullptr};
                            // The form is 20 pixels wider and taller than the chart, so the whole
                            // 420 x 320 chart fits inside it.
                            form.SetBounds(100, 50, 440, 340);
                            auto* chart = new TChart(&form);
                            // Without a parent the chart would not appear in the form's window
                            // once it is shown.
                            chart->SetParent(&form);
                            chart->SetBounds(0, 0, 420, 320);
                            chart->Legend()->SetVisible(false);
                            chart->SetView3D(v.View3D);
                            chart->View3DOptions()->SetRotation(v.Rotation);
                            chart->View3DOptions()->SetElevation(v.Elevation);
                            chart->View3DOptions()->SetOrthogonal(v.Orthogonal);
                            chart->BottomAxis()->SetInverted(invertH);
                            chart->LeftAxis()->SetInverted(invertV);
                            chart->DepthAxis()->SetInverted(invertDepth);
                            std::vector<TChartSeries*> series;
                            for (int k = 0; k < 3; ++k) {
                                TChartSeries* s = kind.Make(form);
                                chart->AddSeries(s);
                                s->SetSeriesColor(ShapeColours[k]);
                                // Values cycle through 10, 17 and 24, shifted by k; for k = 1 they
                                // are 17, 24, 10, 17, so the series differ and stacked parts meet
                                // at varying heights.
                                for (int i = 0; i < 4; ++i)
                                    s->AddValue(10 + 7 * ((i + k) % 3),
                                                "a long mark " + std::to_string(i));
                                s->Marks()->SetVisible(true);
                                // smsLabel shows the long label text, making each mark large
                                // enough to hold whole patches of its colour.
                                s->Marks()->SetStyle(smsLabel);
                                s->Marks()->SetColor(MarkColours[k]);
                                series.push_back(s);
                            }
                            if (variant == MiddleSeriesHidden) series[1]->SetActive(false);
                            if (variant == FirstSeriesMarksHidden)
                                series[0]->Marks()->SetVisible(false);
                            // The picture is taken only after the window is exposed; before that
                            // the shown pixels may not exist yet.
                            form.Show();
                            ASSERT_TRUE(
                                QTest::qWaitForWindowExposed(form.Widget()->windowHandle()));
                            int marks = 0, shapes = 0;
                            EXPECT_EQ(WrongTakes(*chart, series, marks, shapes), "");
                            // A point series' pointers are shaded: its marks carry the walk.
                            EXPECT_GT(marks, 10);
                        }
}
