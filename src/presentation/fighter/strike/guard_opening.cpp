#include "presentation/fighter/strike/guard_opening.h"

#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/muscle.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/ik_goals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace Varkos::Fighter {
namespace {

/// Daylight left between the blow and the guard, so that the two are seen to miss each other.
constexpr float Margin = 0.02f;
/// Where the forearm is kept clear, as shares of its length from the elbow: the hand itself is the last.
constexpr std::array ForearmShares{0.5f, 0.75f, 1.0f};
/// Used for a bone without a body.
constexpr float FallbackRadius = 0.05f;
constexpr std::array Arms{Limb::LeftArm, Limb::RightArm};
/// A shift of the guard at least this long has chosen the side that it clears the blow on.
constexpr float KeptSide = 0.01f;
/// A push this far turned from that side, as the cosine of its angle past a right angle, would carry the guard back
/// across the blow.
constexpr float Opposed = 0.7f;
/// How much further a guard held back from the striker may be shifted across him to clear the blow by as much.
constexpr float MaxMadeUp = 2.0f;

bool IsHead(HitTarget target) {
    using enum HitTarget;
    return target == LeftTemple || target == Forehead || target == RightTemple || target == LeftJaw ||
           target == CenterJaw || target == RightJaw;
}

Vec3 ClosestOnSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
    const Vec3 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    const float share =
        lengthSquared > 1e-9f ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return from + share * along;
}

float RadiusOf(const FighterParts& parts, const Transform* bone) {
    const Muscle* muscle = parts.FindMuscle(bone);
    return muscle != nullptr ? muscle->DrawnShape().radius : FallbackRadius;
}

/// The space that the blow takes: its limb as it is now, the way that is left to where it lands, and the
/// striker's other forearms, which come in close with it.
struct BlowPath {
    std::vector<std::pair<Vec3, Vec3>> segments;
    float radius = 0.0f;

    /// How far a point must move to be clear of the path by `clearance`; zero when it is clear. A point already
    /// moved aside, by `kept`, is cleared on that side: a blow that has swept past where the clip holds it would
    /// otherwise push it back across its own way.
    Vec3 Push(const Vec3& point, float clearance, const Vec3& aside, const Vec3& kept = Vec3{0.0f}) const {
        Vec3 deepest{0.0f};
        const bool keeping = glm::length(kept) > KeptSide;
        for (const auto& [from, to] : segments) {
            const Vec3 away = point - ClosestOnSegment(point, from, to);
            const float distance = glm::length(away);
            Vec3 direction = distance > 1e-4f ? away / distance : aside;
            float depth = radius + clearance - distance;
            if (keeping && depth > 0.0f && glm::dot(direction, kept) < -Opposed * glm::length(kept)) {
                direction = -direction;
                depth = radius + clearance + distance;
            }
            if (depth > glm::length(deepest)) {
                deepest = depth * direction;
            }
        }
        return deepest;
    }
};

/// The way that is left to where the blow lands counts until it gets there: on the way back, the line from the
/// fist to the spot that it struck runs through the guard that folds over the spot. With `rising`, the forearm's way
/// counts too: an uppercut's forearm swings up from below the guard to stand under the chin, and the guard that only
/// clears the fist's line is still in the forearm's way as it comes up.
BlowPath PathOf(const Strike& strike, Limb limb, bool arrived, bool rising) {
    const Animator& attacker = *strike.attacker.animator;
    const LimbBones bones = BonesOf(limb);
    const Vec3 tip = strike.StrikePoint();
    const float radius = std::max(RadiusOf(strike.attacker, attacker.Bone(bones.middle)),
                                  RadiusOf(strike.attacker, attacker.Bone(bones.end)));
    BlowPath path{.segments = {{attacker.Bone(bones.middle)->Position(), tip}}, .radius = radius};
    // The whole fist or foot: a back kick strikes with the heel, and the toes reach well past the line to it.
    if (const Muscle* end = strike.attacker.FindMuscle(attacker.Bone(bones.end))) {
        const Capsule shape = end->DrawnShape();
        path.segments.emplace_back(shape.from, shape.to);
    }
    if (!arrived) {
        path.segments.emplace_back(tip, strike.ContactPoint());
        if (rising) {
            path.segments.emplace_back(attacker.Bone(bones.middle)->Position(), strike.ContactPoint());
        }
    }
    for (const Limb arm : Arms) {
        if (arm != limb) {
            const LimbBones forearm = BonesOf(arm);
            path.segments.emplace_back(attacker.Bone(forearm.middle)->Position(),
                                       attacker.Bone(forearm.end)->Position());
            // And its glove, which reaches past the wrist: a guard cleared of the wrist alone is pushed on along the
            // forearm, into the fist.
            if (const Muscle* glove = strike.attacker.FindMuscle(attacker.Bone(forearm.end))) {
                const Capsule shape = glove->DrawnShape();
                path.segments.emplace_back(shape.from, shape.to);
            }
        }
    }
    return path;
}

