#pragma once

#include "platform/animation/rig/body_pose.h"

namespace Kestrava::Engine {

/// The bones that a layer or a blend may change.
enum class BodyMask { Whole, Upper, Lower };

/// Mixes two poses joint by joint.
struct PoseBlend {
    float weight = 1.0f; ///< 0 keeps the first pose, 1 gives the second.
    BodyMask mask = BodyMask::Whole;
    /// Moves the ankles in a straight line. Mixing joint angles alone would swing planted feet through the floor.
    bool footIk = true;

    BodyPose Run(const Skeleton& skeleton, const BodyPose& from, const BodyPose& to) const;
};

} // namespace Kestrava::Engine
