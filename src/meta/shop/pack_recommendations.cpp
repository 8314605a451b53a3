/*
 * Chooses the pack to recommend by scoring each candidate's lead card and taking the highest
 * score. Both selectors only assemble candidates and share the same comparison, so the order in
 * which they list them decides ties. Nothing is stored, so the answer can change as the collection
 * or the skills change.
 */
#include "meta/shop/pack_recommendations.h"

#include "meta/shop/shop_service.h"
#include <vector>

namespace Kestrava::Shop {

namespace {

constexpr std::size_t CompetingFighterPacks = 2;

/// The power that a pack's lead card would add over the best owned coach of its role.
double PowerGain(std::string_view sku, const Core::GameState& state, const Corner::CollectionService& collection) {
    // Needs a catalog SKU whose product lists at least one card.
    const Scouting::CardDef* lead = collection.Cards().Get(ShopCatalog::FindProduct(sku)->cardIds.front());
    // A card that is not found, or a role without a skill, scores 0 but stays in the running.
    const auto skill = lead ? Corner::CollectionService::TryGetSkill(lead->role) : std::nullopt;
    return skill ? collection.AcquisitionBonusDelta(lead) * state.GetSkillBasePower(*skill) : 0;
}

/// Ties go to the earlier candidate.
std::string MostHelpful(const std::vector<std::string_view>& skus, const Core::GameState& state,
                        const Corner::CollectionService& collection) {
    const auto best =
        std::ranges::max_element(skus, {}, [&](std::string_view sku) { return PowerGain(sku, state, collection); });
    return best == skus.end() ? std::string() : std::string(*best);
}

} // namespace

std::string FighterPackRecommendation::Select(const Core::GameState& state, const Corner::CollectionService& collection,
                                              const ShopService& shop) {
    const auto& packs = Core::GameConfig::FighterPacks::All;
    std::vector<std::string_view> latest;
    // Walks back from the end, so the later pack is listed first and wins a tie. Packs that cannot
    // be promoted are passed over without using up a place.
    for (auto pack = packs.rbegin(); pack != packs.rend() && latest.size() < CompetingFighterPacks; ++pack) {
        if (shop.FighterPackPromotionAvailable(pack->Sku)) {
            latest.push_back(pack->Sku);
        }
    }
    return MostHelpful(latest, state, collection);
}

std::string StarterPackRecommendation::Select(const Core::GameState& state,
                                              const Corner::CollectionService& collection) {
    using namespace Core::GameConfig::StarterPacks;
    return MostHelpful({StrikingSku, WrestlingSku, DefenseSku, ConditioningSku}, state, collection);
}

} // namespace Kestrava::Shop
