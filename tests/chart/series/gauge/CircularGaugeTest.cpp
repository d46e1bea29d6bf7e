// The scaled gauges through the dial gauge: the scale's mark count and its cap, dial angles
// measured from Minimum, the range bands, the hand's length, the scale axis prepared once, the
// dial's round frame after Assign, and the dial from the gallery through the three editor forms
// and the stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/series/gauge/CircularGauge.h"
#include "chart/series/gauge/CircularGaugeEditor.h"
#include "chart/series/gauge/FramedBorder.h"
#include "chart/series/gauge/GaugeHand.h"
#include "chart/series/gauge/GaugeSeriesPointer.h"
#include "chart/series/kernels/GaugeScale.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/gauge/GaugeChartFixture.h"

namespace {

TEST(GaugeScaleTest, MarkCountsAndTheirCap) {
    struct Case {
        double minimum, maximum, increment;
        int count;
    };
    const Case cases[] = {
        {0, 100, 10, 11},     {0, 95, 10, 10},   {-50, 50, 25, 5}, {0, 0.3, 0.1, 4},
        {0, 100, 0, 0},       {20, 20, 10, 0},   {100, 0, 10, 0},  {0, 100, -10, 0},
        {0, 99980, 10, 9999}, {0, 99990, 10, 0}, {0, 1e9, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GaugeTickCount(c.minimum, c.maximum, c.increment), c.count)
            << c.minimum << ".." << c.maximum << " by " << c.increment;
}

TEST(GaugeScaleTest, DialAnglesStartAtMinimum) {
    EXPECT_DOUBLE_EQ(DialAngleOf(0, 0, 100, 300, 30), 30);
    EXPECT_DOUBLE_EQ(DialAngleOf(100, 0, 100, 300, 30), 330);
    // A scale from 50: its minimum at the start of the arc, its maximum at the end.
    EXPECT_DOUBLE_EQ(DialAngleOf(50, 50, 150, 300, 30), 30);
    EXPECT_DOUBLE_EQ(DialAngleOf(150, 50, 150, 300, 30), 330);
    EXPECT_DOUBLE_EQ(DialAngleOf(7, 20, 20, 300, 30), 30);
}

TEST(GaugePointerRangeTest, BandsUnderTwoDegreesDrawNothing) {
    TGaugePointerRange range;
    range.SetVertSize(5);
    const TRect r{0, 0, 200, 200};
    EXPECT_TRUE(range.ArcBandPoints(r, 10, 11.4).empty());
    // From 10 to 13 degrees: three outer points and three inner ones back.
    const auto& band = range.ArcBandPoints(r, 10, 13);
    ASSERT_EQ(band.size(), 6u);
    // Screen angle 100 degrees on the rim, radius 100 about (100, 100).
    const double rim = 100 * std::numbers::pi / 180;
    EXPECT_EQ(band[0], (TPoint{100 + int(std::lround(100 * std::cos(rim))),
                               100 + int(std::lround(100 * std::sin(rim)))}));
    // The inner edge lies inside the rim and draws in as the angle grows.
    const auto radius = [](TPoint p) { return std::hypot(p.X - 100, p.Y - 100); };
    EXPECT_LT(radius(band[3]), 100);
    EXPECT_LT(radius(band[3]), radius(band[5]));
}

TEST(GaugePointerRangeTest, BandsOfMoreThanATurnDrawOneTurn) {
    TGaugePointerRange range;
    const TRect r{0, 0, 200, 200};
    // Two points a degree, one turn at most, whichever way the band runs.
    EXPECT_EQ(range.ArcBandPoints(r, 30, 330).size(), 600u);
    EXPECT_EQ(range.ArcBandPoints(r, 0, 1e5).size(), 720u);
    EXPECT_EQ(range.ArcBandPoints(r, 1e5, -1e5).size(), 720u);
    // At negative angles the inner edge stays inside the outer one.
    for (const TPoint& p : range.ArcBandPoints(r, -5e8, -4e8))
        EXPECT_LE(std::hypot(p.X - 100, p.Y - 100), 101);
    EXPECT_TRUE(range.ArcBandPoints(r, 0, std::numeric_limits<double>::infinity()).empty());
    EXPECT_TRUE(range.ArcBandPoints(r, std::numeric_limits<double>::quiet_NaN(), 90).empty());
}

class CircularGaugeTest : public GaugeChartFixture {};

// The default ranges (green 0 to 70, red 80 to 100) on scales that cut them or spread them over
// far more than a turn: each band is drawn only where it meets the scale, two points a degree.
TEST_F(CircularGaugeTest, RangeBandsAreClippedToTheScaleAndBounded) {
    struct Case {
        double maximum, totalAngle;
        size_t red, green;  // points of each band's outline, 0 when it is not drawn
    };
    const Case cases[] = {
        {100, 300, 120, 420},  // both within the scale
        {50, 300, 0, 600},     // red beyond the scale, green cut at its end
        {0.001, 300, 0, 600},  // a tiny scale
        {100, 1e9, 720, 720},  // a scale of many turns
        {-100, 300, 0, 0},     // a reversed scale holds neither range
    };
    auto* dial = Add<TCircularGauge>();
    dial->Hand()->SetVisible(false);  // its polygon is filled with a gradient too
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maximum << " over " << c.totalAngle);
        dial->SetMaximum(c.maximum);
        dial->SetTotalAngle(c.totalAngle);
        Draw();
        std::vector<size_t> bands;
        for (const auto& polygon : Canvas->GradientPolygons) bands.push_back(polygon.size());
        std::vector<size_t> expected;
        for (size_t n : {c.red, c.green})
            if (n) expected.push_back(n);
        EXPECT_EQ(bands, expected);
        // Every point of a band lies within the chart.
        for (const auto& polygon : Canvas->GradientPolygons)
            for (const TPoint& p : polygon) {
                EXPECT_GE(p.X, ChartRect.Left);
                EXPECT_LE(p.X, ChartRect.Right);
                EXPECT_GE(p.Y, ChartRect.Top);
                EXPECT_LE(p.Y, ChartRect.Bottom);
            }
    }
}

