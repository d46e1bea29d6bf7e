// Every registered series, function and tool, end to end. They are found by walking the series
// gallery, the function gallery, the tool registry and the classes the libraries register for
// streams only, never by a list of names, so a class registered later is covered without a
// change here. Each one is made as its gallery (or the tools page) makes it, on the series it is
// made for, and then:
// - drawn, with the chart's stream taken before and after: a paint changes nothing saved;
// - edited through the form its class names: a control changed by a mouse click or a key changes
//   the object, and the form opened again shows the changed value;
// - written as a binary and as a text stream and read back into a new chart, which draws the same
//   pixels and has the same published values, property by property, points included;
// - each of its published settings (those of its sub-objects and collection items too) changed
//   alone, and set back to its class's value after a change, each time written in both stream
//   forms and read back with the same published values (SettingRoundTrips.h);
// - painted with NaN and infinite values (a series), without an exception leaving the paint.
// Every paint runs under a watchdog, so a paint without end stops the program with its name.
// A class that does not yet pass a step is excused by a named row of EndToEndExceptions.cpp,
// printed with its reason. The libraries' shutdown then leaves the registries as they were
// before their start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chart/engine/axes/ChartAxis.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SampleRandom.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/engine/standard/PointSeries.h"
#include "chart/foundation/ComponentNames.h"
#include "chart/series/SeriesAndEditorsStartup.h"
#include "chart/series/gauge/NumericGauge.h"
#include "chart/series/gauge/NumericMarker.h"
#include "chart/tools/ChartToolsStartup.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Timer.h"
#include "platform/ui/UpDown.h"
#include "tests/app/ChartChecks.h"
#include "tests/app/EndToEndExceptions.h"
#include "tests/app/GallerySamples.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/SettingRoundTrips.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/series/GalleryRoundTrip.h"
#include "tests/platform/ui/UserInput.h"

