#pragma once

#include "core/game_state.h"

namespace Kestrava::Shop {

/// The cash that buys `gain` more power in skill levels, and never less than it would early in the career.
double PackCashFor(const Core::GameState& state, double gain);
/// The cash that the shop's rewarded ad pays.
double AdRewardCashFor(const Core::GameState& state);

} // namespace Kestrava::Shop
