#pragma once

#include <string_view>
#include <vector>

namespace Kestrava::BalanceSim {

/// How the bot spends cash on skills and income lines.
enum class PurchasePolicy { CheapestFirst, IncomeFirstWithinPayback, BestValueFirst, SaveForBestValue, SkillsOnly };

std::string_view ToString(PurchasePolicy policy);

/// The kind of player that the bot plays.
struct SimProfile {
    PurchasePolicy purchases = PurchasePolicy::CheapestFirst;
    double incomePaybackCapSec = 1200; ///< The longest payback that the income-first rule accepts.
    double incomeBias = 1; ///< Divides income prices where they compete with skills; above 1 favours income.
    int incomeFromBoard = 0;
    int incomeFirstUntilBoard = 0;
    /// How many corner roles are filled for free on each board; the last entry holds from there on.
    std::vector<int> cornerRolesByBoard = {};

    bool equipsTrainers = true;
    bool buysShowcaseTrainers = true;
    bool buysTrainersFromOfflineBank = true; ///< Holds a collected bank back for trainers, for a while.
    double trainerShoppingMinutes = 10;
    bool upgradesScout = true;
    bool rollsGear = true;
    bool claimsRetention = true;
    bool collectsOffline = true;

    bool deterministicFights = false;
    bool fastFightResolution = true;
    bool placeByEntryChance = false;

    double sessionMinutes = 60;
    int sessionsPerDay = 2;

    /// Plays the way that real players were seen to.
    static SimProfile Observed();
    /// Ignores trainers and underrates income.
    static SimProfile Weak();
    static SimProfile SkillsOnly();
};

} // namespace Kestrava::BalanceSim
