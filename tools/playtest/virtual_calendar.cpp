/*
 * Replaces the three global functions that tell the time with ones that follow the scene's clock,
 * and puts the device's own back when destroyed.
 */
#include "playtest/virtual_calendar.h"

#include "core/game_clock.h"

#include <utility>

namespace Kestrava::Playtest {
namespace {

using namespace Core::TimeUtil;

constexpr std::int64_t SecondsPerDay = 86'400;
constexpr int DaysFrom1970To2020 = 18'262;

} // namespace

// The new functions hold `this`, so the object must stay where it is while they are installed.
VirtualCalendar::VirtualCalendar(const Engine::Time& time, std::int64_t startUtc) : _time(time), _startUtc(startUtc) {
    _deviceUtc = std::exchange(UtcNowSeconds, [this] { return UtcNow(); });
    _deviceDay = std::exchange(LocalDayNumber,
                               [this] { return static_cast<int>(LocalNow() / SecondsPerDay - DaysFrom1970To2020); });
    // At midnight exactly the remainder is 0, which gives a full day of 86400 seconds.
    _deviceSecondsToMidnight = std::exchange(
        SecondsToLocalMidnight, [this] { return static_cast<double>(SecondsPerDay - LocalNow() % SecondsPerDay); });
}

VirtualCalendar::~VirtualCalendar() {
    UtcNowSeconds = _deviceUtc;
    LocalDayNumber = _deviceDay;
    SecondsToLocalMidnight = _deviceSecondsToMidnight;
}

} // namespace Kestrava::Playtest
