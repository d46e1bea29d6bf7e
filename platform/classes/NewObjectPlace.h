#pragma once
// The object that a new instance of a component's class holds where a writer is: the component
// itself, one of its sub-objects, or an item of one of its collections. A writer compares the
// properties whose default the owner sets (TPropInfo::OwnerDefault) with it, since a reader
// fills a new component of that class. The new component is made when it is first asked for and
// freed with the component's place.
#include <memory>

class TObject;
class TComponent;
struct TPropInfo;

class TNewObjectPlace {
public:
    // The component's own place.
    explicit TNewObjectPlace(const TComponent& component);
    // The sub-object that owner's property prop holds, where the written object is actual.
    TNewObjectPlace(const TNewObjectPlace* owner, const TPropInfo& prop, const TObject& actual);
    // Item index of the collection at collection's place, where the written item is actual.
    TNewObjectPlace(const TNewObjectPlace* collection, int index, const TObject& actual);
    ~TNewObjectPlace();
    TNewObjectPlace(const TNewObjectPlace&) = delete;
    TNewObjectPlace& operator=(const TNewObjectPlace&) = delete;

    // The new object there, of the written object's class; none when there is none to compare
    // with (a class that cannot be made, a sub-object of another class).
    TObject* Get() const;

private:
    TObject* Make() const;

    const TComponent* FComponent = nullptr;
    const TNewObjectPlace* FOwner = nullptr;
    const TPropInfo* FProp = nullptr;  // none for an item
    int FIndex = -1;                   // an item's
    const TObject* FActual = nullptr;
    mutable bool FMade = false;
    mutable TObject* FObject = nullptr;
    mutable TObject* FOwnedComponent = nullptr;  // the new component, freed with the place
    mutable bool FItemsCleared = false;          // a collection's: emptied as a reader empties it
};

// The property has the same value on both objects (two NaNs are the same); kinds that are not
// single values never are.
bool SamePropertyValue(const TPropInfo& prop, const TObject* a, const TObject* b);
