#pragma once
// Silences an object's change notification for one drawing: a drawing that sets a look for itself
// (a brush style, a gradient's turn or colours) tells no one of it, and restores what it changed
// before the notification comes back.
#include <utility>

#include "platform/classes/Events.h"

template <class T>
class TMutedChanges {
public:
    explicit TMutedChanges(T& object) : FObject(object) { std::swap(FOnChange, FObject.OnChange); }
    ~TMutedChanges() { std::swap(FOnChange, FObject.OnChange); }
    TMutedChanges(const TMutedChanges&) = delete;
    TMutedChanges& operator=(const TMutedChanges&) = delete;

protected:
    T& FObject;

private:
    TNotifyEvent FOnChange;
};
