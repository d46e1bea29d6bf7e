// The polar, radar and polar bar series: radii and angles on the screen for linear, logarithmic
// and inverted radius axes, angle label texts, the radar's spokes shared by its series, nulls and
// the closing line, the caps on the web's loops, and each series as the program meets it (from
// the gallery, drawn, edited through its form and streamed back).
//
// The chart of PriceChartFixture draws into 100 .. 700 across and 20 .. 280 down: the circle's
// centre is (400, 150), its radii 300 across and 130 down.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisGridPen.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/kernels/PolarScale.h"
#include "chart/series/polar/PolarBarSeries.h"
#include "chart/series/polar/PolarSeries.h"
#include "chart/series/polar/PolarSeriesEditor.h"
#include "chart/series/polar/RadarSeries.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/series/AccessKeyTyping.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/PriceChartFixture.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/platform/ui/UserInput.h"

namespace {

class PolarChartTest : public PriceChartFixture {};

// The web (its spokes in the bottom axis' grid colour) goes under the points with the axes
// behind; a rotated perspective view whose depth faces the viewer turns that round.
TEST_F(PolarChartTest, WebBehindOrInFrontOfThePoints) {
    auto* polar = Add<TPolarSeries>();
    polar->SetSeriesColor(clRed);
    polar->Pointer()->SetVisible(false);
    for (double a : {0.0, 90.0, 180.0}) polar->AddXYPoint(a, 100);
    Chart->BottomAxis()->Grid()->SetVisible(true);
    Chart->BottomAxis()->Grid()->SetColor(clLime);
    Chart->SetAxisBehind(true);
    struct Case {
        bool view3D, orthogonal;
        int rotation;
        bool webFirst;
    };
    const Case cases[] = {
        {false, true, 345, true},
        {true, true, 345, true},
        {true, false, 345, false},
        {true, false, 180, true},  // seen from behind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view3D << c.orthogonal << " " << c.rotation);
        Chart->SetView3D(c.view3D);
        Chart->View3DOptions()->SetOrthogonal(c.orthogonal);
        Chart->View3DOptions()->SetRotation(c.rotation);
        Draw();
        int web = -1, line = -1, k = 0;
        for (const TCanvas3DCall& call : Canvas->Calls()) {
            if (call.Op == "LineTo" || call.Op == "Polyline") {
                if (call.PenColor == clLime && web < 0) web = k;
                if (call.PenColor == clRed && line < 0) line = k;
            }
            ++k;
        }
        ASSERT_GE(web, 0);
        ASSERT_GE(line, 0);
        EXPECT_EQ(web < line, c.webFirst);
    }
}

// With the axes in front the last polar series draws the web over the points. A later series
// hidden by its legend check box (clicked) draws nothing, and the web stays on the screen: its
// spokes in the bottom axis' grid colour.
TEST(PolarWebTest, HidingALaterSeriesInTheLegendKeepsTheWeb) {
    TSeriesLibraryStartup library;
    TForm form(nullptr);
    form.SetBounds(0, 0, 500, 400);
    auto* chart = new TChart(&form);
    chart->SetParent(&form);
    chart->SetAlign(alClient);
    chart->SetView3D(false);
    chart->SetAxisBehind(false);
    chart->Legend()->SetCheckBoxes(true);
    chart->BottomAxis()->Grid()->SetVisible(true);
    chart->BottomAxis()->Grid()->SetColor(clLime);
    for (TColor colour : {clRed, clBlue}) {
        auto* polar = new TPolarSeries(&form);
        chart->AddSeries(polar);
        polar->SetSeriesColor(colour);
        for (double a : {0.0, 90.0, 180.0, 270.0}) polar->AddXYPoint(a, 100);
    }
    form.Show();
    // Pixels of the colour in the plot, beside the legend.
    auto shown = [&](TColor colour) {
        const QImage image = chart->Widget()->grab().toImage();
        const QColor wanted(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        const TRect plot = chart->ChartRect();
        int count = 0;
        for (int y = plot.Top; y < plot.Bottom; ++y)
            for (int x = plot.Left; x < plot.Right; ++x) count += image.pixelColor(x, y) == wanted;
        return count;
    };
    const int web = shown(clLime);
    ASSERT_GT(web, 100);
    ASSERT_GT(shown(clBlue), 0);
    const TLegendItem* second = chart->Legend()->Items().Find(1);
    ASSERT_NE(second, nullptr);
    const TRect box = second->SymbolRect();
    TUserInput().Click(chart, QPoint((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2));
    EXPECT_EQ(shown(clBlue), 0) << "the second series is hidden";
    EXPECT_GT(shown(clLime), web / 2);
    form.Hide();
}

// A NaN or infinite angle or radius has no place on the circle: the radius scale is that of the
// other points, and nothing is drawn off the chart for it.
TEST_F(PolarChartTest, NonFinitePointsAreLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Chart->LeftAxis()->SetAutomatic(true);
    auto* polar = Add<TPolarSeries>();
    polar->AddXYPoint(0, 100);
    polar->AddXYPoint(90, nan);
    polar->AddXYPoint(180, 50);
    polar->AddXYPoint(270, inf);
    polar->AddXYPoint(nan, 80);
    polar->AddXYPoint(-inf, 70);
    EXPECT_EQ(polar->GetMaxYValue(), 100);
    EXPECT_EQ(polar->GetMinYValue(), 50);
    EXPECT_EQ(polar->GetMaxXValue(), 270);
    EXPECT_EQ(polar->GetMinXValue(), 0);
    ASSERT_NO_THROW(DrawPoints(*polar));
    EXPECT_TRUE(std::isfinite(Chart->LeftAxis()->Maximum()));
    // The line joins the two finite points (and closes back), every end on the circle's area.
    const std::vector<TCanvas3DCall> lines = CallsOf("LineTo");
    EXPECT_FALSE(lines.empty());
    for (const TCanvas3DCall& c : lines) {
        EXPECT_GE(c.Args[0], 100);
        EXPECT_LE(c.Args[0], 700);
        EXPECT_GE(c.Args[1], 20);
        EXPECT_LE(c.Args[1], 280);
    }
    EXPECT_EQ(polar->ValueIndexAt(0, 0), -1);
}

struct PolarPointCase {
    double angle;
    double radius;
    int x;
    int y;
};

struct RadiusAxisCase {
    const char* name;
    double minimum;
    double maximum;
    bool logarithmic;
    bool inverted;
    std::vector<PolarPointCase> points;
};

TEST_F(PolarChartTest, PointsOnLinearLogarithmicAndInvertedAxes) {
    const RadiusAxisCase cases[] = {
        {"linear",
         0,
         260,
         false,
         false,
         {{0, 130, 550, 150},
          {90, 260, 400, 20},
          {180, 52, 340, 150},
          {270, 0, 400, 150},
          {45, -10, 400, 150}}},
        {"inverted",
         0,
         260,
         false,
         true,
         {{0, 130, 550, 150}, {0, 260, 400, 150}, {0, 0, 700, 150}}},
        {"logarithmic",
         1,
         1000,
         true,
         false,
         {{0, 10, 500, 150}, {90, 100, 400, 63}, {0, 1, 400, 150}, {0, 0.5, 400, 150}}},
        {"logarithmic inverted", 1, 1000, true, true, {{0, 10, 600, 150}, {0, 1000, 400, 150}}},
    };
    auto* series = Add<TPolarSeries>();
    for (const RadiusAxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        series->Clear();
        for (const PolarPointCase& p : c.points) series->AddXYPoint(p.angle, p.radius);
        Chart->LeftAxis()->SetLogarithmic(c.logarithmic);
        Chart->LeftAxis()->SetLimits(c.minimum, c.maximum);
        Chart->LeftAxis()->SetInverted(c.inverted);
        Draw();
        ASSERT_EQ(series->XRadius, 300);
        ASSERT_EQ(series->YRadius, 130);
        // The X list is ordered by angle; look each case up by its values.
        for (const PolarPointCase& p : c.points) {
            int found = -1;
            for (int i = 0; i < series->Count(); ++i)
                if (series->XValues()[i] == p.angle && series->YValues()[i] == p.radius) found = i;
            ASSERT_GE(found, 0);
            EXPECT_EQ(series->PointXPixel(found), p.x) << p.angle << " " << p.radius;
            EXPECT_EQ(series->PointYPixel(found), p.y) << p.angle << " " << p.radius;
        }
    }
}

TEST_F(PolarChartTest, AnglesTurnWithTheRotation) {
    auto* series = Add<TPolarSeries>();
    series->AddXYPoint(0, 260);
    Draw();
    struct Case {
        int rotation;
        double angle;
        int x, y;
    };
    const Case cases[] = {{0, 0, 700, 150},  {0, 90, 400, 20},   {0, 180, 100, 150},
                          {90, 0, 400, 20},  {90, 90, 100, 150}, {0, 60, 550, 37},
                          {-90, 0, 400, 280}};
    for (const Case& c : cases) {
        series->SetRotationAngle(c.rotation);
        int x = 0, y = 0;
        series->AngleToPointDegrees(c.angle, 300, 130, x, y);
        EXPECT_EQ(x, c.x) << c.rotation << " " << c.angle;
        EXPECT_EQ(y, c.y) << c.rotation << " " << c.angle;
    }
}

TEST(PolarScaleTest, AngleLabelTexts) {
    struct Case {
        double angle;
        bool clockwise;
        const char* text;
    };
    const Case cases[] = {{0, false, "0\u00B0"},
                          {360, false, "0\u00B0"},
                          {90, true, "270\u00B0"},
                          {0, true, "0\u00B0"},
                          {22.5, false, "22.5\u00B0"}};
    for (const Case& c : cases)
        EXPECT_EQ(PolarAngleText(c.angle, c.clockwise), c.text) << c.angle << c.clockwise;
    // A radius axis without range puts everything at the centre.
    EXPECT_EQ(PolarRadiusPixels(300, 7, {5, 5, false, false}), 0);
    EXPECT_EQ(PolarRadiusPixels(300, 7, {5, 5, false, true}), 0);
    EXPECT_EQ(PolarStepCount(90), 4);
    EXPECT_EQ(PolarStepCount(0), 36);  // no increment: every 10 degrees
    EXPECT_EQ(PolarStepCount(1e-9), MaxPolarSteps);
}

TEST_F(PolarChartTest, LabelOf360ReadsAsZeroAnd370As10) {
    auto* series = Add<TPolarSeries>();
    series->AddXYPoint(0, 100);
    series->SetCircleLabels(true);
    std::vector<std::string> texts;
    series->OnGetCircleLabel = [&](TCustomPolarSeries&, double, int, std::string& text) {
        texts.push_back(text);
    };
    EXPECT_EQ(series->AngleLabelText(0, 360), series->AngleLabelText(0, 0));
    Chart->BottomAxis()->SetIncrement(90);
    Draw();
    EXPECT_EQ(texts, (std::vector<std::string>{"0\u00B0", "90\u00B0", "180\u00B0", "270\u00B0"}));
}

TEST_F(PolarChartTest, RadarSeriesShareTheSpokesOfTheLongest) {
    auto* three = Add<TRadarSeries>();
    auto* five = Add<TRadarSeries>();
    for (int i = 0; i < 3; ++i) three->AddValue(10 * (i + 1));
    for (int i = 0; i < 5; ++i) five->AddValue(10 * (i + 1), i == 1 ? "Two" : "");
    Draw();
    for (TRadarSeries* s : {three, five}) {
        EXPECT_EQ(s->RingSides(), 5);
        EXPECT_DOUBLE_EQ(s->AngleIncrement(), 72);
        EXPECT_EQ(s->RotationAngle(), 90);
    }
    EXPECT_DOUBLE_EQ(three->XValueAt(2), 144);
    // The first radar of the chart draws the web: five spokes, the first one upwards.
    EXPECT_EQ(three->SpokeCount, 5);
    EXPECT_EQ(five->SpokeCount, 0);
    EXPECT_EQ(five->AngleLabelText(1, 72), "Two");
    EXPECT_EQ(five->AngleLabelText(2, 144), "2");
    // The first point of a radar lies straight above the centre.
    EXPECT_EQ(three->PointXPixel(0), 400);
    EXPECT_LT(three->PointYPixel(0), 150);
}

TEST_F(PolarChartTest, SpokesAndLabelsStopAtTheCap) {
    auto* series = Add<TPolarSeries>();
    series->AddXYPoint(0, 100);
    series->SetCircleLabels(true);
    int labels = 0;
    series->OnGetCircleLabel = [&](TCustomPolarSeries&, double, int, std::string&) { ++labels; };
    Chart->BottomAxis()->SetIncrement(1e-6);
    Draw();
    EXPECT_EQ(series->SpokeCount, MaxPolarSteps);
    EXPECT_EQ(labels, MaxPolarSteps);
}

TEST_F(PolarChartTest, NullsAndTheClosingLine) {
    struct Case {
        TTreatNullsStyle nulls;
        std::vector<std::string> lines;
    };
    // Points at 0, 90, 180 (null) and 270 degrees, radius 130: (550, 150), (400, 85), -,
    // (400, 215).
    const Case cases[] = {
        {tnSkip, {"LineTo 400 85", "LineTo 400 215", "LineTo 550 150"}},
        {tnDontPaint, {"LineTo 400 85", "LineTo 550 150"}},
        {tnIgnore, {"LineTo 400 85", "LineTo 250 150", "LineTo 400 215", "LineTo 550 150"}},
    };
    auto* series = Add<TPolarSeries>();
    series->AddXYPoint(0, 130);
    series->AddXYPoint(90, 130);
    series->AddNullXYPoint(180, 130);
    series->AddXYPoint(270, 130);
    series->Pointer()->SetVisible(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.nulls));
        series->SetTreatNulls(c.nulls);
        DrawPoints(*series);
        EXPECT_EQ(Ops({"LineTo"}), c.lines);
    }
    // A single point closes nothing.
    series->Clear();
    series->AddXYPoint(0, 130);
    DrawPoints(*series);
    EXPECT_TRUE(Ops({"LineTo"}).empty());
}

TEST_F(PolarChartTest, ClockWiseLabelsMirrorTheAnglesOnEveryAssignment) {
    auto* series = Add<TPolarSeries>();
    series->AddXYPoint(30, 1);
    series->AddXYPoint(100, 2);
    series->SetClockWiseLabels(true);
    EXPECT_EQ(series->XValues()[0], 330);
    series->SetClockWiseLabels(true);
    EXPECT_EQ(series->XValues()[0], 30);
    EXPECT_EQ(series->XValues()[1], 100);
    EXPECT_TRUE(series->ClockWiseLabels());
}

// The mirrored angles are saved in the series' order and read back in it, not sorted again.
TEST_F(PolarChartTest, ClockWiseAnglesReadBackInTheirOrder) {
    auto* series = Add<TPolarSeries>();
    series->SetName("Polar1");
    series->AddXYPoint(30, 1);
    series->AddXYPoint(100, 2);
    series->SetClockWiseLabels(true);
    for (bool asText : {false, true}) {
        TMemoryStream s;
        WriteChartStream(*Chart, s, true, asText);
        s.SetPosition(0);
        TComponent owner{nullptr};
        TChart readBack(&owner);
        ReadChartStream(readBack, s);
        ASSERT_EQ(readBack.SeriesCount(), 1);
        const auto* polar = dynamic_cast<const TPolarSeries*>(readBack.GetSeries(0));
        ASSERT_NE(polar, nullptr);
        EXPECT_TRUE(polar->ClockWiseLabels());
        ASSERT_EQ(polar->Count(), 2);
        EXPECT_EQ(polar->XValues()[0], 330) << (asText ? "text" : "binary");
        EXPECT_EQ(polar->XValues()[1], 260);
        EXPECT_EQ(polar->YValues()[0], 1);
    }
}

TEST_F(PolarChartTest, HitTestAnswersThePointOrTheSegmentBefore) {
    auto* series = Add<TPolarSeries>();
    series->AddXYPoint(0, 130);
    series->AddXYPoint(90, 130);
    series->Pointer()->SetVisible(true);
    Draw();
    EXPECT_EQ(series->ValueIndexAt(550, 150), 0);
    EXPECT_EQ(series->ValueIndexAt(401, 86), 1);
    // Halfway along the segment 0 -> 1.
    EXPECT_EQ(series->ValueIndexAt(475, 118), 0);
    EXPECT_EQ(series->ValueIndexAt(150, 250), -1);
}

// Clicks land where the series painted: every pixel the series coloured finds a point, and no
// pixel two or more pixels away from its painting finds one. The series' pixels are those that
// change with its colour (red against blue); the web and the background stay.
TEST(PolarHitTest, ClicksFindPaintedPixelsOnly) {
    TSeriesLibraryStartup library;
    enum Kind { Polar, Radar, PolarBar };
    struct Case {
        const char* name;
        Kind kind;
        bool pen, pointer, filled;
        TTreatNullsStyle nulls;
        bool view3D;
    };
    const Case cases[] = {
        {"line", Polar, true, false, false, tnIgnore, false},
        {"markers", Polar, false, true, false, tnIgnore, false},
        {"filled", Polar, false, false, true, tnIgnore, false},
        {"gap at a null", Polar, true, false, false, tnDontPaint, false},
        {"skip a null", Polar, true, false, false, tnSkip, false},
        {"radar", Radar, true, false, false, tnIgnore, false},
        {"bars", PolarBar, true, false, false, tnIgnore, false},
        {"bars with markers", PolarBar, true, true, false, tnIgnore, false},
        {"line in 3-D", Polar, true, false, false, tnIgnore, true},
    };
    constexpr int size = 240;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TComponent owner(nullptr);
        auto* chart = new TChart(&owner);
        chart->SetBounds(0, 0, size, size);
        chart->SetView3D(c.view3D);
        chart->Legend()->SetVisible(false);
        chart->Title()->SetVisible(false);
        TCustomPolarSeries* series = nullptr;
        if (c.kind == Radar)
            series = new TRadarSeries(&owner);
        else if (c.kind == PolarBar)
            series = new TPolarBarSeries(&owner);
        else
            series = new TPolarSeries(&owner);
        chart->AddSeries(series);
        const double angles[] = {10, 80, 150, 200, 290};
        const double radii[] = {90, 60, 80, 50, 70};
        for (int i = 0; i < 5; ++i) {
            if (i == 2 && c.nulls != tnIgnore)
                series->AddNullXYPoint(angles[i], radii[i]);
            else
                series->AddXYPoint(angles[i], radii[i]);
        }
        series->SetTreatNulls(c.nulls);
        series->Pen()->SetVisible(c.pen);
        series->Pen()->SetWidth(2);
        series->Pointer()->SetVisible(c.pointer);
        if (c.filled) series->Brush()->SetStyle(bsSolid);
        chart->LeftAxis()->SetLimits(0, 100);
        auto picture = [&](TColor color) {
            series->SetSeriesColor(color);
            series->Pen()->SetColor(color);
            TBitmap target(size, size);
            chart->Draw(target.Canvas(), TRect{0, 0, size, size});
            std::vector<TColor> pixels;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) pixels.push_back(target.Canvas()->Pixel(x, y));
            return pixels;
        };
        const std::vector<TColor> red = picture(clRed), blue = picture(clBlue);
        auto painted = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= size || y >= size) return false;
            return red[size_t(y * size + x)] != blue[size_t(y * size + x)];
        };
        int paintedCount = 0, missed = 0, stray = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int found = series->ValueIndexAt(x, y);
                if (painted(x, y)) {
                    ++paintedCount;
                    missed += found == -1;
                    continue;
                }
                bool near = false;
                for (int dy = -2; dy <= 2 && !near; ++dy)
                    for (int dx = -2; dx <= 2 && !near; ++dx) near = painted(x + dx, y + dy);
                if (!near && found != -1) {
                    if (stray == 0)
                        ADD_FAILURE() << c.name << " found " << found << " at " << x << "," << y;
                    ++stray;
                }
            }
        EXPECT_GT(paintedCount, 100);
        EXPECT_EQ(missed, 0) << c.name;
        EXPECT_EQ(stray, 0) << c.name;
    }
}

