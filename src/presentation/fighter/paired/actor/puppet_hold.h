#pragma once

#include "platform/physics/ragdoll/ragdoll.h"
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

#include <vector>

namespace Varkos::Fighter {

/// What a session borrows of one ragdoll: its mode, the stiffness of its muscles and how fast its bodies part.
/// It remembers them as they were, to give them back. Without a ragdoll every call does nothing.
class PuppetHold {
public:
    explicit PuppetHold(Ragdoll* puppet);

    void SetKinematic(float blendSeconds = 0.0f);
    void SetOriginalMode(float blendSeconds);
    void RestoreMode();

    void Stiffen(const PairedPhysicsSettings& settings);

    /// From stiffened at 0 to the original at 1, eased.
    void BlendRigidity(float progress);

    /// Keeps two bodies that are pressed into each other from bursting apart.
    void LimitDepenetration();
    void RestoreDepenetration();

private:
    struct MuscleSnapshot {
        Muscle* muscle;
        MuscleProperties properties;
        float maxDepenetrationVelocity;
    };

    Ragdoll* _puppet;
    RagdollMode _mode = RagdollMode::Active;
    float _blendTime = 0.0f;
    std::vector<MuscleSnapshot> _muscles;
    PairedPhysicsSettings _stiffness;
};

} // namespace Varkos::Fighter
