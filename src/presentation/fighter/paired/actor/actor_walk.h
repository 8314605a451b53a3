#pragma once

#include "platform/physics/rigid_pose.h"
#include "presentation/fighter/paired/data/paired_placement.h"

#include <optional>

namespace Varkos::Fighter {

class PairedFighter;

/// Where a fighter must go.
struct MotionTarget {
    RigidPose rootPose;
    Vec3 anchorPosition{}; ///< Where his motion anchor then is.
};

/// Carries one fighter's root to a target, on walking legs or sliding.
class ActorWalk {
public:
    explicit ActorWalk(PairedFighter& fighter) : _fighter(fighter) {}

    MotionTarget target;

    /// Starts the legs, unless the target is too near to be worth a step.
    void StartAnimation();
    void StopAnimation();

    /// One frame of travel at a constant speed. True on arrival.
    bool Advance(const FighterMotionSettings& motion, bool usePhysicalAnchor);

    /// One frame of travel that eases off from rest and into the target, `elapsed` seconds into the walk.
    bool AdvanceEased(const FighterMotionSettings& motion, float elapsed);

    void SnapToTarget();

private:
    void Animate();
    float HorizontalDistance() const;

    PairedFighter& _fighter;
    std::optional<float> _animationSpeed; ///< Set while the legs walk.
};

} // namespace Varkos::Fighter
