/*
 * Picks one coach for the pacing offer and values him against the player's skill upgrades. Cards
 * are first filtered by the share of current power they would add, with a second range tried if
 * the first finds nobody. The previous coach and one of the two rarities may then be dropped, and
 * a uniform draw decides among the rest.
 */
#include "meta/scouting/trainer_candidate.h"

#include "base/random.h"
#include "meta/cards/collection_service.h"
#include "meta/scouting/rarity_odds.h"
#include "meta/scouting/trainer_pacing_math.h"
#include <algorithm>

namespace Kestrava::Scouting {

namespace {

using namespace Core::GameConfig;
using Core::Rarity;

/// The power that hiring a coach would add, were he equipped in place of the best one owned.
double PowerDelta(const ScoutingContext& context, const CardDef& coach) {
    // `value()` throws for a role without a skill, so CoachesAddingShare must skip managers before
    // it calls this.
    const Core::SkillType skill = Corner::CollectionService::TryGetSkill(coach.role).value();
    return context.collection->AcquisitionBonusDelta(&coach) * context.state->GetSkillBasePower(skill);
}

CardList CoachesAddingShare(const ScoutingContext& context, const CardIds& excluded, double minShare, double maxShare) {
    const double power = context.state->Power();
    CardList coaches;
    for (const CardDef& card : context.cards.All()) {
        if (card.rarity > Rarity::Rare || card.role == Core::CardRole::Manager ||
            std::ranges::count(excluded, card.id) > 0 || context.collection->IsOwned(card.id)) {
            continue;
        }
        // An added power of 30 on a current power of 600 is a share of 0.05. ChooseTrainer has
        // already ruled out a power of zero.
        const double share = PowerDelta(context, card) / power;
        if (share >= minShare && share <= maxShare) {
            coaches.push_back(&card);
        }
    }
    return coaches;
}

/// When both Commons and Rares are on the list, a draw decides which kind stays.
void KeepOneRarity(CardList& coaches, const ScoutingContext& context) {
    const auto commons = std::ranges::count(coaches, Rarity::Common, &CardDef::rarity);
    // With a single rarity, or an empty list, there is nothing to decide and no random number is
    // drawn.
    if (commons == 0 || commons == std::ssize(coaches)) {
        return;
    }
    const double commonChance = std::min(1.0, RarityOdds::CommonShare(context.scoutLevel()) + PacingCommonShareBonus);
    const Rarity kept = context.rng.NextDouble() < commonChance ? Rarity::Common : Rarity::Rare;
    std::erase_if(coaches, [&](const CardDef* card) { return card->rarity != kept; });
}

} // namespace

std::optional<TrainerCandidate> ChooseTrainer(const ScoutingContext& context, const CardIds& excluded,
                                              std::string_view previousTrainerId) {
    const double bestNextDelta = TrainerPacingMath::BestNextPowerDelta(*context.state);
    const double bestRate = TrainerPacingMath::BestPowerPerCash(*context.state);
    // All three values are divisors further on, so without them no offer can be valued.
    if (bestNextDelta <= 0 || bestRate <= 0 || context.state->Power() <= 0) {
        return std::nullopt;
    }
    CardList coaches = CoachesAddingShare(context, excluded, PacingTrainerMinPowerShare, PacingTrainerMaxPowerShare);
    if (coaches.empty()) {
        coaches = CoachesAddingShare(context, excluded, PacingTrainerFallbackMinPowerShare,
                                     PacingTrainerFallbackMaxPowerShare);
    }
    // A sole candidate stays even if he was offered last time, since a repeat is preferred to no
    // offer.
    if (coaches.size() > 1) {
        std::erase_if(coaches, [&](const CardDef* card) { return card->id == previousTrainerId; });
    }
    KeepOneRarity(coaches, context);

    const CardDef* coach = PickUniformly(coaches, context.rng);
    if (!coach) {
        return std::nullopt;
    }
    const double powerDelta = PowerDelta(context, *coach);
    // A coach adding 30 power, where the best next level adds 10, equals 3 levels. At a best rate
    // of 0.002 power per cash, his fair price is 15000.
    return TrainerCandidate{coach, powerDelta / bestNextDelta, TrainerPacingMath::FairPrice(powerDelta, bestRate)};
}

} // namespace Kestrava::Scouting
