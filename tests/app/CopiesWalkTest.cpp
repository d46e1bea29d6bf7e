// A copy is the object: every registered series, function, tool and picture filter and the
// chart's own parts, each published setting in turn changed to another value, then copied every
// way the program copies it, and the copy must save the same text as the original (its name
// aside). The copies:
// - a series (and the function it computes with): the chart editor's series list, "Clone" and
//   "Change" to its own type in the gallery;
// - a tool: the tools page's "Clone";
// - a picture filter: the picture that carries it copied (an image tool, a series or a chart
//   copies its picture so), and the tools page's "Clone" of an image tool whose picture has it;
// - the chart's parts (axes, legend, titles, walls, the 3-D view, the pages, the zoom, the
//   panel): the chart copied into another chart.
// The buttons are clicked as the user clicks them once for each class, with its sample's
// settings and with every setting changed at once, where the copy must also draw the same
// pixels as the original (each drawn alone, in the chart as it stands once the copy has come);
// for each setting in turn the walk calls what the buttons call (the list's and the page's
// clone, the gallery's change once the choice is made). The classes are found as the end-to-end
// check finds them, never by a list of names; the walk runs in shares, each a ctest entry, and
// each share walks every setting of its classes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "chart/editors/gallery/SeriesGallery.h"
#include "chart/editors/shell/ChartEditForm.h"
#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/functions/BasicFunctions.h"
#include "chart/engine/functions/TeeFunction.h"
#include "chart/engine/legend/ChartLegend.h"
#include "chart/engine/panel/ChartLists.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesCreation.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/LineSeries.h"
#include "chart/foundation/TeeFilter.h"
#include "chart/foundation/TeeFilterPicture.h"
#include "chart/tools/view/ChartImageTool.h"
#include "platform/classes/Collection.h"
#include "platform/classes/PropAccess.h"
#include "platform/classes/PropInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/RecordingDialogService.h"
#include "tests/app/ChartChecks.h"
#include "tests/app/CopiesNotYet.h"
#include "tests/app/GallerySamples.h"
#include "tests/app/HintPausesKept.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/SettingRoundTrips.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/editors/EditorCopyCommands.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/support/ComponentText.h"

