// A chart file made elsewhere, or damaged, may hold NaN or an infinity where a series or a tool
// keeps a real number. For every registered series and tool (the gallery's, the tools page's and
// those registered for streams only, found as the end-to-end check finds them, never by a list of
// names), each published real number of it, of its sub-objects and of its collections' first
// items gets a marker value through its setter; the chart is saved in the binary form, the
// marker's bytes in the file swapped for NaN, +INF and -INF, and the file read into a new chart.
// That chart paints (a paint without end runs into the test's time limit), and the number read
// holds a finite value: the object keeps what it had, as its setter does for such a value from
// code. The walk is split into several tests (and ctest entries) that each walk every n-th class.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "chart/engine/panel/ChartTools.h"
#include "chart/engine/series/SeriesTypes.h"
#include "chart/export/ChartStream.h"
#include "platform/classes/Filer.h"
#include "platform/classes/PropInfo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Form.h"
#include "tests/app/ChartChecks.h"
#include "tests/app/ExtremeNumbers.h"
#include "tests/app/GallerySamples.h"
#include "tests/app/HintPausesKept.h"
#include "tests/app/ProgramUnits.h"
#include "tests/app/SettingRoundTrips.h"
#include "tests/app/ToolSamples.h"
#include "tests/chart/series/GalleryRoundTrip.h"

