#pragma once

#include "meta/cards/card_def.h"
#include "meta/scouting/scouting_context.h"
#include <string>
#include <vector>

namespace Kestrava::Scouting {

using CardIds = std::vector<std::string>;
using CardList = std::vector<const CardDef*>;

/// Picks a card of a rarity. Short of one it tries the lower rarities, then the whole catalog, then the excluded cards.
struct CardPicker {
    const ScoutingContext& context;
    CardIds excluded = {};
    bool skipMaxed = false;

    /// The cards among which `Pick` chooses; it draws nothing.
    CardList Candidates(Core::Rarity rarity) const;
    const CardDef* Pick(Core::Rarity rarity) const;
};

/// Null, without a draw, for an empty list.
const CardDef* PickUniformly(const CardList& cards, Random& rng);

} // namespace Kestrava::Scouting