namespace {

using enum TCheckStep;

struct TRegistries {
    std::vector<TGalleryKey> Gallery;
    std::vector<TClass> Tools;
    std::vector<TClass> Classes;
    bool operator==(const TRegistries&) const = default;
};

TRegistries RegistriesNow() {
    TRegistries now;
    now.Gallery = GalleryKeys();
    for (int i = 0; i < ToolTypeList().Count(); ++i) now.Tools.push_back(ToolTypeList().GetItem(i));
    now.Classes = RegisteredClasses();
    return now;
}

template <class T>
std::vector<T> Added(const std::vector<T>& before, const std::vector<T>& after) {
    std::vector<T> added;
    for (const T& item : after)
        if (std::find(before.begin(), before.end(), item) == before.end()) added.push_back(item);
    return added;
}

// The two libraries down for a while, brought up again as the program's start-up left them
// whatever the test asserted meanwhile.
struct TLibrariesDown {
    TLibrariesDown() {
        ChartSeriesUnitShutdown();
        ChartToolsUnitShutdown();
    }
    ~TLibrariesDown() {
        ChartToolsUnitStartup();
        ChartSeriesUnitStartup();
    }
    TLibrariesDown(const TLibrariesDown&) = delete;
    TLibrariesDown& operator=(const TLibrariesDown&) = delete;
};

// A fault of one class is that class's failure: the walk goes on to the next one. Each walk
// starts the sample values' generator from a seed of its own name, so that a failure repeats
// whatever ran before it.
void Guarded(const std::string& what, const std::function<void()>& run) {
    SCOPED_TRACE(what);
    uint32_t seed = 2166136261u;
    for (const char c : what) seed = (seed ^ uint8_t(c)) * 16777619u;
    SetRandomSeed(seed);
    try {
        run();
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << " raised: " << e.what();
    }
}

// --- The steps.

// Drawing changes nothing saved: what a drawing computes for itself (a linear gauge's hand sized by
// the value, its ranges shaded along the strip) is drawn, never written into the settings.
void ExpectPaintLeavesStreamAlone(TCustomChart& chart, const std::string& cls,
                                  const std::string& what) {
    const std::string before = ChartStreamText(chart);
    ChartPixels(chart, what);
    for (const TStreamLineChange& change : ChangedStreamLines(before, ChartStreamText(chart)))
        if (!FindCheckException(cls, PaintWrites, change.Property))
            ADD_FAILURE() << what << ": drawing changed what is saved: " << change.Line;
}

void ExpectSamePixels(const std::vector<uint8_t>& original, const std::vector<uint8_t>& copy,
                      const std::string& cls, const std::string& what) {
    if (original == copy || FindCheckException(cls, Pixels)) return;
    int differing = 0, first = -1;
    for (size_t i = 0; i < original.size(); i += 3)
        if (!std::equal(&original[i], &original[i] + 3, &copy[i])) {
            if (first < 0) first = int(i / 3);
            ++differing;
        }
    ADD_FAILURE() << what << ": the chart read back draws " << differing
                  << " pixels otherwise, the first at (" << first % ChartCheckWidth << ", "
                  << first / ChartCheckWidth << ")";
}

// Both stream forms read back into a new chart, which draws the same picture and has the same
// published values, points included.
void ExpectReadsBackSame(TCustomChart& chart, const std::string& cls, const std::string& what) {
    const std::vector<uint8_t> pixels = ChartPixels(chart, what);
    // The stream names a stored series that has no name (so that what refers to it finds it
    // again): such a series is compared under the name its copy bears, and gets its empty name
    // back afterwards.
    std::vector<TChartSeries*> unnamed;
    {
        TMemoryStream s;
        WriteChartStream(chart, s, false, false);
        s.SetPosition(0);
        TComponent owner(nullptr);
        auto* named = new TChart(&owner);
        ReadChartStream(*named, s);
        int stored = 0;
        for (int i = 0; i < chart.SeriesCount(); ++i) {
            TChartSeries* series = chart.GetSeries(i);
            if (series->InternalElement) continue;
            if (series->Name().empty() && stored < named->SeriesCount()) {
                series->SetName(named->GetSeries(stored)->Name());
                unnamed.push_back(series);
            }
            ++stored;
        }
    }
    const TPublishedDump values = ChartValues(chart);
    for (TChartSeries* series : unnamed) series->SetName("");
    for (bool asText : {false, true}) {
        SCOPED_TRACE(asText ? "text stream" : "binary stream");
        TMemoryStream s;
        WriteChartStream(chart, s, true, asText);
        s.SetPosition(0);
        TComponent owner(nullptr);
        // A chart loading a stream keeps its own name, as a chart on a form does.
        auto* copy = new TChart(&owner);
        copy->SetName(chart.Name());
        ReadChartStream(*copy, s);
        ExpectSamePixels(pixels, ChartPixels(*copy, what + " read back"), cls, what);
        std::vector<TPropertyDifference> differences;
        for (TPropertyDifference& d : DumpDifferences(values, ChartValues(*copy)))
            if (!FindCheckException(cls, Stream, d.Path)) differences.push_back(std::move(d));
        EXPECT_TRUE(differences.empty())
            << what << " reads back otherwise:" << DifferencesText(differences);
    }
}

// NaN and infinities as the values of the series paint without an exception escaping: every
// point it has (a gauge's one too) takes each of the three in turn, one paint a turn.
void ExpectNonFinitePaint(TClass seriesClass, const std::string& what) {
    TGalleryRoundTrip trip(seriesClass);
    TChartSeries& series = *trip.Series;
    if (series.Count() < 4) series.FillSampleValues(8);
    TChartValueList& values = series.MandatoryValueList();
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    TBitmap target(ChartCheckWidth, ChartCheckHeight);
    for (int turn = 0; turn < 3; ++turn) {
        for (int i = 0; i < values.Count(); ++i) values.SetValue(i, odd[(i + turn) % 3]);
        const std::string raised = BoundedPaint(what + " with NaN and infinities", [&] {
            trip.Chart->Draw(target.Canvas(), TRect{0, 0, ChartCheckWidth, ChartCheckHeight});
        });
        if (!raised.empty() && !FindCheckException(seriesClass->ClassName(), NonFinite))
            ADD_FAILURE() << what
                          << " with NaN and infinite values raised out of the paint: " << raised;
    }
}

// Each setting of the element alone through a save; the element's counterpart in a chart read
// back is found by find.
int SettingsTried = 0;
void ExpectSettingsKept(TCustomChart& chart, TObject& element, const TFindReadBack& find,
                        const std::string& cls, const std::string& what) {
    TSettingsOutcome outcome = SettingsThroughSaves(chart, element, find);
    SettingsTried += outcome.Tried;
    std::vector<TLostSetting> lost;
    for (TLostSetting& l : outcome.Lost)
        if (!FindCheckException(cls, Setting, l.Setting)) lost.push_back(std::move(l));
    EXPECT_TRUE(lost.empty()) << what << ": settings that do not come back from a save:"
                              << LostSettingsText(lost);
}

int SeriesIndex(const TCustomChart& chart, const TChartSeries* series) {
    for (int i = 0; i < chart.SeriesCount(); ++i)
        if (chart.GetSeries(i) == series) return i;
    return -1;
}

TChartSeries* SeriesAt(TCustomChart& chart, int index) {
    return index >= 0 && index < chart.SeriesCount() ? chart.GetSeries(index) : nullptr;
}

// The controls of a form and of the forms embedded in it.
template <class T>
void ControlsOf(TComponent* root, std::vector<T*>& out) {
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* c = root->Components(i);
        if (auto* control = dynamic_cast<T*>(c)) out.push_back(control);
        ControlsOf(c, out);
    }
}

