/*
 * Keeps the offer rows in step with the showcase. `Rebuild` makes them anew and tells the filter
 * their rarities, while `Refresh` only updates those that exist, so new cards need a rebuild
 * first.
 */
#include "ui/screens/scouting/offer_list.h"

#include "ui/screens/scouting/vocabulary.h"

namespace Kestrava::UI::Scouting {

OfferList::OfferList(const Element& screen, Core::GameRoot& game, std::function<void(int)> onHire)
    : _game(game), _onHire(std::move(onHire)), _list(screen.Get("scouting-slots")),
      _filter(screen.Get("scouting-rarity-segs"), [this] { ApplyFilter(); }) {}

void OfferList::Rebuild() {
    _list.Clear();
    _rows.clear();
    std::vector<Rarity> offered;
    for (int index = 0; index < Config::ShowcaseSlots; ++index) {
        const ShowcaseSlot* offer = _game.Scouting().GetSlot(index);
        if (const CardDef* card = offer ? _game.Cards().Get(offer->personId) : nullptr) {
            // The row gets the slot index, not its place in `_rows`: if slot 0 is empty, the first
            // row belongs to slot 1.
            _rows.emplace_back(_list, _game, index, *card, [onHire = _onHire, index] { onHire(index); });
            offered.push_back(card->rarity);
        }
    }
    // The filter must know the new rarities before it is asked which rows it admits.
    _filter.Rebuild(offered);
    ApplyFilter();
}

void OfferList::Refresh() const {
    const int best = _game.Scouting().BestAffordableUpgradeSlot(_game.State().Cash());
    for (const OfferRow& row : _rows)
        row.Refresh(best);
}

void OfferList::ApplyFilter() const {
    for (const OfferRow& row : _rows)
        row.SetDisplayed(_filter.Admits(row.CardRarity()));
}

} // namespace Kestrava::UI::Scouting