// A stored angle of any size (a file may hold one) paints promptly: the scale's labels turn by
// its remainder within one turn, and the paint never counts the turns.
TEST_F(CircularGaugeTest, AnyStoredAnglePaintsWithinOneTurn) {
    struct Case {
        double totalAngle, rotationAngle;
    };
    const Case cases[] = {{1e12, 0}, {1e300, 0}, {-1e300, 0}, {300, -1e12}, {300, 1e300}};
    auto* dial = Add<TCircularGauge>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.totalAngle << " turned " << c.rotationAngle);
        dial->SetTotalAngle(c.totalAngle);
        dial->SetRotationAngle(c.rotationAngle);
        Draw();
        EXPECT_FALSE(Canvas->RotatedTexts.empty());
        for (const auto& text : Canvas->RotatedTexts) EXPECT_LT(std::abs(text.Angle), 360);
    }
}

TEST_F(CircularGaugeTest, DefaultsOfTheDial) {
    auto* dial = Add<TCircularGauge>();
    EXPECT_DOUBLE_EQ(dial->StartAngle(), 30);
    EXPECT_TRUE(dial->Frame()->Circled());
    EXPECT_EQ(dial->MinorTickDistance(), 3);
    EXPECT_EQ(dial->Hand()->Distance(), 30);
    EXPECT_EQ(dial->Hand()->Offset(), 80);
    EXPECT_EQ(dial->RedLine()->StartValue(), 80);
    EXPECT_EQ(dial->GreenLine()->EndValue(), 70);
    EXPECT_EQ(dial->Palette().size(), 24u);
    EXPECT_EQ(dial->Ticks()->Pen()->Color(), 0x646464);
    EXPECT_FALSE(dial->UsesAxes());
    // The scale axis: the gauge's look, no title caption, steps of 10.
    TChartAxis& axis = *Chart->BottomAxis();
    EXPECT_EQ(axis.Title()->Caption(), "");
    EXPECT_DOUBLE_EQ(axis.Increment(), 10);
    EXPECT_EQ(axis.LabelsFont()->Name(), "Arial");
    EXPECT_EQ(axis.LabelsFont()->Size(), 10);
    // A full circle starts and ends straight down.
    dial->SetTotalAngle(360);
    EXPECT_DOUBLE_EQ(dial->ValueAngle(dial->Minimum()), 0);
    EXPECT_DOUBLE_EQ(dial->ValueAngle(dial->Maximum()), 360);
}

TEST_F(CircularGaugeTest, ScaleAxisIsPreparedOnlyOnce) {
    auto* dial = Add<TCircularGauge>();
    EXPECT_TRUE(dial->ScalePrepared());
    Chart->BottomAxis()->LabelsFont()->SetName("Courier New");
    Chart->RemoveSeries(dial);
    Chart->AddSeries(dial);
    EXPECT_EQ(Chart->BottomAxis()->LabelsFont()->Name(), "Courier New");
}

