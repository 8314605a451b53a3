/*
 * Plays the player's side of a simulated world: each action checks the profile, then acts through
 * the game's own services. Cash, gems and cards move through the callbacks passed to the scouting
 * service, so a purchase changes the same game state that the next check reads. The corner grant
 * is the exception, as it adds cards with no payment.
 */
#include "balance_sim/bot/sim_bot.h"
#include <algorithm>
#include <tuple>

namespace Kestrava::BalanceSim {

using namespace Core::GameConfig;
using Core::CardRole;
using Core::Rarity;

void SimBot::ShopForTrainers() {
    if (!_profile.buysShowcaseTrainers) {
        return;
    }
    auto& scouting = _game.Scouting();
    scouting.OpenShowcase();
    // Cash and the bonus gain are read again for each slot, because buying one card changes both
    // for the slots after it.
    for (int index = 0; index < ShowcaseSlots; ++index) {
        const auto* slot = scouting.GetSlot(index);
        const bool affordable = slot && !slot->sold && slot->priceCash <= _game.State().Cash();
        if (affordable && _game.Collection().AcquisitionBonusDelta(_game.Cards().Get(slot->personId)) > 0) {
            scouting.TryBuySlot(index, _payCash, _addCard);
        }
    }
}

void SimBot::ClaimRetention() {
    if (!_profile.claimsRetention) {
        return;
    }
    auto& retention = _game.Retention();
    retention.ClaimCalendar();
    for (int index = 0; index < DailyQuestCount; ++index) {
        retention.TryClaimQuest(index);
    }
    // Tried after the single quests, so that the claims made just above are already in.
    retention.TryClaimDailySetBonus();
    for (const auto* achievement : retention.ClaimableAchievements()) {
        retention.TryClaimAchievement(achievement->id);
    }
}

void SimBot::RollGear() {
    if (!_profile.rollsGear) {
        return;
    }
    if (_game.Scouting().IsFreeRareGearRollAvailable()) {
        TryRoll(Rarity::Rare, GearRareRollGems);
    }
    // Each pass picks its tier anew, as the last roll may have lifted the weakest role. Too few
    // gems or a roll that delivers nothing ends the loop.
    for (;;) {
        const auto [rarity, gems] = HasWeakCoach() ? std::pair(Rarity::Epic, GearEpicRollGems)
                                                   : std::pair(Rarity::Legendary, GearLegendaryRollGems);
        if (_game.State().Gems() < gems || !TryRoll(rarity, gems)) {
            return;
        }
        EquipTrainers();
    }
}

void SimBot::GrantAssumedCorner() {
    const std::vector<int>& targets = _profile.cornerRolesByBoard;
    if (targets.empty()) {
        return;
    }
    // Boards past the end of the list use its last entry: with targets {1, 2, 3}, board 7 reads
    // index 2 and wants 3 filled roles.
    const int target = targets[std::min<std::size_t>(_game.Career().GlobalBoard(), targets.size() - 1)];
    // The unfilled roles are counted again after every grant. The loop ends because each granted
    // card fills one of them, which is what PlainestCardOf has to ensure.
    for (auto unfilled = UnfilledRoles(); CornerSlots - std::ssize(unfilled) < target; unfilled = UnfilledRoles()) {
        const Scouting::CardDef* card = PlainestCardOf(unfilled);
        if (!card) {
            return;
        }
        _game.AddCard(card->id);
    }
}

void SimBot::UpgradeScout() {
    if (!_profile.upgradesScout) {
        return;
    }
    auto& scouting = _game.Scouting();
    scouting.TryCompleteExpiredScoutUpgrade();
    if (scouting.CanAffordScoutUpgrade(_game.State().Cash())) {
        scouting.TryStartScoutUpgrade(_payCash);
    }
}

void SimBot::EquipTrainers() {
    if (_profile.equipsTrainers) {
        _game.Collection().EquipBest();
    }
}

bool SimBot::TryRoll(Rarity rarity, int gems) {
    const auto payGems = [&](int amount) {
        return _game.State().TrySpendGems(amount, Scouting::ScoutingService::GearRollSource(rarity));
    };
    return !_game.Scouting().TryGuaranteedRoll(rarity, gems, payGems, _addCard).empty();
}

// One role below the epic bonus is enough, since only the minimum is compared.
bool SimBot::HasWeakCoach() const {
    return std::ranges::min(_game.Collection().RoleBonuses()) < RarityBonus[static_cast<std::size_t>(Rarity::Epic)];
}

std::vector<CardRole> SimBot::UnfilledRoles() const {
    std::vector<CardRole> roles;
    for (int slot = 0; slot < CornerSlots; ++slot) {
        if (const auto role = static_cast<CardRole>(slot); _game.Collection().BestOwnedBonus(role) <= 0) {
            roles.push_back(role);
        }
    }
    return roles;
}

// Rarity decides first and role breaks the tie, so a lower rarity in role 3 beats a higher one in
// role 0. Null when no card fits, which also covers an empty role list.
const Scouting::CardDef* SimBot::PlainestCardOf(const std::vector<CardRole>& roles) const {
    const Scouting::CardDef* plainest = nullptr;
    for (const Scouting::CardDef& card : _game.Cards().All()) {
        // A line whose id a later line has taken over would never fill its role.
        const bool fits = std::ranges::count(roles, card.role) > 0 && _game.Cards().Get(card.id)->role == card.role;
        if (fits && (!plainest || std::tie(card.rarity, card.role) < std::tie(plainest->rarity, plainest->role))) {
            plainest = &card;
        }
    }
    return plainest;
}

} // namespace Kestrava::BalanceSim
