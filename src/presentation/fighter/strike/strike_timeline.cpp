/*
 * Tells whether a strike's moment fell between the last two times given to `Advance`, so `Reach`
 * has to be asked after each `Advance`, or a moment can slip by unseen.
 */
#include "presentation/fighter/strike/strike_timeline.h"

namespace Varkos::Fighter {

bool StrikeTimeline::Reach(StrikeMoment moment) {
    const float time = TimeOf(moment);
    // Indexing the bitset gives a proxy, not a bool, so the assignment below marks the moment in
    // `_reached` itself.
    auto reached = _reached[static_cast<std::size_t>(moment)];
    if (reached || time < _previousTime || time > _time || !_definition.clipRange.Contains(time)) {
        return false;
    }
    reached = true;
    return true;
}

float StrikeTimeline::TimeOf(StrikeMoment moment) const {
    switch (moment) {
    case StrikeMoment::Sound:
        return _definition.effects.soundTime;
    case StrikeMoment::Particles:
        return _definition.effects.particleTime;
    case StrikeMoment::HitStop:
        return _definition.effects.hitStop.hitStopTime;
    default:
        return _definition.contactTime;
    }
}

} // namespace Varkos::Fighter
