#pragma once

#include "fight/fight_input.h"

namespace Kestrava::Fight {

/// A first meeting on a board without a script, against an opponent `enemyRatio` times as strong as the player.
inline FightInput SampleInput(double enemyRatio, int position = 5) {
    return {
        .power = 1000,
        .skillPowers = Core::SkillValues{270, 260, 250, 220},
        .enemyPower = 1000 * enemyRatio,
        .isChampion = position == 10,
        .arenaIndex = 3,
        .boardInArena = 2,
        .enemyPosition = position,
    };
}

} // namespace Kestrava::Fight
