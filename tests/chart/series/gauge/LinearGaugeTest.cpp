// The linear gauge: the strip, ticks, labels, ranges, hand and max value indicator of a known
// chart, horizontal and vertical; an empty or reversed range painted without an exception; the
// scale moving to the other axis; the gallery entries and the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/TeeFont.h"
#include "chart/foundation/TeeGradient.h"
#include "chart/foundation/TeeShape.h"
#include "chart/foundation/View3DOptions.h"
#include "chart/series/gauge/CircularGauge.h"
#include "chart/series/gauge/GaugeSeriesPointer.h"
#include "chart/series/gauge/LinearGauge.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/gauge/GaugeChartFixture.h"

namespace {

class LinearGaugeTest : public GaugeChartFixture {
protected:
    TLinearGauge* AddGauge(double value) {
        auto* gauge = Add<TLinearGauge>();
        gauge->SetValue(value);
        return gauge;
    }
    // The texts drawn, less the scale axis' title ("Axis Title %" on a new gauge).
    std::vector<TCanvas3DCall> LabelCalls() const {
        std::vector<TCanvas3DCall> labels;
        for (const TCanvas3DCall& c : CallsOf("Text"))
            if (c.Text != "Axis Title %") labels.push_back(c);
        return labels;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> texts;
        for (const TCanvas3DCall& c : LabelCalls()) texts.push_back(c.Text);
        return texts;
    }
    std::vector<std::vector<int>> PolygonsIn(TColor color) const {
        std::vector<std::vector<int>> out;
        for (const TCanvas3DCall& c : CallsOf("Polygon"))
            if (c.BrushColor == color) out.push_back(c.Args);
        return out;
    }
    std::vector<TColor> FacePixels(const TLinearGauge& gauge) {
        std::vector<TColor> pixels;
        const TRect& face = gauge.FaceRect();
        for (int y = face.Top; y < face.Bottom; ++y)
            for (int x = face.Left; x < face.Right; ++x)
                pixels.push_back(Target.Canvas()->Pixel(x, y));
        return pixels;
    }
    // The filled rectangles drawn in the brush colour.
    std::vector<std::vector<int>> RectanglesIn(TColor color) const {
        std::vector<std::vector<int>> out;
        for (const TCanvas3DCall& c : CallsOf("Rectangle"))
            if (c.BrushColor == color) out.push_back(c.Args);
        return out;
    }
};

// The chart rectangle (20, 10) - (420, 310) holds one band (20, 10) - (420, 307); the frame takes
// round(297 * 10 %) = 30 pixels a side, leaving the face (50, 40) - (390, 277). The strip is 80 %
// of the face's 340 pixels, 272, centred, and as thick as the ticks are long (10), centred.
TEST_F(LinearGaugeTest, HorizontalGeometryOfAKnownChart) {
    auto* gauge = AddGauge(50);
    gauge->RedLine()->Gradient()->SetVisible(false);
    Draw();
    EXPECT_EQ(gauge->FaceRect(), (TRect{50, 40, 390, 277}));
    EXPECT_EQ(gauge->ValueAreaRect(), (TRect{84, 153, 356, 163}));
    EXPECT_EQ(gauge->ValueToPixel(50), 136);
    // Ticks every 27.2 pixels from the strip's left end, labelled above it.
    const std::vector<std::string> expected{"0",  "10", "20", "30", "40", "50",
                                            "60", "70", "80", "90", "100"};
    EXPECT_EQ(Labels(), expected);
    std::vector<int> tickX;
    for (const TCanvas3DCall& c : CallsOf("Polygon"))
        if (c.Args.size() == 8 && c.Args[1] == 163 && c.Args[5] == 153)
            tickX.push_back((c.Args[0] + c.Args[2]) / 2);
    EXPECT_EQ(tickX, (std::vector<int>{84, 111, 138, 166, 193, 220, 247, 274, 302, 329, 356}));
    // The hand: a bar from the strip's left end to the value, the strip's thickness.
    std::vector<std::vector<int>> hands = RectanglesIn(clRed);
    ASSERT_FALSE(hands.empty());
    EXPECT_EQ(hands.front()[0], 84);
    EXPECT_EQ(hands.front()[1], 153);
    // The bar covers the value's own pixel: its right edge, exclusive, lies one past it.
    EXPECT_EQ(hands.front()[2], 84 + 136 + 1);
    // The red range from 80 to 100 below the strip, past the axis pen.
    const int pen = gauge->ScaleAxis()->Axis()->Width();
    const std::vector<int> red{84 + 218, 163 + pen, 356, 163 + pen + 5};
    const std::vector<std::vector<int>> reds = RectanglesIn(gauge->RedLine()->Brush()->Color());
    EXPECT_NE(std::find(reds.begin(), reds.end(), red), reds.end());
}

// A range reaching beyond the scale stops at the strip's end; one wholly beyond it is a band
// of no length at that end, not a band stretching far off the surface.
TEST_F(LinearGaugeTest, RangesAreClippedToTheScale) {
    auto* gauge = AddGauge(0);
    gauge->RedLine()->Gradient()->SetVisible(false);
    gauge->GreenLine()->Gradient()->SetVisible(false);
    gauge->GreenLine()->Brush()->SetColor(clLime);
    gauge->RedLine()->Brush()->SetColor(clFuchsia);
    gauge->SetMaximum(0.001);
    Draw();
    const int right = gauge->ValueAreaRect().Right;
    const int left = gauge->ValueAreaRect().Left;
    const std::vector<std::vector<int>> greens = RectanglesIn(clLime);
    ASSERT_EQ(greens.size(), 1u);
    EXPECT_EQ(greens[0][0], left);
    EXPECT_EQ(greens[0][2], right);
    for (const auto& red : RectanglesIn(clFuchsia)) {
        EXPECT_EQ(red[0], right);
        EXPECT_EQ(red[2], right);
    }
}

TEST_F(LinearGaugeTest, VerticalLabelsRunFromMaximumAtTheTopDownToMinimum) {
    auto* gauge = AddGauge(30);
    gauge->SetHorizontal(false);
    gauge->SetMaximum(50);
    Draw();
    const TRect& strip = gauge->ValueAreaRect();
    EXPECT_EQ(strip.Right - strip.Left, 10);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"50", "45", "40", "35", "30", "25", "20", "15",
                                                  "10", "5", "0"}));
    int lastY = -1;
    for (const TCanvas3DCall& c : LabelCalls()) {
        EXPECT_GT(c.Args[1], lastY) << c.Text;
        lastY = c.Args[1];
    }
}

