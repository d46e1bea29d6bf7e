/*
 * Flattens an object's published properties into ordered (path, text) pairs and compares two such
 * lists. PublishedValues runs one TPublishedWalk over an object. The walk covers each property by
 * its kind, a collection's count and items, the extra values a caller adds for a component, and
 * that component's children. It goes into sub-objects and children in depth, while a set of
 * visited addresses keeps repeats and cycles out. DumpDifferences matches two lists by path, and
 * ExpectSamePublished reports what differs through DifferencesText as one nonfatal test failure.
 */
#include "tests/app/PublishedComparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/PropInfo.h"
#include "platform/rtl/Strings.h"

namespace {

// Twenty-one significant digits are enough to keep two different 64-bit-mantissa extended values
// apart as text, so equal text means equal value; a NaN prints as text too, so two NaNs match
// where == would say they differ.
std::string FloatText(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}

// A component is named by its Name and class, so a reference compares by what it points at and not
// by address; any other object is named by its class alone, and null gives "(none)".
std::string ReferenceText(const TObject* object) {
    if (!object) return "(none)";
    if (auto* component = dynamic_cast<const TComponent*>(object))
        return component->Name() + ": " + component->ClassName();
    return "(" + object->ClassName() + ")";
}

// Every published value below an object as (path, text) pairs, in walk order.
class TPublishedWalk {
public:
    TPublishedWalk(const TExtraDump& extra, TPublishedDump& out) : FExtra(extra), FOut(out) {}

    // The order is fixed: class first, then properties in table order, then collection items, then
    // the caller's extras and the children. Two equal objects therefore give the same list, and
    // DumpDifferences can pair them by path.
    void Object(const TObject& o, const std::string& path) {
        // A sub-object reachable twice (or a cycle) is listed once.
        if (!FSeen.insert(&o).second) return;
        Value(path + " (class)", o.ClassName());
        for (const TPropInfo& prop : o.ClassType().Properties()) Property(o, prop, path);
        if (auto* c = dynamic_cast<const TCollection*>(&o)) {
            Value(path + ".Count", std::to_string(c->Count()));
            for (int i = 0; i < c->Count(); ++i)
                Object(*c->Items(i), path + "[" + std::to_string(i) + "]");
        }
        if (auto* c = dynamic_cast<const TComponent*>(&o)) {
            if (FExtra) FExtra(*c, path, FOut);
            Children(*c, path);
        }
    }

private:
    void Value(std::string path, std::string text) {
        FOut.emplace_back(std::move(path), std::move(text));
    }

    // Each kind is read through its own getter; a property without that getter adds no entry, so
    // it can only show up as "(absent)" if the other side has it. Events come through GetStr as
    // the handler's name.
    void Property(const TObject& o, const TPropInfo& prop, const std::string& path) {
        const std::string at = path + "." + prop.Name;
        switch (prop.Kind) {
            case tkInteger:
            case tkEnumeration:
            case tkSet:
            case tkColor:
            case tkBoolean:
                if (prop.GetOrd) Value(at, std::to_string(prop.GetOrd(&o)));
                break;
            case tkFloat:
                if (prop.GetFloat) Value(at, FloatText(prop.GetFloat(&o)));
                break;
            case tkString:
            case tkMethod:
                if (prop.GetStr) Value(at, '"' + prop.GetStr(&o) + '"');
                break;
            case tkStrings:
                if (prop.GetStrings) {
                    const TStrings* lines = prop.GetStrings(&o);
                    // A null list of lines gives "" and so matches an empty one.
                    Value(at, '"' + (lines ? lines->Text() : std::string()) + '"');
                }
                break;
            // A component property is always a reference and is never walked in depth, so a
            // component owned elsewhere is not listed under this path.
            case tkComponent:
                if (prop.GetObject) Value(at, ReferenceText(prop.GetObject(&o)));
                break;
            case tkClass:
                if (prop.GetObject) {
                    // A sub-object is listed in depth; a component held by a class property is
                    // a reference.
                    const TObject* sub = prop.GetObject(&o);
                    if (!sub || dynamic_cast<const TComponent*>(sub))
                        Value(at, ReferenceText(sub));
                    else
                        Object(*sub, at);
                }
                break;
            case tkUnknown:
                break;
        }
    }

    // What a writer writes below the component, by class and name, then each in depth.
    void Children(const TComponent& c, const std::string& path) {
        std::vector<TComponent*> children;
        // GetChildren is called on a non-const component, so the const is cast away; the walk only
        // collects the pointers.
        auto& writable = const_cast<TComponent&>(c);
        writable.GetChildren([&](TComponent* child) { children.push_back(child); }, &writable);
        std::string names;
        for (TComponent* child : children) names += " " + ReferenceText(child);
        // The names come first as one entry, so an extra or missing child shows up as a single
        // difference before any paths below it.
        Value(path + " (children)", names);
        for (TComponent* child : children) Object(*child, path + "." + child->Name());
    }

    // Held by reference, so the walk must not outlive the caller's function; PublishedValues keeps
    // it as a temporary within one call.
    const TExtraDump& FExtra;
    TPublishedDump& FOut;
    // Scoped to one walk, so an object already listed as a property is skipped later when it is
    // reached again as a child.
    std::set<const TObject*> FSeen;
};

}  // namespace

TPublishedDump PublishedValues(const TObject& object, const std::string& path,
                               const TExtraDump& extra) {
    TPublishedDump out;
    TPublishedWalk(extra, out).Object(object, path);
    return out;
}

std::vector<TPropertyDifference> DumpDifferences(const TPublishedDump& original,
                                                 const TPublishedDump& readBack) {
    // If a path repeats in readBack, the map keeps its first entry.
    const std::map<std::string, std::string> b(readBack.begin(), readBack.end());
    std::vector<TPropertyDifference> out;
    std::set<std::string> seen;
    // Differences come in the original's order, and paths found only in readBack follow. For
    // example, original {A=1, B=2} and readBack {A=1, C=3} give B: 2 against (absent), then C:
    // (absent) against 3.
    for (const auto& [path, text] : original) {
        seen.insert(path);
        const auto found = b.find(path);
        const std::string other = found == b.end() ? "(absent)" : found->second;
        if (other != text) out.push_back({path, text, other});
    }
    for (const auto& [path, text] : readBack)
        if (!seen.count(path)) out.push_back({path, "(absent)", text});
    return out;
}

std::vector<TPropertyDifference> PublishedDifferences(const TObject& original,
                                                      const TObject& readBack,
                                                      const std::string& path,
                                                      const TExtraDump& extra) {
    return DumpDifferences(PublishedValues(original, path, extra),
                           PublishedValues(readBack, path, extra));
}

// With 45 differences and limit 40, there are 40 lines and then "... and 5 more".
std::string DifferencesText(const std::vector<TPropertyDifference>& differences, size_t limit) {
    std::string text;
    for (size_t i = 0; i < differences.size() && i < limit; ++i)
        text += "\n  " + differences[i].Path + ": " + differences[i].Original + " read back as " +
                differences[i].ReadBack;
    if (differences.size() > limit)
        text += "\n  ... and " + std::to_string(differences.size() - limit) + " more";
    return text;
}

void ExpectSamePublished(const TObject& original, const TObject& readBack, const std::string& path,
                         const TExtraDump& extra) {
    const std::vector<TPropertyDifference> differences =
        PublishedDifferences(original, readBack, path, extra);
    // A nonfatal expectation, so the test goes on after a difference.
    EXPECT_TRUE(differences.empty())
        << path << " reads back otherwise:" << DifferencesText(differences);
}
