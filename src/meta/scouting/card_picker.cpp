/*
 * Gathers the cards that suit a wanted rarity and draws one with equal chance. Candidates splits
 * the catalog into wanted and excluded cards and narrows the wanted ones by rarity. Pick passes
 * the result to PickUniformly, where the random generator is used.
 */
#include "meta/scouting/card_picker.h"

#include "base/random.h"
#include "meta/cards/collection_service.h"
#include <algorithm>

namespace Kestrava::Scouting {

namespace {

// With tiers 0 and 3 in the list and tier 2 wanted, the loop steps down to 0. With tier 3 alone,
// it returns the whole list.
CardList KeepBestRarityUpTo(const CardList& cards, Core::Rarity rarity) {
    CardList matching;
    for (int tier = static_cast<int>(rarity); tier >= 0 && matching.empty(); --tier) {
        std::ranges::copy_if(cards, std::back_inserter(matching),
                             [&](const CardDef* card) { return static_cast<int>(card->rarity) == tier; });
    }
    return matching.empty() ? cards : matching;
}

} // namespace

CardList CardPicker::Candidates(Core::Rarity rarity) const {
    CardList wanted;
    CardList lastResort;
    for (const CardDef& card : context.cards.All()) {
        // A maxed card is not even a last resort, so the result can be empty.
        if (skipMaxed && context.collection && context.collection->IsMaxed(card.id)) {
            continue;
        }
        (std::ranges::count(excluded, card.id) > 0 ? lastResort : wanted).push_back(&card);
    }
    return wanted.empty() ? lastResort : KeepBestRarityUpTo(wanted, rarity);
}

const CardDef* CardPicker::Pick(Core::Rarity rarity) const {
    return PickUniformly(Candidates(rarity), context.rng);
}

const CardDef* PickUniformly(const CardList& cards, Random& rng) {
    return cards.empty() ? nullptr : cards[rng.Next(static_cast<int>(cards.size()))];
}

} // namespace Kestrava::Scouting
