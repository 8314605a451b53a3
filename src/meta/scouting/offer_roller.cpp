/*
 * Rolls showcase offers and turns minutes of income into cash prices. RollRegular draws a rarity
 * and a card, while RollPacing picks a trainer and prices it through the shared TrainerWave. Both
 * use FrozenIncome, which freezes the income on first need. A purchase only marks that income as
 * stale, and RefreezeIfStale later takes the new one.
 */
#include "meta/scouting/offer_roller.h"

#include "base/numeric.h"
#include "base/random.h"
#include "core/economy_formulas.h"
#include "meta/cards/collection_service.h"
#include "meta/scouting/rarity_odds.h"
#include "meta/scouting/trainer_candidate.h"
#include <algorithm>
#include <cmath>

namespace Kestrava::Scouting {

namespace {

using Core::EconomyFormulas::CeilingEconomyValue;
using Core::EconomyFormulas::SaturatingMultiply;

/// The table ends at Legendary. A Mythic card, offered only when nothing else is left, takes the last row.
double PriceMinutes(Core::Rarity rarity) {
    // The enum value is the row index, so the rows must keep the order of the enum.
    const auto& table = Core::GameConfig::TrainerRarityPriceMinutes;
    return table[std::min(static_cast<std::size_t>(rarity), table.size() - 1)];
}

} // namespace

std::optional<ShowcaseSlot> OfferRoller::RollRegular(const CardIds& excluded) {
    const Core::Rarity rarity = RarityOdds::RarityAt(_context.rng.NextDouble(), _context.scoutLevel());
    const CardDef* card = CardPicker{.context = _context, .excluded = excluded, .skipMaxed = true}.Pick(rarity);
    if (!card) {
        return std::nullopt;
    }
    // The price follows the rarity of the card found, not the one drawn, since the picker may have
    // fallen back to another.
    return ShowcaseSlot{.personId = card->id,
                        .priceCash =
                            CeilingEconomyValue(SaturatingMultiply(PriceMinutes(card->rarity), FrozenIncome())),
                        .wasOwnedAtRoll = _context.collection && _context.collection->IsOwned(card->id)};
}

std::optional<ShowcaseSlot> OfferRoller::RollPacing(const CardIds& excluded) {
    if (!_context.collection || _wave.discountedPurchases >= Core::GameConfig::PacingTrainerMaxDiscountedPurchases) {
        return std::nullopt;
    }
    const std::optional<TrainerCandidate> trainer = ChooseTrainer(_context, excluded, _wave.previousTrainerId);
    if (!trainer) {
        return std::nullopt;
    }
    _wave.BeginOffer(_context.globalBoard());
    // The base is the dearer of two prices in minutes. A fair price of 6000 at an income of 100 is
    // 60 minutes, which beats a table value of 45.
    _wave.baseMinutes = std::max(trainer->fairPrice / FrozenIncome(), PriceMinutes(trainer->definition->rarity));

    ShowcaseSlot slot{.personId = trainer->definition->id,
                      .pacing = true,
                      .pacingSkillEquivalent = trainer->skillEquivalent,
                      .pacingFairPrice = trainer->fairPrice};
    ApplyPacingPrice(slot);
    return slot;
}

// RollPacing sets the base minutes before it calls this. Otherwise a base that is not positive is
// rebuilt here from the card's rarity, or from Common if the id is unknown.
void OfferRoller::ApplyPacingPrice(ShowcaseSlot& slot) {
    if (_wave.baseMinutes <= 0) {
        const CardDef* card = _context.cards.Get(slot.personId);
        _wave.baseMinutes = PriceMinutes(card ? card->rarity : Core::Rarity::Common);
    }
    const double multiplier = _wave.PriceMultiplier();
    slot.priceCash =
        CeilingEconomyValue(SaturatingMultiply(SaturatingMultiply(_wave.baseMinutes, multiplier), FrozenIncome()));
    // Rounded down, so the discount is not overstated: a multiplier of 0.875 shows 12 percent. A
    // multiplier above 1 shows 0.
    slot.discountPercent = std::floor(std::max(0.0, 1 - multiplier) * 100);
}

void OfferRoller::RecordPurchase(const ShowcaseSlot& slot) {
    _stale = true;
    // A discount below one percent was floored to 0 and does not count towards the limit that
    // RollPacing checks.
    if (slot.pacing && slot.discountPercent > 0) {
        _wave.discountedPurchases = SaturatingSum(_wave.discountedPurchases, 1);
    }
}

void OfferRoller::RefreezeIfStale() {
    if (_stale) {
        Freeze();
    }
}

void OfferRoller::WriteTo(Core::SaveData::ScoutingBlock& block) const {
    block.showcaseIncomePerMinute = _incomePerMinute;
    block.showcasePriceStale = _stale;
}

void OfferRoller::ReadFrom(const Core::SaveData::ScoutingBlock& block) {
    // If neither saved income is positive, FrozenIncome freezes a new one on first use.
    _incomePerMinute =
        block.showcaseIncomePerMinute > 0 ? block.showcaseIncomePerMinute : block.pacingReferenceIncomePerMinuteAtRoll;
    _stale = block.showcasePriceStale;
}

double OfferRoller::FrozenIncome() {
    if (_incomePerMinute <= 0) {
        Freeze();
    }
    return _incomePerMinute;
}

void OfferRoller::Freeze() {
    // The floor of 1 keeps the division in RollPacing valid and marks the income as frozen even
    // when the player earns nothing.
    _incomePerMinute = std::max(1.0, _context.incomePerMinute());
    _stale = false;
}

} // namespace Kestrava::Scouting
