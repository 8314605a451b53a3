/*
 * Gives out a card for gems, or for nothing on the first Rare roll, and decides when a badge
 * should point to these rolls. TryRoll finds candidates, takes payment, delivers the card and then
 * announces it. The badge methods first rearm the seen flags for the current gems, so their
 * answers depend on the balance at each call.
 */
#include "meta/scouting/gear_rolls.h"

#include "core/game_config.h"
#include "meta/cards/cards_database.h"
#include <utility>

namespace Kestrava::Scouting {

using Core::GameConfig::GearEpicRollGems;
using Core::GameConfig::GearRareRollGems;

std::string GearRolls::TryRoll(Core::Rarity rarity, int gemCost, const GemSpender& trySpendGems,
                               const CardDelivery& addCard) {
    // The free roll ignores gemCost and does not call trySpendGems.
    const bool free = rarity == Core::Rarity::Rare && !_freeRareRollUsed;
    const CardList candidates = free ? FreeRollCandidates() : CardPicker{_context}.Candidates(rarity);
    // The player pays only once there is a card to give.
    if (candidates.empty() || (!free && !trySpendGems(gemCost))) {
        return {};
    }
    // Reached only when a card is certain, so a refused roll does not use up the free one.
    _freeRareRollUsed = _freeRareRollUsed || free;

    const std::string& id = PickUniformly(candidates, _context.rng)->id;
    addCard(id);
    _events.OnCardBought.Raise(id);
    return id;
}

// This drives the Rare badge and is more than a price check: it is false while the free roll is
// open and once the gems reach the Epic price.
bool GearRolls::IsRareAffordable(int gems) const {
    return _freeRareRollUsed && gems >= GearRareRollGems && !IsEpicAffordable(gems);
}

bool GearRolls::IsEpicAffordable(int gems) const {
    return gems >= GearEpicRollGems;
}

bool GearRolls::ShouldShowBadge(int gems) {
    RearmBadges(gems);
    return IsEpicAffordable(gems) ? !_epicBadgeSeen : IsRareAffordable(gems) && !_rareBadgeSeen;
}

bool GearRolls::AcknowledgeBadge(int gems) {
    RearmBadges(gems);
    // Two separate statements, because joining them with || would skip marking the Epic badge
    // whenever the Rare one was new.
    const bool rareWasNew = gems >= GearRareRollGems && !std::exchange(_rareBadgeSeen, true);
    const bool epicWasNew = gems >= GearEpicRollGems && !std::exchange(_epicBadgeSeen, true);
    return rareWasNew || epicWasNew;
}

void GearRolls::WriteTo(Core::SaveData::ScoutingBlock& block) const {
    block.freeRareGearRollUsed = _freeRareRollUsed;
    block.rareGearGemsBadgeSeen = _rareBadgeSeen;
    block.epicGearGemsBadgeSeen = _epicBadgeSeen;
}

void GearRolls::ReadFrom(const Core::SaveData::ScoutingBlock& block) {
    _freeRareRollUsed = block.freeRareGearRollUsed;
    _rareBadgeSeen = block.rareGearGemsBadgeSeen;
    _epicBadgeSeen = block.epicGearGemsBadgeSeen;
}

CardList GearRolls::FreeRollCandidates() const {
    CardList coaches = _context.cards.ByRarity(Core::Rarity::Rare);
    std::erase_if(coaches, [](const CardDef* card) { return card->role != Core::GameConfig::FreeRareGearRollRole; });
    // With no Rare card of the required role, the free roll falls back to the ordinary Rare
    // candidates.
    return coaches.empty() ? CardPicker{_context}.Candidates(Core::Rarity::Rare) : coaches;
}

// A seen flag survives only while the gems cover its price. At a price of 100, a fall to 99 clears
// it and a return to 100 shows the badge anew.
void GearRolls::RearmBadges(int gems) {
    _rareBadgeSeen = _rareBadgeSeen && gems >= GearRareRollGems;
    _epicBadgeSeen = _epicBadgeSeen && gems >= GearEpicRollGems;
}

} // namespace Kestrava::Scouting
