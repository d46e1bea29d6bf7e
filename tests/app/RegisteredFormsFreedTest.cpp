// Every registered series, function and tool editor form, and every page of the chart editor,
// outlives what it edits: shown on its object, the object freed by the program, the form shown
// again, every control the user can still reach clicked and every edit typed into, the form
// freed. The forms are found through the series gallery, the function gallery and the tool
// registry (the editor each class names), the pages through the chart editor's own tabs, so a
// class or a page added later is walked without a change here. ctest runs these under valgrind's
// memcheck (tests/app/CMakeLists.txt), where reading what the freed object was is an error even
// when the ordinary run survives it; each kind is a test of its own, so that the runs stay short.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/editors/series/SourceEditorBase.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/editors/shell/ChartEditor.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesTypes.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/PageControl.h"
#include "tests/app/FormWalk.h"
#include "tests/app/GallerySamples.h"
#include "tests/app/HintPausesKept.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/RegistryShare.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/series/GalleryRoundTrip.h"

namespace {

// The form shown on edited (which its tag names), painted; edited freed as the program frees
// it; the form shown again, painted, every control worked, and freed. The chart is drawn once
// more at the end: nothing of it may point to the form or the freed object.
// Returns the number of controls worked.
int FreeUnderTheForm(TGalleryRoundTrip& trip, TForm* form, TComponent* edited) {
    EXPECT_NE(form, nullptr);
    if (!form) return 0;
    form->Widget()->grab();
    TObject::Free(edited);
    EXPECT_EQ(form->TagObject(), nullptr) << "the form's tag still names the freed object";
    form->Hide();
    form->Show();
    form->Widget()->grab();
    const int worked = WorkEveryControl(*form);
    std::cerr << "  " << worked << " controls worked\n";
    form->Widget()->grab();
    TObject::Free(form);
    trip.Draw();
    return worked;
}

// Each class once, in gallery order.
template <class TPick>
std::vector<TTeeSeriesType*> GalleryEntries(TPick pick) {
    std::vector<TTeeSeriesType*> entries;
    std::set<TClass> seen;
    for (int i = 0; i < SeriesTypeList().Count(); ++i) {
        TTeeSeriesType* e = SeriesTypeList()[i];
        if (e->VariantIndex != 0 || !pick(*e)) continue;
        const TClass cls = e->FunctionClassRef ? e->FunctionClassRef : e->SeriesClassRef;
        if (seen.insert(cls).second) entries.push_back(e);
    }
    return entries;
}

// What a share walked, for the lead to cite: the classes (or tabs), of how many registered, and
// the controls worked on their forms.
struct TFreedTally {
    std::vector<std::string> Names;
    size_t Registered = 0;
    int Controls = 0;
};

void Report(const TRegistryShare& share, const char* what, const TFreedTally& tally) {
    ReportShare(
        share,
        std::string(what) + " walked (" + std::to_string(tally.Controls) + " controls worked)",
        tally.Names, tally.Registered);
}

class RegisteredFormsFreed : public ::testing::TestWithParam<TRegistryShare> {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }

private:
    THintPausesKept FHintPauses;
};

void WalkSeriesForms(const TRegistryShare& share, TFreedTally& tally) {
    const auto entries = GalleryEntries([](const TTeeSeriesType& e) {
        return e.SeriesClassRef && !e.FunctionClassRef &&
               GetClass(TCustomChartElement::EditorClassNameOf(e.SeriesClassRef));
    });
    tally.Registered = entries.size();
    for (TTeeSeriesType* entry : entries) {
        const std::string name = entry->SeriesClassRef->ClassName();
        if (!share.Takes(name)) continue;
        SCOPED_TRACE(name);
        std::cerr << "series form of " << name << "\n";
        TGalleryRoundTrip trip(entry->SeriesClassRef);
        tally.Controls += FreeUnderTheForm(trip, trip.OpenEditor(), trip.Series);
        tally.Names.push_back(name);
    }
}

void WalkFunctionForms(const TRegistryShare& share, TFreedTally& tally) {
    // A function without a form of its own (the cross points) is edited by no form.
    const auto entries = GalleryEntries([](const TTeeSeriesType& e) {
        if (!e.FunctionClassRef) return false;
        const std::unique_ptr<TTeeFunction> function(
            CreateAs<TTeeFunction>(e.FunctionClassRef, nullptr));
        return !function->EditorClassName().empty();
    });
    tally.Registered = entries.size();
    for (TTeeSeriesType* entry : entries) {
        const std::string name = entry->FunctionClassRef->ClassName();
        if (!share.Takes(name)) continue;
        SCOPED_TRACE(name);
        std::cerr << "function form of " << name << "\n";
        TGalleryRoundTrip trip(*entry);
        ASSERT_NE(trip.Function(), nullptr);
        GiveFunctionSources(trip);
        TTeeFunction* function = trip.Function();
        // The series goes on without its function.
        tally.Controls += FreeUnderTheForm(trip, trip.OpenEditor(), function);
        tally.Names.push_back(name);
    }
}

