// Each price function as a user meets it: created from its gallery entry on a chart of sample
// quotes, edited through its options form, drawn, streamed with its chart and
// read back equal; and the series a function keeps for its extra lines, which live and go
// with the function and its parent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "chart/editors/series/FuncEditor.h"
#include "chart/editors/series/FunctionChoices.h"
#include "chart/editors/series/FunctionOptionEditors.h"
#include "chart/editors/series/SourceEditorBase.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/functions/SmoothingFunction.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/FastLineSeries.h"
#include "chart/export/ChartStream.h"
#include "chart/series/price/ADXFunction.h"
#include "chart/series/price/BollingerFunction.h"
#include "chart/series/price/CCIFunction.h"
#include "chart/series/price/IndicatorFunctionEditors.h"
#include "chart/series/price/MACDFunction.h"
#include "chart/series/price/MomentumFunctions.h"
#include "chart/series/price/MovingAverageFunctions.h"
#include "chart/series/price/PVOFunction.h"
#include "chart/series/price/PriceFunctionEditors.h"
#include "chart/series/price/SARFunction.h"
#include "chart/series/price/VolumeIndicatorFunctions.h"
#include "chart/series/price/VolumeSeries.h"
#include "chart/series/stats/CurveFittingEditor.h"
#include "chart/series/stats/CurveFittingFunction.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/chart/series/price/PriceFunctionScene.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// The fixture keeps the series library started for each test. It registers TLineSeries only when
// the registry did not already know it, so the destructor undoes only what the constructor did.
struct PriceFunctionFormsTest : ::testing::Test {
    // Declared before LineKnown, so it is constructed first and the GetClass lookup below runs
    // after its startup.
    TSeriesLibraryStartup library;
    // The gallery's line series, which the function results are, read back from the stream;
    // the registry is left as it was found.
    const bool LineKnown = GetClass("TLineSeries") != nullptr;
    // Registration happens only when the lookup found nothing; an already known class is left
    // alone.
    PriceFunctionFormsTest() {
        if (!LineKnown) RegisterClass(&TLineSeries::StaticClass());
    }
    // Mirrors the constructor: the class is unregistered only if this fixture registered it, so a
    // class known before the test stays registered after it.
    ~PriceFunctionFormsTest() override {
        if (!LineKnown) UnRegisterClass(&TLineSeries::StaticClass());
    }
};

// The function page on a series, in a window on the screen, with a function class chosen.
struct TFunctionPage {
    // Declared before Page because Page's initializer takes its address; members are built in
    // declaration order.
    TForm Window{nullptr};
    // Created with the window as its owner argument and not deleted in this struct.
    TTeeFuncEditor* Page = new TTeeFuncEditor(&Window);
    // Lays the page out in a shown window and binds it to the series. It then picks the function
    // class in CBSources and calls the change handler explicitly, as a user's pick would. A class
    // missing from the list only records a failure; construction goes on.
    TFunctionPage(TChartSeries* series, TClass functionClass) {
        Window.SetBounds(0, 0, 500, 400);
        Page->SetParent(&Window);
        Page->SetBounds(0, 0, 460, 300);
        Page->SetTagObject(series);
        Window.Show();
        Page->Show();
        EXPECT_TRUE(SelectFunctionClass(*Page->CBSources, functionClass));
        Page->CBSourcesChange();
    }
};

// The reference cast throws std::bad_cast when the form is not an E, and gtest reports that as a
// failure of the test.
template <class E>
E& Form(TBaseFunctionEditor& form) {
    return dynamic_cast<E&>(form);
}

struct TFormCase {
    const char* Gallery;  // the gallery name, line breaks as "\r"
    // The gallery page the entry is expected to sit on.
    const char* Page;
    // Expected class name, checked both against the function's EditorClassName and against the
    // form actually opened.
    const char* Editor;
    // Sets the form's controls as a user would; the volume series is passed for the forms that
    // must pick it from a list.
    std::function<void(TBaseFunctionEditor&, TChartSeries* volume)> Edit;
    // Runs after ApplyFunction and reads the settings back from the function itself.
    std::function<void(TTeeFunction&, TChartSeries* volume)> Check;
};

// Like Form, a wrong type throws std::bad_cast instead of returning null.
template <class F>
F& FunctionAs(TTeeFunction& f) {
    return dynamic_cast<F&>(f);
}

