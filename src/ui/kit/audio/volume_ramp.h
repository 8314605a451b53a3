#pragma once

#include <cmath>

namespace Kestrava::MetaUI {

/// A straight fade from one volume to another.
struct VolumeRamp {
    float from = 0;
    float to = 0;
    float duration = 0; ///< Seconds.
    float elapsed = 0;

    bool IsOver() const { return elapsed >= duration; }

    /// Answers the volume reached.
    float Advance(float seconds) {
        elapsed += seconds;
        return IsOver() ? to : std::lerp(from, to, elapsed / duration);
    }
};

} // namespace Kestrava::MetaUI
