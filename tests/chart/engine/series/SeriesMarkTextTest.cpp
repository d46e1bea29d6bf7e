#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeFont.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/RtlMath.h"
#include "platform/rtl/Strings.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

// A chart whose legend text of a point is "legend<index>" on two lines.
class TLegendChart : public TTestChart {
public:
    using TTestChart::TTestChart;
    void FormattedLegendText(const TChartSeries*, int valueIndex, std::string& text,
                             const TCustomChartLegend*) override {
        text = "legend\r" + std::to_string(valueIndex);
    }
};

class SeriesMarkTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Series->SetTitle("Flux");
        Series->AddXYPoint(0, -2, "a");
        Series->AddXYPoint(1, 2);
        Series->AddXYPoint(2, 4, "c");
    }
    // The library texts (the default formats) before the series is made.
    bool Registered = (RegisterTestChartClasses(), true);
    TComponent Form{nullptr};
    TLegendChart* Chart = new TLegendChart(&Form);
    TTestSeries* Series = static_cast<TTestSeries*>(Chart->AddSeries(new TTestSeries(&Form)));
    TSeriesMarks& Marks = *Series->Marks();
};

TEST_F(SeriesMarkTextTest, TextOfEveryStyle) {
    struct {
        TSeriesMarksStyle style;
        int index;
        bool multiLine;
        const char* text;
    } cases[] = {
        {smsValue, 0, false, "-2"},
        {smsPercent, 0, false, "25 %"},  // |-2| of the absolute sum 8
        {smsLabel, 0, false, "a"},
        {smsLabel, 1, false, "2"},  // no label: the value
        {smsLabelPercent, 0, false, "a 25 %"},
        {smsLabelValue, 1, true, "2\r2"},
        {smsLegend, 2, false, "legend 2"},
        {smsLegend, 2, true, "legend\r2"},
        {smsPercentTotal, 2, false, "50 % of 8"},
        {smsLabelPercentTotal, 0, true, "a\r25 %\rof 8"},
        {smsXValue, 2, false, "2"},
        {smsXY, 1, false, "1 2"},
        {smsSeriesTitle, 1, false, "Flux"},
        {smsPointIndex, 2, false, "2"},
        {smsPercentRelative, 0, false, "100 %"},
        {smsPercentRelative, 2, false, "-200 %"},
    };
    for (auto c : cases) {
        Marks.SetStyle(c.style);
        Marks.SetMultiLine(c.multiLine);
        EXPECT_EQ(Series->ValueMarkText(c.index), c.text) << c.style << " " << c.index;
    }
}

TEST_F(SeriesMarkTextTest, OwnTextZeroFirstValueAndTheEvent) {
    Marks.SetStyle(smsPercentRelative);
    Series->SetYValueAt(0, 0);
    EXPECT_EQ(Series->ValueMarkText(2), "0 %");  // no division by a first value of 0

    Marks.Item(1).Text()->Add("own");
    Marks.Item(1).Text()->Add("two");
    EXPECT_EQ(Series->ValueMarkText(1), "own\rtwo");
    EXPECT_EQ(Series->ValueMarkText(2), "0 %");  // no item: the style's text

    Series->OnGetMarkText = [](TChartSeries&, int index, std::string& text) {
        text += "!" + std::to_string(index);
    };
    EXPECT_EQ(Series->ValueMarkText(1), "own\rtwo!1");
}

TEST_F(SeriesMarkTextTest, DrawMarksSizesAndPlacesEveryNthVisibleMark) {
    Chart->ReplaceCanvas(std::make_unique<TRecordingCanvas3D>());
    auto& canvas = static_cast<TRecordingCanvas3D&>(*Chart->Canvas3D());
    Chart->SetChartRect(TRect{0, 0, 400, 400});
    for (TChartAxis* axis : {Chart->BottomAxis(), Chart->LeftAxis()}) {
        axis->SetLimits(0, 4);
        axis->ComputeRange();
        axis->PositionInChart();
    }
    Series->AddXYPoint(3, 1);
    Series->AddXYPoint(4, 3, "e");
    Series->SetPointColor(4, clNone);  // a null point gets no mark
    Series->FirstInView = 0;
    Series->LastInView = 4;
    Marks.SetVisible(true);
    Marks.SetDrawEvery(2);
    Series->DrawMarks();

    ASSERT_EQ(Marks.Positions().Count(), 3);
    EXPECT_EQ(Marks.Positions().Position(1), nullptr);
    const TSeriesMarkPosition& p = *Marks.Positions().Position(2);
    // "c" in the marks' font, with 20 % / 5 % of the line height each side and the frame.
    canvas.UseFont(Marks.Font());
    const int h = canvas.MeasureLineHeight();
    const int margin = 2 * RoundToInt(20 * 0.02 * h), vertical = 2 * RoundToInt(5 * 0.02 * h);
    EXPECT_EQ(p.Width, canvas.MeasureTextWidth("c") + margin);
    EXPECT_EQ(p.Height, h + vertical);
    EXPECT_EQ(p.ArrowFrom, (TPoint{Series->PointXPixel(2), Series->PointYPixel(2)}));
    EXPECT_EQ(p.LeftTop.Y, p.ArrowFrom.Y - p.Height + 1);
    EXPECT_EQ(Marks.MarkAtPoint(p.ArrowFrom.X, p.ArrowFrom.Y - 2), 2);
    int widest = 0;
    for (const char* t : {"a", "2", "c", "1", "e"})
        widest = std::max(widest, canvas.MeasureTextWidth(t));
    EXPECT_EQ(Series->MaxMarkWidth(), widest);
}

