/*
 * Picks a fighter's skin, hair and outfit by id, or by seed when the id is blank. The results
 * point into the catalog's own lists, or are null when nothing fits, so the catalog must outlive
 * them and its lists must stay unchanged. For an opponent's outfit the podium position comes
 * first, then the roster's id, then the seed.
 */
#include "presentation/looks/fighter_appearance_catalog.h"

#include "base/unicode.h"
#include "core/config/stage.h"

#include <algorithm>
#include <array>

namespace Varkos::Fighter {
namespace {

namespace Config = Kestrava::Core::GameConfig;

struct PodiumPlace {
    int position;
    std::string_view outfitId;
};

constexpr std::array Podium{PodiumPlace{Config::SilverOutfitPosition, Config::SilverOutfitId},
                            PodiumPlace{Config::BronzeOutfitPosition, Config::BronzeOutfitId},
                            PodiumPlace{Config::GoldOutfitPosition, Config::GoldOutfitId}};

// An id made only of whitespace counts as none.
bool IsBlank(std::string_view id) {
    return Kestrava::TrimUnicode(id).empty();
}

template <class Style>
const Style* Resolve(const std::vector<Style>& styles, std::string_view id, std::uint32_t seed) {
    // Seed 7 with three styles takes the second, as 7 % 3 is 1. The test for an empty list also
    // keeps the remainder from dividing by zero.
    if (IsBlank(id))
        return styles.empty() ? nullptr : &styles[seed % styles.size()];
    // An id that is given but not found yields null, not a seeded choice, and it must match
    // exactly.
    const auto match = std::ranges::find(styles, id, &Style::id);
    return match == styles.end() ? nullptr : &*match;
}

} // namespace

// Positions off the podium give an empty id, which `TryResolveOpponentOutfit` takes as a sign to
// look at the roster.
std::string_view FighterAppearanceCatalog::GetPodiumOutfitId(int arenaPosition) {
    const auto place = std::ranges::find(Podium, arenaPosition, &PodiumPlace::position);
    return place == Podium.end() ? "" : place->outfitId;
}

bool FighterAppearanceCatalog::IsPodiumOutfit(std::string_view outfitId) {
    return std::ranges::find(Podium, outfitId, &PodiumPlace::outfitId) != Podium.end();
}

const FighterSkinStyle* FighterAppearanceCatalog::TryResolveSkin(std::string_view skinId,
                                                                 std::uint32_t randomSeed) const {
    return Resolve(skinStyles, skinId, randomSeed);
}

const FighterHairStyle* FighterAppearanceCatalog::TryResolveHair(std::string_view hairId,
                                                                 std::uint32_t randomSeed) const {
    return Resolve(hairStyles, hairId, randomSeed);
}

const FighterOutfitStyle* FighterAppearanceCatalog::TryResolveOutfit(std::string_view outfitId,
                                                                     std::uint32_t randomSeed) const {
    return Resolve(outfitStyles, outfitId, randomSeed);
}

// Unlike `TryResolveOutfit` with a blank id, this cannot draw a podium outfit. The seed counts
// through the regular ones alone: with two of them, seed 3 takes the second.
const FighterOutfitStyle* FighterAppearanceCatalog::TryGetRandomRegularOutfit(std::uint32_t seed) const {
    std::vector<const FighterOutfitStyle*> regular;
    for (const FighterOutfitStyle& outfit : outfitStyles) {
        if (!IsPodiumOutfit(outfit.id))
            regular.push_back(&outfit);
    }
    return regular.empty() ? nullptr : regular[seed % regular.size()];
}

const FighterOutfitStyle* FighterAppearanceCatalog::TryResolveOpponentOutfit(int arenaPosition,
                                                                             std::string_view rosterOutfitId,
                                                                             std::uint32_t randomSeed) const {
    // The position overrides the roster's id. If the catalog lacks that podium outfit the result
    // is null, with no regular one in its place.
    if (const std::string_view podiumId = GetPodiumOutfitId(arenaPosition); !podiumId.empty())
        return TryResolveOutfit(podiumId, randomSeed);
    // A podium outfit named by the roster for any other position is treated like a blank id, so it
    // stays reserved for its place.
    if (IsBlank(rosterOutfitId) || IsPodiumOutfit(rosterOutfitId))
        return TryGetRandomRegularOutfit(randomSeed);
    return TryResolveOutfit(rosterOutfitId, randomSeed);
}

} // namespace Varkos::Fighter
