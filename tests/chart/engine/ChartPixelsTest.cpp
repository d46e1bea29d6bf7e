// A whole chart onto real pixels, dressed as the program's result plots are: a title, axis
// titles, two line series with circle pointers and a legend below the plot with check boxes,
// the second series switched off, compared with a reference image checked in beside this file
// (ReferenceImage.h says how it is compared and rewritten). The texts, symbols and check boxes lie
// in the title, the legend and the bands left of and below the plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChartStubs.h"
#include "FlatChartFixture.h"
#include "ReferenceImage.h"
#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/legend/SeriesLegendPaint.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTitle.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFont.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/FormatSettings.h"

namespace {

constexpr int ImageWidth = 320;
constexpr int ImageHeight = 240;

TEST(ChartPixels, TitleAxisTitlesSeriesAndCheckBoxLegendMatchTheReference) {
    TFlatChartFixture f(ImageWidth, ImageHeight);
    TChart* chart = f.chart;
    f.WhiteWithoutBevel();
    chart->SetBevelInner(bvNone);
    chart->Title()->SetCaption("Effective emissivity");
    chart->LeftAxis()->Title()->SetCaption("EE");
    chart->BottomAxis()->Title()->SetCaption("Wavelength");
    chart->Legend()->SetAlignment(laBottom);
    chart->Legend()->SetCheckBoxes(true);
    for (TTeeFont* font :
         {chart->Title()->Font(), chart->Legend()->Font(), chart->LeftAxis()->LabelsFont(),
          chart->BottomAxis()->LabelsFont(), chart->LeftAxis()->Title()->Font(),
          chart->BottomAxis()->Title()->Font()}) {
        font->SetName("Arial");
        font->SetSize(8);
    }
    chart->LeftAxis()->SetLimits(0, 1);
    chart->BottomAxis()->SetLimits(0, 11);
    const struct {
        const char* Title;
        TColor Colour;
        double Start, Step;
    } series[] = {{"Cone", clRed, 0.95, -0.05}, {"Cylinder", clBlue, 0.2, 0.06}};
    for (const auto& s : series) {
        TLineSeries* added = f.AddLine();
        added->SetTitle(s.Title);
        added->SetSeriesColor(s.Colour);
        added->Pointer()->SetVisible(true);
        added->Pointer()->SetStyle(psCircle);
        added->Pointer()->SetSize(3);
        for (int i = 1; i <= 10; ++i) added->AddXYPoint(i, s.Start + s.Step * i);
    }
    chart->GetSeries(1)->SetActive(false);  // unchecked in the legend, not drawn

    const std::unique_ptr<TBitmap> actual = f.Draw();

    const TRect& r = chart->ChartRect();
    const int outside = chart->LeftAxis()->TickLength() + 1;  // the ticks and the axis line
    const TRect title = chart->Title()->GetTitleRect();
    const TRect legend = chart->Legend()->ShapeBounds();
    // The texts lie wholly outside the plot with its axes.
    ASSERT_LT(title.Bottom, r.Top);
    ASSERT_GT(legend.Top, r.Bottom + outside);
    ASSERT_GT(r.Left - outside, 5);
    auto within = [](const TRect& box, int x, int y) {
        return x >= box.Left - 1 && x <= box.Right + 1 && y >= box.Top - 1 && y <= box.Bottom + 1;
    };
    ExpectMatchesReference(*actual, "ChartPixels.bmp", [&](int x, int y) {
        return x < r.Left - outside || y >= r.Bottom + outside || within(title, x, y) ||
               within(legend, x, y);
    });
}

// A series whose values are all equal gets one left-axis label; the band left of the plot
// holds it whole, beside the axis title and inside the picture.
TEST(ChartPixels, TheOneLabelOfEqualValuesHasItsRoom) {
    TFlatChartFixture f(ImageWidth, ImageHeight);
    TChart* chart = f.chart;
    chart->LeftAxis()->Title()->SetCaption("EE");
    TLineSeries* series = f.AddLine();
    for (int i = 1; i <= 5; ++i) series->AddXYPoint(i, 0.989746);

    TBitmap picture(ImageWidth, ImageHeight);
    chart->Draw(picture.Canvas(), TRect{0, 0, ImageWidth, ImageHeight});
    TChartAxis& axis = *chart->LeftAxis();
    picture.Canvas()->Font()->Assign(axis.LabelsFont());
    const int label = picture.Canvas()->TextWidth(axis.FormatLabel(0.989746));
    EXPECT_GE(axis.LabelsPosition() - axis.TitlePosition(), label);
    EXPECT_GT(axis.TitlePosition(), 0);
}

// Labels of the bottom axis broken onto two lines get the room of one: their second line runs
// into the axis title below them.
TEST(ChartPixels, TwoLineBottomLabelsStayClearOfTheAxisTitle) {
    TFlatChartFixture f(ImageWidth, ImageHeight);
    TChart* chart = f.chart;
    f.WhiteWithoutBevel();
    chart->Legend()->SetVisible(false);
    TChartAxis& axis = *chart->BottomAxis();
    axis.SetAxisValuesFormat("0 mm");
    axis.SetLabelsMultiLine(true);
    axis.LabelsFont()->SetColor(clRed);
    axis.Title()->SetCaption("Depth");
    axis.Title()->Font()->SetColor(clBlue);
    TLineSeries* series = f.AddLine();
    series->SetSeriesColor(clGreen);
    for (int i = 0; i <= 10; ++i) series->AddXYPoint(i, i);

    const std::unique_ptr<TBitmap> picture = f.Draw();
    // Rows below the plot holding reddish (label) and bluish (title) pixels.
    int lastLabelRow = -1, firstTitleRow = ImageHeight;
    for (int y = chart->ChartRect().Bottom + 1; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x) {
            const TColor c = picture->Canvas()->Pixel(x, y);
            const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
            if (r > 128 && g < 128 && b < 128) lastLabelRow = std::max(lastLabelRow, y);
            if (b > 128 && r < 128 && g < 128) firstTitleRow = std::min(firstTitleRow, y);
        }
    ASSERT_GE(lastLabelRow, 0);
    ASSERT_LT(firstTitleRow, ImageHeight);
    EXPECT_LT(lastLabelRow, firstTitleRow);
}

// An axis title with a filled box: on the left axis, turned by 90 degrees, the box sits beside
// its text instead of behind it, and the first letters stand outside it.
TEST(ChartPixels, AxisTitleBoxesHoldTheirText) {
    TFlatChartFixture f(400, 300);
    TChart* chart = f.chart;
    chart->SetColor(clWhite);
    chart->Legend()->SetVisible(false);
    TLineSeries* series = f.AddLine();
    series->SetHorizAxis(aBothHorizAxis);
    series->SetVertAxis(aBothVertAxis);
    for (int i = 0; i < 5; ++i) series->AddXYPoint(i, i);
    const struct {
        const char* Name;
        TChartAxis* Axis;
        int Angle;
    } cases[] = {{"left", chart->LeftAxis(), 90},
                 {"right", chart->RightAxis(), 270},
                 {"bottom", chart->BottomAxis(), 0},
                 {"top", chart->TopAxis(), 180}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        for (const auto& other : cases) other.Axis->Title()->SetCaption("");
        TChartAxisTitle& title = *k.Axis->Title();
        title.SetCaption("Emissivity of wall");
        title.SetAngle(k.Angle);
        title.SetTransparent(false);
        title.SetColor(clYellow);
        title.Font()->SetColor(clBlue);
        const std::unique_ptr<TBitmap> picture = f.Draw();
        // The yellow box's extent, then every bluish text pixel must lie within it.
        TRect box{400, 300, -1, -1};
        std::vector<TPoint> text;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                const TColor c = ColorToRGB(picture->Canvas()->Pixel(x, y));
                const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
                if (r > 200 && g > 200 && b < 80) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x);
                    box.Bottom = std::max(box.Bottom, y);
                }
                if (b > 128 && r < 128 && g < 128) text.push_back(TPoint{x, y});
            }
        ASSERT_GE(box.Right, 0);
        ASSERT_FALSE(text.empty());
        int outside = 0;
        for (const TPoint& p : text)
            if (p.X < box.Left - 1 || p.X > box.Right + 1 || p.Y < box.Top - 1 ||
                p.Y > box.Bottom + 1)
                ++outside;
        EXPECT_EQ(outside, 0) << "box " << box.Left << "," << box.Top << "-" << box.Right << ","
                              << box.Bottom;
    }
}

TEST(ChartPixels, ASeriesLegendSymbolPaintedOutsideAnyChart) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* series = new TLineSeries(&form);
    series->SetSeriesColor(clRed);
    TBitmap bitmap;
    bitmap.SetSize(40, 20);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->FillRect(Rect(0, 0, 40, 20));
    PaintSeriesLegend(*series, *bitmap.Canvas(), Rect(4, 4, 30, 16));
    EXPECT_EQ(series->ParentChart(), nullptr) << "left without a chart again";
    EXPECT_EQ(ColorToRGB(bitmap.Canvas()->Pixel(15, 10)), ColorToRGB(clRed));
    EXPECT_EQ(ColorToRGB(bitmap.Canvas()->Pixel(36, 10)), ColorToRGB(clWhite));
}

}  // namespace