class PolarGalleryTest : public ::testing::Test {
protected:
    TSeriesLibraryStartup Library;
};

TEST_F(PolarGalleryTest, EachPolarSeriesThroughItsForm) {
    struct Case {
        const char* name;
        const char* className;
        bool angleIncrementShown;
    };
    const Case cases[] = {{"Polar", "TPolarSeries", true},
                          {"Radar", "TRadarSeries", false},
                          {"Polar Bar", "TPolarBarSeries", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTeeSeriesType* entry = FindGalleryEntry(c.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(*entry->PageText, "Extended");
        EXPECT_EQ(entry->SampleSeriesCount, 2);
        TGalleryRoundTrip trip(*entry);
        auto* series = dynamic_cast<TCustomPolarSeries*>(trip.Series);
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(series->ClassName(), c.className);
        EXPECT_GT(series->Count(), 0);
        trip.Draw();
        auto* form = dynamic_cast<TPolarSeriesEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->EAngleInc->Visible(), c.angleIncrementShown);
        EXPECT_TRUE(form->CBClose->Checked());
        form->CBClose->SetChecked(false);
        EXPECT_FALSE(series->CloseCircle());
        form->CBNulls->SetItemIndex(1);
        form->CBNulls->OnChange(form->CBNulls);
        EXPECT_EQ(series->TreatNulls(), tnSkip);
        form->CBLabels->SetChecked(true);
        EXPECT_TRUE(series->CircleLabels());
        EXPECT_TRUE(form->CBRotated->Enabled());
        form->ERadiusInc->SetText("25");
        EXPECT_EQ(series->RadiusIncrement(), 25);
        form->ERadiusInc->SetText("many");  // not a number: the increment stays
        EXPECT_EQ(series->RadiusIncrement(), 25);
        trip.Draw();
        trip.ExpectStreamsBackEqual();
    }
}

// The polar form from the keyboard: each label's access key reaches its control, typed numbers
// are taken as the arrows take them, the form opened again shows what the series holds, and the
// chart written and read back draws the same.
TEST_F(PolarGalleryTest, PolarFormFromTheKeyboard) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Polar"));
    auto* series = static_cast<TPolarSeries*>(trip.Series);
    // Clockwise labels mirror the angles on each assignment: loading the form must not assign.
    series->SetClockWiseLabels(true);
    const double firstAngle = series->XValues()[0];
    auto* form = dynamic_cast<TPolarSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    TFormKeys keys(&trip.Window);
    auto typeAfter = [&](Qt::Key key, TWinControl* expected, const char* text) {
        TypeAfterAccessKey(&trip.Window, key, expected, text);
    };
    typeAfter(Qt::Key_T, form->ETransp, "35");
    EXPECT_EQ(series->Transparency(), 35);
    typeAfter(Qt::Key_T, form->ETransp, "150");  // past the range: the largest
    EXPECT_EQ(series->Transparency(), 100);
    typeAfter(Qt::Key_I, form->EAngleInc, "45");
    EXPECT_EQ(series->AngleIncrement(), 45);
    TUserInput::Tab(form->EAngleInc);
    // Text that is no increment (negative, past the double's range) keeps the last one, none of
    // the numbers on the way to it ("1e40" of "1e400") is kept, and the edit left shows it.
    for (const char* text : {"1e400", "INF", "-5", "-", "abc", ""}) {
        SCOPED_TRACE(text);
        TUserInput::TypeAndTab(form->EAngleInc, text);
        EXPECT_EQ(series->AngleIncrement(), 45);
        EXPECT_EQ(form->EAngleInc->Text(), "45");
    }
    TUserInput::Key(form, Qt::Key_N, {}, Qt::AltModifier);
    ASSERT_TRUE(form->CBNulls->Focused());
    TUserInput::Key(form->CBNulls, Qt::Key_Up);
    EXPECT_EQ(series->TreatNulls(), tnSkip);
    // A check box's access key clicks it once its press has shown.
    TUserInput::Key(form, Qt::Key_L, {}, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !series->CloseCircle(); }, 5000));
    keys.Page(form->TabLabels);
    TUserInput::Key(form, Qt::Key_V, {}, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return series->CircleLabels(); }, 5000));
    typeAfter(Qt::Key_M, form->EMargin, "-20");
    EXPECT_EQ(series->LabelsMargin(), -20);

    form->Hide();
    form->Show();
    EXPECT_EQ(form->ETransp->Text(), "100");
    EXPECT_EQ(form->EAngleInc->Text(), "45");
    EXPECT_EQ(form->CBNulls->ItemIndex(), 1);
    EXPECT_FALSE(form->CBClose->Checked());
    EXPECT_TRUE(form->CBLabels->Checked());
    EXPECT_TRUE(form->CBRotated->Enabled());
    EXPECT_EQ(form->EMargin->Text(), "-20");
    EXPECT_TRUE(form->CBClockWise->Checked());
    EXPECT_EQ(series->XValues()[0], firstAngle);

    trip.ExpectStreamsBackEqual();
    TComponent owner(nullptr);
    TChart* copy = trip.ReadBack(owner);
    auto* back = dynamic_cast<TPolarSeries*>(copy->GetSeries(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Transparency(), 100);
    EXPECT_EQ(back->AngleIncrement(), 45);
    EXPECT_EQ(back->TreatNulls(), tnSkip);
    EXPECT_FALSE(back->CloseCircle());
    EXPECT_EQ(back->LabelsMargin(), -20);
    EXPECT_EQ(trip.PixelsDifferingFrom(*copy), 0);
}

}  // namespace
