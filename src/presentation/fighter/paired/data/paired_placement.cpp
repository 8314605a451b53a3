/*
 * Sets the lower limits for walking, formation and alignment settings, and tells which fighters an
 * alignment moves.
 */
#include "presentation/fighter/paired/data/paired_placement.h"

#include <algorithm>

namespace Varkos::Fighter {

void FighterMotionSettings::Clamp() {
    // Speeds and the timeout stay above zero, while a tolerance may be zero.
    moveSpeed = std::max(moveSpeed, 0.01f);
    rotationSpeed = std::max(rotationSpeed, 1.0f);
    positionTolerance = std::max(positionTolerance, 0.0f);
    angleTolerance = std::max(angleTolerance, 0.0f);
    timeout = std::max(timeout, 0.1f);
}

void FighterFormationSettings::Clamp() {
    defaultDistance = std::max(defaultDistance, 0.1f);
    returnBlendDuration = std::max(returnBlendDuration, 0.01f);
    motion.Clamp();
}

bool ShouldMove(PairedMoveActors movers, PairedActor actor) {
    // None matches neither role, so it yields false for both.
    const auto alone = actor == PairedActor::Initiator ? PairedMoveActors::Initiator : PairedMoveActors::Partner;
    return movers == PairedMoveActors::Both || movers == alone;
}

void PairedAlignmentSettings::Clamp() {
    // Zero is kept, but the weight accessors read it as 1.
    initiatorScaleWeight = std::max(initiatorScaleWeight, 0.0f);
    sizeDifferenceWeight = std::max(sizeDifferenceWeight, 0.0f);
    settleDuration = std::max(settleDuration, 0.0f);
    motion.Clamp();
}

} // namespace Varkos::Fighter