/// A point of the guard to keep clear, with how far a shift of the hand carries it.
struct GuardPoint {
    Vec3 position;
    float carried = 1.0f;
    float clearance = 0.0f;
};

/// The forearm and the glove as they are drawn: the glove's body reaches well beyond the wrist, and a forearm held
/// clear with its glove in the way is still hit.
std::vector<GuardPoint> GuardPointsOf(const FighterParts& defender, Limb arm) {
    const Animator& animator = *defender.animator;
    const LimbBones bones = BonesOf(arm);
    const Transform& elbow = *animator.Bone(bones.middle);
    const Transform& hand = *animator.Bone(bones.end);
    std::vector<GuardPoint> points;
    for (const float share : ForearmShares) {
        points.push_back(
            {glm::mix(elbow.Position(), hand.Position(), share), share, RadiusOf(defender, &elbow) + Margin});
    }
    if (const Muscle* glove = defender.FindMuscle(&hand)) {
        const Capsule shape = glove->DrawnShape();
        points.push_back({shape.from, 1.0f, shape.radius + Margin});
        points.push_back({shape.to, 1.0f, shape.radius + Margin});
    }
    return points;
}

/// The hand's shift that clears the whole forearm and glove, on the side of `held` once the guard has opened, and
/// with nothing of it along `toward`. With `madeUp`, what is taken away along `toward` is made up for across it. A
/// point that the shift `opened` already keeps clear needs nothing more.
Vec3 ClearingShift(const BlowPath& path, const FighterParts& defender, Limb arm, const Vec3& held, const Vec3& toward,
                   bool madeUp, const Vec3& opened = Vec3{0.0f}) {
    const Vec3 aside = (arm == Limb::LeftArm ? -1.0f : 1.0f) * defender.Model().Right();
    Vec3 shift{0.0f};
    for (const GuardPoint& point : GuardPointsOf(defender, arm)) {
        if (glm::length(opened) > KeptSide &&
            glm::length(path.Push(point.position + point.carried * opened, point.clearance, aside)) <= 0.0f) {
            continue;
        }
        Vec3 push = path.Push(point.position, point.clearance, aside, held) / point.carried;
        const Vec3 kept = push - std::max(0.0f, glm::dot(push, toward)) * toward;
        // The glove then clears the blow by as much, further across.
        const float keptSquared = glm::dot(kept, kept);
        if (madeUp && keptSquared > 1e-8f) {
            push = kept * std::min(MaxMadeUp, glm::dot(push, push) / keptSquared);
        } else {
            push = kept;
        }
        if (glm::length(push) > glm::length(shift)) {
            shift = push;
        }
    }
    return shift;
}

/// How quickly the hands ease aside: quick enough to clear a punch, slow enough never to jump.
constexpr float OpenSeconds = 0.02f;
/// And back to the guard that the clip holds, once the blow is over: gently, since a hand that was held far aside
/// would otherwise jerk as it sets off.
constexpr float CloseSeconds = 0.11f;
constexpr float MaxHandSpeed = 4.0f;
/// Once the blow is on its way back, the fist goes more slowly than it came in, and a glove that it still asks to move
/// is eased after it: sent off at the speed that cleared the blow coming in, the glove is seen to jump.
constexpr float MaxHandSpeedBack = 3.0f;
/// The elbow swings the whole forearm round with it, so it is kept slower than the hand.
constexpr float MaxElbowSpeed = 1.0f;
/// How near the blow comes to its spot when it gets there: a wind-up that draws it back before it flies is not that.
constexpr float Reached = 0.08f;
/// How far the blow has come back from the nearest that it got to its spot, once it is on its way back.
constexpr float TurnedBack = 0.03f;
/// A shift below this is the clip's own guard.
constexpr float Settled = 0.001f;

