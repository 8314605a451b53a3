/*
 * Feeds two number tickers from the game state: a change event sets a new target, and Tick moves
 * the shown figure towards it.
 */
#include "ui/home/header/wallet.h"

#include "base/numeric.h"
#include "core/economy/display.h"
#include "core/game_state.h"

namespace Kestrava::UI::Home {
namespace {

/// Whole gems, also while the counter is on its way.
std::string FormatGems(double gems) {
    return std::to_string(RoundToInt(gems));
}

} // namespace

Wallet::Wallet(const Element& header, const Core::GameState& state)
    : _cash(header.Get("cash-value"), Core::EconomyFormulas::FormatResourceNumber, state.Cash()),
      _gems(header.Get("gems-value"), FormatGems, state.Gems()) {
    // The handlers keep a reference to the state and the wallet's own address, so the state must
    // outlive the subscriptions and the wallet must stay in place.
    _subscriptions += state.OnCashChanged.Subscribe([this, &state] { _cash.SetTarget(state.Cash()); });
    _subscriptions += state.OnGemsChanged.Subscribe([this, &state] { _gems.SetTarget(state.Gems()); });
}

void Wallet::Tick(float deltaTime) {
    _cash.Tick(deltaTime);
    _gems.Tick(deltaTime);
}

} // namespace Kestrava::UI::Home
