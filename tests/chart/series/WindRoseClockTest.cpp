// The wind rose and the clock: compass and hour labels, the hands' angles, the clock ticking on
// an injected clock and hiding the axes of its chart while it is there, and both series from the
// gallery through their forms and the stream.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/editors/dialogs/PenDialog.h"
#include "chart/editors/pages/SeriesPage.h"
#include "chart/editors/series/CircledSeriesEditor.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/Chart.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesMarks.h"
#include "chart/engine/series/SeriesPointer.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/ChartBrush.h"
#include "chart/foundation/ChartPen.h"
#include "chart/foundation/TeeButtons.h"
#include "chart/series/kernels/PolarLabels.h"
#include "chart/series/polar/ClockEditor.h"
#include "chart/series/polar/ClockSeries.h"
#include "chart/series/polar/PolarBarSeries.h"
#include "chart/series/polar/PolarSeries.h"
#include "chart/series/polar/PolarSeriesEditor.h"
#include "chart/series/polar/RadarSeries.h"
#include "chart/series/polar/WindRoseEditor.h"
#include "chart/series/polar/WindRoseSeries.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/PropAccess.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/DateTimeFormat.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Timer.h"
#include "tests/chart/foundation/RecordingCanvas3D.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/SeeThroughPixels.h"
#include "tests/platform/ui/UserInput.h"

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

