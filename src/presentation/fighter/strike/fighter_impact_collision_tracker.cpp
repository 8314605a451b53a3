/*
 * Listens to a striking body's touches and keeps the latest one on a chosen collider, with its
 * real time, until Stop or the next Begin.
 */
#include "presentation/fighter/strike/fighter_impact_collision_tracker.h"

#include "platform/scene/time.h"

namespace Varkos::Fighter {

void FighterImpactCollisionTracker::Begin(RigidBody& striker, ColliderId target) {
    _contact.reset();
    _touches = striker.Touched.Subscribe([this, target](const Contact& contact) {
        if (contact.other == target) {
            _contact = contact;
            _contactTime = _time.RealNow();
        }
    });
}

void FighterImpactCollisionTracker::Stop() {
    _touches = {};
    // `_contactTime` keeps its old value, so clearing the contact is what stops RecentContact from
    // returning an old touch.
    _contact.reset();
}

std::optional<Contact> FighterImpactCollisionTracker::RecentContact(float maxAge) const {
    return _time.RealNow() - _contactTime <= maxAge ? _contact : std::nullopt;
}

} // namespace Varkos::Fighter
