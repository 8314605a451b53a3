/*
 * Turns the simulator's beats into playable actions in a single pass. For each beat, Convert works
 * out the damage from the health totals, then picks a takedown, a get-up, a ground move or a
 * strike. _mountOwner carries who is on top from beat to beat, and exits are inserted where the
 * script would jump from the ground to standing. The strikes are drawn from a generator seeded by
 * the script, so changing the number or order of draws, or the order of a pool, changes how
 * existing scripts look.
 */
#include "presentation/playback/actions/fight_script_command_generator.h"

#include "base/numeric.h"
#include "base/random.h"
#include "base/unicode.h"

namespace Varkos::Fighter::FightScriptCommandGenerator {
namespace {

using namespace Kestrava;
using Core::FinishType;
using Fight::FightBeat;
using Fight::FightBeatKind;
using Fight::FightBeatOutcome;
using enum FighterAttackId;
using enum FighterInteractionId;

constexpr FighterAttackId HeadKicks[] = {RightLegHighKickJaw, RightLegAxeKickForehead, RightLegJumpingBackKickJaw};
constexpr FighterAttackId LowerKicks[] = {RightLegMidKickChest, RightLegLowKickThigh, RightLegLowKickShine};
constexpr FighterAttackId HeadPunches[] = {LeftHandShortRightJaw,      LeftHandShortLeftJaw, LeftHandUppercutJaw,
                                           RightHandUppercutJaw,       RightHandOverhead,    RightHandBackSwingRighJaw,
                                           RightHandLongFrontRightJaw, LeftHandLongFrontJaw, LeftHandLongSideJaw};
constexpr FighterAttackId BodyPunches[] = {LeftHandShortLeftLiver, RightHandLongFrontRightLiver,
                                           LeftHandLongFrontRightLiver, LeftHandLongSideRightLiver};

constexpr int MostRepeatsOfAStrike = 2;

// Finds the word anywhere in the text, even inside a longer word. Only the beat's text is lowered,
// so a capital in the argument would never match.
bool Mentions(const FightBeat& beat, std::string_view lowerCaseWord) {
    return ToLower(beat.parameters).find(lowerCaseWord) != std::string::npos;
}

bool IsFinishing(const FightBeat& beat) {
    return beat.outcome == FightBeatOutcome::Knockdown || beat.outcome == FightBeatOutcome::Finished;
}

// Two words choose among four pools: "leg" with "head" gives the head kicks, "leg" alone the lower
// kicks, "head" alone the head punches, and neither the body punches.
std::span<const FighterAttackId> StrikesFor(const FightBeat& beat) {
    using Pool = std::span<const FighterAttackId>;
    if (Mentions(beat, "leg"))
        return Mentions(beat, "head") ? Pool(HeadKicks) : Pool(LowerKicks);
    return Mentions(beat, "head") ? Pool(HeadPunches) : Pool(BodyPunches);
}

// The kind of beat decides first and its text second. The arm bar is the fallback, so a beat that
// names no known move still gets one.
FighterInteractionId GroundMoveFor(const FightBeat& beat) {
    if (beat.kind == FightBeatKind::GroundStrike)
        return FullMountDoublePunch;
    if (beat.kind == FightBeatKind::GroundCounter)
        return FullMountBottomLeftPunch;
    if (Mentions(beat, "strangle"))
        return FullMountStrangle;
    return Mentions(beat, "headsmash") ? FullMountHeadSmash : FullMountArmBar;
}

/// The walk through one script.
class Generation {
public:
    // Health starts at the maxima, so that the first beat has a total to be subtracted from.
    Generation(int seed, const Fight::FightResult& result)
        : _random(seed), _finishType(result.finishType),
          _health{result.simulationPlayerMaxHp, result.simulationEnemyMaxHp} {}

    FightActions Run(const std::vector<FightBeat>& beats) {
        // Beats after the finishing action are dropped.
        for (auto beat = beats.begin(); beat != beats.end() && !_finished; ++beat)
            Convert(*beat);
        // A fight that goes to the judges ends with both men standing; if they already are, this
        // adds nothing.
        if (_finishType == FinishType::Decision)
            LeaveGround(FullMountStandUp);
        // This empties the list, so a Generation is good for one run.
        return std::move(_actions);
    }

private:
    void Convert(const FightBeat& beat) {
        // Done for every beat, even one whose damage is not shown, or the next beat would be
        // charged with this one's loss as well.
        const double damage = TakeDamage(beat);
        // A ground beat with nobody on top falls through to a strike, and a standing strike during
        // a mount goes there too, where LeaveGround separates the fighters first.
        if (beat.kind == FightBeatKind::Takedown)
            AddTakedown(beat);
        else if (beat.kind == FightBeatKind::GetUp)
            AddGetUp(beat);
        else if (beat.kind != FightBeatKind::Strike && _mountOwner)
            AddGroundAttack(beat, damage);
        else
            AddStrike(beat, damage);
    }

