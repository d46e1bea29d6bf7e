/*
 * A place says where an object lies below a component: the component itself, an object property of
 * an owner place, or an item of a collection place. Get finds the counterpart of that object in a
 * fresh instance of the component's class. It builds the counterpart on first call by asking the
 * owner place for its own object first, then caches the result. SamePropertyValue compares one
 * property between two objects.
 */
#include "platform/classes/NewObjectPlace.h"

#include <cmath>

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/PropInfo.h"

TNewObjectPlace::TNewObjectPlace(const TComponent& component)
    : FComponent(&component), FActual(&component) {}

TNewObjectPlace::TNewObjectPlace(const TNewObjectPlace* owner, const TPropInfo& prop,
                                 const TObject& actual)
    : FOwner(owner), FProp(&prop), FActual(&actual) {}

TNewObjectPlace::TNewObjectPlace(const TNewObjectPlace* collection, int index,
                                 const TObject& actual)
    : FOwner(collection), FIndex(index), FActual(&actual) {}

TNewObjectPlace::~TNewObjectPlace() {
    // Only a root place sets FOwnedComponent, to the component its Make created.
    if (FOwnedComponent) TObject::Free(FOwnedComponent);
}

TObject* TNewObjectPlace::Get() const {
    if (!FMade) {
        FMade = true;
        // The result is made once and kept even when null. A result whose class differs from the
        // actual object's counts as none.
        FObject = Make();
        if (FObject && &FObject->ClassType() != &FActual->ClassType()) FObject = nullptr;
    }
    return FObject;
}

TObject* TNewObjectPlace::Make() const {
    if (FComponent) {
        const TClassInfo& cls = FComponent->ClassType();
        if (!cls.CanCreate()) return nullptr;
        // A class that cannot be made alone leaves its properties to their stored rules.
        try {
            FOwnedComponent = cls.Create(nullptr);
        } catch (...) {
            return nullptr;
        }
        return FOwnedComponent;
    }
    TObject* owner = FOwner ? FOwner->Get() : nullptr;
    if (!owner) return nullptr;
    // The owner's counterpart hands over its sub-object through the property's getter. Without a
    // getter there is no object.
    if (FProp) return FProp->GetObject ? FProp->GetObject(owner) : nullptr;
    // Items as a reader makes them: added, in order, to the new component's collection emptied.
    auto* collection = dynamic_cast<TCollection*>(owner);
    if (!collection || FIndex < 0) return nullptr;
    try {
        // The flag sits on the collection's place, so the collection is cleared only before the
        // first item is made. After that, items are added up to the index: index 2 in an emptied
        // collection adds three.
        if (!FOwner->FItemsCleared) {
            FOwner->FItemsCleared = true;
            collection->Clear();
        }
        while (collection->Count() <= FIndex) collection->Add();
        return collection->Items(FIndex);
    } catch (...) {
        return nullptr;
    }
}

bool SamePropertyValue(const TPropInfo& prop, const TObject* a, const TObject* b) {
    switch (prop.Kind) {
        case tkInteger:
        case tkEnumeration:
        case tkSet:
        case tkColor:
        case tkBoolean:
            return prop.GetOrd(a) == prop.GetOrd(b);
        case tkFloat: {
            const long double x = prop.GetFloat(a), y = prop.GetFloat(b);
            // Two NaNs count as the same value, though == says otherwise.
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        case tkString:
            return prop.GetStr(a) == prop.GetStr(b);
        default:
            // Other kinds, such as object properties, never count as the same.
            return false;
    }
}
