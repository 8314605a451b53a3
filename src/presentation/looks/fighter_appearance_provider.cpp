/*
 * Dresses an opponent by turning his roster entry into three style pointers and writing those into
 * his renderer's materials. The career stage seeds the choice wherever the roster leaves an id
 * blank, so one definition gives the same look each time.
 */
#include "presentation/looks/fighter_appearance_provider.h"

#include "base/log.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace Varkos::Fighter {
namespace {

using namespace Kestrava;
using namespace Kestrava::Engine;

/// Primes, so that skin, hair and outfit do not step through their lists together.
constexpr std::uint32_t HairSeedFactor = 199;
constexpr std::uint32_t OutfitSeedFactor = 397;

FighterLook LookOf(const Career::FighterDef& definition, const FighterAppearanceCatalog& catalog) {
    const auto stage = static_cast<std::uint32_t>(definition.GlobalStage());
    // Stage 3 gives the seeds 3, 597 and 1191. They are unsigned, so a large product wraps instead
    // of overflowing.
    return {catalog.TryResolveSkin(definition.skinId, stage),
            catalog.TryResolveHair(definition.hairId, stage * HairSeedFactor),
            catalog.TryResolveOpponentOutfit(definition.position, definition.outfitId, stage * OutfitSeedFactor)};
}

Renderer* FindRenderer(const GameObject& fighter) {
    Renderer* skinned = fighter.GetComponentInChildren<SkinnedMeshRenderer>();
    return skinned ? skinned : fighter.GetComponentInChildren<Renderer>();
}

} // namespace

void FighterAppearanceProvider::ApplyOpponent(GameObject& fighter, const Career::FighterDef& definition) {
    if (!_catalog)
        return;
    Renderer* renderer = FindRenderer(fighter);
    // Checked before any style is applied, because FighterMaterialSet takes its slots with at(),
    // which throws if one is absent.
    if (!renderer || renderer->materials.size() < FighterMaterialSet::SlotCount) {
        Log::Warning("Opponent renderer must contain Body, Leg, Short and Hand materials.");
        return;
    }
    const FighterLook look = LookOf(definition, *_catalog);
    look.ApplyTo(*renderer);
    // The styles that were found are on the renderer by now, so this only reports the gap.
    if (!look.IsComplete())
        Log::Warning("Fighter appearance style was not found.");
}

} // namespace Varkos::Fighter