// The controls of that kind that the user can reach, with their place among all of that kind
// in the form (a form opened again builds them in the same order; most have no name).
template <class T>
std::vector<std::pair<int, T*>> UsableControls(TComponent* form) {
    std::vector<T*> all;
    ControlsOf(form, all);
    std::vector<std::pair<int, T*>> usable;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->Showing() && all[i]->Enabled()) usable.emplace_back(int(i), all[i]);
    return usable;
}

template <class T>
T* ControlAt(TComponent* form, int place) {
    std::vector<T*> all;
    ControlsOf(form, all);
    return place >= 0 && place < int(all.size()) ? all[size_t(place)] : nullptr;
}

// An edit shows a number as the form writes it ("07" typed reopens as "7").
bool SameEditText(const std::string& shown, const std::string& typed) {
    char* shownEnd = nullptr;
    char* typedEnd = nullptr;
    const double a = std::strtod(shown.c_str(), &shownEnd),
                 b = std::strtod(typed.c_str(), &typedEnd);
    if (!shown.empty() && !typed.empty() && !*shownEnd && !*typedEnd) return a == b;
    return shown == typed;
}

bool ChartChanged(TCustomChart& chart, const TPublishedDump& before) {
    return !DumpDifferences(before, ChartValues(chart)).empty();
}

