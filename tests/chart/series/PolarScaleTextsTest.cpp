// The radius scale of the series drawn round a centre, written along the radii from the centre
// with a title on every axis: read from the boxes of the texts drawn, no label or title lies over
// another, none is written twice where the radii meet, and all stay inside the panel, also when
// the circle fills it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/polar/PolarBarSeries.h"
#include "chart/series/polar/PolarSeries.h"
#include "chart/series/polar/RadarSeries.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/SeriesLibraryStartup.h"

namespace {

constexpr int PolarPanelWidth = 420, PolarPanelHeight = 320;
const TColor PolarTextColour = TColor(0x40206A);

enum TPolarKind { pkPolar, pkPolarBar, pkRadar };
// Flat, 3-D seen straight (orthogonal), in perspective, in perspective turned the other way.
enum TPolarView { pvFlat, pvOrthogonal, pvPerspective, pvTurned };
struct TPolarTextsCase {
    const char* Name;
    TPolarKind Kind;
    double Shift;  // added to the values 100 .. 400: above 0, around it, below
    bool Inverted;
    TPolarView View;
    bool Fills;  // no margins: the circle fills the panel
};

TCustomPolarSeries* AddPolar(TPolarKind kind, TComponent& form) {
    if (kind == pkRadar) return new TRadarSeries(&form);
    if (kind == pkPolarBar) return new TPolarBarSeries(&form);
    return new TPolarSeries(&form);
}

TEST(PolarScaleTextsTest, LabelsAndTitlesLieApartOnceEachAndInsideThePanel) {
    const TPolarTextsCase cases[] = {
        {"polar", pkPolar, 0, false, pvFlat, false},
        {"polar, inverted", pkPolar, 0, true, pvFlat, false},
        {"polar, around 0", pkPolar, -250, false, pvFlat, false},
        {"polar, below 0, inverted", pkPolar, -500, true, pvFlat, false},
        {"polar bar, around 0, orthogonal", pkPolarBar, -250, false, pvOrthogonal, false},
        {"polar bar, inverted, orthogonal", pkPolarBar, 0, true, pvOrthogonal, false},
        {"radar", pkRadar, 0, false, pvFlat, false},
        {"radar, below 0, inverted", pkRadar, -500, true, pvFlat, false},
        {"polar filling the panel", pkPolar, 0, false, pvFlat, true},
        {"radar filling the panel, inverted", pkRadar, -250, true, pvFlat, true},
        // In perspective a text keeps its size while the points it is written at come closer:
        // the titles of the radii's scales still stand clear of their labels.
        {"polar, perspective", pkPolar, 0, false, pvPerspective, false},
        {"polar bar, below 0, inverted, perspective", pkPolarBar, -500, true, pvPerspective, false},
        {"polar, around 0, turned", pkPolar, -250, false, pvTurned, false},
        {"polar bar, inverted, turned", pkPolarBar, 0, true, pvTurned, false},
        {"radar, perspective", pkRadar, 0, false, pvPerspective, false},
        {"radar, inverted, turned", pkRadar, -250, true, pvTurned, false},
    };
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const TPolarTextsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TComponent form{nullptr};
        const TBareRecordedChart bare =
            NewBareRecordedChart(form, PolarPanelWidth, PolarPanelHeight);
        TChart* chart = bare.Chart;
        chart->SetView3D(c.View != pvFlat);
        chart->View3DOptions()->SetOrthogonal(c.View == pvOrthogonal);
        if (c.View == pvTurned) {
            chart->View3DOptions()->SetRotation(330);
            chart->View3DOptions()->SetElevation(340);
        }
        if (c.Fills)
            for (int side = 0; side < 4; ++side) chart->SetMargin(side, 0);
        TCustomPolarSeries* polar = AddPolar(c.Kind, form);
        chart->AddSeries(polar);
        polar->Marks()->SetVisible(false);
        polar->SetCircleLabels(false);
        const double values[] = {100, 400, 250, 300, 150, 350};
        for (int i = 0; i < 6; ++i) polar->AddXYPoint(i * 60, values[i] + c.Shift);
        const char* titles[] = {"Left title", "Right title", "Top title", "Bottom title"};
        TChartAxis* axes[] = {chart->LeftAxis(), chart->RightAxis(), chart->TopAxis(),
                              chart->BottomAxis()};
        for (int k = 0; k < 4; ++k) {
            axes[k]->Title()->SetCaption(titles[k]);
            axes[k]->Title()->Font()->SetColor(PolarTextColour);
            axes[k]->LabelsFont()->SetColor(PolarTextColour);
            axes[k]->SetInverted(c.Inverted);
        }
        const std::vector<TRecordedText> texts = DrawnTextsIn(bare, PolarTextColour);
        ASSERT_GE(texts.size(), 6u);
        // A pixel's overlap is the measure's own rounding.
        ExpectInsideAndApart(texts, TRect{0, 0, PolarPanelWidth, PolarPanelHeight}, 1);
    }
}

