/*
 * Builds the steps of a fight and answers questions about them. Strikes and interactions share one
 * integer index, whose meaning depends on the action's type, so the queries test the type before
 * they read the index as an enumerator.
 */
#include "presentation/playback/actions/fight_action.h"

#include "base/errors.h"

#include <algorithm>

namespace Varkos::Fighter {

using enum FighterAttackId;
using enum FighterInteractionId;

// Negative damage becomes 0 here, so callers may pass the plain difference of two health values.
FightAction::FightAction(FightActionType type, FightSide side, int index, FightResult result, double damage,
                         bool isTerminal)
    : _type(type), _side(side), _index(index), _result(result), _damage(std::max(0.0, damage)),
      _isTerminal(isTerminal) {}

FightAction FightAction::Stand(FightSide side, FighterAttackId attack, FightResult result, double damage,
                               bool isTerminal) {
    return {FightActionType::Stand, side, static_cast<int>(attack), result, damage, isTerminal};
}

FightAction FightAction::Interaction(FightSide side, FighterInteractionId interaction, double damage,
                                     FightResult result, bool isTerminal) {
    if (result == FightResult::Block || result == FightResult::Evade)
        throw Kestrava::ArgumentError("Paired interactions support only Hit, Knockout and Submission results.");
    return {FightActionType::Interaction, side, static_cast<int>(interaction), result, damage, isTerminal};
}

// Starts from an empty action, so the index stays -1 and the strike and interaction queries all
// answer false.
FightAction FightAction::Pause(float seconds) {
    FightAction pause;
    pause._type = FightActionType::Pause;
    pause._duration = std::max(0.0f, seconds);
    return pause;
}

// Works on a copy and replaces whatever scores were there; passing none clears them. Each score is
// clamped by itself, so -2 and 5 become 0 and 5.
FightAction FightAction::WithDecisionScores(std::optional<DecisionScores> scores) const {
    FightAction scored = *this;
    if (scores)
        scores = DecisionScores{std::max(0.0f, scores->left), std::max(0.0f, scores->right)};
    scored._scores = scores;
    return scored;
}

bool FightAction::IsLegStrike() const {
    // A new kick must be added to this list, or it will count as a punch.
    constexpr FighterAttackId Kicks[] = {RightLegAxeKickForehead, RightLegHighKickJaw,  RightLegJumpingBackKickJaw,
                                         RightLegLowKickShine,    RightLegMidKickChest, RightLegLowKickThigh};
    return _type == FightActionType::Stand && std::ranges::count(Kicks, static_cast<FighterAttackId>(_index)) > 0;
}

bool FightAction::IsTakedown() const {
    return IsOneOf({FullMountTakedown, FullMountDoubleLegTakedown});
}

bool FightAction::IsGetUp() const {
    return IsOneOf({FullMountStandUp, FullMountPushOff});
}

bool FightAction::IsGroundAttack() const {
    return IsOneOf(
        {FullMountDoublePunch, FullMountBottomLeftPunch, FullMountHeadSmash, FullMountArmBar, FullMountStrangle});
}

// The fighter on top initiates even the punch from below: with Left on top,
// FullMountBottomLeftPunch hurts Left, while any other action of his hurts Right. The answer names
// a side even if the action does no damage.
FightSide FightAction::DamagedSide() const {
    return IsOneOf({FullMountBottomLeftPunch}) ? _side : Opposite(_side);
}

bool FightAction::IsOneOf(std::initializer_list<FighterInteractionId> interactions) const {
    return _type == FightActionType::Interaction &&
           std::ranges::count(interactions, static_cast<FighterInteractionId>(_index)) > 0;
}

// A takedown grounds the fighters whatever came before and a get-up always stands them up.
// Anything else, a pause included, leaves them as they were.
bool IsGroundedAfter(const FightAction& action, bool wasGrounded) {
    return action.IsTakedown() || (wasGrounded && !action.IsGetUp());
}

} // namespace Varkos::Fighter
