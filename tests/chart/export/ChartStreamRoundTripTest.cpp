// A chart written to its stream and read into a new chart is the chart that was written: every
// published value, read through the property table (not the writer's text), is the same.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "chart/engine/ChartEngineStartup.h"
#include "chart/engine/axes/AxisTitle.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/GridSeriesRegistration.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesGroups.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/LineSeriesClasses.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/FoundationStartup.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/foundation/TeeShadow.h"
#include "chart/foundation/TeeZoom.h"
#include "chart/foundation/View3DOptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "tests/support/PublishedValues.h"

namespace {

class ChartStreamRoundTripTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadCoreTexts();
        FoundationUnitStartup();
        ChartEngineUnitStartup();
        RegisterLineSeriesClasses();
        GridSeriesUnitStartup();
        ChartStreamUnitStartup();
    }
    static void TearDownTestSuite() { GridSeriesUnitShutdown(); }

    // Written in the form given and read into the chart of another owner.
    static void CopyThroughStream(TChart& from, TChart& to, bool asText) {
        TMemoryStream s;
        WriteChartStream(from, s, true, asText);
        s.SetPosition(0);
        ReadChartStream(to, s);
    }

    TComponent FormA{nullptr};
    TChart* Original = MakeChart(FormA);

    static TChart* MakeChart(TComponent& owner) {
        auto* chart = new TChart(&owner);
        chart->SetName("Chart1");
        return chart;
    }
};

struct TPanelSetting {
    const char* Name;
    std::function<void(TChart&)> Change;
};

// The panel's settings, the legend's and an axis title's box: each one changed alone reads back.
TEST_F(ChartStreamRoundTripTest, EveryPanelSettingReadsBackAsSet) {
    const TPanelSetting settings[] = {
        {"View3D", [](TChart& c) { c.SetView3D(false); }},
        {"Elevation", [](TChart& c) { c.View3DOptions()->SetElevation(300); }},
        {"Orthogonal", [](TChart& c) { c.View3DOptions()->SetOrthogonal(false); }},
        {"MarginLeft", [](TChart& c) { c.SetMarginLeft(11); }},
        {"MarginTop", [](TChart& c) { c.SetMarginTop(12); }},
        {"MarginRight", [](TChart& c) { c.SetMarginRight(13); }},
        {"MarginBottom", [](TChart& c) { c.SetMarginBottom(14); }},
        {"MarginUnits", [](TChart& c) { c.SetMarginUnits(muPixels); }},
        {"BevelInner", [](TChart& c) { c.SetBevelInner(bvLowered); }},
        {"BevelOuter", [](TChart& c) { c.SetBevelOuter(bvNone); }},
        {"BevelWidth", [](TChart& c) { c.SetBevelWidth(3); }},
        {"BorderWidth", [](TChart& c) { c.SetBorderWidth(2); }},
        {"Border", [](TChart& c) { c.Border()->SetVisible(true); }},
        {"BorderRound", [](TChart& c) { c.SetBorderRound(9); }},
        {"Shadow", [](TChart& c) { c.Shadow()->SetHorizSize(6); }},
        {"Monochrome", [](TChart& c) { c.SetMonochrome(true); }},
        {"PrintProportional", [](TChart& c) { c.SetPrintProportional(false); }},
        {"Legend.Brush", [](TChart& c) { c.Legend()->Brush()->SetStyle(bsCross); }},
        {"Legend.Picture", [](TChart& c) { c.Legend()->Picture()->SetMode(pbmTile); }},
        {"Title.Brush", [](TChart& c) { c.LeftAxis()->Title()->Brush()->SetColor(clRed); }},
        {"Title.Pen", [](TChart& c) { c.LeftAxis()->Title()->Pen()->SetWidth(3); }},
        {"Title.Transparency", [](TChart& c) { c.LeftAxis()->Title()->SetTransparency(40); }},
        // A clear brush keeps the colour it was given: it reads back clear, with that colour.
        {"Zoom.Brush",
         [](TChart& c) {
             c.Zoom()->Brush()->SetColor(clRed);
             c.Zoom()->Brush()->SetStyle(bsClear);
         }},
    };
    const std::string fresh = PublishedValues(Original);
    for (const TPanelSetting& setting : settings) {
        for (bool asText : {false, true}) {
            TComponent formA{nullptr}, formB{nullptr};
            TChart* original = MakeChart(formA);
            TChart* readBack = MakeChart(formB);
            setting.Change(*original);
            const std::string changed = PublishedValues(original);
            ASSERT_NE(changed, fresh) << setting.Name << ": not seen by the property table";
            CopyThroughStream(*original, *readBack, asText);
            EXPECT_EQ(PublishedValues(readBack), changed)
                << setting.Name << (asText ? " (text)" : " (binary)");
        }
    }
}

