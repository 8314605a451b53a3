#pragma once

#include "presentation/fighter/strike/strike_contact.h"
#include "presentation/fighter/strike/strike_timeline.h"

namespace Varkos::Fighter {

/// Plays the sound, the particles and the hit stop whose moments this frame has reached.
void PlayStrikeEffects(const Strike& strike, const FighterAttackProfile& profile, const StrikeContact& contact,
                       StrikeTimeline& timeline);

/// Pushes the defender where the blow has landed. For a knockout he must have been killed first.
void PushDefender(const Strike& strike, const StrikeContact& contact, const KnockoutSettings& knockout,
                  Component& defender);

/// Bends a defender whom the blow has hurt, but not knocked out, round it, by the strike's `flinch`.
void PlayFlinch(const Strike& strike);

} // namespace Varkos::Fighter
