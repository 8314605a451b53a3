#pragma once

#include "platform/scene/time.h"

#include <functional>

namespace Kestrava::Playtest {

/// While it lives, the game's wall clock follows a scene's real time from a chosen start. Its time zone is UTC unless
/// the player travels.
class VirtualCalendar {
public:
    VirtualCalendar(const Engine::Time& time, std::int64_t startUtc);
    VirtualCalendar(const VirtualCalendar&) = delete;
    VirtualCalendar& operator=(const VirtualCalendar&) = delete;
    ~VirtualCalendar();

    /// Sets the clock forward or back, as a player can.
    void Shift(std::int64_t seconds) { _startUtc += seconds; }
    /// Moves the local calendar to a time zone this far east of UTC, leaving the clock alone.
    void SetZone(std::int64_t secondsEast) { _zoneSeconds = secondsEast; }

private:
    std::int64_t UtcNow() const { return _startUtc + static_cast<std::int64_t>(_time.RealNow()); }
    std::int64_t LocalNow() const { return UtcNow() + _zoneSeconds; }

    const Engine::Time& _time;
    std::int64_t _startUtc;
    std::int64_t _zoneSeconds = 0;
    std::function<std::int64_t()> _deviceUtc;
    std::function<int()> _deviceDay;
    std::function<double()> _deviceSecondsToMidnight;
};

} // namespace Kestrava::Playtest
