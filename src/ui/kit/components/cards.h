#pragma once

#include "core/enums.h"
#include "ui/kit/elements.h"

#include <optional>

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

struct UpgradeCardHandle {
    Element root;
    Element cta; ///< The pressable buy button.
    Element nameLabel;
    Element ctaTextLabel;
    Element levelLabel;
    Element gainLabel;
    Element gainIcon;
    Element priceLabel;
};

/// A skill or an income line. Holding its button runs `repeatAction`; the caller handles the click.
UpgradeCardHandle UpgradeCard(const Element& parent, std::string_view icon, std::string_view skillName,
                              std::string_view levelLabel, std::string_view deltaTo, std::string_view price,
                              std::function<bool()> repeatAction);

/// A trainer in the corner; without a rarity, an empty slot. Negative `stars` leave the bar out.
Element FighterCard(const Element& parent, std::optional<Core::Rarity> rarity, std::string_view roleIcon,
                    std::string_view roleLabel, std::string_view powerLabel, std::string_view portraitIcon,
                    std::string_view fighterName, int stars);

/// A small tile of the collection.
Element CollectionCard(const Element& parent, std::optional<Core::Rarity> rarity, std::string_view portraitIcon,
                       std::string_view starsLabel, bool owned);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
