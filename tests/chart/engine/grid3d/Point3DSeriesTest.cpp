// The point 3-D series as the workbench draws its cavity profiles and rays (hidden pointer, wide
// line pen, points joined in insertion order), its depths, extremes and clicks, and the bubbles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/engine/grid3d/Point3DSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/legend/SeriesLegendPaint.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/engine/ChartStubs.h"
#include "tests/chart/engine/HitsAgainstPixels.h"
#include "tests/chart/engine/WidthRecorder.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"

namespace {

class Point3DSeriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestChartClasses();
        auto canvas = std::make_unique<TWidthRecorder>();
        Canvas = canvas.get();
        Chart->ReplaceCanvas(std::move(canvas));
        Chart->SetBounds(0, 0, 400, 300);
        Chart->SetView3D(false);
        Series = new TPoint3DSeries(&Form);
        Chart->AddSeries(Series);
    }
    // The workbench's look for outlines and rays.
    void WorkbenchLook() {
        Series->Pointer()->SetVisible(false);
        Series->LinePen()->SetWidth(3);
        Series->YValues().SetOrder(loNone);
        Series->ZValues().SetOrder(loNone);
    }
    std::vector<std::string> Drawn() {
        TBitmap target(400, 300);
        target.SetPixelFormat(pf24bit);
        Chart->Draw(target.Canvas(), TRect{0, 0, 400, 300});
        Canvas->ClearCalls();
        Canvas->Widths.clear();
        Series->ComputeVisibleRange();
        Series->DrawAllValues();
        std::vector<std::string> out;
        int x = 0, y = 0;
        for (const TCanvas3DCall& c : Canvas->Calls()) {
            if (c.Op == "MoveTo") {
                x = c.Args[0];
                y = c.Args[1];
            } else if (c.Op == "LineTo") {
                out.push_back(Pt(x, y) + "-" + Pt(c.Args[0], c.Args[1]));
                x = c.Args[0];
                y = c.Args[1];
            } else {
                out.push_back(c.Op);
            }
        }
        return out;
    }
    static std::string Pt(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    std::string P(int i) const { return Pt(Series->PointXPixel(i), Series->PointYPixel(i)); }

    TComponent Form{nullptr};
    TTestChart* Chart = new TTestChart(&Form);
    TWidthRecorder* Canvas = nullptr;
    TPoint3DSeries* Series = nullptr;
};

TEST_F(Point3DSeriesTest, WorkbenchOutlineJoinsPointsInInsertionOrderSkippingNulls) {
    WorkbenchLook();
    // A closed profile that goes back on X: sorting by X would scramble it.
    const double xs[] = {0, 0, 5, 3, 3, 0}, ys[] = {0, 5, 7, 5, 0, 0};
    for (int i = 0; i < 6; ++i) Series->AddXYZValues(xs[i], ys[i], 0);
    Series->SetPointColor(2, clNone);
    const std::vector<std::string> drawn = Drawn();
    EXPECT_EQ(drawn, (std::vector<std::string>{P(0) + "-" + P(1), P(1) + "-" + P(3),
                                               P(3) + "-" + P(4), P(4) + "-" + P(5)}));
    EXPECT_EQ(Canvas->Widths, (std::vector<int>(4, 3)));
}

TEST_F(Point3DSeriesTest, NullFirstPointStartsTheLineAtTheFirstDrawnOne) {
    WorkbenchLook();
    for (int i = 0; i < 3; ++i) Series->AddXYZValues(i, i, 0);
    Drawn();  // a pass that leaves an end point behind
    Series->SetPointColor(0, clNone);
    const std::vector<std::string> drawn = Drawn();
    EXPECT_EQ(drawn, std::vector<std::string>{P(1) + "-" + P(2)});
}

TEST_F(Point3DSeriesTest, OnePointDrawsItsPointerAndNoLine) {
    Series->AddXYZValues(1, 1, 1);
    Series->Pointer()->SetStyle(psCircle);
    EXPECT_EQ(Drawn(), std::vector<std::string>{"Ellipse"});
}