// In the editor the class names, a check box clicked with the mouse (or, in a form without one
// that acts, the next item of a combo box taken with the Down key, else an up-down's upper arrow
// clicked, else a digit typed into an edit that is then left with Tab, else a letter into a memo)
// changes the edited object; the form opened again shows the changed value. The user clicks into
// a control before typing into it. Classes without an editor of their own are edited through the
// chart editor's common pages only (the Bezier series' page is being added; the cross points
// function and the full-screen tool have no settings of their own to edit).
void ExpectEditorFollowsTheUser(TGalleryRoundTrip& trip, TObject* edited, const std::string& name,
                                const TClassInfo& base, const std::string& cls,
                                const std::string& what) {
    if (name.empty()) return;
    // The form's own timers run on this clock: the user looks at the opened form a moment before
    // the first click, long enough for a form that brings its own page to the front a moment
    // after it shows (the page number and link tools' forms) to have done so.
    TManualClock clock;
    TForm* form = trip.OpenEditorOf(edited, name, base);
    if (!form) return;
    clock.Advance(100);
    TCustomChart& chart = *trip.Chart;
    const TPublishedDump before = ChartValues(chart);
    // A function's form writes when the source page that embeds it applies.
    auto* functionForm = dynamic_cast<TBaseFunctionEditor*>(form);
    auto changed = [&] {
        if (functionForm) functionForm->ApplyFunction();
        return ChartChanged(chart, before);
    };
    int boxAt = -1, comboAt = -1, arrowsAt = -1, editAt = -1;
    bool checked = false;
    int index = -1, position = 0;
    for (auto [place, box] : UsableControls<TCheckBox>(form)) {
        TUserInput().Click(box, QPoint(6, box->Widget()->height() / 2));
        if (changed()) {
            boxAt = place;
            checked = box->Checked();
            break;
        }
    }
    if (boxAt < 0)
        for (auto [place, combo] : UsableControls<TComboBox>(form)) {
            // A click opens a list's drop-down, where Down and Enter take the next item; into
            // a combo one may type in, it only gives the focus.
            TUserInput().Click(combo, QPoint(6, combo->Widget()->height() / 2));
            TUserInput::Key(combo, Qt::Key_Down);
            if (QApplication::activePopupWidget()) TUserInput::Enter(combo);
            if (changed()) {
                comboAt = place;
                index = combo->ItemIndex();
                break;
            }
        }
    if (boxAt < 0 && comboAt < 0)
        for (auto [place, arrows] : UsableControls<TUpDown>(form)) {
            const QWidget* w = arrows->Widget();
            TUserInput().Click(arrows, QPoint(w->width() / 2, w->height() / 4));
            if (changed()) {
                arrowsAt = place;
                position = arrows->Position();
                break;
            }
        }
    std::string typed;
    if (boxAt < 0 && comboAt < 0 && arrowsAt < 0)
        for (auto [place, edit] : UsableControls<TEdit>(form)) {
            TUserInput().Click(edit,
                               QPoint(edit->Widget()->width() - 4, edit->Widget()->height() / 2));
            TUserInput::Key(edit, Qt::Key_7, "7");
            TUserInput::Tab(edit);
            if (changed()) {
                editAt = place;
                typed = edit->Text();
                break;
            }
        }
    int memoAt = -1;
    std::string memoText;
    if (boxAt < 0 && comboAt < 0 && arrowsAt < 0 && editAt < 0)
        for (auto [place, memo] : UsableControls<TMemo>(form)) {
            TUserInput().Click(memo, QPoint(8, 8));
            TUserInput::Key(memo, Qt::Key_K, "k");
            if (changed()) {
                memoAt = place;
                memoText = memo->Lines()->Text();
                break;
            }
        }
    TObject::Free(form);
    if (boxAt < 0 && comboAt < 0 && arrowsAt < 0 && editAt < 0 && memoAt < 0) {
        if (!FindCheckException(cls, Edit))
            ADD_FAILURE() << what << ": no check box, combo box or up-down of " << name
                          << " changes the object";
        return;
    }
    TForm* again = trip.OpenEditorOf(edited, name, base);
    ASSERT_NE(again, nullptr);
    std::string shown;  // what the form opened again shows otherwise, empty when it agrees
    if (boxAt >= 0) {
        const TCheckBox* box = ControlAt<TCheckBox>(again, boxAt);
        if (!box || box->Checked() != checked)
            shown = "check box " + std::to_string(boxAt) + " as before the click";
    } else if (arrowsAt >= 0) {
        const TUpDown* arrows = ControlAt<TUpDown>(again, arrowsAt);
        if (!arrows || arrows->Position() != position)
            shown = "up-down " + std::to_string(arrowsAt) + " at another position than " +
                    std::to_string(position);
    } else if (memoAt >= 0) {
        const TMemo* memo = ControlAt<TMemo>(again, memoAt);
        if (!memo || memo->Lines()->Text() != memoText)
            shown = "memo " + std::to_string(memoAt) + " without the typed letter";
    } else if (editAt >= 0) {
        const TEdit* edit = ControlAt<TEdit>(again, editAt);
        if (!edit || !SameEditText(edit->Text(), typed))
            shown = "edit " + std::to_string(editAt) + " without the typed \"" + typed + "\"";
    } else {
        const TComboBox* combo = ControlAt<TComboBox>(again, comboAt);
        if (!combo || combo->ItemIndex() != index)
            shown = "combo box " + std::to_string(comboAt) + " at item " +
                    std::to_string(combo ? combo->ItemIndex() : -2) + ", not " +
                    std::to_string(index);
    }
    if (!shown.empty() && !FindCheckException(cls, Edit))
        ADD_FAILURE() << what << ": " << name << " opened again shows " << shown;
    TObject::Free(again);
}

