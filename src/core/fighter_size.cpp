/*
 * Maps a fighter's size to a scale and derives factors for a pair and for takedown distance, where
 * 1 means unchanged.
 */
#include "core/fighter_size.h"

#include "core/config/stage.h"
#include <algorithm>

namespace Kestrava::Core::FighterSizeResolver {

float Scale(FighterSize size) {
    switch (size) {
    case FighterSize::Small:
        return GameConfig::SmallFighterScale;
    case FighterSize::Large:
        return GameConfig::LargeFighterScale;
    case FighterSize::Brute:
        return GameConfig::BruteFighterScale;
    // Takes Normal and any value outside the enum.
    default:
        return GameConfig::NormalFighterScale;
    }
}

float PairScale(FighterSize first, FighterSize second) {
    return (Scale(first) + Scale(second)) * 0.5f;
}

float TakedownDistanceScale(FighterSize initiator, FighterSize partner, float initiatorScaleWeight,
                            float sizeDifferenceWeight) {
    const float forOwnSize = std::max(0.0f, initiatorScaleWeight) * (Scale(initiator) - 1);
    // A negative weight counts as 0. With scales 1.2 and 0.9 and weights 1 and 0.5, the result is
    // 1 + 0.2 + 0.15 = 1.35.
    const float forDifference = std::max(0.0f, sizeDifferenceWeight) * (Scale(initiator) - Scale(partner));
    return 1 + forOwnSize + forDifference;
}

float TakedownDistanceScale(FighterSize initiator, FighterSize partner, float sizeDifferenceWeight) {
    return TakedownDistanceScale(initiator, partner, 1, sizeDifferenceWeight);
}

} // namespace Kestrava::Core::FighterSizeResolver