// A series group keeps its series, in their order: by name, and one without a name (as the
// program makes them) by its place among the chart's stored series. A series the system made
// for its own use is not stored, nor is it in the group read back.
TEST_F(ChartStreamRoundTripTest, ASeriesGroupReadsBackWithItsSeries) {
    auto* internal = new TLineSeries(&FormA);
    internal->InternalElement = true;
    Original->AddSeries(internal);
    for (const char* name : {"First", "", "Third", ""}) {
        auto* s = new TLineSeries(&FormA);
        s->SetName(name);
        Original->AddSeries(s);
    }
    TSeriesGroup* group = Original->SeriesList().AddGroup("Pair");
    group->Add(internal);
    for (int i : {3, 4, 1, 2}) group->Add(Original->GetSeries(i));
    Original->SeriesList().AddGroup("Empty");

    for (bool asText : {false, true}) {
        TComponent formB{nullptr};
        TChart* readBack = MakeChart(formB);
        CopyThroughStream(*Original, *readBack, asText);
        ASSERT_EQ(readBack->SeriesCount(), 4);
        ASSERT_EQ(readBack->SeriesGroups()->Count(), 2);
        const TSeriesGroup* pair = readBack->SeriesGroups()->GetGroup(0);
        EXPECT_EQ(pair->Name(), "Pair");
        ASSERT_EQ(pair->Series().Count(), 4) << (asText ? "text" : "binary");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pair->Series()[i], readBack->GetSeries((i + 2) % 4))
                << i << (asText ? " text" : " binary");
        EXPECT_EQ(readBack->SeriesGroups()->GetGroup(1)->Series().Count(), 0);
    }
}

// An Order set without sorting the values leaves the points as they were; the stream keeps them
// so, with the Order, for the list ordered by default and for one that was not.
TEST_F(ChartStreamRoundTripTest, PointsReadBackInTheOrderTheyWereSaved) {
    auto* ascending = new TLineSeries(&FormA);
    ascending->SetName("Ascending");
    Original->AddSeries(ascending);
    ascending->XValues().SetOrder(loNone);
    for (double x : {3.0, 1.0, 2.0}) ascending->AddXYPoint(x, x * 10);
    ascending->XValues().SetOrder(loAscending);

    auto* descending = new TLineSeries(&FormA);
    descending->SetName("Descending");
    Original->AddSeries(descending);
    for (double y : {5.0, 7.0, 6.0}) descending->AddY(y);
    descending->XValues().SetOrder(loDescending);

    for (bool asText : {false, true}) {
        TComponent formB{nullptr};
        TChart* readBack = MakeChart(formB);
        CopyThroughStream(*Original, *readBack, asText);
        ASSERT_EQ(readBack->SeriesCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const TChartSeries& was = *Original->GetSeries(i);
            const TChartSeries& is = *readBack->GetSeries(i);
            ASSERT_EQ(is.Count(), was.Count()) << was.Name();
            for (int k = 0; k < was.Count(); ++k) {
                EXPECT_EQ(is.XValues()[k], was.XValues()[k]) << was.Name() << " point " << k;
                EXPECT_EQ(is.YValues()[k], was.YValues()[k]) << was.Name() << " point " << k;
            }
            EXPECT_EQ(is.XValues().Order(), was.XValues().Order()) << was.Name();
            EXPECT_EQ(is.YValues().Order(), was.YValues().Order()) << was.Name();
        }
    }
}

