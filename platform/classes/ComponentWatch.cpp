/*
 * Each watched component is asked for a free notification when the watch is built, and asked to
 * forget it when the watch is destroyed. A removal of a watched component nulls its entries and
 * calls the handler. Survivors lists the entries still set.
 */
#include "platform/classes/ComponentWatch.h"

#include <algorithm>
#include <utility>

TComponentWatch::TComponentWatch(std::vector<TComponent*> watched, TGone gone)
    : TComponent(nullptr), FWatched(std::move(watched)), FGone(std::move(gone)) {
    for (TComponent* c : FWatched) FreeNotification(c);
}

TComponentWatch::TComponentWatch(TComponent& watched, std::function<void()> gone)
    : TComponentWatch(std::vector<TComponent*>{&watched},
                      [gone = std::move(gone)](TComponent*) { gone(); }) {}

TComponentWatch::~TComponentWatch() {
    // Freed components were nulled in Notification, so only live ones are asked to forget the
    // watch.
    for (TComponent* c : FWatched)
        if (c) RemoveFreeNotification(c);
}

std::vector<TComponent*> TComponentWatch::Survivors() const {
    std::vector<TComponent*> alive;
    for (TComponent* c : FWatched)
        if (c) alive.push_back(c);
    return alive;
}

void TComponentWatch::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    auto it = std::find(FWatched.begin(), FWatched.end(), component);
    if (it == FWatched.end()) return;
    // Every entry of that pointer becomes null, so a component listed twice is reported once, and
    // a later removal of it finds nothing.
    std::replace(it, FWatched.end(), component, static_cast<TComponent*>(nullptr));
    if (FGone) FGone(component);
}