// --- The classes.

void SeriesEndToEnd(const TGalleryKey& key, const std::string& what) {
    const TTeeSeriesType entry = EntryOf(key);
    TGalleryRoundTrip trip(entry);
    trip.MakeGallerySample(entry);
    const std::string cls = trip.Series->ClassName();
    EXPECT_GT(trip.Series->Count(), 0) << "no gallery samples";
    ExpectPaintLeavesStreamAlone(*trip.Chart, cls, what + " (gallery sample)");
    // The sample values the series editor's data page gives.
    for (int i = 0; i < trip.Chart->SeriesCount(); ++i)
        trip.Chart->GetSeries(i)->FillSampleValues();
    EXPECT_GT(trip.Series->Count(), 0) << "no sample values";
    ExpectPaintLeavesStreamAlone(*trip.Chart, cls, what);
    ExpectEditorFollowsTheUser(trip, trip.Series,
                               TCustomChartElement::EditorClassNameOf(&trip.Series->ClassType()),
                               TForm::StaticClass(), cls, what);
    ExpectReadsBackSame(*trip.Chart, cls, what);
    const int at = SeriesIndex(*trip.Chart, trip.Series);
    ExpectSettingsKept(
        *trip.Chart, *trip.Series, [at](TCustomChart& back) { return SeriesAt(back, at); }, cls,
        what);
    if (key.Variant == 0) ExpectNonFinitePaint(key.Series, what);
}

void FunctionEndToEnd(const TGalleryKey& key, const std::string& what) {
    const TTeeSeriesType entry = EntryOf(key);
    TGalleryRoundTrip trip(entry);
    trip.MakeGallerySample(entry);
    ASSERT_NE(trip.Function(), nullptr);
    const std::string cls = trip.Function()->ClassName();
    ExpectPaintLeavesStreamAlone(*trip.Chart, cls, what + " (gallery sample)");
    if (!GiveFunctionSources(trip)) return;
    ExpectPaintLeavesStreamAlone(*trip.Chart, cls, what);
    ExpectEditorFollowsTheUser(trip, trip.Function(), trip.Function()->EditorClassName(),
                               TBaseFunctionEditor::StaticClass(), cls, what);
    ExpectReadsBackSame(*trip.Chart, cls, what);
    const int at = SeriesIndex(*trip.Chart, trip.Series);
    ExpectSettingsKept(
        *trip.Chart, *trip.Function(),
        [at](TCustomChart& back) -> TObject* {
            TChartSeries* series = SeriesAt(back, at);
            return series ? series->Function() : nullptr;
        },
        cls, what);
}

void ToolEndToEnd(TClass toolClass, const std::string& what) {
    TGalleryRoundTrip trip(ToolSampleSeriesClass(toolClass));
    TTeeCustomTool* tool = AddToolSample(trip, toolClass);
    const std::string cls = toolClass->ClassName();
    ExpectPaintLeavesStreamAlone(*trip.Chart, cls, what);
    ExpectEditorFollowsTheUser(trip, tool, TCustomChartElement::EditorClassNameOf(toolClass),
                               TForm::StaticClass(), cls, what);
    ExpectReadsBackSame(*trip.Chart, cls, what);
    const int at = trip.Chart->Tools().IndexOf(tool);
    ExpectSettingsKept(
        *trip.Chart, *tool,
        [at](TCustomChart& back) -> TObject* {
            return at >= 0 && at < back.Tools().Count() ? back.Tools().GetTool(at) : nullptr;
        },
        cls, what);
}

