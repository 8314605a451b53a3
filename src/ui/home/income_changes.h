#pragma once

#include "base/subscription.h"

#include <functional>

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// Calls `handler` whenever something that multiplies income may have changed: the board, a boost or the corner.
void SubscribeToIncomeMultipliers(Core::GameRoot& game, Subscriptions& subscriptions,
                                  const std::function<void()>& handler);

} // namespace Kestrava::UI::Home