namespace {

using TFaults = std::vector<std::string>;

// --- What a copy saves, its names aside.

// text with each whole name `from` (not a part of a longer name) written as `to`.
std::string Renamed(std::string text, const std::string& from, const std::string& to) {
    if (from.empty() || from == to) return text;
    auto namePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        const size_t end = at + from.size();
        if ((at > 0 && namePart(text[at - 1])) || (end < text.size() && namePart(text[end]))) {
            at = end;
            continue;
        }
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// What a series saves (its own block and its function's), named as `as` when given.
std::string SeriesText(TChartSeries& series, const TChartSeries* as = nullptr) {
    std::string text = StreamText(series);
    if (series.Function()) text += StreamText(*series.Function());
    if (!as) return text;
    if (series.Function() && as->Function())
        text = Renamed(text, series.Function()->Name(), as->Function()->Name());
    return Renamed(text, series.Name(), as->Name());
}

std::string ToolText(TTeeCustomTool& tool, const TTeeCustomTool* as = nullptr) {
    return as ? Renamed(StreamText(tool), tool.Name(), as->Name()) : StreamText(tool);
}

// The lines that part two saved texts, for a fault's message.
std::string LinesApart(const std::string& original, const std::string& copy) {
    std::string out;
    int shown = 0;
    for (const TStreamLineChange& c : ChangedStreamLines(original, copy)) {
        if (++shown > 6) return out + " ...";
        const size_t start = c.Line.find_first_not_of(' ');
        out += " [" + (start == std::string::npos ? c.Line : c.Line.substr(start)) + "]";
    }
    return out;
}

// A fault when the copy saves otherwise.
void CompareTexts(TFaults& faults, const std::string& step, const std::string& original,
                  const std::string& copy) {
    if (copy != original)
        faults.push_back(step + ": the copy saves otherwise:" + LinesApart(original, copy));
}

// A fault when the original saves otherwise after a step (a copy made of it, its paint).
void CompareOriginal(TFaults& faults, const std::string& step, const std::string& before,
                     const std::string& after) {
    if (after != before)
        faults.push_back(step +
                         ": the original saves otherwise after it:" + LinesApart(before, after));
}

void ComparePixels(TFaults& faults, const std::string& step, const std::vector<uint8_t>& original,
                   const std::vector<uint8_t>& copy) {
    if (copy == original) return;
    size_t apart = 0;
    for (size_t i = 0; i < copy.size() && i < original.size(); ++i) apart += copy[i] != original[i];
    faults.push_back(step + ": the copy draws otherwise (" + std::to_string(apart) +
                     " bytes of the picture)");
}

// The setting named with the class that holds it, for a fault's message: "Pen.Width (TChartPen)".
std::string SettingNamed(TObject& element, const std::string& path, const std::string& step) {
    TObject* holder = nullptr;
    const TPropInfo* prop = nullptr;
    const std::string cls = ResolveSetting(element, path, holder, prop) ? holder->ClassName() : "?";
    return path + " (" + cls + ") " + step;
}

// The chart's picture. Many paints on a loaded machine: one without end is left to the test's time
// limit, the element it walks being the last one named.
std::vector<uint8_t> CopyPixels(TCustomChart& chart, const std::string& what) {
    return ChartPixels(chart, what, false);
}

// --- The editor, shown with the chart as the chart editor component opens it.

class TOpenEditor {
public:
    explicit TOpenEditor(TCustomChart& chart) : Form(new TChartEditForm(nullptr)) {
        Form->TreeVisible = false;
        Form->RememberPosition = Form->RememberSize = false;
        Form->AssignChart(&chart);
        Form->Show();
    }
    ~TOpenEditor() { TObject::Free(Form); }
    TOpenEditor(const TOpenEditor&) = delete;
    TOpenEditor& operator=(const TOpenEditor&) = delete;
    TChartEditForm* Form;
};

// Every setting changed at once, the element still shown (it draws, so its copy's picture
// tells something).
void ChangeEverySettingShown(TObject& element) {
    ChangeEverySetting(element);
    for (const char* shown : {"Active", "Visible", "Enabled", "ShowInEditor", "ShowInLegend"})
        if (const TPropInfo* p = GetPropInfo(&element, shown);
            p && p->Kind == tkBoolean && p->SetOrd)
            p->SetOrd(&element, 1);
}

// --- Series and functions.

// y = f(x) takes its points from the program's handler, which a copy does not take (no copy
// takes an event handler): a formula without one gets the walk's, as a program gives its own,
// and computes with it.
void GiveFormulaHandler(TChartSeries& series) {
    auto* formula = dynamic_cast<TCustomTeeFunction*>(series.Function());
    if (!formula || formula->OnCalculate) return;
    formula->OnCalculate = [](TTeeFunction&, double x, double& y) { y = y / 2 + x * x; };
    formula->Recalculate();
}

struct TSeriesCopies {
    TGalleryRoundTrip& Trip;
    TOpenEditor Editor;
    TFaults& Faults;
    bool InGallery = true;

    TSeriesCopies(TGalleryRoundTrip& trip, TFaults& faults)
        : Trip(trip), Editor(*trip.Chart), Faults(faults) {}

    // The list's Clone and the gallery's Change clicked: texts and pixels. A series of some
    // classes sets the chart up when it comes (a pie its 3-D view, a needle gauge its scale's
    // ticks, a clock its hour steps), a copy as a new one: each picture of the original is drawn
    // as the chart stands once the copy has come, the copy's alone in the original's place.
    void ByHand(const std::string& configuration) {
        TCustomChart& chart = *Trip.Chart;
        TChartSeries* series = Trip.Series;
        GiveFormulaHandler(*series);
        // Computed anew from its settings, as the copy's points are: a setting may wait for the
        // next calculation (a down-sampling's point count does).
        if (series->Function()) series->Function()->Recalculate();
        const std::string text = SeriesText(*series);
        const std::string clone = configuration + ", the series list's Clone";
        if (TChartSeries* copy = CloneInSeriesList(*Editor.Form, series)) {
            CompareTexts(Faults, clone, text, SeriesText(*copy, series));
            CompareOriginal(Faults, clone, text, SeriesText(*series));
            GiveFormulaHandler(*copy);
            copy->SetActive(false);
            const std::vector<uint8_t> pixels = CopyPixels(chart, series->ClassName());
            CompareOriginal(Faults, configuration + ", its paint", text, SeriesText(*series));
            copy->SetActive(true);
            const int a = chart.SeriesList().IndexOf(series), b = chart.SeriesList().IndexOf(copy);
            series->SetActive(false);
            chart.ExchangeSeries(a, b);
            ComparePixels(Faults, clone, pixels, CopyPixels(chart, series->ClassName()));
            chart.ExchangeSeries(a, b);
            series->SetActive(true);
            TObject::Free(copy);
        } else {
            Faults.push_back(clone + ": no copy was made");
        }
        if (!InGallery) return;
        const std::string before = SeriesText(*series);
        const std::vector<uint8_t> pixels = CopyPixels(chart, series->ClassName());
        // The gallery's "3D" box takes the 3-D of the gallery's sample of the class (a polar
        // sample is flat): the chart's, not the series', held as it was.
        const bool view3D = chart.View3D();
        TChartSeries* fresh = ChangeToOwnTypeInGallery(*Editor.Form, series);
        if (!fresh) {
            // Stream-only classes are in no gallery.
            InGallery = false;
            return;
        }
        Trip.Series = fresh;
        const std::string change = configuration + ", the gallery's Change to its own type";
        CompareTexts(Faults, change, before, SeriesText(*fresh));
        chart.SetView3D(view3D);
        ComparePixels(Faults, change, pixels, CopyPixels(chart, fresh->ClassName()));
    }

    // Each setting of the series (or of its function) in turn, copied as the buttons copy.
    int EachSetting(bool function) {
        TCustomChart& chart = *Trip.Chart;
        auto element = [&]() -> TObject* {
            return function ? static_cast<TObject*>(Trip.Series->Function()) : Trip.Series;
        };
        return ForEachSettingChanged(
            element,
            [&](const std::string& path, const std::string& step) {
                TChartSeries* series = Trip.Series;
                const std::string setting = SettingNamed(*element(), path, step);
                const std::string text = SeriesText(*series);
                if (TChartSeries* copy = CloneInSeriesList(*Editor.Form, series)) {
                    CompareTexts(Faults, setting + ", Clone", text, SeriesText(*copy, series));
                    TObject::Free(copy);
                }
                if (!InGallery) return;
                TGalleryChoice choice;
                choice.SeriesClass = &series->ClassType();
                // Its own entry, the one the gallery focuses for it (a vertical linear gauge's
                // is "Vertical").
                choice.SubIndex = series->GalleryEntryVariant();
                choice.View3D = chart.View3D();
                choice.PaletteIndex = chart.ColorPaletteIndex();
                ChangeSeriesToChoice(series, choice);
                Trip.Series = series;
                CompareTexts(Faults, setting + ", Change", text, SeriesText(*series));
            },
            false);
    }
};

void WalkSeriesCopies(TGalleryRoundTrip& trip, bool function, TFaults& faults, int& settings) {
    NameSampleComponents(trip);
    // The legend names the series, and a copy's name is its own.
    trip.Chart->Legend()->SetVisible(false);
    TSeriesCopies copies(trip, faults);
    copies.ByHand("as the sample is");
    settings += copies.EachSetting(function);
    TObject* element = function ? static_cast<TObject*>(trip.Series->Function()) : trip.Series;
    if (!element) return;
    ChangeEverySettingShown(*element);
    copies.ByHand("every setting changed");
}

// --- Tools.

void WalkToolCopies(TGalleryRoundTrip& trip, TTeeCustomTool* tool, TFaults& faults, int& settings) {
    NameSampleComponents(trip);
    trip.Chart->Legend()->SetVisible(false);
    TOpenEditor editor(*trip.Chart);
    TCustomChart& chart = *trip.Chart;
    auto byHand = [&](const std::string& configuration) {
        // Taken after the paint: a drawing may move what the tool saves (a colour line keeps to
        // its axis' range), and the copy is made of the tool as it then is.
        const std::vector<uint8_t> pixels = CopyPixels(chart, tool->ClassName());
        const std::string text = ToolText(*tool);
        const std::string clone = configuration + ", the tools page's Clone";
        TTeeCustomTool* copy = CloneOnToolsPage(*editor.Form, tool);
        if (!copy) {
            faults.push_back(clone + ": no copy was made");
            return;
        }
        CompareTexts(faults, clone, text, ToolText(*copy, tool));
        tool->SetActive(false);
        ComparePixels(faults, clone, pixels, CopyPixels(chart, tool->ClassName()));
        tool->SetActive(true);
        TObject::Free(copy);
    };
    byHand("as the sample is");
    TFormTeeTools* page = editor.Form->ToolsPage();
    if (!page) return;
    settings +=
        ForEachSettingChanged([tool] { return tool; },
                              [&](const std::string& path, const std::string& step) {
                                  const std::string text = ToolText(*tool);
                                  TTeeCustomTool* copy = page->CloneTool(tool);
                                  CompareTexts(faults, SettingNamed(*tool, path, step) + ", Clone",
                                               text, ToolText(*copy, tool));
                                  TObject::Free(copy);
                              },
                              false);
    ChangeEverySettingShown(*tool);
    byHand("every setting changed");
}

// --- Picture filters.

// A small picture of colours that every filter changes.
void PaintFilterSample(TBitmap& picture) {
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(24, 18);
    for (int y = 0; y < picture.Height(); ++y) {
        uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x) {
            row[x * 3] = uint8_t(x * 10);
            row[x * 3 + 1] = uint8_t(y * 13);
            row[x * 3 + 2] = uint8_t((x + y) % 3 * 100);
        }
    }
}

std::vector<uint8_t> FilteredPixels(TTeePicture& picture) {
    auto* bitmap = dynamic_cast<TBitmap*>(picture.FilteredGraphic());
    std::vector<uint8_t> pixels;
    if (!bitmap) return pixels;
    bitmap->SetPixelFormat(pf24bit);
    pixels.push_back(uint8_t(bitmap->Width()));
    pixels.push_back(uint8_t(bitmap->Height()));
    for (int y = 0; y < bitmap->Height(); ++y) {
        const uint8_t* row = bitmap->ScanLine(y);
        pixels.insert(pixels.end(), row, row + bitmap->Width() * 3);
    }
    return pixels;
}

void WalkFilterCopies(TClass filterClass, TFaults& faults, int& settings) {
    TBitmap sample;
    PaintFilterSample(sample);
    // The picture copied, as an image tool, a series or a chart copies its picture.
    TTeePicture picture;
    picture.SetGraphic(&sample);
    TTeeFilter* filter = picture.Filters()->AddFilterOfClass(filterClass);
    settings += ForEachSettingChanged(
        [filter] { return filter; },
        [&](const std::string& path, const std::string& step) {
            TTeePicture copy;
            copy.Assign(&picture);
            const std::string what = SettingNamed(*filter, path, step) + ", the picture copied";
            if (copy.Filters()->Count() != 1) {
                faults.push_back(what + ": the copy has " +
                                 std::to_string(copy.Filters()->Count()) + " filters");
                return;
            }
            for (const TPropertyDifference& d :
                 PublishedDifferences(*filter, *copy.Filters()->GetFilter(0), "Filter"))
                faults.push_back(what + ": " + d.Path + " " + d.Original + " became " + d.ReadBack);
            ComparePixels(faults, what, FilteredPixels(picture), FilteredPixels(copy));
        },
        false);
    // The tools page's Clone of an image tool whose picture has the filter, every setting of the
    // filter changed.
    TGalleryRoundTrip trip(&TLineSeries::StaticClass());
    auto* tool =
        dynamic_cast<TChartImageTool*>(AddToolSample(trip, &TChartImageTool::StaticClass()));
    if (!tool) {
        faults.push_back("no image tool");
        return;
    }
    tool->Picture()->SetGraphic(&sample);
    ChangeEverySettingShown(*tool->Picture()->Filters()->AddFilterOfClass(filterClass));
    NameSampleComponents(trip);
    TOpenEditor editor(*trip.Chart);
    const std::string text = ToolText(*tool);
    const std::vector<uint8_t> pixels = CopyPixels(*trip.Chart, filterClass->ClassName());
    TTeeCustomTool* copy = CloneOnToolsPage(*editor.Form, tool);
    const std::string clone = "every setting changed, an image tool's Clone on the tools page";
    if (!copy) {
        faults.push_back(clone + ": no copy was made");
        return;
    }
    CompareTexts(faults, clone, text, ToolText(*copy, tool));
    tool->SetActive(false);
    ComparePixels(faults, clone, pixels, CopyPixels(*trip.Chart, filterClass->ClassName()));
}

// --- The chart's parts.

// What every control publishes (its place on its form, its constraints, cursor and tag) is the
// form's, not the chart's.
bool ControlsSetting(const std::string& name) {
    return TWinControl::StaticClass().Properties().Find(name) != nullptr;
}

// The chart copied into another (in another form, so that its series, a copy of the original's,
// has the same name), of the same size.
struct TChartCopy {
    explicit TChartCopy(TCustomChart& original) {
        Chart = new TChart(&Owner);
        Chart->SetName(original.Name());
        // On a form, as the original is, with what every control publishes (its place, its font
        // and colour taken from the form or not) set as the original's: that is the form's
        // business, not what a chart copies.
        Chart->SetParent(&Owner);
        for (const TPropInfo& control : TWinControl::StaticClass().Properties()) {
            const TPropInfo* prop = Chart->ClassType().Properties().Find(control.Name);
            if (!prop || prop->Kind == tkMethod || control.Name == "Name") continue;
            try {
                SetPropValue(Chart, *prop, GetPropValue(&original, *prop, false));
            } catch (const std::exception&) {
                // read only
            }
        }
        for (TChartSeries* s : original.SeriesList()) {
            TChartSeries* copy = CloneSeries(s, &Owner, Chart);
            copy->SetName(s->Name());
        }
        Chart->Assign(&original);
    }
    TForm Owner{nullptr};
    TChart* Chart;
};

// The chart's own settings (part "") or those of one object it publishes.
void WalkChartPartCopies(const std::string& part, TFaults& faults, int& settings) {
    TGalleryRoundTrip trip(&TLineSeries::StaticClass());
    new TChartAxis(trip.Chart->CustomAxes());
    NameSampleComponents(trip);
    TCustomChart& chart = *trip.Chart;
    const std::string prefix = part.empty() ? "" : part + ".";
    auto inPart = [&](const std::string& path) {
        if (part.empty())
            return path.find_first_of(".[") == std::string::npos && !ControlsSetting(path);
        return path.starts_with(prefix) || path.starts_with(part + "[");
    };
    auto check = [&](const std::string& what, bool pixels) {
        TChartCopy copy(chart);
        CompareTexts(faults, what, ChartStreamText(chart), ChartStreamText(*copy.Chart));
        if (pixels)
            ComparePixels(faults, what, CopyPixels(chart, "the chart"),
                          CopyPixels(*copy.Chart, "its copy"));
    };
    check("as the sample is, the chart copied", true);
    ForEachSettingChanged([&chart] { return &chart; },
                          [&](const std::string& path, const std::string& step) {
                              if (!inPart(path)) return;
                              ++settings;
                              check(SettingNamed(chart, path, step) + ", the chart copied", false);
                          },
                          false);
    if (part.empty()) return;
    const TPropInfo* prop = chart.ClassType().Properties().Find(part.substr(0, part.find('[')));
    TObject* object = prop && prop->GetObject ? prop->GetObject(&chart) : nullptr;
    if (auto* items = dynamic_cast<TCollection*>(object))
        object = items->Count() > 0 ? items->Items(0) : nullptr;
    if (!object) return;
    ChangeEverySettingShown(*object);
    check("every setting of " + part + " changed, the chart copied", true);
}

// --- The elements and the shares.

struct TWalked {
    std::string What;
    std::function<void(TFaults& faults, int& settings)> Walk;
};

std::vector<TWalked> SeriesElements() {
    std::vector<TWalked> out;
    for (const TGalleryKey& key : GalleryKeys()) {
        if (key.Function || key.Variant != 0) continue;
        out.push_back({EntryName(key), [key](TFaults& faults, int& settings) {
                           TGalleryRoundTrip trip(EntryOf(key));
                           MakeSeriesSample(trip, key);
                           WalkSeriesCopies(trip, false, faults, settings);
                       }});
    }
    for (TClass cls : StreamOnlyClasses({})) {
        if (!cls->InheritsFrom(TChartSeries::StaticClass())) continue;
        out.push_back({cls->ClassName(), [cls](TFaults& faults, int& settings) {
                           TGalleryRoundTrip trip(cls);
                           WalkSeriesCopies(trip, false, faults, settings);
                       }});
    }
    return out;
}

std::vector<TWalked> FunctionElements() {
    std::vector<TWalked> out;
    for (const TGalleryKey& key : GalleryKeys()) {
        if (!key.Function || key.Variant != 0) continue;
        out.push_back({EntryName(key), [key](TFaults& faults, int& settings) {
                           TGalleryRoundTrip trip(EntryOf(key));
                           if (!MakeFunctionSample(trip, key)) return;
                           WalkSeriesCopies(trip, true, faults, settings);
                       }});
    }
    return out;
}

std::vector<TWalked> ToolElements() {
    std::vector<TWalked> out;
    for (int i = 0; i < ToolTypeList().Count(); ++i) {
        const TClass cls = ToolTypeList().GetItem(i);
        out.push_back({cls->ClassName(), [cls](TFaults& faults, int& settings) {
                           TGalleryRoundTrip trip(ToolSampleSeriesClass(cls));
                           WalkToolCopies(trip, AddToolSample(trip, cls), faults, settings);
                       }});
    }
    return out;
}

std::vector<TWalked> FilterElements() {
    std::vector<TWalked> out;
    for (TClass cls : FilterClassList())
        out.push_back({cls->ClassName(), [cls](TFaults& faults, int& settings) {
                           WalkFilterCopies(cls, faults, settings);
                       }});
    return out;
}

std::vector<TWalked> ChartPartElements() {
    TGalleryRoundTrip probe(&TLineSeries::StaticClass());
    new TChartAxis(probe.Chart->CustomAxes());
    std::vector<std::string> parts = {""};
    for (const TPropInfo& prop : probe.Chart->ClassType().Properties()) {
        if (prop.Kind != tkClass || !prop.GetObject || ControlsSetting(prop.Name)) continue;
        TObject* sub = prop.GetObject(probe.Chart);
        if (!sub || dynamic_cast<TComponent*>(sub)) continue;
        parts.push_back(dynamic_cast<TCollection*>(sub) ? prop.Name + "[0]" : prop.Name);
    }
    std::vector<TWalked> out;
    for (const std::string& part : parts)
        out.push_back({"chart " + (part.empty() ? std::string("(its own settings)") : part),
                       [part](TFaults& faults, int& settings) {
                           WalkChartPartCopies(part, faults, settings);
                       }});
    return out;
}

struct TCopiesShare {
    const char* Group;
    int Index;
    int Count;
};

std::string CopiesShareName(const ::testing::TestParamInfo<TCopiesShare>& info) {
    return std::string(info.param.Group) + std::to_string(info.param.Index);
}

class CopiesWalk : public ::testing::TestWithParam<TCopiesShare> {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }

private:
    THintPausesKept FHintPauses;
};

