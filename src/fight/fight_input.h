#pragma once

#include "core/enums.h"
#include <optional>

namespace Kestrava::Fight {

/// Everything that decides one fight.
struct FightInput {
    double power = 0;
    std::optional<Core::SkillLevels> skillLevels;
    std::optional<Core::SkillValues> skillPowers; ///< Without them, levels stand in for the player's stats.
    double enemyPower = 0;
    Core::ArchetypeType enemyArchetype{};
    int winsOverEnemy = 0;
    int lossesToEnemy = 0;
    int rolledLossesToEnemy = 0; ///< Counted against the champion only.
    bool isChampion = false;
    bool deterministicOutcome = false;  ///< For balance runs: every roll is a win.
    bool fastBalanceResolution = false; ///< For balance runs: no bout is simulated.
    int arenaIndex = 0;
    int boardInArena = 0;
    int enemyPosition = 0;
    int rollSalt = 0; ///< Makes the rolls of one install differ from another's.
};

} // namespace Kestrava::Fight
