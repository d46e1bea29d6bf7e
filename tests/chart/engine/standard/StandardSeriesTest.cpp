// The "Standard" page of the series gallery: the standard series types in gallery order, with
// their names and sample series, known to the stream by class name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/engine/grid3d/ColorGridSeries.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/AreaSeries.h"
#include "chart/engine/standard/BarSeries.h"
#include "chart/engine/standard/BarSeriesGradient.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/engine/standard/HorizBarSeries.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/engine/standard/StandardSeries.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ObjectText.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/Streams.h"
#include "tests/chart/engine/ChartStubs.h"

namespace {

// Registers the standard types, then keeps only the Standard page's series entries and expects
// exactly these nine rows in this order, each with its class, its description text as stored (with
// "\r" where it appears) and its sample series count.
TEST(StandardSeries, RegisteredInGalleryOrderOnTheStandardPage) {
    LoadCoreTexts();
    RegisterStandardSeriesTypes();
    // Registering again must add no entries: with duplicates the list compared on 722 would hold
    // eighteen rows and the test would fail.
    RegisterStandardSeriesTypes();  // a second time adds nothing
    struct TRow {
        TClass seriesClass;
        std::string name;
        int samples;
        // The defaulted comparison lets EXPECT_EQ compare whole vectors of rows, with class, name
        // and sample count together.
        bool operator==(const TRow&) const = default;
    };
    const std::vector<TRow> expected = {
        {&TLineSeries::StaticClass(), "Line", 2},
        {&TBarSeries::StaticClass(), "Bar", 2},
        {&THorizBarSeries::StaticClass(), "Horizontal\rBar", 2},
        {&TAreaSeries::StaticClass(), "Area", 2},
        {&TPointSeries::StaticClass(), "Point", 2},
        {&TPieSeries::StaticClass(), "Pie", 1},
        {&TFastLineSeries::StaticClass(), "Fast Line", 2},
        {&THorizLineSeries::StaticClass(), "Horizontal\rLine", 1},
        {&THorizAreaSeries::StaticClass(), "Horizontal\rArea", 1},
    };
    std::vector<TRow> listed;
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType* e = SeriesTypeList()[i];
        // Entries of other pages and entries tied to a function class are skipped, so only plain
        // series types are compared.
        if (*e->PageText != "Standard" || e->FunctionClassRef) continue;
        listed.push_back({e->SeriesClassRef, *e->DescriptionText, e->SampleSeriesCount});
    }
    EXPECT_EQ(listed, expected);
    // Each class must also be found in the class registry under its own class name.
    for (const TRow& row : expected)
        EXPECT_EQ(FindClass(row.seriesClass->ClassName()), row.seriesClass);
    // Undoes the registration of the nine classes once the checks are done.
    for (const TRow& row : expected) UnregisterSeriesClasses({row.seriesClass});
}

// Writes source and reads it into a new series of its class.
template <class T>
std::unique_ptr<T> Streamed(T& source, std::string* text = nullptr) {
    // The component is written in binary form; the text form, when asked for, is only a converted
    // copy used to see which properties were stored.
    TMemoryStream stream;
    WriteComponentToStream(stream, &source);
    if (text) {
        TMemoryStream out;
        // The write leaves the position at the end, so the stream is rewound before converting and
        // again before reading.
        stream.SetPosition(0);
        ObjectBinaryToText(stream, out);
        *text = std::string(out.Memory(), size_t(out.Size()));
    }
    stream.SetPosition(0);
    // The copy has no owner; the returned unique_ptr alone frees it.
    auto copy = std::make_unique<T>(nullptr);
    ReadComponentFromStream(stream, copy.get());
    return copy;
}