// For each function: find its gallery entry, build it on OHLC sample data beside a volume series,
// open and edit its form, apply it, then draw and stream the chart back.
TEST_F(PriceFunctionFormsTest, GalleryFormAndStreamOfEveryFunction) {
    const TFormCase cases[] = {
        {"Moving\rAverage", "Financial", "TMovAveFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             // Going by the check, item 2 of CBStyle gives WeightedIndex without Weighted, and
             // item 0 of CBAlign gives paFirst.
             auto& f = Form<TMovAveFuncEditor>(p);
             f.Edit1->SetText("4");
             f.CBStyle->SetItemIndex(2);
             f.CBAlign->SetItemIndex(0);
         },
         [](TTeeFunction& f, TChartSeries*) {
             EXPECT_EQ(f.Period(), 4);
             EXPECT_TRUE(FunctionAs<TMovingAverageFunction>(f).WeightedIndex());
             EXPECT_FALSE(FunctionAs<TMovingAverageFunction>(f).Weighted());
             EXPECT_EQ(f.PeriodAlign(), paFirst);
         }},
        {"Exp.Moving\rAverage", "Financial", "TTeeFunctionEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             // Exponential moving average has no form of its own; its period is typed into the
             // generic editor's ENum.
             Form<TTeeFunctionEditor>(p).ENum->SetText("5");
         },
         [](TTeeFunction& f, TChartSeries*) { EXPECT_EQ(f.Period(), 5); }},
        {"Exponential\rAverage", "Extended", "TExpAveFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             Form<TExpAveFuncEditor>(p).Edit1->SetText("0.7");
         },
         [](TTeeFunction& f, TChartSeries*) {
             // Exact equality: the text "0.7" must convert to the very double the literal 0.7
             // gives.
             EXPECT_EQ(FunctionAs<TExpAverageFunction>(f).Weight(), 0.7);
         }},
        {"Momentum", "Financial", "TTeeFunctionEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             Form<TTeeFunctionEditor>(p).ENum->SetText("3");
         },
         [](TTeeFunction& f, TChartSeries*) { EXPECT_EQ(f.Period(), 3); }},
        {"Momentum\rDivision", "Financial", "TTeeFunctionEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             Form<TTeeFunctionEditor>(p).ENum->SetText("3");
         },
         [](TTeeFunction& f, TChartSeries*) { EXPECT_EQ(f.Period(), 3); }},
        {"Performance", "Extended", "TTeeFunctionEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             Form<TTeeFunctionEditor>(p).ENum->SetText("2");
         },
         [](TTeeFunction& f, TChartSeries*) { EXPECT_EQ(f.Period(), 2); }},
        {"R.S.I.", "Financial", "TTeeFunctionEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             Form<TTeeFunctionEditor>(p).ENum->SetText("6");
         },
         [](TTeeFunction& f, TChartSeries*) { EXPECT_EQ(f.Period(), 6); }},
        {"Stochastic", "Financial", "TTeeFunctionEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             Form<TTeeFunctionEditor>(p).ENum->SetText("7");
         },
         [](TTeeFunction& f, TChartSeries*) { EXPECT_EQ(f.Period(), 7); }},
        {"Commodity\rChannel Index", "Financial", "TCCIFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             // The CCI form has separate edits for its constant and its period, both applied in
             // one call.
             Form<TCCIFuncEditor>(p).EConst->SetText("0.02");
             Form<TCCIFuncEditor>(p).EPeriod->SetText("7");
         },
         [](TTeeFunction& f, TChartSeries*) {
             EXPECT_EQ(FunctionAs<TCCIFunction>(f).Constant(), 0.02);
             EXPECT_EQ(f.Period(), 7);
         }},
        {"ADX", "Financial", "TADXFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             Form<TADXFuncEditor>(p).EPeriod->SetText("3");
         },
         [](TTeeFunction& f, TChartSeries*) { EXPECT_EQ(f.Period(), 3); }},
        {"SAR", "Financial", "TSARFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             // SAR's two settings are fractions, so they are typed as decimals.
             Form<TSARFuncEditor>(p).EAccel->SetText("0.05");
             Form<TSARFuncEditor>(p).EMaxStep->SetText("0.3");
         },
         [](TTeeFunction& f, TChartSeries*) {
             EXPECT_EQ(FunctionAs<TSARFunction>(f).AccelerationFactor(), 0.05);
             EXPECT_EQ(FunctionAs<TSARFunction>(f).MaxStep(), 0.3);
         }},
        {"MACD", "Financial", "TMACDFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             // ENum holds the first period; Edit1 and Edit2 hold Period2 and Period3.
             auto& f = Form<TMACDFuncEditor>(p);
             f.ENum->SetText("20");
             f.Edit1->SetText("5");
             f.Edit2->SetText("4");
         },
         [](TTeeFunction& f, TChartSeries*) {
             EXPECT_EQ(f.Period(), 20);
             EXPECT_EQ(FunctionAs<TMACDFunction>(f).Period2(), 5);
             EXPECT_EQ(FunctionAs<TMACDFunction>(f).Period3(), 4);
         }},
        {"Bollinger\rbands", "Financial", "TBollingerFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             // Unchecking CheckBox1 turns Exponential off, and Edit1 holds the deviation.
             auto& f = Form<TBollingerFuncEditor>(p);
             f.ENum->SetText("5");
             f.CheckBox1->SetChecked(false);
             f.Edit1->SetText("1.5");
         },
         [](TTeeFunction& f, TChartSeries*) {
             EXPECT_EQ(f.Period(), 5);
             EXPECT_FALSE(FunctionAs<TBollingerFunction>(f).Exponential());
             EXPECT_EQ(FunctionAs<TBollingerFunction>(f).Deviation(), 1.5);
         }},
        {"Close Location\rValue", "Financial", "TCLVFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries* volume) {
             auto& f = Form<TCLVFuncEditor>(p);
             // The volume is picked by its list position. Were it not listed, IndexOfObject would
             // give -1 and the check on Volume() would fail.
             f.CBVolume->SetItemIndex(f.CBVolume->Items()->IndexOfObject(volume));
             f.CBAccumulate->SetChecked(false);
         },
         [](TTeeFunction& f, TChartSeries* volume) {
             EXPECT_EQ(FunctionAs<TCLVFunction>(f).Volume(), volume);
             EXPECT_FALSE(FunctionAs<TCLVFunction>(f).Accumulate());
         }},
        {"On Balance\rVolume", "Financial", "TOBVFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries* volume) {
             auto& f = Form<TOBVFuncEditor>(p);
             // The list starts with a "(none)" item, and the series the function computes into
             // must not be offered as its own volume.
             EXPECT_EQ(f.CBVolume->Items()->Get(0), "(none)");
             EXPECT_EQ(f.CBVolume->Items()->IndexOfObject(p.EditedFunction()->ParentSeries()), -1)
                 << "the function's own series is not offered";
             f.CBVolume->SetItemIndex(f.CBVolume->Items()->IndexOfObject(volume));
         },
         [](TTeeFunction& f, TChartSeries* volume) {
             EXPECT_EQ(FunctionAs<TOBVFunction>(f).Volume(), volume);
         }},
        {"Volume\rOscillator", "Financial", "TPVOFuncEditor",
         [](TBaseFunctionEditor& p, TChartSeries*) {
             // EPeriod and Edit1 hold the two periods; CBPercent sets Percentage.
             auto& f = Form<TPVOFuncEditor>(p);
             f.EPeriod->SetText("5");
             f.Edit1->SetText("9");
             f.CBPercent->SetChecked(false);
         },
         [](TTeeFunction& f, TChartSeries*) {
             EXPECT_EQ(f.Period(), 5);
             EXPECT_EQ(FunctionAs<TPVOFunction>(f).Period2(), 9);
             EXPECT_FALSE(FunctionAs<TPVOFunction>(f).Percentage());
         }},
    };
    for (const TFormCase& c : cases) {
        // Failures name the editor and the gallery entry, since every case runs in the same loop.
        SCOPED_TRACE(c.Editor + std::string(" for ") + c.Gallery);
        const TTeeSeriesType* entry = FindGalleryEntry(c.Gallery);
        ASSERT_NE(entry, nullptr);
        // A null FunctionClassRef would mean the entry makes a plain series, not a function.
        ASSERT_NE(entry->FunctionClassRef, nullptr);
        EXPECT_EQ(*entry->PageText, c.Page);
        // One sample series: the OHLC source filled below.
        EXPECT_EQ(entry->SampleSeriesCount, 1);

        // The round trip builds the chart from the entry; the function's result is trip.Series.
        TGalleryRoundTrip trip(*entry);
        trip.FillSource(&TOHLCSeries::StaticClass());
        // Created on the trip's own window and chart, so the CLV and OBV forms can offer it.
        TChartSeries* volume =
            CreateChartSeries(&trip.Window, trip.Chart, &TVolumeSeries::StaticClass());
        volume->FillSampleValues();
        // Drawn once before editing, so the form opens on a function that has already been
        // calculated.
        trip.Draw();
        EXPECT_EQ(trip.Function()->EditorClassName(), c.Editor);

        // A null cast means the editor opened is no function form at all.
        auto* form = dynamic_cast<TBaseFunctionEditor*>(trip.OpenEditor());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->ClassName(), c.Editor);
        // The form must be bound to the trip's function, not to a copy.
        EXPECT_EQ(form->EditedFunction(), trip.Function());
        c.Edit(*form, volume);
        // As the function page applies: the controls' values under one recalculation.
        trip.Function()->BeginUpdate();
        form->ApplyFunction();
        trip.Function()->EndUpdate();
        c.Check(*trip.Function(), volume);
        // The applied settings must still leave the result with points.
        EXPECT_GT(trip.Series->Count(), 0);
        trip.Draw();
        // Streaming the chart and reading it back must give an equal chart, the new settings
        // included.
        trip.ExpectStreamsBackEqual();
    }
}

