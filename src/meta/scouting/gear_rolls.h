/*
 * Keeps the state of the gear rolls: whether the free Rare roll is spent and which badges were
 * seen. The three flags are what WriteTo and ReadFrom carry to and from the save. The context and
 * events are held by reference and must outlive the object.
 */
#pragma once

#include "core/save_data.h"
#include "meta/scouting/card_picker.h"
#include "meta/scouting/scouting_events.h"
#include <string>

namespace Kestrava::Scouting {

/// Gem-paid rolls for a card of a chosen rarity, and the badges that point the player to them.
class GearRolls {
public:
    GearRolls(const ScoutingContext& context, ScoutingEvents& events) : _context(context), _events(events) {}

    std::string TryRoll(Core::Rarity rarity, int gemCost, const GemSpender& trySpendGems, const CardDelivery& addCard);

    bool IsFreeRareRollAvailable() const { return !_freeRareRollUsed; }
    bool IsRareAffordable(int gems) const;
    bool IsEpicAffordable(int gems) const;
    // Not const, because asking may clear a seen flag when the gems have dropped.
    bool ShouldShowBadge(int gems);
    bool AcknowledgeBadge(int gems);

    void WriteTo(Core::SaveData::ScoutingBlock& block) const;
    void ReadFrom(const Core::SaveData::ScoutingBlock& block);

private:
    CardList FreeRollCandidates() const;
    void RearmBadges(int gems);

    const ScoutingContext& _context;
    ScoutingEvents& _events;
    bool _freeRareRollUsed = false;
    bool _rareBadgeSeen = false;
    bool _epicBadgeSeen = false;
};

} // namespace Kestrava::Scouting