TEST_P(CopiesWalk, EverySettingComesAlongEveryWayTheProgramCopies) {
    const TCopiesShare share = GetParam();
    const std::string group = share.Group;
    // Repeated in one run with every other test (scripts/repeat-tests), the series are walked in
    // their first share only, as the extreme-numbers walk does: the rest run under ctest.
    if (group == "Series" && share.Index > 0 && std::getenv("KV_SHUFFLED_REPEATS"))
        GTEST_SKIP() << "the series' other shares run under ctest";
    const std::vector<TWalked> elements = group == "Series"      ? SeriesElements()
                                          : group == "Functions" ? FunctionElements()
                                          : group == "Tools"     ? ToolElements()
                                          : group == "Filters"   ? FilterElements()
                                                                 : ChartPartElements();
    // KV_WALK_ONLY names the elements to walk alone, by a part of their names.
    const char* only = std::getenv("KV_WALK_ONLY");
    TRecordingDialogService dialogs;
    int walked = 0, settings = 0;
    for (size_t i = size_t(share.Index); i < elements.size(); i += size_t(share.Count)) {
        const TWalked& element = elements[i];
        if (only && element.What.find(only) == std::string::npos) continue;
        SCOPED_TRACE(element.What);
        std::cout << "walking " << element.What << std::endl;
        TFaults faults;
        // The sample values are the same at every run and for an element walked alone: a fault
        // that only some values show (two equal slices of a pie once were) comes back when the
        // walk is run again. KV_WALK_SEED walks other values.
        const char* seed = std::getenv("KV_WALK_SEED");
        SetRandomSeed(seed ? uint32_t(std::strtoul(seed, nullptr, 10)) : 20261214u);
        try {
            element.Walk(faults, settings);
        } catch (const std::exception& e) {
            faults.push_back(std::string("the walk raised: ") + e.what());
        }
        for (const TRecordingDialogService::TMessage& m : dialogs.Messages)
            faults.push_back("a message was shown: \"" + m.Text + "\"");
        dialogs.Messages.clear();
        ++walked;
        // What is known and not yet mended is printed, the rest fails.
        TFaults open;
        for (const std::string& fault : faults) {
            const std::string why = CopyNotYetMended(element.What, fault);
            if (why.empty())
                open.push_back(fault);
            else
                std::cout << "  not yet mended: " << fault << " (" << why << ")\n";
        }
        std::string text;
        for (size_t f = 0; f < open.size() && f < 40; ++f) text += "\n  " + open[f];
        if (open.size() > 40) text += "\n  ... and " + std::to_string(open.size() - 40) + " more";
        EXPECT_TRUE(open.empty()) << element.What << ":" << text;
    }
    std::cout << "Walked " << walked << " elements, " << settings << " settings\n";
    EXPECT_TRUE(walked > 0 || only);
}

INSTANTIATE_TEST_SUITE_P(
    , CopiesWalk,
    ::testing::Values(TCopiesShare{"Series", 0, 6}, TCopiesShare{"Series", 1, 6},
                      TCopiesShare{"Series", 2, 6}, TCopiesShare{"Series", 3, 6},
                      TCopiesShare{"Series", 4, 6}, TCopiesShare{"Series", 5, 6},
                      TCopiesShare{"Functions", 0, 2}, TCopiesShare{"Functions", 1, 2},
                      TCopiesShare{"Tools", 0, 2}, TCopiesShare{"Tools", 1, 2},
                      TCopiesShare{"Filters", 0, 1}, TCopiesShare{"ChartParts", 0, 1}),
    CopiesShareName);

}  // namespace
