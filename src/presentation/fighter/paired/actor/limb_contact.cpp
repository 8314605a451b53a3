/*
 * Turns one contact into goals on the fighter's full-body IK for the current frame. A contact
 * takes one of three ways: it bends a guided elbow or knee, hands a foot to the foot utility, or
 * shifts the bone behind the effector by the part's distance from its target. Bending is worked
 * out by plain geometry on five world points, which touches no component. The guided bend reads
 * the goal that the hand's or foot's effector already has, so that goal must be set earlier in the
 * frame. The fighter must have a FullBodyIk.
 */
#include "presentation/fighter/paired/actor/limb_contact.h"

#include "platform/animation/ik/full_body_ik.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/anatomy/fighter_foot_ik_utility.h"
#include "presentation/fighter/anatomy/ik_goals.h"
#include "presentation/fighter/paired/actor/paired_fighter.h"

#include <algorithm>
#include <cmath>

namespace Varkos::Fighter {

namespace {

constexpr float Tiny = 1e-4f;           ///< Metres.
constexpr float NoDirection = 1e-3f;    ///< Metres.
constexpr float LeastBendLever = 0.05f; ///< Metres; keeps the goal off the line of a straight limb.

/// Where the effector's bone will be. A target object counts only while it has weight: it is stale otherwise.
Vec3 GoalOf(const IkEffector& effector) {
    if (effector.positionWeight <= 0.0f) {
        return effector.bone->Position();
    }
    return effector.target ? effector.target->Position() : effector.position;
}

bool IsElbowOrKnee(AttackingBodyPart part) {
    using enum AttackingBodyPart;
    return part == LeftElbow || part == RightElbow || part == LeftKnee || part == RightKnee;
}

// Other parts than elbows and knees have no bend to guide, so for them a guided contact leaves the
// IK as it was.
void GuideBend(PairedFighter& fighter, const LimbContact& pull, const IkEffector& effector) {
    if (!IsElbowOrKnee(pull.contact.effector)) {
        return;
    }
    const Limb limb = *GetLimb(pull.contact.effector);
    BendConstraint& bend = fighter.Ik()->GetBend(limb);
    const auto goal = BendGuide{.start = fighter.GetAnimator().Bone(BonesOf(limb).upper)->Position(),
                                .joint = fighter.PositionOf(pull.contact.effector),
                                .end = effector.bone->Position(),
                                .endGoal = GoalOf(effector),
                                .guide = pull.target.position}
                          .Run();
    // When no direction can be found, the bend keeps the goal and weight it had before.
    if (goal && bend.goal) {
        bend.goal->SetPosition(*goal);
        bend.weight = pull.weight;
    }
}

/// Moves the hand, the foot or the whole body by as much as brings the part onto the target.
void ShiftEffector(const PairedFighter& fighter, const LimbContact& pull, IkEffector& effector) {
    // The shift is measured at the striking part but added to the effector's bone, which may be
    // another one. With the part at x = 1.0, the target at 1.3, a limit of 0.2 and the bone at
    // 0.9, the goal becomes 1.1.
    Vec3 shift = pull.target.position - fighter.PositionOf(pull.contact.effector);
    if (pull.maxCorrection > 0.0f) {
        shift = ClampLength(shift, pull.maxCorrection);
    }
    SetGoalPosition(effector, effector.bone->Position() + shift, pull.weight);
    if (pull.contact.correctRotation) {
        SetGoalRotation(effector, pull.target.rotation, pull.weight);
    }
}

} // namespace

void LimbContact::Apply(PairedFighter& fighter) const {
    IkEffector& effector = fighter.Ik()->GetEffector(EffectorOf(contact.effector));
    if (contact.guideLimb) {
        GuideBend(fighter, *this, effector);
    } else if (FighterFootIKUtility::IsFoot(contact.effector) && contact.footIK.Enabled()) {
        FighterFootIKUtility::Apply(effector, fighter.GetAnimator(), contact.effector, target.position, weight,
                                    maxCorrection, contact.footIK);
    } else {
        ShiftEffector(fighter, *this, effector);
    }
}

std::optional<Vec3> BendGuide::Run() const {
    const float upper = glm::distance(start, joint);
    const float lower = glm::distance(joint, end);
    const float reach = glm::distance(start, endGoal);
    // Past this check no division below is by zero, and the lower bound of the clamp for `span`
    // stays under the upper one.
    if (std::min({upper, lower, reach}) <= Tiny) {
        return std::nullopt;
    }
    // The joint can be anywhere on a circle about the limb's line.
    const Vec3 axis = (endGoal - start) / reach;
    // Two bones of 0.3 and 0.25 cannot span 0.7, so the span becomes 0.5499, just short of
    // straight. The circle's radius then comes out near 0.005 and is raised to the least lever.
    const float span = std::clamp(reach, std::abs(upper - lower) + Tiny, upper + lower - Tiny);
    // Law of cosines: bones of 0.3 and 0.4 over a span of 0.5 put the centre 0.18 along the line
    // and give a radius of 0.24.
    const float along = (upper * upper - lower * lower + span * span) / (2.0f * span);
    const Vec3 centre = start + axis * along;
    const float radius = std::max(std::sqrt(std::max(upper * upper - along * along, 0.0f)), LeastBendLever);

    // The guide decides the side of the bend. If it lies on the limb's line it points to no side,
    // and the joint's present side is kept.
    for (const Vec3& towards : {guide, joint}) {
        if (const Vec3 outward = ProjectOnPlane(towards - centre, axis); glm::length(outward) > NoDirection) {
            return centre + glm::normalize(outward) * radius;
        }
    }
    return std::nullopt;
}

} // namespace Varkos::Fighter
