#include "presentation/fighter/strike/strike_limb_ik.h"

#include "platform/animation/animator.h"
#include "platform/animation/ik/two_bone_ik.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/fighter_foot_ik_utility.h"
#include "presentation/fighter/anatomy/ik_goals.h"
#include "presentation/fighter/strike/standing_knockout.h"

#include <algorithm>
#include <cmath>

namespace Varkos::Fighter {
namespace {

/// A blow that meets a block or a short opponent early should still be thrown at full length.
constexpr float MakeRoomWeight = 0.7f;
/// A blow sweeps in and out of reach at speed, and the trunk that follows it must set off gradually.
constexpr float TrunkGiveSoftness = 0.05f; ///< Metres.
/// A kicking leg straightens far faster than an arm, so the hips must start to follow it well before full stretch, or
/// the whole body leaps after the foot in the frame before it lands.
constexpr float KickTrunkGiveSoftness = 0.2f; ///< Metres.
/// How much of a knockout's shortfall of reach the fist's last push carries the trunk over, as it does within reach:
/// enough to keep the push that the fall is tuned to, too little to leap.
constexpr float KnockoutCarry = 0.02f; ///< Metres.
/// The share of the wind-up, from the start of the aim, that a blocked blow spends aimed at its target before it turns
/// onto the rising block.
constexpr float BlockTurnShare = 0.3f;
/// The share of a knockout punch's release for which the fist keeps the lift that carried it to a taller man's head.
constexpr float KnockoutLiftHold = 0.2f;
/// The share of a knockout punch's release by which the fist has taken on its strike's knockout release.
constexpr float KnockoutReleaseShare = 0.3f;
/// The share of the aim's way to the blow by which a knockout punch's other hand is held off the other man's guard.
constexpr float OtherHandSetInShare = 0.6f;

void Shift(IkEffector& effector, const Vec3& offset, float weight) {
    SetGoalPosition(effector, effector.bone->Position() + offset, weight);
}

void BendToward(BendConstraint& bend, const Vec3& point, float weight) {
    if (bend.goal) {
        bend.goal->SetPosition(point);
        bend.weight = weight;
    }
}

/// A kick aimed lower than its clip sets off while its toes still push off the floor, and a goal that drew the foot
/// down towards the target then would press them into the canvas: the goal takes them no lower than they stood.
void KeepToesAboveFloor(IkEffector& effector, float toesHeight, float floorHeight) {
    const float weight = effector.positionWeight;
    if (weight <= 0.0f) {
        return;
    }
    const float lowest = effector.bone->Position().y - std::max(0.0f, toesHeight - floorHeight) / weight;
    if (effector.position.y < lowest) {
        SetGoalPosition(effector, {effector.position.x, lowest, effector.position.z}, weight);
    }
}

/// The clip's pose at the blow. On another layer, the clip is only a part of the pose.
std::optional<BodyPose> ClipContactPose(const Strike& strike) {
    const AnimationClip* clip = strike.attack.clip;
    if (clip == nullptr || strike.Definition().layer != AttackLayer::FullBody) {
        return std::nullopt;
    }
    const ClipActors actors = ClipActors::Alone(strike.attacker.animator->GetSkeleton());
    return clip->Sample(strike.Definition().contactTime * clip->Length(), actors);
}

std::optional<Vec3> ClipContactPoint(const Strike& strike, const std::optional<BodyPose>& pose) {
    const std::optional<HumanBone> bone = GetStrikeBone(strike.Definition().attackingBodyPart);
    if (!pose || !bone) {
        return std::nullopt;
    }
    return (*pose)[*bone].ToModel(strike.LocalStrikePoint());
}

/// The arm of a punch that lands with the fist, which is steered by its hand.
std::optional<Limb> PunchingArm(const Strike& strike) {
    const AttackingBodyPart part = strike.Definition().attackingBodyPart;
    const std::optional<Limb> limb = GetLimb(part);
    if (!limb || !IsArm(*limb) || GetStrikeBone(part) != BonesOf(*limb).end) {
        return std::nullopt;
    }
    return limb;
}

/// Where the clip's hand must be for its fist to be on the contact point, from the shoulder, less the contact point.
std::optional<Vec3> ClipShoulderFromHandGoal(const Strike& strike, const std::optional<BodyPose>& pose,
                                             const std::optional<Vec3>& contactPoint) {
    const std::optional<Limb> arm = PunchingArm(strike);
    if (!pose || !arm || !contactPoint) {
        return std::nullopt;
    }
    const LimbBones bones = BonesOf(*arm);
    return (*pose)[bones.upper].position + (*contactPoint - (*pose)[bones.end].position);
}

} // namespace

StrikeLimbIk::StrikeLimbIk(const Strike& strike) : _strike(strike) {
    const std::optional<BodyPose> pose = ClipContactPose(strike);
    _clipContactPoint = ClipContactPoint(strike, pose);
    _clipShoulder = ClipShoulderFromHandGoal(strike, pose, _clipContactPoint);
}

void StrikeLimbIk::Aim(float normalizedTime) const {
    const AttackDefinition& definition = _strike.Definition();
    const float weight = definition.EvaluateIK(normalizedTime);
    const std::optional<Limb> limb = GetLimb(definition.attackingBodyPart);
    if (limb && GetStrikeBone(definition.attackingBodyPart) == BonesOf(*limb).middle) {
        AimMiddleJoint(*limb, SteeringPoint(normalizedTime), weight);
        return;
    }
    if (limb) {
        BendConstraint& bend = _strike.attacker.ik->GetBend(*limb);
        BendToward(bend, bend.middleBone->Position(), weight * definition.bendPlane.Weight());
        const Vec3& elbow = definition.hitReaction.knockoutElbow;
        if (_strike.outcome == AttackOutcome::Knockout && elbow != Vec3{0.0f} && PunchingArm(_strike)) {
            // The forearm of a knockout punch turns about its fist around the kept guard's glove beside the chin.
            const Vec3 offset = _strike.attacker.Model().Rotation() * (elbow * _strike.pairScale);
            BendToward(bend, bend.middleBone->Position() + offset, weight);
        }
    }
    AimEnd(SteeringPoint(normalizedTime), normalizedTime, weight);
    // A body shot's knockout keeps the fist's whole carry: aimed low, it falls short by little, and the fold that it
    // starts is tuned to that push.
    const bool keepsCarry = _strike.outcome == AttackOutcome::Knockout && KnockoutFallOf(definition.target).feetHeld;
    if (limb && _clipShoulder && !keepsCarry) {
        RiseIntoReach(*limb, weight);
    }
    if (limb && PunchingArm(_strike)) {
        HoldOtherHandClear(*limb, normalizedTime);
    }
}

// A bigger man's guard hand comes down on a smaller man's glove as he steps in, which the guard would part from for
// a blow that only hurts. A knockout keeps that guard, so a strike marked for it holds its other hand off the glove
// instead, eased in on the way to the blow and out with the aim.
void StrikeLimbIk::HoldOtherHandClear(Limb punching, float normalizedTime) const {
    const AttackDefinition& definition = _strike.Definition();
    const Vec3& shift = definition.hitReaction.knockoutOtherHand;
    if (_strike.outcome != AttackOutcome::Knockout || shift == Vec3{0.0f}) {
        return;
    }
    const float heldFrom = std::lerp(definition.ikStart, definition.contactTime, OtherHandSetInShare);
    const float weight = normalizedTime <= definition.contactTime
                             ? SmoothStep(InverseLerp(definition.ikStart, heldFrom, normalizedTime))
                             : SmoothStep(InverseLerp(definition.ikEnd, definition.contactTime, normalizedTime));
    const Limb arm = punching == Limb::LeftArm ? Limb::RightArm : Limb::LeftArm;
    FullBodyIk& ik = *_strike.attacker.ik;
    const Vec3 offset = _strike.attacker.Model().Rotation() * (shift * _strike.pairScale);
    IkEffector& hand = ik.GetEffector(EndEffectorOf(arm));
    SetGoalPosition(hand, hand.bone->Position() + offset, weight);
    // The elbow goes along, so that the arm keeps its bend.
    BendConstraint& bend = ik.GetBend(arm);
    BendToward(bend, bend.middleBone->Position() + offset, weight);
}

// A target beyond the arm's reach at the blow, such as a taller man's head, makes the solver carry the trunk after the
// fist. Left to the fist alone, that carry comes in the last frames of the punch, a leap of the whole body. So the
// trunk rises and leans in with the aim instead, by what the clip's shoulder would fall short at the blow, and settles
// back as the aim lets go. A knockout's fall is tuned to the push of the fist as it lands, which the carry of the trunk
// in the last frames is a part of: a knockout leaves the last few centimetres of the shortfall to that carry, as much
// as a blow just within reach has, and rises into the rest.
void StrikeLimbIk::RiseIntoReach(Limb arm, float weight) const {
    const Transform& model = _strike.attacker.Model();
    const Vec3 toTarget = model.InverseTransformPoint(_strike.ContactPoint()) - *_clipShoulder;
    const float carried = _strike.outcome == AttackOutcome::Knockout ? KnockoutCarry : 0.0f;
    const float shortfall =
        glm::length(toTarget) - FirmReachOf(_strike.attacker.animator->GetSkeleton(), arm) - carried;
    IkEffector& body = _strike.attacker.ik->GetEffector(Effector::Body);
    if (shortfall <= 0.0f || weight <= 0.0f) {
        body.positionWeight = 0.0f;
        return;
    }
    const Vec3 hips = model.InverseTransformPoint(body.bone->Position());
    SetGoalPosition(body, model.TransformPoint(hips + shortfall * glm::normalize(toTarget)), weight);
}

// Pulling straight at the target would drag the limb out of its wind-up and rob the blow of its snap. So the path of
// the clip is only shifted by what it would miss by.
Vec3 StrikeLimbIk::SteeringPoint(float normalizedTime) const {
    if (!_clipContactPoint) {
        return GoalPoint(normalizedTime);
    }
    const Vec3 alongPath = _strike.StrikePoint() - _strike.attacker.Model().TransformPoint(*_clipContactPoint);
    return GoalPoint(normalizedTime) + alongPath;
}

// A block rises to meet the blow while the blow is still wound up, and its point sweeps far and fast: a fist steered
// after it from the start of the aim would fling the folded arm about. So the wind-up steers at the target the blow
// was thrown at, and turns onto the block only later in it.
Vec3 StrikeLimbIk::GoalPoint(float normalizedTime) const {
    const AttackDefinition& definition = _strike.Definition();
    if (!_strike.blockContact.IsValid() || !_clipShoulder) {
        return _strike.ContactPoint();
    }
    const float turnStart = std::lerp(definition.ikStart, definition.contactTime, BlockTurnShare);
    const float turn = normalizedTime >= definition.contactTime
                           ? 1.0f
                           : SmoothStep(InverseLerp(turnStart, definition.contactTime, normalizedTime));
    return glm::mix(_strike.aimPoint, _strike.ContactPoint(), turn);
}

// A punch that knocks a man out leaves his guard hanging where it stood, just under the fist that it lifted to his
// head: let down as it is drawn back, the fist would come back through his gloves. So it holds its lift for a while
// and lets it down only in the last of the release, still by the aim's end. A body shot's fall folds over the fist,
// and keeps the plain release. A miss leaves the guard where it stood too, and the strikes that say so hold the lift
// as well: those whose fist comes down or across in front of the gloves on its way back.
float StrikeLimbIk::LiftHeldOverTheGuard(float lift, float normalizedTime, float weight) const {
    const AttackDefinition& definition = _strike.Definition();
    const bool holds = _strike.outcome == AttackOutcome::Knockout ||
                       (_strike.outcome == AttackOutcome::Miss && definition.missHoldsLift);
    if (!holds || KnockoutFallOf(definition.target).feetHeld || !_clipShoulder || lift <= 0.0f || weight <= 0.0f ||
        normalizedTime <= definition.contactTime) {
        return 1.0f;
    }
    const float holdEnd = std::lerp(definition.contactTime, definition.ikEnd, KnockoutLiftHold);
    const float held = SmoothStep(InverseLerp(definition.ikEnd, holdEnd, normalizedTime));
    return std::max(1.0f, held / weight);
}

// A knockout leaves his guard where the blow met it, and the fall from it drops his limp gloves through the space that
// the fist draws back through, a little after it has landed. A strike whose fall does so takes its fist on another
// way back, set in its knockout release: under the gloves, or back out of their way before they come down. It sets
// in over the first of the release and fades out with the aim.
Vec3 StrikeLimbIk::KnockoutRelease(float normalizedTime) const {
    const AttackDefinition& definition = _strike.Definition();
    const Vec3 release =
        definition.hitReaction.knockoutRelease + definition.hitReaction.smallerManRelease * _strike.smallerManShare;
    if (_strike.outcome != AttackOutcome::Knockout || release == Vec3{0.0f} || !PunchingArm(_strike) ||
        normalizedTime <= definition.contactTime) {
        return Vec3{0.0f};
    }
    const float setIn = std::lerp(definition.contactTime, definition.ikEnd, KnockoutReleaseShare);
    const float share = SmoothStep(InverseLerp(definition.contactTime, setIn, normalizedTime));
    return _strike.attacker.Model().Rotation() * (release * (_strike.pairScale * share));
}

// The same kept guard stands in the way of some punches on their way in. Such a strike bows its fist's way out around
// it, by its knockout approach at the middle of the aim, and lands where it would have.
Vec3 StrikeLimbIk::KnockoutApproach(float normalizedTime) const {
    const AttackDefinition& definition = _strike.Definition();
    const Vec3 approach =
        definition.hitReaction.knockoutApproach + definition.hitReaction.smallerManApproach * _strike.smallerManShare;
    if (_strike.outcome != AttackOutcome::Knockout || approach == Vec3{0.0f} || !PunchingArm(_strike) ||
        normalizedTime >= definition.contactTime) {
        return Vec3{0.0f};
    }
    const float along = InverseLerp(definition.ikStart, definition.contactTime, normalizedTime);
    const float bow = 4.0f * along * (1.0f - along);
    return _strike.attacker.Model().Rotation() * (approach * (_strike.pairScale * bow));
}

// An elbow or a knee has no effector of its own: the whole limb shifts, bent toward the point.
void StrikeLimbIk::AimMiddleJoint(Limb limb, const Vec3& point, float weight) const {
    FullBodyIk& ik = *_strike.attacker.ik;
    const Vec3 offset = point - _strike.StrikePoint();
    BendToward(ik.GetBend(limb), point, weight);
    Shift(ik.GetEffector(ProximalEffectorOf(limb)), offset, weight);
    Shift(ik.GetEffector(EndEffectorOf(limb)), offset, weight);
}

void StrikeLimbIk::AimEnd(const Vec3& point, float normalizedTime, float weight) const {
    const AttackDefinition& definition = _strike.Definition();
    const AttackingBodyPart part = definition.attackingBodyPart;
    IkEffector& effector = _strike.attacker.ik->GetEffector(EffectorOf(part));
    effector.makeRoomWeight = MakeRoomWeight;
    effector.trunkGiveSoftness = FighterFootIKUtility::IsFoot(part) ? KickTrunkGiveSoftness : TrunkGiveSoftness;
    const float maxCorrection = definition.maxIKCorrection * _strike.pairScale;
    if (FighterFootIKUtility::IsFoot(part) && definition.footIK.Enabled()) {
        FighterFootIKUtility::Apply(effector, *_strike.attacker.animator, part, point, weight, maxCorrection,
                                    definition.footIK);
        const HumanBone toes = part == AttackingBodyPart::LeftFoot ? HumanBone::LeftToes : HumanBone::RightToes;
        if (const Transform* bone = _strike.attacker.animator->Bone(toes)) {
            const float height = bone->Position().y;
            _toesFloorHeight = std::min(_toesFloorHeight.value_or(height), height);
            KeepToesAboveFloor(effector, height, *_toesFloorHeight);
        }
        return;
    }
    Vec3 offset = ClampLength(point - _strike.StrikePoint(), maxCorrection);
    offset.y *= LiftHeldOverTheGuard(offset.y, normalizedTime, weight);
    offset += KnockoutApproach(normalizedTime) + KnockoutRelease(normalizedTime);
    Shift(effector, offset, weight);
    if (part != AttackingBodyPart::Head) {
        // Were the hand or foot to turn with its limb, its tip would leave the point.
        SetGoalRotation(effector, effector.bone->Rotation(), weight);
    }
}

void SnapIKTargets(FullBodyIk& ik) {
    for (const Limb limb : AllLimbs) {
        if (IkEffector& end = ik.GetEffector(EndEffectorOf(limb)); end.target) {
            end.target->SetPosition(end.bone->Position());
            end.target->SetRotation(end.bone->Rotation());
        }
    }
}

} // namespace Varkos::Fighter
