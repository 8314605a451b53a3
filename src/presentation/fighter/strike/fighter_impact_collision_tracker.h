#pragma once

#include "base/event.h"
#include "platform/physics/rigid_body.h"
#include "presentation/fighter/engine_types.h"

#include <optional>

namespace Varkos::Fighter {

/// Remembers the latest real touch of a striking body on its target.
class FighterImpactCollisionTracker {
public:
    explicit FighterImpactCollisionTracker(const Time& time) : _time(time) {}

    void Begin(RigidBody& striker, ColliderId target);
    void Stop();

    /// None unless they touched within the last `maxAge` real seconds.
    std::optional<Contact> RecentContact(float maxAge) const;

private:
    const Time& _time;
    Subscription _touches;
    std::optional<Contact> _contact;
    double _contactTime = 0.0;
};

} // namespace Varkos::Fighter
