/*
 * Controls what may collide between the two puppets during a strike, and works out where the blow
 * lands and which way it drives. Begin picks the collision filter from the outcome and starts the
 * touch tracker for blows that connect. FollowStrikingLimb then builds up the limb's recent
 * motion, which PushDirection reads together with an impact pose. End stops the tracker and drops
 * the filter.
 */
#include "presentation/fighter/strike/strike_contact.h"

#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/transform.h"

#include <cmath>

namespace Varkos::Fighter {
namespace {

constexpr float OldestContact = 0.12f;    ///< Real seconds.
constexpr float TouchingDistance = 0.01f; ///< Metres.
constexpr float MotionMemory = 0.03f;     ///< Seconds.
constexpr float SmallestMotion = 0.001f;  ///< Metres.

// Bodies that touch leave a gap too short to give a direction, so the line between their centres
// stands in for it.
ImpactPose PoseBetween(const Capsule& striker, const Capsule& target, const Vec3& aim) {
    const Vec3 onTarget = target.ClosestPoint(striker.ClosestPoint(aim));
    const Vec3 onStriker = striker.ClosestPoint(onTarget);
    const bool touching = glm::distance(onStriker, onTarget) <= TouchingDistance;
    return {0.5f * (onStriker + onTarget), touching ? target.Centre() - striker.Centre() : onTarget - onStriker};
}

} // namespace

void StrikeContact::Begin() {
    // The first FollowStrikingLimb measures from here. Left at zero, it would count the bone's
    // whole distance from the origin as motion.
    _strikePosition = _strike.StrikeBone().Position();
    const Ragdoll* attacker = _strike.attacker.puppet.Get();
    const Ragdoll* defender = _strike.defender.puppet.Get();
    if (IsMissing(_strike.outcome)) {
        _filter = FighterAttackCollisionFilter::BeginMiss(attacker, defender);
        return;
    }
    Muscle* striker = _strike.StrikeMuscle();
    const Muscle* target = _strike.ContactMuscle();
    _filter = FighterAttackCollisionFilter::Begin(attacker, striker, defender, target);
    if (striker != nullptr && target != nullptr) {
        _tracker.Begin(striker->Body(), target->Body().Collider());
    }
}

void StrikeContact::End() {
    _tracker.Stop();
    LetPuppetsCollide();
}

void StrikeContact::FollowStrikingLimb(float seconds) {
    const Vec3 position = _strike.StrikeBone().Position();
    // Older motion fades with time: after 0.03 seconds about 37 percent of it is left, so the sum
    // follows the latest sweep whatever the frame rate.
    _strikeMotion = _strikeMotion * std::exp(-seconds / MotionMemory) + position - _strikePosition;
    _strikePosition = position;
}

ImpactPose StrikeContact::ResolveImpactPose() const {
    if (const std::optional<Contact> touch = _tracker.RecentContact(OldestContact)) {
        return {touch->point, touch->normal};
    }
    const Muscle* striker = _strike.StrikeMuscle();
    const Muscle* target = _strike.ContactMuscle();
    if (striker != nullptr && target != nullptr) {
        return PoseBetween(striker->DrawnShape(), target->DrawnShape(), _strike.ContactPoint());
    }
    return {_strike.ContactPoint(), _strike.TowardDefender()};
}

ImpactPose StrikeContact::ResolveStrikePose() const {
    return {_strike.StrikeBone().Position(), _strike.TowardDefender()};
}

std::optional<Vec3> StrikeContact::PushDirection(const ImpactPose& impact) const {
    // Tried in order of trust: the limb's own motion, then the way from the bone to the impact,
    // then the line to the defender. Anything no longer than a millimetre is passed over, which
    // also keeps normalize away from a zero vector.
    for (const Vec3& direction : {_strikeMotion, impact.position - _strikePosition, _strike.TowardDefender()}) {
        if (glm::length(direction) > SmallestMotion) {
            return glm::normalize(direction);
        }
    }
    return std::nullopt;
}

} // namespace Varkos::Fighter
