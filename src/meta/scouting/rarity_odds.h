#pragma once

#include "core/enums.h"

namespace Kestrava::Scouting::RarityOdds {

/// The share of showcase rolls that each rarity takes at a scout level. Mythic cards are never rolled.
double CommonShare(int level);
double RareShare(int level);
double EpicShare(int level);
double LegendaryShare(int level);

/// The rarity that a uniform draw in [0, 1) stands for.
Core::Rarity RarityAt(double draw, int level);

} // namespace Kestrava::Scouting::RarityOdds
