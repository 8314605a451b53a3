#pragma once

#include "core/game_state.h"
#include "core/save_data.h"
#include <string>

namespace Kestrava::Scouting {

/// Progress towards the pacing discount. It fills as the player fights and upgrades without improving the corner.
struct TrainerWave {
    int fights = 0;
    double upgradeSpendUnits = 0;
    int targetFights = 0;
    double targetUpgradeSpendUnits = 0;
    double endPriceMultiplier = 0;
    double baseMinutes = 0; ///< The offer's undiscounted price, in minutes of the showcase's income.
    std::string offerInstanceId;
    std::string previousTrainerId;
    int discountedPurchases = 0; ///< Over the whole life of the save.

    double Progress() const;
    double PriceMultiplier() const;

    void RecordFight();
    void RecordSkillPurchase(const Core::SkillPurchase& purchase);
    void RecordIncomePurchase(const Core::IncomePurchase& purchase, const Core::GameState& state);
    /// Sets the targets for a new offer; the progress made so far stays.
    void BeginOffer(int globalBoard);
    void Reset();

    void WriteTo(Core::SaveData::ScoutingBlock& block) const;
    void ReadFrom(const Core::SaveData::ScoutingBlock& block, int globalBoard);
};

} // namespace Kestrava::Scouting
