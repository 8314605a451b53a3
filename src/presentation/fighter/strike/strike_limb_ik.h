#pragma once

#include "presentation/fighter/strike/strike.h"

namespace Varkos::Fighter {

/// Steers the striking hand, foot, elbow, knee or head onto the contact point, on top of the clip.
class StrikeLimbIk {
public:
    explicit StrikeLimbIk(const Strike& strike);

    /// Sets this frame's IK goals. The bones must show the plain animation.
    void Aim(float normalizedTime) const;

private:
    Vec3 SteeringPoint(float normalizedTime) const;
    Vec3 GoalPoint(float normalizedTime) const;
    void AimMiddleJoint(Limb limb, const Vec3& point, float weight) const;
    void AimEnd(const Vec3& point, float normalizedTime, float weight) const;
    /// What the release of a knockout, or of a miss that says so, multiplies the fist's upward correction by.
    float LiftHeldOverTheGuard(float lift, float normalizedTime, float weight) const;
    void RiseIntoReach(Limb arm, float weight) const;
    /// How far a knockout bows the fist's way in, beyond the clip's path, in the world's axes.
    Vec3 KnockoutApproach(float normalizedTime) const;
    /// Where a knockout takes the fist on its way back, beyond the clip's path, in the world's axes.
    Vec3 KnockoutRelease(float normalizedTime) const;
    /// Holds a knockout punch's other hand where its strike says, off the other man's kept guard.
    void HoldOtherHandClear(Limb punching, float normalizedTime) const;

    const Strike& _strike;
    std::optional<Vec3> _clipContactPoint; ///< Where the clip alone would land the blow, in the model's space.
    /// Where the clip holds a punching arm's shoulder at the blow, moved by the fist's length beyond the hand, so that
    /// its distance to the contact point is the arm's span to cover.
    std::optional<Vec3> _clipShoulder;
    /// The lowest that the kicking foot's toes have been in this strike: where they rest on the floor.
    mutable std::optional<float> _toesFloorHeight;
};

/// Puts the hands' and feet's target objects on their bones, so that a weight given later starts from the animation.
void SnapIKTargets(FullBodyIk& ik);

} // namespace Varkos::Fighter
