#pragma once

#include "core/enums.h"
#include <string>

namespace Kestrava::Core {

struct SkillPurchase {
    SkillType Skill{};
    int OldLevel = 0;
    int NewLevel = 0;
    double PowerDelta = 0; ///< With the corner's bonus.
    double Cost = 0;
};

struct IncomePurchase {
    int Line = 0;
    int OldLevel = 0;
    int NewLevel = 0;
    double BaseRateDeltaPerSec = 0; ///< Before the board's and every other multiplier.
    double Cost = 0;
};

struct GemTransaction {
    int Amount = 0;
    std::string Source; ///< A tag of `GameConfig::GemSources`.
};

} // namespace Kestrava::Core
