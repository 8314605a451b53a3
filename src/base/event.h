#pragma once

#include "base/subscription.h"

#include <algorithm>
#include <functional>
#include <type_traits>

namespace Kestrava {

/// A synchronous multicast event; handlers run in the order in which they subscribed.
///
/// A handler may subscribe, disconnect, raise the event again or destroy it. One that subscribes during a raise is
/// first called by the next; one that disconnects is not called again.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { DisconnectAll(); }

    /// The handler takes either all of the event's arguments or none. Listening does not change the event's owner, so
    /// it is allowed through a const reference.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        if constexpr (std::is_invocable_v<Handler&, Args&...>)
            return Add(std::move(handler));
        else
            return Add([handler = std::move(handler)](Args...) mutable { handler(); });
    }

    void Raise(Args... args) {
        // A list is never changed once made, so holding it is all that re-entrance needs.
        const std::shared_ptr<const Slots> slots = _slots;
        if (!slots)
            return;
        for (const auto& slot : *slots) {
            if (slot->connected)
                slot->handler(args...);
        }
    }

    bool HasSubscribers() const {
        return _slots && std::any_of(_slots->begin(), _slots->end(), [](const auto& slot) { return slot->connected; });
    }

    void DisconnectAll() {
        if (const auto slots = std::move(_slots)) {
            for (const auto& slot : *slots)
                slot->connected = false;
        }
    }

private:
    struct Slot : Subscription::Link {
        std::function<void(Args...)> handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    Subscription Add(std::function<void(Args...)> handler) const {
        auto slots = std::make_shared<Slots>();
        if (_slots)
            std::copy_if(_slots->begin(), _slots->end(), std::back_inserter(*slots),
                         [](const auto& slot) { return slot->connected; });
        const auto slot = slots->emplace_back(std::make_shared<Slot>());
        slot->handler = std::move(handler);
        _slots = std::move(slots);
        return Subscription(slot);
    }

    mutable std::shared_ptr<const Slots> _slots;
};

} // namespace Kestrava
