#pragma once

#include <array>

namespace Kestrava::Core {

enum class SkillType { Striking, Wrestling, Block, Conditioning };

inline constexpr int SkillCount = 4;
inline constexpr std::array<SkillType, SkillCount> AllSkills{SkillType::Striking, SkillType::Wrestling,
                                                             SkillType::Block, SkillType::Conditioning};

/// One entry for each skill, in the order of `SkillType`.
using SkillLevels = std::array<int, SkillCount>;
using SkillValues = std::array<double, SkillCount>;

enum class CurrencyType { Cash, Gems };

enum class ArchetypeType { Striker, Wrestler };

enum class FighterSize { Normal, Small, Large, Brute };

enum class FinishType { KO, Submission, Decision };

/// The corner slot that a trainer fills.
enum class CardRole { StrikingCoach, WrestlingCoach, DefenseCoach, Nutritionist, Manager };

enum class Rarity { Common, Rare, Epic, Legendary, Mythic };

enum class FighterPackUnlockReason {
    SkullLoss,    ///< A loss to a ladder opponent who was out of reach.
    ChampionLoss, ///< A loss to the board's champion.
};

/// How a ladder cell is shown.
enum class BoardCellState {
    NotFought,
    Lost,
    Won,
    Current,
    Locked,
    Champion,
    ChampionLost,
    LostTrail,
    WonMuted,
    LostMuted
};

} // namespace Kestrava::Core
