// The price series and the compression function as the program meets them: registered in the
// galleries under their names and pages with their editors, gone after the last shutdown, and
// each created from its entry, filled, drawn, edited through its form and streamed back.
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/engine/series/Callout.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/LibraryTexts.h"
#include "chart/series/price/CandleEditor.h"
#include "chart/series/price/CandleSeries.h"
#include "chart/series/price/CompressFuncEditor.h"
#include "chart/series/price/CompressFunction.h"
#include "chart/series/price/VolumeSeries.h"
#include "chart/series/price/VolumeSeriesEditor.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/UpDown.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// One expected gallery entry: its name, its page, the class it creates, and whether that class is
// read from FunctionClassRef (a function) instead of SeriesClassRef.
struct EntryCase {
    const char* name;
    const char* page;
    const char* className;
    bool function;
};
// Listed in the order the entries must hold in SeriesTypeList; the registration test requires each
// one's index to be greater than the one before it.
const EntryCase PriceEntries[] = {
    {"Candle", "Financial", "TCandleSeries", false},
    {"Volume", "Financial", "TVolumeSeries", false},
    {"Darvas", "Financial", "TDarvasSeries", false},
    {"Big Candle", "Other", "TBigCandleSeries", false},
    {"Compression", "Financial", "TCompressFunction", true},
};

TEST(PriceRegistrationTest, EntriesInOrderAndGoneAfterTheLastShutdown) {
    {
        // Scoped so that this startup ends before the second half of the test looks for the
        // entries.
        TSeriesLibraryStartup library;
        ChartSeriesUnitStartup();  // counted: the next shutdown keeps the entries
        // This shutdown matches the extra startup above, so the entries checked below are still
        // registered.
        ChartSeriesUnitShutdown();
        // Starting at -1 lets the first entry sit at any index, 0 included.
        int previous = -1;
        for (const EntryCase& c : PriceEntries) {
            SCOPED_TRACE(c.name);
            TTeeSeriesType* e = FindGalleryEntry(c.name);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(*e->PageText, c.page);
            EXPECT_EQ(e->SampleSeriesCount, 1);
            const TClass cls = c.function ? e->FunctionClassRef : e->SeriesClassRef;
            ASSERT_NE(cls, nullptr);
            EXPECT_EQ(cls->ClassName(), c.className);
            // The entry's position in SeriesTypeList, found by walking from the front; comparing
            // it with the previous position enforces the order of PriceEntries.
            int index = 0;
            while (SeriesTypeList()[index] != e) ++index;
            EXPECT_GT(index, previous);
            previous = index;
        }
        // The editors are found by class name, as a series' form is looked up when it is opened.
        for (const char* editor : {"TCandleEditor", "TVolumeSeriesEditor", "TCompressFuncEditor"})
            EXPECT_NE(FindClass(editor), nullptr) << editor;
    }
    TSeriesLibraryStartup again;
    // With the earlier startup gone, this shutdown pairs with again's startup and takes the count
    // to its end, which removes the entries.
    ChartSeriesUnitShutdown();
    for (const EntryCase& c : PriceEntries) EXPECT_EQ(FindGalleryEntry(c.name), nullptr) << c.name;
    // Gives back the count taken by the explicit shutdown, so the startup held by again is matched
    // when it is destroyed at the end of the test.
    ChartSeriesUnitStartup();
}

class PriceGalleryTest : public ::testing::Test {
protected:
    // Keeps the series library started for the whole life of each test.
    TSeriesLibraryStartup Library;
};