// A reference to a component the stream does not hold is not dropped without a word: the reader's
// error callback hears of it, and the property stays empty.
TEST_F(ChartStreamRoundTripTest, AReferenceThatCannotBeResolvedIsReported) {
    auto* series = new TLineSeries(&FormA);
    series->SetName("Series1");
    Original->AddSeries(series);
    TMemoryStream written;
    WriteChartStream(*Original, written, false, true);
    std::string text(written.Memory(), size_t(written.Size()));
    const std::string header = "object Series1: TLineSeries\r\n";
    const size_t at = text.find(header);
    ASSERT_NE(at, std::string::npos) << text;
    text.insert(at + header.size(), "    DataSource = Series1.Missing1\r\n");

    TMemoryStream in;
    in.WriteBuffer(text.data(), int64_t(text.size()));
    in.SetPosition(0);
    TComponent formB{nullptr};
    TChart* readBack = MakeChart(formB);
    std::vector<std::string> errors;
    ReadChartStreamEx(*readBack, in, false, [&](const std::string& message) {
        errors.push_back(message);
        return true;
    });
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_NE(errors[0].find("Series1.Missing1"), std::string::npos) << errors[0];
    ASSERT_EQ(readBack->SeriesCount(), 1);
    EXPECT_EQ(readBack->GetSeries(0)->DataSource(), nullptr);
}

// A setting set back to its class's declared default, where the owner starts it elsewhere (the
// marks' callout brush starts black; a brush declares clDefault), is written and reads back.
TEST_F(ChartStreamRoundTripTest, AValueSetBackToItsClassDefaultReadsBack) {
    auto* series = new TLineSeries(&FormA);
    series->SetName("Series1");
    Original->AddSeries(series);
    ASSERT_EQ(series->Marks()->Callout()->Brush()->Color(), clBlack);
    series->Marks()->Callout()->Brush()->SetColor(clDefault);
    for (bool asText : {false, true}) {
        TComponent formB{nullptr};
        TChart* readBack = MakeChart(formB);
        CopyThroughStream(*Original, *readBack, asText);
        ASSERT_EQ(readBack->SeriesCount(), 1);
        EXPECT_EQ(readBack->GetSeries(0)->Marks()->Callout()->Brush()->Color(), clDefault)
            << (asText ? "text" : "binary");
        EXPECT_EQ(PublishedValues(readBack->GetSeries(0)), PublishedValues(series));
    }
}

// A chart read from a stream takes the stream's palette, also the default colours of a stream
// that names none: it saves again what it read, and the next series gets the stream's colour.
TEST_F(ChartStreamRoundTripTest, AChartReadFromAStreamTakesItsPalette) {
    Original->SetColorPaletteIndex(0);
    for (int held : {0, 13}) {
        SCOPED_TRACE(held);
        Original->SetColorPaletteIndex(held);
        TMemoryStream saved;
        WriteChartStream(*Original, saved, false, true);
        TComponent formB{nullptr};
        TChart* readBack = MakeChart(formB);
        readBack->SetColorPaletteIndex(5);
        for (bool asText : {false, true}) CopyThroughStream(*Original, *readBack, asText);
        EXPECT_EQ(readBack->ColorPaletteIndex(), held);
        TMemoryStream again;
        WriteChartStream(*readBack, again, false, true);
        EXPECT_EQ(std::string(again.Memory(), size_t(again.Size())),
                  std::string(saved.Memory(), size_t(saved.Size())));
        auto* added = new TLineSeries(&formB);
        readBack->AddSeries(added);
        auto* expected = new TLineSeries(&FormA);
        Original->AddSeries(expected);
        EXPECT_EQ(added->SeriesColor(), expected->SeriesColor());
        delete expected;
    }
}

// The pixels that differ between two charts drawn at one size.
int DifferingPixels(TChart& a, TChart& b) {
    const TRect r{0, 0, 400, 250};
    TBitmap pa(r.Right, r.Bottom), pb(r.Right, r.Bottom);
    a.Draw(pa.Canvas(), r);
    b.Draw(pb.Canvas(), r);
    int differ = 0;
    for (int y = 0; y < r.Bottom; ++y)
        for (int x = 0; x < r.Right; ++x)
            differ += pa.Canvas()->Pixel(x, y) != pb.Canvas()->Pixel(x, y);
    return differ;
}

struct TPaletteChange {
    const char* Name;
    TClass SeriesClass;
    std::function<void(TCustom3DPaletteSeries&)> Change;
};

