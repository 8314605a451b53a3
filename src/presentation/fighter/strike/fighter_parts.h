#pragma once

#include "presentation/fighter/anatomy/anatomy.h"

namespace Varkos::Fighter {

class FighterHitTargetRegistry;

/// The components that make up one fighter's body. Only the puppet and the sound source may be missing.
struct FighterParts {
    Handle<Animator> animator;
    Handle<FullBodyIk> ik;
    Handle<FighterHitTargetRegistry> hitTargets;
    Handle<Ragdoll> puppet;
    Handle<AudioSource> audioSource;

    /// The animated object, which strikes and evades move.
    Transform& Model() const;

    /// The world point of a target, moved by an offset in the fighter's axes.
    Vec3 GetHitPoint(HitTarget target, const Vec3& offset) const;

    /// The muscle that moves a bone; none without a puppet.
    Muscle* FindMuscle(const Transform* bone) const;
    Muscle* FindTargetMuscle(HitTarget target) const;
};

} // namespace Varkos::Fighter
