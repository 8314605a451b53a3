#pragma once

#include "platform/render/renderer.h"

#include <string>
#include <vector>

namespace Varkos::Fighter {

/// A fighter's four materials, in the order of his renderer's slots.
struct FighterMaterialSet {
    static constexpr std::size_t SlotCount = 4;

    /// The renderer must have all four slots.
    explicit FighterMaterialSet(Kestrava::Engine::Renderer& renderer);

    Kestrava::Engine::MaterialProperties &body, &leg, &shorts, &hand;

    void SetOnAll(std::string_view property, const Kestrava::Engine::MaterialProperties::Value& value) const;
};

/// Recolours bare skin, keeping how much lighter or darker than `referenceColor` each point was authored.
struct FighterSkinPalette {
    Kestrava::Engine::Color color;
    Kestrava::Engine::Color referenceColor = Kestrava::Engine::Color::FromRgb(0xE2A67E);
    float strength = 1; ///< 0 keeps the authored tone.
    float detailMin = 0.6f;
    float detailMax = 1.2f;

    void ApplyTo(const FighterMaterialSet& materials) const;
};

/// Recolours grey tones: `inputMax` becomes the colour, and `inputMin` the colour darkened by the share `shadow`.
struct FighterShadePalette {
    Kestrava::Engine::Color color;
    float inputMin = 0.4f;
    float inputMax = 1;
    float contrast = 1;
    float shadow = 0.6f;

    void ApplyTo(const FighterMaterialSet& materials, const std::string& propertyPrefix) const;
};

struct FighterSkinStyle {
    std::string id;
    Kestrava::Engine::Texture bodyBaseMap; ///< Tattoos. With none, the body keeps the map that it has.
    Kestrava::Engine::Color eyes;
    FighterSkinPalette skin;

    void ApplyTo(const FighterMaterialSet& materials) const;
};

struct FighterHairStyle {
    std::string id;
    FighterShadePalette hair;
    float stubble = 0.9f;          ///< How much of the clipped scalp the hair covers; 0 is bald.
    std::vector<std::string> cuts; ///< The sculpt's optional shells that he wears.

    void ApplyTo(const FighterMaterialSet& materials) const;
};

struct FighterOutfitStyle {
    std::string id;
    Kestrava::Engine::Color details;
    FighterShadePalette clothes;

    void ApplyTo(const FighterMaterialSet& materials) const;
};

/// A style of each kind, or null where a fighter is to keep what he wears.
struct FighterLook {
    const FighterSkinStyle* skin;
    const FighterHairStyle* hair;
    const FighterOutfitStyle* outfit;

    bool IsComplete() const { return skin && hair && outfit; }
    /// The renderer must have all four material slots.
    void ApplyTo(Kestrava::Engine::Renderer& renderer) const;
};

} // namespace Varkos::Fighter
