#pragma once

#include "core/enums.h"
#include "ui/kit/elements.h"

/// The pictures of people, assembled from assets/portraits. Each lookup answers none when there is no such picture.
namespace Kestrava::UI::DesignSystem::PortraitAtlas {

/// A square portrait without a background: "coach_rare_03", or "player".
Sprite Get(std::string_view portraitName);
/// For cover art: a fighter with his shoulders and gloves, 6 wide by 5 high. Anyone else's square portrait.
Sprite GetWide(std::string_view portraitName);
Sprite RarityBackground(Core::Rarity rarity);

} // namespace Kestrava::UI::DesignSystem::PortraitAtlas
