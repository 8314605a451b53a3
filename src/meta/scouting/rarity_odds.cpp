/*
 * Computes how likely each rarity is at a scout level and maps a random draw to a rarity. Common,
 * Epic and Legendary shares run in a straight line between two configured ends. Rare takes what is
 * left, so the four add up to one.
 */
#include "meta/scouting/rarity_odds.h"

#include "core/game_config.h"

namespace Kestrava::Scouting::RarityOdds {

namespace {

// From 0.6 to 0.3 over ten levels, level 4 is a third of the way and gives 0.5. Levels outside the
// range are extrapolated, not clamped.
double ShareAt(int level, double atFirstLevel, double atLastLevel) {
    const double progress = (level - 1.0) / (Core::GameConfig::ScoutMaxLevel - 1);
    return atFirstLevel + (atLastLevel - atFirstLevel) * progress;
}

} // namespace

double CommonShare(int level) {
    return ShareAt(level, Core::GameConfig::ScoutCommonShareLvl1, Core::GameConfig::ScoutCommonShareLvl10);
}

double RareShare(int level) {
    return 1 - CommonShare(level) - EpicShare(level) - LegendaryShare(level);
}

double EpicShare(int level) {
    return ShareAt(level, Core::GameConfig::ScoutEpicShareLvl1, Core::GameConfig::ScoutEpicShareLvl10);
}

double LegendaryShare(int level) {
    return ShareAt(level, Core::GameConfig::ScoutLegendaryShareLvl1, Core::GameConfig::ScoutLegendaryShareLvl10);
}

// The bands lie in the order Common, Epic, Legendary, Rare. With shares of 0.5, 0.2 and 0.1 for
// the first three, 0.65 is Epic, 0.75 Legendary and 0.9 Rare.
Core::Rarity RarityAt(double draw, int level) {
    const double commonEnd = CommonShare(level);
    const double epicEnd = commonEnd + EpicShare(level);
    if (draw < commonEnd) {
        return Core::Rarity::Common;
    }
    if (draw < epicEnd) {
        return Core::Rarity::Epic;
    }
    return draw < epicEnd + LegendaryShare(level) ? Core::Rarity::Legendary : Core::Rarity::Rare;
}

} // namespace Kestrava::Scouting::RarityOdds
