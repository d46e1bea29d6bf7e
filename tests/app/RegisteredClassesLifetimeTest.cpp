// Every registered tool, series and function that keeps a reference to another component of the
// chart (a series, a tool such as an annotation, a chart): that component is freed while the
// first one lives, the chart is drawn and clicked, and the reference then reads empty (the free
// notification cleared it); freeing the first one and drawing again ends the step. The
// references are found through the published-property table, so a class registered later is
// covered without a change here. ctest runs this test under valgrind's memcheck too
// (tests/app/CMakeLists.txt), which shows a freed component touched in any of these steps.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/ChartSeries.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/BackImage.h"
#include "chart/foundation/ComponentNames.h"
#include "chart/tools/annotation/AnnotationTool.h"
#include "chart/tools/annotation/SelectorTool.h"
#include "chart/tools/fill/SeriesBandTool.h"
#include "chart/tools/media/VideoPlayerTool.h"
#include "platform/classes/ClassRegistry.h"
#include "tests/app/ChartChecks.h"
#include "tests/app/EndToEndExceptions.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/platform/ui/UserInput.h"

namespace {

// A component of the kind the reference takes, made on the chart: a chart, a tool of the
// reference's class, or a series (of the reference's class when it can be made, else a line
// series). None when this kind cannot be made here.
TComponent* MakeReferenced(TGalleryRoundTrip& trip, TClass cls) {
    if (cls->InheritsFrom(TCustomAxisPanel::StaticClass())) {
        auto* chart = new TChart(&trip.Window);
        chart->SetName(UniqueComponentName(&trip.Window, "Chart"));
        return chart;
    }
    if (cls->InheritsFrom(TTeeCustomTool::StaticClass())) {
        if (!cls->CanCreate()) return nullptr;
        auto* tool = CreateAs<TTeeCustomTool>(cls, &trip.Window);
        tool->SetParentChart(trip.Chart);
        tool->SetName(UniqueComponentName(&trip.Window, "ChartTool"));
        return tool;
    }
    if (TLineSeries::StaticClass().InheritsFrom(cls) ||
        cls->InheritsFrom(TChartSeries::StaticClass())) {
        // The series base itself draws nothing: a reference of that class gets a line series.
        const TClass make = cls->InheritsFrom(TChartSeries::StaticClass()) && cls->CanCreate() &&
                                    cls != &TChartSeries::StaticClass()
                                ? cls
                                : &TLineSeries::StaticClass();
        TChartSeries* series = CreateChartSeries(&trip.Window, trip.Chart, make);
        series->FillSampleValues();
        return series;
    }
    return nullptr;
}

// The object of the kind made by make, for each published reference it has: the referenced
// component freed first, then the object. Returns the references tried.
int FreeReferencedFirst(const std::string& what,
                        const std::function<TComponent*(TGalleryRoundTrip&)>& make,
                        TClass seriesClass) {
    int tried = 0;
    const TClass objectClass = [&] {
        TGalleryRoundTrip probe(seriesClass);
        return &make(probe)->ClassType();
    }();
    for (const TPropInfo& prop : objectClass->Properties()) {
        if (prop.Kind != tkComponent || !prop.SetObject || !prop.GetObject || !prop.PropClass)
            continue;
        SCOPED_TRACE(what + "." + prop.Name);
        TGalleryRoundTrip trip(seriesClass);
        TComponent* object = make(trip);
        TComponent* referenced = MakeReferenced(trip, prop.PropClass);
        if (!referenced) continue;
        try {
            prop.SetObject(object, referenced);
        } catch (const std::exception&) {
            // A reference the object refuses (a series of another kind) is not kept.
        }
        if (prop.GetObject(object) != referenced) {
            TObject::Free(referenced);
            continue;
        }
        ++tried;
        const std::string at = what + "." + prop.Name;
        // Named on the error stream, where valgrind's reports of this step land too.
        std::cerr << "freeing what " << at << " refers to\n";
        ChartPixels(*trip.Chart, at + " set");
        TObject::Free(referenced);
        ChartPixels(*trip.Chart, at + " freed");
        ClickChart(*trip.Chart);
        if (prop.GetObject(object) != nullptr &&
            !FindCheckException(objectClass->ClassName(), TCheckStep::Lifetime, prop.Name))
            ADD_FAILURE() << at << " still reads the freed component";
        TObject::Free(object);
        ChartPixels(*trip.Chart, at + " after the object");
    }
    return tried;
}

// References that no published property shows: what a tool selects or plays into, and a series
// that several tools hook. Each scenario frees the referenced component first and tells whether
// the reference reads empty afterwards.
struct TLifetimeScenario {
    const char* Class;
    const char* Reference;
    std::function<bool(TGalleryRoundTrip&)> Run;
};

TAnnotationTool* AddAnnotation(TGalleryRoundTrip& trip) {
    auto* a = new TAnnotationTool(&trip.Window);
    a->SetName(UniqueComponentName(&trip.Window, "ChartTool"));
    a->SetParentChart(trip.Chart);
    a->SetText("Note");
    a->SetLeft(40);
    a->SetTop(30);
    return a;
}

template <class T>
T* AddTool(TGalleryRoundTrip& trip) {
    auto* t = new T(&trip.Window);
    t->SetName(UniqueComponentName(&trip.Window, "ChartTool"));
    t->SetParentChart(trip.Chart);
    return t;
}

const TLifetimeScenario LifetimeScenarios[] = {
    {"TSelectorTool", "SelectedAnnotation",
     [](TGalleryRoundTrip& trip) {
         auto* selector = AddTool<TSelectorTool>(trip);
         TAnnotationTool* note = AddAnnotation(trip);
         ChartPixels(*trip.Chart, "selector and annotation");
         const TRect box = note->ShapeBounds();
         trip.Window.Show();
         TUserInput().Click(trip.Chart,
                            QPoint((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2));
         EXPECT_EQ(selector->SelectedAnnotation(), note) << "a click on the annotation selects it";
         TObject::Free(note);
         ChartPixels(*trip.Chart, "selector after the annotation");
         ClickChart(*trip.Chart);
         const bool forgotten = selector->SelectedAnnotation() == nullptr;
         TObject::Free(selector);
         return forgotten;
     }},
    {"TSelectorTool", "SelectedSeries",
     [](TGalleryRoundTrip& trip) {
         auto* selector = AddTool<TSelectorTool>(trip);
         selector->SetSelectedSeries(trip.Series);
         ChartPixels(*trip.Chart, "selector and series");
         TObject::Free(trip.Series);
         ChartPixels(*trip.Chart, "selector after the series");
         ClickChart(*trip.Chart);
         const bool forgotten = selector->SelectedSeries() == nullptr;
         TObject::Free(selector);
         return forgotten;
     }},
    {"TVideoPlayerTool", "Target",
     [](TGalleryRoundTrip& trip) {
         auto* player = AddTool<TVideoPlayerTool>(trip);
         TAnnotationTool* note = AddAnnotation(trip);
         player->SetTarget(note->Shape()->Picture());
         ChartPixels(*trip.Chart, "player and annotation");
         TObject::Free(note);
         ChartPixels(*trip.Chart, "player after the annotation");
         ClickChart(*trip.Chart);
         const bool forgotten = player->Target() == nullptr;
         TObject::Free(player);
         return forgotten;
     }},
    {"TLineSeries", "CustomVertAxis of another chart",
     [](TGalleryRoundTrip& trip) {
         auto* other = new TChart(&trip.Window);
         // Refused: only its own chart tells a series that an axis goes.
         EXPECT_THROW(trip.Series->SetCustomVertAxis(new TChartAxis(other, other->CustomAxes())),
                      ChartException);
         ChartPixels(*trip.Chart, "a series offered another chart's axis");
         TObject::Free(other);
         ChartPixels(*trip.Chart, "the series after the other chart");
         ClickChart(*trip.Chart);
         return trip.Series->CustomVertAxis() == nullptr;
     }},
    {"TSeriesBandTool", "Series2 shared by two bands",
     [](TGalleryRoundTrip& trip) {
         TChartSeries* second =
             CreateChartSeries(&trip.Window, trip.Chart, &trip.Series->ClassType());
         second->FillSampleValues();
         auto* first = AddTool<TSeriesBandTool>(trip);
         auto* clone = AddTool<TSeriesBandTool>(trip);
         for (TSeriesBandTool* band : {first, clone}) {
             band->SetSeries(trip.Series);
             band->SetSeries2(second);
         }
         ChartPixels(*trip.Chart, "two bands");
         TObject::Free(first);
         ChartPixels(*trip.Chart, "the clone");
         TObject::Free(clone);
         ChartPixels(*trip.Chart, "no band");
         TObject::Free(second);
         ChartPixels(*trip.Chart, "no second series");
         return true;
     }},
};

class RegisteredClassesLifetime : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }
};

