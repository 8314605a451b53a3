/*
 * Turns a decided fight into the actions that show it. The steps build on each other: the script
 * becomes actions, these are varied, and the varied list is fitted to the fight's length, since a
 * swapped action can last a different time. A decision's scores are stamped last, on the list that
 * is handed back.
 */
#include "presentation/playback/planning/fight_planner.h"

#include "core/config/stage.h"
#include "presentation/playback/actions/fight_script_command_generator.h"
#include "presentation/playback/planning/fight_action_duration_planner.h"
#include "presentation/playback/planning/fight_action_variety_planner.h"

namespace Varkos::Fighter {
namespace {

/// Fitting may have cut the beats that carried the last scores, but the display must end on them.
void StampFinalDecisionScore(FightActions& actions, const Fight::FightResult& result) {
    // Searches from the end, so pauses that close the list are skipped; a list of pauses alone is
    // left as it is.
    const auto last = std::find_if(actions.rbegin(), actions.rend(),
                                   [](const FightAction& action) { return action.Type() != FightActionType::Pause; });
    if (last != actions.rend()) {
        *last = last->WithDecisionScores(DecisionScores{static_cast<float>(result.simulationPlayerDecisionScore),
                                                        static_cast<float>(result.simulationEnemyDecisionScore)});
    }
}

} // namespace

FightActions FightPlanner::PrepareActions(const Fight::FightPreparation& fight, const FightProfiles& profiles) const {
    const bool isDecision = fight.result.finishType == Core::FinishType::Decision;
    // A decision fills the full fight time, any other finish ends at its own second. The same
    // figure caps replacements and sets the length to fit.
    const float seconds = isDecision ? Core::GameConfig::FightDurationSec : fight.result.finishAtSec;

    FightActions actions = FightScriptCommandGenerator::Generate(*fight.script, fight.result);
    actions = FightActionVarietyPlanner{fighters, durations, profiles, fight.script->seed, seconds}.Apply(actions);
    actions = FightActionDurationPlanner::Fit(actions, *this, seconds);
    if (isDecision)
        StampFinalDecisionScore(actions, fight.result);
    return actions;
}

FightActions FightPlanner::CreateStandingFill(float seconds) const {
    return FightActionDurationPlanner::CreateStandingFill(*this, seconds);
}

} // namespace Varkos::Fighter
