#pragma once

#include "base/event.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "meta/retention/daily_quests.h"
#include <functional>

namespace Kestrava::Retention {

/// Reasons to come back: the calendar, daily quests, achievements, and the one request for a store review.
/// All its state is in the live document. The queries that are not const first roll the day's quests when they are due.
class RetentionService : public RetentionTables {
public:
    RetentionService(Core::SaveData& save, Core::GameState& state, Random& rng, const Core::IGameClock& clock);

    Event<> OnChanged;
    Event<const CalendarReward&> OnCalendarRewardClaimed;
    Event<const std::string&> OnToast;

    std::function<double()> FullIncomePerMinProvider = [] { return 0.0; };
    std::function<void(const std::string&)> AddCard = [](const std::string&) {};
    std::function<void()> RequestStoreReview = [] {};
    std::function<AchievementRuntime()> AchievementRuntimeProvider = [] { return AchievementRuntime{}; };

    // The calendar. A missed day neither resets nor skips it.
    int CalendarDaysClaimed() const;
    int CalendarCycle() const;
    int NextCalendarIndex() const;
    bool CalendarRewardAvailable() const;
    /// The reward paid, or null when today's has been claimed.
    const CalendarReward* ClaimCalendar();

    // Daily quests; `index` is a slot 0..2.
    void EnsureDailyQuests();
    std::vector<std::string> DailyQuestIds();
    int QuestProgress(int index) const { return _save.retention.dailyQuestProgress.at(index); }
    bool QuestClaimed(int index) const { return _save.retention.dailyQuestClaimed.at(index); }
    void Progress(std::string_view questId, int amount);
    bool TryClaimQuest(int index);
    bool DailySetBonusReady();
    bool DailySetBonusClaimed() const { return _save.retention.dailySetBonusClaimed; }
    bool TryClaimDailySetBonus();

    // Achievements.
    bool AchievementClaimed(std::string_view id) const;
    bool AchievementDone(const AchievementDef& achievement) const;
    bool TryClaimAchievement(std::string_view id);
    /// Those that are done and unclaimed, in table order.
    std::vector<const AchievementDef*> ClaimableAchievements() const;
    void NotifyRuntimeAchievementsChanged() { OnChanged.Raise(); }

    /// A quest, the set bonus or an achievement waits; the calendar does not count.
    bool HasClaimableReward();
    void RecordFightWin(int fightNumber);
    void OnTitleWon(bool sessionCrashFree);

private:
    Core::SaveData& _save;
    Core::GameState& _state;
    const Core::IGameClock& _clock;
    DailyQuests _quests;
};

} // namespace Kestrava::Retention
