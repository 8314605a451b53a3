/*
 * Brings authored profile values into range and picks the name to show, falling back to the
 * asset's name when the display name is blank.
 */
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

#include "base/text.h"

#include <algorithm>

namespace Varkos::Fighter {

void PairedPhysicsSettings::Clamp() {
    // Below 1 a multiplier would soften the muscles instead of stiffening them.
    pinMultiplier = std::max(pinMultiplier, 1.0f);
    muscleMultiplier = std::max(muscleMultiplier, 1.0f);
    damperMultiplier = std::max(damperMultiplier, 1.0f);
}

const std::string& FighterPairedInteractionProfile::DisplayName() const {
    return IsBlank(displayName) ? name : displayName;
}

void FighterPairedInteractionProfile::Clamp() {
    physics.Clamp();
    for (PairedInteractionPhase& phase : phases) {
        phase.Clamp(static_cast<int>(phases.size()));
    }
}

} // namespace Varkos::Fighter