// The angle labels stand a margin beyond the rim, carry a degree sign and, turned, stand on end:
// the room kept for them round the circle takes all that, so that with a circle that would fill
// the panel (margins 0) "180°" and "90°" stay on it, upright or turned.
TEST(PolarScaleTextsTest, AngleLabelsStayInsideAPanelTheCircleFills) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (bool rotated : {false, true})
        for (int rotation : {0, 45}) {
            SCOPED_TRACE(std::string(rotated ? "turned" : "upright") + ", circle turned by " +
                         std::to_string(rotation));
            TComponent form{nullptr};
            const TBareRecordedChart bare =
                NewBareRecordedChart(form, PolarPanelWidth, PolarPanelHeight);
            TChart* chart = bare.Chart;
            chart->SetView3D(false);
            chart->SetAxisVisible(false);
            for (int side = 0; side < 4; ++side) chart->SetMargin(side, 0);
            TCustomPolarSeries* polar = AddPolar(pkPolar, form);
            chart->AddSeries(polar);
            polar->Marks()->SetVisible(false);
            polar->SetCircleLabels(true);
            polar->SetCircleLabelsRotated(rotated);
            polar->SetRotationAngle(rotation);
            polar->CircleLabelsFont()->SetColor(PolarTextColour);
            for (int i = 0; i < 6; ++i) polar->AddXYPoint(i * 60, 100 + i);
            const std::vector<TRecordedText> labels = DrawnTextsIn(bare, PolarTextColour);
            const TRect panel{0, 0, PolarPanelWidth, PolarPanelHeight};
            for (const TRecordedText& t : labels)
                EXPECT_TRUE(RectInside(t.Box, panel)) << "\"" << t.Text << "\" " << RectText(t.Box);
            EXPECT_EQ(labels.size(), 36u);
        }
}

// A polar series labels every spoke round its rim, ten degrees apart unless told otherwise: on a
// 200-pixel panel "50°" would be written over "60°" and "80°" over "90°", and on a 320-pixel
// one, inside the rim, "90°" over "100°", were a label that meets one already written not left
// out, as the chart's own axes leave one out.
TEST(PolarScaleTextsTest, AngleLabelsLieApartAtEverySize) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const int width : {200, 320, 520})
        for (const bool inside : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + " wide, labels " +
                         (inside ? "inside" : "outside"));
            TComponent form{nullptr};
            const TBareRecordedChart bare = NewBareRecordedChart(form, width, width * 3 / 4);
            bare.Chart->SetView3D(false);
            TCustomPolarSeries* polar = AddPolar(pkPolar, form);
            bare.Chart->AddSeries(polar);
            polar->Marks()->SetVisible(false);
            for (int i = 0; i < 6; ++i) polar->AddXYPoint(i * 60, 100 + 50 * i);
            polar->SetCircleLabels(true);
            polar->SetCircleLabelsInside(inside);
            polar->CircleLabelsFont()->SetColor(PolarTextColour);
            const std::vector<TRecordedText> labels = DrawnTextsIn(bare, PolarTextColour);
            ASSERT_GE(labels.size(), 4u);
            // Four pixels shared across are the line's leading and the digits' open space.
            ExpectInsideAndApart(labels, TRect{0, 0, width, width * 3 / 4}, 4);
        }
}