// Its own namespace: the files of the folder are compiled together, and the other walks name
// their helpers alike.
namespace non_finite_walk {

// Numbers that hold a value that is no finite number as the file gave it: "Holder.Property" (a
// holder "*" for any class) and why.
struct TNonFiniteHeld {
    const char* Property;
    const char* Reason;
};
const std::vector<TNonFiniteHeld> NonFiniteHeld = {
    {"*.AngleIncrement",
     "the polar series' axis's increment, read with the axis as the file holds it"},
    {"*.RadiusIncrement",
     "the polar series' axis's increment, read with the axis as the file holds it"},
};

bool NonFiniteRightlyHeld(const std::string& holder, const std::string& property) {
    for (const TNonFiniteHeld& h : NonFiniteHeld)
        if (h.Property == holder + "." + property || h.Property == "*." + property) return true;
    return false;
}

// The value as the binary form spells it for a number of that kind: its value type, then its
// bytes.
std::string NumberBytes(TFloatType type, long double v) {
    char bytes[1 + sizeof(long double)] = {};
    switch (type) {
        case ftSingle: {
            const float f = float(v);
            bytes[0] = char(vaSingle);
            std::memcpy(bytes + 1, &f, sizeof f);
            return std::string(bytes, 1 + sizeof f);
        }
        case ftDate: {
            const double d = double(v);
            bytes[0] = char(vaDate);
            std::memcpy(bytes + 1, &d, sizeof d);
            return std::string(bytes, 1 + sizeof d);
        }
        default:
            bytes[0] = char(vaExtended);
            std::memcpy(bytes + 1, &v, sizeof v);
            return std::string(bytes, 11);
    }
}

std::string BinaryText(TCustomChart& chart) {
    TMemoryStream s;
    WriteChartStream(chart, s, true, false);
    return std::string(s.Memory(), size_t(s.Size()));
}

// Markers the setters of places, sizes, shares and angles take, each exact as a single.
constexpr double Markers[] = {4321.25, 43.25, 0.4375, -4321.25};
const long double NonFinite[] = {std::numeric_limits<long double>::quiet_NaN(),
                                 std::numeric_limits<long double>::infinity(),
                                 -std::numeric_limits<long double>::infinity()};
const char* const NonFiniteNames[] = {"NaN", "+INF", "-INF"};

struct TWalkCounts {
    int Classes = 0, Numbers = 0, Cases = 0, Refused = 0;
    // Numbers the file never holds at the marker (kept by their owner, or written otherwise).
    std::vector<std::string> NotStored;
};

// The element of trip's chart that the walk looks at again in the chart read back.
using TFindElement = std::function<TObject*(TCustomChart& chart)>;

// Components without a name get one: a reference to one is written by its name.
void NameComponents(TGalleryRoundTrip& trip) {
    int n = 0;
    for (TChartSeries* s : trip.Chart->SeriesList())
        if (s->Name().empty()) s->SetName("WalkSeries" + std::to_string(++n));
    for (int i = 0; i < trip.Chart->Tools().Count(); ++i)
        if (trip.Chart->Tools().GetTool(i)->Name().empty())
            trip.Chart->Tools().GetTool(i)->SetName("WalkTool" + std::to_string(i));
}

// Each number walked once for the class that holds it (a pen or the marks on the first series
// that publishes them).
bool FirstWalkOf(const TObject& holder, const TPropInfo& prop) {
    static std::set<std::string> walked;
    return walked.insert(holder.ClassName() + "." + prop.Name).second;
}

// One case: the file with the marker's bytes spelled as value, read into a new chart, painted;
// the number read must be finite.
void ReadNonFinite(const std::string& file, const std::string& path, const TFindElement& find,
                   std::vector<std::string>& faults, const std::string& what) {
    TForm window(nullptr);
    window.SetBounds(0, 0, 700, 500);
    auto* chart = new TChart(&window);
    chart->SetName("Chart1");
    chart->SetParent(&window);
    chart->SetBounds(0, 0, ChartCheckWidth, ChartCheckHeight);
    try {
        TMemoryStream s;
        s.WriteBuffer(file.data(), int64_t(file.size()));
        s.SetPosition(0);
        ReadChartStream(*chart, s);
    } catch (const std::exception& e) {
        faults.push_back(what + ": reading raised " + e.what());
        return;
    }
    try {
        TBitmap target(ChartCheckWidth, ChartCheckHeight);
        target.SetPixelFormat(pf24bit);
        chart->Draw(target.Canvas(), TRect{0, 0, ChartCheckWidth, ChartCheckHeight});
    } catch (const std::exception& e) {
        faults.push_back(what + ": painting raised " + e.what());
    }
    TObject* element = find(*chart);
    TObject* holder = nullptr;
    const TPropInfo* prop = nullptr;
    if (!element || !ResolveSetting(*element, path, holder, prop)) {
        faults.push_back(what + ": not read back");
        return;
    }
    const long double held = prop->GetFloat(holder);
    if (!std::isfinite(held) && !NonFiniteRightlyHeld(holder->ClassName(), prop->Name))
        faults.push_back(what + ": holds " + std::to_string(double(held)));
}

// Every real number of the element in trip's chart (found again by find).
void WalkElement(TGalleryRoundTrip& trip, TObject& element, const TFindElement& find,
                 TWalkCounts& counts, std::vector<std::string>& faults) {
    NameComponents(trip);
    ++counts.Classes;
    for (const TNumberSetting& setting : NumberSettings(element)) {
        TObject* holder = nullptr;
        const TPropInfo* prop = nullptr;
        if (!setting.Float || !ResolveSetting(element, setting.Path, holder, prop)) continue;
        if (prop->IsReadOnly() || !FirstWalkOf(*holder, *prop)) continue;
        ++counts.Numbers;
        const long double before = prop->GetFloat(holder);
        const std::string plain = BinaryText(*trip.Chart);
        std::string marked, spelled;
        for (double marker : Markers) {
            spelled = NumberBytes(prop->FloatType, marker);
            if (plain.find(spelled) != std::string::npos) continue;
            prop->SetFloat(holder, marker);
            if (prop->GetFloat(holder) == marker) {
                marked = BinaryText(*trip.Chart);
                break;
            }
        }
        prop->SetFloat(holder, before);
        if (marked.empty()) {
            ++counts.Refused;
            continue;
        }
        if (marked.find(spelled) == std::string::npos) {
            counts.NotStored.push_back(holder->ClassName() + "." + prop->Name);
            continue;
        }
        for (size_t v = 0; v < std::size(NonFinite); ++v) {
            std::string file = marked;
            const std::string bad = NumberBytes(prop->FloatType, NonFinite[v]);
            for (size_t at = file.find(spelled); at != std::string::npos;
                 at = file.find(spelled, at + bad.size()))
                file.replace(at, spelled.size(), bad);
            ++counts.Cases;
            ReadNonFinite(file, setting.Path, find, faults,
                          setting.Path + " = " + NonFiniteNames[v]);
        }
    }
}

struct TWalked {
    std::string What;
    std::function<void(TWalkCounts&, std::vector<std::string>&)> Walk;
};

TFindElement SeriesAt(int index) {
    return [index](TCustomChart& chart) -> TObject* {
        return index < chart.SeriesCount() ? chart.GetSeries(index) : nullptr;
    };
}

TFindElement ToolAt(int index) {
    return [index](TCustomChart& chart) -> TObject* {
        return index < chart.Tools().Count() ? chart.Tools().GetTool(index) : nullptr;
    };
}

void WalkSeries(TGalleryRoundTrip& trip, TWalkCounts& counts, std::vector<std::string>& faults) {
    WalkElement(trip, *trip.Series, SeriesAt(trip.Chart->SeriesList().IndexOf(trip.Series)), counts,
                faults);
}

void WalkTool(TClass cls, TWalkCounts& counts, std::vector<std::string>& faults) {
    TGalleryRoundTrip trip(ToolSampleSeriesClass(cls));
    TTeeCustomTool* tool = AddToolSample(trip, cls);
    WalkElement(trip, *tool, ToolAt(trip.Chart->Tools().IndexOf(tool)), counts, faults);
}

std::vector<TWalked> Elements() {
    std::vector<TWalked> out;
    for (const TGalleryKey& key : GalleryKeys()) {
        if (key.Function || key.Variant != 0) continue;
        out.push_back({EntryName(key), [key](TWalkCounts& counts, auto& faults) {
                           TGalleryRoundTrip trip(EntryOf(key));
                           MakeSeriesSample(trip, key);
                           WalkSeries(trip, counts, faults);
                       }});
    }
    for (int i = 0; i < ToolTypeList().Count(); ++i) {
        const TClass cls = ToolTypeList().GetItem(i);
        out.push_back({cls->ClassName(), [cls](TWalkCounts& counts, auto& faults) {
                           WalkTool(cls, counts, faults);
                       }});
    }
    for (TClass cls : StreamOnlyClasses({}))
        out.push_back({cls->ClassName(), [cls](TWalkCounts& counts, auto& faults) {
                           if (!cls->InheritsFrom(TChartSeries::StaticClass())) {
                               WalkTool(cls, counts, faults);
                               return;
                           }
                           TGalleryRoundTrip trip(cls);
                           WalkSeries(trip, counts, faults);
                       }});
    return out;
}

struct TShare {
    int Index;
    int Count;
};

class NonFiniteNumbersWalk : public ::testing::TestWithParam<TShare> {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }

private:
    THintPausesKept FHintPauses;
};

