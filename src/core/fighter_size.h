#pragma once

#include "core/enums.h"

namespace Kestrava::Core::FighterSizeResolver {

/// The factor on a normal fighter's body.
float Scale(FighterSize size);

/// The factor on distances between two fighters.
float PairScale(FighterSize first, FighterSize second);

/// The factor on a takedown's start distance: a bigger attacker needs more room, and more still against a smaller man.
float TakedownDistanceScale(FighterSize initiator, FighterSize partner, float initiatorScaleWeight,
                            float sizeDifferenceWeight);
float TakedownDistanceScale(FighterSize initiator, FighterSize partner, float sizeDifferenceWeight);

/// An offset that was authored on a normal body.
template <class Vector>
Vector ScaleOffset(const Vector& offset, FighterSize size) {
    return offset * Scale(size);
}

} // namespace Kestrava::Core::FighterSizeResolver
