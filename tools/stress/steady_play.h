#pragma once

#include "playtest/played_game.h"

namespace Kestrava::Stress {

/// Runs frames until a fight ends. Throws when that takes far longer than every watchdog allows.
void FinishAFight(Playtest::PlayedGame& game);

/// Gives the player the price of one level, and buys it.
void GiftALevel(Core::GameState& state, Core::SkillType skill);

} // namespace Kestrava::Stress
