#pragma once

#include "core/game_clock.h"
#include "core/save_data.h"

namespace Kestrava::Core {

/// The wall clock as the game's rules see it: never earlier than the latest time and local day it has answered,
/// which the document keeps. So a clock or a time zone moved back and forth pays a stretch of real time only once:
/// after a step back, absences, new days, quests and renewed caps wait until the device's clock has caught up.
/// While the clock moves forward it answers exactly what the device's clock answers.
class ForwardClock final : public IGameClock {
public:
    /// A document from before these marks were kept takes them from its own latest stamps.
    ForwardClock(const IGameClock& device, SaveData& document);

    std::int64_t UtcNowSeconds() const override;
    int LocalDayNumber() const override;
    /// Until the next day the rules will count, which lies past local midnight while the clock is behind.
    double SecondsToLocalMidnight() const override;

private:
    const IGameClock& _device;
    SaveData::ServiceBlock& _latest;
};

} // namespace Kestrava::Core
