/*
 * Writes a fighter's look into the material properties of his renderer. FighterLook wraps the
 * renderer in a FighterMaterialSet, and each style that is present sets its own properties through
 * that. No two styles write the same property of the same slot, so their order does not matter.
 */
#include "presentation/looks/fighter_styles.h"

#include "platform/render/skinned_mesh_renderer.h"

namespace Varkos::Fighter {

using namespace Kestrava::Engine;

// The members refer straight into the renderer's materials, so the set must not outlive them or be
// kept while the list changes.
FighterMaterialSet::FighterMaterialSet(Renderer& renderer)
    : body(renderer.materials.at(0).properties), leg(renderer.materials.at(1).properties),
      shorts(renderer.materials.at(2).properties), hand(renderer.materials.at(3).properties) {}

void FighterMaterialSet::SetOnAll(std::string_view property, const MaterialProperties::Value& value) const {
    for (MaterialProperties* material : {&body, &leg, &shorts, &hand})
        material->Set(property, value);
}

void FighterSkinPalette::ApplyTo(const FighterMaterialSet& materials) const {
    materials.SetOnAll("_SkinColor", color);
    materials.SetOnAll("_SkinReferenceColor", referenceColor);
    materials.SetOnAll("_SkinStrength", strength);
    materials.SetOnAll("_SkinDetailMin", detailMin);
    materials.SetOnAll("_SkinDetailMax", detailMax);
}

// The prefix brings its own underscore: "_Hair" gives "_HairColor", "_HairInputMin" and so on.
void FighterShadePalette::ApplyTo(const FighterMaterialSet& materials, const std::string& propertyPrefix) const {
    materials.SetOnAll(propertyPrefix + "Color", color);
    materials.SetOnAll(propertyPrefix + "InputMin", inputMin);
    materials.SetOnAll(propertyPrefix + "InputMax", inputMax);
    materials.SetOnAll(propertyPrefix + "Contrast", contrast);
    materials.SetOnAll(propertyPrefix + "Shadow", shadow);
}

void FighterSkinStyle::ApplyTo(const FighterMaterialSet& materials) const {
    skin.ApplyTo(materials);
    if (bodyBaseMap)
        materials.body.Set("_BaseMap", bodyBaseMap);
    // On the body the accent is the eye colour; on the other three slots FighterOutfitStyle sets
    // the same property to the outfit's details.
    materials.body.Set("_AccentColor", eyes);
}

void FighterHairStyle::ApplyTo(const FighterMaterialSet& materials) const {
    hair.ApplyTo(materials, "_Hair");
    materials.SetOnAll("_HairStubble", stubble);
}

void FighterOutfitStyle::ApplyTo(const FighterMaterialSet& materials) const {
    clothes.ApplyTo(materials, "_Clothes");
    for (MaterialProperties* material : {&materials.leg, &materials.shorts, &materials.hand})
        material->Set("_AccentColor", details);
}

void FighterLook::ApplyTo(Renderer& renderer) const {
    const FighterMaterialSet materials(renderer);
    if (skin)
        skin->ApplyTo(materials);
    if (hair)
        hair->ApplyTo(materials);
    if (outfit)
        outfit->ApplyTo(materials);
    // The cuts are options of the skinned renderer and not material properties, hence the cast. A
    // plain renderer takes the colours alone, and without a hair style the cuts stay as they were.
    if (auto* figure = dynamic_cast<SkinnedMeshRenderer*>(&renderer); figure && hair)
        figure->options = hair->cuts;
}

} // namespace Varkos::Fighter
