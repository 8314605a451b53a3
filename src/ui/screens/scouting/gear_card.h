#pragma once

#include "core/enums.h"
#include "ui/kit/elements.h"
#include "ui/screens/scouting/scouting_fwd.h"

namespace Kestrava::UI::Scouting {

/// The banner of a gem-paid roll for a Rare or an Epic trainer. The whole of it is the button.
class GearCard {
public:
    using Roll = std::function<void(Core::Rarity, int gemCost)>;

    GearCard(const Element& card, Core::GameRoot& game, Core::Rarity rarity, int gemCost, Roll onRoll);

    void Refresh() const;

private:
    Core::GameRoot& _game;
    Core::Rarity _rarity;
    int _gemCost;
    Element _priceLabel;
    Element _pricePill;
    Element _priceIcon;
    Element _dot;
};

} // namespace Kestrava::UI::Scouting
