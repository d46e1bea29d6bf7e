// Hostile text typed into every edit of a number of every form of the chart library that the
// walk reaches (HostileTyping.h): every page of the chart editor, the form of every registered
// series, function and tool (found as the end-to-end check finds them, never by a list of
// names), the export and print preview dialogs, and the filters editor's form generated for
// every registered filter. An edit is walked on the first form that shows it (a pen's or the
// marks' edits once, on the first series that shows them). The walk is split into several tests
// (and ctest entries) that each walk every n-th form of a group.
//
// Not reached: the forms of the dialogs the editor pages open modal (pen, gradient, shadow,
// font...), whose edits the binding and the up-down carry as on the pages walked here; the
// data grid's cells, which are no edits.
#include <gtest/gtest.h>

#include <QListWidget>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/editors/dialogs/FiltersEditor.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/export/ExportDialog.h"
#include "chart/export/PrintPreviewDialog.h"
#include "chart/foundation/TeeFilter.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Printer.h"
#include "platform/graphics/PrinterDevice.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PageControl.h"
#include "tests/app/ExtremeNumbers.h"
#include "tests/app/GallerySamples.h"
#include "tests/app/HintPausesKept.h"
#include "tests/app/HostileTyping.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/platform/ui/UserInput.h"
#include "tests/support/TempDir.h"

// Edits of a number that are no property of an object: a count the form's own button takes when
// it is pressed, read (and refused) then. The function editors' edits are taken by their Apply
// button, not as they are left: their forms are walked, those edits left alone.
const std::vector<THostileExcuse>& HostileExcuses() {
    static const std::vector<THostileExcuse> excuses = {
        {"TFormTeeSeries",
         "&Number of sample values:", "the count the Add sample values button reads when pressed"},
        {"TTeeFunctionEditor", "&Number of points:", "taken by the Apply button"},
        {"TSARFuncEditor", "*", "taken by the Apply button"},
        {"TExpAveFuncEditor", "*", "taken by the Apply button"},
        {"TCCIFuncEditor", "*", "taken by the Apply button"},
        {"TBollingerFuncEditor", "*", "taken by the Apply button"},
        {"TCustomFunctionEditor", "*", "taken by the Apply button"},
    };
    return excuses;
}

// Edits whose text on reopening is not what they showed when left, and rightly so: the form shows
// another object in them, or chooses anew what it shows. Only that comparison is skipped for them;
// every other check holds.
const std::vector<THostileExcuse>& ShownAnewOnReopening() {
    static const std::vector<THostileExcuse> anew = {
        // The level shown is the form's own choice (level 0 at each opening).
        {"TFibonacciEditor", "", "the level shown is chosen anew (level 0) at each opening"},
        {"TContourSeriesEditor",
         "&Index:", "the level shown is chosen anew (level 0) at each opening"},
        // The walk shows every tab after typing; these edits show the object of the tab on show
        // (the other band, the other wall), so that what the last tab showed is compared with the
        // first tab's object on reopening.
        {"TGridBandToolEdit", "&Transparency:", "one edit for each band's, by tab"},
        {"TFormTeeWall.#4", "Siz&e:", "one edit for each wall's, by tab"},
        {"TFormTeeWall.#4", "T&ransparency:", "one edit for each wall's, by tab"},
        {"TFormTeeWall.#4", "", "one edit for each wall's start and end, by tab"},
        // The minor tick count shows on the Ticks and the Grid tab: what the Grid tab's edit
        // typed later is what the Ticks tab's shows on reopening (each tab shows the count when
        // it is shown: AxisTabsTest.TheMinorCountOnEitherTab...).
        {"TFormTeeAxis", "&Count:", "one count shown on two tabs, typed into on both"},
        // Embedded in the chart editor, the export size is made anew from the chart at each
        // showing, and nothing of it is kept to be shown again.
        {"TTeeExportForm", "&Width:", "the size is made anew at each showing"},
        {"TTeeExportForm", "&Height:", "the size is made anew at each showing"},
    };
    return anew;
}

const std::vector<std::string>& NamedRefusals() {
    static const std::vector<std::string> refusals = {"Axis increment must be >= 0."};
    return refusals;
}