TEST_F(RegisteredClassesLifetime, AReferencedComponentFreedFirstIsForgotten) {
    SetRandomSeed(54321);  // the same sample values at every run
    int references = 0;
    for (int i = 0; i < ToolTypeList().Count(); ++i) {
        const TClass toolClass = ToolTypeList().GetItem(i);
        references += FreeReferencedFirst(
            toolClass->ClassName(),
            [&](TGalleryRoundTrip& trip) -> TComponent* { return AddToolSample(trip, toolClass); },
            ToolSampleSeriesClass(toolClass));
    }
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        const TTeeSeriesType& e = *SeriesTypeList()[i];
        if (e.VariantIndex != 0) continue;
        if (e.FunctionClassRef) {
            const TClass functionClass = e.FunctionClassRef;
            const TClass seriesClass =
                e.SeriesClassRef ? e.SeriesClassRef : &TLineSeries::StaticClass();
            references += FreeReferencedFirst(
                functionClass->ClassName(),
                [&](TGalleryRoundTrip& trip) -> TComponent* {
                    TChartSeries* s =
                        CreateChartSeries(&trip.Window, trip.Chart, seriesClass, functionClass);
                    return s->Function();
                },
                seriesClass);
        } else if (e.SeriesClassRef) {
            references += FreeReferencedFirst(
                e.SeriesClassRef->ClassName(),
                [](TGalleryRoundTrip& trip) -> TComponent* { return trip.Series; },
                e.SeriesClassRef);
        }
    }
    for (const TLifetimeScenario& scenario : LifetimeScenarios) {
        const std::string what = std::string(scenario.Class) + " " + scenario.Reference;
        SCOPED_TRACE(what);
        // A scenario that still touches freed memory is left out while it is excused: it would
        // stop the program (or valgrind's run) rather than fail.
        if (FindCheckException(scenario.Class, TCheckStep::Lifetime, scenario.Reference)) continue;
        std::cerr << "freeing what " << what << " refers to\n";
        TGalleryRoundTrip trip(&TLineSeries::StaticClass());
        EXPECT_TRUE(scenario.Run(trip)) << what << " still reads the freed component";
        ++references;
    }
    std::cout << references << " references freed before their holder\n";
    const std::string unused = UnusedCheckExceptionsText(true);
    if (!unused.empty()) std::cout << "Exceptions that excused nothing (remove them):\n" << unused;
    RecordProperty("references", references);
    EXPECT_GT(references, 0);
}

}  // namespace
