#pragma once

#include "platform/physics/rigid_body.h"
#include "presentation/fighter/engine_types.h"

#include <memory>
#include <utility>
#include <vector>

namespace Varkos::Fighter {

class CollisionIgnoreRegistry;

/// While it lives, two puppets pass through each other, so that only the blow itself can disturb them.
/// Filters may overlap: a pair touches again when the last one that holds it has gone.
class FighterAttackCollisionFilter {
public:
    /// Spares the pair of the two muscles. None when anything is missing.
    static std::unique_ptr<FighterAttackCollisionFilter> Begin(const Ragdoll* attacker, const Muscle* strikeMuscle,
                                                               const Ragdoll* defender, const Muscle* targetMuscle);

    /// Spares nothing.
    static std::unique_ptr<FighterAttackCollisionFilter> BeginMiss(const Ragdoll* attacker, const Ragdoll* defender);

    ~FighterAttackCollisionFilter();

    FighterAttackCollisionFilter(const FighterAttackCollisionFilter&) = delete;
    FighterAttackCollisionFilter& operator=(const FighterAttackCollisionFilter&) = delete;

private:
    using ColliderPair = std::pair<ColliderId, ColliderId>;

    FighterAttackCollisionFilter(const Ragdoll& attacker, const Ragdoll& defender, const ColliderPair& spared);

    CollisionIgnoreRegistry& _registry;
    std::vector<ColliderPair> _ignoredPairs;
};

} // namespace Varkos::Fighter