TEST_F(PriceGalleryTest, CandleThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Candle"));
    auto* series = static_cast<TCandleSeries*>(trip.Series);
    EXPECT_EQ(series->Count(), 40);
    trip.Draw();
    auto* form = dynamic_cast<TCandleEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // Item 0 is the candle-stick style; a stick has no open tick, so its check box starts
    // disabled.
    EXPECT_EQ(form->RGStyle->ItemIndex(), 0);
    EXPECT_FALSE(form->CBShowOpen->Enabled());
    // Choosing the bar style enables the open tick and disables 3-D drawing.
    form->RGStyle->SetItemIndex(csCandleBar);
    EXPECT_EQ(series->CandleStyle(), csCandleBar);
    EXPECT_TRUE(form->CBShowOpen->Enabled());
    EXPECT_FALSE(form->CBDraw3D->Enabled());
    EXPECT_TRUE(form->Button1->HideColor);  // the bar draws in the candle colour
    form->CBShowOpen->SetChecked(false);
    EXPECT_FALSE(series->ShowOpenTick());
    form->SEWidth->SetText("9");
    EXPECT_EQ(series->CandleWidth(), 9);
    // SetItemIndex alone does not reach the series through the combo box, so its OnChange handler
    // is called by hand; item 1 maps to cssRelativeToClose.
    form->CBColorStyle->SetItemIndex(1);
    form->CBColorStyle->OnChange(form->CBColorStyle);
    EXPECT_EQ(series->ColorStyle(), cssRelativeToClose);
    // A line has no candle width, so the width edit is disabled.
    form->RGStyle->SetItemIndex(csLine);
    EXPECT_FALSE(form->SEWidth->Enabled());
    // Changed after the form was used, so the streamed copy must carry a value set outside the
    // editor too.
    series->SetUpCloseColor(clLime);
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

TEST_F(PriceGalleryTest, VolumeThroughItsForm) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Volume"));
    auto* series = static_cast<TVolumeSeries*>(trip.Series);
    trip.Draw();
    auto* form = dynamic_cast<TVolumeSeriesEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // The origin edit stays disabled until the use-origin box is checked.
    EXPECT_FALSE(form->EOrigin->Enabled());
    form->CBUseOrigin->SetChecked(true);
    EXPECT_TRUE(series->UseYOrigin());
    EXPECT_TRUE(form->EOrigin->Enabled());
    form->EOrigin->SetText("12.5");
    // The text is parsed into YOrigin on each change, e.g. "12.5" gives 12.5.
    EXPECT_EQ(series->YOrigin(), 12.5);
    form->EOrigin->SetText("twelve");  // not a number: the origin stays
    EXPECT_EQ(series->YOrigin(), 12.5);
    // Typed and left: "1e400" keeps no "1e40" on the way, and the edit shows the origin.
    TUserInput::TypeAndTab(form->EOrigin, "1e400");
    EXPECT_EQ(series->YOrigin(), 12.5);
    EXPECT_EQ(form->EOrigin->Text(), "12.5");
    // One colour per point leaves the single colour button nothing to set, so it is disabled.
    form->CBColorEach->SetChecked(true);
    EXPECT_TRUE(series->ColorEachPoint());
    EXPECT_FALSE(form->BColor->Enabled());
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

// The forms' numbers and lists are reached with their labels' access keys, and a candle width
// typed past the up-down's range is taken as its arrows take it: the widest, not the digits
// typed before the last one.
TEST_F(PriceGalleryTest, CandleAndVolumeFormsFromTheKeyboard) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Candle"));
    auto* series = static_cast<TCandleSeries*>(trip.Series);
    auto* form = dynamic_cast<TCandleEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    TFormKeys keys(&trip.Window);
    // Alt+W is the width label's access key and moves focus to its edit.
    TUserInput::Key(form, Qt::Key_W, {}, Qt::AltModifier);
    ASSERT_TRUE(form->SEWidth->Focused());
    // Ctrl+A selects the current width, so the typed digits replace it instead of adding to it.
    TUserInput::Key(form, Qt::Key_A, {}, Qt::ControlModifier);
    TUserInput::Keys(form, "150");
    EXPECT_EQ(series->CandleWidth(), 100);
    // The colour-style box is on the colours page, so that page is brought up before its Alt+C key
    // is pressed.
    keys.Page(form->TabColors);
    TUserInput::Key(form, Qt::Key_C, {}, Qt::AltModifier);
    EXPECT_TRUE(form->CBColorStyle->Focused());

    TGalleryRoundTrip volume(*FindGalleryEntry("Volume"));
    auto* pens = dynamic_cast<TVolumeSeriesEditor*>(volume.OpenEditor());
    ASSERT_NE(pens, nullptr);
    // Checking the box first enables the origin edit, which Alt+O can then focus.
    TFormKeys::Click(pens->CBUseOrigin);
    ASSERT_TRUE(pens->CBUseOrigin->Checked());
    TUserInput::Key(pens, Qt::Key_O, {}, Qt::AltModifier);
    EXPECT_TRUE(pens->EOrigin->Focused());
}

TEST_F(PriceGalleryTest, DarvasAndBigCandleUseTheCandleForm) {
    // Both entries open a TCandleEditor, and their series are handled through TCandleSeries.
    for (const char* name : {"Darvas", "Big Candle"}) {
        SCOPED_TRACE(name);
        TGalleryRoundTrip trip(*FindGalleryEntry(name));
        trip.Draw();
        auto* form = dynamic_cast<TCandleEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        // Dark 3-D shading is turned off through the form and must then reach the series and
        // survive the stream.
        form->CBDark3D->SetChecked(false);
        EXPECT_FALSE(static_cast<TCandleSeries*>(trip.Series)->Dark3D());
        trip.ExpectStreamsBackEqual();
    }
}