TEST_F(Point3DSeriesTest, RefusedPointsAddNothing) {
    Series->OnBeforeAdd = [](TChartSeries& s) { return s.Count() < 1; };
    EXPECT_EQ(Series->AddXYZValues(5, 1, 2), 0);
    EXPECT_EQ(Series->AddXYZValues(1, 1, 2), -1);
    EXPECT_EQ(Series->Count(), 1);
    EXPECT_EQ(Series->ZValues().Count(), 1);
    Series->OnBeforeAdd = nullptr;
    // Insertion order: X is unordered.
    EXPECT_EQ(Series->AddXYZValues(1, 4, 9), 1);
    EXPECT_EQ(Series->ZValues()[1], 9);
}

TEST_F(Point3DSeriesTest, DepthExtremesAndDepths) {
    Series->AddXYZValues(0, 0, 2);
    Series->AddXYZValues(1, 1, 8);
    Series->SetDepthSize(4);
    EXPECT_EQ(Series->GetMaxZValue(), 12);
    EXPECT_EQ(Series->GetMinZValue(), 2);
    EXPECT_TRUE(Series->UsesAxis(Chart->DepthAxis()));
    // A depth size of 0 still gives the pointer two pixels of depth.
    Series->SetDepthSize(0);
    Chart->SetView3D(true);
    Drawn();
    Series->ComputePointDepth(1);
    EXPECT_EQ(Series->MidDepth, Series->PointZPixel(1));
    EXPECT_EQ(Series->FrontDepth, Series->MidDepth - 1);
    EXPECT_EQ(Series->BackDepth, Series->MidDepth + 1);
}

TEST_F(Point3DSeriesTest, BaseLineOnlyAbovetheAxisEnd) {
    Series->AddXYZValues(0, 0, 0);
    Series->AddXYZValues(1, 10, 0);
    Series->LinePen()->SetVisible(false);
    Series->Pointer()->SetVisible(false);
    Series->BaseLine()->SetVisible(true);
    // The lowest point's pointer bottom lies below the axis end: only the other has a drop line.
    const std::vector<std::string> drawn = Drawn();
    const int bottom = Chart->LeftAxis()->EndPos();
    const int x = Series->PointXPixel(1), y = Series->PointYPixel(1);
    EXPECT_EQ(drawn, std::vector<std::string>{Pt(x, y + 4) + "-" + Pt(x, bottom)});
}

TEST_F(Point3DSeriesTest, ClicksFindPointersOnlyWhenShown) {
    Series->AddXYZValues(0, 0, 0);
    Series->AddXYZValues(10, 10, 0);
    std::vector<int> clicked;
    Series->OnClickPointer = [&](TPoint3DSeries&, int i, int, int) { clicked.push_back(i); };
    Drawn();
    const int x = Series->PointXPixel(1), y = Series->PointYPixel(1);
    EXPECT_EQ(Series->ValueIndexAt(x + 3, y - 3), 1);
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(Series->ValueIndexAt(x + 4, y), -1);
    Series->Pointer()->SetVisible(false);
    EXPECT_EQ(Series->ValueIndexAt(x, y), -1);
}

TEST_F(Point3DSeriesTest, BubbleRadiusWidensTheRanges) {
    auto* b = new TBubble3DSeries(&Form);
    Chart->AddSeries(b);
    b->AddBubble(0, 10, 5, 3);
    b->AddBubble(1, 20, 6, 8);
    EXPECT_EQ(b->GetMaxYValue(), 28);
    EXPECT_EQ(b->GetMinYValue(), 7);
    EXPECT_EQ(b->GetMaxZValue(), 14);
    EXPECT_EQ(b->GetMinZValue(), -2);
    EXPECT_TRUE(b->ColorEachPoint());
    EXPECT_FALSE(b->LinePen()->Visible());
    EXPECT_EQ(b->Pointer()->Style(), psCircle);
    std::vector<std::string> variants;
    b->ListGalleryVariants([&](const std::string& v) { variants.push_back(v); });
    EXPECT_EQ(variants.size(), 8u);  // no pointer shapes
}

