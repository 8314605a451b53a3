/*
 * Plays a grappling turn: a takedown and, if it lands, a struggle on the ground. Each round there
 * first tests whether the top fighter keeps control. If he does, he strikes and may try a
 * submission; if not, the bottom fighter hits back and both get up. Stamina, health and score
 * change as the rounds go, and later tests read them, so the steps can't be reordered freely.
 */
#include "fight/bout/exchange.h"
#include "fight/bout/odds.h"
#include <array>

namespace Kestrava::Fight {

using namespace Core::GameConfig;
using Core::FinishType;

namespace {

constexpr std::array<std::string_view, 3> SubmissionVariants{"ArmBar", "Strangle", "HeadSmash"};
constexpr std::string_view Scramble = "scramble";
/// A strike from the bottom, against one from the top.
constexpr double CounterDamageShare = 0.5;

/// Alternates from one exchange to the next, and between the fighters.
bool TakesFirstVariant(const Exchange& exchange) {
    // In exchange 1 an acting player gets (1 + 1) % 2 = 0 and so the first variant, and an acting
    // enemy gets the second. In exchange 2 it is the other way round.
    return (exchange.number + (exchange.actor.isPlayer ? 1 : 0)) % 2 == 0;
}

FightBeatOutcome BlowOutcome(bool knockout) {
    return knockout ? FightBeatOutcome::Knockdown : FightBeatOutcome::Hit;
}

bool TryTakedown(Exchange& exchange) {
    SimFighter& actor = exchange.actor;
    SimFighter& defender = exchange.defender;
    // Paid before the test, so the cost already weakens this very attempt, and it is paid even if
    // the takedown is stuffed.
    actor.SpendStamina(FightSimulationGrappleStaminaWeight);
    const double defence =
        defender.profile.wrestling + FightSimulationGrappleConditioningDefenseShare * defender.profile.conditioning;
    const bool succeeds = exchange.Succeeds(actor.profile.wrestling * actor.StaminaFactor(), defence);
    // One of the two earns points either way. They are given before the beat is recorded, so that
    // it shows them.
    if (succeeds)
        actor.judgeScore += FightSimulationDecisionTakedownScore;
    else
        defender.judgeScore += FightSimulationDecisionTakedownDefenseScore;
    exchange.Record(actor, FightBeatKind::Takedown, TakesFirstVariant(exchange) ? "double" : "single",
                    succeeds ? FightBeatOutcome::Success : FightBeatOutcome::Stuffed);
    return succeeds;
}

/// What follows a takedown, until a finish or both are back on their feet.
class GroundFight {
public:
    explicit GroundFight(Exchange& exchange) : _exchange(exchange), _top(exchange.actor), _bottom(exchange.defender) {}

    std::optional<Finish> Play() {
        // The first round is no follow-up and needs no draw, hence `<=`: a limit of 2 allows three
        // rounds.
        for (int followUps = 0; followUps <= FightSimulationMaxFollowUpActions; ++followUps) {
            if (followUps > 0 && !TryFollowUp())
                break;
            // Worked out anew in each round, because a follow-up costs the top fighter stamina.
            // The bottom fighter's tiredness does not lower his resistance.
            const double control = Grip(_top) + _top.profile.wrestling * _top.StaminaFactor();
            const double resistance = _bottom.profile.wrestling + Grip(_bottom);
            if (!_exchange.Succeeds(control, resistance))
                return Escape();
            // Control 12 against resistance 8 gives a pressure of 4 / 20 = 0.2. A weaker fighter
            // who kept control by luck gets 0, so his damage is not cut below the base.
            if (const auto finish = WorkFromTop(std::max(0.0, Lead(control, resistance))))
                return finish;
        }
        // Reached when the follow-ups run out or the top fighter stops; after an escape, `Escape`
        // has recorded the getting up itself.
        GetUp(TakesFirstVariant(_exchange) ? "wall walk" : Scramble);
        return std::nullopt;
    }

private:
    static double Grip(const SimFighter& fighter) {
        return FightSimulationGrappleControlConditioningShare * fighter.profile.conditioning;
    }

    bool TryFollowUp() {
        if (!_exchange.SeriesContinues())
            return false;
        _top.SpendStamina(FightSimulationGrappleFollowUpStaminaWeight);
        // Stays set for the rest of the ground fight. It scales the damage and opens one more way
        // to a submission.
        _isFollowUp = true;
        return true;
    }

