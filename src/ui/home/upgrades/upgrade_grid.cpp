/*
 * Creates the cards and gives each game event the smallest refresh that covers it. Cash alone
 * changes affordability, a purchase or a new multiplier also changes the figures, and a new
 * language changes the texts. The handlers capture `this`, so the grid must stay at its address
 * while it is subscribed.
 */
#include "ui/home/upgrades/upgrade_grid.h"

#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/home/income_changes.h"

namespace Kestrava::UI::Home {

UpgradeGrid::UpgradeGrid(const Element& root, Core::GameRoot& game) : _game(game) {
    const Element grid = root.Get("home-scroll").Add(Div("upgrade-grid").SetName("skills-grid"));
    // The moved unique pointer becomes the shared one that the card's handlers hold on to.
    for (auto& upgrade : AllUpgrades(game))
        _cards.emplace_back(grid, std::move(upgrade));

    const auto refreshCards = [this] { RefreshCards(); };
    // A gain depends on the board, the boosts and the corner as well as on the level.
    SubscribeToIncomeMultipliers(game, _subscriptions, refreshCards);
    _subscriptions += game.State().OnSkillBought.Subscribe(refreshCards);
    _subscriptions += game.State().OnIncomeBought.Subscribe(refreshCards);
    _subscriptions += game.State().OnCashChanged.Subscribe([this] { RefreshAffordability(); });
    _subscriptions += Settings::Loc::OnChanged.Subscribe([this] { RefreshTexts(); });
    // The events only report later changes, so the first values are filled in here.
    RefreshTexts();
    RefreshAffordability();
}

void UpgradeGrid::RefreshTexts() const {
    for (const UpgradeCardView& card : _cards)
        card.RefreshTexts();
}

void UpgradeGrid::RefreshCards() const {
    for (const UpgradeCardView& card : _cards)
        card.RefreshFigures();
    // New figures can mean a new price, so what the player can afford is checked again.
    RefreshAffordability();
}

void UpgradeGrid::RefreshAffordability() const {
    for (const UpgradeCardView& card : _cards)
        card.RefreshAffordability(_game.State().Cash());
}

} // namespace Kestrava::UI::Home