// A bubble's size lasts while it is drawn: a radius of 0 (a pointer size the reader refuses)
// never reaches what the series saves.
TEST_F(Point3DSeriesTest, DrawingBubblesChangesNothingSaved) {
    auto* b = new TBubble3DSeries(&Form);
    Chart->AddSeries(b);
    b->AddBubble(0, 10, 5, 3);
    b->AddBubble(1, 20, 6, 0);
    auto saved = [&] {
        TMemoryStream out;
        WriteComponentToStream(out, b);
        return std::string(out.Memory(), size_t(out.Size()));
    };
    const std::string before = saved();
    Drawn();
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(b->Pointer()->VertSize(), 4);
}

// A bubble answers a click anywhere on what it paints, at its own size, in 2-D and 3-D (also
// turned, with perspective, far from the view's centre), through the chart's hit test as well;
// only a little beyond its edge does it stop answering.
TEST(Bubble3DSeriesClickTest, ABubbleIsClickedWhereverItIsPainted) {
    RegisterTestChartClasses();
    struct TView {
        const char* Name;
        bool View3D, Orthogonal;
        double X, Y, Z;  // the bubble's centre
    };
    const TView views[] = {{"2-D", false, true, 5, 5, 5},
                           {"3-D", true, true, 5, 5, 5},
                           {"turned, perspective", true, false, 5, 5, 5},
                           {"turned, perspective, near a corner", true, false, 8, 2, 1}};
    for (const TView& view : views) {
        SCOPED_TRACE(view.Name);
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->SetView3D(view.View3D);
        chart->View3DOptions()->SetOrthogonal(view.Orthogonal);
        chart->View3DOptions()->SetPerspective(60);
        chart->Legend()->SetVisible(false);
        for (TChartAxis* axis : std::initializer_list<TChartAxis*>{
                 chart->LeftAxis(), chart->BottomAxis(), chart->DepthAxis()}) {
            axis->SetLimits(0, 10);
            axis->SetAutomatic(false);
        }
        auto* bubbles = new TBubble3DSeries(&form);
        chart->AddSeries(bubbles);
        bubbles->AddBubble(view.X, view.Y, view.Z, 2);
        const THitsAgainstPixels hits = HitsAgainstPixels(*chart, *bubbles, 400, 300);
        EXPECT_GT(hits.Painted, 2000);
        EXPECT_GT(hits.PaintedShare(), 0.97) << hits.PaintedHit << " of " << hits.Painted;
        // The click test takes the square around the circle (a fifth more than it).
        EXPECT_LT(hits.UnpaintedHit, hits.Painted / 3);
        // The pointer keeps its own size for what it saves.
        EXPECT_EQ(bubbles->Pointer()->HorizSize(), 4);
        // Right of the centre as the mouse sees it, on the bubble's own pixels.
        const TPoint centre = chart->Canvas3D()->ProjectPoint(
            bubbles->PointXPixel(0), bubbles->PointYPixel(0), bubbles->PointZPixel(0));
        for (const int dx : {5, 10, 20}) {
            const TChartPartHit hit = chart->PartAtPoint(centre.X + dx, centre.Y);
            EXPECT_EQ(hit.Part, ckSeries) << dx;
            EXPECT_EQ(hit.PointIndex, 0) << dx;
        }
    }
}

// A continuous legend joins its symbols into one band: a 3-D series draws its symbol without an
// outline then, the fill covering the whole symbol.
TEST(Custom3DSeriesLegendTest, AContinuousLegendDrawsTheSymbolWithoutItsOutline) {
    RegisterTestChartClasses();
    TComponent form(nullptr);
    auto* chart = new TChart(&form);
    chart->SetBounds(0, 0, 60, 40);
    chart->SetView3D(false);
    auto* series = new TPoint3DSeries(&form);
    chart->AddSeries(series);
    series->Pointer()->SetVisible(false);
    series->SetSeriesColor(clRed);
    series->Pen()->SetColor(clBlue);
    const TRect symbol{10, 10, 30, 22};
    const struct {
        bool Continuous;
        TColor Edge;  // the symbol's left and right edges
    } cases[] = {{false, clBlue}, {true, clRed}};
    for (const auto& c : cases) {
        chart->Legend()->Symbol()->SetContinuous(c.Continuous);
        TBitmap target(60, 40);
        target.SetPixelFormat(pf24bit);
        PaintSeriesLegend(*series, *target.Canvas(), symbol);
        EXPECT_EQ(target.Canvas()->Pixel(10, 15), c.Edge) << c.Continuous;
        EXPECT_EQ(target.Canvas()->Pixel(20, 15), clRed) << c.Continuous;
        EXPECT_EQ(target.Canvas()->Pixel(29, 15), c.Edge) << c.Continuous;
    }
}

