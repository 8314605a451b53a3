#pragma once

#include <memory>
#include <vector>

namespace Kestrava {

/// One handler's connection to an event. It disconnects when it dies, and may safely outlive the event.
class [[nodiscard]] Subscription {
public:
    /// What an event shares with a subscription.
    struct Link {
        bool connected = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Disconnect(); }

    void Disconnect();
    bool IsConnected() const;

    /// Leaves the handler connected for as long as the event lives.
    void Detach() { _link.reset(); }

private:
    std::weak_ptr<Link> _link;
};

/// All the subscriptions of one listener. Declare it after the members that its handlers use.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    void Clear() { _subscriptions.clear(); }
    bool IsEmpty() const { return _subscriptions.empty(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Kestrava