TEST_F(CircularGaugeTest, TicksAndLabelsFollowTheRange) {
    auto* dial = Add<TCircularGauge>();
    dial->RedLine()->SetVisible(false);
    dial->GreenLine()->SetVisible(false);
    dial->Hand()->SetVisible(false);
    dial->Center()->SetVisible(false);
    dial->EndPoint()->SetVisible(false);
    // The frame, the face and the minor ticks are ellipses; without minor ticks, only the first.
    dial->MinorTicks()->SetVisible(false);
    Draw();
    const size_t withoutMinorTicks = CallsOf("Ellipse").size();
    dial->MinorTicks()->SetVisible(true);
    Draw();
    // Three minor ticks in each of the ten steps.
    EXPECT_EQ(CallsOf("Ellipse").size(), withoutMinorTicks + 30);
    // 0, 10 .. 100: eleven ticks and labels.
    EXPECT_EQ(CallsOf("Polygon").size(), 11u);
    ASSERT_EQ(Canvas->RotatedTexts.size(), 11u);
    EXPECT_EQ(Canvas->RotatedTexts.front().Text, "0");
    EXPECT_EQ(Canvas->RotatedTexts.back().Text, "100");

    // An empty range: no ticks, labels or minor ticks.
    dial->SetMaximum(0);
    Draw();
    EXPECT_TRUE(CallsOf("Polygon").empty());
    EXPECT_TRUE(Canvas->RotatedTexts.empty());
    EXPECT_EQ(CallsOf("Ellipse").size(), withoutMinorTicks);

    // A range of a billion by tens is not drawn mark by mark.
    dial->SetMaximum(1e9);
    Draw();
    EXPECT_TRUE(CallsOf("Polygon").empty());

    // From 50 to 150 the first label sits where the arc starts.
    dial->SetMinimum(50);
    dial->SetMaximum(150);
    Draw();
    ASSERT_EQ(Canvas->RotatedTexts.size(), 11u);
    EXPECT_EQ(Canvas->RotatedTexts.front().Text, "50");
    // Rotated by 90 - F, F the screen angle (the start angle less 90).
    EXPECT_DOUBLE_EQ(Canvas->RotatedTexts.front().Angle, 90 - (30 - 90));
}

// A full turn puts Maximum where Minimum is: at TotalAngle 360 only one of "0" and "100" is
// written at the bottom of the dial, upright or turned.
TEST_F(CircularGaugeTest, AFullTurnWritesNoLabelOverAnother) {
    auto* dial = Add<TCircularGauge>();
    dial->SetTotalAngle(360);
    for (bool rotated : {true, false}) {
        SCOPED_TRACE(rotated ? "turned labels" : "upright labels");
        dial->SetRotateLabels(rotated);
        Draw();
        std::vector<std::string> texts;
        if (rotated) {
            // Turned labels at one angle lie on one spoke.
            std::vector<double> angles;
            for (const auto& t : Canvas->RotatedTexts) {
                texts.push_back(t.Text);
                angles.push_back(std::fmod(t.Angle + 720, 360.0));
            }
            std::sort(angles.begin(), angles.end());
            EXPECT_TRUE(std::adjacent_find(angles.begin(), angles.end()) == angles.end())
                << "two labels turned alike on one spoke";
        } else {
            std::vector<std::vector<int>> places;
            for (const TCanvas3DCall& c : CallsOf("Text"))
                if (c.Text != "Axis Title %") {
                    texts.push_back(c.Text);
                    places.push_back({c.Args[0], c.Args[1]});
                }
            // "0" and "100" start a pixel or two apart at most: one over the other.
            for (size_t i = 0; i < places.size(); ++i)
                for (size_t j = i + 1; j < places.size(); ++j)
                    EXPECT_FALSE(std::abs(places[i][0] - places[j][0]) < 8 &&
                                 std::abs(places[i][1] - places[j][1]) < 8)
                        << texts[i] << " and " << texts[j];
        }
        EXPECT_FALSE(texts.empty());
    }
}