// A surface or waterfall whose palette bounds were changed reads back with the palette built for
// its points, not for the empty series it was while its settings were read: the same palette,
// the same legend, the same picture.
TEST_F(ChartStreamRoundTripTest, APaletteReadsBackBuiltForThePoints) {
    const TPaletteChange changes[] = {
        {"surface steps", &TSurfaceSeries::StaticClass(),
         [](TCustom3DPaletteSeries& s) { s.SetPaletteSteps(7); }},
        {"waterfall steps", &TWaterFallSeries::StaticClass(),
         [](TCustom3DPaletteSeries& s) { s.SetPaletteSteps(5); }},
        {"surface minimum", &TSurfaceSeries::StaticClass(),
         [](TCustom3DPaletteSeries& s) {
             s.SetPaletteMin(0.25);
             s.SetUsePaletteMin(true);
         }},
        {"waterfall step", &TWaterFallSeries::StaticClass(),
         [](TCustom3DPaletteSeries& s) { s.SetPaletteStep(0.125); }},
    };
    for (const TPaletteChange& c : changes) {
        TComponent formA{nullptr}, formB{nullptr};
        TChart* original = MakeChart(formA);
        auto* series = As<TCustom3DPaletteSeries>(c.SeriesClass->Create(&formA));
        series->SetName("Surface1");
        original->AddSeries(series);
        series->FillSampleValues(6);
        c.Change(*series);
        TChart* readBack = MakeChart(formB);
        CopyThroughStream(*original, *readBack, false);
        ASSERT_EQ(readBack->SeriesCount(), 1) << c.Name;
        auto& read = static_cast<TCustom3DPaletteSeries&>(*readBack->GetSeries(0));
        EXPECT_EQ(DifferingPixels(*original, *readBack), 0) << c.Name;
        ASSERT_EQ(read.Palette().size(), series->Palette().size()) << c.Name;
        for (size_t i = 0; i < series->Palette().size(); ++i)
            EXPECT_EQ(read.Palette()[i], series->Palette()[i]) << c.Name << " entry " << i;
        const int rows = series->CountLegendItems();
        ASSERT_GT(rows, 1) << c.Name;
        for (int i = 0; i < rows; ++i)
            EXPECT_EQ(read.LegendItemText(i, ltsLeftValue), series->LegendItemText(i, ltsLeftValue))
                << c.Name << " legend row " << i;
    }
}

// A palette series whose colours go by point again after its palette was turned on (which turns
// ColorEachPoint off) reads back coloured by point, whether ColorEachPoint is written (the
// surface's default is off) or left out (the contour's default is on).
TEST_F(ChartStreamRoundTripTest, ColorEachPointTurnedOnAfterThePaletteReadsBack) {
    const TPaletteChange changes[] = {
        {"contour, palette", &TContourSeries::StaticClass(),
         [](TCustom3DPaletteSeries& s) { s.SetUsePalette(true); }},
        {"surface, palette", &TSurfaceSeries::StaticClass(),
         [](TCustom3DPaletteSeries& s) {
             s.SetUseColorRange(false);
             s.SetUsePalette(true);
         }},
    };
    for (const TPaletteChange& c : changes) {
        TComponent formA{nullptr}, formB{nullptr};
        TChart* original = MakeChart(formA);
        auto* series = As<TCustom3DPaletteSeries>(c.SeriesClass->Create(&formA));
        series->SetName("Surface1");
        original->AddSeries(series);
        series->FillSampleValues(4);
        c.Change(*series);
        ASSERT_FALSE(series->ColorEachPoint()) << c.Name;
        series->SetColorEachPoint(true);
        for (bool asText : {false, true}) {
            TChart* readBack = MakeChart(formB);
            CopyThroughStream(*original, *readBack, asText);
            ASSERT_EQ(readBack->SeriesCount(), 1) << c.Name;
            EXPECT_TRUE(readBack->GetSeries(0)->ColorEachPoint()) << c.Name;
            EXPECT_EQ(DifferingPixels(*original, *readBack), 0) << c.Name;
            TObject::Free(readBack);
        }
    }
}

