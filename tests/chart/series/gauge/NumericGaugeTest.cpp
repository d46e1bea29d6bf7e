// The numeric read-out: its three markers and how they follow the value, its format and the
// palette; the markers through both stream forms, and what a damaged marker block does; the
// digital faces the program registers and what happens without them; the markers page; the
// value's marker of a gauge copied by the chart editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "chart/editors/dialogs/FontNameHook.h"
#include "chart/editors/gallery/SeriesGallery.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartListBox.h"
#include "chart/export/ChartStream.h"
#include "chart/foundation/TeeFont.h"
#include "chart/series/gauge/GaugeFonts.h"
#include "chart/series/gauge/GaugePalettes.h"
#include "chart/series/gauge/LinearGauge.h"
#include "chart/series/gauge/MarkersEditor.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/gauge/NumericGaugeEditor.h"
#include "chart/series/gauge/NumericMarker.h"
#include "platform/classes/Writer.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/PrivateFonts.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RecordingDialogService.h"
#include "platform/ui/SpeedButton.h"
#include "tests/chart/editors/EditorCopyCommands.h"
#include "tests/chart/engine/BareRecordedChart.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/gauge/GaugeChartFixture.h"
#include "tests/chart/series/gauge/NumericGaugeEditorWindow.h"
#include "tests/chart/tools/FormKeys.h"
#include "tests/platform/ui/UserInput.h"

