/*
 * A reading is the larger of the device's answer and the stored mark, and goes back into the mark
 * in the document's service block. The constructor first lifts both marks over older stamps in the
 * document.
 */
#include "core/forward_clock.h"

#include "core/config/offers.h"
#include <algorithm>

namespace Kestrava::Core {

ForwardClock::ForwardClock(const IGameClock& device, SaveData& document) : _device(device), _latest(document.service) {
    _latest.latestSeenUtc = std::max(_latest.latestSeenUtc, _latest.lastSeenUtc);
    _latest.latestSeenDayLocal =
        std::max({_latest.latestSeenDayLocal, document.counters.lastAdResetDayLocal,
                  document.retention.calendarLastDayLocal, document.retention.dailyQuestsDayLocal});
}

std::int64_t ForwardClock::UtcNowSeconds() const {
    return _latest.latestSeenUtc = std::max(_latest.latestSeenUtc, _device.UtcNowSeconds());
}

int ForwardClock::LocalDayNumber() const {
    return _latest.latestSeenDayLocal = std::max(_latest.latestSeenDayLocal, _device.LocalDayNumber());
}

double ForwardClock::SecondsToLocalMidnight() const {
    // With a mark at day 100 and the device at day 98, two whole days are added.
    const int daysBehind = std::max(0, _latest.latestSeenDayLocal - _device.LocalDayNumber());
    return _device.SecondsToLocalMidnight() + static_cast<double>(daysBehind) * GameConfig::SecondsPerDay;
}

} // namespace Kestrava::Core
