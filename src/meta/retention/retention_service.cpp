/*
 * Pays the player for coming back and records in the save what has been claimed. Quest progress
 * and quest claims first roll the day's set if the local day has changed, so a finished quest left
 * unclaimed overnight is lost. A claim checks its condition, marks itself in the save, pays, and
 * then raises `OnChanged`, so subscribers find the reward already taken. Income, cards and the
 * runtime facts for achievements come through callbacks that the owner of the service can replace.
 */
#include "meta/retention/retention_service.h"

#include "base/numeric.h"
#include "core/game_config.h"
#include "core/loc.h"
#include <algorithm>
#include <cmath>

namespace Kestrava::Retention {

using Core::GameConfig::CalendarDays;
using Core::GameConfig::DailyQuestSetBonusGems;
namespace GemSources = Core::GameConfig::GemSources;

// `_quests` works on the same retention block as this class, so a claimed flag written here is
// what its checks read next. The save has to outlive the service.
RetentionService::RetentionService(Core::SaveData& save, Core::GameState& state, Random& rng,
                                   const Core::IGameClock& clock)
    : _save(save), _state(state), _clock(clock), _quests(save.retention, rng) {}

int RetentionService::CalendarDaysClaimed() const {
    // A damaged save must not index the calendar from below.
    return std::max(0, _save.retention.calendarDaysClaimed);
}

int RetentionService::CalendarCycle() const {
    // With a calendar of seven days, 10 claimed days give cycle 10 / 7 + 1 = 2 and index 10 % 7 =
    // 3.
    return CalendarDaysClaimed() / CalendarDays + 1;
}

int RetentionService::NextCalendarIndex() const {
    return CalendarDaysClaimed() % CalendarDays;
}

bool RetentionService::CalendarRewardAvailable() const {
    // Only the day of the last claim is stored, so five days away leave one reward waiting, not
    // five.
    return _save.retention.calendarLastDayLocal != _clock.LocalDayNumber();
}

const CalendarReward* RetentionService::ClaimCalendar() {
    if (!CalendarRewardAvailable()) {
        return nullptr;
    }
    // Taken before the count goes up, which would move the index to the next reward. The table
    // lives as long as the program, so the returned pointer stays valid.
    const CalendarReward& reward = Calendar()[NextCalendarIndex()];
    _save.retention.calendarLastDayLocal = _clock.LocalDayNumber();
    _save.retention.calendarDaysClaimed = SaturatingSum(CalendarDaysClaimed(), 1);

    // A gem or card day has 0 minutes and so adds no cash.
    _state.AddCash(std::floor(reward.cashMinutes * FullIncomePerMinProvider()));
    _state.AddGems(reward.gems, GemSources::CalendarReward);
    if (!reward.cardId.empty()) {
        AddCard(reward.cardId);
    }
    OnChanged.Raise();
    OnCalendarRewardClaimed.Raise(reward);
    return &reward;
}

void RetentionService::EnsureDailyQuests() {
    // The roll stores the new day before the event, so a handler that asks for the quests does not
    // roll again.
    if (_quests.RollIfDue(_clock.LocalDayNumber())) {
        OnChanged.Raise();
    }
}

std::vector<std::string> RetentionService::DailyQuestIds() {
    EnsureDailyQuests();
    return _save.retention.dailyQuestIds;
}

void RetentionService::Progress(std::string_view questId, int amount) {
    EnsureDailyQuests();
    if (_quests.Advance(questId, amount)) {
        OnChanged.Raise();
    }
}

bool RetentionService::TryClaimQuest(int index) {
    EnsureDailyQuests();
    // The quest points into the fixed pool, not into the save, so it stays valid while the claim
    // is written. An index outside the slots throws.
    const DailyQuestDef* quest = _quests.Claimable(index);
    if (!quest) {
        return false;
    }
    _save.retention.dailyQuestClaimed[index] = true;
    _state.AddGems(quest->rewardGems, GemSources::DailyQuest);
    OnChanged.Raise();
    return true;
}

bool RetentionService::DailySetBonusReady() {
    EnsureDailyQuests();
    return _quests.SetBonusReady();
}

bool RetentionService::TryClaimDailySetBonus() {
    if (!DailySetBonusReady()) {
        return false;
    }
    _save.retention.dailySetBonusClaimed = true;
    _state.AddGems(DailyQuestSetBonusGems, GemSources::DailyQuestSet);
    // Headless worlds have no string table to ask.
    if (OnToast.HasSubscribers()) {
        OnToast.Raise(Settings::Loc::F("set_bonus_toast", DailyQuestSetBonusGems));
    }
    OnChanged.Raise();
    return true;
}

bool RetentionService::AchievementClaimed(std::string_view id) const {
    const auto& claimed = _save.retention.achievementsClaimed;
    return std::ranges::find(claimed, id) != claimed.end();
}

bool RetentionService::AchievementDone(const AchievementDef& achievement) const {
    // The runtime condition takes precedence, and the provider is asked only when there is one. An
    // entry with neither condition is not done.
    if (achievement.isRuntimeDone) {
        return achievement.isRuntimeDone(AchievementRuntimeProvider());
    }
    return achievement.isDone && achievement.isDone(_save);
}

bool RetentionService::TryClaimAchievement(std::string_view id) {
    const auto achievement = std::ranges::find(Achievements(), id, &AchievementDef::id);
    // The end test has to come first, because the last test dereferences the iterator.
    if (achievement == Achievements().end() || AchievementClaimed(id) || !AchievementDone(*achievement)) {
        return false;
    }
    _save.retention.achievementsClaimed.push_back(achievement->id);
    _state.AddGems(achievement->rewardGems, GemSources::Achievement);
    OnChanged.Raise();
    return true;
}

std::vector<const AchievementDef*> RetentionService::ClaimableAchievements() const {
    // Asked once for the whole table instead of once per entry.
    const AchievementRuntime runtime = AchievementRuntimeProvider();
    std::vector<const AchievementDef*> claimable;
    for (const AchievementDef& achievement : Achievements()) {
        // An entry without a runtime condition must have `isDone`, since calling an empty
        // `std::function` throws.
        const bool done = achievement.isRuntimeDone ? achievement.isRuntimeDone(runtime) : achievement.isDone(_save);
        if (done && !AchievementClaimed(achievement.id)) {
            claimable.push_back(&achievement);
        }
    }
    return claimable;
}

bool RetentionService::HasClaimableReward() {
    // The checks on `_quests` do not roll by themselves and would otherwise answer for an earlier
    // day's set.
    EnsureDailyQuests();
    return _quests.AnyClaimable() || _quests.SetBonusReady() || !ClaimableAchievements().empty();
}

void RetentionService::RecordFightWin(int fightNumber) {
    // Keeps the highest fight only: with 25 stored, a win in fight 12 changes nothing and raises
    // no event.
    if (_save.counters.maxDefeatedFight < fightNumber) {
        _save.counters.maxDefeatedFight = fightNumber;
        OnChanged.Raise();
    }
}

void RetentionService::OnTitleWon(bool sessionCrashFree) {
    // A stamp of 0 means that no review has been requested. A session with a crash leaves it at 0,
    // so a later title can still ask.
    if (_save.service.reviewShownUtc == 0 && sessionCrashFree) {
        _save.service.reviewShownUtc = _clock.UtcNowSeconds();
        RequestStoreReview();
    }
}

} // namespace Kestrava::Retention
