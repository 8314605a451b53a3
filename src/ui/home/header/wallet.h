#pragma once

#include "ui/kit/controls/number_ticker.h"

namespace Kestrava::Core {
class GameState;
}

namespace Kestrava::UI::Home {

/// The header's cash and gem counters. They start at what the player has, and count to every later amount.
class Wallet {
public:
    Wallet(const Element& header, const Core::GameState& state);

    /// Real seconds.
    void Tick(float deltaTime);

private:
    DesignSystem::NumberTicker _cash;
    DesignSystem::NumberTicker _gems;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Home