namespace {

// One form to walk: what it is, and its walk (the faults).
struct THostileForm {
    std::string What;
    std::function<std::vector<std::string>(THostileTyping&)> Walk;
};

// The chart editor on chart as the chart editor component opens it; visit shows its pages.
void InEditor(TCustomChart& chart, const std::function<void(TChartEditForm&)>& visit) {
    auto* editor = new TChartEditForm(nullptr);
    try {
        editor->TreeVisible = false;
        editor->RememberPosition = editor->RememberSize = false;
        editor->AssignChart(&chart);
        visit(*editor);
    } catch (...) {
        TObject::Free(editor);
        throw;
    }
    TObject::Free(editor);
}

void NameSeries(TGalleryRoundTrip& trip) {
    int n = 0;
    for (TChartSeries* s : trip.Chart->SeriesList())
        if (s->Name().empty()) s->SetName("WalkSeries" + std::to_string(++n));
}

// The series' pages of the editor on trip's chart.
std::vector<std::string> WalkSeriesPages(THostileTyping& walk, TGalleryRoundTrip& trip) {
    NameSeries(trip);
    const std::string name = trip.Series->Name();
    return walk.Walk([&](const std::function<void(TWinControl&)>& shown) {
        InEditor(*trip.Chart,
                 [&](TChartEditForm& f) { SeriesPages(name, [&] { shown(f); })(f, *trip.Chart); });
    });
}

std::vector<THostileForm> ChartForms() {
    return {{"the chart editor's pages", [](THostileTyping& walk) {
                 TGalleryRoundTrip trip(&TLineSeries::StaticClass());
                 new TChartAxis(trip.Chart->CustomAxes());
                 NameSeries(trip);
                 return walk.Walk([&](const std::function<void(TWinControl&)>& shown) {
                     InEditor(*trip.Chart, [&](TChartEditForm& f) {
                         f.Show();
                         ShowEveryTab(f, [&] { shown(f); });
                     });
                 });
             }}};
}

std::vector<THostileForm> SeriesForms() {
    std::vector<THostileForm> out;
    for (const TGalleryKey& key : GalleryKeys()) {
        if (key.Function || key.Variant != 0) continue;
        out.push_back({EntryName(key), [key](THostileTyping& walk) {
                           TGalleryRoundTrip trip(EntryOf(key));
                           MakeSeriesSample(trip, key);
                           return WalkSeriesPages(walk, trip);
                       }});
    }
    for (TClass cls : StreamOnlyClasses({})) {
        if (!cls->InheritsFrom(TChartSeries::StaticClass())) continue;
        out.push_back({cls->ClassName(), [cls](THostileTyping& walk) {
                           TGalleryRoundTrip trip(cls);
                           return WalkSeriesPages(walk, trip);
                       }});
    }
    return out;
}

std::vector<THostileForm> FunctionForms() {
    std::vector<THostileForm> out;
    for (const TGalleryKey& key : GalleryKeys()) {
        if (!key.Function || key.Variant != 0) continue;
        out.push_back({EntryName(key), [key](THostileTyping& walk) {
                           TGalleryRoundTrip trip(EntryOf(key));
                           if (!MakeFunctionSample(trip, key)) return std::vector<std::string>{};
                           return WalkSeriesPages(walk, trip);
                       }});
    }
    return out;
}

std::vector<THostileForm> ToolForms() {
    std::vector<THostileForm> out;
    for (int i = 0; i < ToolTypeList().Count(); ++i) {
        const TClass cls = ToolTypeList().GetItem(i);
        out.push_back({cls->ClassName(), [cls](THostileTyping& walk) {
                           TGalleryRoundTrip trip(ToolSampleSeriesClass(cls));
                           TTeeCustomTool* tool = AddToolSample(trip, cls);
                           const int index = trip.Chart->Tools().IndexOf(tool);
                           return walk.Walk([&](const std::function<void(TWinControl&)>& shown) {
                               InEditor(*trip.Chart, [&](TChartEditForm& f) {
                                   ToolPages(index, [&] { shown(f); })(f, *trip.Chart);
                               });
                           });
                       }});
    }
    return out;
}

// The export dialog with each format chosen, the print preview dialog, and the filters editor
// on each registered filter.
std::vector<THostileForm> DialogForms() {
    std::vector<THostileForm> out;
    out.push_back({"the export dialog", [](THostileTyping& walk) {
                       TGalleryRoundTrip trip(&TLineSeries::StaticClass());
                       return walk.Walk(
                           [&](const std::function<void(TWinControl&)>& shown) {
                               TTeeExportForm form(nullptr);
                               form.SetTagObject(trip.Chart);
                               form.Show();
                               ShowEveryTab(form, [&] { shown(form); });
                               TControl* sheet = form.LBFormat;
                               while (sheet && !dynamic_cast<TTabSheet*>(sheet))
                                   sheet = sheet->Parent();
                               for (int i = 0; sheet && i < form.LBFormat->Count(); ++i) {
                                   ClickSheet(static_cast<TTabSheet*>(sheet));
                                   ClickListItem(form.LBFormat, i);
                                   ShowEveryTab(form, [&] { shown(form); });
                               }
                           },
                           "", false);
                   }});
    out.push_back({"the print preview dialog", [](THostileTyping& walk) {
                       TTempDir dir;
                       TPrinter printers;
                       printers.AddDevice(
                           std::make_unique<TPdfPrinterDevice>("PDF", dir.File("p.pdf"), 100));
                       TPrinter* old = SetPrinter(&printers);
                       TGalleryRoundTrip trip(&TLineSeries::StaticClass());
                       auto faults = walk.Walk([&](const std::function<void(TWinControl&)>& shown) {
                           TChartPreview dialog(nullptr);
                           dialog.SetTagObject(trip.Chart);
                           dialog.Show();
                           ShowEveryTab(dialog, [&] { shown(dialog); });
                       });
                       SetPrinter(old);
                       return faults;
                   }});
    for (TTeeFilterClass cls : FilterClassList())
        out.push_back(
            {std::string("the filters editor on ") + cls->ClassName(), [cls](THostileTyping& walk) {
                 TBitmap picture;
                 picture.SetSize(16, 16);
                 picture.Canvas()->FillRect(TRect(0, 0, 16, 16));
                 TFilterItems filters;
                 filters.AddFilterOfClass(cls);
                 return walk.Walk(
                     [&](const std::function<void(TWinControl&)>& shown) {
                         TFiltersEditor editor(nullptr);
                         editor.Edit(&picture, &filters);
                         editor.Show();
                         auto* list = static_cast<QListWidget*>(editor.Filters->Widget());
                         const QRect r = list->visualItemRect(list->item(0));
                         TUserInput().Click(
                             editor.Filters,
                             list->viewport()->mapTo(list, QPoint(r.right() - 10, r.center().y())));
                         ShowEveryTab(editor, [&] { shown(editor); });
                     },
                     std::string(cls->ClassName()) + ":");
             }});
    return out;
}

struct TShare {
    const char* Group;
    int Index;
    int Count;
};

std::string ShareName(const ::testing::TestParamInfo<TShare>& info) {
    return std::string(info.param.Group) + std::to_string(info.param.Index);
}

class HostileTypingWalk : public ::testing::TestWithParam<TShare> {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }

private:
    THintPausesKept FHintPauses;
};