// A radar names its spokes with its points' labels, and keeps room for them as wide as they are:
// on a panel with its usual margins "Phones", on the left spoke, stays on the panel.
TEST(PolarScaleTextsTest, RadarSpokeLabelsStayInsideThePanel) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    TComponent form{nullptr};
    const TBareRecordedChart bare = NewBareRecordedChart(form, PolarPanelWidth, PolarPanelHeight);
    TChart* chart = bare.Chart;
    chart->SetView3D(false);
    TCustomPolarSeries* radar = AddPolar(pkRadar, form);
    chart->AddSeries(radar);
    radar->Marks()->SetVisible(false);
    radar->SetCircleLabels(true);
    radar->CircleLabelsFont()->SetColor(PolarTextColour);
    const char* names[] = {"Cars", "Phones", "Tables", "Monitors", "Lamps"};
    for (int i = 0; i < 5; ++i) radar->AddXYPoint(i, 100 + 50 * i, names[i]);
    const std::vector<TRecordedText> labels = DrawnTextsIn(bare, PolarTextColour);
    const TRect panel{0, 0, PolarPanelWidth, PolarPanelHeight};
    for (const TRecordedText& t : labels)
        EXPECT_TRUE(RectInside(t.Box, panel)) << "\"" << t.Text << "\" " << RectText(t.Box);
    EXPECT_EQ(labels.size(), 5u);
}

// A polar series whose radius axis is inverted draws its points from the rim in (the largest
// radius at the centre), and the scale up the right radius reads the same way: "400" at the
// centre, where the points of radius 400 are drawn, and "0" at the rim.
TEST(PolarScaleTextsTest, AnInvertedRadiusAxisTurnsItsScaleWithThePoints) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (TPolarKind kind : {pkPolar, pkPolarBar}) {
        SCOPED_TRACE(kind == pkPolar ? "polar" : "polar bar");
        TComponent form{nullptr};
        const TBareRecordedChart bare =
            NewBareRecordedChart(form, PolarPanelWidth, PolarPanelHeight);
        TChart* chart = bare.Chart;
        chart->SetView3D(false);
        TCustomPolarSeries* polar = AddPolar(kind, form);
        chart->AddSeries(polar);
        polar->Marks()->SetVisible(false);
        polar->SetCircleLabels(false);
        for (int i = 0; i < 6; ++i) polar->AddXYPoint(i * 60, 80 * i);
        TChartAxis* radius = chart->LeftAxis();
        radius->SetLimits(0, 400);
        radius->SetIncrement(100);
        radius->SetInverted(true);
        chart->RightAxis()->LabelsFont()->SetColor(PolarTextColour);
        const std::vector<TRecordedText> texts = DrawnTextsIn(bare, PolarTextColour);
        // Radius 400 lies at the centre: the points run from the rim in.
        const int last = polar->Count() - 1;
        ASSERT_EQ(polar->YValues()[last], 400);
        EXPECT_NEAR(polar->PointXPixel(last), polar->CircleXCenter, 1);
        // The right radius' labels, from the centre up: the nearest the centre reads 400.
        const TRecordedText* nearest = nullptr;
        const TRecordedText* farthest = nullptr;
        for (const TRecordedText& t : texts) {
            if (t.Box.Top > polar->CircleYCenter) continue;
            if (!nearest || t.Box.Bottom > nearest->Box.Bottom) nearest = &t;
            if (!farthest || t.Box.Bottom < farthest->Box.Bottom) farthest = &t;
        }
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(nearest->Text, "400");
        EXPECT_EQ(farthest->Text, "0");
    }
}

}  // namespace

