#pragma once

#include "core/enums.h"
#include "ui/kit/elements.h"

#include <optional>

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

/// The name and class of the layer that holds the face, over the host's rarity background.
inline constexpr std::string_view PortraitFaceName = "portrait-face";

/// Shows a portrait in the host, over its rarity's background when one is given. Where there is no such portrait, a
/// label shows the name as text. A host with rounded corners needs `overflow: hidden`.
void SetPortrait(const Element& host, std::string_view portraitName, std::optional<Core::Rarity> rarity = {});
/// The same, with the face drawn a little larger than the host and cropped by it.
void SetCoveredPortrait(const Element& host, std::string_view portraitName, std::optional<Core::Rarity> rarity);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
