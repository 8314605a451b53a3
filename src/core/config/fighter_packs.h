#pragma once

#include "core/enums.h"
#include <array>
#include <string_view>

namespace Kestrava::Core::GameConfig {

/// A pack of three trainers that a defeat unlocks.
struct FighterPackDefinition {
    std::string_view Sku;
    std::string_view PriceUsd; ///< Shown when the store gives no localized price.
    double PowerGain = 0;      ///< As a fraction of the player's power.
    int Gems = 0;
    int UnlockArena = 0;
    int UnlockBoard = 0; ///< Within the arena.
    FighterPackUnlockReason UnlockReason{};
    SkillType LeadSkill{};
    Rarity LeadRarity{};
    std::array<std::string_view, 3> CardIds;

    constexpr std::string_view LeadCardId() const { return CardIds.front(); }
};

namespace FighterPacks {

inline constexpr std::array<FighterPackDefinition, 6> All{{
    {"fighter_kolvane",
     "$9.99",
     0.84,
     80,
     2,
     1,
     FighterPackUnlockReason::SkullLoss,
     SkillType::Striking,
     Rarity::Epic,
     {"c25", "c22", "c19"}},
    {"fighter_zudrek",
     "$9.99",
     0.84,
     80,
     2,
     1,
     FighterPackUnlockReason::ChampionLoss,
     SkillType::Wrestling,
     Rarity::Epic,
     {"c31", "c19", "c23"}},
    {"fighter_tarrow",
     "$14.99",
     1.25,
     120,
     2,
     2,
     FighterPackUnlockReason::SkullLoss,
     SkillType::Wrestling,
     Rarity::Legendary,
     {"c51", "c37", "c38"}},
    {"fighter_pellam",
     "$14.99",
     1.25,
     120,
     2,
     2,
     FighterPackUnlockReason::ChampionLoss,
     SkillType::Striking,
     Rarity::Legendary,
     {"c50", "c37", "c33"}},
    {"fighter_vesk",
     "$24.99",
     2.4,
     180,
     3,
     1,
     FighterPackUnlockReason::SkullLoss,
     SkillType::Striking,
     Rarity::Mythic,
     {"c52", "c46", "c47"}},
    {"fighter_quillan",
     "$24.99",
     2.4,
     180,
     3,
     1,
     FighterPackUnlockReason::ChampionLoss,
     SkillType::Wrestling,
     Rarity::Mythic,
     {"c53", "c48", "c47"}},
}};

/// For each pack, the fight number from which a save that predates unlock flags counts it as unlocked.
inline constexpr std::array<int, All.size()> LegacyUnlockGlobalStages{11, 21, 31, 41, 51, 61};

/// Answers null for a SKU that is no fighter pack.
constexpr const FighterPackDefinition* Find(std::string_view sku) {
    for (const FighterPackDefinition& pack : All) {
        if (pack.Sku == sku) {
            return &pack;
        }
    }
    return nullptr;
}

} // namespace FighterPacks

} // namespace Kestrava::Core::GameConfig