// A vertical gauge shades its face across itself and points its indicator left at the strip,
// for the drawing only: what is saved stays as the user set it.
TEST_F(LinearGaugeTest, AVerticalGaugeTurnsItsFaceAndIndicatorWhileDrawingOnly) {
    auto* gauge = AddGauge(30);
    gauge->SetHorizontal(false);
    Draw();
    EXPECT_EQ(gauge->MaxValueIndicator()->Style(), psTriangle);
    EXPECT_EQ(gauge->Face()->Gradient()->Direction(), gdBottomTop);
    const TRect& strip = gauge->ValueAreaRect();
    const int x = strip.Right;
    const int y = strip.Bottom - gauge->ValueToPixel(gauge->LargestValue());
    const int h = gauge->MaxValueIndicator()->HorizSize();
    const int v = gauge->MaxValueIndicator()->VertSize();
    const std::vector<int> leftTriangle{x - h, y, x + h, y + v, x + h, y - v};
    const std::vector<std::vector<int>> triangles = PolygonsIn(clRed);
    EXPECT_NE(std::find(triangles.begin(), triangles.end(), leftTriangle), triangles.end());
    // The face is drawn as one saved right to left.
    const std::vector<TColor> drawn = FacePixels(*gauge);
    gauge->Face()->Gradient()->SetDirection(gdRightLeft);
    Draw();
    EXPECT_TRUE(FacePixels(*gauge) == drawn);
}

