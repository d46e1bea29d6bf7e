#pragma once
// Hears when the components it watches are freed, for an object that is no component itself
// (a legend, a picture, a reader's bookkeeping) and so cannot be told. Each freed one is passed to
// the handler once. When the watch goes, the components still alive forget it quietly: no
// notification runs through the components they own.
#include <functional>
#include <vector>

#include "platform/classes/Component.h"

class TComponentWatch : public TComponent {
public:
    using TGone = std::function<void(TComponent*)>;

    TComponentWatch(std::vector<TComponent*> watched, TGone gone);
    TComponentWatch(TComponent& watched, std::function<void()> gone);
    ~TComponentWatch() override;
    TComponentWatch(const TComponentWatch&) = delete;
    TComponentWatch& operator=(const TComponentWatch&) = delete;

    // The watched components not freed yet, in the order given.
    std::vector<TComponent*> Survivors() const;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::vector<TComponent*> FWatched;  // a freed one becomes null
    TGone FGone;
};

// Runs act (a modal question, most often) with the component watched: when something frees the
// component meanwhile, the pointer is null afterwards. Returns what act returns.
template <class T, class Act>
auto WhileWatched(T*& component, Act act) {
    const TComponentWatch watch(*component, [&component] { component = nullptr; });
    return act();
}
