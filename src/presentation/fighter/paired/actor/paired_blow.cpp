/*
 * Carries an authored impact over to the target's ragdoll and to the scene's particles. Pushing
 * and throwing both go through the same resolved hit, which names a muscle, a force and a point,
 * and both do nothing when there is none. The direction comes from the strike's motion, or failing
 * that from the striking bone's place relative to the point.
 */
#include "presentation/fighter/paired/actor/paired_blow.h"

#include "base/log.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "presentation/fighter/impact/fighter_impact_effect.h"
#include "presentation/fighter/impact/impact_pose.h"
#include "presentation/fighter/paired/actor/paired_fighter.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/puppet/knockout.h"

#include <algorithm>

namespace Varkos::Fighter {

namespace {

constexpr float SmallestMotion = 0.001f; ///< Metres.

Muscle* NearestMuscle(const Ragdoll& puppet, const Vec3& point) {
    const auto muscles = puppet.Muscles();
    // An empty ragdoll gives the end iterator, which becomes null here.
    const auto nearest = std::ranges::min_element(
        muscles, {}, [&](const Muscle* muscle) { return glm::distance(muscle->Body().CentreOfMass(), point); });
    return nearest != muscles.end() ? *nearest : nullptr;
}

} // namespace

void PairedBlow::PushTarget() const {
    if (const auto hit = ResolveHit()) {
        target.Puppet()->Hit(*hit);
    }
}

void PairedBlow::ThrowTarget() const {
    if (const auto hit = ResolveHit()) {
        // A resolved hit implies a ragdoll, so the pointer needs no check of its own. The muscle's
        // index must match its place in Muscles().
        Ragdoll* puppet = target.Puppet();
        ApplyKnockoutImpulse(target.Controller(), puppet, *puppet->Muscles()[hit->muscleIndex], hit->force, point,
                             source.Knockout());
    }
}

void PairedBlow::PlayParticles() const {
    if (impact.effect) {
        impact.effect->PlayParticles(source.Controller().GetScene(), ImpactPose(point, FromStrikingBone()));
    }
}

std::optional<MuscleHit> PairedBlow::ResolveHit() const {
    if (!impact.reaction.Pushes()) {
        return std::nullopt;
    }
    const Muscle* muscle = FindMuscle();
    if (!muscle) {
        Log::Warning(target.Name() + ": no muscle of the ragdoll puppet was found for paired impact '" +
                     impact.displayName + "' at '" + std::string(EnumName(impact.target)) + "'.");
        return std::nullopt;
    }
    // A bone that moved only 0.0005 m gives no reliable direction, so the line from the bone to
    // the point is tried next. If that is as short, there is no hit. The force's length is the
    // authored velocity change, however fast the strike was.
    for (const Vec3& direction : {strikeMotion, FromStrikingBone()}) {
        if (glm::length(direction) > SmallestMotion) {
            const Vec3 force = glm::normalize(direction) * impact.reaction.velocityChange;
            return MuscleHit{muscle->Index(), impact.reaction.unPin, force, point};
        }
    }
    return std::nullopt;
}

Muscle* PairedBlow::FindMuscle() const {
    const Ragdoll* puppet = target.Puppet();
    if (!puppet) {
        return nullptr;
    }
    // The muscle that belongs to the hit point wins, even if another one's centre of mass is
    // closer.
    Muscle* underPoint = puppet->FindMuscle(&target.PointOf(impact.target));
    return underPoint ? underPoint : NearestMuscle(*puppet, point);
}

Vec3 PairedBlow::FromStrikingBone() const {
    return point - source.PositionOf(impact.attackingBodyPart);
}

} // namespace Varkos::Fighter