// Bad text refused by three forms, a value clamped by a fourth, all on one scene whose Result
// series changes function twice.
TEST_F(PriceFunctionFormsTest, RefusedTextsInTheForms) {
    TPriceScene scene;
    scene.AddCloses({1, 2, 3});
    // Compute returns the function typed as it was passed, so Weight() can be read back.
    auto* blend = scene.Compute(new TExpAverageFunction(&scene.Form));
    // A form with no owner on the stack, bound to the function by its tag object.
    TExpAveFuncEditor form(nullptr);
    form.SetTagObject(blend);
    form.Show();
    // Show loads the function's default weight into the edit.
    EXPECT_EQ(form.Edit1->Text(), "0.2");
    // "1.5" parses as a number but is still refused, and "1e400" overflows a double. Each throws,
    // and the weight stays at 0.2.
    for (const char* text : {"abc", "1.5", "1e400"}) {
        form.Edit1->SetText(text);
        EXPECT_THROW(form.ApplyFunction(), Exception) << text;
        EXPECT_EQ(blend->Weight(), 0.2) << text;
    }

    // Setting a new function on Result replaces the exponential average.
    auto* bands = new TBollingerFunction(&scene.Form);
    scene.Result->SetFunction(bands);
    TBollingerFuncEditor bollinger(nullptr);
    bollinger.SetTagObject(bands);
    bollinger.Show();
    EXPECT_EQ(bollinger.Edit1->Text(), "2");
    // A valid period typed beside the bad deviation: the refusal below must drop it too, so Period
    // stays at the default 10.
    bollinger.ENum->SetText("4");
    // A number past the double's range is no number either: it would make both bands infinite.
    for (const char* text : {"wide", "1e400", "-1e400"}) {
        SCOPED_TRACE(text);
        bollinger.Edit1->SetText(text);
        // This form aborts with EAbort, where the weight form above threw Exception.
        EXPECT_THROW(bollinger.ApplyFunction(), EAbort);
        EXPECT_EQ(bands->Period(), 10) << "nothing is taken";
        EXPECT_EQ(bands->Deviation(), 2);
        // After the refusal the edit shows the stored deviation again.
        EXPECT_EQ(bollinger.Edit1->Text(), "2");
    }

    // Typed beyond the up-down's range, a period is held to it.
    auto* adx = new TADXFunction(&scene.Form);
    scene.Result->SetFunction(adx);
    TADXFuncEditor period(nullptr);
    period.SetTagObject(adx);
    period.Show();
    // ADX's default period, 14, is shown on load.
    EXPECT_EQ(period.EPeriod->Text(), "14");
    period.EPeriod->SetText("1");
    period.ApplyFunction();
    // "1" typed, 2 stored: going by this check, the up-down's low end is 2, and the typed value is
    // clamped to it, not refused.
    EXPECT_EQ(adx->Period(), 2);
}

