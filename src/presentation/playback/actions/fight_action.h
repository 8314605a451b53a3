#pragma once

#include "presentation/fighter/fight_result.h"
#include "presentation/fighter/paired/fighter_interaction_id.h"
#include "presentation/fighter/strike/fighter_attack_id.h"

#include <optional>
#include <vector>

namespace Varkos::Fighter {

/// Left is always the player, Right his opponent.
enum class FightSide { Left, Right };

constexpr FightSide Opposite(FightSide side) {
    return side == FightSide::Left ? FightSide::Right : FightSide::Left;
}

constexpr FightSide SideOf(bool isPlayer) {
    return isPlayer ? FightSide::Left : FightSide::Right;
}

/// One of something for each fighter.
template <class T>
struct BySide {
    T left{};
    T right{};

    T& operator[](FightSide side) { return side == FightSide::Left ? left : right; }
    const T& operator[](FightSide side) const { return side == FightSide::Left ? left : right; }
    bool operator==(const BySide&) const = default;
};

/// The judges' running totals.
using DecisionScores = BySide<float>;

enum class FightActionType { None, Stand, Interaction, Pause };

/// One step of an animated fight: a strike, a paired interaction or a pause.
///
/// Damage is in the simulator's health points. It is whole-valued and never negative, but a double, since health
/// outgrows every integer as the career goes on.
class FightAction {
public:
    FightAction() = default;

    static FightAction Stand(FightSide side, FighterAttackId attack, FightResult result, double damage = 0,
                             bool isTerminal = false);
    /// A result other than Hit, Knockout and Submission is an ArgumentError.
    static FightAction Interaction(FightSide side, FighterInteractionId interaction, double damage = 0,
                                   FightResult result = FightResult::Hit, bool isTerminal = false);
    static FightAction Pause(float seconds);

    FightAction WithDecisionScores(std::optional<DecisionScores> scores) const;

    FightActionType Type() const { return _type; }
    /// The striker, or the interaction's initiator.
    FightSide Side() const { return _side; }
    /// Into the acting fighter's list of strikes or of interactions; -1 for a pause.
    int Index() const { return _index; }
    FightResult Result() const { return _result; }
    double Damage() const { return _damage; }
    /// Of a pause, in seconds.
    float Duration() const { return _duration; }
    /// The action that ends the fight.
    bool IsTerminal() const { return _isTerminal; }
    const std::optional<DecisionScores>& Scores() const { return _scores; }

    bool IsStrike(FightResult result) const { return _type == FightActionType::Stand && _result == result; }
    bool IsLegStrike() const;
    bool IsTakedown() const;
    bool IsGetUp() const;
    bool IsGroundAttack() const;
    /// Who takes the damage. That is the initiator himself when the fighter underneath strikes.
    FightSide DamagedSide() const;

    bool operator==(const FightAction&) const = default;

private:
    FightAction(FightActionType type, FightSide side, int index, FightResult result, double damage, bool isTerminal);

    bool IsOneOf(std::initializer_list<FighterInteractionId> interactions) const;

    FightActionType _type = FightActionType::None;
    FightSide _side = FightSide::Left;
    int _index = -1;
    FightResult _result = FightResult::Hit;
    double _damage = 0;
    float _duration = 0;
    bool _isTerminal = false;
    std::optional<DecisionScores> _scores;
};

using FightActions = std::vector<FightAction>;

/// Whether the fighters are on the ground after an action, given whether they were before it.
bool IsGroundedAfter(const FightAction& action, bool wasGrounded);

} // namespace Varkos::Fighter
