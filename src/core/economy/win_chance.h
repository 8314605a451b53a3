#pragma once

namespace Kestrava::Core::EconomyFormulas {

/// No fight is ever shown as certain.
double CappedWinChance(double baseChance);
/// The whole percent on screen. The two tests below go by it, so that they agree with what the player sees.
int ShownChancePercent(double chance);
bool IsSureWin(double shownChance);
bool IsWithinReach(double shownChance);

} // namespace Kestrava::Core::EconomyFormulas
