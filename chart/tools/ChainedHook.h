#pragma once
// Handlers that several tools hang on one event of another component, each in front of the
// handler the event had before, and each taken off again alone: the links of the chain know
// their owner, so a tool takes out its own link wherever it lies, and the links before and
// after it stay joined. A handler set over the chain by someone else hides the links below it.
#include <functional>
#include <type_traits>
#include <utility>

template <class TSignature>
struct TChainLink;

template <class... TArgs>
struct TChainLink<void(TArgs...)> {
    const void* Owner;
    std::function<void(TArgs...)> Own;
    std::function<void(TArgs...)> Next;  // the event's handler from before, called first
    void operator()(TArgs... args) const {
        if (Next) Next(args...);
        Own(args...);
    }
};

// Puts own in front of the event's handler, as owner's link.
template <class... TArgs>
void ChainHook(std::function<void(TArgs...)>& event, const void* owner,
               std::type_identity_t<std::function<void(TArgs...)>> own) {
    event = TChainLink<void(TArgs...)>{owner, std::move(own), std::move(event)};
}

// Takes owner's link out of the chain; false when the chain holds none that can be reached.
template <class... TArgs>
bool UnchainHook(std::function<void(TArgs...)>& event, const void* owner) {
    using TLink = TChainLink<void(TArgs...)>;
    for (std::function<void(TArgs...)>* at = &event; TLink* link = at->template target<TLink>();
         at = &link->Next) {
        if (link->Owner != owner) continue;
        std::function<void(TArgs...)> next = std::move(link->Next);
        *at = std::move(next);
        return true;
    }
    return false;
}