namespace {

class NumericGaugeTest : public GaugeChartFixture {
protected:
    static std::vector<std::string> MarkerTexts(const TNumericGauge& gauge) {
        std::vector<std::string> texts;
        for (int i = 0; i < gauge.Markers().Count(); ++i)
            texts.push_back(gauge.Markers().Marker(i)->Text());
        return texts;
    }
    // The chart written as text, read back into a new chart: its first series.
    TNumericGauge* ReadBack(bool asText) {
        TMemoryStream s;
        WriteChartStream(*Chart, s, true, asText);
        s.SetPosition(0);
        auto* copy = new TChart(&Form);
        ReadChartStream(*copy, s);
        return copy->SeriesCount() > 0 ? dynamic_cast<TNumericGauge*>(copy->GetSeries(0)) : nullptr;
    }
};

TEST_F(NumericGaugeTest, ANewGaugeShowsValueUnitAndCaptionInTheBarFace) {
    auto* gauge = Add<TNumericGauge>();
    gauge->SetValue(1234.5);
    EXPECT_EQ(MarkerTexts(*gauge), (std::vector<std::string>{"1,234.5", "MHz", "FREQ"}));
    struct TExpected {
        int Size;
        TAnnotationPosition Position;
        bool Transparent;
        TColor Text, Box;
    };
    const TColor text = GaugeLCDPalette[20], box = GaugeLCDPalette[4];
    const TExpected expected[] = {{36, ppCenter, true, text, box},
                                  {18, ppLeftBottom, true, text, box},
                                  {11, ppLeftTop, false, box, text}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TTextShape& shape = *gauge->Markers().Marker(i)->Shape();
        EXPECT_EQ(shape.Font()->Size(), expected[i].Size);
        EXPECT_EQ(gauge->Markers().Marker(i)->Position(), expected[i].Position);
        EXPECT_EQ(shape.Transparent(), expected[i].Transparent);
        EXPECT_EQ(shape.Font()->Color(), expected[i].Text);
        EXPECT_EQ(shape.Color(), expected[i].Box);
        EXPECT_EQ(shape.Font()->Name(), "DS-Digital");
        EXPECT_FALSE(shape.Pen()->Visible());
        EXPECT_EQ(gauge->Markers().Marker(i)->Gauge(), gauge);
        // Markers are the gauge's, not the chart's tools.
        EXPECT_EQ(gauge->Markers().Marker(i)->ParentChart(), nullptr);
        EXPECT_EQ(shape.ParentChart(), Chart);
    }
    EXPECT_EQ(Chart->Tools().Count(), 0);
    EXPECT_FALSE(gauge->UsesAxes());
}

// The read-out lays its markers out inside its face: on a gauge of a 200 x 150 panel the value
// "123.45", in its 36-point face, is 196 pixels wide; its font kept whatever the face's size, it
// would run over the frame and off the panel's right edge. Drawn away from the panel's corner (a
// box of a page, a chart inside another), the markers laid out in the face as drawn were moved
// by the drawing's corner once more, off the face.
TEST(NumericGaugeSizes, TheMarkersStayInsideTheFaceAtEverySize) {
    const TSeriesLibraryStartup library;
    const TFormatSettingsGuard pinned{TFormatSettings{}};
    for (const int width : {200, 320, 520})
        for (const TPoint corner : {TPoint{0, 0}, TPoint{60, 40}}) {
            SCOPED_TRACE(std::to_string(width) + " wide, drawn at " + std::to_string(corner.X) +
                         ", " + std::to_string(corner.Y));
            const int height = width * 3 / 4;
            TComponent form{nullptr};
            const TBareRecordedChart bare = NewBareRecordedChart(form, width, height);
            auto* gauge = new TNumericGauge(&form);
            bare.Chart->AddSeries(gauge);
            gauge->SetValue(123.45);
            // Drawn straight onto the target, as a box of a page or a chart inside another.
            bare.Chart->Canvas3D()->SetBufferedDisplay(false);
            TBitmap target(corner.X + width, corner.Y + height);
            target.SetPixelFormat(pf24bit);
            bare.Chart->Draw(target.Canvas(),
                             TRect{corner.X, corner.Y, corner.X + width, corner.Y + height});
            const TRect& face = gauge->FaceRect();
            ASSERT_TRUE(
                RectInside(face, TRect{corner.X, corner.Y, corner.X + width, corner.Y + height}))
                << RectText(face);
            int markers = 0;
            for (const TRecordedText& t : bare.Recorded->Texts()) {
                ++markers;
                EXPECT_TRUE(RectInside(t.Box, face)) << "\"" << t.Text << "\" " << RectText(t.Box)
                                                     << " in the face " << RectText(face);
            }
            EXPECT_EQ(markers, 3);
        }
}

TEST_F(NumericGaugeTest, MarkerZeroFollowsValueAndFormat) {
    auto* gauge = Add<TNumericGauge>();
    gauge->SetValue(3.14159);
    EXPECT_EQ(gauge->ValueMarker()->Text(), "3.142");
    gauge->SetValueFormat("0.0000");
    EXPECT_EQ(gauge->ValueMarker()->Text(), "3.1416");
    gauge->FillSampleValues();
    EXPECT_EQ(gauge->ValueMarker()->Text(), FormatFloat("0.0000", gauge->Value()));
    // Without markers the value has none to show; the accessors then make the missing ones.
    gauge->Markers().Clear();
    gauge->SetValue(8);
    EXPECT_EQ(gauge->Markers().Count(), 0);
    gauge->CaptionMarker()->SetText("C");
    EXPECT_EQ(MarkerTexts(*gauge), (std::vector<std::string>{"", "", "C"}));
    gauge->SetValue(9);
    EXPECT_EQ(gauge->ValueMarker()->Text(), "9.0000");
}

TEST_F(NumericGaugeTest, PaletteColoursTheMarkersAndItsLastEntryServesPastTheEnd) {
    auto* gauge = Add<TNumericGauge>();
    gauge->AddMarker("fourth")->Shape()->SetColor(clTeal);
    const TColor single[] = {clOlive};
    gauge->ApplyPalette(single);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gauge->Markers().Marker(i)->Shape()->Font()->Color(), clOlive) << i;
        EXPECT_EQ(gauge->Markers().Marker(i)->Shape()->Color(), clOlive) << i;
    }
    // Only the three markers of a new gauge have colours of the palette.
    EXPECT_EQ(gauge->Markers().Marker(3)->Shape()->Color(), clTeal);
}

