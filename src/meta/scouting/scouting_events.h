#pragma once

#include "base/event.h"
#include "core/enums.h"
#include <cstdint>
#include <string>

namespace Kestrava::Scouting {

struct ScoutUpgradeStarted {
    int fromLevel = 0;
    int targetLevel = 0;
    double cashCost = 0;
    double priceIncomeMinutes = 0;
    std::int64_t durationSec = 0;
    int fullSkipGems = 0;
};

struct ScoutUpgradeSkipped {
    int targetLevel = 0;
    std::int64_t fullDurationSec = 0;
    std::int64_t remainingSec = 0;
    std::int64_t elapsedSec = 0;
    int gemsSpent = 0;
};

struct ScoutUpgradeCompleted {
    int targetLevel = 0;
    std::string completionType; ///< "timer" or "gems".
    std::int64_t actualDurationSec = 0;
};

/// What the scouting market announces. Its parts share this one set of events.
struct ScoutingEvents {
    Event<> OnShowcaseChanged;
    Event<const std::string&> OnCardBought; ///< From the showcase or by a gear roll.
    /// Card id, rarity and price of a regular offer, the first time that it is seen.
    Event<const std::string&, Core::Rarity, double> OnRollShown;
    /// Card id, skill equivalent, fair price and price of a pacing offer, the first time that it is seen.
    Event<const std::string&, double, double, double> OnPacingOfferShown;
    Event<int> OnScoutLevelChanged;
    Event<const ScoutUpgradeStarted&> OnScoutUpgradeStarted;
    Event<const ScoutUpgradeSkipped&> OnScoutUpgradeSkipped;
    Event<const ScoutUpgradeCompleted&> OnScoutUpgradeCompleted;
};

} // namespace Kestrava::Scouting
