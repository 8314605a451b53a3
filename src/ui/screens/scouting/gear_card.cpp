/*
 * Makes a whole card the button of a gem roll, and redraws its price and dot from the wallet and
 * the free roll. The callback gets the rarity and the cost from construction, even while the card
 * shows a free price.
 */
#include "ui/screens/scouting/gear_card.h"

#include "ui/screens/scouting/vocabulary.h"

namespace Kestrava::UI::Scouting {

// The price label is found by the card's name with "-price" added, and the pill through that
// label, so `_priceLabel` must stay declared before `_pricePill`.
GearCard::GearCard(const Element& card, Core::GameRoot& game, Rarity rarity, int gemCost, Roll onRoll)
    : _game(game), _rarity(rarity), _gemCost(gemCost), _priceLabel(card.Get(card.Name() + "-price")),
      _pricePill(_priceLabel.Parent()), _priceIcon(card.Get(".scouting-gear-card__price-icon")) {
    Kit::MakePressable(card).OnClick([onRoll = std::move(onRoll), rarity, gemCost] { onRoll(rarity, gemCost); });
    _dot = Kit::SegmentDot(card);
}

void GearCard::Refresh() const {
    const ScoutingService& scouting = _game.Scouting();
    const int gems = _game.State().Gems();
    const bool isRare = _rarity == Rarity::Rare;
    const bool isFree = isRare && scouting.IsFreeRareGearRollAvailable();
    _priceLabel.SetText(isFree ? Loc::T("free_price") : std::to_string(_gemCost));
    _priceIcon.SetDisplayed(!isFree);
    _pricePill.SetClass("free", isFree);
    Kit::SetCtaAffordable(_pricePill, isFree || gems >= _gemCost);
    _dot.SetDisplayed(isFree || (isRare ? scouting.IsRareGearAffordable(gems) : scouting.IsEpicGearAffordable(gems)));
}

} // namespace Kestrava::UI::Scouting
