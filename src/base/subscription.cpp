/*
 * Ends a handler's connection by clearing the flag it shares with the event, if that link still
 * exists.
 */
#include "base/subscription.h"

namespace Kestrava {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old handler must be disconnected before its link is overwritten, or nothing could
        // reach it any more.
        Disconnect();
        _link = std::move(other._link);
    }
    return *this;
}

void Subscription::Disconnect() {
    if (const auto link = _link.lock())
        link->connected = false;
    _link.reset();
}

bool Subscription::IsConnected() const {
    const auto link = _link.lock();
    return link && link->connected;
}

} // namespace Kestrava
