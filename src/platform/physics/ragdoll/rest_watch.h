#pragma once

#include "platform/physics/ragdoll/muscle.h"

#include <span>

namespace Kestrava::Engine {

/// Puts a fallen ragdoll to sleep once it has lain still for a moment; left awake, it would creep for ever.
class RestWatch {
public:
    bool IsAsleep() const { return _asleep; }

    /// Waking one body wakes them all.
    void Observe(std::span<Muscle* const> muscles, float seconds);
    void WakeUp(std::span<Muscle* const> muscles);

private:
    float _stillSeconds = 0.0f;
    bool _asleep = false;
};

} // namespace Kestrava::Engine
