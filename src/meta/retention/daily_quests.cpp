/*
 * Keeps the day's quests in the save's retention block, which the caller reads and writes too. A
 * set is three parallel lists indexed by slot: ids, progress and claimed flags. `RollIfDue` has to
 * run before the other calls, because they rely on what it ensures, namely full lists and known
 * ids. The caller sets the claimed flags, and the set bonus is judged by them.
 */
#include "meta/retention/daily_quests.h"

#include "core/game_config.h"
#include <algorithm>
#include <array>

namespace Kestrava::Retention {

namespace {

using Core::GameConfig::DailyQuestCount;

/// A new player's set, which needs nothing but playing.
constexpr std::array FirstDayQuestIds{QuestIds::Wins, QuestIds::Knockouts, QuestIds::Card};

std::vector<std::string> DrawDistinctQuests(Random& rng) {
    // This is a copy, so erasing each drawn quest rules out repeats without touching the table.
    // The pool must hold at least `DailyQuestCount` quests, or the loop would draw from an empty
    // one.
    std::vector<DailyQuestDef> pool = RetentionTables::QuestPool();
    std::vector<std::string> ids;
    while (std::ssize(ids) < DailyQuestCount) {
        const auto drawn = pool.begin() + rng.Next(static_cast<int>(pool.size()));
        ids.push_back(drawn->id);
        pool.erase(drawn);
    }
    return ids;
}

} // namespace

bool DailyQuests::RollIfDue(int today) {
    // A stored day later than today is also due, as after the clock was set back.
    if (_block.dailyQuestsDayLocal == today && IsValid()) {
        return false;
    }
    Roll(today);
    return true;
}

bool DailyQuests::Advance(std::string_view questId, int amount) {
    bool advanced = false;
    for (int slot = 0; slot < DailyQuestCount; ++slot) {
        if (_block.dailyQuestIds[slot] == questId && !_block.dailyQuestClaimed[slot]) {
            int& progress = _block.dailyQuestProgress[slot];
            // The sum is made in 64 bits so that it cannot overflow before the cap: 14 of 15 wins
            // plus 5 gives 15.
            progress = static_cast<int>(
                std::min<std::int64_t>(RetentionTables::Quest(questId)->target, std::int64_t{progress} + amount));
            advanced = true;
        }
    }
    return advanced;
}

const DailyQuestDef* DailyQuests::Claimable(int slot) const {
    // `at` throws for a slot outside the list; the plain indexing below relies on the lists being
    // equally long.
    const DailyQuestDef* quest = RetentionTables::Quest(_block.dailyQuestIds.at(slot));
    return quest && !_block.dailyQuestClaimed[slot] && _block.dailyQuestProgress[slot] >= quest->target ? quest
                                                                                                        : nullptr;
}

bool DailyQuests::AnyClaimable() const {
    for (int slot = 0; slot < DailyQuestCount; ++slot) {
        if (Claimable(slot)) {
            return true;
        }
    }
    return false;
}

bool DailyQuests::SetBonusReady() const {
    return !_block.dailySetBonusClaimed && std::ranges::count(_block.dailyQuestClaimed, true) == DailyQuestCount;
}

// One id that is no longer in the pool makes the whole set invalid.
bool DailyQuests::IsValid() const {
    return std::ssize(_block.dailyQuestIds) == DailyQuestCount &&
           std::ssize(_block.dailyQuestProgress) == DailyQuestCount &&
           std::ssize(_block.dailyQuestClaimed) == DailyQuestCount &&
           std::ranges::all_of(_block.dailyQuestIds, RetentionTables::Quest);
}

void DailyQuests::Roll(int today) {
    if (_block.dailyQuestsRolledOnce) {
        _block.dailyQuestIds = DrawDistinctQuests(_rng);
    } else {
        _block.dailyQuestIds.assign(FirstDayQuestIds.begin(), FirstDayQuestIds.end());
    }
    _block.dailyQuestProgress.assign(DailyQuestCount, 0);
    _block.dailyQuestClaimed.assign(DailyQuestCount, false);
    _block.dailySetBonusClaimed = false;
    _block.dailyQuestsRolledOnce = true;
    _block.dailyQuestsDayLocal = today;
}

} // namespace Kestrava::Retention
