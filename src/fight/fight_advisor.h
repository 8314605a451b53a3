#pragma once

#include "fight/fight_input.h"
#include "fight/fight_result.h"

namespace Kestrava::Fight {

enum class FightAdviceKind { Upgrade, Income };

struct FightAdvice {
    FightAdviceKind kind{};
    Core::SkillType stat{}; ///< The skill whose next level is cheapest.
};

/// What the player should buy after a defeat.
namespace FightAdvisor {

FightAdvice For(const FightInput& input, const FightResult& result, double passivePerMin, int globalBoard, int arena);
/// Without regard to income.
FightAdvice For(const FightInput& input, const FightResult& result);

Core::SkillType CheapestUpgrade(const FightInput& input);
/// Passive income as a share of what the board expects.
double PassiveRatio(double passivePerMin, int globalBoard);
bool IncomeLags(double passivePerMin, int globalBoard, int arena);

} // namespace FightAdvisor

} // namespace Kestrava::Fight