TEST_F(LinearGaugeTest, TheIndicatorKeepsTheLargestValueAndASmallValueDrawsNoHand) {
    auto* gauge = AddGauge(20);
    EXPECT_EQ(gauge->LargestValue(), 100);
    gauge->SetValue(150);
    gauge->SetValue(40);
    EXPECT_EQ(gauge->LargestValue(), 150);
    gauge->SetMaximum(200);
    Draw();
    EXPECT_EQ(gauge->ValueToPixel(gauge->LargestValue()), 204);

    // Not a whole pixel above Minimum: no bar.
    gauge->Hand()->Brush()->SetColor(clFuchsia);
    for (double value : {0.0, 0.3}) {
        gauge->SetValue(value);
        Draw();
        EXPECT_TRUE(RectanglesIn(clFuchsia).empty()) << value;
    }
    gauge->SetValue(10);
    Draw();
    EXPECT_FALSE(RectanglesIn(clFuchsia).empty());
}

TEST_F(LinearGaugeTest, AnEmptyOrReversedRangePaintsWithoutAnException) {
    struct TCase {
        const char* Name;
        double Minimum, Maximum;
        bool Horizontal;
    };
    const TCase cases[] = {
        {"empty", 50, 50, true},
        {"empty, vertical", 0, 0, false},
        {"reversed", 100, 0, true},
        {"reversed, vertical", 10, -10, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Chart->FreeSeriesOfClass(nullptr);
        auto* gauge = AddGauge(30);
        gauge->SetHorizontal(c.Horizontal);
        gauge->SetMinimum(c.Minimum);
        gauge->SetMaximum(c.Maximum);
        gauge->Hand()->Brush()->SetColor(clFuchsia);
        EXPECT_NO_THROW(Draw());
        EXPECT_GE(gauge->ScaleAxis()->Increment(), 0);
        if (c.Minimum == c.Maximum) {
            // No place for a value: no ticks, labels, hand or ranges.
            EXPECT_TRUE(Labels().empty());
            EXPECT_TRUE(RectanglesIn(clFuchsia).empty());
            EXPECT_EQ(gauge->ValueToPixel(30), 0);
        } else {
            EXPECT_FALSE(Labels().empty());
            // The minor ticks lie on the strip, not mirrored off its Minimum end.
            const TRect& strip = gauge->ValueAreaRect();
            const std::vector<TCanvas3DCall> minors = CallsOf("Ellipse");
            EXPECT_FALSE(minors.empty());
            for (const TCanvas3DCall& m : minors) {
                const int x = (m.Args[0] + m.Args[2]) / 2, y = (m.Args[1] + m.Args[3]) / 2;
                EXPECT_GE(c.Horizontal ? x : y, c.Horizontal ? strip.Left : strip.Top);
                EXPECT_LE(c.Horizontal ? x : y, c.Horizontal ? strip.Right : strip.Bottom);
            }
        }
    }
}

// The max value indicator starts at 100 whatever the scale: on a gauge running to 50 whose value
// never passed 20 it still points at a place on the strip (its end), not a whole strip's length
// beyond it.
TEST_F(LinearGaugeTest, TheMaxValueIndicatorStaysOnTheStrip) {
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        Chart->FreeSeriesOfClass(nullptr);
        auto* gauge = AddGauge(20);
        gauge->SetHorizontal(horizontal);
        gauge->SetMaximum(50);
        gauge->Hand()->SetVisible(false);
        Draw();
        const TRect& strip = gauge->ValueAreaRect();
        const int h = gauge->MaxValueIndicator()->HorizSize();
        const int v = gauge->MaxValueIndicator()->VertSize();
        const std::vector<std::vector<int>> triangles = PolygonsIn(clRed);
        ASSERT_FALSE(triangles.empty());
        for (const std::vector<int>& t : triangles)
            for (size_t i = 0; i + 1 < t.size(); i += 2) {
                // Along the gauge the indicator points at a place on the strip.
                if (horizontal) {
                    EXPECT_GE(t[i], strip.Left - h);
                    EXPECT_LE(t[i], strip.Right + h);
                } else {
                    EXPECT_GE(t[i + 1], strip.Top - v);
                    EXPECT_LE(t[i + 1], strip.Bottom + v);
                }
            }
    }
}