// Hostile text typed into each number the options forms take by Apply, and Apply clicked: the
// text is refused without a conversion error, nothing of it (no prefix, no infinity) is stored,
// and the edit shows again what the function holds.
TEST_F(PriceFunctionFormsTest, ApplyRefusesTextThatIsNoNumber) {
    // One number edit on one function's options form, with the means to find the edit and to read
    // its stored value.
    struct TEditCase {
        TClass FunctionClass;
        const char* Label;
        const char* Typed;  // a number the function takes, applied first
        // Finds the edit on the options form that the page shows.
        std::function<TEdit*(TBaseFunctionEditor&)> Edit;
        // Reads the stored setting back as a double, so every case compares one way.
        std::function<double(TTeeFunction&)> Held;
    };
    // Shared by the cases whose edit sets Period(); the formula's "step" case uses it too, so
    // going by the check its step is held in Period.
    const auto period = [](TTeeFunction& f) { return f.Period(); };
    const TEditCase cases[] = {
        {&TExpMovAveFunction::StaticClass(), "number of points", "5",
         [](TBaseFunctionEditor& p) { return Form<TTeeFunctionEditor>(p).ENum; }, period},
        {&TSARFunction::StaticClass(), "acceleration", "0.03",
         [](TBaseFunctionEditor& p) { return Form<TSARFuncEditor>(p).EAccel; },
         [](TTeeFunction& f) { return FunctionAs<TSARFunction>(f).AccelerationFactor(); }},
        {&TSARFunction::StaticClass(), "maximum step", "0.3",
         [](TBaseFunctionEditor& p) { return Form<TSARFuncEditor>(p).EMaxStep; },
         [](TTeeFunction& f) { return FunctionAs<TSARFunction>(f).MaxStep(); }},
        {&TExpAverageFunction::StaticClass(), "weight", "0.5",
         [](TBaseFunctionEditor& p) { return Form<TExpAveFuncEditor>(p).Edit1; },
         [](TTeeFunction& f) { return FunctionAs<TExpAverageFunction>(f).Weight(); }},
        {&TCCIFunction::StaticClass(), "constant", "0.02",
         [](TBaseFunctionEditor& p) { return Form<TCCIFuncEditor>(p).EConst; },
         [](TTeeFunction& f) { return FunctionAs<TCCIFunction>(f).Constant(); }},
        {&TCCIFunction::StaticClass(), "period", "7",
         [](TBaseFunctionEditor& p) { return Form<TCCIFuncEditor>(p).EPeriod; }, period},
        {&TBollingerFunction::StaticClass(), "bands' period", "7",
         [](TBaseFunctionEditor& p) { return Form<TBollingerFuncEditor>(p).ENum; }, period},
        {&TBollingerFunction::StaticClass(), "deviation", "3",
         [](TBaseFunctionEditor& p) { return Form<TBollingerFuncEditor>(p).Edit1; },
         [](TTeeFunction& f) { return FunctionAs<TBollingerFunction>(f).Deviation(); }},
        {&TCustomTeeFunction::StaticClass(), "start", "1",
         [](TBaseFunctionEditor& p) { return Form<TCustomFunctionEditor>(p).EStart; },
         [](TTeeFunction& f) { return FunctionAs<TCustomTeeFunction>(f).StartX(); }},
        {&TCustomTeeFunction::StaticClass(), "step", "0.5",
         [](TBaseFunctionEditor& p) { return Form<TCustomFunctionEditor>(p).EStep; }, period},
        {&TCustomTeeFunction::StaticClass(), "count", "7",
         [](TBaseFunctionEditor& p) { return Form<TCustomFunctionEditor>(p).ENum; },
         [](TTeeFunction& f) { return double(FunctionAs<TCustomTeeFunction>(f).NumPoints()); }},
        {&TSmoothingFunction::StaticClass(), "smoothing factor", "3",
         [](TBaseFunctionEditor& p) { return Form<TSmoothFuncEditor>(p).Edit1; },
         [](TTeeFunction& f) { return double(FunctionAs<TSmoothingFunction>(f).Factor()); }},
        {&TCurveFittingFunction::StaticClass(), "degree", "3",
         [](TBaseFunctionEditor& p) { return Form<TCurveFittingEditor>(p).Edit1; },
         [](TTeeFunction& f) { return double(FunctionAs<TCurveFittingFunction>(f).PolyDegree()); }},
        {&TCurveFittingFunction::StaticClass(), "fitting factor", "4",
         [](TBaseFunctionEditor& p) { return Form<TCurveFittingEditor>(p).Edit2; },
         [](TTeeFunction& f) { return double(FunctionAs<TCurveFittingFunction>(f).Factor()); }},
        {&TCurveFittingFunction::StaticClass(), "first point fitted", "1",
         [](TBaseFunctionEditor& p) { return Form<TCurveFittingEditor>(p).Edit3; },
         [](TTeeFunction& f) {
             return double(FunctionAs<TCurveFittingFunction>(f).FirstCalcPoint());
         }},
        {&TCurveFittingFunction::StaticClass(), "last point drawn", "15",
         [](TBaseFunctionEditor& p) { return Form<TCurveFittingEditor>(p).Edit6; },
         [](TTeeFunction& f) { return double(FunctionAs<TCurveFittingFunction>(f).LastPoint()); }},
    };
    // Hostile texts: letters, empty text, a lone sign, a valid prefix with trailing letters,
    // overflow of either sign, NaN and INF spelled out, an unfinished exponent and a doubled sign.
    const char* texts[] = {"abc", "", "-", "4x", "1e400", "-1e400", "NaN", "INF", "1.5e", "--1"};
    // The formula is offered on the function page as the program offers it, for this test only.
    TClass formula = &TCustomTeeFunction::StaticClass();
    for (const TStandardFunctionEntry& e : BasicFunctionEntries())
        if (e.FunctionClass == formula) RegisterStandardFunction(formula, e.Description);
    // The guard unregisters the formula when the test leaves, even when an ASSERT returns early.
    struct TForget {
        TClass Class;
        ~TForget() { UnregisterFunctionClasses({Class}); }
    } forget{formula};
    // The smoothing function's startup, paired with the shutdown guard below so it is undone on
    // every exit.
    SmoothingFunctionUnitStartup();
    struct TSmoothingKnown {
        ~TSmoothingKnown() { SmoothingFunctionUnitShutdown(); }
    } smoothingKnown;
    // Each case starts from a fresh scene, page and dialog recorder, so nothing carries over
    // between edits.
    for (const TEditCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // Collects the messages a dialog would have shown; any message counts as a failure below.
        TRecordingDialogService dialogs;
        TPriceScene scene;
        scene.Prices->FillSampleValues(20);
        // The page opens on a series that has no function yet, with the case's class chosen.
        TFunctionPage source(scene.Result, c.FunctionClass);
        TTeeFuncEditor* page = source.Page;
        ASSERT_NE(page->OptionsEditor(), nullptr);
        // Prices becomes the single source; the change handler is called explicitly after the
        // selection.
        page->CBSingle->SetItemIndex(page->CBSingle->Items()->IndexOfObject(scene.Prices));
        page->CBSingleChange();
        // The first Apply creates the function; after it, later Applies must edit this same
        // object.
        TUserInput().Click(page->BApply);
        TTeeFunction* function = scene.Result->Function();
        ASSERT_NE(function, nullptr) << c.Label;
        TUserInput::ClickTab(page->TabOptions);
        // Only the generic period form needs this step: its point count can be typed only after
        // CBStyle moves down one item.
        if (auto* period = dynamic_cast<TTeeFunctionEditor*>(page->OptionsEditor())) {
            // The number of points is typed once that style is chosen.
            ASSERT_TRUE(TUserInput::TabTo(period->CBStyle));
            TUserInput::Key(period->CBStyle, Qt::Key_Down);
            ASSERT_TRUE(period->ENum->Enabled());
        }
        TEdit* edit = c.Edit(*page->OptionsEditor());
        // A valid value first, so the refusals below are measured against a known stored value.
        TUserInput::Type(edit, c.Typed);
        TUserInput().Click(page->BApply);
        const double held = c.Held(*function);
        // FloatToStr of the stored value must give back the typed text, so the valid input was
        // stored exactly.
        EXPECT_EQ(FloatToStr(held), c.Typed) << c.Label;
        // The text the edit showed after the valid Apply, which every refusal must restore.
        const std::string shown = edit->Text();
        // Each hostile text is typed and applied. The function must stay the same object, its
        // value must not move, the edit must show the stored value again, and no dialog may
        // appear.
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(c.Label) + " typed \"" + text + "\"");
            TUserInput::Type(edit, text);
            TUserInput().Click(page->BApply);
            EXPECT_EQ(scene.Result->Function(), function);
            EXPECT_EQ(c.Held(*function), held);
            EXPECT_EQ(edit->Text(), shown);
            for (const auto& message : dialogs.Messages) ADD_FAILURE() << message.Text;
            // Cleared so each text is judged only on the messages it caused.
            dialogs.Messages.clear();
        }
    }
}

