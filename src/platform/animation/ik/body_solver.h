#pragma once

#include "platform/animation/rig/body_pose.h"

namespace Kestrava::Engine {

template <typename T>
struct Weighted {
    T value{};
    float weight = 0.0f; ///< 0 leaves the animation alone, 1 meets the goal.
};

struct LimbGoals {
    Weighted<Vec3> start; ///< The shoulder or hip.
    Weighted<Vec3> end;   ///< The wrist or ankle.
    Weighted<Quat> endRotation{NoRotation};
    float makeRoomWeight = 0.0f; ///< The share by which the trunk backs away from an end that cramps the limb.
    Weighted<Vec3> bend;         ///< A point that the elbow or knee turns towards.
    /// Metres either side of the point where the limb runs out of reach or of room over which the trunk starts to give
    /// way. A trunk that set off at the speed of a fist or foot sweeping past that point would jerk the whole body.
    float trunkGiveSoftness = 0.0f;
};

/// Full-body IK on a pose. Model space, metres.
///
/// The trunk moves first, for its own goals and for those that a limb cannot reach; then each limb is bent to its goal.
struct BodySolver {
    Weighted<Vec3> hips;
    PerLimb<LimbGoals> limbs;
    float maxReachAssist = 0.0f; ///< How far the trunk goes after one goal that is out of reach.

    void Run(const Skeleton& skeleton, BodyPose& pose) const;
};

} // namespace Kestrava::Engine
