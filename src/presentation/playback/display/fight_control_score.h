#pragma once

#include "fight/fight_stat_profile.h"
#include "presentation/playback/actions/fight_action.h"
#include "presentation/playback/display/fight_presentation_snapshot.h"

namespace Varkos::Fighter {

using FightProfiles = BySide<Kestrava::Fight::FightStatProfile>;

/// Who is having the better of the fight, from the blows seen or else from the judges' cards.
class FightControlScore {
public:
    FightControlScore() = default;
    explicit FightControlScore(const FightProfiles& profiles);

    /// An action that carries the judges' scores sets them, in place of being counted.
    void RegisterAction(const FightAction& action);
    void RegisterHit(const FightAction& action, FightSide attacker, double damage, bool blocked, bool final);

    float Of(FightSide side) const { return _scores[side]; }
    float Control() const;
    FightAdvantage Advantage() const;

private:
    float Difference() const { return _scores.left - _scores.right; }

    BySide<double> _impactCapacity{1, 1}; ///< The damage to a fighter that is worth one point.
    DecisionScores _scores;
};

} // namespace Varkos::Fighter