// A function read from a file may hold a number its form's up-down cannot show as it is (past
// the form's range, below its low end, between two whole numbers, past the whole numbers): the
// user changes another setting and clicks Apply, and the number is kept, not rewritten as shown.
TEST_F(PriceFunctionFormsTest, ApplyingAnotherChangeKeepsStoredPeriods) {
    // A number stored outside what the form can show, and a change to some other setting made
    // through user input.
    struct TKeepCase {
        const char* Label;
        // The function class created on the result series.
        TClass FunctionClass;
        // Writes the out-of-range value straight into the function before the page opens, so the
        // page loads it.
        std::function<void(TTeeFunction&)> Store;
        std::function<void(TBaseFunctionEditor&)> Change;  // through the user's input
        // Reads back both the changed setting and the values that must have stayed.
        std::function<void(TTeeFunction&)> Check;
    };
    // Four cases. 3e9 exceeds 2147483647, the largest 32-bit int, which is what "past the whole
    // numbers" refers to.
    const TKeepCase cases[] = {
        {"MACD's periods 2 and 3 past 100", &TMACDFunction::StaticClass(),
         [](TTeeFunction& f) {
             FunctionAs<TMACDFunction>(f).SetPeriod2(5000);
             FunctionAs<TMACDFunction>(f).SetPeriod3(700);
         },
         [](TBaseFunctionEditor& p) { TUserInput::Type(Form<TMACDFuncEditor>(p).ENum, "30"); },
         [](TTeeFunction& f) {
             EXPECT_EQ(f.Period(), 30);
             EXPECT_EQ(FunctionAs<TMACDFunction>(f).Period2(), 5000);
             EXPECT_EQ(FunctionAs<TMACDFunction>(f).Period3(), 700);
         }},
        {"MACD's period 2 between whole numbers", &TMACDFunction::StaticClass(),
         [](TTeeFunction& f) { FunctionAs<TMACDFunction>(f).SetPeriod2(12.5); },
         [](TBaseFunctionEditor& p) { TUserInput::Type(Form<TMACDFuncEditor>(p).ENum, "30"); },
         [](TTeeFunction& f) { EXPECT_EQ(FunctionAs<TMACDFunction>(f).Period2(), 12.5); }},
        {"volume oscillator's periods 0 and past 10000", &TPVOFunction::StaticClass(),
         [](TTeeFunction& f) {
             f.SetPeriod(0);
             FunctionAs<TPVOFunction>(f).SetPeriod2(50000);
         },
         [](TBaseFunctionEditor& p) {
             TCheckBox* box = Form<TPVOFuncEditor>(p).CBPercent;
             // Clicks near the box's left edge, halfway down its height, to toggle Percentage
             // through the mouse.
             TUserInput().Click(box, QPoint(6, box->Height() / 2));
         },
         [](TTeeFunction& f) {
             EXPECT_FALSE(FunctionAs<TPVOFunction>(f).Percentage());
             EXPECT_EQ(f.Period(), 0);
             EXPECT_EQ(FunctionAs<TPVOFunction>(f).Period2(), 50000);
         }},
        {"commodity channel index's period past the whole numbers", &TCCIFunction::StaticClass(),
         [](TTeeFunction& f) { f.SetPeriod(3e9); },
         [](TBaseFunctionEditor& p) { TUserInput::Type(Form<TCCIFuncEditor>(p).EConst, "0.02"); },
         [](TTeeFunction& f) {
             EXPECT_EQ(FunctionAs<TCCIFunction>(f).Constant(), 0.02);
             EXPECT_EQ(f.Period(), 3e9);
         }},
    };
    for (const TKeepCase& c : cases) {
        SCOPED_TRACE(c.Label);
        TRecordingDialogService dialogs;
        TPriceScene scene;
        scene.Prices->FillSampleValues(20);
        // Created directly on the series. The page built below therefore shows this existing
        // function rather than choosing a class, as TFunctionPage would.
        TTeeFunction* function = CreateSeriesFunction(scene.Result, c.FunctionClass);
        scene.Result->SetDataSource(scene.Prices);
        // Stored before the page exists, so the form loads the values it cannot show.
        c.Store(*function);
        TForm window(nullptr);
        window.SetBounds(0, 0, 500, 400);
        auto* page = new TTeeFuncEditor(&window);
        page->SetParent(&window);
        page->SetBounds(0, 0, 460, 300);
        page->SetTagObject(scene.Result);
        window.Show();
        page->Show();
        // The window is activated before any typing or clicking is sent to it.
        TUserInput::Activate(window.Widget());
        TUserInput::ClickTab(page->TabOptions);
        ASSERT_NE(page->OptionsEditor(), nullptr);
        c.Change(*page->OptionsEditor());
        // The user's change must have enabled Apply, or the click below would do nothing.
        ASSERT_TRUE(page->BApply->Enabled());
        TUserInput().Click(page->BApply);
        // Apply must edit the function in place, not replace it with a new one built from the
        // form.
        ASSERT_EQ(scene.Result->Function(), function);
        c.Check(*function);
        for (const auto& message : dialogs.Messages) ADD_FAILURE() << message.Text;
    }
}

