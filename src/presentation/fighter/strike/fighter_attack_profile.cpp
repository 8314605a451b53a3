/*
 * Gives a strike's shown name, falling back to its asset name when blank, and the real time until
 * its blow lands.
 */
#include "presentation/fighter/strike/fighter_attack_profile.h"

#include "base/text.h"
#include "platform/animation/clip/animation_clip.h"

#include <algorithm>

namespace Varkos::Fighter {

const std::string& FighterAttack::DisplayName() const {
    return IsBlank(definition.displayName) ? name : definition.displayName;
}

float FighterAttack::SecondsToContact() const {
    if (clip == nullptr) {
        return 0.0f;
    }
    // With contact at 0.5, a start of 0.1, a 2 second clip and speed 1.6, this is 0.4 * 2 / 1.6 =
    // 0.5 seconds.
    return std::max(0.0f, definition.contactTime - definition.clipRange.Start()) * clip->Length() /
           definition.AnimationSpeed();
}

} // namespace Varkos::Fighter