    // Only the loss of the fighter who is not acting is returned. If he goes from 100 to 87.4, the
    // loss of 12.6 is shown as 13, while the stored health stays unrounded, so rounding errors do
    // not build up. A gain comes out negative, and FightAction turns it into 0.
    double TakeDamage(const FightBeat& beat) {
        const FightSide defender = SideOf(!beat.actorIsPlayer);
        const double before = _health[defender];
        _health = {beat.playerHp, beat.enemyHp};
        return RoundHalfEven(before - _health[defender]);
    }

    void AddTakedown(const FightBeat& beat) {
        const FightSide actor = SideOf(beat.actorIsPlayer);
        // He is already on top, so there is nothing to show.
        if (_mountOwner == actor)
            return;
        // Here the opponent is on top or both stand. An opponent on top must be pushed off first,
        // whether or not the shot then succeeds.
        LeaveGround(FullMountPushOff);
        if (beat.outcome != FightBeatOutcome::Success) // A failed shot is shown as a body punch that is evaded.
            return Add(beat, FightAction::Stand(actor, NextAttack(BodyPunches), FightResult::Evade));
        Add(beat,
            FightAction::Interaction(actor, Mentions(beat, "double") ? FullMountDoubleLegTakedown : FullMountTakedown));
        _mountOwner = actor;
    }

    void AddGetUp(const FightBeat& beat) {
        // The exchange reads the top fighter and clears him in one step. He initiates the exit
        // whoever acts in the beat, and a get-up while both stand adds nothing.
        if (const auto top = std::exchange(_mountOwner, std::nullopt))
            Add(beat, FightAction::Interaction(*top, Mentions(beat, "scramble") ? FullMountPushOff : FullMountStandUp));
    }

    /// The fighter on top starts every ground move, even the counter of the one underneath.
    void AddGroundAttack(const FightBeat& beat, double damage) {
        // In a fight that goes to a decision, even a finishing beat plays as a Hit and the walk
        // goes on.
        _finished = IsFinishing(beat) && _finishType != FinishType::Decision;
        const FightResult finish = _finishType == FinishType::KO ? FightResult::Knockout : FightResult::Submission;
        Add(beat, FightAction::Interaction(*_mountOwner, GroundMoveFor(beat), damage,
                                           _finished ? finish : FightResult::Hit, IsFinishing(beat)));
    }

    void AddStrike(const FightBeat& beat, double damage) {
        // Must come before the strike is added, so that the exit precedes it in the list.
        LeaveGround(FullMountPushOff);
        const FightResult result = StrikeResult(beat);
        const FighterAttackId attack = NextAttack(StrikesFor(beat));
        Add(beat, FightAction::Stand(SideOf(beat.actorIsPlayer), attack, result,
                                     result == FightResult::Evade ? 0 : damage, IsFinishing(beat)));
        // Only a knockout stops the walk here. In a fight won by submission, a standing knockdown
        // is a Hit and the later beats still play.
        _finished = result == FightResult::Knockout;
    }

    FightResult StrikeResult(const FightBeat& beat) const {
        if (beat.outcome == FightBeatOutcome::Blocked)
            return FightResult::Block;
        if (beat.outcome == FightBeatOutcome::Stuffed || beat.outcome == FightBeatOutcome::Evaded)
            return FightResult::Evade;
        return IsFinishing(beat) && _finishType == FinishType::KO ? FightResult::Knockout : FightResult::Hit;
    }

    // Draws exactly one number per call. If the same strike is drawn three times running, the
    // first two stand and the third becomes its neighbour in the pool, wrapping at the end. That
    // needs a pool of at least two. The count starts at 0, so the initial _previousAttack does not
    // pass for a strike already thrown.
    FighterAttackId NextAttack(std::span<const FighterAttackId> pool) {
        std::size_t pick = _random.Next(static_cast<int>(pool.size()));
        if (pool[pick] == _previousAttack && _repeatCount >= MostRepeatsOfAStrike)
            pick = (pick + 1) % pool.size();
        _repeatCount = pool[pick] == _previousAttack ? _repeatCount + 1 : 1;
        return _previousAttack = pool[pick];
    }

    /// An exit that the script does not have, and so one without scores.
    void LeaveGround(FighterInteractionId exit) {
        if (const auto top = std::exchange(_mountOwner, std::nullopt))
            _actions.push_back(FightAction::Interaction(*top, exit));
    }

    void Add(const FightBeat& beat, const FightAction& action) {
        const DecisionScores scores{static_cast<float>(beat.playerDecisionScore),
                                    static_cast<float>(beat.enemyDecisionScore)};
        _actions.push_back(beat.hasDecisionScore ? action.WithDecisionScores(scores) : action);
    }

    Random _random;
    FinishType _finishType;
    BySide<double> _health;
    std::optional<FightSide> _mountOwner; ///< The fighter on top; none while both stand.
    FighterAttackId _previousAttack = LeftHandShortRightJaw;
    int _repeatCount = 0;
    bool _finished = false;
    FightActions _actions;
};

} // namespace

FightActions Generate(const Fight::FightScript& script, const Fight::FightResult& result) {
    return Generation(script.seed, result).Run(script.beats);
}

} // namespace Varkos::Fighter::FightScriptCommandGenerator
