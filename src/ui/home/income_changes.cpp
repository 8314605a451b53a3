/*
 * Ties one handler to seven events of the career, ads, shop, collection and game state, and hands
 * the subscriptions to the caller's set; it doesn't call the handler itself, so a first refresh is
 * up to the caller.
 */
#include "ui/home/income_changes.h"

#include "shell/game_root.h"

namespace Kestrava::UI::Home {

void SubscribeToIncomeMultipliers(Core::GameRoot& game, Subscriptions& subscriptions,
                                  const std::function<void()>& handler) {
    for (const Event<>* event : {&game.CareerService().OnArenaChanged, &game.CareerService().OnBoardChanged,
                                 &game.Ads().OnStateChanged, &game.Shop().OnChanged, &game.Collection().OnCardEquipped,
                                 &game.Collection().OnStarsChanged, &game.State().OnPowerChanged})
        subscriptions += event->Subscribe(handler);
}

} // namespace Kestrava::UI::Home
