#pragma once

#include "core/game_state.h"
#include <functional>

namespace Kestrava::Core {

/// Turns the player's income levels into money over time, with every multiplier he has earned.
class EconomyService {
public:
    explicit EconomyService(GameState& state) : _state(state) {}

    std::function<int()> BoardProvider = [] { return 0; };
    std::function<double()> ManagerBonusProvider = [] { return 0.0; };
    std::function<int()> PermIncomeTierProvider = [] { return 0; };
    std::function<bool()> AdX2ActiveProvider = [] { return false; };

    double PermIncomeMultiplier() const;
    /// The ad boost does not stack with a permanent tier.
    bool AdX2Applies() const;
    double IncomeMultiplier(bool includeAd) const;

    /// Passive income on the current board, before the multipliers.
    double BaseRatePerMin() const;
    double PassiveRatePerMin() const;
    double PassiveRatePerMinNoAd() const;
    double PassiveRatePerSec() const;
    /// What fighting earns on average, without the ad boost.
    double ReferenceActiveIncomePerMin() const;
    /// Passive and active income without the ad boost: the measure of prices given in minutes of income.
    double EconomyReferenceIncomePerMin() const;
    double FullIncomePerMin() const { return EconomyReferenceIncomePerMin(); }

    /// What one more level of the line would add.
    double IncomeUpgradeRatePerSec(int line) const;
    /// What a manager whose bonus is larger by `bonusDelta` would add.
    double ManagerPassiveRateDeltaPerSec(double bonusDelta) const;

    double FightReward(int position) const;
    /// Pays the passive income of a stretch of real time.
    void TickPassive(double dtSeconds);

private:
    /// The base rate is needed on every tick but changes only with these two.
    struct BaseRate {
        IncomeLevels levels{};
        int board = 0;
        double perMin = 0;
    };

    double AdBoost() const;

    GameState& _state;
    mutable BaseRate _baseRate;
};

} // namespace Kestrava::Core
