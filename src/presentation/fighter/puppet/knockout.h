#pragma once

#include "platform/physics/ragdoll/ragdoll_vitals.h"
#include "presentation/fighter/engine_types.h"
#include "presentation/fighter/puppet/dying_foot_hold.h"
#include "presentation/fighter/puppet/knockout_settings.h"

namespace Varkos::Fighter {

// The steps of a knockout, standing or on the ground. Each does nothing without a puppet.

/// Puts every body on its bone, at rest.
void SynchronizePuppetWithAnimator(Ragdoll* puppet);

/// Marks the fighter as defeated, and lets him fall from the pose that he is seen in.
void KillPuppetInCurrentPose(Ragdoll* puppet, DyingPose dying = DyingPose::AsKilled);

/// Keeps the feet of a killed puppet on their spots while he folds over them, rather than dragged by his fall. `dying`
/// is what his muscles were killed holding.
void HoldFeetAsHeFolds(Ragdoll* puppet, DyingPose dying = DyingPose::AsKilled, DyingFeet feet = DyingFeet::Both);

/// Caps the speed of every simulated body.
void ClampKnockoutVelocity(Ragdoll* puppet, float maximumVelocity);

/// Pushes a killed puppet over the next two physics steps, in a routine of `host`.
void ApplyKnockoutImpulse(Component& host, Ragdoll* puppet, const Muscle& muscle, const Vec3& force,
                          const Vec3& position, const KnockoutSettings& settings);

} // namespace Varkos::Fighter