// A frame shadow takes its size off one side of the gauge and the dial moves by half of it: the
// centre cap moves with it and stays on the hand's pivot.
TEST_F(CircularGaugeTest, TheCentreCapSitsOnTheHandsPivot) {
    auto* dial = Add<TCircularGauge>();
    dial->MinorTicks()->SetVisible(false);
    dial->EndPoint()->SetVisible(false);
    dial->Center()->SetSize(7);
    dial->Center()->Shadow()->SetVisible(false);
    dial->Center()->Gradient()->SetVisible(false);
    dial->Center()->Brush()->SetColor(clFuchsia);
    for (int shadow : {0, 40, -40}) {
        SCOPED_TRACE(shadow);
        dial->Frame()->Shadow()->SetVisible(shadow != 0);
        dial->Frame()->Shadow()->SetHorizSize(shadow);
        Draw();
        const TRect& face = dial->FaceRect();
        const TPoint pivot{(face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2};
        int caps = 0;
        for (const TCanvas3DCall& c : CallsOf("Ellipse")) {
            if (c.BrushColor != clFuchsia) continue;
            ++caps;
            EXPECT_NEAR((c.Args[0] + c.Args[2]) / 2, pivot.X, 1);
            EXPECT_NEAR((c.Args[1] + c.Args[3]) / 2, pivot.Y, 1);
        }
        EXPECT_EQ(caps, 1);
    }
}

// A dial turned a whole turn is the same dial: its upright labels, inside or outside the scale,
// stand where those of the dial not turned stand.
TEST_F(CircularGaugeTest, UprightLabelsOfADialTurnedAWholeTurnStandInTheSamePlaces) {
    auto* dial = Add<TCircularGauge>();
    dial->SetRotateLabels(false);
    auto labels = [&] {
        std::vector<std::vector<int>> at;
        for (const TCanvas3DCall& c : CallsOf("Text"))
            if (!c.Text.empty() && c.Text.find_first_not_of("0123456789") == std::string::npos)
                at.push_back(c.Args);
        return at;
    };
    for (bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "inside" : "outside");
        dial->SetLabelsInside(inside);
        dial->SetRotationAngle(0);
        Draw();
        const std::vector<std::vector<int>> unturned = labels();
        ASSERT_EQ(unturned.size(), 11u);
        for (double turn : {360.0, -360.0}) {
            dial->SetRotationAngle(turn);
            Draw();
            EXPECT_EQ(labels(), unturned) << turn;
        }
    }
}

// A label the chart's label event makes empty is not drawn, and the labels after it keep their
// own place in the count the event is told.
TEST_F(CircularGaugeTest, AnEmptiedLabelIsSkippedButCounted) {
    Add<TCircularGauge>();
    std::vector<int> told;
    Chart->OnGetAxisLabel = [&](TChartAxis&, TChartSeries* series, int index, std::string& text) {
        if (series) return;
        told.push_back(index);
        if (index % 2 == 1) text.clear();
    };
    Draw();
    Chart->OnGetAxisLabel = nullptr;
    EXPECT_EQ(told, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    std::vector<std::string> drawn;
    for (const auto& text : Canvas->RotatedTexts) drawn.push_back(text.Text);
    EXPECT_EQ(drawn, (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));
}

// A value beyond the scale leaves the hand at the scale's end, as the linear gauge's bar stops
// at its strip's end: never pointing at a mark of the scale that reads another value. Turned by
// the value's own angle, on the default dial (0 to 100 over 300 degrees) a value of 200 would
// turn the hand 600 degrees, a turn and 240 degrees, onto the mark of 80, and -100 onto that
// of 20.
TEST_F(CircularGaugeTest, AValueBeyondTheScaleLeavesTheHandAtItsEnd) {
    auto* dial = Add<TCircularGauge>();
    dial->Hand()->Gradient()->SetVisible(false);
    dial->Hand()->Shadow()->SetVisible(false);
    dial->Hand()->Brush()->SetColor(clFuchsia);
    auto handAt = [&](double value) {
        dial->SetValue(value);
        Draw();
        std::vector<std::vector<int>> hands;
        for (const TCanvas3DCall& c : CallsOf("Polygon"))
            if (c.BrushColor == clFuchsia) hands.push_back(c.Args);
        EXPECT_EQ(hands.size(), 1u) << "value " << value;
        return hands.empty() ? std::vector<int>{} : hands.front();
    };
    const std::vector<int> atMaximum = handAt(100);
    const std::vector<int> atMinimum = handAt(0);
    EXPECT_EQ(handAt(200), atMaximum);
    EXPECT_EQ(handAt(-100), atMinimum);
    EXPECT_EQ(handAt(1e6), atMaximum);
}

TEST_F(CircularGaugeTest, HandOfDistanceHundredIsOnePixelLong) {
    auto* dial = Add<TCircularGauge>();
    Draw();
    const TPoint c = dial->DialCenter();
    dial->Hand()->SetDistance(100);
    dial->Hand()->SetOffset(0);
    // Straight down (dial angle 0) the tip is one pixel below the centre.
    const auto hand = dial->HandPolygon(0, 0, 0);
    EXPECT_EQ(hand[3], (TPoint{c.X, c.Y + 1}));
    EXPECT_EQ(hand[0], (TPoint{c.X + 5, c.Y}));
    EXPECT_EQ(hand[1], (TPoint{c.X - 5, c.Y}));
    // At the default distance the tip reaches 70 % of the smaller radius less the ticks.
    dial->Hand()->SetDistance(30);
    const int reach = dial->HandReach(70);
    EXPECT_NEAR(reach, 0.7 * (std::min(dial->XRadius(), dial->YRadius()) - 10), 0.5);
    EXPECT_EQ(dial->HandPolygon(0, 0, 0)[3], (TPoint{c.X, c.Y + reach}));
}

TEST_F(CircularGaugeTest, SameValueRepaintsNothingAndAssignKeepsTheFrameAsShown) {
    auto* dial = Add<TCircularGauge>();
    int changes = 0;
    dial->OnChange = [&](TObject*) { ++changes; };
    dial->SetValue(55);
    const int repaints = Chart->Invalidations;
    dial->SetValue(55);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Chart->Invalidations, repaints);

    TCircularGauge source(nullptr);
    source.Frame()->SetCircled(false);
    source.SetTotalAngle(180);
    source.SetMinimum(-20);
    source.Hand()->SetDistance(10);
    dial->Assign(&source);
    EXPECT_FALSE(dial->Frame()->Circled());  // the user's square frame comes along
    source.Frame()->SetCircled(true);
    dial->Assign(&source);
    EXPECT_TRUE(dial->Frame()->Circled());
    EXPECT_DOUBLE_EQ(dial->TotalAngle(), 180);
    EXPECT_DOUBLE_EQ(dial->Minimum(), -20);
    EXPECT_EQ(dial->Hand()->Distance(), 10);
}

