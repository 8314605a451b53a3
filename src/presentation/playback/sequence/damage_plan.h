#pragma once

#include "presentation/playback/sequence/fight_participants.h"

#include <deque>

namespace Varkos::Fighter {

struct HitDamage {
    double value = 0;
    bool final = false; ///< The last impact of its action.
};

/// The damage of each impact that a list of actions is expected to make, in order.
class DamagePlan {
public:
    DamagePlan() = default;
    DamagePlan(const FightActions& actions, const FightParticipants& fighters);

    /// An impact beyond the plan does no damage.
    HitDamage TakeNext();

private:
    void AddInteraction(const FighterPairedInteractionProfile& profile, double damage);

    std::deque<HitDamage> _hits;
};

/// Shares whole points out by weight, by largest remainder. The shares add up to the damage, however large it is.
std::vector<double> SplitDamage(double damage, std::span<const float> weights);

} // namespace Varkos::Fighter
