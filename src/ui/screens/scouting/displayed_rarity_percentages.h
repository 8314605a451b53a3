#pragma once

#include "core/enums.h"

#include <array>
#include <string>

namespace Kestrava::UI::Scouting {

/// The rarities that the showcase rolls, in the order of the chance tables.
inline constexpr std::array RolledRarities{Core::Rarity::Common, Core::Rarity::Rare, Core::Rarity::Epic,
                                           Core::Rarity::Legendary};

/// The chances of one scout level as the player reads them. Rare takes up the rounding, so they add up to 100 %.
class DisplayedRarityPercentages {
public:
    explicit DisplayedRarityPercentages(int level);

    /// In tenths of a percent.
    int Tenths(Core::Rarity rarity) const;
    /// "19.6%", or a dash for no chance.
    std::string Text(Core::Rarity rarity) const;

private:
    int _commonTenths;
    int _epicTenths;
    int _legendaryTenths;
};

} // namespace Kestrava::UI::Scouting
