/*
 * Declares the showcase, which owns its slots, timer and offer roller but only refers to the
 * context and the events. After construction, ReadFrom or Refresh fills the slots; Tick then has
 * to be called regularly to run the timer.
 */
#pragma once

#include "core/game_config.h"
#include "meta/scouting/offer_roller.h"
#include "meta/scouting/scouting_events.h"
#include <array>
#include <optional>
#include <string_view>

namespace Kestrava::Scouting {

/// The five offers and the timer that replaces them.
class Showcase {
public:
    // All three arguments must outlive the showcase. The roller works on the same context.
    Showcase(const ScoutingContext& context, ScoutingEvents& events, TrainerWave& wave)
        : _context(context), _events(events), _roller(context, wave) {}

    const ShowcaseSlot* GetSlot(int index) const;
    float RemainingSec() const { return _remainingSec; }
    int BestAffordableUpgradeSlot(double cash) const;

    void Open();
    void Close() { _opened = false; }
    void Tick(float deltaTime);
    void Refresh();
    bool TryBuy(int index, const CashSpender& trySpendCash, const CardDelivery& addCard);
    /// Replaces the unsold offers of cards at full stars: of one card, or of all when `personId` is empty.
    void RerollMaxedOffers(std::string_view personId = {});

    void WriteTo(Core::SaveData::ScoutingBlock& block) const;
    void ReadFrom(const Core::SaveData::ScoutingBlock& block);

private:
    bool IsMaxed(std::string_view personId) const;
    bool IsDueForRefresh() const;
    CardIds OffersBesides(int index) const;
    void Roll(int index);
    void ReapplyPacingPrice();
    void ReportShownSlots();
    bool RestoreSlots(const Core::SaveData::ScoutingBlock& block);

    const ScoutingContext& _context;
    ScoutingEvents& _events;
    OfferRoller _roller;
    // An empty entry means no offer. GetSlot hands out pointers into this array, so they should
    // not be kept across a roll or a load.
    std::array<std::optional<ShowcaseSlot>, Core::GameConfig::ShowcaseSlots> _slots;
    // Never drops below zero; zero means that the offers are due for replacement.
    float _remainingSec = Core::GameConfig::ShowcaseTimerSeconds;
    bool _opened = false;
};

} // namespace Kestrava::Scouting
