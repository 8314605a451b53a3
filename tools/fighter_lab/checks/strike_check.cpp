/*
 * Plays one strike per case, for every pair of sizes, attack index and outcome, and condenses what
 * was measured into a report. A case subscribes to the impact event before it orders the attack,
 * then steps the run until the fighters are ready again, and after a knockout until the body lies
 * still. Failed expectations and recorded gaps gather in the CaseRun until Finish turns them into
 * the report.
 */
#include "fighter_lab/checks/strike_check.h"

#include "fighter_lab/checks/limb_contact.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/fighter/strike/fighter_attack_id.h"

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;

constexpr double LongestStrike = 3.0;
constexpr double LongestFall = 4.0;
constexpr float HighestFallenHead = 0.45f; ///< Metres; any higher, and he is sitting or kneeling.
constexpr double Aftermath = 0.3;
constexpr float WidestContactGap = 0.05f;

/// Measured to the defender as he is drawn now, not to the frozen point that the strike aims at.
float ContactGap(const Strike& strike) {
    // A blocked strike is measured to the anchor of the block contact, any other to the target
    // point on the defender.
    const bool blocked = strike.outcome == AttackOutcome::Block;
    const Vec3 target = blocked ? strike.blockContact.anchor->Position() : strike.TargetPoint(Vec3{0.0f});
    return glm::distance(strike.StrikePoint(), target);
}

/// The blow meets its target with the striking limb, and a block with the guard.
void AllowStrikeContact(CaseRun& run, const FighterAttackController& attacker, AttackOutcome outcome) {
    // The strike is looked up again at each query, because there is none before the attack starts;
    // without one, no contact is meant.
    run.Probe().SetMeantContact([&attacker, outcome](HumanBone striking, HumanBone struck) {
        const Strike* strike = attacker.CurrentStrike();
        return strike != nullptr && IsStruck(striking, GetLimb(strike->Definition().attackingBodyPart), struck,
                                             strike->target, outcome == AttackOutcome::Block);
    });
}

CaseReport CheckStrike(int index, AttackOutcome outcome, const SparringSizes& sizes) {
    CaseRun run{fmt::format("strike {} {} {}", index, EnumName(outcome), NameOf(sizes)), sizes};
    FighterAttackController& attacker = run.Fighters().Left();
    const FighterAttackController& defender = run.Fighters().Right();
    const bool knockout = outcome == AttackOutcome::Knockout;
    AllowStrikeContact(run, attacker, outcome);

    int impacts = 0;
    double impactTime = 0.0;
    // The handler reads the current strike, so the impact must be raised while the strike still
    // runs.
    const Subscription counting = attacker.AttackImpactOccurred.Subscribe([&] {
        ++impacts;
        impactTime = run.Seconds();
        run.RecordContactGap(ContactGap(*attacker.CurrentStrike()), WidestContactGap);
    });

    attacker.PlayAttackByArrayIndex(index, outcome);
    run.Expect(!attacker.CanAttack(), "the strike did not start");
    // A knocked-out defender is not waited for here; his fall has its own wait below.
    run.RunUntil([&] { return attacker.CanAttack() && (knockout || defender.CanAttack()); }, LongestStrike,
                 "the strike did not end in time");
    run.MarkEnd();
    if (knockout) {
        // The limit is counted on the run's clock from the impact: a blow that lands at 0.4 s
        // gives the body until 4.4 s.
        run.RunUntil([&] { return defender.Parts().puppet->IsAtRest(); }, impactTime + LongestFall,
                     "the body did not come to rest in time");
        run.Expect(defender.Parts().GetHitPoint(HitTarget::Neck, Vec3{0.0f}).y <= HighestFallenHead,
                   "the body did not fall flat");
    }
    run.RunOn(Aftermath);
    if (knockout) {
        run.RecordRest(defender);
    }
    // Counted only after the aftermath, so that a late second impact fails the case too.
    run.Expect(impacts == (IsMissing(outcome) ? 0 : 1), fmt::format("{} impacts were raised", impacts));
    return run.Finish();
}

} // namespace

void CheckStrikes(const std::optional<SparringSizes>& only, const std::function<void(const CaseReport&)>& report) {
    using enum AttackOutcome;
    for (const SparringSizes& sizes : CheckedSizes(only)) {
        for (int index = 0; index < FighterAttackIdCount; ++index) {
            for (const AttackOutcome outcome : {Hit, Block, Miss, Knockout, Evade}) {
                report(CheckStrike(index, outcome, sizes));
            }
        }
    }
}

} // namespace Kestrava::Lab
