/*
 * Switches off collisions between every muscle of one ragdoll and every muscle of the other, and
 * later gives each pair back the setting it had.
 */
#include "presentation/fighter/paired/session/mutual_collisions.h"

#include "platform/physics/physics_world.h"

namespace Varkos::Fighter {

void MutualCollisions::SetIgnored(bool ignored) {
    if (!ignored) {
        Restore();
    } else if (_first && _second && _ignoredPairs.empty()) {
        // Reached only while no pairs are recorded. A second pass would record our own `true` as
        // the earlier setting, and `Restore` would then leave the pairs ignored.
        Ignore();
    }
}

void MutualCollisions::Ignore() {
    PhysicsWorld& world = _first->World();
    for (const Muscle* ours : _first->Muscles()) {
        for (const Muscle* theirs : _second->Muscles()) {
            const ColliderId first = ours->Body().Collider();
            const ColliderId second = theirs->Body().Collider();
            _ignoredPairs.push_back({first, second, world.IsCollisionIgnored(first, second)});
            world.IgnoreCollision(first, second, true);
        }
    }
}

void MutualCollisions::Restore() {
    for (const ColliderPair& pair : _ignoredPairs) {
        _first->World().IgnoreCollision(pair.first, pair.second, pair.wasIgnored);
    }
    _ignoredPairs.clear();
}

} // namespace Varkos::Fighter
