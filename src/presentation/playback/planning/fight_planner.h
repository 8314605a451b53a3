#pragma once

#include "fight/fight_preparation.h"
#include "presentation/playback/display/fight_control_score.h"
#include "presentation/playback/planning/fighter_action_duration_database.h"

namespace Varkos::Fighter {

/// The road from a decided fight to the actions that show it.
struct FightPlanner {
    const FightParticipants& fighters;
    const FighterActionDurationDatabase& durations;

    /// The script as actions, varied, and fitted to the fight's length.
    FightActions PrepareActions(const Fight::FightPreparation& fight, const FightProfiles& profiles) const;
    /// Keeps a decision going for that many seconds more.
    FightActions CreateStandingFill(float seconds) const;

    std::optional<float> operator()(const FightAction& action) const {
        return durations.TryGetDuration(action, fighters);
    }
};

} // namespace Varkos::Fighter