TEST_P(NonFiniteNumbersWalk, EveryRealNumberReadAsNaNOrInfinityPaintsAndStaysFinite) {
    const TShare share = GetParam();
    const std::vector<TWalked> elements = Elements();
    // KV_WALK_ONLY names the classes to walk alone, by a part of their names.
    const char* only = std::getenv("KV_WALK_ONLY");
    TWalkCounts counts;
    for (size_t i = size_t(share.Index); i < elements.size(); i += size_t(share.Count)) {
        const TWalked& element = elements[i];
        if (only && element.What.find(only) == std::string::npos) continue;
        SCOPED_TRACE(element.What);
        std::vector<std::string> faults;
        try {
            element.Walk(counts, faults);
        } catch (const std::exception& e) {
            faults.push_back(std::string("the walk raised: ") + e.what());
        }
        std::string text;
        for (size_t f = 0; f < faults.size() && f < 40; ++f) text += "\n  " + faults[f];
        EXPECT_TRUE(faults.empty()) << element.What << ":" << text;
    }
    std::cout << "Walked " << counts.Classes << " classes, " << counts.Numbers << " real numbers, "
              << counts.Cases << " cases (" << counts.Refused << " numbers refused every marker, "
              << counts.NotStored.size() << " never stored:";
    for (const std::string& name : counts.NotStored) std::cout << " " << name;
    std::cout << ")\n";
    EXPECT_TRUE(counts.Classes > 0 || only);
}

INSTANTIATE_TEST_SUITE_P(, NonFiniteNumbersWalk,
                         ::testing::Values(TShare{0, 3}, TShare{1, 3}, TShare{2, 3}),
                         [](const ::testing::TestParamInfo<TShare>& info) {
                             return "Share" + std::to_string(info.param.Index);
                         });

}  // namespace non_finite_walk
