#pragma once

#include <algorithm>

namespace Varkos::Fighter {

/// Turns a blow's push into that of a knockout.
struct KnockoutSettings {
    float impulseMultiplier = 0.1f;
    float maxHitKO = 0.01f; ///< The fastest that any body of the victim leaves the blow, m/s.

    static KnockoutSettings Default() { return {}; }

    float ImpulseMultiplier() const { return std::clamp(impulseMultiplier, 0.0f, 1.0f); }
    float MaxHitKO() const { return std::max(0.0f, maxHitKO); }
    void Clamp() { *this = {ImpulseMultiplier(), MaxHitKO()}; }
};

} // namespace Varkos::Fighter