/// How far a parted guard may swing the arm round its shoulder from where the clip holds it. The elbow's side is
/// carried with that swing, and a swing towards the other way round leaves it no settled side to flip from.
constexpr float MaxSwingRadians = glm::radians(60.0f);

/// The shift, turned back towards the clip's arm where it would swing the arm further round its shoulder.
Vec3 KeptInSwing(const Vec3& hand, const Vec3& shift, const Vec3& shoulder) {
    const Vec3 held = hand - shoulder;
    const Vec3 wanted = held + shift;
    const float heldLength = glm::length(held);
    const float wantedLength = glm::length(wanted);
    if (heldLength < 1e-4f || wantedLength < 1e-4f) {
        return shift;
    }
    const Vec3 from = held / heldLength;
    const Vec3 to = wanted / wantedLength;
    const float cosine = glm::dot(from, to);
    const Vec3 across = to - cosine * from;
    if (cosine >= std::cos(MaxSwingRadians) || glm::length(across) < 1e-4f) {
        return shift;
    }
    const Vec3 turned = std::cos(MaxSwingRadians) * from + std::sin(MaxSwingRadians) * glm::normalize(across);
    return turned * wantedLength - held;
}

/// The guard opens as far as the blow needs, and stays so until it is over: a hand that darted back in while the
/// fist or the forearm still passes would be hit by it.
Vec3 Widened(const Vec3& held, const Vec3& needed) {
    const float length = glm::length(needed);
    if (length <= 0.0f) {
        return held;
    }
    const Vec3 direction = needed / length;
    return held + std::max(0.0f, length - glm::dot(held, direction)) * direction;
}

/// How far the elbow must swing to keep the upper arm and the elbow clear: a hand's shift leaves them where they are.
Vec3 ElbowClearingShift(const BlowPath& path, const FighterParts& defender, Limb arm) {
    const Animator& animator = *defender.animator;
    const LimbBones bones = BonesOf(arm);
    const Transform& shoulder = *animator.Bone(bones.upper);
    const Transform& elbow = *animator.Bone(bones.middle);
    const Vec3 aside = (arm == Limb::LeftArm ? -1.0f : 1.0f) * defender.Model().Right();
    const float clearance = RadiusOf(defender, &shoulder) + Margin;
    Vec3 shift = path.Push(elbow.Position(), clearance, aside);
    for (const float share : {0.5f, 0.75f}) {
        const Vec3 push = path.Push(glm::mix(shoulder.Position(), elbow.Position(), share), clearance, aside) / share;
        if (glm::length(push) > glm::length(shift)) {
            shift = push;
        }
    }
    return shift;
}

} // namespace