namespace {

// How deep two turned boxes overlap: the least overlap of their shadows on the four edges'
// normals (0 or less when an edge separates them).
double TurnedOverlap(const TRecordedText& a, const TRecordedText& b) {
    double least = 1e300;
    for (const auto* p : {&a.Corners, &b.Corners})
        for (int i = 0; i < 4; ++i) {
            const auto& c0 = (*p)[size_t(i)];
            const auto& c1 = (*p)[size_t((i + 1) % 4)];
            double nx = c1.Y - c0.Y, ny = c0.X - c1.X;
            const double len = std::hypot(nx, ny);
            if (len == 0) continue;
            nx /= len;
            ny /= len;
            double aLow = 1e300, aHigh = -1e300, bLow = 1e300, bHigh = -1e300;
            for (const auto& c : a.Corners) {
                aLow = std::min(aLow, c.X * nx + c.Y * ny);
                aHigh = std::max(aHigh, c.X * nx + c.Y * ny);
            }
            for (const auto& c : b.Corners) {
                bLow = std::min(bLow, c.X * nx + c.Y * ny);
                bHigh = std::max(bHigh, c.X * nx + c.Y * ny);
            }
            least = std::min(least, std::min(aHigh, bHigh) - std::max(aLow, bLow));
        }
    return least;
}

// Angle labels turned along their spokes (CircleLabelsRotated) lie apart at every size as level
// ones do, counted either way round, flat or in 3-D: on a 200-pixel panel each of them, ten
// degrees apart, was written some 7 pixels over its neighbour ("0°" over "10°" and "350°"), and
// so up to 280 pixels, until a turned label asked the rule for crowded texts by its turned box.
void ExpectTurnedAngleLabelsApart(bool inside) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (int width = 200; width <= 520; width += 40)
        for (const bool clockwise : {false, true})
            for (const bool view3D : {false, true}) {
                SCOPED_TRACE(std::to_string(width) + " wide, labels " +
                             (inside ? "inside" : "outside") + (clockwise ? ", clockwise" : "") +
                             (view3D ? ", 3-D" : ", flat"));
                TComponent form{nullptr};
                const int height = width * 3 / 4;
                const TBareRecordedChart bare = NewBareRecordedChart(form, width, height);
                bare.Chart->SetView3D(view3D);
                TCustomPolarSeries* polar = AddPolar(pkPolar, form);
                bare.Chart->AddSeries(polar);
                polar->Marks()->SetVisible(false);
                for (int i = 0; i < 6; ++i) polar->AddXYPoint(i * 60, 100 + 50 * i);
                polar->SetCircleLabels(true);
                polar->SetCircleLabelsInside(inside);
                polar->SetCircleLabelsRotated(true);
                polar->SetClockWiseLabels(clockwise);
                polar->CircleLabelsFont()->SetColor(PolarTextColour);
                const std::vector<TRecordedText> labels = DrawnTextsIn(bare, PolarTextColour);
                ASSERT_GE(labels.size(), 4u);
                for (size_t a = 0; a < labels.size(); ++a) {
                    for (const TRecordedText::TCorner& c : labels[a].Corners)
                        EXPECT_TRUE(c.X >= -0.5 && c.Y >= -0.5 && c.X <= width + 0.5 &&
                                    c.Y <= height + 0.5)
                            << "\"" << labels[a].Text << "\" reaches " << c.X << ", " << c.Y;
                    // Inside, a turned label reads inward from its point: flat, every corner
                    // lies within the rim, on either half.
                    if (inside && !view3D)
                        for (const TRecordedText::TCorner& c : labels[a].Corners) {
                            const double dx = (c.X - polar->CircleXCenter) / polar->XRadius;
                            const double dy = (c.Y - polar->CircleYCenter) / polar->YRadius;
                            EXPECT_LE(std::hypot(dx, dy), 1.0 + 1.0 / polar->XRadius)
                                << "\"" << labels[a].Text << "\" out of the rim at " << c.X << ", "
                                << c.Y;
                        }
                    // Four pixels shared across, as for level labels.
                    for (size_t b = a + 1; b < labels.size(); ++b)
                        EXPECT_LE(TurnedOverlap(labels[a], labels[b]), 4.0)
                            << "\"" << labels[a].Text << "\" over \"" << labels[b].Text << "\"";
                }
            }
}

TEST(PolarScaleTextsTest, TurnedAngleLabelsOutsideTheRimLieApartAtEverySize) {
    ExpectTurnedAngleLabelsApart(false);
}

// Inside the rim, on panels of 200 to 280 pixels, the turned labels of the left half ("100°" ..
// "190°") reached up to 4 pixels past the panel's edge: a turned label hung outwards from its
// point whether it stood inside or outside the rim.
TEST(PolarScaleTextsTest, TurnedAngleLabelsInsideTheRimLieApartAtEverySize) {
    ExpectTurnedAngleLabelsApart(true);
}

}  // namespace