TEST_F(NumericGaugeTest, MarkersDrawInTheFaceInTheFaceTheDigitalFontChooses) {
    auto* gauge = Add<TNumericGauge>();
    gauge->SetValue(42);
    gauge->UnitMarker()->Shape()->Font()->SetName("Courier New");
    gauge->CaptionMarker()->SetActive(false);
    struct TCase {
        TDigitalFont Font;
        const char* Face;
    };
    for (const TCase& c :
         {TCase{dfDot, "Elektra"}, TCase{dfCustom, "Elektra"}, TCase{dfBar, "DS-Digital"}}) {
        SCOPED_TRACE(c.Face);
        gauge->SetDigitalFont(c.Font);
        gauge->UnitMarker()->Shape()->Font()->SetName("Courier New");
        Draw();
        EXPECT_EQ(gauge->ValueMarker()->Shape()->Font()->Name(), c.Face);
        // A custom font keeps each marker's own face.
        EXPECT_EQ(gauge->UnitMarker()->Shape()->Font()->Name(),
                  c.Font == dfCustom ? "Courier New" : c.Face);
        std::vector<std::string> drawn;
        for (const TCanvas3DCall& call : CallsOf("Text")) {
            drawn.push_back(call.Text);
            // Every text lies inside the face.
            const TRect& face = gauge->FaceRect();
            EXPECT_GE(call.Args[0], face.Left) << call.Text;
            EXPECT_GE(call.Args[1], face.Top) << call.Text;
            EXPECT_LT(call.Args[0], face.Right) << call.Text;
            EXPECT_LT(call.Args[1], face.Bottom) << call.Text;
        }
        // The inactive caption is not drawn.
        EXPECT_EQ(drawn, (std::vector<std::string>{"42", "MHz"}));
    }
}

TEST_F(NumericGaugeTest, MarkersRoundTripThroughBothStreamForms) {
    auto* gauge = Add<TNumericGauge>();
    gauge->SetValue(7.5);
    gauge->SetDigitalFont(dfCustom);
    TNumericMarker* extra = gauge->AddMarker("extra\rline");
    extra->SetPosition(ppRightTop);
    extra->Shape()->Font()->SetName("Courier New");
    extra->Shape()->Font()->SetSize(14);
    extra->SetActive(false);
    gauge->UnitMarker()->SetText("kHz");
    for (bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text" : "binary");
        TNumericGauge* copy = ReadBack(asText);
        ASSERT_NE(copy, nullptr);
        // Exactly the stored markers: the three of a new gauge are not added while reading.
        EXPECT_EQ(MarkerTexts(*copy),
                  (std::vector<std::string>{"7.5", "kHz", "FREQ", "extra\rline"}));
        EXPECT_EQ(copy->DigitalFont(), dfCustom);
        const TNumericMarker& m = *copy->Markers().Marker(3);
        EXPECT_EQ(m.Position(), ppRightTop);
        EXPECT_EQ(m.Shape()->Font()->Name(), "Courier New");
        EXPECT_EQ(m.Shape()->Font()->Size(), 14);
        EXPECT_FALSE(m.Active());
        EXPECT_EQ(m.Gauge(), copy);
        EXPECT_EQ(m.Shape()->ParentChart(), copy->ParentChart());
        EXPECT_EQ(copy->ParentChart()->Tools().Count(), 0);
    }
    // A gauge whose markers were all removed stores none and reads back without any.
    gauge->Markers().Clear();
    EXPECT_EQ(ChartSnapshot(*Chart).find("InternalMarkers"), std::string::npos);
    for (bool asText : {false, true}) {
        TNumericGauge* copy = ReadBack(asText);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Markers().Count(), 0);
    }
}

