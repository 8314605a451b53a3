#pragma once

#include "core/save_data.h"

namespace Kestrava::Core::BalanceMigration {

/// Converts a loaded document whose levels were bought under older balance tables: the player keeps his board and the
/// proportions of his skills, and gets the power and income that the board expects today.
void Apply(SaveData& document);

/// The power that a skill level had under balance version 6.
double LegacyV6SkillPower(SkillType skill, int level);

} // namespace Kestrava::Core::BalanceMigration