// The max value indicator marks the largest value the gauge has shown; a copy of the gauge
// (the series list's Clone) shows the same gauge, indicator included: with the largest value
// left behind, the copy's indicator would mark 100, where every new gauge starts, not the 150
// the original reached, and the copy's value of 20 would not raise it.
TEST_F(LinearGaugeTest, ACopyMarksTheLargestValueTheOriginalShowed) {
    auto* gauge = AddGauge(150);
    gauge->SetMaximum(200);
    gauge->SetValue(20);
    gauge->Hand()->SetVisible(false);
    auto* copy = static_cast<TLinearGauge*>(CloneSeries(gauge));
    ASSERT_NE(copy, nullptr);
    Draw();
    // The indicators, first the original's (drawn first), each from its own strip's start.
    const std::vector<std::vector<int>> triangles = PolygonsIn(clRed);
    ASSERT_EQ(triangles.size(), 2u);
    auto tipFromStart = [](const std::vector<int>& t, const TLinearGauge& g) {
        int middle = 0;
        for (size_t i = 0; i + 1 < t.size(); i += 2) middle += t[i];
        return middle / int(t.size() / 2) - g.ValueAreaRect().Left;
    };
    EXPECT_EQ(tipFromStart(triangles[1], *copy), tipFromStart(triangles[0], *gauge));
}

// The chart may be seen in 3-D, straight or turned: the gauge is drawn flat on the screen as it
// is, its minor ticks on the strip with the rest. Drawn as the series' points are, through the
// view's projection, while the strip and its ticks are drawn flat, in a turned view they would
// leave it in a slanting row across the labels and the ranges (15 pixels beyond the strip at
// its ends).
TEST_F(LinearGaugeTest, MinorTicksStayOnTheStripInEveryView) {
    auto* gauge = AddGauge(50);
    gauge->MinorTicks()->Pen()->SetColor(clFuchsia);
    Chart->SetView3D(true);
    for (int view = 0; view < 3; ++view) {
        SCOPED_TRACE(view == 0 ? "3-D, orthogonal" : view == 1 ? "3-D" : "3-D, turned");
        Chart->View3DOptions()->SetOrthogonal(view == 0);
        Chart->View3DOptions()->SetRotation(view == 2 ? 330 : 345);
        Chart->View3DOptions()->SetElevation(view == 2 ? 340 : 345);
        Draw();
        const TRect& strip = gauge->ValueAreaRect();
        // A tick is a small circle on the strip's edge, a pixel or two larger in perspective.
        const int reach = gauge->MinorTicks()->VertSize() + 4;
        int ticks = 0, farthest = 0;
        for (const TCanvas3DCall& c : Canvas->Calls()) {
            if (c.PenColor != clFuchsia || c.Op == "Text") continue;
            ++ticks;
            for (size_t i = 0; i + 1 < c.Args.size(); i += 2)
                farthest = std::max({farthest, strip.Top - reach - c.Args[i + 1],
                                     c.Args[i + 1] - strip.Bottom - reach});
        }
        EXPECT_EQ(farthest, 0) << "pixels off the strip";
        EXPECT_GT(ticks, 0);
    }
}