// Chosen on the data-source page for a series without a function, a volume indicator's form
// lists the chart's series and starts from the function's defaults; a listed volume series
// freed before Apply leaves the list and is never handed on.
TEST_F(PriceFunctionFormsTest, VolumeIndicatorsMadeOnTheSourcePage) {
    // CLV and OBV, each run once with the listed volume series kept and once with it freed before
    // Apply.
    const TClass functionClasses[] = {&TCLVFunction::StaticClass(), &TOBVFunction::StaticClass()};
    for (TClass functionClass : functionClasses) {
        for (bool freeVolume : {false, true}) {
            SCOPED_TRACE(functionClass->ClassName() + (freeVolume ? " volume freed" : ""));
            TPriceScene scene;
            scene.Prices->FillSampleValues(20);
            // A named volume series on the same chart, so the forms have a series to list.
            auto* volume = new TVolumeSeries(&scene.Form);
            volume->SetName("Volume1");
            scene.Chart->AddSeries(volume);
            volume->FillSampleValues(20);
            // The series has no function yet; choosing the class is what shows its options form.
            TFunctionPage source(scene.Result, functionClass);
            TTeeFuncEditor* page = source.Page;
            // Cast to the OBV form for both classes, so the ASSERT requires the CLV form to be one
            // as well.
            auto* options = dynamic_cast<TOBVFuncEditor*>(page->OptionsEditor());
            ASSERT_NE(options, nullptr);
            page->PageControl1->SetActivePage(page->TabOptions);  // the user turns to it
            // The combo's own list, checked again after the volume series is freed.
            TStrings& items = *options->CBVolume->Items();
            EXPECT_EQ(items.Get(0), "(none)");
            EXPECT_EQ(items.IndexOfObject(scene.Result), -1);
            // The volume series must be listed after "(none)", which is at index 0.
            ASSERT_GT(items.IndexOfObject(volume), 0);
            if (auto* clv = dynamic_cast<TCLVFuncEditor*>(options)) {
                EXPECT_TRUE(clv->CBAccumulate->Checked()) << "the function's default";
            }
            // The user's pick; the freed case below tests what becomes of it.
            options->CBVolume->SetItemIndex(items.IndexOfObject(volume));
            if (freeVolume) {
                // Freeing the picked series must remove it from the list and fall back to "(none)"
                // at index 0.
                TObject::Free(volume);
                EXPECT_EQ(items.IndexOfObject(volume), -1);
                EXPECT_EQ(options->CBVolume->ItemIndex(), 0);
            }
            // One source: the page's single-source list.
            page->CBSingle->SetItemIndex(page->CBSingle->Items()->IndexOfObject(scene.Prices));
            ASSERT_GE(page->CBSingle->ItemIndex(), 0);
            page->CBSingleChange();
            // Clicked directly here, while other tests send the click through TUserInput.
            page->BApply->Click();
            auto* f = dynamic_cast<TVolumeIndicatorFunction*>(scene.Result->Function());
            ASSERT_NE(f, nullptr);
            // A freed volume is never handed on; the function gets null in its place.
            EXPECT_EQ(f->Volume(), freeVolume ? nullptr : volume);
            auto* clv = dynamic_cast<TCLVFunction*>(f);
            if (clv) {
                // The CLV default, checked on the form above, must survive the apply.
                EXPECT_TRUE(clv->Accumulate());
            }
            // On-balance volume has no line without a volume series.
            EXPECT_EQ(scene.Result->Count() > 0, clv || !freeVolume);
        }
    }
}

