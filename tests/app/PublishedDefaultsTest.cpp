// Every published default against the value a new object has. A writer leaves out a property at
// its default, so a default that differs from what the constructor sets makes every stored
// object carry that property (and a reader that trusts the default would get it wrong). After the
// program's start-up, each registered class that can be created is made, and each default of it,
// of the sub-objects it publishes (where an owner's nested default stands for the sub-object's
// own) and of the items of its collections is compared with the new object's value. A class
// registered later is covered without a change here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/NestedDefaults.h"
#include "platform/classes/PropInfo.h"
#include "platform/rtl/FloatFormat.h"
#include "tests/app/ProgramUnits.h"

namespace {

// The defaults that differ from a new object on purpose: each row names a class (with the classes
// derived from it; none: any class) and a property path, and says why.
struct TDefaultException {
    const char* Class;
    const char* Path;
    const char* Why;
};
const TDefaultException Exceptions[] = {
    {"TForm", "Visible", "forms are built in code and never stored; a form is hidden until shown"},
    {"TForm", "Align", "an editor form fills the page it is embedded in; forms are never stored"},
    {"TCustomBoxSeries", "Pointer.Brush.Color",
     "a box plot's box is white, and stays written: reading the series gives the box's brush "
     "another colour before this one is read"},
};

// An inner chart starts without titles, legend, margins, bevel or colour, but its stream is read
// into one reset to a chart's published defaults first (TInnerChart::ResetToPublishedDefaults),
// so that streams stored before and after read alike.
const char* const InnerChartPaths[] = {"Color",          "ParentColor",     "Foot.Visible",
                                       "Legend.Visible", "SubFoot.Visible", "SubTitle.Visible",
                                       "Title.Visible",  "MarginLeft",      "MarginTop",
                                       "MarginRight",    "MarginBottom",    "BevelOuter"};

struct TMismatch {
    TClass Class;
    std::string Path;  // the property path below the class
    std::string Text;
};

bool IsInnerChartReset(const TMismatch& m) {
    return m.Class->ClassName() == "TInnerChart" &&
           std::find(std::begin(InnerChartPaths), std::end(InnerChartPaths), m.Path) !=
               std::end(InnerChartPaths);
}

bool Covers(const TDefaultException& row, const TMismatch& m) {
    if (m.Path != row.Path) return false;
    if (!row.Class) return true;
    for (TClass c = m.Class; c; c = c->ClassParent())
        if (c->ClassName() == row.Class) return true;
    return false;
}

std::string OrdText(const TPropInfo& prop, int64_t value) {
    if (prop.Kind == tkEnumeration && prop.EnumInfo) return prop.EnumInfo->Name(value);
    if (prop.Kind == tkBoolean) return value ? "true" : "false";
    if (prop.Kind == tkColor) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "TColor(0x%llX)", static_cast<unsigned long long>(value));
        return hex;
    }
    return std::to_string(value);
}

std::string ValueText(const TPropInfo& prop, const TObject* object) {
    switch (prop.Kind) {
        case tkFloat:
            return FloatToStr(prop.GetFloat(object));
        case tkString:
            return '"' + prop.GetStr(object) + '"';
        default:
            return OrdText(prop, prop.GetOrd(object));
    }
}

std::string DefaultText(const TPropInfo& prop, const TDefaultsInScope& scope) {
    const TNestedDefault* nested = scope.Find(prop.Name);
    switch (prop.Kind) {
        case tkFloat:
            return FloatToStr(nested ? nested->Float : prop.FloatDefault);
        case tkString:
            return '"' + (nested ? nested->Str : prop.StrDefault) + '"';
        default:
            return OrdText(prop, nested ? nested->Ord : prop.OrdDefault);
    }
}

bool Compared(const TPropInfo& prop) {
    switch (prop.Kind) {
        case tkInteger:
        case tkEnumeration:
        case tkSet:
        case tkColor:
        case tkBoolean:
            return prop.HasDefault && bool(prop.GetOrd);
        case tkFloat:
        case tkString:
            return prop.HasDefault &&
                   (prop.Kind == tkFloat ? bool(prop.GetFloat) : bool(prop.GetStr));
        default:
            return false;
    }
}

// Adds each stored property of object (of the new instance of cls, at path) that differs from the
// default a writer compares it with (its owners' nested default, else its declared one), and goes
// into the sub-objects it publishes and the items of its collections: a collection that a new
// object leaves empty is given one item, whose properties are compared as well.
void CollectMismatches(TClass cls, TObject* object, const std::string& path,
                       const TDefaultsInScope& scope, std::set<const TObject*>& seen,
                       std::vector<TMismatch>& out) {
    if (!object || !seen.insert(object).second) return;
    if (auto* collection = dynamic_cast<TCollection*>(object)) {
        if (collection->Count() == 0 && collection->ItemClass() &&
            collection->ItemClass()->CanCreate())
            collection->Add();
        for (int i = 0; i < collection->Count(); ++i)
            CollectMismatches(cls, collection->Items(i), path + "[" + std::to_string(i) + "]",
                              TDefaultsInScope{}, seen, out);
    }
    for (const TPropInfo& prop : object->ClassType().Properties()) {
        const std::string name = path.empty() ? prop.Name : path + "." + prop.Name;
        if (prop.Kind == tkClass && prop.GetObject) {
            CollectMismatches(cls, prop.GetObject(object), name, scope.Enter(*object, prop), seen,
                              out);
            continue;
        }
        if (!Compared(prop) || !prop.IsStored(object) || scope.IsDefaultValue(prop, object))
            continue;
        out.push_back({cls, name,
                       cls->ClassName() + "." + name + ": default " + DefaultText(prop, scope) +
                           ", new " + ValueText(prop, object)});
    }
}

class PublishedDefaultsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgramUnitsOnce(); }
};

TEST_F(PublishedDefaultsTest, EveryCreatableClassStartsAtItsPublishedDefaults) {
    std::vector<TMismatch> mismatches;
    for (TClass cls : RegisteredClasses()) {
        if (!cls->CanCreate()) continue;
        TObject* object = cls->Create(nullptr);
        std::set<const TObject*> seen;
        CollectMismatches(cls, object, "", TDefaultsInScope{}, seen, mismatches);
        TObject::Free(object);
    }
    std::string unexplained;
    for (const TMismatch& m : mismatches)
        if (!IsInnerChartReset(m) &&
            std::none_of(std::begin(Exceptions), std::end(Exceptions),
                         [&](const TDefaultException& row) { return Covers(row, m); }))
            unexplained += "\n  " + m.Text;
    EXPECT_TRUE(unexplained.empty()) << "defaults that differ from a new object:" << unexplained;

    // A row that covers nothing any more is dropped; that every row covers something also shows
    // that the start-up registered the series, the charts and the editor forms.
    for (const TDefaultException& row : Exceptions) {
        EXPECT_TRUE(std::any_of(mismatches.begin(), mismatches.end(),
                                [&](const TMismatch& m) { return Covers(row, m); }))
            << (row.Class ? row.Class : "any class") << " " << row.Path
            << " now starts at its default: drop its row";
    }
}

}  // namespace
