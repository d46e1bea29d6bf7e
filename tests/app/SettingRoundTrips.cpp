/*
 * Walks the published settings of a chart element, changes each one and checks what a chart stream
 * keeps of it. `SettingPaths` collects dotted paths down through stored sub-objects and the first
 * items of collections. `ResolveSetting` turns a path back into the object holding it and its
 * property entry. `ForEachSettingChanged` gives each setting a value the setter takes, calls a
 * visitor, then sets the original back. `SettingsThroughSaves` makes that visitor write the chart,
 * read it into a copy and compare published values, reporting only differences that were not there
 * before any change.
 */
#include "tests/app/SettingRoundTrips.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <set>

#include "chart/engine/panel/Chart.h"
#include "chart/export/ChartStream.h"
#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/PropInfo.h"
#include "platform/rtl/Streams.h"

namespace {

// Items of a collection tried: the first two stand for the rest.
constexpr int ItemsTried = 2;

// Only scalar kinds whose property has both a getter and a setter count; class, component and any
// other kind give false.
bool IsSingleValue(const TPropInfo& prop) {
    switch (prop.Kind) {
        case tkInteger:
        case tkEnumeration:
        case tkSet:
        case tkColor:
        case tkBoolean:
            return bool(prop.GetOrd) && bool(prop.SetOrd);
        case tkFloat:
            return bool(prop.GetFloat) && bool(prop.SetFloat);
        case tkString:
            return bool(prop.GetStr) && bool(prop.SetStr);
        default:
            return false;
    }
}

// The paths of the settings below object: "Pen.Visible", "Ranges[0].Color"; with neverStored,
// those its class never stores too.
void CollectSettings(TObject& object, const std::string& prefix, std::set<const TObject*>& seen,
                     std::vector<std::string>& out, bool neverStored = false) {
    // An object reached a second time, through a cycle or a shared sub-object, adds nothing, so
    // its settings appear only under the first path that reached it.
    if (!seen.insert(&object).second) return;
    const bool component = dynamic_cast<TComponent*>(&object) != nullptr;
    for (const TPropInfo& prop : object.ClassType().Properties()) {
        const std::string at = prefix + prop.Name;
        if (prop.Kind == tkClass) {
            // A sub-object its class never stores is another's, published here under a second
            // name (the Smith chart's circles are its axes'): its owner keeps it.
            if (!prop.StoredFn && !prop.StoredFlag) continue;
            // Null sub-objects and sub-objects that are components are not walked; a component's
            // settings are not gathered under this element's paths.
            TObject* sub = prop.GetObject ? prop.GetObject(&object) : nullptr;
            if (!sub || dynamic_cast<TComponent*>(sub)) continue;
            if (auto* items = dynamic_cast<TCollection*>(sub)) {
                // With five items, only "Ranges[0]." and "Ranges[1]." are walked.
                for (int i = 0; i < items->Count() && i < ItemsTried; ++i)
                    CollectSettings(*items->Items(i), at + "[" + std::to_string(i) + "].", seen,
                                    out, neverStored);
            } else {
                CollectSettings(*sub, at + ".", seen, out, neverStored);
            }
            continue;
        }
        // The component's name is its place in the stream, not a setting.
        if (!IsSingleValue(prop) || (component && prop.Name == "Name")) continue;
        // Unless neverStored is asked for, a property with neither a stored function nor a stored
        // flag is left out.
        if (!neverStored && !prop.StoredFn && !prop.StoredFlag) continue;  // never stored
        out.push_back(at);
    }
}

}  // namespace

std::vector<std::string> SettingPaths(TObject& element, bool neverStored) {
    std::vector<std::string> paths;
    std::set<const TObject*> seen;
    CollectSettings(element, "", seen, paths, neverStored);
    return paths;
}