// A big candle's marks start with no arrow; whatever length it is given, the usual 8 too, is
// what a chart read from its file has, in both forms of the stream.
TEST_F(PriceGalleryTest, BigCandleArrowLengthReadsBack) {
    // 0 means no arrow and 15 is a non-default length; 8 is checked as well, so a length equal to
    // the usual value must still read back.
    for (int length : {8, 0, 15}) {
        for (bool asText : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (asText ? " text" : " binary"));
            TGalleryRoundTrip trip(*FindGalleryEntry("Big Candle"));
            trip.Series->Marks()->Callout()->SetLength(length);
            TMemoryStream s;
            // The last argument chooses the text form of the stream over the binary one.
            WriteChartStream(*trip.Chart, s, true, asText);
            // Rewound so the reader starts at the first byte written.
            s.SetPosition(0);
            // The copy chart is owned by a local component and read fresh from the stream.
            TComponent owner{nullptr};
            TChart copy(&owner);
            ReadChartStream(copy, s);
            ASSERT_EQ(copy.SeriesCount(), 1);
            EXPECT_EQ(copy.GetSeries(0)->Marks()->Callout()->Length(), length);
        }
    }
}

TEST_F(PriceGalleryTest, CompressionThroughItsForm) {
    // The compression function is placed on a candle series, and its source is filled with OHLC
    // quotes.
    TGalleryRoundTrip trip(*FindGalleryEntry("Compression"), &TCandleSeries::StaticClass());
    trip.FillSource(&TOHLCSeries::StaticClass());
    auto* function = static_cast<TCompressFunction*>(trip.Function());
    ASSERT_NE(function, nullptr);
    EXPECT_GT(trip.Series->Count(), 0);
    trip.Draw();
    auto* form = dynamic_cast<TCompressFuncEditor*>(trip.OpenEditor());
    ASSERT_NE(form, nullptr);
    // The form opens on a date period of one week.
    EXPECT_EQ(form->RGPeriod->ItemIndex(), TCompressFuncEditor::pcDate);
    EXPECT_EQ(form->CBDatePeriod->ItemIndex(), int(ocWeek));
    form->RGPeriod->SetItemIndex(TCompressFuncEditor::pcTime);
    // Item 9 of the time list stands for ocHour, as the loading cases below also show.
    form->CBTimePeriod->SetItemIndex(9);
    // CloseQuery applies the form's choices to the function; a time period leaves the point count
    // at 0.
    ASSERT_TRUE(form->CloseQuery());
    EXPECT_EQ(function->Compress(), ocHour);
    EXPECT_EQ(function->Period(), 0);
    // Choosing a count of points sets Period to the number typed, 5 here.
    form->RGPeriod->SetItemIndex(TCompressFuncEditor::pcPoints);
    form->ENum->SetText("5");
    ASSERT_TRUE(form->CloseQuery());
    EXPECT_EQ(function->Period(), 5);
    EXPECT_EQ(trip.Series->Count(), 8);  // 40 sample quotes, five a bar
    trip.Draw();
    trip.ExpectStreamsBackEqual();
}

}  // namespace