void GuardOpening::Follow(const Strike* blow, const FighterParts& guard, float seconds) {
    FullBodyIk* ik = guard.ik.Get();
    if (ik == nullptr || !guard.animator) {
        return;
    }
    const std::optional<Limb> limb =
        blow != nullptr && blow->attacker.animator ? GetLimb(blow->Definition().attackingBodyPart) : std::nullopt;
    if (!limb) {
        _nearestGap.reset();
    }
    const bool arrived = limb && HasArrived(*blow);
    const bool uppercut = limb && IsArm(*limb) && blow->target == HitTarget::CenterJaw;
    const std::optional<BlowPath> path =
        limb ? std::optional<BlowPath>{PathOf(*blow, *limb, arrived, uppercut)} : std::nullopt;
    // Only a punch to the head keeps the side that the guard chose: it comes up or across in front of the gloves.
    // Under a body shot or a kick, the side kept can carry the hand on into the striker's own body.
    const bool keepsSide = limb && IsArm(*limb) && IsHead(blow->target);
    // Under a punch to the head, a hand is never sent out towards the striker: the uppercut rises under the guard,
    // and a glove cleared ahead of it ends in the striker's own shoulder. A knockout's falls are tuned from the guard
    // that it parts, and are left as they are.
    Vec3 toward{0.0f};
    if (keepsSide && blow->outcome != AttackOutcome::Knockout) {
        const Vec3 between = blow->attacker.Model().Position() - guard.Model().Position();
        const Vec3 level{between.x, 0.0f, between.z};
        if (glm::length(level) > 1e-4f) {
            toward = glm::normalize(level);
        }
    }
    // The lead uppercut rises up the middle, between the gloves and close in front of them: a glove only held back
    // from the striker stays in its way, and the fist and the forearm pass through it. So the guard is moved as far
    // across instead.
    const bool madeUp = uppercut && limb == Limb::LeftArm;
    // A punch to the body draws back past the guard that it parted, on the far side of the hand from the one that it
    // came in on: cleared from where the clip holds it, the hand would be swung round the arm to the other side. So on
    // its way back, a guard already clear as it is held is left there.
    const bool heldClears = arrived && IsArm(*limb) && !IsHead(blow->target);
    bool settled = true;
    for (const Limb arm : Arms) {
        const Vec3 side = keepsSide ? _held[arm] : Vec3{0.0f};
        _held[arm] = path ? Widened(_held[arm], ClearingShift(*path, guard, arm, side, toward, madeUp,
                                                              heldClears ? _held[arm] : Vec3{0.0f}))
                          : Vec3{0.0f};
        if (!path) {
            // The guard closes from where the hand is seen: a shift that grew past the arm's swing would otherwise
            // unwind unseen, and the hand would set off at full speed once it came within the swing.
            const Vec3 hand = guard.animator->Bone(BonesOf(arm).end)->Position();
            const Vec3 shoulder = guard.animator->Bone(BonesOf(arm).upper)->Position();
            _shift[arm] = KeptInSwing(hand, _shift[arm], shoulder);
        }
        _shift[arm] = SmoothDamp(_shift[arm], _held[arm], _velocity[arm], limb ? OpenSeconds : CloseSeconds,
                                 arrived ? MaxHandSpeedBack : MaxHandSpeed, seconds);
        _elbowHeld[arm] = path ? Widened(_elbowHeld[arm], ElbowClearingShift(*path, guard, arm)) : Vec3{0.0f};
        _elbowShift[arm] = SmoothDamp(_elbowShift[arm], _elbowHeld[arm], _elbowVelocity[arm],
                                      limb ? OpenSeconds : CloseSeconds, MaxElbowSpeed, seconds);
        settled &= !limb && glm::length(_shift[arm]) < Settled && glm::length(_elbowShift[arm]) < Settled;
    }
    if (settled) {
        Release(*ik);
        return;
    }
    _holding = true;
    for (const Limb arm : Arms) {
        IkEffector& hand = ik->GetEffector(EndEffectorOf(arm));
        const Vec3 shoulder = guard.animator->Bone(BonesOf(arm).upper)->Position();
        SetGoalPosition(hand, hand.bone->Position() + KeptInSwing(hand.bone->Position(), _shift[arm], shoulder), 1.0f);
        BendConstraint& bend = ik->GetBend(arm);
        if (bend.goal && glm::length(_elbowShift[arm]) >= Settled) {
            bend.goal->SetPosition(bend.middleBone->Position() + _elbowShift[arm]);
            bend.weight = 1.0f;
        } else {
            bend.weight = 0.0f;
        }
    }
}

bool GuardOpening::HasArrived(const Strike& blow) {
    const float gap = glm::distance(blow.StrikePoint(), blow.ContactPoint());
    _nearestGap = std::min(_nearestGap.value_or(gap), gap);
    return *_nearestGap < Reached && gap > *_nearestGap + TurnedBack;
}

void GuardOpening::Release(FullBodyIk& ik) {
    if (!std::exchange(_holding, false)) {
        return;
    }
    for (const Limb arm : Arms) {
        ik.GetEffector(EndEffectorOf(arm)).positionWeight = 0.0f;
        ik.GetBend(arm).weight = 0.0f;
        _shift[arm] = _velocity[arm] = _held[arm] = Vec3{0.0f};
        _elbowShift[arm] = _elbowVelocity[arm] = _elbowHeld[arm] = Vec3{0.0f};
    }
}

} // namespace Varkos::Fighter