// Walks the path one dotted segment at a time. For "Ranges[1].Color", the first segment gives the
// name "Ranges" and item 1; the collection's item 1 becomes the object; "Color" is the last
// segment, so holder is that item and entry is its property. An unknown name, a null sub-object,
// an index on something that is not a collection, or an index past Count gives false.
bool ResolveSetting(TObject& element, const std::string& path, TObject*& holder,
                    const TPropInfo*& entry) {
    TObject* object = &element;
    for (size_t start = 0;;) {
        const size_t dot = path.find('.', start);
        // With no dot left, substr with npos takes the rest of the path.
        std::string name = path.substr(start, dot == std::string::npos ? dot : dot - start);
        int item = -1;
        if (const size_t bracket = name.find('['); bracket != std::string::npos) {
            item = std::stoi(name.substr(bracket + 1));
            name.resize(bracket);
        }
        const TPropInfo* prop = object->ClassType().Properties().Find(name);
        if (!prop) return false;
        if (dot == std::string::npos) {
            holder = object;
            entry = prop;
            // A last segment with an index still fills holder and entry, but gives false because
            // an item is not a single setting.
            return item < 0;
        }
        TObject* sub = prop->Kind == tkClass && prop->GetObject ? prop->GetObject(object) : nullptr;
        if (sub && item >= 0) {
            auto* items = dynamic_cast<TCollection*>(sub);
            sub = items && item < items->Count() ? items->Items(item) : nullptr;
        }
        if (!sub) return false;
        object = sub;
        start = dot + 1;
    }
}

namespace {

// Only the field that matches the property's kind is used; the other two stay at zero or empty.
struct TValue {
    int64_t Ord = 0;
    long double Float = 0;
    std::string Str;
};

TValue GetValue(const TPropInfo& prop, const TObject* o) {
    TValue v;
    if (prop.Kind == tkFloat)
        v.Float = prop.GetFloat(o);
    else if (prop.Kind == tkString)
        v.Str = prop.GetStr(o);
    else
        v.Ord = prop.GetOrd(o);
    return v;
}

void SetValue(const TPropInfo& prop, TObject* o, const TValue& v) {
    if (prop.Kind == tkFloat)
        prop.SetFloat(o, v.Float);
    else if (prop.Kind == tkString)
        prop.SetStr(o, v.Str);
    else
        prop.SetOrd(o, v.Ord);
}

bool SameValue(const TPropInfo& prop, const TValue& a, const TValue& b) {
    if (prop.Kind == tkFloat)
        return a.Float == b.Float || (std::isnan(a.Float) && std::isnan(b.Float));
    if (prop.Kind == tkString) return a.Str == b.Str;
    return a.Ord == b.Ord;
}

std::string ValueText(const TPropInfo& prop, const TValue& v) {
    if (prop.Kind == tkFloat) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17Lg", v.Float);
        return text;
    }
    if (prop.Kind == tkString) return '"' + v.Str + '"';
    // Enumerations print as their names when the property carries enum info, otherwise as numbers.
    if (prop.Kind == tkEnumeration && prop.EnumInfo) return prop.EnumInfo->Name(v.Ord);
    if (prop.Kind == tkBoolean) return v.Ord ? "True" : "False";
    return std::to_string(v.Ord);
}

// Values other than v to try, in order, until the setter takes one.
std::vector<TValue> OtherValues(const TPropInfo& prop, const TValue& v) {
    // For example, an enumeration of 3 holding 2 yields 0, then 1; an integer 5 yields 6, 4, 15; a
    // set toggles bit 0, then bit 1. A string "ab" yields "abk", then "k". A single-valued
    // enumeration or an unlisted kind yields nothing.
    std::vector<TValue> out;
    auto ord = [&](int64_t o) { out.push_back({o, 0, {}}); };
    switch (prop.Kind) {
        case tkBoolean:
            ord(!v.Ord);
            break;
        case tkEnumeration: {
            const int n = prop.EnumInfo ? prop.EnumInfo->Count() : 0;
            if (n > 1) {
                ord((v.Ord + 1) % n);
                ord((v.Ord + n - 1) % n);
            }
            break;
        }
        case tkSet:
            ord(v.Ord ^ 1);
            ord(v.Ord ^ 2);
            break;
        case tkColor:
            ord(v.Ord == 0x808000 ? 0x123456 : 0x808000);
            break;
        case tkInteger:
            ord(v.Ord + 1);
            ord(v.Ord - 1);
            ord(v.Ord + 10);
            break;
        case tkFloat: {
            // An infinite or NaN float is replaced by 0 first, giving 1, -1 and 0.5.
            const long double f = std::isfinite(v.Float) ? v.Float : 0;
            for (long double other : {f + 1, f - 1, f * 2 + 0.5L}) out.push_back({0, other, {}});
            break;
        }
        case tkString:
            out.push_back({0, 0, v.Str + "k"});
            out.push_back({0, 0, "k"});
            break;
        default:
            break;
    }
    return out;
}