TEST_P(HostileTypingWalk, EveryNumberEditTakesHostileTextAndShowsWhatIsStored) {
    const TShare share = GetParam();
    const std::string group = share.Group;
    const std::vector<THostileForm> forms = group == "Chart"       ? ChartForms()
                                            : group == "Series"    ? SeriesForms()
                                            : group == "Functions" ? FunctionForms()
                                            : group == "Tools"     ? ToolForms()
                                                                   : DialogForms();
    // KV_WALK_ONLY names the forms to walk alone, by a part of their names.
    const char* only = std::getenv("KV_WALK_ONLY");
    THostileTyping walk;
    std::set<std::string> anew;
    int walked = 0;
    for (size_t i = size_t(share.Index); i < forms.size(); i += size_t(share.Count)) {
        const THostileForm& form = forms[i];
        if (only && form.What.find(only) == std::string::npos) continue;
        SCOPED_TRACE(form.What);
        const int edits = walk.Edits();
        std::vector<std::string> faults;
        try {
            faults = form.Walk(walk);
        } catch (const std::exception& e) {
            faults.push_back(std::string("the walk raised: ") + e.what());
        }
        ++walked;
        std::cout << "walked " << form.What << ": " << walk.Edits() - edits << " edits"
                  << std::endl;
        std::erase_if(faults, [&](const std::string& fault) {
            for (const THostileExcuse& x : ShownAnewOnReopening())
                if (fault.starts_with(x.Form + ".") && fault.ends_with(" opened again") &&
                    fault.find("'" + x.Label + "'") != std::string::npos) {
                    anew.insert(x.Form + " '" + x.Label + "': " + x.Reason);
                    return true;
                }
            return false;
        });
        std::string text;
        for (size_t f = 0; f < faults.size() && f < 40; ++f) text += "\n  " + faults[f];
        EXPECT_TRUE(faults.empty()) << form.What << ":" << text;
    }
    std::cout << "Walked " << walked << " forms, " << walk.Edits() << " edits of numbers:\n";
    for (const std::string& key : walk.Walked()) std::cout << "  " << key << "\n";
    std::cout << "Not compared on reopening:\n";
    for (const std::string& fault : anew) std::cout << "  " << fault << "\n";
    std::cout << "Left alone:\n";
    for (const std::string& why : walk.ExcusedEdits()) std::cout << "  " << why << "\n";
    EXPECT_TRUE(walked > 0 || only);
}

INSTANTIATE_TEST_SUITE_P(
    , HostileTypingWalk,
    ::testing::Values(TShare{"Chart", 0, 1}, TShare{"Dialogs", 0, 6}, TShare{"Dialogs", 1, 6},
                      TShare{"Dialogs", 2, 6}, TShare{"Dialogs", 3, 6}, TShare{"Dialogs", 4, 6},
                      TShare{"Dialogs", 5, 6}, TShare{"Series", 0, 4}, TShare{"Series", 1, 4},
                      TShare{"Series", 2, 4}, TShare{"Series", 3, 4}, TShare{"Functions", 0, 2},
                      TShare{"Functions", 1, 2}, TShare{"Tools", 0, 2}, TShare{"Tools", 1, 2}),
    ShareName);

}  // namespace
