/*
 * Builds the drawn body of a fighter: a skinned renderer with its own materials, which the look of
 * the corner then fills in. Both corners share one model and differ in the style id that is looked
 * up.
 */
#include "presentation/looks/fighter_body.h"

#include "base/assets.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "presentation/looks/fighter_appearance_catalog.h"

namespace Varkos::Fighter {
namespace {

using namespace Kestrava::Engine;

const SkinnedModel& FighterModel() {
    static const SkinnedModel model = SkinnedModel::FromBytes(Kestrava::ReadAsset("fighter/fighter.model"));
    return model;
}

FighterLook LookOf(FighterCorner corner) {
    const FighterAppearanceCatalog& catalog = FighterAppearanceCatalog::Corners();
    const std::string_view id = corner == FighterCorner::Blue ? "blue" : "red";
    // The ids are never blank, so the seed of 0 chooses nothing here.
    return {catalog.TryResolveSkin(id, 0), catalog.TryResolveHair(id, 0), catalog.TryResolveOutfit(id, 0)};
}

} // namespace

SkinnedMeshRenderer& AddFighterBody(GameObject& model, FighterCorner corner) {
    // All the slots must exist before the look is applied, since it writes into them and adds
    // none.
    const std::vector materials(FighterMaterialSet::SlotCount, Material{"fighter", {{"_BaseMap", Texture{}}}});
    auto& renderer = model.AddComponent<SkinnedMeshRenderer>(FighterModel(), model, materials);
    LookOf(corner).ApplyTo(renderer);
    return renderer;
}

} // namespace Varkos::Fighter