TEST(StandardSeries, SettingsSurviveTheStream) {
    LoadCoreTexts();
    {
        TBarSeries bars(nullptr);
        std::string text;
        Streamed(bars, &text);
        // A new bar series stores none of these properties, so their names must be absent from its
        // text; "Relative" is the gradient's property.
        for (const char* absent : {"MultiBar", "BarStyle", "BarWidthPercent", "Relative"})
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
        // Each setting differs from its default, so each must be written and read back for the
        // copy to match.
        bars.SetMultiBar(mbStacked100);
        bars.SetBarStyle(bsSlantCube);
        bars.SetCustomBarWidth(9);
        bars.SetYOrigin(2.5);
        bars.Gradient()->SetRelative(true);
        bars.TickLines()->SetVisible(true);
        auto copy = Streamed(bars);
        EXPECT_EQ(copy->MultiBar(), mbStacked100);
        EXPECT_EQ(copy->BarStyle(), bsSlantCube);
        EXPECT_EQ(copy->CustomBarWidth(), 9);
        EXPECT_EQ(copy->YOrigin(), 2.5);
        EXPECT_TRUE(copy->Gradient()->Relative());
        EXPECT_TRUE(copy->TickLines()->Visible());
    }
    {
        THorizBarSeries bars(nullptr);
        bars.SetCustomBarWidth(5);
        std::string text;
        EXPECT_EQ(Streamed(bars, &text)->CustomBarWidth(), 5);
        // A horizontal bar's width is stored under the name CustomBarHeight, yet it is read back
        // through CustomBarWidth.
        EXPECT_NE(text.find("CustomBarHeight = 5"), std::string::npos) << text;
    }
    {
        TFastLineSeries line(nullptr);
        line.SetTreatNulls(tnDontPaint);
        line.SetStairs(true);
        line.SetDrawAllPoints(false);
        line.LinePen()->SetWidth(3);
        auto copy = Streamed(line);
        EXPECT_EQ(copy->TreatNulls(), tnDontPaint);
        EXPECT_TRUE(copy->Stairs());
        EXPECT_FALSE(copy->DrawAllPoints());
        EXPECT_EQ(copy->LinePen()->Width(), 3);
    }
    {
        TPieSeries pie(nullptr);
        pie.SetAngleSize(180);
        pie.SetRotationAngle(45);
        pie.OtherSlice()->SetStyle(poBelowValue);
        pie.OtherSlice()->SetValue(3);
        pie.PieMarks()->SetLegSize(6);
        std::string text;
        auto copy = Streamed(pie, &text);
        EXPECT_EQ(copy->AngleSize(), 180);
        EXPECT_EQ(copy->RotationAngle(), 45);
        EXPECT_EQ(copy->OtherSlice()->Style(), poBelowValue);
        EXPECT_EQ(copy->OtherSlice()->Value(), 3);
        EXPECT_EQ(copy->PieMarks()->LegSize(), 6);
        // The other slice's text was left unchanged, so it must not appear in the stored text.
        EXPECT_EQ(text.find("OtherSlice.Text"), std::string::npos) << text;
    }
}

// The marks' arrow length of each type, at its type's own length and at others, comes back
// from the stream (a bar's 8 came back as its own 20).
TEST(StandardSeries, TheMarksArrowLengthSurvivesTheStreamPerType) {
    LoadCoreTexts();
    // First checks the type's own starting length, then round-trips 0, 8, 20 and 33; since the
    // starting lengths are 0, 8 or 20, every type is tried both at its own length and at lengths
    // that differ from it.
    auto check = [](auto& series, int ownLength) {
        SCOPED_TRACE(series.ClassName());
        EXPECT_EQ(series.Marks()->ArrowLength(), ownLength);
        for (const int length : {0, 8, 20, 33}) {
            series.Marks()->SetArrowLength(length);
            std::string text;
            EXPECT_EQ(Streamed(series, &text)->Marks()->ArrowLength(), length) << text;
        }
    };
    TBarSeries bars(nullptr);
    check(bars, 20);
    THorizBarSeries horizBars(nullptr);
    check(horizBars, 20);
    TLineSeries line(nullptr);
    check(line, 8);
    TPointSeries points(nullptr);
    check(points, 0);
    TPieSeries pie(nullptr);
    check(pie, 8);
    TColorGridSeries grid(nullptr);
    check(grid, 0);
}

}  // namespace
