#pragma once

#include "platform/animation/rig/body_pose.h"

namespace Kestrava::Engine {

/// Pivots a foot on its ball until the ankle comes within reach of the posed hip, so that the foot need not slide.
/// `weight` scales the pivot. An `eased` raise follows hips that pass beyond what the foot can give without a jump:
/// it meets the last of that reach only in part, and never lifts the heel past the pitch that brings the ankle nearest.
JointFrame RaiseHeelIntoReach(const Skeleton& skeleton, const BodyPose& pose, Limb leg, const JointFrame& ankle,
                              float weight = 1.0f, bool eased = false);

/// Lines the toes up with their foot, but folds them back where they would go through the floor.
void SettleToes(const Skeleton& skeleton, BodyPose& pose, Limb leg);

} // namespace Kestrava::Engine
