#pragma once

#include "presentation/looks/fighter_styles.h"

namespace Varkos::Fighter {

/// The styles that fighters can wear. A blank id picks one by the seed; an id that matches nothing answers null.
struct FighterAppearanceCatalog {
    std::vector<FighterSkinStyle> skinStyles;
    std::vector<FighterHairStyle> hairStyles;
    std::vector<FighterOutfitStyle> outfitStyles;

    /// What opponents wear: `fighter/looks.json`, read once.
    static const FighterAppearanceCatalog& Opponents();
    /// The two corners' own looks, which no opponent is dealt: `fighter/corners.json`, read once.
    static const FighterAppearanceCatalog& Corners();

    /// The outfit reserved for a ladder position, or empty text.
    static std::string_view GetPodiumOutfitId(int arenaPosition);
    static bool IsPodiumOutfit(std::string_view outfitId);

    const FighterSkinStyle* TryResolveSkin(std::string_view skinId, std::uint32_t randomSeed) const;
    const FighterHairStyle* TryResolveHair(std::string_view hairId, std::uint32_t randomSeed) const;
    const FighterOutfitStyle* TryResolveOutfit(std::string_view outfitId, std::uint32_t randomSeed) const;
    const FighterOutfitStyle* TryGetRandomRegularOutfit(std::uint32_t seed) const;
    /// The podium positions wear their own outfits whatever the roster says, and nobody else wears those.
    const FighterOutfitStyle* TryResolveOpponentOutfit(int arenaPosition, std::string_view rosterOutfitId,
                                                       std::uint32_t randomSeed) const;
};

} // namespace Varkos::Fighter