// The chart's text with the marker block replaced by these bytes.
std::string WithMarkerBlock(const std::string& text, const std::vector<uint8_t>& bytes) {
    const size_t at = text.find("InternalMarkers = {");
    const size_t open = text.find('{', at);
    const size_t close = text.find('}', open);
    std::string hex;
    static const char* digits = "0123456789ABCDEF";
    for (uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return text.substr(0, open + 1) + hex + text.substr(close);
}

TEST_F(NumericGaugeTest, ADamagedMarkerBlockIsRefused) {
    Add<TNumericGauge>();
    TMemoryStream s;
    WriteChartStream(*Chart, s, true, true);
    const std::string text(s.Memory(), size_t(s.Size()));
    ASSERT_NE(text.find("InternalMarkers = {"), std::string::npos);

    // One component that is no marker.
    TMemoryStream other;
    TComponent stranger(nullptr);
    auto* series = new TNumericGauge(&stranger);
    WriteComponentToStream(other, series);
    std::vector<uint8_t> wrongClass{1, 0, 0, 0};
    wrongClass.insert(wrongClass.end(), other.Memory(), other.Memory() + other.Size());

    struct TCase {
        const char* Name;
        std::vector<uint8_t> Bytes;
    };
    const TCase cases[] = {
        {"no count", {1, 0}},
        {"more markers than bytes", {0xFF, 0xFF, 0, 0, 'T', 'P', 'F', '0', 0}},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"a component that is no marker", wrongClass},
    };
    // The chart reader reports each fault to its caller and goes on past it.
    auto faultsOf = [&](const std::vector<uint8_t>& bytes) {
        TStringStream in(WithMarkerBlock(text, bytes));
        TComponent owner(nullptr);
        auto* copy = new TChart(&owner);
        std::vector<std::string> faults;
        ReadChartStreamEx(*copy, in, true, [&](const std::string& message) {
            faults.push_back(message);
            return true;
        });
        return faults;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(faultsOf(c.Bytes).empty());
    }
    // The class check names the cast.
    const std::vector<std::string> faults = faultsOf(wrongClass);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string& m) {
        return m.find("Invalid class typecast") != std::string::npos;
    })) << (faults.empty() ? std::string("no fault") : faults.front());
}

TEST_F(NumericGaugeTest, TheDigitalFacesAreListedAndTheirAbsenceGoesUnnoticed) {
    // The library's start-up registered both faces from the installed DSEG files.
    std::vector<std::string> faces = PrivateFontNames();
    for (const char* face : {"DS-Digital", "Elektra"})
        EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
    EXPECT_EQ(FontFamilyFor("DS-Digital"), "DSEG7 Classic");
    EXPECT_EQ(FontFamilyFor("Elektra"), "DSEG14 Classic");
    ASSERT_TRUE(FontListHook);
    TStringList names;
    FontListHook(names);
    EXPECT_EQ(names.Text(), "Elektra\r\nDS-Digital\r\n");

    // Without the files: nothing registered, nothing reported, and the markers still draw.
    LoadGaugeFonts("/nonexistent/folder");
    faces = PrivateFontNames();
    EXPECT_EQ(std::find(faces.begin(), faces.end(), "DS-Digital"), faces.end());
    EXPECT_FALSE(FontListHook);
    EXPECT_EQ(FontFamilyFor("DS-Digital"), "DS-Digital");
    auto* gauge = Add<TNumericGauge>();
    gauge->SetValue(5);
    EXPECT_NO_THROW(Draw());
    EXPECT_FALSE(CallsOf("Text").empty());
    LoadGaugeFonts();
    EXPECT_EQ(FontFamilyFor("DS-Digital"), "DSEG7 Classic");
}

