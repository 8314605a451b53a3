/*
 * Turns portrait names and rarities into picture paths and loads them, with the square portrait as
 * the fallback for a wide one.
 */
#include "ui/kit/components/portrait_atlas.h"

#include <array>

namespace Kestrava::UI::DesignSystem::PortraitAtlas {

Sprite Get(std::string_view portraitName) {
    return Sprite::Load("portraits/" + std::string(portraitName) + ".svg");
}

Sprite GetWide(std::string_view portraitName) {
    const Sprite wide = Get(std::string(portraitName) + "_wide");
    return wide ? wide : Get(portraitName);
}

Sprite RarityBackground(Core::Rarity rarity) {
    // Indexed by Core::Rarity, so the order must match it; a value past the end answers an empty
    // sprite.
    constexpr std::array Names{"common", "rare", "epic", "legendary", "mythic"};
    const auto index = static_cast<std::size_t>(rarity);
    return index < Names.size() ? Get(std::string("backgrounds/rarity_bg_") + Names[index]) : Sprite();
}

} // namespace Kestrava::UI::DesignSystem::PortraitAtlas
