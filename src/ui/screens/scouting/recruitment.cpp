/*
 * Runs a purchase through the scouting service with two callbacks, one that pays and one that
 * delivers the card and records it; the result stays empty when the delivery does not run.
 */
#include "ui/screens/scouting/recruitment.h"

#include "shell/game_root.h"

namespace Kestrava::UI::Scouting {
namespace {

/// Notes who came as he is delivered, because his slot may hold another offer by the time the purchase returns.
CardDelivery DeliverInto(Core::GameRoot& game, std::optional<Recruit>& recruit) {
    // Refers to a local of the caller, so the service must call it before TryHire or TryGearRoll
    // returns.
    return [&game, &recruit](std::string personId) {
        const bool wasOwned = game.Collection().IsOwned(personId);
        const int stars = game.Collection().GetStars(personId);
        game.AddCardInstrumented(personId);
        // The stars are compared with those before the card was added: 2 becoming 3 is a merge,
        // while a first copy or an unchanged count is not.
        recruit = Recruit{personId, wasOwned && game.Collection().GetStars(personId) > stars};
    };
}

} // namespace

std::optional<Recruit> TryHire(Core::GameRoot& game, int slotIndex) {
    std::optional<Recruit> recruit;
    const auto pay = [&game](double cash) { return game.State().TrySpendCash(cash); };
    game.Scouting().TryBuySlot(slotIndex, pay, DeliverInto(game, recruit));
    return recruit;
}

std::optional<Recruit> TryGearRoll(Core::GameRoot& game, Core::Rarity rarity, int gemCost) {
    std::optional<Recruit> recruit;
    const auto pay = [&](int gems) { return game.TrySpendGems(gems, ScoutingService::GearRollSource(rarity)); };
    game.Scouting().TryGuaranteedRoll(rarity, gemCost, pay, DeliverInto(game, recruit));
    return recruit;
}

} // namespace Kestrava::UI::Scouting