// A setter may refuse a value by raising: then the value is not taken.
bool TrySet(const TPropInfo& prop, TObject* holder, const TValue& v) {
    // Only std::exception is treated as a refusal; any other throw passes through.
    try {
        SetValue(prop, holder, v);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// A chart stream as bytes.
std::string StreamBytes(TMemoryStream& s) { return std::string(s.Memory(), size_t(s.Size())); }

// The differences between element and its counterpart in a chart read from chart's stream, read
// into copy (whose series and tools the reading replaces, so that each reading makes the
// element anew). The text form is read by converting it to the binary form, so it reads as the
// binary form does exactly when it converts back to the same bytes: that is checked instead of a
// second reading. A raised reading is a difference of its own.
std::vector<TPropertyDifference> ReadBackDifferences(TCustomChart& chart, TObject& element,
                                                     const TFindReadBack& findReadBack,
                                                     TCustomChart& copy) {
    // The element's values are dumped before the write, so the copy is compared with the state
    // that was written.
    const TPublishedDump values = PublishedValues(element, "");
    try {
        TMemoryStream binary;
        // Without the points: the settings are the question here, and the walk's earlier
        // step reads the points back.
        WriteChartStream(chart, binary, false, false);
        binary.SetPosition(0);
        TMemoryStream text, again;
        ChartStreamToText(binary, text);
        text.SetPosition(0);
        ChartStreamToBinary(text, again);
        std::vector<TPropertyDifference> out;
        // A text stream that converts back to other bytes is recorded, and the binary reading
        // still goes on.
        if (StreamBytes(again) != StreamBytes(binary))
            out.push_back({"(the text stream)", "as the binary one", "read otherwise"});
        binary.SetPosition(0);
        ReadChartStream(copy, binary);
        TObject* back = findReadBack(copy);
        // If the element cannot be found in the copy, that single difference replaces any
        // text-stream difference found earlier.
        if (!back) return {{"(the element)", "present", "(absent)"}};
        for (TPropertyDifference& d : DumpDifferences(values, PublishedValues(*back, "")))
            out.push_back(std::move(d));
        return out;
    } catch (const std::exception& e) {
        return {{"(the stream)", "written", std::string("raised: ") + e.what()}};
    }
}

// Drops each found difference that matches a known one in path, original and read-back value
// alike; the rest keep their order.
std::vector<TPropertyDifference> Less(std::vector<TPropertyDifference> found,
                                      const std::vector<TPropertyDifference>& known) {
    std::vector<TPropertyDifference> out;
    for (TPropertyDifference& d : found) {
        bool seen = false;
        for (const TPropertyDifference& k : known)
            seen =
                seen || (k.Path == d.Path && k.Original == d.Original && k.ReadBack == d.ReadBack);
        if (!seen) out.push_back(std::move(d));
    }
    return out;
}

}  // namespace

// element() is called again for each path, because a change or the visit may replace the element.
// A value counts as taken only when the setter accepts it and it reads back different, so a setter
// that clamps or ignores the value moves on to the next candidate. The message shows the value as
// read back. Returns the number of settings changed.
int ForEachSettingChanged(const std::function<TObject*()>& element, const TSettingVisit& visit,
                          bool visitSetBack) {
    int tried = 0;
    const std::vector<std::string> paths = SettingPaths(*element());
    for (const std::string& path : paths) {
        TObject* holder = nullptr;
        const TPropInfo* prop = nullptr;
        if (!ResolveSetting(*element(), path, holder, prop)) continue;
        const TValue original = GetValue(*prop, holder);
        TValue changed;
        bool taken = false;
        for (const TValue& other : OtherValues(*prop, original)) {
            if (!TrySet(*prop, holder, other)) continue;
            changed = GetValue(*prop, holder);
            if (!SameValue(*prop, changed, original)) {
                taken = true;
                break;
            }
        }
        // No candidate took, so the holder still reads its original value and the path is skipped.
        if (!taken) continue;
        ++tried;
        const std::string was = ValueText(*prop, original), now = ValueText(*prop, changed);
        visit(path, "changed from " + was + " to " + now);
        // Set back on the object the path leads to now (a change, or the visit, may replace a
        // sub-object or the element).
        if (!ResolveSetting(*element(), path, holder, prop) || !TrySet(*prop, holder, original) ||
            !SameValue(*prop, GetValue(*prop, holder), original))
            continue;
        // The second visit happens only when the original was set again and reads back equal.
        if (visitSetBack) visit(path, "set back to " + was + " after " + now);
    }
    return tried;
}

// The first reading, before any change, records the differences the stream always shows; each
// later visit reports only what it adds. Because visits also follow each set-back, a setting that
// reads back wrong after being restored is caught too.
TSettingsOutcome SettingsThroughSaves(TCustomChart& chart, TObject& element,
                                      const TFindReadBack& findReadBack, bool freshChart) {
    TSettingsOutcome outcome;
    TComponent owner(nullptr);
    TChart* copy = nullptr;
    auto readBack = [&] {
        // With freshChart, each reading goes into a new chart named like the original; otherwise
        // one copy is read into again and again. Deleting on the first call deletes a null
        // pointer.
        if (freshChart) delete copy;
        if (!copy || freshChart) {
            copy = new TChart(&owner);
            copy->SetName(chart.Name());
        }
        return ReadBackDifferences(chart, element, findReadBack, *copy);
    };
    const std::vector<TPropertyDifference> known = readBack();
    outcome.Tried =
        ForEachSettingChanged([&element] { return &element; },
                              [&](const std::string& path, const std::string& step) {
                                  std::vector<TPropertyDifference> lost = Less(readBack(), known);
                                  if (!lost.empty())
                                      outcome.Lost.push_back({path, step, std::move(lost)});
                              },
                              true);
    return outcome;
}

// Paths are taken once from the untouched element, and each changed setting is left changed. The
// element is not fetched again, unlike in ForEachSettingChanged. Returns how many settings took a
// different value.
int ChangeEverySetting(TObject& element) {
    int changed = 0;
    for (const std::string& path : SettingPaths(element)) {
        TObject* holder = nullptr;
        const TPropInfo* prop = nullptr;
        if (!ResolveSetting(element, path, holder, prop)) continue;
        const TValue original = GetValue(*prop, holder);
        for (const TValue& other : OtherValues(*prop, original))
            if (TrySet(*prop, holder, other) &&
                !SameValue(*prop, GetValue(*prop, holder), original)) {
                ++changed;
                break;
            }
    }
    return changed;
}

std::string LostSettingsText(const std::vector<TLostSetting>& lost, size_t limit) {
    std::string text;
    // Each lost setting lists at most 4 differences. With 7 lost and limit 5, five are shown, then
    // "... and 2 more".
    for (size_t i = 0; i < lost.size() && i < limit; ++i)
        text += "\n  " + lost[i].Setting + " " + lost[i].Step + ":" +
                DifferencesText(lost[i].Differences, 4);
    if (lost.size() > limit) text += "\n  ... and " + std::to_string(lost.size() - limit) + " more";
    return text;
}
