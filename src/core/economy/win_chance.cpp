/*
 * Caps win chances and turns them into the whole percent by which both tests decide.
 */
#include "core/economy/win_chance.h"

#include "base/numeric.h"
#include "core/config/career.h"
#include <algorithm>

namespace Kestrava::Core::EconomyFormulas {

double CappedWinChance(double baseChance) {
    return std::min(Clamp01(baseChance), GameConfig::WinChanceCap);
}

int ShownChancePercent(double chance) {
    // 0.486 and 0.494 both become 49, so the tests treat them alike.
    return static_cast<int>(RoundHalfAway(Clamp01(chance) * 100));
}

bool IsSureWin(double shownChance) {
    return ShownChancePercent(shownChance) >= GameConfig::AutoWinChancePercent;
}

bool IsWithinReach(double shownChance) {
    return ShownChancePercent(shownChance) >= GameConfig::MinWinChancePercent;
}

} // namespace Kestrava::Core::EconomyFormulas