TEST_F(NumericGaugeTest, AssignCopiesTheMarkersAndTheLEDVariantSwitchesFaceAndPalette) {
    TNumericGauge source(nullptr);
    source.SetDigitalFont(dfCustom);
    source.AddMarker("fourth");
    source.SetValue(2);
    TNumericGauge target(nullptr);
    target.Markers().Clear();
    target.Assign(&source);
    EXPECT_EQ(MarkerTexts(target), MarkerTexts(source));
    EXPECT_EQ(target.DigitalFont(), dfCustom);
    EXPECT_NE(target.Markers().Marker(3), source.Markers().Marker(3));
    EXPECT_EQ(target.Markers().Marker(3)->Gauge(), &target);

    std::vector<std::string> variants;
    target.ListGalleryVariants([&](const std::string& v) { variants.push_back(v); });
    EXPECT_EQ(variants.back(), "LED");
    target.ApplyGalleryVariant(&target, 1);
    EXPECT_EQ(target.DigitalFont(), dfDot);
    EXPECT_EQ(target.PaletteColor(0), GaugeLEDPalette[0]);
    EXPECT_EQ(target.ValueMarker()->Shape()->Font()->Color(), GaugeLEDPalette[20]);
}

TEST_F(NumericGaugeTest, EditorShowsTheMarkersPageWhichAddsClonesAndDeletes) {
    auto* gauge = Add<TNumericGauge>();
    gauge->SetValue(10);
    const std::string before = ChartSnapshot(*Chart);
    TNumericGaugeEditorWindow shown(gauge, 600, 400);
    TNumericGaugeEditor* form = shown.form;
    EXPECT_EQ(ChartSnapshot(*Chart), before);
    EXPECT_TRUE(form->TabMarkers->TabVisible());
    EXPECT_TRUE(form->RGDigitalFont->Visible());
    EXPECT_EQ(form->RGDigitalFont->ItemIndex(), int(dfBar));
    form->RGDigitalFont->SetItemIndex(int(dfDot));
    EXPECT_EQ(gauge->DigitalFont(), dfDot);

    TMarkersEditor* page = nullptr;
    for (int i = 0; i < form->ComponentCount() && !page; ++i)
        page = dynamic_cast<TMarkersEditor*>(form->Components(i));
    ASSERT_NE(page, nullptr);
    form->PageControl1->SetActivePage(form->TabMarkers);
    EXPECT_EQ(page->LBTools->Count(), 3);

    page->BAdd->Click();
    ASSERT_EQ(gauge->Markers().Count(), 4);
    EXPECT_EQ(gauge->Markers().Marker(3)->Text(), "Marker");
    EXPECT_EQ(page->SelectedTool(), gauge->Markers().Marker(3));

    page->SelectTool(gauge->UnitMarker());
    page->BClone->Click();
    ASSERT_EQ(gauge->Markers().Count(), 5);
    EXPECT_EQ(gauge->Markers().Marker(4)->Text(), "MHz");
    EXPECT_EQ(gauge->Markers().Marker(4)->Gauge(), gauge);
    EXPECT_NE(gauge->Markers().Marker(4), gauge->Markers().Marker(1));

    // Deleting frees the marker, which leaves the gauge's list.
    TNumericMarker* doomed = gauge->Markers().Marker(2);
    page->SelectTool(doomed);
    TRecordingDialogService dialogs;
    dialogs.Answers = {mrYes};
    const int repaints = Chart->Invalidations;
    page->BDelete->Click();
    EXPECT_GT(Chart->Invalidations, repaints);
    EXPECT_EQ(MarkerTexts(*gauge), (std::vector<std::string>{"10", "MHz", "Marker", "MHz"}));
    EXPECT_EQ(page->LBTools->Count(), 4);
}

// The texts drawn by a whole drawing of the chart.
std::vector<std::string> DrawnTexts(const std::vector<TCanvas3DCall>& calls) {
    std::vector<std::string> texts;
    for (const TCanvas3DCall& c : calls)
        if (c.Op == "Text") texts.push_back(c.Text);
    return texts;
}