// Three bars dated 2021-01-04 to 06 with values 5 to 7, vertical or horizontal, the dates' axis
// writing them as dates.
TChartSeries* AddDatedBars(TComponent& form, TChart& chart, bool horizontal) {
    TChartSeries* bars =
        horizontal ? static_cast<TChartSeries*>(new THorizBarSeries(&form)) : new TBarSeries(&form);
    chart.AddSeries(bars);
    bars->NotMandatoryValueList().SetDateTime(true);
    (horizontal ? chart.LeftAxis() : chart.BottomAxis())->SetDateTimeFormat("yyyy-mm-dd");
    const double first = EncodeDate(2021, 1, 4);
    for (int i = 0; i < 3; ++i)
        horizontal ? bars->AddXYPoint(5 + i, first + i) : bars->AddXYPoint(first + i, 5 + i);
    return bars;
}

std::vector<std::string> SortedTexts(const std::vector<TRecordedText>& recorded) {
    std::vector<std::string> texts;
    for (const TRecordedText& t : recorded) texts.push_back(t.Text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The marks of style "X value" show a point's position as its axis shows it, whichever way the
// series lies: dates along the bottom axis of a bar series and dates along the left axis of a
// horizontal bar series are both written as dates, not as the plain numbers the other axis would
// write ("44,200").
TEST(SeriesMarkTextChart, XValueMarksWriteThePositionAsItsAxisDoesEitherWay) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor markColour = TColor(0x3070B0);
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal bars" : "vertical bars");
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 500, 400);
        bare.Chart->SetView3D(false);
        TChartSeries* bars = AddDatedBars(form, *bare.Chart, horizontal);
        bars->Marks()->SetVisible(true);
        bars->Marks()->SetStyle(smsXValue);
        bars->Marks()->Font()->SetColor(markColour);
        EXPECT_EQ(SortedTexts(DrawnTextsIn(bare, markColour)),
                  (std::vector<std::string>{"2021-01-04", "2021-01-05", "2021-01-06"}));
    }
}

// The legend's "X and value" texts give each point's position and its value, whichever way the
// series lies: a bar series with dates along the bottom axis lists "2021-01-04" and 5, and so
// does the horizontal bar series with the same dates along the left axis, not its value twice
// ("5" and "5").
TEST(SeriesMarkTextChart, LegendXAndValueTextsGiveThePositionEitherWay) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor legendColour = TColor(0x3070B0);
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal bars" : "vertical bars");
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 500, 400);
        bare.Chart->SetView3D(false);
        bare.Chart->Legend()->SetVisible(true);
        bare.Chart->Legend()->SetTextStyle(ltsXAndValue);
        bare.Chart->Legend()->Font()->SetColor(legendColour);
        AddDatedBars(form, *bare.Chart, horizontal);
        EXPECT_EQ(
            SortedTexts(DrawnTextsIn(bare, legendColour)),
            (std::vector<std::string>{"2021-01-04", "2021-01-05", "2021-01-06", "5", "6", "7"}));
    }
}

// The legend writes each point's date as the chart shows it from its first drawing on: a
// legend of "X value" texts beside dated bars (the axis' own date format, chosen by the range
// the axis spans) gives the same texts on the first drawing as on the next, either way the bars
// lie. The legend is laid out before the axes take their room; by the range of the drawing
// before (none on the first) it would list "12:00 AM" three times.
TEST(SeriesMarkTextChart, LegendDatesReadTheSameFromTheFirstDrawing) {
    RegisterTestChartClasses();
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    const TColor legendColour = TColor(0x3070B0);
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal bars" : "vertical bars");
        TComponent form{nullptr};
        const TBareRecordedChart bare = NewBareRecordedChart(form, 500, 400);
        bare.Chart->SetView3D(false);
        bare.Chart->Legend()->SetVisible(true);
        bare.Chart->Legend()->SetTextStyle(ltsXValue);
        bare.Chart->Legend()->Font()->SetColor(legendColour);
        AddDatedBars(form, *bare.Chart, horizontal);
        // The axis' own format for the range it shows.
        (horizontal ? bare.Chart->LeftAxis() : bare.Chart->BottomAxis())->SetDateTimeFormat("");
        const std::vector<std::string> first = SortedTexts(DrawnTextsIn(bare, legendColour));
        bare.Recorded->ClearCalls();
        const std::vector<std::string> second = SortedTexts(DrawnTextsIn(bare, legendColour));
        EXPECT_EQ(first, second);
        EXPECT_EQ(second, (std::vector<std::string>{"01/04/2021", "01/05/2021", "01/06/2021"}));
    }
}

}  // namespace
