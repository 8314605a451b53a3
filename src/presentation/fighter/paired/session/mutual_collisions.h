#pragma once

#include "platform/physics/ragdoll/ragdoll.h"
#include "presentation/fighter/engine_types.h"

#include <vector>

namespace Varkos::Fighter {

/// Lets two ragdolls pass through each other for a while. Pairs that were ignored before stay ignored afterwards.
class MutualCollisions {
public:
    MutualCollisions(Ragdoll* first, Ragdoll* second) : _first(first), _second(second) {}

    void SetIgnored(bool ignored);

private:
    struct ColliderPair {
        ColliderId first;
        ColliderId second;
        bool wasIgnored;
    };

    void Ignore();
    void Restore();

    Ragdoll* _first;
    Ragdoll* _second;
    std::vector<ColliderPair> _ignoredPairs;
};

} // namespace Varkos::Fighter
