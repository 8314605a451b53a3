#pragma once

#include <string>

namespace Kestrava::Scouting {

/// One offer of the showcase.
struct ShowcaseSlot {
    std::string personId;
    double priceCash = 0;
    bool sold = false;
    bool pacing = false; ///< The coach chosen to match the player's progress; slot 0 only.
    double discountPercent = 0;
    bool wasOwnedAtRoll = false;
    bool rollShown = false;
    double pacingSkillEquivalent = 0; ///< The power it adds, in best next skill levels.
    double pacingFairPrice = 0;       ///< What that power would cost in skill levels.
};

} // namespace Kestrava::Scouting