// A class registered for streams only: a series on a chart of its own, a numeric marker among
// the markers of the numeric gauge that holds it.
void StreamOnlyEndToEnd(TClass cls, const std::string& what) {
    if (cls->InheritsFrom(TChartSeries::StaticClass())) {
        SeriesEndToEnd({cls, nullptr, nullptr, nullptr, 1, 0}, what);
        return;
    }
    TGalleryRoundTrip trip(&TNumericGauge::StaticClass());
    auto& gauge = static_cast<TNumericGauge&>(*trip.Series);
    ASSERT_TRUE(cls->InheritsFrom(TTeeCustomTool::StaticClass())) << what;
    TNumericMarker* marker = gauge.AddMarker("kPa");
    ExpectPaintLeavesStreamAlone(*trip.Chart, cls->ClassName(), what);
    ExpectReadsBackSame(*trip.Chart, cls->ClassName(), what);
    const int at = gauge.Markers().Count() - 1;
    ExpectSettingsKept(
        *trip.Chart, *marker,
        [at](TCustomChart& back) -> TObject* {
            auto* copy = dynamic_cast<TNumericGauge*>(SeriesAt(back, 0));
            return copy && at < copy->Markers().Count() ? copy->Markers().Marker(at) : nullptr;
        },
        cls->ClassName(), what);
}

class RegisteredClassesEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }
};

TEST_F(RegisteredClassesEndToEnd, EveryRegisteredSeriesFunctionAndTool) {
    std::cout << "Named exceptions of the end-to-end check:\n" << CheckExceptionsText();
    TLibrariesDown down;
    const TRegistries before = RegistriesNow();
    {
        ChartToolsUnitStartup();
        ChartSeriesUnitStartup();
        const TRegistries up = RegistriesNow();
        // Every entry and tool, the engine's own too: their faults meet the users alike.
        const std::vector<TGalleryKey>& entries = up.Gallery;
        const std::vector<TClass>& tools = up.Tools;
        int series = 0, functions = 0, streamOnly = 0;
        for (const TGalleryKey& e : entries) {
            const std::string what = EntryName(e);
            if (e.Function) {
                ++functions;
                Guarded(what, [&] { FunctionEndToEnd(e, what); });
            } else {
                ++series;
                Guarded(what, [&] { SeriesEndToEnd(e, what); });
            }
        }
        for (TClass tool : tools)
            Guarded(tool->ClassName(), [&] { ToolEndToEnd(tool, tool->ClassName()); });
        // The classes registered for streams only: neither in a gallery nor among the tools.
        for (TClass cls : StreamOnlyClasses(before.Classes)) {
            ++streamOnly;
            Guarded(cls->ClassName(), [&] { StreamOnlyEndToEnd(cls, cls->ClassName()); });
        }
        RecordProperty("series", series);
        RecordProperty("functions", functions);
        RecordProperty("tools", int(tools.size()));
        RecordProperty("stream_only", streamOnly);
        RecordProperty("settings_tried", SettingsTried);
        std::cout << "Settings changed alone and set back through both stream forms: "
                  << SettingsTried << "\n";
        EXPECT_GT(series, 0);
        EXPECT_GT(functions, 0);
        EXPECT_FALSE(tools.empty());
        EXPECT_GE(streamOnly, 2) << "the OHLC series and the numeric marker";
        ChartSeriesUnitShutdown();
        ChartToolsUnitShutdown();
    }
    const std::string unused = UnusedCheckExceptionsText(false);
    if (!unused.empty()) std::cout << "Exceptions that excused nothing (remove them):\n" << unused;
    const TRegistries after = RegistriesNow();
    std::string left;
    for (TClass cls : Added(before.Classes, after.Classes)) left += " " + cls->ClassName();
    for (TClass cls : Added(before.Tools, after.Tools)) left += " tool " + cls->ClassName();
    for (const TGalleryKey& e : Added(before.Gallery, after.Gallery)) left += " " + EntryName(e);
    EXPECT_TRUE(after == before) << "the shutdowns left registrations behind:" << left;
}

}  // namespace