// A stream written before a class withdrew a setting still holds it, and the series still draws
// with it: the setting is read, and the chart read draws as the one written (a radar with its
// labels inside once read back drawing them outside). A setting no object has is passed by.
TEST(PolarFamilyPublishingTest, WithdrawnSettingsAStreamHoldsAreRead) {
    TSeriesLibraryStartup library;
    struct Case {
        const char* gallery;
        const char* line;
        std::function<void(TCustomPolarSeries&)> set;
        std::function<bool(TCustomPolarSeries&)> read;
    };
    const Case cases[] = {
        {"Radar", "CircleLabelsInside = True",
         [](TCustomPolarSeries& s) { s.SetCircleLabelsInside(true); },
         [](TCustomPolarSeries& s) { return s.CircleLabelsInside(); }},
        {"Radar", "ClockWiseLabels = True",
         [](TCustomPolarSeries& s) { s.SetClockWiseLabels(true); },
         [](TCustomPolarSeries& s) { return s.ClockWiseLabels(); }},
        {"Wind Rose", "LabelsMargin = 40", [](TCustomPolarSeries& s) { s.SetLabelsMargin(40); },
         [](TCustomPolarSeries& s) { return s.LabelsMargin() == 40; }},
        {"Clock", "Pointer.Visible = False",
         [](TCustomPolarSeries& s) { s.Pointer()->SetVisible(false); },
         [](TCustomPolarSeries& s) { return !s.Pointer()->Visible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TGalleryRoundTrip trip(*FindGalleryEntry(c.gallery));
        auto& series = dynamic_cast<TCustomPolarSeries&>(*trip.Series);
        c.set(series);
        std::string text = ChartSnapshot(*trip.Chart);
        const std::string head = "object " + series.Name() + ": " + series.ClassName();
        const size_t at = text.find(head);
        ASSERT_NE(at, std::string::npos) << text;
        const size_t lineEnd = text.find('\n', at) + 1;
        text.insert(lineEnd, "      " + std::string(c.line) + "\r\n      NoSuchSetting = 1\r\n");
        TForm window(nullptr);
        auto* copy = new TChart(&window);
        copy->SetBounds(0, 0, 400, 250);
        TMemoryStream in;
        in.WriteBuffer(text.data(), int64_t(text.size()));
        in.SetPosition(0);
        ReadChartStreamEx(*copy, in, true, [](const std::string&) { return true; });
        ASSERT_EQ(copy->SeriesCount(), 1);
        auto& back = dynamic_cast<TCustomPolarSeries&>(*copy->GetSeries(0));
        EXPECT_TRUE(c.read(back));
        if (std::string(c.gallery) == "Clock") continue;  // it draws the time of the paint
        TBitmap written(400, 250), read(400, 250);
        trip.Chart->Draw(written.Canvas(), TRect{0, 0, 400, 250});
        copy->Draw(read.Canvas(), TRect{0, 0, 400, 250});
        int differing = 0;
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 400; ++x)
                differing += written.Canvas()->Pixel(x, y) != read.Canvas()->Pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// A form on the chart editor's series page offers only the settings its series' class
// publishes, on its own pages and on the "Circled" and "Point" pages it adds there.
TEST(PolarFamilyPublishingTest, EachFormShowsTheControlsOfWhatItsSeriesPublishes) {
    TSeriesLibraryStartup library;
    struct Case {
        TClass cls;
        // One letter per control, y shown: pen, pattern, colour, angle and radius increments,
        // transparency, nulls, circle pen, close circle, colour each; labels visible, rotated,
        // clockwise, inside, margin; the font page, the point page; the circled page's rotation,
        // its radius and shadow pages.
        const char* shown;
    };
    const Case cases[] = {
        {&TPolarSeries::StaticClass(), "yyyyyyyyyyyyyyyyyyyy"},
        {&TRadarSeries::StaticClass(), "yyynyynyyyyynnyyynyy"},
        {&TWindRoseSeries::StaticClass(), "yyyyyyyyyyyynynyyyyy"},
        {&TClockSeries::StaticClass(), "nynnnynynnyynynynynn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls->ClassName());
        TForm window(nullptr);
        window.SetBounds(0, 0, 700, 500);
        auto* chart = new TChart(&window);
        chart->SetParent(&window);
        auto* series = CreateAs<TChartSeries>(c.cls, &window);
        series->SetParentChart(chart);
        auto* page = new TFormTeeSeries(&window);
        page->SetParent(&window);
        page->SetChart(chart);
        window.Show();
        page->Show();
        page->SelectSeries(series);
        auto* form = dynamic_cast<TPolarSeriesEditor*>(page->TheTabSheet->Controls(0));
        ASSERT_NE(form, nullptr);
        TCircledSeriesEditor* circled = nullptr;
        for (int i = 0; i < page->ComponentCount() && !circled; ++i)
            circled = dynamic_cast<TCircledSeriesEditor*>(page->Components(i));
        ASSERT_NE(circled, nullptr);
        bool pointPage = false;
        for (int i = 0; i < page->PageSeries->PageCount(); ++i) {
            TTabSheet* sheet = page->PageSeries->Pages(i);
            pointPage |= sheet->Caption() == "Point" && sheet->TabVisible();
            // The circled page loads its series when it is first shown.
            if (sheet->Caption() == "Circled") page->PageSeries->SetActivePage(sheet);
        }
        const bool shown[] = {form->BPen->Visible(),
                              form->BBrush->Visible(),
                              form->BColor->Visible(),
                              form->EAngleInc->Visible(),
                              form->ERadiusInc->Visible(),
                              form->ETransp->Visible(),
                              form->CBNulls->Visible(),
                              form->BCircle->Visible(),
                              form->CBClose->Visible(),
                              form->CBColorEach->Visible(),
                              form->CBLabels->Visible(),
                              form->CBRotated->Visible(),
                              form->CBClockWise->Visible(),
                              form->CBInside->Visible(),
                              form->EMargin->Visible(),
                              form->TabFont->TabVisible(),
                              pointPage,
                              circled->Edit1->Visible(),
                              circled->TabRadius->TabVisible(),
                              circled->TabShadow->TabVisible()};
        std::string letters;
        for (bool b : shown) letters += b ? 'y' : 'n';
        EXPECT_EQ(letters, c.shown);
        // Nor are a clock's marks or data source offered.
        const bool general = c.cls != &TClockSeries::StaticClass();
        EXPECT_EQ(page->TabMarks->TabVisible(), general);
        EXPECT_EQ(page->TabDataSource->TabVisible(), general);
        // Nor, on the General tab, the settings a clock does not save: what was typed there
        // was lost at the next save.
        page->ShowTab(stGeneral);
        for (TControl* control :
             std::initializer_list<TControl*>{page->EDepth, page->CBDepth, page->CBCursor,
                                              page->EPercentFormat, page->CBFormat, page->CBSort})
            EXPECT_EQ(control->Visible(), general) << control->ClassName();
        EXPECT_TRUE(page->CBShowInLegend->Visible());
    }
}

// A clock writes the settings of its face and none of a series' general ones, whatever they
// hold; read from the text of the saved stream.
TEST(PolarFamilyPublishingTest, AClockWritesOnlyItsOwnSettings) {
    TSeriesLibraryStartup library;
    TComponent owner(nullptr);
    auto* chart = new TChart(&owner);
    auto* clock = new TClockSeries(&owner);
    clock->SetName("Clock1");
    chart->AddSeries(clock);
    clock->SetStyle(cssDecimal);
    clock->SetCircleLabelsInside(true);
    clock->SetTitle("Tick");
    clock->SetSeriesColor(clRed);
    clock->Marks()->SetVisible(true);
    clock->Pointer()->SetVisible(true);
    clock->Pen()->SetWidth(3);
    clock->SetCustomXRadius(40);
    TMemoryStream s;
    WriteChartStream(*chart, s, false, true);
    const std::string text(static_cast<const char*>(s.Memory()), size_t(s.Size()));
    const size_t at = text.find("object Clock1: TClockSeries");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string body = text.substr(at, text.find("\n  end", at) - at);
    EXPECT_NE(body.find("Style = cssDecimal"), std::string::npos) << body;
    EXPECT_NE(body.find("CircleLabelsInside = True"), std::string::npos) << body;
    for (const char* name : {"Title", "SeriesColor", "Marks", "Pointer", "Pen.", "CustomXRadius",
                             "XValues", "YValues", "HorizAxis", "ShowInEditor"})
        EXPECT_EQ(body.find(std::string("\n    ") + name), std::string::npos) << name << body;
}

// The fill and the line are saved: a filled polar series and a clock with a clear face read back
// as they were (each class starts from its own brush style).
TEST(PolarFamilyPublishingTest, TheBrushAndPenReadBack) {
    TSeriesLibraryStartup library;
    struct Case {
        TClass cls;
        TBrushStyle style;
        int penWidth;  // read back after 3 is set: the clock draws no line, its pen is not saved
    };
    const Case cases[] = {{&TPolarSeries::StaticClass(), bsSolid, 3},
                          {&TClockSeries::StaticClass(), bsClear, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls->ClassName());
        TComponent owner(nullptr);
        auto* chart = new TChart(&owner);
        auto* series = CreateAs<TChartSeries>(c.cls, &owner);
        series->SetName("Series1");
        chart->AddSeries(series);
        series->Brush()->SetStyle(c.style);
        series->Pen()->SetWidth(3);
        TMemoryStream s;
        WriteChartStream(*chart, s, false, false);
        s.SetPosition(0);
        auto* copy = new TChart(&owner);
        ReadChartStream(*copy, s);
        ASSERT_EQ(copy->SeriesCount(), 1);
        EXPECT_EQ(copy->GetSeries(0)->Brush()->Style(), c.style);
        EXPECT_EQ(copy->GetSeries(0)->Pen()->Width(), c.penWidth);
    }
}

// A chart saved while the clock still wrote the general series settings reads without a
// complaint: the clock still has those settings, so they are read, as its own are.
TEST(PolarFamilyPublishingTest, AClockSavedWithGeneralSettingsReadsWithoutComplaint) {
    TSeriesLibraryStartup library;
    const std::string saved =
        "object Chart1: TChart\n"
        "  object Clock1: TClockSeries\n"
        "    Marks.Visible = True\n"
        "    Marks.Callout.Length = 8\n"
        "    Title = 'Tick'\n"
        "    SeriesColor = 255\n"
        "    Pointer.Visible = True\n"
        "    CloseCircle = False\n"
        "    XValues.Name = 'Angle'\n"
        "    Style = cssDecimal\n"
        "  end\n"
        "end\n";
    TMemoryStream s;
    s.WriteBuffer(saved.data(), int64_t(saved.size()));
    s.SetPosition(0);
    TComponent owner(nullptr);
    auto* chart = new TChart(&owner);
    std::vector<std::string> complaints;
    ReadChartStreamEx(*chart, s, false, [&](const std::string& message) {
        complaints.push_back(message);
        return true;
    });
    std::string heard;
    for (const std::string& c : complaints) heard += c + "\n";
    EXPECT_TRUE(complaints.empty()) << heard;
    ASSERT_EQ(chart->SeriesCount(), 1);
    auto* clock = dynamic_cast<TClockSeries*>(chart->GetSeries(0));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Style(), cssDecimal);
    EXPECT_TRUE(clock->Marks()->Visible());
    EXPECT_EQ(clock->SeriesColor(), TColor(255));
    EXPECT_EQ(clock->Title(), "Tick");
    EXPECT_FALSE(clock->CloseCircle());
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

// A clock hides the chart's axes and shows them again when it goes, deleted (freed) or taken
// off the chart; with two clocks (a copy of the first, say) the axes come back when the last
// goes, whichever that is.
TEST_F(WindRoseClockTest, DeletingTheClocksGivesTheAxesBack) {
    enum TWay { twOneDeleted, twTwoRemovedFirstFirst, twTwoRemovedSecondFirst };
    for (TWay way : {twOneDeleted, twTwoRemovedFirstFirst, twTwoRemovedSecondFirst}) {
        SCOPED_TRACE(way == twOneDeleted             ? "one clock deleted"
                     : way == twTwoRemovedFirstFirst ? "two clocks, the first taken away first"
                                                     : "two clocks, the second taken away first");
        TComponent owner(nullptr);
        auto* chart = new TChart(&owner);
        auto canvas = std::make_unique<TRecordingCanvas3D>();
        TRecordingCanvas3D& recorded = *canvas;
        chart->ReplaceCanvas(std::move(canvas));
        chart->SetBounds(0, 0, 300, 300);
        chart->Legend()->SetVisible(false);
        auto* first = new TClockSeries(&owner);
        chart->AddSeries(first);
        if (way == twOneDeleted) {
            TObject::Free(first);
        } else {
            // Taken off the chart (kept), so that only the saved visibility decides.
            auto* second = new TClockSeries(&owner);
            chart->AddSeries(second);
            const bool firstFirst = way == twTwoRemovedFirstFirst;
            chart->RemoveSeries(firstFirst ? first : second);
            chart->RemoveSeries(firstFirst ? second : first);
        }
        auto* line = new TLineSeries(&owner);
        chart->AddSeries(line);
        line->Marks()->SetVisible(false);
        for (double y : {10.0, 20.0, 30.0}) line->AddValue(y);
        TBitmap target(300, 300);
        chart->Draw(target.Canvas(), TRect{0, 0, 300, 300});
        // The left axis' labels are drawn again.
        bool labelled = false;
        for (const TRecordedText& t : recorded.Texts()) labelled = labelled || t.Text == "20";
        EXPECT_TRUE(labelled);
    }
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

// A rose's copy, in a chart of its own, draws as the rose does, mirrored or not: it takes the
// angles the rose keeps, not those it shows.
TEST_F(WindRoseClockTest, ARosesCopyDrawsAsTheRose) {
    auto picture = [](TChart& chart) {
        TBitmap target(240, 240);
        target.SetPixelFormat(pf24bit);
        chart.Draw(target.Canvas(), TRect{0, 0, 240, 240});
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 240; ++y)
            pixels.insert(pixels.end(), target.ScanLine(y), target.ScanLine(y) + 240 * 3);
        return pixels;
    };
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as kept");
        TComponent owner(nullptr);
        auto* chart = new TChart(&owner);
        auto* rose = new TWindRoseSeries(&owner);
        chart->AddSeries(rose);
        for (const auto& [angle, value] : {std::pair{30.0, 8.0}, {100.0, 3.0}, {200.0, 6.0}})
            rose->AddXYPoint(angle, value);
        rose->SetMirrorAngles(mirrored);
        auto* other = new TChart(&owner);
        CloneSeries(rose, &owner, other);
        EXPECT_TRUE(picture(*other) == picture(*chart));
    }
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

namespace {

// A see-through clock (Transparency 50) blends its whole face over what lies behind, flat and in
// every 3-D view: in turned views the face drawn at the back of a deep chart stands partly beyond
// the plot area's upright rectangle, and that part showed the face's own colour unblended.
TEST(ClockPixels, ASeeThroughClockIsSeeThroughInEveryView) {
    const TSeriesLibraryStartup library;
    for (const TSeeThroughView& v : SeeThroughViews) {
        SCOPED_TRACE(v.Name());
        int faces = 0;
        for (const int transparency : {0, 50}) {
            const int opaque =
                PixelsOfColourIn(v, clFuchsia, [&](TComponent& owner, TChart& chart) {
                    auto* s = new TClockSeries(&owner);
                    chart.AddSeries(s);
                    // The face fills the plot area and the chart is deep: turned, the face at the
                    // back stands beyond the plot area's rectangle.
                    s->SetCircled(false);
                    s->SetCircleLabels(false);
                    chart.SetChart3DPercent(100);
                    s->SetCircleBackColor(clFuchsia);
                    s->SetTransparency(transparency);
                });
            if (transparency == 0)
                faces = opaque;
            else
                EXPECT_EQ(opaque, 0) << "pixels of the face's own colour, unblended";
        }
        EXPECT_GT(faces, 5000) << "the face shows when opaque";
    }
}

}  // namespace
