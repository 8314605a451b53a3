#pragma once

#include "core/game_state.h"

namespace Kestrava::Scouting::TrainerPacingMath {

/// The fights and the upgrade spending that fill a wave on a board, and the price multiplier that a full wave earns.
int TargetFights(int globalBoard);
double TargetUpgradeSpendUnits(int globalBoard);
double EndPriceMultiplier(int globalBoard);

/// A wave is as full as its less advanced half; one without targets is empty.
double Progress(int fights, double upgradeSpendUnits, int targetFights, double targetUpgradeSpendUnits);
/// 1 through the first half of a wave, then easing down to `endPriceMultiplier`.
double PriceMultiplier(double progress, double endPriceMultiplier);

/// One spend unit is the price of five skill levels.
double SkillSpendUnits(const Core::SkillPurchase& purchase);
double IncomeSpendUnits(const Core::IncomePurchase& purchase, const Core::GameState& state);

double BestPowerPerCash(const Core::GameState& state);
double BestNextPowerDelta(const Core::GameState& state);
double FairPrice(double trainerPowerDelta, double bestPowerPerCash);

} // namespace Kestrava::Scouting::TrainerPacingMath
