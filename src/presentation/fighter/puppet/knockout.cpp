/*
 * Carries out a knockout on a puppet: marks the defeat, kills it in its animated pose, holds its
 * feet and pushes it. The push runs as a routine over two physics steps, with the bodies' speeds
 * clamped around it.
 */
#include "presentation/fighter/puppet/knockout.h"

#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/puppet/fighter_puppet_hit_behaviour.h"

namespace Varkos::Fighter {
namespace {

// The arguments are taken by value because the routine outlives the call that starts it. The
// handle is checked after the wait, since the puppet may be gone by then.
Routine PushVictim(Handle<Ragdoll> puppet, MuscleHit push, float speedLimit) {
    co_await NextPhysicsStep();
    if (!puppet) {
        co_return;
    }
    // Leaves room for the push: with a limit of 0.01 and a push of 0.005, bodies are first held to
    // 0.005, so the sum stays within 0.01.
    ClampKnockoutVelocity(puppet.Get(), speedLimit - glm::length(push.force));
    puppet->Push(push);
    co_await NextPhysicsStep();
    ClampKnockoutVelocity(puppet.Get(), speedLimit);
}

} // namespace

void SynchronizePuppetWithAnimator(Ragdoll* puppet) {
    if (puppet != nullptr) {
        puppet->MoveToTargets();
    }
}

void KillPuppetInCurrentPose(Ragdoll* puppet, DyingPose dying) {
    if (puppet == nullptr) {
        return;
    }
    if (auto* paired = puppet->GetObject().GetComponentInParent<FighterPairedInteractionController>()) {
        paired->MarkTerminalDefeat();
    }
    // Before the kill, so that the fall starts from the animated pose and not from where physics
    // had left the bodies.
    SynchronizePuppetWithAnimator(puppet);
    puppet->Kill(dying);
}

void HoldFeetAsHeFolds(Ragdoll* puppet, DyingPose dying, DyingFeet feet) {
    // The behaviour must have been added beforehand, as by its Ensure; without it the feet are not
    // held.
    if (auto* behaviour = puppet != nullptr ? puppet->FindBehaviour<FighterPuppetHitBehaviour>() : nullptr) {
        behaviour->HoldFeetAsHeFolds(dying, feet);
    }
}

void ClampKnockoutVelocity(Ragdoll* puppet, float maximumVelocity) {
    if (puppet == nullptr) {
        return;
    }
    const float limit = std::max(0.0f, maximumVelocity);
    for (Muscle* muscle : puppet->Muscles()) {
        if (RigidBody& body = muscle->Body(); !body.IsKinematic()) {
            body.SetVelocity(ClampLength(body.Velocity(), limit));
            muscle->mappedVelocity = ClampLength(muscle->mappedVelocity, limit);
        }
    }
}

void ApplyKnockoutImpulse(Component& host, Ragdoll* puppet, const Muscle& muscle, const Vec3& force,
                          const Vec3& position, const KnockoutSettings& settings) {
    const Vec3 push = ClampLength(force * settings.ImpulseMultiplier(), settings.MaxHitKO());
    host.StartRoutine(
        PushVictim(puppet, {.muscleIndex = muscle.Index(), .force = push, .position = position}, settings.MaxHitKO()));
}

} // namespace Varkos::Fighter
