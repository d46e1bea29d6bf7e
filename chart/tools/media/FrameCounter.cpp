/*
 * Puts a handler on a notify event that calls the event's former handler and then show, and later
 * gives the former handler back.
 */
#include "chart/tools/media/FrameCounter.h"

#include <utility>

void TFrameCounter::Chain(TNotifyEvent& event, std::function<void()> show) {
    if (FEvent) return;
    FEvent = &event;
    FOld = event;
    event = [this, show = std::move(show)](TObject* sender) {
        if (FOld) FOld(sender);
        show();
    };
}

void TFrameCounter::Unchain() {
    if (!FEvent) return;
    *FEvent = FOld;
    FEvent = nullptr;
}
