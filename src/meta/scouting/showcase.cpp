/*
 * Keeps a row of card offers on sale and replaces them when a countdown ends. Refreshing, loading
 * and the removal of maxed cards all lead to Roll, which fills one slot from the roller and tells
 * it which cards the other slots have on sale. A bought offer stays in its slot, marked as sold,
 * until that slot is rolled again. Slots are reported as shown only while the showcase is open,
 * once per roll.
 */
#include "meta/scouting/showcase.h"

#include "meta/cards/collection_service.h"
#include <algorithm>

namespace Kestrava::Scouting {

namespace {

using Core::GameConfig::PacingTrainerSlot;
using Core::GameConfig::ShowcaseSlots;
using Core::GameConfig::ShowcaseTimerSeconds;

/// The saved record and the live one name their shared fields alike.
template <typename To, typename From>
To CopyOffer(const From& from) {
    // `sold` is left out, so a restored offer starts unsold; WriteTo passes only unsold slots
    // here.
    return {.personId = from.personId,
            .priceCash = from.priceCash,
            .pacing = from.pacing,
            .discountPercent = from.discountPercent,
            .wasOwnedAtRoll = from.wasOwnedAtRoll,
            .rollShown = from.rollShown,
            .pacingSkillEquivalent = from.pacingSkillEquivalent,
            .pacingFairPrice = from.pacingFairPrice};
}

bool IsOnSale(const std::optional<ShowcaseSlot>& slot) {
    return slot && !slot->sold;
}

} // namespace

const ShowcaseSlot* Showcase::GetSlot(int index) const {
    // A sold slot is still returned, so callers that need an offer on sale must check `sold`
    // themselves.
    return index >= 0 && index < ShowcaseSlots && _slots[index] ? &*_slots[index] : nullptr;
}

int Showcase::BestAffordableUpgradeSlot(double cash) const {
    // Stays -1 when nothing qualifies or there is no collection. Equal prices keep the lower
    // index: with 250 cash and upgrades at 300, 200 and 200, the answer is 1.
    int best = -1;
    for (int index = 0; _context.collection && index < ShowcaseSlots; ++index) {
        const auto& slot = _slots[index];
        const bool cheapestSoFar =
            IsOnSale(slot) && slot->priceCash <= cash && (best < 0 || slot->priceCash < _slots[best]->priceCash);
        if (cheapestSoFar && _context.collection->AcquisitionEquipBonusDelta(_context.cards.Get(slot->personId)) > 0) {
            best = index;
        }
    }
    return best;
}

void Showcase::Open() {
    _opened = true;
    // `_opened` must already be true here, because ReportShownSlots skips everything while the
    // showcase is closed.
    if (IsDueForRefresh()) {
        Refresh();
    } else {
        ReapplyPacingPrice();
    }
    ReportShownSlots();
}

void Showcase::Tick(float deltaTime) {
    // The countdown also runs while closed, but the refresh then waits at zero for Open.
    if (_remainingSec > 0) {
        _remainingSec = std::max(0.0f, _remainingSec - deltaTime);
    }
    if (_opened && IsDueForRefresh()) {
        Refresh();
    }
}

void Showcase::Refresh() {
    _roller.RefreezeIfStale();
    // Slots not yet rolled still hold their old offers, so the roll of slot 1 excludes the new
    // card of slot 0 and the old unsold ones from slot 2 on.
    for (int index = 0; index < ShowcaseSlots; ++index) {
        Roll(index);
    }
    _remainingSec = ShowcaseTimerSeconds;
    ReportShownSlots();
    _events.OnShowcaseChanged.Raise();
}

bool Showcase::TryBuy(int index, const CashSpender& trySpendCash, const CardDelivery& addCard) {
    if (!GetSlot(index) || _slots[index]->sold) {
        return false;
    }
    // A copy, because paying and delivering run handlers that may roll the slots again.
    const ShowcaseSlot offer = *_slots[index];
    // A card that was maxed after its roll is replaced instead of sold, before any cash is taken.
    if (IsMaxed(offer.personId)) {
        RerollMaxedOffers();
        return false;
    }
    if (!trySpendCash(offer.priceCash)) {
        return false;
    }
    // Puts back the offer that was paid for, in case a handler rolled the slot meanwhile. It is
    // marked as sold before delivery, so that RerollMaxedOffers leaves it alone if this copy maxes
    // the card.
    _slots[index] = offer;
    _slots[index]->sold = true;
    _roller.RecordPurchase(offer);
    addCard(offer.personId);
    _events.OnCardBought.Raise(offer.personId);
    _events.OnShowcaseChanged.Raise();
    return true;
}

// `personId` must not view a string held in a slot, because Roll replaces that string while the
// loop still compares against it.
void Showcase::RerollMaxedOffers(std::string_view personId) {
    bool changed = false;
    for (int index = 0; index < ShowcaseSlots; ++index) {
        const auto& slot = _slots[index];
        if (IsOnSale(slot) && (personId.empty() || slot->personId == personId) && IsMaxed(slot->personId)) {
            Roll(index);
            changed = true;
        }
    }
    if (changed) {
        ReportShownSlots();
        _events.OnShowcaseChanged.Raise();
    }
}

void Showcase::WriteTo(Core::SaveData::ScoutingBlock& block) const {
    using SavedSlot = Core::SaveData::ShowcaseSlot;
    _roller.WriteTo(block);
    block.showcaseRemainingSec = _remainingSec;
    block.showcase.clear();
    for (const auto& slot : _slots) {
        // Sold and empty slots are written as blank records to keep positions aligned.
        // RestoreSlots skips a record without an id, so ReadFrom rolls a new offer there.
        block.showcase.push_back(IsOnSale(slot) ? CopyOffer<SavedSlot>(*slot) : SavedSlot{});
    }
}

void Showcase::ReadFrom(const Core::SaveData::ScoutingBlock& block) {
    _roller.ReadFrom(block);
    const float savedSec = block.showcaseRemainingSec;
    // A saved time of zero, below zero or above the full period starts a whole new countdown.
    _remainingSec = savedSec > 0 && savedSec <= ShowcaseTimerSeconds ? savedSec : ShowcaseTimerSeconds;
    if (!RestoreSlots(block)) {
        Refresh();
        return;
    }
    // A regular offer in the pacing slot is dropped, so that the loop below tries for a pacing
    // offer again.
    if (auto& first = _slots[PacingTrainerSlot]; _context.collection && first && !first->pacing) {
        first.reset();
    }
    // Offers rolled here are not reported yet; the next Open does that.
    for (int index = 0; index < ShowcaseSlots; ++index) {
        if (!_slots[index]) {
            Roll(index);
        }
    }
    ReapplyPacingPrice();
    _events.OnShowcaseChanged.Raise();
}

bool Showcase::IsMaxed(std::string_view personId) const {
    return _context.collection && _context.collection->IsMaxed(personId);
}

bool Showcase::IsDueForRefresh() const {
    // With the pacing slot filled, only the timer counts. With it empty, a refresh is due at once
    // while some card is not maxed; this stops endless refreshes when all are.
    if (_slots[PacingTrainerSlot]) {
        return _remainingSec <= 0;
    }
    return std::ranges::any_of(_context.cards.All(), [this](const CardDef& card) { return !IsMaxed(card.id); });
}

CardIds Showcase::OffersBesides(int index) const {
    CardIds ids;
    for (int other = 0; other < ShowcaseSlots; ++other) {
        // Sold cards are not listed, so a card just bought may be offered again in another slot.
        if (other != index && IsOnSale(_slots[other])) {
            ids.push_back(_slots[other]->personId);
        }
    }
    return ids;
}

void Showcase::Roll(int index) {
    const CardIds excluded = OffersBesides(index);
    // Only the pacing slot asks for a pacing offer, and it falls back to a regular one when there
    // is none.
    auto pacingOffer = index == PacingTrainerSlot ? _roller.RollPacing(excluded) : std::nullopt;
    _slots[index] = pacingOffer ? std::move(pacingOffer) : _roller.RollRegular(excluded);
}

void Showcase::ReapplyPacingPrice() {
    if (auto& slot = _slots[PacingTrainerSlot]; slot && slot->pacing && _context.collection) {
        _roller.ApplyPacingPrice(*slot);
        _events.OnShowcaseChanged.Raise();
    }
}

void Showcase::ReportShownSlots() {
    for (auto& slot : _slots) {
        const CardDef* card = _opened && slot && !slot->rollShown ? _context.cards.Get(slot->personId) : nullptr;
        if (!card) {
            continue;
        }
        // Set before the event, so that a handler that leads back here does not report the same
        // offer twice.
        slot->rollShown = true;
        if (slot->pacing) {
            _events.OnPacingOfferShown.Raise(card->id, slot->pacingSkillEquivalent, slot->pacingFairPrice,
                                             slot->priceCash);
        } else {
            _events.OnRollShown.Raise(card->id, card->rarity, slot->priceCash);
        }
    }
}

bool Showcase::RestoreSlots(const Core::SaveData::ScoutingBlock& block) {
    // Cleared first, so that OffersBesides sees only what this loop has restored. If slots 1 and 3
    // were saved with the same card, slot 1 keeps it and slot 3 stays empty.
    _slots = {};
    for (int index = 0; index < ShowcaseSlots && index < std::ssize(block.showcase); ++index) {
        const std::string& id = block.showcase[index].personId;
        if (!id.empty() && _context.cards.Get(id) && !IsMaxed(id) &&
            std::ranges::count(OffersBesides(index), id) == 0) {
            _slots[index] = CopyOffer<ShowcaseSlot>(block.showcase[index]);
        }
    }
    return std::ranges::any_of(_slots, IsOnSale);
}

} // namespace Kestrava::Scouting
