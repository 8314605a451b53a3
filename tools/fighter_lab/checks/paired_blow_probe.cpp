/*
 * Gathers the blows that a fighter's sessions raise and measures how far each lands from its hit
 * point. The event handlers only queue a blow. Observe measures the queue later, once the frame's
 * pose is in place, so it must be called every frame.
 */
#include "fighter_lab/checks/paired_blow_probe.h"

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "presentation/fighter/anatomy/fighter_foot_ik_utility.h"
#include "presentation/fighter/paired/paired_rules.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <algorithm>

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;

const FighterParts& PartsOf(const Component& fighter) {
    return fighter.GetObject().GetComponent<FighterAttackController>()->Parts();
}

Vec3 StrikePoint(const Animator& animator, AttackingBodyPart part) {
    const Transform& bone = *FindStrikeBone(animator, part);
    // A foot strikes with its instep, taken as halfway between the strike bone and the toes.
    if (FighterFootIKUtility::IsFoot(part)) {
        return 0.5f * (bone.Position() + animator.Bone(ToesOf(*GetLimb(part)))->Position());
    }
    return bone.TransformPoint(LocalStrikePoint(bone, part));
}

float GapOf(const PairedImpactContext& blow) {
    return glm::distance(StrikePoint(*PartsOf(*blow.source).animator, blow.impact.attackingBodyPart),
                         PartsOf(*blow.target).GetHitPoint(blow.impact.target, blow.impact.targetLocalOffset));
}

// A submission event is turned into the last impact of the active profile. This happens while the
// event is handled, as it needs the session's profile, and the profile must list at least one
// impact.
PairedImpactContext DecidingBlow(const PairedSubmissionContext& submission) {
    const FighterPairedInteractionProfile& profile = *submission.source->ActiveProfile();
    const PairedImpactIndex last = PairedRules::FindLastImpact(profile).value();
    return {submission.source, submission.target, profile.phases[last.phase].impacts[last.impact]};
}

} // namespace

// Both handlers hold `this`, so the probe must stay at its address while it listens.
PairedBlowProbe::PairedBlowProbe(FighterPairedInteractionController& fighter) {
    _listening += fighter.PairedImpactOccurred.Subscribe(
        [this](const PairedImpactContext& blow) { _unmeasured.push_back(blow); });
    _listening += fighter.PairedSubmissionOccurred.Subscribe(
        [this](const PairedSubmissionContext& submission) { _unmeasured.push_back(DecidingBlow(submission)); });
}

void PairedBlowProbe::Observe() {
    for (const PairedImpactContext& blow : _unmeasured) {
        _widestGap = std::max(_widestGap, GapOf(blow));
        ++_count;
    }
    // Emptied so that each blow is counted and measured once.
    _unmeasured.clear();
}

} // namespace Kestrava::Lab