namespace {

std::vector<std::string> VariantNames(TChartSeries& series) {
    std::vector<std::string> names;
    // Names are collected in the order the series reports them, which is the variant index passed
    // to ApplyGalleryVariant.
    series.ListGalleryVariants([&](const std::string& name) { names.push_back(name); });
    return names;
}

TEST_F(PriceGalleryTest, GalleryVariantsOfCandleAndVolume) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Candle"));
    auto* candle = static_cast<TCandleSeries*>(trip.Series);
    EXPECT_EQ(VariantNames(*candle), (std::vector<std::string>{"Normal", "Bar", "No Open",
                                                               "No Close", "No Border", "Line"}));
    struct Case {
        int variant;
        TCandleStyle style;
        bool open, close, pen;
    };
    // Variant 0, "Normal", is not checked; each other index is paired with the style, ticks and
    // pen visibility it must set.
    const Case cases[] = {{1, csCandleBar, true, true, true},
                          {2, csCandleBar, false, true, true},
                          {3, csCandleBar, true, false, true},
                          {4, csCandleStick, true, true, false},
                          {5, csLine, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // A fresh entry for each case keeps variants from piling onto one series.
        TGalleryRoundTrip fresh(*FindGalleryEntry("Candle"));
        auto* s = static_cast<TCandleSeries*>(fresh.Series);
        s->ApplyGalleryVariant(s, c.variant);
        EXPECT_EQ(s->CandleStyle(), c.style);
        EXPECT_EQ(s->ShowOpenTick(), c.open);
        EXPECT_EQ(s->ShowCloseTick(), c.close);
        EXPECT_EQ(s->CandlePen()->Visible(), c.pen);
        // The gallery's up and down colours come from the chart's palette.
        EXPECT_EQ(s->DownCloseColor(), fresh.Chart->PaletteColor(0));
        EXPECT_EQ(s->UpCloseColor(), fresh.Chart->PaletteColor(4));
    }
    // Without the flag the candle gallery sample has 4 points, a width of 12, silver rises and
    // gray falls.
    candle->PrepareForGallery(false);
    EXPECT_EQ(candle->Count(), 4);
    EXPECT_EQ(candle->CandleWidth(), 12);
    EXPECT_EQ(candle->UpCloseColor(), clSilver);
    EXPECT_EQ(candle->DownCloseColor(), clGray);

    TGalleryRoundTrip volumes(*FindGalleryEntry("Volume"));
    auto* volume = static_cast<TVolumeSeries*>(volumes.Series);
    EXPECT_EQ(VariantNames(*volume),
              (std::vector<std::string>{"Normal", "Dotted", "Colors", "Origin"}));
    // Applied one after another to the same series; each check only looks at what the newest
    // variant sets.
    volume->ApplyGalleryVariant(volume, 1);
    EXPECT_TRUE(volume->LinePen()->SmallDots());
    volume->ApplyGalleryVariant(volume, 2);
    EXPECT_TRUE(volume->ColorEachPoint());
    volume->ApplyGalleryVariant(volume, 3);
    EXPECT_TRUE(volume->UseYOrigin());
    // With the flag the volume sample holds 26 points.
    volume->PrepareForGallery(true);
    EXPECT_EQ(volume->Count(), 26);
}

TEST_F(PriceGalleryTest, CompressionGalleryShowsCompressedCandles) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Compression"));
    // A function with no owner; PrepareGalleryChart fills the given chart itself with one candle
    // series that it compresses down to 4 bars.
    TCompressFunction function(nullptr);
    function.PrepareGalleryChart(*trip.Chart);
    ASSERT_EQ(trip.Chart->SeriesCount(), 1);
    TChartSeries* s = trip.Chart->GetSeries(0);
    EXPECT_EQ(s->ClassName(), "TCandleSeries");
    ASSERT_NE(s->Function(), nullptr);
    EXPECT_EQ(s->Function()->ClassName(), "TCompressFunction");
    EXPECT_EQ(s->Count(), 4);
    trip.Draw();
}

TEST_F(PriceGalleryTest, CompressionFormLoadsEveryKindOfPeriod) {
    TGalleryRoundTrip trip(*FindGalleryEntry("Compression"), &TCandleSeries::StaticClass());
    auto* function = static_cast<TCompressFunction*>(trip.Function());
    struct Case {
        double period;
        TCompressionPeriod compress;
        int choice, dateItem, timeItem;
        const char* count;
    };
    // A period of 0 with a date compression selects the date choice (ocMonth is item 2); hourly
    // and twelve-hour compressions select the time choice at items 9 and 13; a non-zero period
    // selects the point choice, shows its count and leaves both lists at 0.
    const Case cases[] = {
        {0, ocMonth, TCompressFuncEditor::pcDate, 2, 0, "0"},
        {0, ocHour, TCompressFuncEditor::pcTime, 0, 9, "0"},
        {0, ocTwelveHour, TCompressFuncEditor::pcTime, 0, 13, "0"},
        {7, ocHour, TCompressFuncEditor::pcPoints, 0, 0, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compress);
        // The period is set before the compression, and the form then reads both at once when it
        // loads.
        function->SetPeriod(c.period);
        function->SetCompress(c.compress);
        // Each case opens its own form, owned here, so every load starts from the current values
        // of the function.
        std::unique_ptr<TForm> form(trip.OpenEditor());
        auto* editor = dynamic_cast<TCompressFuncEditor*>(form.get());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->RGPeriod->ItemIndex(), c.choice);
        EXPECT_EQ(editor->CBDatePeriod->ItemIndex(), c.dateItem);
        EXPECT_EQ(editor->CBTimePeriod->ItemIndex(), c.timeItem);
        EXPECT_EQ(editor->ENum->Text(), c.count);
    }
}

}  // namespace