// A function chosen on the source page shows, before it is made, its kind's own settings; Apply
// clicked on the untouched form stores them.
TEST_F(PriceFunctionFormsTest, ANewFunctionAppliedUntouchedKeepsItsKindsSettings) {
    // Functions whose new form shows its own kind's settings, compared below against a fresh
    // instance.
    const TClass functionClasses[] = {
        &TMovingAverageFunction::StaticClass(), &TExpAverageFunction::StaticClass(),
        &TCCIFunction::StaticClass(), &TADXFunction::StaticClass(), &TMACDFunction::StaticClass()};
    for (TClass functionClass : functionClasses) {
        SCOPED_TRACE(functionClass->ClassName());
        TPriceScene scene;
        // Forty sample points, so the default periods, such as ADX's 14, fit the data.
        scene.Prices->FillSampleValues(40);
        TFunctionPage source(scene.Result, functionClass);
        TTeeFuncEditor* page = source.Page;
        ASSERT_NE(page->OptionsEditor(), nullptr);
        page->PageControl1->SetActivePage(page->TabOptions);
        page->CBSingle->SetItemIndex(page->CBSingle->Items()->IndexOfObject(scene.Prices));
        page->CBSingleChange();
        // Apply on the untouched form: the made function must hold exactly what a fresh instance
        // of its class holds.
        page->BApply->Click();
        TTeeFunction* made = scene.Result->Function();
        ASSERT_NE(made, nullptr);
        // A fresh instance with no owner, used only for comparison and freed right after.
        TTeeFunction* fresh = CreateAs<TTeeFunction>(functionClass, nullptr);
        EXPECT_EQ(made->Period(), fresh->Period());
        EXPECT_EQ(made->PeriodAlign(), fresh->PeriodAlign());
        TObject::Free(fresh);
    }
}