TEST_F(Point3DSeriesTest, RegisteredOnThe3DPage) {
    LoadExtendedTexts();
    Point3DSeriesUnitStartup();
    const TTeeSeriesType* point =
        SeriesTypeList().FindBySeriesClass(&TPoint3DSeries::StaticClass());
    const TTeeSeriesType* bubble =
        SeriesTypeList().FindBySeriesClass(&TBubble3DSeries::StaticClass());
    ASSERT_NE(point, nullptr);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(*point->DescriptionText, "Point 3D");
    EXPECT_EQ(*bubble->DescriptionText, "Bubble 3D");
    EXPECT_EQ(*point->PageText, "3D");
    EXPECT_EQ(point->SampleSeriesCount, 1);
    Point3DSeriesUnitShutdown();
    EXPECT_EQ(SeriesTypeList().FindBySeriesClass(&TPoint3DSeries::StaticClass()), nullptr);
}

// A series read from a file claims at most the depth rows a picture can show: a huge count makes
// a deep chart, not one whose depth wrapped round to nothing.
TEST(Custom3DSeriesDepthTest, ARowCountFromAFileKeepsTheChartDeep) {
    RegisterTestChartClasses();
    auto depthOf = [](const std::string& times) {
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->SetView3D(true);
        auto* series = new TPoint3DSeries(&form);
        TMemoryStream text, binary;
        const std::string source = "object S: TPoint3DSeries\n  TimesZOrder = " + times + "\nend\n";
        text.Write(source.data(), int64_t(source.size()));
        text.SetPosition(0);
        ObjectTextToBinary(text, binary);
        binary.SetPosition(0);
        ReadComponentFromStream(binary, series);
        chart->AddSeries(series);
        series->AddXYZValues(1, 2, 3);
        ChartPixelsOf(*chart, 400, 300);
        return chart->Width3D();
    };
    const int usual = depthOf("3");
    EXPECT_GT(usual, 0);
    for (const char* times : {"1000000", "536870912", "2147483647"}) {
        SCOPED_TRACE(times);
        EXPECT_GT(depthOf(times), usual);
    }
    EXPECT_GT(depthOf("-2147483648"), 0);
}

// A depth size read from a file is bounded as the editor bounds it (0..100): the depth axis spans
// the points' depths and that size, never a range collapsed by NaN or ending below its start.
TEST(Custom3DSeriesDepthTest, ADepthSizeFromAFileIsBoundedAsTheEditorBoundsIt) {
    RegisterTestChartClasses();
    const struct {
        const char* Text;
        double DepthEnd;
    } rows[] = {{"40", 48}, {"NAN", 8}, {"-5", 8}, {"-INF", 8}, {"1E300", 108}, {"INF", 108}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        TComponent form(nullptr);
        auto* chart = new TChart(&form);
        chart->SetBounds(0, 0, 400, 300);
        chart->SetView3D(true);
        auto* series = new TPoint3DSeries(&form);
        TMemoryStream text, binary;
        const std::string source =
            std::string("object S: TPoint3DSeries\n  DepthSize = ") + row.Text + "\nend\n";
        text.Write(source.data(), int64_t(source.size()));
        text.SetPosition(0);
        ObjectTextToBinary(text, binary);
        binary.SetPosition(0);
        ReadComponentFromStream(binary, series);
        chart->AddSeries(series);
        series->AddXYZValues(0, 0, 2);
        series->AddXYZValues(1, 1, 8);
        ChartPixelsOf(*chart, 400, 300);
        EXPECT_EQ(chart->DepthAxis()->Minimum(), 2);
        EXPECT_EQ(chart->DepthAxis()->Maximum(), row.DepthEnd);
    }
}

}  // namespace
