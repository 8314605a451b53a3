#pragma once

#include "balance_sim/bot/upgrade_buyer.h"
#include "game/game_composition.h"

namespace Kestrava::BalanceSim {

/// The player of a simulated world. Each action does nothing when the profile leaves it out. It never watches an ad.
class SimBot {
public:
    SimBot(Core::GameComposition& game, const SimProfile& profile)
        : _game(game), _profile(profile), _buyer(game.State(), game.Career(), profile) {}

    void Spend(double reserve) { _buyer.Spend(reserve); }
    void ShopForTrainers();
    void ClaimRetention();
    void RollGear();
    /// Fills, for free, as many corner roles as the profile assumes on this board.
    void GrantAssumedCorner();
    void UpgradeScout();
    void EquipTrainers();

private:
    bool TryRoll(Core::Rarity rarity, int gems);
    bool HasWeakCoach() const;
    std::vector<Core::CardRole> UnfilledRoles() const;
    const Scouting::CardDef* PlainestCardOf(const std::vector<Core::CardRole>& roles) const;

    Core::GameComposition& _game;
    const SimProfile& _profile;
    UpgradeBuyer _buyer;
    Scouting::CashSpender _payCash = [this](double amount) { return _game.State().TrySpendCash(amount); };
    Scouting::CardDelivery _addCard = [this](const std::string& personId) { _game.AddCard(personId); };
};

} // namespace Kestrava::BalanceSim
