#pragma once
// The starting values an owner gives the properties of its sub-objects. A class whose constructor
// sets a sub-object's property otherwise than the sub-object's class declares (a box plot's box
// pointer 30 pixels wide, where a pointer declares 4) registers that value, in its Publish, as the
// property's default below its own object property:
//
//     NestedDefault(p, "Pointer", "HorizSize", 30);
//     NestedDefault(p, "Marks", "Callout.Brush.Color", clBlack);
//
// A writer then leaves the property out at that value and writes it at any other, the
// sub-object class's own default included, so that every value reads back. A derived class
// registers anew to change a value; where two owners on the way down name one property, the
// outer owner's value counts.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/classes/Publisher.h"

struct TNestedDefault {
    std::string Path;  // below the object property: "HorizSize", "Brush.Color"
    int64_t Ord = 0;
    long double Float = 0;
    std::string Str;
};

// For the object property prop of cls (published by it or an ancestor).
void RegisterNestedDefault(const TClassInfo& cls, std::string_view prop, TNestedDefault value);

template <class T, class V>
void NestedDefault(TPublisher<T>&, std::string_view prop, std::string_view path, const V& value) {
    TNestedDefault d;
    d.Path = path;
    if constexpr (std::is_convertible_v<V, std::string> && !std::is_arithmetic_v<V>) {
        d.Str = value;
    } else if constexpr (std::is_floating_point_v<V>) {
        d.Float = value;
    } else {
        d.Ord = kv_detail::ToOrd(value);
        d.Float = static_cast<long double>(d.Ord);
    }
    RegisterNestedDefault(T::StaticClass(), prop, std::move(d));
}

// The nested defaults that apply to the properties of the object being looked at, gathered from
// its owners on the way down from a component (which starts with none).
class TDefaultsInScope {
public:
    // Those inside the sub-object that owner's object property prop holds.
    TDefaultsInScope Enter(const TObject& owner, const TPropInfo& prop) const;
    const TNestedDefault* Find(std::string_view name) const;
    // The property of instance (the object in scope) is at its default: the nested one when an
    // owner names it, else the declared one.
    bool IsDefaultValue(const TPropInfo& prop, const TObject* instance) const;

private:
    std::vector<TNestedDefault> FItems;
};
