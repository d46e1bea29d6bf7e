// The wind rose and the clock: compass and hour labels, the hands' angles, the clock ticking on
// an injected clock and hiding the axes of its chart while it is there, and both series from the
// gallery through their forms and the stream.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "chart/engine/panel/Chart.h"
#include "chart/export/ChartStream.h"
#include "chart/series/kernels/PolarLabels.h"
#include "chart/series/polar/ClockEditor.h"
#include "chart/series/polar/ClockSeries.h"
#include "chart/series/polar/PolarBarSeries.h"
#include "chart/series/polar/PolarSeries.h"
#include "chart/series/polar/RadarSeries.h"
#include "chart/series/polar/WindRoseEditor.h"
#include "chart/series/polar/WindRoseSeries.h"
#include "platform/classes/PropAccess.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Timer.h"
#include "tests/chart/series/GalleryRoundTrip.h"

namespace {

// Each polar-style class publishes its own share of the polar settings: the radar none of the
// free angles' ones, the wind rose no clockwise labels or margin, the clock no settings of points.
TEST(PolarFamilyPublishingTest, EachClassPublishesItsOwnSet) {
    const char* const names[] = {
        "AngleIncrement", "AngleValues",  "CircleLabels", "CircleLabelsInside", "ClockWiseLabels",
        "CloseCircle",    "LabelsMargin", "Pointer",      "RadiusIncrement",    "RadiusValues",
        "RotationAngle",  "Transparency", "TreatNulls"};
    struct Case {
        TClass cls;
        const char* published;  // one letter per name above: y published, n not
    };
    const Case cases[] = {
        {&TPolarSeries::StaticClass(), "yyyyyyyyyyyyy"},
        {&TPolarBarSeries::StaticClass(), "yyyyyyyyyyyyy"},
        {&TRadarSeries::StaticClass(), "nnynnyyyyynyn"},
        {&TWindRoseSeries::StaticClass(), "yyyynynyyyyyy"},
        {&TClockSeries::StaticClass(), "nnyynnnnnnyyn"},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(GetPropInfo(c.cls, names[i]) != nullptr, c.published[i] == 'y')
                << c.cls->ClassName() << "." << names[i];
}

// What is not published is not streamed either: read back from the text of the chart's stream.
TEST(PolarFamilyPublishingTest, WithdrawnSettingsStayOutOfTheStream) {
    TSeriesLibraryStartup library;
    TComponent owner(nullptr);
    auto* chart = new TChart(&owner);
    auto* rose = new TWindRoseSeries(&owner);
    rose->SetName("Rose");
    chart->AddSeries(rose);
    rose->SetLabelsMargin(9);
    rose->SetMirrorAngles(true);
    TMemoryStream s;
    WriteChartStream(*chart, s, true, true);
    const std::string text(static_cast<const char*>(s.Memory()), size_t(s.Size()));
    EXPECT_NE(text.find("MirrorAngles"), std::string::npos) << text;
    EXPECT_EQ(text.find("LabelsMargin"), std::string::npos) << text;
}

TEST(PolarLabelsTest, CompassPointsAndHours) {
    struct RoseCase {
        double angle;
        const char* label;
    };
    const RoseCase roses[] = {{0, "N"},      {360, "N"},     {22.5, "NNW"}, {20, ""},
                              {90, "W"},     {180, "S"},     {270, "E"},    {345, "NNNE"},
                              {67.5, "WNW"}, {15.4, "NNNW"}, {337.5, "NNE"}};
    for (const RoseCase& c : roses) EXPECT_EQ(WindRoseLabel(c.angle), c.label) << c.angle;
    struct ClockCase {
        double angle;
        bool roman;
        const char* label;
    };
    const ClockCase hours[] = {{0, true, "XII"}, {330, true, "I"},  {270, true, "III"},
                               {0, false, "12"}, {330, false, "1"}, {180, false, "6"}};
    for (const ClockCase& c : hours) EXPECT_EQ(ClockLabel(c.angle, c.roman), c.label) << c.angle;
}

TEST(PolarLabelsTest, HandAngles) {
    EXPECT_DOUBLE_EQ(ClockHandAngles(3, 0, 0, 0).Hours, 270);
    EXPECT_DOUBLE_EQ(ClockHandAngles(15, 0, 0, 0).Hours + 360, ClockHandAngles(3, 0, 0, 0).Hours);
    EXPECT_DOUBLE_EQ(ClockHandAngles(12, 0, 0, 0).Hours, 0);
    EXPECT_DOUBLE_EQ(ClockHandAngles(0, 15, 0, 0).Minutes, 270);
    EXPECT_DOUBLE_EQ(ClockHandAngles(0, 0, 30, 500).Seconds, 360 - 30.5 * 6);
}

// A chart that counts the repaints it is asked for.
class TCountingChart : public TChart {
public:
    using TChart::TChart;
    void Invalidate() override {
        ++Invalidations;
        TChart::Invalidate();
    }
    int Invalidations = 0;
};

class WindRoseClockTest : public ::testing::Test {
protected:
    TSeriesLibraryStartup Library;
};

TEST_F(WindRoseClockTest, ClockTicksEverySecondAndHidesTheAxes) {
    TManualClock clock;
    TComponent owner(nullptr);
    auto* chart = new TCountingChart(&owner);
    auto* series = new TClockSeries(&owner);
    TDateTime shown = EncodeTime(3, 0, 0, 0);
    series->OnGetTime = [&](TClockSeries&, TDateTime& time) { time = shown; };
    ASSERT_TRUE(chart->AxisVisible());
    chart->AddSeries(series);
    EXPECT_FALSE(chart->AxisVisible());
    EXPECT_DOUBLE_EQ(series->AngleIncrement(), 30);
    TBitmap target(300, 300);
    chart->Draw(target.Canvas(), TRect{0, 0, 300, 300});
    // At 3:00 the hour hand points right.
    const TPoint end = series->HandEnd(ClockHandAngles(3, 0, 0, 0).Hours, 1.3);
    EXPECT_GT(end.X, series->CircleXCenter);
    EXPECT_EQ(end.Y, series->CircleYCenter);
    const int before = chart->Invalidations;
    clock.Advance(999);
    EXPECT_EQ(chart->Invalidations, before);
    clock.Advance(1);
    EXPECT_EQ(chart->Invalidations, before + 1);
    clock.Advance(2000);
    EXPECT_EQ(chart->Invalidations, before + 3);
    EXPECT_EQ(series->LegendItemText(0, ltsPlain), FormatDateTime("hh:nn:ss", shown));
    chart->RemoveSeries(series);
    EXPECT_TRUE(chart->AxisVisible());
    TObject::Free(series);
}

TEST_F(WindRoseClockTest, WindRoseMirrorsItsLabelsOrAngles) {
    TComponent owner(nullptr);
    auto* rose = new TWindRoseSeries(&owner);
    EXPECT_EQ(rose->AngleLabelText(0, 90), "W");
    rose->SetMirrorLabels(true);
    EXPECT_EQ(rose->AngleLabelText(0, 90), "E");
    rose->AddXYPoint(30, 5);
    EXPECT_EQ(rose->XValueAt(0), 30);
    rose->SetMirrorAngles(true);
    EXPECT_EQ(rose->XValueAt(0), 330);
}

TEST_F(WindRoseClockTest, BothThroughTheirForms) {
    {
        TGalleryRoundTrip trip(*FindGalleryEntry("Wind Rose"));
        auto* rose = static_cast<TWindRoseSeries*>(trip.Series);
        trip.Draw();
        auto* form = dynamic_cast<TWindRoseEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->CBClockWise->Visible());
        EXPECT_TRUE(form->EAngleInc->Visible());
        form->CBMirrorAngles->SetChecked(true);
        EXPECT_TRUE(rose->MirrorAngles());
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
    {
        TManualClock clock;
        TGalleryRoundTrip trip(*FindGalleryEntry("Clock"));
        auto* series = static_cast<TClockSeries*>(trip.Series);
        series->OnGetTime = [](TClockSeries&, TDateTime& time) { time = EncodeTime(10, 8, 0, 0); };
        trip.Draw();
        auto* form = dynamic_cast<TClockEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->CBColorEach->Visible());
        EXPECT_TRUE(form->CBRoman->Checked());
        form->CBRoman->SetChecked(false);
        EXPECT_EQ(series->Style(), cssDecimal);
        EXPECT_EQ(series->AngleLabelText(0, 0), "12");
        clock.Advance(1000);
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
}

}  // namespace
