#pragma once

#include "core/enums.h"
#include "core/save_data.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Retention {

/// One day's reward; exactly one of the three is set.
struct CalendarReward {
    double cashMinutes = 0; ///< Minutes of reference income.
    int gems = 0;
    std::string cardId = {};
};

struct DailyQuestDef {
    std::string id; ///< Also the localization key of its text.
    int target = 0;
    int rewardGems = 0;
};

namespace QuestIds {
inline constexpr std::string_view Wins = "q_wins";
inline constexpr std::string_view Upgrades = "q_skills";
inline constexpr std::string_view OfflineBank = "q_bank";
inline constexpr std::string_view Card = "q_card";
inline constexpr std::string_view Knockouts = "q_ko";
inline constexpr std::string_view Submissions = "q_sub";
} // namespace QuestIds

/// What achievements need to know that the live document does not keep up to date.
struct AchievementRuntime {
    int ownedSpecialists = 0;
    int ownedRarityMask = 0;
    int scoutLevel = 0;
    double cornerPowerMultiplier = 0;
    double cornerIncomeBonus = 0;

    bool HasRarity(Core::Rarity rarity) const { return (ownedRarityMask >> static_cast<int>(rarity) & 1) != 0; }
};

/// An achievement has one of the two conditions.
struct AchievementDef {
    std::string id; ///< Also the localization key of its text.
    int rewardGems = 0;
    std::function<bool(const Core::SaveData&)> isDone;
    std::function<bool(const AchievementRuntime&)> isRuntimeDone;
};

/// The fixed rewards, quests and achievements, each in its display order.
struct RetentionTables {
    static const std::vector<CalendarReward>& Calendar();
    static const std::vector<DailyQuestDef>& QuestPool();
    /// Null for an id that is not in the pool.
    static const DailyQuestDef* Quest(std::string_view id);
    static const std::vector<AchievementDef>& Achievements();
};

} // namespace Kestrava::Retention
