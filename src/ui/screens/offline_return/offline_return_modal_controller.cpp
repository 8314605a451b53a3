/*
 * Shows what the offline bank holds after an absence and pays it out, plain or doubled through an
 * ad request. `ShowIfNeeded` opens the modal or raises `OnClosed` at once. Both collect buttons
 * end in `Collect`, which pays, animates, saves and closes in that order. Shop and language events
 * redraw the modal only while it is open, and a bank paid on leaving closes it without a
 * collection from here.
 */
#include "ui/screens/offline_return/offline_return_modal_controller.h"

#include "core/economy_formulas.h"
#include "meta/elapsed_time.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/components/indicators.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::UI::OfflineReturn {
namespace {

namespace Loc = Settings::Loc;
namespace UiTexts = MetaUI::UiTexts;
using Core::Placement;

/// A span of time in whole hours, and the whole minutes that are left over.
struct HoursAndMinutes {
    // 3725 seconds give 1 hour and 2 minutes; the 5 seconds left over are dropped.
    explicit HoursAndMinutes(std::int64_t seconds)
        : hours(seconds / SecondsPerHour), minutes(seconds % SecondsPerHour / 60) {}

    std::string Text() const { return Loc::F("duration_hm", hours, minutes); }

    std::int64_t hours;
    std::int64_t minutes;
};

// With 7200 seconds banked under a cap of 14400 the bar stands at 50. A cap of zero counts as
// full, which also keeps the division from a zero divisor.
float BankFillPercent(const OfflineFlow::OfflineService& offline) {
    const auto cap = static_cast<float>(offline.CapSeconds());
    return cap > 0 ? 100 * static_cast<float>(offline.Duration().bankedSeconds) / cap : 100;
}

} // namespace

OfflineReturnModalController::OfflineReturnModalController(const Element& parent, Core::GameRoot& root,
                                                           Engine::Handle<ResourceGainAnimation> resourceGainAnimation,
                                                           Element::Action showNoAdsOffer,
                                                           Element::Action onCapUpgraded)
    : _root(root), _resourceGainAnimation(std::move(resourceGainAnimation)), _onCapUpgraded(std::move(onCapUpgraded)),
      _modal(
          parent, "OfflineReturnModal", "offline",
          "OfflineReturnModalController: документ OfflineReturnModal не найден, экран возвращения не будет построен."),
      _offers(_modal, root, std::move(showNoAdsOffer), [this] { HandleCapUpgraded(); }) {
    if (!_modal)
        return;
    _modal.Button("collect", [this] { Collect(false); });
    _modal.Button("collect-x2", [this] { CollectDoubled(); });
    _subscriptions += root.Shop().OnChanged.Subscribe([this] { RefreshIfOpen(); });
    _subscriptions += Loc::OnChanged.Subscribe([this] { RefreshIfOpen(); });
    _subscriptions += root.OnOfflineBankPaidOnLeaving.Subscribe([this] { Close(); });
}

void OfflineReturnModalController::ShowIfNeeded() {
    // The event is raised for a missing document too, so whoever waits for it is not held up.
    if (!_modal || !_root.Offline().ShouldShowReturnScreen()) {
        OnClosed.Raise();
        return;
    }
    Refresh();
    _modal.Show();
}

void OfflineReturnModalController::Refresh() {
    _modal.Get("desc").SetText(Loc::T("return_desc"));
    _modal.Get("return-rate").SetText(UiTexts::OfflineIncomeRate());
    _modal.Get("income-label").SetText(Loc::T("offline_income_label"));
    _modal.Get("amount").SetText(UiTexts::CashGain(_root.Offline().Bank()));
    RefreshAbsence();
    RefreshButtons();
    _offers.Refresh();
}

void OfflineReturnModalController::RefreshIfOpen() {
    if (_modal.IsOpen())
        Refresh();
}

void OfflineReturnModalController::RefreshAbsence() {
    const OfflineFlow::OfflineService& offline = _root.Offline();
    const OfflineFlow::OfflineDuration duration = offline.Duration();
    const HoursAndMinutes away(duration.elapsedSeconds);
    _modal.Get("title").SetText(UiTexts::ReturnTitle(away.hours, away.minutes));
    _modal.Get("current").SetText(Loc::F("offline_current_label", away.Text()));
    _modal.Get("max").SetText(Loc::F("offline_max_label", Loc::F("duration_h", offline.CapHours())));
    DesignSystem::DesignSystemKit::SetFillPercent(_modal.Get("bar-fill"), BankFillPercent(offline));
    _modal.Get("cap-block").SetDisplayed(duration.IsCapped());
    _modal.Get("cap-text").SetText(UiTexts::BankFull(HoursAndMinutes(duration.BankFullSeconds()).Text()));
}

void OfflineReturnModalController::RefreshButtons() {
    // With the no-ads pack doubling is free, so nobody would want the plain button.
    const bool needsAd = !_root.Shop().NoAdsPlus();
    _modal.Get("collect").SetDisplayed(needsAd);
    _modal.Get("collect-label").SetText(UiTexts::Collect());

    // This figure is for the label only. What is paid comes from `CollectOfflineBank`, which gets
    // just the flag.
    const double doubled = Core::EconomyFormulas::SaturatingMultiply(_root.Offline().Bank(), 2);
    _modal.Get("collect-x2").SetClass("off", !CanDouble()).Get(".cta__icon").SetDisplayed(needsAd);
    _modal.Get("collect-x2-label").SetText(UiTexts::CollectX2());
    _modal.Get("collect-x2-amount").SetText(UiTexts::CashGain(doubled));
}

void OfflineReturnModalController::HandleCapUpgraded() {
    // The cap feeds the bar, the maximum and the cap block, so the whole modal is redrawn before
    // the outside callback runs.
    Refresh();
    if (_onCapUpgraded)
        _onCapUpgraded();
}

bool OfflineReturnModalController::CanDouble() {
    return _root.Ads().CanShow(Placement::OfflineBankX2) && _root.Offline().Bank() > 0;
}

void OfflineReturnModalController::CollectDoubled() {
    // The button was last drawn at a refresh, and the ad or the bank may have changed since, so
    // the condition is tested again on the tap. The reward may come much later, which is why its
    // callback goes through `_lifetime`.
    if (CanDouble())
        _root.Ads().Request(Placement::OfflineBankX2, _lifetime.Guard([this] { Collect(true); }));
}

void OfflineReturnModalController::Collect(bool x2) {
    // The balance has to be captured before the payout. The animation compares it with the state
    // afterwards, and a later capture would leave it no increase to show.
    const ResourceBalance before = ResourceBalance::Capture(_root.State());
    // An empty bank only skips the sound; the save and the closing still follow.
    if (_root.CollectOfflineBank(x2) > 0)
        MetaUI::UiSounds::Play(MetaUI::UiSfx::Coins);
    if (_resourceGainAnimation)
        _resourceGainAnimation->PlayIncreases(before, _root.State());
    // The save comes after the payout, so that it holds the new balance, and before `Close`, whose
    // listeners may start the next step.
    _root.Save().SaveNow("offline_collect");
    Close();
}

void OfflineReturnModalController::Close() {
    // A bank can be paid on leaving while this modal is not open. Nothing has closed then, so
    // `OnClosed` must stay silent.
    if (!_modal.IsOpen())
        return;
    _modal.Hide();
    OnClosed.Raise();
}

} // namespace Kestrava::UI::OfflineReturn
