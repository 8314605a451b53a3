/*
 * Applies the player's multipliers to the income formulas and pays passive income into the game
 * state. The providers are asked again on each call, so a changed bonus counts at once. Only the
 * base rate is cached, and the rates, rewards and reference incomes build on it. Const methods may
 * write that cache, so calls on one service must not overlap across threads.
 */
#include "core/economy_service.h"

#include "core/economy/income.h"
#include "core/economy/saturating.h"

namespace Kestrava::Core {

using EconomyFormulas::SaturatingAdd;
using EconomyFormulas::SaturatingMultiply;

namespace {

constexpr double SecondsPerMinute = 60;

} // namespace

double EconomyService::PermIncomeMultiplier() const {
    // Tier 0 leaves income as it is, and tier 2 triples it.
    return PermIncomeTierProvider() + 1.0;
}

bool EconomyService::AdX2Applies() const {
    return AdX2ActiveProvider() && PermIncomeTierProvider() <= 0;
}

double EconomyService::AdBoost() const {
    return AdX2Applies() ? 2 : 1;
}

double EconomyService::IncomeMultiplier(bool includeAd) const {
    // The manager's bonus is a fraction: 0.5 with tier 1 gives 1.5 * 2 = 3.
    const double lasting = SaturatingMultiply(1 + ManagerBonusProvider(), PermIncomeMultiplier());
    return includeAd ? SaturatingMultiply(lasting, AdBoost()) : lasting;
}

double EconomyService::BaseRatePerMin() const {
    const IncomeLevels levels = _state.IncomeLevelsSnapshot();
    const int board = BoardProvider();
    // The initial cache already fits board 0 without any levels, which earns 0.
    if (levels != _baseRate.levels || board != _baseRate.board)
        _baseRate = {levels, board, EconomyFormulas::PassiveRatePerMin(levels, board)};
    return _baseRate.perMin;
}

double EconomyService::PassiveRatePerMin() const {
    return SaturatingMultiply(BaseRatePerMin(), IncomeMultiplier(true));
}

double EconomyService::PassiveRatePerMinNoAd() const {
    return SaturatingMultiply(BaseRatePerMin(), IncomeMultiplier(false));
}

double EconomyService::PassiveRatePerSec() const {
    return PassiveRatePerMin() / SecondsPerMinute;
}

double EconomyService::ReferenceActiveIncomePerMin() const {
    // The formula gets the base rate because the multiplier follows here. A rate already
    // multiplied would count it twice.
    return SaturatingMultiply(EconomyFormulas::ReferenceActiveIncomePerMin(BaseRatePerMin()), IncomeMultiplier(false));
}

double EconomyService::EconomyReferenceIncomePerMin() const {
    return SaturatingAdd(PassiveRatePerMinNoAd(), ReferenceActiveIncomePerMin());
}

double EconomyService::IncomeUpgradeRatePerSec(int line) const {
    return SaturatingMultiply(EconomyFormulas::IncomeUpgradeRatePerSec(line, BoardProvider()), IncomeMultiplier(true));
}

double EconomyService::ManagerPassiveRateDeltaPerSec(double bonusDelta) const {
    // The bonus is added to 1 inside the multiplier, so the difference depends on the other
    // factors and the delta, not on the current bonus. A negative delta gives 0.
    const double addedMultiplier =
        SaturatingMultiply(SaturatingMultiply(PermIncomeMultiplier(), AdBoost()), bonusDelta);
    return SaturatingMultiply(BaseRatePerMin() / SecondsPerMinute, addedMultiplier);
}

double EconomyService::FightReward(int position) const {
    return SaturatingMultiply(EconomyFormulas::Reward(BoardProvider(), position, BaseRatePerMin()),
                              IncomeMultiplier(true));
}

void EconomyService::TickPassive(double dtSeconds) {
    // A time step that is zero, negative or not a number adds 0.
    _state.AddCash(SaturatingMultiply(PassiveRatePerSec(), dtSeconds));
}

} // namespace Kestrava::Core
