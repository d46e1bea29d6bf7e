/*
 * Nested defaults are kept in one table for the whole program, keyed by class and upper-cased
 * property name. Enter narrows them step by step down an object tree. It takes the paths held by
 * outer owners, with the property's prefix stripped, then adds the entries registered for the
 * owner's class and its ancestors. IsDefaultValue compares a property against the nested value
 * named for it, or against its declared default when there is none.
 */
#include "platform/classes/NestedDefaults.h"

#include <map>
#include <utility>

#include "platform/rtl/StrUtils.h"

namespace {

// By class and property name (upper case), in registration order.
using TNestedDefaultTable =
    std::map<std::pair<const TClassInfo*, std::string>, std::vector<TNestedDefault>>;

TNestedDefaultTable& NestedDefaultTable() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static TNestedDefaultTable table;
    return table;
}

// The registered entry of that path, or none.
const TNestedDefault* FindNestedPath(const std::vector<TNestedDefault>& list,
                                     std::string_view path) {
    for (const TNestedDefault& d : list)
        if (SameText(d.Path, path)) return &d;
    return nullptr;
}

}  // namespace

void RegisterNestedDefault(const TClassInfo& cls, std::string_view prop, TNestedDefault value) {
    std::vector<TNestedDefault>& list = NestedDefaultTable()[{&cls, UpperCase(prop)}];
    // A path already registered for this class and property (case ignored) has its value replaced
    // in place and keeps its position.
    for (TNestedDefault& d : list)
        if (SameText(d.Path, value.Path)) {
            d = std::move(value);
            return;
        }
    list.push_back(std::move(value));
}

TDefaultsInScope TDefaultsInScope::Enter(const TObject& owner, const TPropInfo& prop) const {
    TDefaultsInScope inner;
    // The outer owners' first: they count over the nearer one.
    const std::string prefix = prop.Name + ".";
    for (const TNestedDefault& d : FItems)
        if (d.Path.size() > prefix.size() && SameText(d.Path.substr(0, prefix.size()), prefix)) {
            TNestedDefault below = d;
            below.Path.erase(0, prefix.size());
            inner.FItems.push_back(std::move(below));
        }
    // Then the owner's class and its ancestors, the nearest class first.
    const TNestedDefaultTable& table = NestedDefaultTable();
    // With nothing registered, the class chain is not walked.
    if (table.empty()) return inner;
    const std::string key = UpperCase(prop.Name);
    for (const TClassInfo* c = &owner.ClassType(); c; c = c->ClassParent()) {
        const auto it = table.find({c, key});
        if (it == table.end()) continue;
        for (const TNestedDefault& d : it->second)
            if (!FindNestedPath(inner.FItems, d.Path)) inner.FItems.push_back(d);
    }
    return inner;
}

const TNestedDefault* TDefaultsInScope::Find(std::string_view name) const {
    return FindNestedPath(FItems, name);
}

bool TDefaultsInScope::IsDefaultValue(const TPropInfo& prop, const TObject* instance) const {
    // Find returns the first entry whose path matches the name, ignoring case.
    const TNestedDefault* d = FItems.empty() ? nullptr : Find(prop.Name);
    if (!d) return prop.IsDefaultValue(instance);
    switch (prop.Kind) {
        case tkFloat:
            return prop.GetFloat(instance) == d->Float;
        case tkString:
            return prop.GetStr(instance) == d->Str;
        case tkInteger:
        case tkEnumeration:
        case tkSet:
        case tkColor:
        case tkBoolean:
            return prop.GetOrd(instance) == d->Ord;
        // Other kinds keep their declared rule even when an owner names them.
        default:
            return prop.IsDefaultValue(instance);
    }
}