void WalkToolForms(const TRegistryShare& share, TFreedTally& tally) {
    std::vector<TClass> tools;
    for (int i = 0; i < ToolTypeList().Count(); ++i) {
        const TClass cls = ToolTypeList().GetItem(i);
        if (GetClass(TCustomChartElement::EditorClassNameOf(cls))) tools.push_back(cls);
    }
    tally.Registered = tools.size();
    for (const TClass cls : tools) {
        if (!share.Takes(cls->ClassName())) continue;
        SCOPED_TRACE(cls->ClassName());
        std::cerr << "tool form of " << cls->ClassName() << "\n";
        TGalleryRoundTrip trip(ToolSampleSeriesClass(cls));
        TTeeCustomTool* tool = AddToolSample(trip, cls);
        tally.Controls +=
            FreeUnderTheForm(trip,
                             trip.OpenEditorOf(tool, TCustomChartElement::EditorClassNameOf(cls),
                                               TForm::StaticClass()),
                             tool);
        tally.Names.push_back(cls->ClassName());
    }
}

// Every tab of the chart editor (and every tab of its Chart tab) shown on the chart, the chart
// freed while the editor shows, every tab shown again and worked. The dialog's own Close button
// is left for the end.
void WalkChartEditorPages(TFreedTally& tally) {
    // A chart with a series and a tool, so that the series and tools tabs show them.
    TGalleryRoundTrip trip(&TLineSeries::StaticClass());
    AddToolSample(trip, ToolTypeList().GetItem(0));
    TChartEditor editor(&trip.Window);
    editor.SetChart(trip.Chart);
    EditChart(&editor, [&](TChartEditForm& form) {
        const auto everyTab = [&form](const std::function<void(TTabSheet&)>& visit) {
            for (int m = 0; m < form.MainPage->PageCount(); ++m) {
                TTabSheet* main = form.MainPage->Pages(m);
                if (!main->TabVisible()) continue;
                form.MainPage->SetActivePage(main);
                form.MainPageChange();
                if (main != form.TabChart) {
                    visit(*main);
                    continue;
                }
                for (int s = 0; s < form.SubPage->PageCount(); ++s) {
                    TTabSheet* sub = form.SubPage->Pages(s);
                    if (!sub->TabVisible()) continue;
                    form.SubPage->SetActivePage(sub);
                    form.SubPageChange();
                    visit(*sub);
                }
            }
        };
        everyTab([&](TTabSheet& sheet) {
            sheet.Widget()->grab();
            ++tally.Registered;
        });
        TObject::Free(trip.Chart);
        trip.Chart = nullptr;
        everyTab([&](TTabSheet& sheet) {
            std::cerr << "chart editor tab " << sheet.Caption() << "\n";
            tally.Controls += WorkEveryControl(form, &sheet);
            tally.Names.push_back("'" + sheet.Caption() + "'");
        });
    });
}

TEST_P(RegisteredFormsFreed, ShownAgainAndWorkedAfterTheirObjectWasFreed) {
    const TRegistryShare& share = GetParam();
    const std::string kind = share.Kind;
    TFreedTally tally;
    if (kind == "SeriesForms") {
        WalkSeriesForms(share, tally);
        Report(share, "series forms", tally);
    } else if (kind == "FunctionForms") {
        WalkFunctionForms(share, tally);
        Report(share, "function forms", tally);
    } else if (kind == "ToolForms") {
        WalkToolForms(share, tally);
        Report(share, "tool forms", tally);
    } else {
        WalkChartEditorPages(tally);
        Report(share, "chart editor tabs", tally);
    }
}

// The lean shares, run under valgrind, name the forms that link pens, pointers or series of their
// object to controls of their own, those whose controls stay enabled once it is freed, those that
// hang handlers on their tool, the editors of tools that hook the chart's axes, and a few plain
// ones.
INSTANTIATE_TEST_SUITE_P(
    , RegisteredFormsFreed,
    ::testing::Values(TRegistryShare{"SeriesForms"}, TRegistryShare{"FunctionForms"},
                      TRegistryShare{"ToolForms"}, TRegistryShare{"ChartEditorPages"},
                      TRegistryShare{"SeriesForms",
                                     "TLineSeries TCandleSeries TPyramidSeries TMyPointSeries "
                                     "TBarJoinSeries TSurfaceSeries TPolarSeries "},
                      TRegistryShare{"FunctionForms",
                                     "TAddTeeFunction TMovingAverageFunction TMACDFunction "
                                     "TBollingerFunction TCurveFittingFunction "},
                      TRegistryShare{"ToolForms",
                                     "TDataTableTool TColorLineTool TCursorTool TColorBandTool "
                                     "TAnnotationTool TLinkTool TLegendPaletteTool TText3DTool "
                                     "TSeriesRegionTool TFaderTool TVideoTool TVideoPlayerTool "}),
    RegistryShareName);

}  // namespace
