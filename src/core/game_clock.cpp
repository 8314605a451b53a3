/*
 * The wall clock reaches callers through function objects: `SystemClock` forwards to them, and
 * they start out bound to the device readers at the top. A host that replaces them therefore
 * changes what an existing `SystemClock` answers. The device readers for UTC seconds and for the
 * day number add the debug shifts, while the one for midnight does not.
 */
#include "core/game_clock.h"

#include "base/composite_format.h"
#include "base/numeric.h"
#include "core/config/offers.h"
#include <algorithm>
#include <chrono>
#include <ctime>

namespace Kestrava::Core {

namespace {

using WallClock = std::chrono::system_clock;

std::tm LocalCalendar(WallClock::time_point time) {
    const std::time_t seconds = WallClock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::int64_t DeviceUtcSeconds() {
    return SaturatingSum<std::int64_t>(WallClock::to_time_t(WallClock::now()), TimeUtil::DebugOffsetSeconds());
}

int DeviceDayNumber() {
    using namespace std::chrono;
    const std::tm local = LocalCalendar(WallClock::now());
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the two corrections. For 2 January
    // 2020 they hold 120 and 0, and the day number comes out as 1.
    const sys_days today = year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
    const sys_days dayZero = 2020y / January / 1;
    return SaturatingSum(static_cast<int>((today - dayZero).count()), TimeUtil::DebugDayOffset);
}

double DeviceSecondsToMidnight() {
    const WallClock::time_point now = WallClock::now();
    const std::tm local = LocalCalendar(now);
    // `tm` holds whole seconds only, so the part below a second is worked out apart: at
    // 23:59:30.25, 29.75 seconds are left.
    const std::chrono::duration<double> fraction = now - std::chrono::floor<std::chrono::seconds>(now);
    return GameConfig::SecondsPerDay - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction.count());
}

} // namespace

std::int64_t SystemClock::UtcNowSeconds() const {
    return TimeUtil::UtcNowSeconds();
}

int SystemClock::LocalDayNumber() const {
    return TimeUtil::LocalDayNumber();
}

double SystemClock::SecondsToLocalMidnight() const {
    return TimeUtil::SecondsToLocalMidnight();
}

namespace TimeUtil {

std::function<std::int64_t()> UtcNowSeconds = DeviceUtcSeconds;
std::function<int()> LocalDayNumber = DeviceDayNumber;
std::function<double()> SecondsToLocalMidnight = DeviceSecondsToMidnight;
double DebugTimeOffsetSeconds = 0;
int DebugDayOffset = 0;

std::int64_t DebugOffsetSeconds() {
    return SaturatingSum(SaturatingCast<std::int64_t>(DebugTimeOffsetSeconds),
                         std::int64_t{DebugDayOffset} * GameConfig::SecondsPerDay);
}

std::string FormatCountdown(std::int64_t seconds) {
    // A deadline already passed shows as zeros; 3725 seconds show as 01:02:05.
    seconds = std::max<std::int64_t>(0, seconds);
    return CompositeFormat("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace TimeUtil

} // namespace Kestrava::Core
