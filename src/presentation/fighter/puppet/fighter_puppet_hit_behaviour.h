#pragma once

#include "platform/physics/ragdoll/ragdoll_behaviour.h"
#include "presentation/fighter/engine_types.h"
#include "presentation/fighter/puppet/dying_foot_hold.h"

#include <set>

namespace Varkos::Fighter {

/// Answers a hit by loosening the muscle, pushing it, and stiffening it again over a fraction of a second.
class FighterPuppetHitBehaviour : public RagdollBehaviour {
public:
    static constexpr float RecoverySpeed = 6.0f; ///< Weight multiplier a second.

    using RagdollBehaviour::RagdollBehaviour;

    /// Adds the behaviour to a puppet that lacks it.
    static void Ensure(Ragdoll* puppet);

    void OnReactivate() override;
    void OnKillStart() override;
    void OnPhysicsStep(float seconds) override;
    void OnMuscleHit(const MuscleHit& hit) override;

    /// For a knockout that doubles him over where he stands: see `DyingFootHold`. Until he is revived.
    void HoldFeetAsHeFolds(DyingPose dying, DyingFeet feet);

private:
    std::set<int> _recoveringMuscles;
    DyingFootHold _feet;
};

} // namespace Varkos::Fighter
