/*
 * Turns off collisions between every muscle of one ragdoll and every muscle of another, save at
 * most one spared pair, for as long as a filter object lives. The constructor acquires each pair
 * from a registry shared by the whole scene, and the destructor releases the same pairs. The
 * registry touches the physics world only on a pair's first acquire and last release, so
 * overlapping filters don't undo each other.
 */
#include "presentation/fighter/strike/fighter_attack_collision_filter.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/scene.h"

#include <algorithm>
#include <map>

namespace Varkos::Fighter {

/// Counts the filters that hold each pair of colliders in a scene, and remembers how the pair was before the first.
class CollisionIgnoreRegistry {
public:
    explicit CollisionIgnoreRegistry(Scene& scene) : _world(scene.System<PhysicsWorld>()) {}

    void Acquire(ColliderId first, ColliderId second) {
        // The key is sorted, so a pair counts as the same one whichever fighter is the attacker.
        IgnoreState& state = _states[std::minmax(first, second)];
        if (state.referenceCount++ == 0) {
            // Read before the pair is switched off, since afterwards the world would report the
            // filter's own setting.
            state.wasIgnored = _world.IsCollisionIgnored(first, second);
            _world.IgnoreCollision(first, second, true);
        }
    }

    void Release(ColliderId first, ColliderId second) {
        const auto found = _states.find(std::minmax(first, second));
        // Needs an earlier Acquire of the same pair, as the lookup is not checked. With two
        // filters on a pair the count goes 2, 1, 0, and only the last step restores the old state.
        if (--found->second.referenceCount == 0) {
            _world.IgnoreCollision(first, second, found->second.wasIgnored);
            _states.erase(found);
        }
    }

private:
    struct IgnoreState {
        bool wasIgnored = false;
        int referenceCount = 0;
    };

    PhysicsWorld& _world;
    std::map<std::pair<ColliderId, ColliderId>, IgnoreState> _states;
};

using Filter = FighterAttackCollisionFilter;

std::unique_ptr<Filter> Filter::Begin(const Ragdoll* attacker, const Muscle* strikeMuscle, const Ragdoll* defender,
                                      const Muscle* targetMuscle) {
    if (attacker == nullptr || strikeMuscle == nullptr || defender == nullptr || targetMuscle == nullptr) {
        return nullptr;
    }
    // The attacker's collider comes first, as in the pairs that the constructor builds; swapped,
    // the spared pair would match none of them.
    return std::unique_ptr<Filter>{
        new Filter(*attacker, *defender, {strikeMuscle->Body().Collider(), targetMuscle->Body().Collider()})};
}

std::unique_ptr<Filter> Filter::BeginMiss(const Ragdoll* attacker, const Ragdoll* defender) {
    if (attacker == nullptr || defender == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Filter>{new Filter(*attacker, *defender, {})};
}

FighterAttackCollisionFilter::FighterAttackCollisionFilter(const Ragdoll& attacker, const Ragdoll& defender,
                                                           const ColliderPair& spared)
    : _registry(attacker.GetScene().System<CollisionIgnoreRegistry>()) {
    for (const Muscle* own : attacker.Muscles()) {
        for (const Muscle* other : defender.Muscles()) {
            const ColliderPair pair{own->Body().Collider(), other->Body().Collider()};
            if (pair != spared) {
                _registry.Acquire(pair.first, pair.second);
                _ignoredPairs.push_back(pair);
            }
        }
    }
}

FighterAttackCollisionFilter::~FighterAttackCollisionFilter() {
    for (const auto& [first, second] : _ignoredPairs) {
        _registry.Release(first, second);
    }
}

} // namespace Varkos::Fighter
