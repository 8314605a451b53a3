#pragma once

#include "platform/animation/rig/body_pose.h"

namespace Kestrava::Engine {

/// Turns an arm or a leg so that its wrist or ankle reaches a point. Model space, metres.
///
/// The elbow or knee is a pure hinge and the limb takes its roll from the bend, so it cannot fold the wrong way.
struct TwoBoneIk {
    Limb limb = Limb::LeftArm;
    Vec3 target{0.0f};
    Vec3 bend{0.0f};                 ///< The way the elbow or knee points; any length.
    float twist = 0.0f;              ///< Radians by which the lower bone rolls about itself.
    std::optional<Quat> endRotation; ///< Of the hand or foot; none keeps its angle to the lower bone.
    float overhang =
        0.0f; ///< The point that reaches the target lies this far past the end, in line with the lower bone.

    /// Whether the limb eases into its last few per cent of reach rather than snapping straight, so that its elbow or
    /// knee does not fling out as the end passes in and out of reach.
    bool easesIntoStretch = false;

    /// Leaves the limb stretched towards a target that is out of reach.
    void Run(const Skeleton& skeleton, BodyPose& pose) const;
};

/// The way a posed limb's elbow or knee points. Well defined for a straight limb too.
Vec3 BendOf(const BodyPose& pose, Limb limb);

/// The `twist` that gives a posed limb's lower bone its present roll.
float TwistOf(const Skeleton& skeleton, const BodyPose& pose, Limb limb);

/// The longest distance from shoulder to wrist or from hip to ankle.
float ReachOf(const Skeleton& skeleton, Limb limb);

/// The longest distance at which a limb that eases into its stretch still meets its target exactly.
float FirmReachOf(const Skeleton& skeleton, Limb limb);

} // namespace Kestrava::Engine