// The series a function keeps for its extra lines: drawn with the parent, cleared with it,
// freed with the function, never stored.
TEST_F(PriceFunctionFormsTest, InternalSeriesLiveWithTheirFunction) {
    // MACD, ADX and Bollinger in turn on one scene, each removed before the next is computed.
    TPriceScene scene;
    scene.Prices->FillSampleValues(40);
    auto* axis = new TChartAxis(scene.Chart, scene.Chart->CustomAxes());
    // The result uses a custom vertical axis, which the function's lines must share.
    scene.Result->SetCustomVertAxis(axis);
    int drawn = 0;
    // drawn must still be 0 at the end: computing, clearing and releasing the function never run
    // the result's BeforeDrawValues handler.
    scene.Result->BeforeDrawValues = [&drawn](TObject*) { ++drawn; };

    // A function and the extra line series it exposes.
    struct TOwnLines {
        TTeeFunction* Function;
        std::vector<TChartSeries*> Lines;
    };
    // The functions are owned by the scene's form, as the result series is.
    auto* macd = new TMACDFunction(&scene.Form);
    auto* adx = new TADXFunction(&scene.Form);
    auto* bands = new TBollingerFunction(&scene.Form);
    // Two extra lines for MACD, two for ADX, one for Bollinger, which gives the counts checked
    // against SeriesCount.
    const TOwnLines functions[] = {{macd, {macd->Signal(), macd->Histogram()}},
                                   {adx, {adx->UpLine(), adx->DownLine()}},
                                   {bands, {bands->LowBand()}}};
    for (const TOwnLines& own : functions) {
        SCOPED_TRACE(own.Function->ClassName());
        scene.Compute(own.Function);
        for (TChartSeries* line : own.Lines) {
            // Each line is owned by its function, sits on the result's chart and custom axis, is
            // dated like the result, and is hidden from the legend and the editor.
            EXPECT_EQ(line->Owner(), own.Function);
            EXPECT_EQ(line->ParentChart(), scene.Chart);
            EXPECT_EQ(line->CustomVertAxis(), axis);
            EXPECT_EQ(line->VertAxis(), aCustomVertAxis);
            EXPECT_TRUE(line->XValues().DateTime()) << "as the parent, which takes the dates";
            EXPECT_TRUE(line->InternalElement);
            EXPECT_FALSE(line->ShowInLegend());
            EXPECT_FALSE(line->ShowInEditor());
            ASSERT_TRUE(bool(line->BeforeDrawValues));
            EXPECT_GT(line->Count(), 0);
        }
        // The scene's two series plus the function's lines: 4 for MACD and ADX, 3 for Bollinger.
        EXPECT_EQ(scene.Chart->SeriesCount(), 2 + int(own.Lines.size()));
        // Nothing of the function's own lines reaches the stream.
        const std::string text = ChartSnapshot(*scene.Chart);
        EXPECT_EQ(text.find("TFastLineSeries"), std::string::npos);
        EXPECT_EQ(text.find("TVolumeSeries"), std::string::npos);

        // Clearing the result empties its function's lines too.
        scene.Result->Clear();
        for (TChartSeries* line : own.Lines) EXPECT_EQ(line->Count(), 0);

        // The function goes when its series takes another, and its lines with it.
        scene.Result->SetFunction(nullptr);
        // Back to the scene's two series, so the next function's count check starts from the same
        // base.
        EXPECT_EQ(scene.Chart->SeriesCount(), 2);
    }
    EXPECT_EQ(drawn, 0);
}

// The chart is freed with function lines, series and a volume indicator on it, in two orders, and
// the form must be left with no components at all.
TEST_F(PriceFunctionFormsTest, FreeingTheChartFreesEveryLineOnce) {
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order);
        TPriceScene scene;
        scene.Prices->FillSampleValues(40);
        // MACD on Result adds its two lines.
        scene.Compute(new TMACDFunction(&scene.Form));
        auto* other = new TLineSeries(&scene.Form);
        scene.Chart->AddSeries(other);
        auto* adx = new TADXFunction(&scene.Form);
        // ADX on a second series adds two more.
        other->SetFunction(adx);
        other->SetDataSource(scene.Prices);
        // A volume indicator whose volume series goes before it.
        auto* volume = new TLineSeries(&scene.Form);
        scene.Chart->AddSeries(volume);
        volume->FillSampleValues(40);
        auto* obv = new TLineSeries(&scene.Form);
        scene.Chart->AddSeries(obv);
        auto* indicator = new TOBVFunction(&scene.Form);
        indicator->SetVolume(volume);
        obv->SetFunction(indicator);
        obv->SetDataSource(scene.Prices);
        ASSERT_GT(obv->Count(), 0);
        // Prices, Result, MACD's 2 lines, the second series, ADX's 2 lines, the volume series and
        // the OBV series: 9.
        ASSERT_EQ(scene.Chart->SeriesCount(), 9);
        if (order == 1) {
            // Swaps list positions so the chart frees its series, function lines included, in a
            // different order.
            scene.Chart->ExchangeSeries(1, 5);
            scene.Chart->ExchangeSeries(0, 7);
        }
        // The chart frees its series; those of a function go with it, and none twice.
        TObject::Free(scene.Chart);
        // Cleared so the scene holds no pointer to the freed chart.
        scene.Chart = nullptr;
        // Every series and function was owned by the form, so none left means each one went.
        EXPECT_EQ(scene.Form.ComponentCount(), 0) << "series and functions all went";
    }
}

}  // namespace