    /// The bottom fighter strikes his way out.
    std::optional<Finish> Escape() {
        _bottom.judgeScore += FightSimulationDecisionEscapeScore;
        const double damage = _bottom.profile.Norm() * FightSimulationGroundDamageFactor * CounterDamageShare;
        // The roles are swapped here, so the fighter whose turn it is can be knocked out in it.
        const bool knockout = _exchange.LandBlow(_bottom, _top, damage);
        _exchange.Record(_bottom, FightBeatKind::GroundCounter, "bottom counter", BlowOutcome(knockout));
        if (knockout)
            return Finish{_bottom.isPlayer, FinishType::KO};
        GetUp(Scramble);
        return std::nullopt;
    }

    std::optional<Finish> WorkFromTop(double pressure) {
        _top.judgeScore += FightSimulationDecisionGroundControlScore;
        const double scale = _isFollowUp ? FightSimulationGrappleFollowUpDamageShare : 1;
        // A pressure of 0.2 makes the blow 1.2 times as strong.
        const double damage = FightSimulationGroundDamageFactor * (1 + pressure) * _top.profile.Norm() * scale;
        const bool knockout = _exchange.LandBlow(_top, _bottom, damage);
        _exchange.Record(_top, FightBeatKind::GroundStrike, "top double", BlowOutcome(knockout));
        // Tried before the knockout is looked at, so a blow that has already ended the fight can
        // still be reported as a submission.
        if (TrySubmission(pressure))
            return Finish{_top.isPlayer, FinishType::Submission};
        if (knockout)
            return Finish{_top.isPlayer, FinishType::KO};
        return std::nullopt;
    }

    /// There is one attempt to a takedown.
    bool TrySubmission(double pressure) {
        const bool attempts = _top.finishing.canFinish && !_submissionAttempted && CanAttemptSubmission(pressure);
        // Set whether or not the attempt succeeds, so a failed one isn't repeated in a later
        // round.
        _submissionAttempted |= attempts;
        // Drawn even when there is no attempt, so each round that gets here uses the same number
        // of draws for this step.
        const double draw = _exchange.rng.NextDouble();
        if (!attempts || draw >= SubmissionChance(pressure))
            return false;
        // Emptied before the beat is recorded, so that it shows the loser without health.
        _bottom.hp = 0;
        // In exchange 4 a player on top gets 4 % 3 = 1, "Strangle", and an enemy 5 % 3 = 2,
        // "HeadSmash".
        const std::size_t variant = (_exchange.number + (_top.isPlayer ? 0 : 1)) % SubmissionVariants.size();
        _exchange.Record(_top, FightBeatKind::Submission, SubmissionVariants[variant], FightBeatOutcome::Finished);
        return true;
    }

    /// The bottom fighter must be outmatched, hurt or tired.
    bool CanAttemptSubmission(double pressure) const {
        const bool outwrestled =
            Lead(_top.profile.wrestling, _bottom.profile.wrestling) >= FightSimulationSubmissionFollowUpPressureMin;
        // One of these is enough. Better wrestling by itself counts only in a follow-up.
        return pressure >= FightSimulationSubmissionPressureMin ||
               1 - _bottom.HpShare() >= FightSimulationSubmissionHpPressureMin ||
               1 - _bottom.StaminaShare() >= FightSimulationSubmissionStaminaPressureMin ||
               (_isFollowUp && outwrestled);
    }

    double SubmissionChance(double pressure) const {
        const double base = FightSimulationSubmissionBaseChance + FightSimulationSubmissionStatWeight * pressure +
                            FightSimulationSubmissionDamagePressureWeight * (1 - _bottom.HpShare()) +
                            FightSimulationSubmissionExhaustionWeight * (1 - _bottom.StaminaShare());
        // Not clamped; the multipliers scale the whole sum, so a power multiplier of 0 leaves no
        // chance.
        return _top.finishing.powerMultiplier * base * _top.finishing.submissionMultiplier;
    }

    void GetUp(std::string_view variant) {
        // Credited to the top fighter, even when the bottom one fought his way out.
        _exchange.Record(_top, FightBeatKind::GetUp, variant, FightBeatOutcome::Success);
    }

    Exchange& _exchange;
    SimFighter& _top;
    SimFighter& _bottom;
    bool _isFollowUp = false;
    bool _submissionAttempted = false;
};

} // namespace

std::optional<Finish> PlayGrapple(Exchange& exchange) {
    if (!TryTakedown(exchange))
        return std::nullopt;
    return GroundFight(exchange).Play();
}

} // namespace Kestrava::Fight