// The hand is a bar from the Minimum end to the value, stopped at the scale's ends: a value above
// Maximum fills the strip and no more (not twice its length, over the frame and past the chart's
// edge); one below Minimum draws no bar.
TEST_F(LinearGaugeTest, AValueBeyondTheScaleKeepsTheHandOnTheStrip) {
    for (double value : {200.0, -60.0})
        for (bool horizontal : {true, false}) {
            SCOPED_TRACE(std::string(horizontal ? "horizontal" : "vertical") + ", value " +
                         std::to_string(value));
            Chart->FreeSeriesOfClass(nullptr);
            auto* gauge = AddGauge(value);
            gauge->SetHorizontal(horizontal);
            gauge->Hand()->Brush()->SetColor(clFuchsia);
            Draw();
            const TRect& strip = gauge->ValueAreaRect();
            const std::vector<std::vector<int>> bars = RectanglesIn(clFuchsia);
            // Above the scale the bar fills the strip; below it there may be none.
            if (value > 100) {
                EXPECT_FALSE(bars.empty());
            }
            for (const std::vector<int>& bar : bars) {
                EXPECT_GE(bar[0], strip.Left - 1) << bar[0];
                EXPECT_LE(bar[2], strip.Right + 1) << bar[2];
                EXPECT_GE(bar[1], strip.Top - 1) << bar[1];
                EXPECT_LE(bar[3], strip.Bottom + 1) << bar[3];
            }
        }
}

// A scaled gauge deleted takes away the title it gave its scale axis: the next series on the
// chart is drawn without "Axis Title %" under its axis.
TEST_F(LinearGaugeTest, DeletingAGaugeTakesItsScaleTitleAway) {
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        Chart->FreeSeriesOfClass(nullptr);
        for (TChartAxis* axis : {Chart->BottomAxis(), Chart->LeftAxis()}) {
            axis->Title()->SetCaption("");
            axis->Title()->SetVisible(false);
        }
        auto* gauge = AddGauge(30);
        gauge->SetHorizontal(horizontal);
        Draw();
        ASSERT_FALSE(CallsOf("Text").empty());
        TObject::Free(gauge);
        auto* line = Add<TLineSeries>();
        line->Marks()->SetVisible(false);
        for (double y : {10.0, 20.0, 30.0}) line->AddValue(y);
        Draw();
        for (const TCanvas3DCall& c : CallsOf("Text")) EXPECT_NE(c.Text, "Axis Title %");
    }
}

TEST_F(LinearGaugeTest, SwitchingDirectionMovesTheScaleToTheOtherAxis) {
    auto* gauge = AddGauge(10);
    TChartAxis* bottom = gauge->ScaleAxis();
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->Title()->Caption(), "Axis Title %");
    gauge->SetHorizontal(false);
    TChartAxis* left = gauge->ScaleAxis();
    ASSERT_NE(left, bottom);
    EXPECT_EQ(bottom->Title()->Caption(), "");
    EXPECT_EQ(left->Title()->Caption(), "Axis Title %");
    EXPECT_EQ(left->LabelsFont()->Name(), "Arial");
    EXPECT_EQ(left->LabelsFont()->Size(), 10);
    EXPECT_TRUE(left->LabelsFont()->Style().Contains(fsBold));
}

// The scale's axis is the chart's: a copy of a gauge (the series list's Clone; the gallery's
// change, which frees the gauge copied once the copy is in) leaves it as the user set it.
TEST_F(LinearGaugeTest, ACopyLeavesTheScaleAxisAsTheUserSetIt) {
    auto axesText = [this] {
        std::string axes;
        const std::string text = ChartSnapshot(*Chart);
        for (size_t at = 0; at < text.size();) {
            const size_t end = std::min(text.find('\n', at), text.size());
            const std::string line = text.substr(at, end - at);
            if (line.find("Axis.") != std::string::npos) axes += line + "\n";
            at = end + 1;
        }
        return axes;
    };
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        auto* gauge = AddGauge(30);
        gauge->SetHorizontal(horizontal);
        TChartAxis& axis = *gauge->ScaleAxis();
        axis.SetLabels(false);
        axis.Title()->SetCaption("Speed");
        const std::string saved = axesText();
        TChartSeries* copy = CloneSeries(gauge);
        EXPECT_EQ(axesText(), saved) << "the clone prepared the axis again";
        TObject::Free(gauge);
        EXPECT_EQ(axesText(), saved) << "freeing the gauge copied took the title off";
        TObject::Free(copy);
    }
}

