/*
 * Supplies the fixed rewards, quests and achievements that the retention code looks up. Each table
 * is built on the first call and lives until the program ends, so pointers to its entries can be
 * kept. Small builders turn an achievement's parameters into a condition on either the save or the
 * runtime facts; the other condition stays empty, which tells the caller which one to evaluate.
 * Quest and achievement ids are also stored in saves, so they have to stay stable.
 */
#include "meta/retention/retention_tables.h"

#include "core/game_config.h"
#include <algorithm>

namespace Kestrava::Retention {

namespace {

using Core::Rarity;
using Core::SaveData;

// The lambda captures `arena` by value because it lives on in the table after this call returns.
// The closing empty braces leave `isRuntimeDone` unset.
AchievementDef ArenaCleared(const char* id, int arena) {
    constexpr int Gems = 10;
    return {id,
            Gems,
            [arena](const SaveData& save) { return std::ranges::count(save.career.arenasCleared, arena) > 0; },
            {}};
}

// The pointer to member selects the counter, which is read from the save at each check and not
// when the table is built.
AchievementDef CounterReaches(const char* id, int gems, int SaveData::CountersBlock::*counter, int target) {
    return {id, gems, [=](const SaveData& save) { return save.counters.*counter >= target; }, {}};
}

// `T` is deduced from both the field and the target, so their types must match: for a double field
// 2.0 compiles and a plain 2 does not.
template <typename T>
AchievementDef RuntimeReaches(const char* id, int gems, T AchievementRuntime::*value, T target) {
    return {id, gems, {}, [=](const AchievementRuntime& runtime) { return runtime.*value >= target; }};
}

// Asks for exactly this rarity: a player who owns only an epic card does not meet the common or
// rare entry.
AchievementDef RarityOwned(const char* id, int gems, Rarity rarity) {
    return {id, gems, {}, [rarity](const AchievementRuntime& runtime) { return runtime.HasRarity(rarity); }};
}

} // namespace

// `NextCalendarIndex` picks rewards by position, so the order is the order of the days and there
// must be at least `CalendarDays` entries. Fields that are not named stay zero or empty and pay
// nothing.
const std::vector<CalendarReward>& RetentionTables::Calendar() {
    static const std::vector<CalendarReward> calendar{
        {.cashMinutes = Core::GameConfig::DailyRewardDay1CashMinutes},
        {.cardId = "c02"},
        {.cashMinutes = Core::GameConfig::DailyRewardDay3CashMinutes},
        {.gems = 15},
        {.cardId = "c23"},
        {.gems = 20},
        {.cardId = "c29"},
    };
    return calendar;
}

// A saved set with an id that is not listed here fails `IsValid` and is rolled anew, which loses
// its progress. The first-day ids must therefore be listed too.
const std::vector<DailyQuestDef>& RetentionTables::QuestPool() {
    static const std::vector<DailyQuestDef> pool{
        {.id = std::string(QuestIds::Wins), .target = 15, .rewardGems = 5},
        {.id = std::string(QuestIds::Upgrades), .target = 50, .rewardGems = 5},
        {.id = std::string(QuestIds::OfflineBank), .target = 1, .rewardGems = 5},
        {.id = std::string(QuestIds::Card), .target = 1, .rewardGems = 6},
        {.id = std::string(QuestIds::Knockouts), .target = 3, .rewardGems = 6},
        {.id = std::string(QuestIds::Submissions), .target = 2, .rewardGems = 6},
    };
    return pool;
}

const DailyQuestDef* RetentionTables::Quest(std::string_view id) {
    const auto found = std::ranges::find(QuestPool(), id, &DailyQuestDef::id);
    return found == QuestPool().end() ? nullptr : &*found;
}

const std::vector<AchievementDef>& RetentionTables::Achievements() {
    using Counters = SaveData::CountersBlock;
    // Claims are saved by id, not by position. Entries can be reordered without touching them, but
    // a renamed one would count as unclaimed and could pay again.
    static const std::vector<AchievementDef> achievements{
        ArenaCleared("a_garage", 1),
        ArenaCleared("a_basement", 2),
        ArenaCleared("a_arena3", 3),
        ArenaCleared("a_arena4", 4),
        ArenaCleared("a_arena5", 5),
        ArenaCleared("a_arena6", 6),
        ArenaCleared("a_arena7", 7),
        ArenaCleared("a_arena8", 8),
        ArenaCleared("a_arena9", 9),
        ArenaCleared("a_arena10", 10),
        CounterReaches("a_title1", 5, &Counters::titleWins, 1),
        RuntimeReaches("a_cards5", 5, &AchievementRuntime::ownedSpecialists, 5),
        RuntimeReaches("a_cards10", 15, &AchievementRuntime::ownedSpecialists, 10),
        RarityOwned("a_common1", 5, Rarity::Common),
        RarityOwned("a_rare1", 5, Rarity::Rare),
        RarityOwned("a_epic1", 10, Rarity::Epic),
        RarityOwned("a_legendary1", 25, Rarity::Legendary),
        RarityOwned("a_mythic1", 50, Rarity::Mythic),
        CounterReaches("a_ko10", 5, &Counters::ko, 10),
        CounterReaches("a_sub10", 5, &Counters::sub, 10),
        CounterReaches("a_beaten25", 10, &Counters::maxDefeatedFight, 25),
        RuntimeReaches("a_scout5", 20, &AchievementRuntime::scoutLevel, 5),
        RuntimeReaches("a_scout10", 40, &AchievementRuntime::scoutLevel, 10),
        RuntimeReaches("a_mult5", 25, &AchievementRuntime::cornerPowerMultiplier, 1.5),
        RuntimeReaches("a_income50", 25, &AchievementRuntime::cornerIncomeBonus, 0.5),
    };
    return achievements;
}

} // namespace Kestrava::Retention
