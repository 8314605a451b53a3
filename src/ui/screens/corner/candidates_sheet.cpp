/*
 * Lists the owned cards of one role and equips the one that is tapped. Open reads the collection
 * anew each time and shows the sheet only after it is filled. Either the row or the empty note is
 * displayed, never both.
 */
#include "ui/screens/corner/candidates_sheet.h"

#include "platform/ui/scroll_view.h"
#include "ui/kit/texts/ui_texts.h"
#include "ui/screens/common/modal_frame.h"

#include <algorithm>

namespace Kestrava::UI::Corner {

namespace Loc = Kestrava::Settings::Loc;
namespace UiTexts = MetaUI::UiTexts;

CandidatesSheet::CandidatesSheet(Element overlay, CollectionService& collection)
    : _overlay(std::move(overlay)), _collection(collection) {
    MakeDismissible(_overlay, _overlay.Get("corner-sheet"), _overlay.Get("corner-sheet-close"));
}

void CandidatesSheet::Open(Core::CardRole role) {
    const std::vector<const CardDef*> candidates = Candidates(role);
    _overlay.Get("corner-sheet-title").SetText(Loc::F("candidates_title", UiTexts::RoleName(role)));
    _overlay.Get("corner-sheet-empty").SetDisplayed(candidates.empty());
    _overlay.Get("corner-sheet-empty-label").SetText(UiTexts::NotOwnedTip());

    const Element row = _overlay.Get("corner-sheet-row").Clear().SetDisplayed(!candidates.empty());
    for (const CardDef* card : candidates)
        AddCandidate(row, *card);
    // The row is reused between roles and would otherwise keep the last scroll position.
    Engine::ScrollView(row).SetOffset({0, 0});
    _overlay.Show();
}

std::vector<const CardDef*> CandidatesSheet::Candidates(Core::CardRole role) const {
    std::vector<const CardDef*> candidates;
    // Bound by reference, because the pointers collected must lead to the catalog's cards and not
    // to a loop copy.
    for (const CardDef& card : _collection.Cards().All())
        if (card.role == role && _collection.IsOwned(card.id))
            candidates.push_back(&card);
    // Highest bonus first. The sort is stable, so cards with equal bonuses keep the catalog's
    // order.
    std::ranges::stable_sort(candidates, std::greater(),
                             [this](const CardDef* card) { return _collection.CardBonus(card->id); });
    return candidates;
}

void CandidatesSheet::AddCandidate(const Element& row, const CardDef& card) {
    const Element tile = AddOwnedCard(row, card, _collection).SetName("corner-candidate");
    // Compares addresses, so the mark appears only on the very card that is equipped in this role.
    if (EquippedCard(_collection, card.role) == &card)
        tile.Add(Div("corner-sheet__current icon-check"));
    // The captured reference leads to the catalog's card, not into the local vector, which is gone
    // by the time of a tap.
    tile.OnClick([this, &card] {
        _collection.Equip(card.id);
        Close();
    });
}

} // namespace Kestrava::UI::Corner