// Each end of each colour range set to 0, alone, on both gauges that start their ranges
// elsewhere; the component stream's own reader reads the saved gauge back.
TEST_F(LinearGaugeTest, ColourRangeEndsOfZeroReadBack) {
    using TEnd = void (TGaugePointerRange::*)(double);
    auto ends = [](const TCustomGaugeMinMax& g) {
        return std::vector<double>{g.RedLine()->StartValue(), g.RedLine()->EndValue(),
                                   g.GreenLine()->StartValue(), g.GreenLine()->EndValue()};
    };
    for (TClass cls :
         {TClass(&TLinearGauge::StaticClass()), TClass(&TCircularGauge::StaticClass())})
        for (bool red : {true, false})
            for (TEnd setEnd :
                 {&TGaugePointerRange::SetStartValue, &TGaugePointerRange::SetEndValue}) {
                std::unique_ptr<TObject> made(cls->Create(nullptr));
                auto& gauge = *As<TCustomGaugeMinMax>(made.get());
                ((red ? *gauge.RedLine() : *gauge.GreenLine()).*setEnd)(0);
                TMemoryStream stream;
                WriteComponentToStream(stream, &gauge);
                stream.SetPosition(0);
                std::unique_ptr<TComponent> back(ReadComponentFromStream(stream));
                EXPECT_EQ(ends(*As<TCustomGaugeMinMax>(back.get())), ends(gauge))
                    << cls->ClassName() << (red ? " red" : " green");
            }
}

// A gauge read from a file has its scale axis as it was saved: moved off the chart and back (as
// the chart editor's series list does), it keeps the axis' title and labels font.
TEST_F(LinearGaugeTest, AScaleReadFromAFileKeepsItsLookWhenTheGaugeIsAttachedAgain) {
    auto* gauge = AddGauge(10);
    gauge->ScaleAxis()->Title()->SetCaption("Speed");
    gauge->ScaleAxis()->LabelsFont()->SetName("Courier New");
    TMemoryStream s;
    WriteChartStream(*Chart, s, true, true);
    s.SetPosition(0);
    auto* copy = new TChart(&Form);
    ReadChartStream(*copy, s);
    ASSERT_EQ(copy->SeriesCount(), 1);
    TChartSeries* read = copy->GetSeries(0);
    copy->RemoveSeries(read);
    copy->AddSeries(read);
    TChartAxis* axis = static_cast<TLinearGauge*>(read)->ScaleAxis();
    EXPECT_EQ(axis->Title()->Caption(), "Speed");
    EXPECT_EQ(axis->LabelsFont()->Name(), "Courier New");
}

TEST_F(LinearGaugeTest, GalleryEntriesDrawEditAndStream) {
    TTeeSeriesType* entry = FindGalleryEntry("Linear\rGauge");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->PageText, "Gauges");
    bool vertical = false;
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType& e = *SeriesTypeList()[i];
        if (e.SeriesClassRef == &TLinearGauge::StaticClass() && e.VariantIndex == 1)
            vertical = *e.DescriptionText == "Vertical" && *e.PageText == "Gauges";
    }
    EXPECT_TRUE(vertical);
    TGalleryRoundTrip trip(*entry);
    auto* gauge = static_cast<TLinearGauge*>(trip.Series);
    gauge->ApplyGalleryVariant(gauge, 1);
    EXPECT_FALSE(gauge->Horizontal());
    gauge->PrepareForGallery(true);
    EXPECT_FALSE(gauge->ScaleAxis()->Labels());
    trip.Draw();
    const std::string before = ChartSnapshot(*trip.Chart);
    ASSERT_NE(trip.OpenEditor(), nullptr);
    EXPECT_EQ(ChartSnapshot(*trip.Chart), before);
    trip.ExpectStreamsBackEqual();
}

}  // namespace
