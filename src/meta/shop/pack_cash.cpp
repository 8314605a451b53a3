/*
 * Turns a gain in power into cash at the player's current skill levels, then rounds it up to a
 * fixed display step. Pack cash is also held to a floor priced at reference skill levels; the ad
 * reward has no such floor.
 */
#include "meta/shop/pack_cash.h"

#include "core/economy_formulas.h"
#include "core/game_config.h"
#include <algorithm>
#include <cmath>

namespace Kestrava::Shop {

namespace {

double RoundUpForDisplay(double cash) {
    // Rounding up means the amount never falls below the computed cash, and an exact multiple of
    // the step stays as it is.
    return std::ceil(cash / Core::GameConfig::StarterPackCashRounding) * Core::GameConfig::StarterPackCashRounding;
}

} // namespace

double PackCashFor(const Core::GameState& state, double gain) {
    const double forPlayer = Core::EconomyFormulas::CashForPowerGain(state.SkillLevelsSnapshot(), gain);
    const double atLeast = Core::EconomyFormulas::CashForPowerGain(
        Core::EconomyFormulas::ReferenceSkillLevels(Core::GameConfig::PackPowerFloorBoard), gain);
    return RoundUpForDisplay(std::max(forPlayer, atLeast));
}

double AdRewardCashFor(const Core::GameState& state) {
    const double gain = Core::EconomyFormulas::PowerGainForBoards(Core::GameConfig::ShopAdRewards::CashBoards);
    return RoundUpForDisplay(Core::EconomyFormulas::CashForPowerGain(state.SkillLevelsSnapshot(), gain));
}

} // namespace Kestrava::Shop
