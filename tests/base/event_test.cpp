/*
 * Checks events and guarded callbacks when handlers, events or owners go away at awkward moments,
 * including in the middle of a raise. Local subscriptions and lifetimes end with their scopes, and
 * the recorded calls show who was still reached.
 */
#include "base/event.h"
#include "base/lifetime.h"

#include <gtest/gtest.h>

namespace Kestrava {

TEST(Event, HandlersMayChangeTheListAndRaiseAgain) {
    Event<int> event;
    std::string calls;
    Subscription late, dropped;
    const Subscription first = event.Subscribe([&](int depth) {
        calls += "first" + std::to_string(depth) + " ";
        if (depth > 0)
            return;
        dropped.Disconnect();
        late = event.Subscribe([&](int depth) { calls += "late" + std::to_string(depth) + " "; });
        event.Raise(1);
    });
    dropped = event.Subscribe([&] { calls += "dropped "; });
    const Subscription last = event.Subscribe([&] { calls += "last "; });

    event.Raise(0);

    // The inner raise skips the dropped handler and already reaches the late one. The outer raise
    // then goes on to "last" but not to "late", which joined after it began.
    EXPECT_EQ(calls, "first0 first1 last late1 last ");
}

TEST(Event, EitherSideMayDieFirst) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    {
        const Subscription shortLived = event->Subscribe([&] { ++calls; });
    }
    // The event is destroyed while it is raising, so the handler after this one must not run.
    const Subscription destroyer = event->Subscribe([&] { event.reset(); });
    const Subscription tooLate = event->Subscribe([&] { ++calls; });

    event->Raise();

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tooLate.IsConnected());
}

TEST(Lifetime, SilencesACallbackThatOutlivesItsOwner) {
    int sum = 0;
    std::function<void(int)> callback;
    {
        const Lifetime lifetime;
        callback = lifetime.Guard([&](int amount) { sum += amount; });
        callback(1);
    }
    callback(10);
    EXPECT_EQ(sum, 1);
}

} // namespace Kestrava
