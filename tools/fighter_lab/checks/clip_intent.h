#pragma once

#include "presentation/fighter/sparring.h"

#include <array>
#include <string>

namespace Kestrava::Lab {

/// Reads, from the clip that each fighter plays now, whether it means him to be off the floor: between the marks
/// `airborne` and `grounded`, as in a jump or a lift.
class ClipIntent {
public:
    explicit ClipIntent(const Varkos::Fighter::Sparring& sparring);

    /// Before each frame is measured: follows the phase of a paired session, whose clock is its own.
    void Observe(double seconds);

    /// 0 for the left fighter, 1 for the right.
    bool MeansAirborne(int fighter) const;

private:
    struct PhaseClock {
        const void* phase = nullptr;
        double startedAt = 0.0;
        double now = 0.0;
    };

    /// The fighter who started the running session; -1 without one.
    int SessionOwner() const;

    std::array<const Varkos::Fighter::FighterAttackController*, 2> _fighters;
    PhaseClock _clock; ///< Of the running session's phase, on the case's clock.
};

} // namespace Kestrava::Lab