class CircularGaugeGalleryTest : public ::testing::Test {
protected:
    TSeriesLibraryStartup Library;
};

TEST_F(CircularGaugeGalleryTest, EachEditorLoadsWithoutChangingTheChart) {
    const TTeeSeriesType* entry = FindGalleryEntry("Circular\rGauge");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->PageText, "Gauges");
    for (const char* editor :
         {"TNumericGaugeEditor", "TLinearGaugeEditor", "TCircularGaugeEditor"}) {
        SCOPED_TRACE(editor);
        TGalleryRoundTrip trip(*entry);
        trip.Draw();
        const std::string before = ChartSnapshot(*trip.Chart);
        auto* form = CreateAs<TForm>(GetClass(editor), &trip.Window);
        form->SetBorderStyle(bsNone);
        form->SetTagObject(trip.Series);
        form->SetParent(trip.Host);
        trip.Window.Show();
        form->Show();
        EXPECT_EQ(ChartSnapshot(*trip.Chart), before);
    }
}

TEST_F(CircularGaugeGalleryTest, DialEditedThroughItsFormStreamsBackEqual) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Circular\rGauge"));
    auto* form = dynamic_cast<TCircularGaugeEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    auto* dial = form->Dial();
    ASSERT_EQ(dial, trip.Series);
    EXPECT_FALSE(form->BHand->Visible());
    EXPECT_TRUE(form->BDialHand->Visible());
    form->ETotalAngle->SetText("240");
    EXPECT_DOUBLE_EQ(dial->TotalAngle(), 240);
    form->EHandDistance->SetText("15");
    EXPECT_EQ(dial->Hand()->Distance(), 15);
    form->CBRotateLabels->SetChecked(false);
    EXPECT_FALSE(dial->RotateLabels());
    form->EMaximum->SetText("250");
    form->EMaximum->SetText("lots");
    EXPECT_DOUBLE_EQ(dial->Maximum(), 250);
    form->Green.EEnd->SetText("120");
    EXPECT_DOUBLE_EQ(dial->GreenLine()->EndValue(), 120);
    form->Red.CBVisible->SetChecked(false);
    EXPECT_FALSE(dial->RedLine()->Visible());
    dial->SetValue(101.25);
    dial->Frame()->SetWidth(15);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

}  // namespace
