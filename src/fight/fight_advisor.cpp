/*
 * Picks the advice to show the player: raise passive income if it trails what his board expects,
 * otherwise buy a skill level. Either way the advice names the cheapest skill.
 */
#include "fight/fight_advisor.h"

#include "core/economy/boards.h"
#include "core/economy/skill_curve.h"
#include <algorithm>

namespace Kestrava::Fight::FightAdvisor {

using namespace Core::EconomyFormulas;

FightAdvice For(const FightInput& input, const FightResult&, double passivePerMin, int globalBoard, int arena) {
    const bool lags = IncomeLags(passivePerMin, globalBoard, arena);
    return {lags ? FightAdviceKind::Income : FightAdviceKind::Upgrade, CheapestUpgrade(input)};
}

FightAdvice For(const FightInput& input, const FightResult&) {
    return {FightAdviceKind::Upgrade, CheapestUpgrade(input)};
}

Core::SkillType CheapestUpgrade(const FightInput& input) {
    // Without known levels no cost can be compared, so a fixed skill is named.
    if (!input.skillLevels)
        return Core::SkillType::Striking;
    // Compares skills by the cost at their present level; of equal costs the first in AllSkills
    // wins.
    return std::ranges::min(Core::AllSkills, {}, [&](Core::SkillType skill) {
        return SkillCost(skill, (*input.skillLevels)[SkillIndex(skill)]);
    });
}

double PassiveRatio(double passivePerMin, int globalBoard) {
    return passivePerMin / ExpectedPassivePerMin(globalBoard);
}

// Before the given arena income does not count as lagging, however low it is. A ratio exactly at
// the limit does not lag either.
bool IncomeLags(double passivePerMin, int globalBoard, int arena) {
    return arena >= Core::GameConfig::IncomeAdviceFromArena &&
           PassiveRatio(passivePerMin, globalBoard) < Core::GameConfig::IncomeAdviceLagRatio;
}

} // namespace Kestrava::Fight::FightAdvisor
