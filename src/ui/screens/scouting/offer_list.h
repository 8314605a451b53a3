#pragma once

#include "ui/screens/scouting/offer_row.h"
#include "ui/screens/scouting/rarity_filter.h"

namespace Kestrava::UI::Scouting {

/// The rows of the showcase, under their rarity filter.
class OfferList {
public:
    OfferList(const Element& screen, Core::GameRoot& game, std::function<void(int slotIndex)> onHire);

    /// Makes a row for each slot that holds a card.
    void Rebuild();
    void ResetFilter() { _filter.Reset(); }
    /// Updates the rows in place.
    void Refresh() const;

private:
    void ApplyFilter() const;

    Core::GameRoot& _game;
    std::function<void(int)> _onHire;
    Element _list;
    RarityFilter _filter;
    std::vector<OfferRow> _rows;
};

} // namespace Kestrava::UI::Scouting
