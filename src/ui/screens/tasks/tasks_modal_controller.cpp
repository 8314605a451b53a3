/*
 * Runs the tasks window, with its segments for quests and achievements, and passes claims on to
 * the retention service. Show prepares the day's quests, picks the quest segment and refreshes
 * before the window appears; later changes of the service or the language refresh it only while it
 * is open. Quest, set bonus and achievement claims go through TryClaim, and are tracked only when
 * it succeeds.
 */
#include "ui/screens/tasks/tasks_modal_controller.h"

#include "base/unicode.h"
#include "core/economy_formulas.h"
#include "platform/ui/scroll_view.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/design_system_kit.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::UI::Tasks {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;
namespace UiTexts = MetaUI::UiTexts;

TasksModalController::TasksModalController(const Element& parent, Core::GameRoot& root,
                                           Engine::Handle<ResourceGainAnimation> resourceGainAnimation)
    : _root(root), _resourceGainAnimation(std::move(resourceGainAnimation)),
      _modal(parent, "TasksModal", "tasks",
             "TasksModalController: документ TasksModal не найден, окно «Задания» не будет построено.") {
    // Without the document `_quests` and `_achievements` are never made; Show leaves early and
    // nothing is subscribed that could reach them.
    if (!_modal)
        return;
    _modal.MakeDismissible();
    BuildSegments();
    _quests.emplace(_modal.Get("quest-list"),
                    QuestActions{[this](int index) { ClaimQuest(index); }, [this] { ClaimSetBonus(); }});
    _achievements.emplace(_modal.Get("achv-grid"), [this](const std::string& id) { ClaimAchievement(id); });
    _subscriptions += root.Retention().OnChanged.Subscribe([this] { RefreshIfOpen(); });
    _subscriptions += Loc::OnChanged.Subscribe([this] { RefreshIfOpen(); });
}

void TasksModalController::Show() {
    if (!_modal)
        return;
    // Comes first so that the refresh below finds the day's set. A change announced while the
    // window is still closed is passed over by RefreshIfOpen.
    _root.Retention().EnsureDailyQuests();
    _root.Analytics().Track("tasks_opened", {{"source", "header"}});
    SelectSegment(Quests);
    Refresh();
    _modal.Show();
}

void TasksModalController::BuildSegments() {
    const Element segs = _modal.Get("segs");
    _segLabels[Quests] = Kit::SegmentItem(segs, "").SetName("tasks-seg-quests");
    _segLabels[Achievements] = Kit::SegmentItem(segs, "").SetName("tasks-seg-achievements");
    _dailyDot = Kit::SegmentDot(_segLabels[Quests]).SetName("tasks-daily-dot");
    _achvDot = Kit::SegmentDot(_segLabels[Achievements]).SetName("tasks-achv-dot");
    // The callback's number is taken as the segment, so each label must stand in the array at its
    // segment's index.
    Kit::WireExclusiveActive(_segLabels, "on", [this](int segment) { SelectSegment(segment); });
    Kit::SpaceSegs(segs);
}

void TasksModalController::SelectSegment(int segment) {
    for (int index = 0; index < SegmentCount; ++index)
        _segLabels[index].SetClass("on", index == segment);
    _modal.Get("daily-panel").SetDisplayed(segment == Quests);
    _modal.Get("achv-panel").SetDisplayed(segment == Achievements);

    const Engine::ScrollView scroll(_modal.Get("scroll"));
    // Holds its own copy of the scroll view, since the scheduled run comes after this function has
    // returned.
    const auto scrollToTop = [scroll] { scroll.SetOffset({0, 0}); };
    scrollToTop();
    scroll.Schedule(scrollToTop);
}

void TasksModalController::Refresh() {
    const std::string untilReset = Core::EconomyFormulas::FormatTimer(Core::TimeUtil::SecondsToLocalMidnight());
    _modal.Get("title").SetText(Loc::T("tasks_title"));
    _modal.Get("subtitle").SetText(Loc::F("tasks_reset_in", untilReset));
    Kit::SetButtonText(_segLabels[Quests], ToUpper(UiTexts::QuestsHeader()));
    Kit::SetButtonText(_segLabels[Achievements], ToUpper(UiTexts::AchievementsHeader()));

    // Both are refreshed whichever segment is selected, as the dot of the hidden one depends on
    // the answer.
    _dailyDot.SetDisplayed(_quests->Refresh(_root.Retention()));
    _achvDot.SetDisplayed(_achievements->Refresh(_root.Retention()));
}

void TasksModalController::RefreshIfOpen() {
    if (_modal.IsOpen())
        Refresh();
}

void TasksModalController::ClaimQuest(int index) {
    Retention::RetentionService& retention = _root.Retention();
    if (!TryClaim([&] { return retention.TryClaimQuest(index); }))
        return;
    // The index is a place in the day's set, which the row's handler was bound with, and not the
    // row's position in the list.
    const Retention::DailyQuestDef& quest = *retention.Quest(retention.DailyQuestIds()[index]);
    _root.Analytics().Track("task_claimed", {{"id", quest.id}, {"reward", quest.rewardGems}});
}

void TasksModalController::ClaimSetBonus() {
    if (TryClaim([this] { return _root.Retention().TryClaimDailySetBonus(); }))
        _root.Analytics().Track("task_set_bonus_claimed");
}

// The id is taken by value, so the event can still use it whatever the claim did to the caller's
// string.
void TasksModalController::ClaimAchievement(std::string id) {
    if (TryClaim([&] { return _root.Retention().TryClaimAchievement(id); }))
        _root.Analytics().Track("achievement_claimed", {{"id", id}});
}

bool TasksModalController::TryClaim(const std::function<bool()>& claim) {
    // Must be taken before the claim: with 40 gems before and 50 after, there is an increase of 10
    // to play.
    const ResourceBalance before = ResourceBalance::Capture(_root.State());
    if (!claim())
        return false;
    // The animation may be missing; the claim still counts and the sound still plays.
    if (_resourceGainAnimation)
        _resourceGainAnimation->PlayIncreases(before, _root.State());
    MetaUI::UiSounds::Play(MetaUI::UiSfx::Coins);
    return true;
}

} // namespace Kestrava::UI::Tasks