// A gauge showing 42 in the format "0.000", copied by the chart editor's series list (Clone, and
// Change to its own type in the gallery): the copy, drawn alone, shows "42.000" as the original
// does, and so does the copy read back from the chart's saved file.
TEST_F(NumericGaugeTest, ACopyMadeInTheEditorShowsTheValueInTheFormatCopied) {
    // The list's Change opens the gallery as the program's start-up has it do.
    const TChangeTypeHook kept = TeeChangeGalleryProc;
    TeeChangeGalleryProc = [](TComponent* owner, TChartSeries*& series) {
        return ChangeSeriesTypeFromGallery(owner, series);
    };
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "changed to its own type" : "cloned");
        while (Chart->SeriesCount() > 0) TObject::Free(Chart->GetSeries(0));
        auto* gauge = Add<TNumericGauge>();
        gauge->SetName("Gauge1");
        gauge->SetValueFormat("0.000");
        gauge->SetValue(42);
        Draw();
        const std::vector<std::string> shown = DrawnTexts(Canvas->Calls());
        ASSERT_TRUE(std::ranges::count(shown, std::string("42.000")) == 1) << shown.size();

        auto* editor = new TChartEditForm(nullptr);
        editor->TreeVisible = false;
        editor->RememberPosition = editor->RememberSize = false;
        editor->AssignChart(Chart);
        editor->Show();
        TChartSeries* copy =
            change ? ChangeToOwnTypeInGallery(*editor, gauge) : CloneInSeriesList(*editor, gauge);
        TObject::Free(editor);
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(dynamic_cast<TNumericGauge*>(copy));
        if (!change) TObject::Free(gauge);  // the copy alone
        ASSERT_EQ(Chart->SeriesCount(), 1);
        Draw();
        EXPECT_EQ(DrawnTexts(Canvas->Calls()), shown);

        // The saved file read back into the chart, in place of the copy.
        TMemoryStream saved;
        WriteChartStream(*Chart, saved, true, true);
        saved.SetPosition(0);
        ReadChartStream(*Chart, saved);
        ASSERT_EQ(Chart->SeriesCount(), 1);
        Draw();
        EXPECT_EQ(DrawnTexts(Canvas->Calls()), shown) << "read back from the saved file";
    }
    TeeChangeGalleryProc = kept;
}

// The palette combo shows the palette the gauge holds, so the one chosen with the keyboard is the
// one shown when the form opens again: the numeric gauge opens on its LCD palette and moves to
// LED; the linear gauge's scale palette is none of the list's, and the first item ("Current")
// leaves the gauge the chart's colours.
TEST_F(NumericGaugeTest, ThePaletteChosenIsShownAgain) {
    struct Case {
        TClass cls;
        int shown, chosen;
        std::span<const TColor> palette;  // the gauge's palette after the choice
    };
    const Case cases[] = {
        {&TNumericGauge::StaticClass(), 1, 2, GaugeLEDPalette},
        {&TLinearGauge::StaticClass(), -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls->ClassName());
        TGalleryRoundTrip trip(c.cls);
        auto* form = dynamic_cast<TNumericGaugeEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->CBPalette->ItemIndex(), c.shown);
        ASSERT_TRUE(TFormKeys(&trip.Window).TabTo(form->CBPalette));
        TUserInput::Key(form->CBPalette, Qt::Key_Down);
        auto* gauge = static_cast<TCustomGauge*>(trip.Series);
        EXPECT_TRUE(std::ranges::equal(gauge->Palette(), c.palette));
        TObject::Free(form);
        form = dynamic_cast<TNumericGaugeEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->CBPalette->ItemIndex(), c.chosen);
    }
}

TEST_F(NumericGaugeTest, GalleryEntryDrawsEditsAndStreams) {
    TTeeSeriesType* entry = FindGalleryEntry("Numeric\rGauge");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry->PageText, "Gauges");
    TGalleryRoundTrip trip(*entry);
    trip.Series->PrepareForGallery(true);
    trip.Draw();
    const std::string before = ChartSnapshot(*trip.Chart);
    ASSERT_NE(trip.OpenEditor(), nullptr);
    EXPECT_EQ(ChartSnapshot(*trip.Chart), before);
    trip.ExpectStreamsBackEqual();
}

}  // namespace
