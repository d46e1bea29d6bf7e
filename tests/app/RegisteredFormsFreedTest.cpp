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
#include "tests/app/ProgramUnits.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/editors/ChartPageFixture.h"
#include "tests/chart/series/GalleryRoundTrip.h"

namespace {

// The form shown on edited (which its tag names), painted; edited freed as the program frees
// it; the form shown again, painted, every control worked, and freed. The chart is drawn once
// more at the end: nothing of it may point to the form or the freed object.
void FreeUnderTheForm(TGalleryRoundTrip& trip, TForm* form, TComponent* edited) {
    ASSERT_NE(form, nullptr);
    form->Widget()->grab();
    TObject::Free(edited);
    EXPECT_EQ(form->TagObject(), nullptr) << "the form's tag still names the freed object";
    form->Hide();
    form->Show();
    form->Widget()->grab();
    WorkEveryControl(*form);
    form->Widget()->grab();
    TObject::Free(form);
    trip.Draw();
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

class RegisteredFormsFreed : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }
};

TEST_F(RegisteredFormsFreed, SeriesForms) {
    int walked = 0;
    for (TTeeSeriesType* e : GalleryEntries([](const TTeeSeriesType& e) {
             return e.SeriesClassRef && !e.FunctionClassRef &&
                    GetClass(TCustomChartElement::EditorClassNameOf(e.SeriesClassRef));
         })) {
        const std::string name = e->SeriesClassRef->ClassName();
        SCOPED_TRACE(name);
        std::cerr << "series form of " << name << "\n";
        TGalleryRoundTrip trip(e->SeriesClassRef);
        FreeUnderTheForm(trip, trip.OpenEditor(), trip.Series);
        ++walked;
    }
    std::cout << walked << " series forms walked\n";
    EXPECT_GT(walked, 20);
}

TEST_F(RegisteredFormsFreed, FunctionForms) {
    int walked = 0;
    for (TTeeSeriesType* e :
         GalleryEntries([](const TTeeSeriesType& e) { return e.FunctionClassRef != nullptr; })) {
        const std::string name = e->FunctionClassRef->ClassName();
        SCOPED_TRACE(name);
        std::cerr << "function form of " << name << "\n";
        TGalleryRoundTrip trip(*e);
        ASSERT_NE(trip.Function(), nullptr);
        GiveFunctionSources(trip);
        TTeeFunction* function = trip.Function();
        TForm* form = trip.OpenEditor();
        if (!form) continue;
        // The series goes on without its function.
        FreeUnderTheForm(trip, form, function);
        ++walked;
    }
    std::cout << walked << " function forms walked\n";
    EXPECT_GT(walked, 20);
}

TEST_F(RegisteredFormsFreed, ToolForms) {
    int walked = 0;
    for (int i = 0; i < ToolTypeList().Count(); ++i) {
        const TClass cls = ToolTypeList().GetItem(i);
        const std::string editor = TCustomChartElement::EditorClassNameOf(cls);
        if (editor.empty() || !GetClass(editor)) continue;
        SCOPED_TRACE(cls->ClassName());
        std::cerr << "tool form of " << cls->ClassName() << "\n";
        TGalleryRoundTrip trip(ToolSampleSeriesClass(cls));
        TTeeCustomTool* tool = AddToolSample(trip, cls);
        FreeUnderTheForm(trip, trip.OpenEditorOf(tool, editor, TForm::StaticClass()), tool);
        ++walked;
    }
    std::cout << walked << " tool forms walked\n";
    EXPECT_GT(walked, 20);
}

// Every tab of the chart editor (and every tab of its Chart tab) shown on the chart, the chart
// freed while the editor shows, every tab shown again and worked. The dialog's own Close button
// is left for the end.
TEST_F(RegisteredFormsFreed, ChartEditorPages) {
    // A chart with a series and a tool, so that the series and tools tabs show them.
    TGalleryRoundTrip trip(&TLineSeries::StaticClass());
    AddToolSample(trip, ToolTypeList().GetItem(0));
    TChartEditor editor(&trip.Window);
    editor.SetChart(trip.Chart);
    int walked = 0;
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
        everyTab([](TTabSheet& sheet) { sheet.Widget()->grab(); });
        TObject::Free(trip.Chart);
        trip.Chart = nullptr;
        everyTab([&](TTabSheet& sheet) {
            std::cerr << "chart editor tab " << sheet.Caption() << "\n";
            walked += WorkEveryControl(form, &sheet);
        });
    });
    std::cout << walked << " controls of the chart editor's tabs worked\n";
}

}  // namespace
