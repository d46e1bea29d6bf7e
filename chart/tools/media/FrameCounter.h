#pragma once
// The frame number a video editor shows while its tool records or plays: the editor's handler
// goes in front of the handler the tool's frame event had, for as long as the tool runs, and the
// event gets that handler back after. The player's form hangs its word that the video stopped on
// the player's stop event the same way.
#include <functional>

#include "platform/classes/Events.h"

class TFrameCounter {
public:
    TFrameCounter() = default;
    ~TFrameCounter() { Unchain(); }                // the event never calls a freed counter
    TFrameCounter(const TFrameCounter&) = delete;  // the handler it hangs points at it
    TFrameCounter& operator=(const TFrameCounter&) = delete;

    // Hangs show in front of event's handler; nothing when it hangs on an event already.
    void Chain(TNotifyEvent& event, std::function<void()> show);
    // Gives the event its own handler back; nothing when not hung.
    void Unchain();
    // The tool that holds the event is freed: there is nothing to give back.
    void Forget() { FEvent = nullptr; }
    bool HangsOn(const TNotifyEvent& event) const { return FEvent == &event; }

private:
    TNotifyEvent* FEvent = nullptr;
    TNotifyEvent FOld;
};
