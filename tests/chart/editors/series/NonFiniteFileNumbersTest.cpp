// A chart file may hold an undefined or infinite number where the series expects a place on an
// axis or a slice's limit: read back, the series editors show a number the user can read and
// keep, and the series holds one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "chart/editors/series/ContourSeriesEditor.h"
#include "chart/editors/series/Grid3DSeriesEditor.h"
#include "chart/editors/series/PieSeriesEditor.h"
#include "chart/editors/series/TowerSeriesEditor.h"
#include "chart/engine/grid3d/ContourSeries.h"
#include "chart/engine/grid3d/GridSeriesRegistration.h"
#include "chart/engine/grid3d/SurfaceSeries.h"
#include "chart/engine/grid3d/TowerSeries.h"
#include "chart/engine/standard/PieSeries.h"
#include "chart/engine/standard/PieSeriesParts.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Reader.h"
#include "platform/rtl/NumberText.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PageControl.h"
#include "tests/chart/editors/SeriesEditorFixture.h"

namespace {

struct NonFiniteFileNumbersTest : SeriesEditorFixture {
    NonFiniteFileNumbersTest() {
        GridSeriesUnitStartup();
        RegisterClasses({&TPieSeries::StaticClass()});
    }
    ~NonFiniteFileNumbersTest() override {
        UnRegisterClasses({&TPieSeries::StaticClass()});
        GridSeriesUnitShutdown();
    }
    // The chart as written, with the number Marker spelled as value in the file (the setters
    // keep a non-finite number out, a file made elsewhere may hold one), read into a fresh chart
    // of the window: the series of it.
    static constexpr double Marker = 4321.25;
    static std::string Spelled(long double v) {
        char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &v, sizeof v);
        return std::string(bytes, 10);
    }
    TChartSeries* ReadBack(double value) {
        std::string saved = Bytes();
        const size_t at = saved.find(Spelled(Marker));
        EXPECT_NE(at, std::string::npos);
        if (at == std::string::npos) return nullptr;
        saved.replace(at, 10, Spelled(value));
        TObject::Free(chart);
        chart = new TChart(&window);
        chart->SetParent(&window);
        chart->SetBounds(0, 0, 300, 200);
        TMemoryStream s;
        s.Write(saved.data(), int64_t(saved.size()));
        s.SetPosition(0);
        ReadComponentFromStream(s, chart);
        return chart->SeriesCount() == 1 ? chart->GetSeries(0) : nullptr;
    }
    // The palette's start (or step) edit of the grid series' editor, its tabs clicked.
    TEdit* PaletteEdit(TChartSeries* s, bool step) {
        auto* editor = Open<TGrid3DSeriesEditor>(s);
        TUserInput::ClickTab(editor->TabPalette);
        TUserInput::ClickTab(editor->TabSteps);
        return step ? editor->EPaletteStep : editor->EPaletteMin;
    }
};

// The tower's origin, the contour's height, the pie's "other" limit and the palette's start and
// step read as NaN or an infinity open as a number, and clearing the edit and leaving it puts a
// number back.
TEST_F(NonFiniteFileNumbersTest, EditorsOpenOnAFiniteNumber) {
    struct Case {
        const char* What;
        std::function<TChartSeries*(double)> Make;
        std::function<TEdit*(TChartSeries*)> OpenEdit;
        std::function<double(TChartSeries*)> Number;
    } cases[] = {
        {"tower origin",
         [&](double v) {
             auto* s = AddSeries<TTowerSeries>();
             s->FillSampleValues(3);
             s->SetUseOrigin(true);
             s->SetOrigin(v);
             return s;
         },
         [&](TChartSeries* s) { return Open<TTowerSeriesEditor>(s)->EOrigin; },
         [](TChartSeries* s) { return static_cast<TTowerSeries*>(s)->Origin(); }},
        {"contour height",
         [&](double v) {
             auto* s = AddSeries<TContourSeries>();
             s->FillSampleValues(3);
             s->SetYPosition(v);
             return s;
         },
         [&](TChartSeries* s) {
             auto* editor = Open<TContourSeriesEditor>(s);
             TUserInput::ClickTab(editor->TabPosition);
             return editor->SEYPos;
         },
         [](TChartSeries* s) { return static_cast<TContourSeries*>(s)->YPosition(); }},
        {"pie other",
         [&](double v) {
             auto* s = AddSeries<TPieSeries>();
             s->FillSampleValues(3);
             s->OtherSlice()->SetStyle(poBelowValue);
             s->OtherSlice()->SetValue(v);
             return s;
         },
         [&](TChartSeries* s) {
             auto* editor = Open<TPieSeriesEditor>(s);
             TUserInput::ClickTab(editor->TabGroup);
             return editor->EOtherValue;
         },
         [](TChartSeries* s) { return static_cast<TPieSeries*>(s)->OtherSlice()->Value(); }},
        {"palette start",
         [&](double v) {
             auto* s = AddSeries<TSurfaceSeries>();
             s->FillSampleValues(3);
             s->SetUsePaletteMin(true);
             s->SetPaletteMin(v);
             return s;
         },
         [&](TChartSeries* s) { return PaletteEdit(s, false); },
         [](TChartSeries* s) { return static_cast<TSurfaceSeries*>(s)->PaletteMin(); }},
        {"palette step",
         [&](double v) {
             auto* s = AddSeries<TSurfaceSeries>();
             s->FillSampleValues(3);
             s->SetPaletteStep(v);
             return s;
         },
         [&](TChartSeries* s) { return PaletteEdit(s, true); },
         [](TChartSeries* s) { return static_cast<TSurfaceSeries*>(s)->PaletteStep(); }},
    };
    for (const Case& c : cases) {
        for (double v :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity()}) {
            const std::string what = std::string(c.What) + " " + std::to_string(v);
            if (chart->SeriesCount() > 0) TObject::Free(chart->GetSeries(0));
            c.Make(Marker);
            TChartSeries* read = ReadBack(v);
            ASSERT_NE(read, nullptr) << what;
            EXPECT_TRUE(std::isfinite(c.Number(read))) << what;
            TEdit* edit = c.OpenEdit(read);
            long double shown = 0;
            EXPECT_TRUE(TryStrToFloat(edit->Text(), shown) && std::isfinite(shown))
                << what << " shows " << edit->Text();
            TUserInput::TypeAndTab(edit, "");
            EXPECT_TRUE(TryStrToFloat(edit->Text(), shown) && std::isfinite(shown))
                << what << " left empty shows " << edit->Text();
        }
    }
}

}  // namespace
