#pragma once

#include "core/enums.h"
#include "ui/kit/elements.h"
#include "ui/screens/scouting/scouting_fwd.h"

namespace Kestrava::UI::Scouting {

/// One offer of the showcase: who he is, what he brings, and the button that hires him.
class OfferRow {
public:
    /// The slot must hold the card. `onHire` may end the row.
    OfferRow(const Element& list, Core::GameRoot& game, int slotIndex, const CardDef& card, Element::Action onHire);

    Core::Rarity CardRarity() const;
    void SetDisplayed(bool isDisplayed) const { _row.SetDisplayed(isDisplayed); }
    /// Follows the wallet and the collection. The row of `bestSlotIndex` carries the dot.
    void Refresh(int bestSlotIndex) const;

private:
    Element BuildText(const ShowcaseSlot& offer);
    Element BuildHireButton(const ShowcaseSlot& offer, Element::Action onHire);

    Core::GameRoot& _game;
    const CardDef& _card;
    int _slotIndex;
    Element _row;
    Element _bonus;
    Element _gain;
    Element _hire;
    Element _price;
    Element _dot;
};

} // namespace Kestrava::UI::Scouting
