/*
 * Runs the daily reward window from opening to claim or dismissal, and reports the end through
 * OnClosed so that a launch sequence can go on. Each opening redraws everything from the retention
 * service, and a timer then keeps the claim button current. A claim compares the state before and
 * after it to animate the gains, then either closes the window or hands over to the card reveal,
 * whose end raises OnClosed instead.
 */
#include "ui/screens/daily_reward/daily_reward_modal_controller.h"

#include "base/numeric.h"
#include "core/economy_formulas.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/screens/daily_reward/calendar_view.h"

namespace Kestrava::UI::DailyReward {
namespace {

namespace Loc = Settings::Loc;
namespace UiSounds = MetaUI::UiSounds;
using MetaUI::UiSfx;
using Retention::RetentionService;

constexpr int CountdownIntervalMs = 1000;

std::string NextRewardCountdown() {
    // Rounded up, so the countdown does not reach zero while part of a second is left: 0.3 counts
    // as 1.
    return Core::EconomyFormulas::FormatCountdown(CeilToInt(Core::TimeUtil::SecondsToLocalMidnight()));
}

} // namespace

DailyRewardModalController::DailyRewardModalController(const Element& parent, Core::GameRoot& root,
                                                       Engine::Handle<ResourceGainAnimation> resourceGainAnimation,
                                                       ShowCardReveal showCardReveal)
    : _root(root), _resourceGainAnimation(std::move(resourceGainAnimation)), _showCardReveal(std::move(showCardReveal)),
      _modal(parent, "DailyRewardModal", "daily",
             "DailyRewardModalController: документ DailyRewardModal не найден, окно награды дня не будет построено.") {
    if (!_modal)
        return;
    _modal.Button("close", [this] { Dismiss(); });
    // The timer is set once, at construction and not at each opening, hence the IsOpen check in
    // UpdateCountdown.
    _modal.Button("claim", [this] { Claim(); }).ScheduleEvery(CountdownIntervalMs, [this] { UpdateCountdown(); });
}

void DailyRewardModalController::ShowIfAvailable() {
    const RetentionService& retention = _root.Retention();
    if (!_modal || !retention.CalendarRewardAvailable()) {
        // Raised even though no window appeared, or whoever waits for OnClosed would be stuck.
        OnClosed.Raise();
        return;
    }
    _root.Analytics().Track("daily_reward_shown",
                            {{"day", retention.NextCalendarIndex() + 1}, {"loop", retention.CalendarCycle()}});
    Open();
}

void DailyRewardModalController::Show() {
    if (!_modal)
        return;
    _root.Analytics().Track("daily_reward_shown", {{"source", "header"}});
    Open();
}

void DailyRewardModalController::Open() {
    Refresh();
    _modal.Show();
}

void DailyRewardModalController::Refresh() {
    const RetentionService& retention = _root.Retention();
    _modal.Get("title").SetText(Loc::T("retention_title"));
    _modal.Get("subtitle").SetText(Loc::F("calendar_cycle", retention.CalendarCycle()));
    CalendarView::Fill(_modal.Get("cal-grid"), _root);

    const int today = retention.NextCalendarIndex();
    const bool isAvailable = retention.CalendarRewardAvailable();
    _modal.Get("claim").SetClass("off", !isAvailable);
    _modal.Get("claim-label")
        .SetText(isAvailable ? Loc::T("claim") + ": " + CalendarView::RewardText(_root, today) : NextRewardCountdown())
        .SetClass("daily-claim--long", isAvailable && !RetentionService::Calendar()[today].cardId.empty());
    // The three classes are all that RewardIcon can answer; a new one there has to be removed here
    // too, or icons would pile up on the element.
    _modal.Get("claim-icon")
        .RemoveClass("icon-money icon-gem icon-card")
        .AddClass(CalendarView::RewardIcon(today))
        .SetDisplayed(isAvailable);
}

void DailyRewardModalController::UpdateCountdown() {
    if (!_modal.IsOpen())
        return;
    // A reward that comes due while the window is open needs the full redraw, since the button's
    // state, its icon and the tiles change along with the label.
    if (_root.Retention().CalendarRewardAvailable())
        Refresh();
    else
        _modal.Get("claim-label").SetText(NextRewardCountdown());
}

void DailyRewardModalController::Claim() {
    RetentionService& retention = _root.Retention();
    // The card, its ownership and stars, and the balance are all read before ClaimCalendar,
    // because the steps after it need the old values to compare with.
    const std::string& cardId = RetentionService::Calendar()[retention.NextCalendarIndex()].cardId;
    const bool wasOwned = _root.Collection().IsOwned(cardId);
    const int starsBefore = _root.Collection().GetStars(cardId);
    const ResourceBalance before = ResourceBalance::Capture(_root.State());
    // A refused claim leaves the window open, and plays, tracks and raises nothing.
    if (!retention.ClaimCalendar())
        return;

    if (_resourceGainAnimation)
        _resourceGainAnimation->PlayIncreases(before, _root.State());
    UiSounds::Play(cardId.empty() ? UiSfx::Coins : UiSfx::Unlock);
    _root.Analytics().Track("daily_reward_claimed",
                            {{"day", retention.CalendarDaysClaimed()}, {"loop", retention.CalendarCycle()}});
    // It counts as a merge only if a card already owned gained stars: going from 1 to 2 does, a
    // first copy going from 0 to 1 does not.
    if (cardId.empty() || !_showCardReveal)
        Close();
    else
        Reveal(cardId, wasOwned && _root.Collection().GetStars(cardId) > starsBefore);
}

void DailyRewardModalController::Reveal(const std::string& cardId, bool isMerge) {
    // Hides without calling Close, so that OnClosed waits for the reveal. The callback runs later
    // and uses this controller, so it is passed through _lifetime.
    _modal.Hide();
    _showCardReveal(cardId, isMerge, _lifetime.Guard([this] { OnClosed.Raise(); }));
}

void DailyRewardModalController::Dismiss() {
    // Tracked only here: Claim goes to Close directly, so a claimed day is not counted as
    // dismissed.
    _root.Analytics().Track("daily_reward_dismissed", {{"day", _root.Retention().NextCalendarIndex() + 1}});
    Close();
}

void DailyRewardModalController::Close() {
    _modal.Hide();
    OnClosed.Raise();
}

} // namespace Kestrava::UI::DailyReward
