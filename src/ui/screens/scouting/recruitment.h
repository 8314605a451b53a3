#pragma once

#include "core/enums.h"
#include "ui/screens/scouting/scouting_fwd.h"

#include <optional>
#include <string>

namespace Kestrava::UI::Scouting {

/// A card that has just joined the collection.
struct Recruit {
    std::string personId;
    bool isMerge = false; ///< It was a copy, and added a star.
};

// Each pays and delivers, or answers none when the market refuses. The showcase's events are raised meanwhile.

std::optional<Recruit> TryHire(Core::GameRoot& game, int slotIndex);
std::optional<Recruit> TryGearRoll(Core::GameRoot& game, Core::Rarity rarity, int gemCost);

} // namespace Kestrava::UI::Scouting