// The automatic colours of the series, as drawn, and those of the same series read back.
void ExpectSameSeriesColours(TChart& drawn, TChart& readBack) {
    ASSERT_EQ(readBack.SeriesCount(), drawn.SeriesCount());
    for (int i = 0; i < drawn.SeriesCount(); ++i)
        EXPECT_EQ(readBack.GetSeries(i)->SeriesColor(), drawn.GetSeries(i)->SeriesColor())
            << drawn.GetSeries(i)->Name();
    EXPECT_EQ(DifferingPixels(drawn, readBack), 0);
}

TLineSeries* AddLine(TComponent& owner, TChart& chart, double level) {
    auto* line = new TLineSeries(&owner);
    line->SetName(UniqueSeriesName(&owner));
    chart.AddSeries(line);
    for (int x = 0; x < 5; ++x) line->AddXYPoint(x, level + x % 2);
    return line;
}

// A palette chosen for a chart that already shows series (the gallery's and the pie editor's
// palette lists do that) recolours them in the palette's order; saved and read back, the chart
// shows the colours the user saw.
TEST_F(ChartStreamRoundTripTest, SeriesRecolouredByAPaletteReadBackInTheColoursShown) {
    Original->SetView3D(false);
    for (int i = 0; i < 4; ++i) AddLine(FormA, *Original, 2 * i);
    Original->SetColorPaletteIndex(5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Original->GetSeries(i)->SeriesColor(), Original->PaletteColor(i)) << i;
    for (bool asText : {false, true}) {
        TComponent formB{nullptr};
        TChart* readBack = MakeChart(formB);
        CopyThroughStream(*Original, *readBack, asText);
        ExpectSameSeriesColours(*Original, *readBack);
    }
}

// A clone of a series whose colour the chart chose shows the original's colour, and reads back in
// it: reading alone would give it the palette's next free colour.
TEST_F(ChartStreamRoundTripTest, AClonedSeriesReadsBackInTheColourItWasShownIn) {
    Original->SetView3D(false);
    Original->SetColorPaletteIndex(13);
    TLineSeries* first = AddLine(FormA, *Original, 0);
    AddLine(FormA, *Original, 2);
    CloneSeries(first)->SetTitle("copy");
    for (bool asText : {false, true}) {
        TComponent formB{nullptr};
        TChart* readBack = MakeChart(formB);
        CopyThroughStream(*Original, *readBack, asText);
        ExpectSameSeriesColours(*Original, *readBack);
    }
}

// The series after a deleted one keep the colours the chart gave them, and read back in them.
TEST_F(ChartStreamRoundTripTest, SeriesAfterADeletedOneReadBackInTheColoursShown) {
    Original->SetView3D(false);
    for (int i = 0; i < 3; ++i) AddLine(FormA, *Original, 2 * i);
    TObject::Free(Original->GetSeries(0));
    ASSERT_EQ(Original->SeriesCount(), 2);
    EXPECT_EQ(Original->GetSeries(0)->SeriesColor(), Original->PaletteColor(1));
    for (bool asText : {false, true}) {
        TComponent formB{nullptr};
        TChart* readBack = MakeChart(formB);
        CopyThroughStream(*Original, *readBack, asText);
        ExpectSameSeriesColours(*Original, *readBack);
    }
}

// A stream written before the chart's colours were saved gives its series the palette's colours
// in their order, as it always did.
TEST_F(ChartStreamRoundTripTest, SeriesOfAnOlderStreamTakeThePalettesColoursInOrder) {
    Original->SetView3D(false);
    Original->SetColorPaletteIndex(5);
    for (int i = 0; i < 3; ++i) AddLine(FormA, *Original, 2 * i);
    CloneSeries(Original->GetSeries(0));
    TMemoryStream written;
    WriteChartStream(*Original, written, true, true);
    std::istringstream lines(
        std::string(static_cast<const char*>(written.Memory()), size_t(written.Size())));
    std::string older, line;
    while (std::getline(lines, line))
        if (line.find("AutomaticColor") == std::string::npos) older += line + "\n";
    ASSERT_LT(older.size(), size_t(written.Size()));
    TMemoryStream s;
    s.Write(older.data(), int64_t(older.size()));
    s.SetPosition(0);
    TComponent formB{nullptr};
    TChart* readBack = MakeChart(formB);
    ReadChartStream(*readBack, s);
    ASSERT_EQ(readBack->SeriesCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(readBack->GetSeries(i)->SeriesColor(), readBack->PaletteColor(i)) << i;
}

}  // namespace
