/*
 * Puts all the bodies to sleep together once they have been still for long enough, and wakes them
 * together.
 */
#include "platform/physics/ragdoll/rest_watch.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

constexpr float StillSpeed = 0.2f; ///< m/s
constexpr float StillSpin = 1.0f;  ///< rad/s
constexpr float SecondsToSleep = 0.5f;

bool IsStill(const Muscle* muscle) {
    return glm::length(muscle->Body().Velocity()) < StillSpeed &&
           glm::length(muscle->Body().AngularVelocity()) < StillSpin;
}

} // namespace

void RestWatch::Observe(std::span<Muscle* const> muscles, float seconds) {
    if (_asleep) {
        // One body that something has woken wakes the rest, and the count of still time starts
        // again from 0.
        if (std::ranges::any_of(muscles, [](const Muscle* muscle) { return !muscle->Body().IsAsleep(); })) {
            WakeUp(muscles);
        }
        return;
    }
    // A single moving body resets the count. In steps of 0.02 s, sleep takes about 25 still steps
    // in a row.
    _stillSeconds = std::ranges::all_of(muscles, IsStill) ? _stillSeconds + seconds : 0.0f;
    if (_stillSeconds >= SecondsToSleep) {
        _asleep = true;
        for (Muscle* muscle : muscles) {
            muscle->Body().Sleep();
        }
    }
}

void RestWatch::WakeUp(std::span<Muscle* const> muscles) {
    _asleep = false;
    _stillSeconds = 0.0f;
    for (Muscle* muscle : muscles) {
        muscle->Body().WakeUp();
    }
}

} // namespace Kestrava::Engine
