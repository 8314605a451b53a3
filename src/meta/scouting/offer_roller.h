#pragma once

#include "meta/scouting/card_picker.h"
#include "meta/scouting/showcase_slot.h"
#include "meta/scouting/trainer_wave.h"
#include <optional>

namespace Kestrava::Scouting {

/// Makes and prices offers. Prices are minutes of an income that stays frozen until the player buys something,
/// so that saving up for a card never chases a rising price.
class OfferRoller {
public:
    OfferRoller(const ScoutingContext& context, TrainerWave& wave) : _context(context), _wave(wave) {}

    /// Nothing when no card is left to offer.
    std::optional<ShowcaseSlot> RollRegular(const CardIds& excluded);
    /// Nothing when no coach fits or the discounts are used up.
    std::optional<ShowcaseSlot> RollPacing(const CardIds& excluded);
    /// Brings a pacing offer's discount up to date with the wave.
    void ApplyPacingPrice(ShowcaseSlot& slot);

    void RecordPurchase(const ShowcaseSlot& slot);
    void RefreezeIfStale();

    void WriteTo(Core::SaveData::ScoutingBlock& block) const;
    void ReadFrom(const Core::SaveData::ScoutingBlock& block);

private:
    double FrozenIncome();
    void Freeze();

    const ScoutingContext& _context;
    TrainerWave& _wave;
    double _incomePerMinute = 0; ///< 0 until first frozen.
    bool _stale = false;
};

} // namespace Kestrava::Scouting
