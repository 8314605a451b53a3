/*
 * Guards rewarded ads with daily caps and once-per-return limits, and keeps the resulting counters
 * and boost time in the save document. A request passes CanShow, then either is granted at once
 * with no-ads-plus or waits for the ad's answer; both routes end in Grant. The gate holds no
 * counters of its own, so the document must outlive it. Day changes are noticed when a non-const
 * query or Tick runs.
 */
#include "meta/ads/ads_gate.h"

#include "base/numeric.h"
#include "core/game_config.h"
#include <algorithm>
#include <cmath>

namespace Kestrava::Services {

namespace {

using Core::Placement;

constexpr float BoostSecondsPerAd = Core::GameConfig::AdIncomeX2Minutes * 60;

// Clamping keeps the answer between 0 and the cap: a stored count above the cap leaves 0, a
// negative one leaves the full cap.
int ShopAdsLeft(int usedToday) {
    return Core::GameConfig::ShopAdRewards::DailyCap -
           std::clamp(usedToday, 0, Core::GameConfig::ShopAdRewards::DailyCap);
}

} // namespace

AdsGate::AdsGate(IAdsService& ads, Core::SaveData& save, const Core::IGameClock& clock)
    : _ads(ads), _save(save), _clock(clock) {}

int AdsGate::IncomeX2UsedToday() {
    ResetOnNewDay();
    return _save.counters.adCapsUsedToday;
}

std::int64_t AdsGate::SecondsToDailyReset() const {
    // Rounds up, so 0.2 seconds before midnight still reads as 1.
    return std::max<std::int64_t>(0, SaturatingCast<std::int64_t>(std::ceil(_clock.SecondsToLocalMidnight())));
}

bool AdsGate::CanShow(Placement placement) {
    ResetOnNewDay();
    switch (placement) {
    case Placement::IncomeX2:
        return IncomeX2UsedToday() < Core::GameConfig::AdIncomeX2DailyCap;
    case Placement::OfflineBankX2:
        return !_save.ads.offlineX2UsedThisReturn;
    case Placement::ShowcaseRefresh:
        return ShowcaseRefreshEnabled;
    default:
        return RemainingToday(placement) > 0;
    }
}

int AdsGate::RemainingToday(Placement placement) {
    ResetOnNewDay();
    switch (placement) {
    case Placement::ShopCashReward:
        return ShopAdsLeft(_save.counters.shopCashAdsUsedToday);
    case Placement::ShopGemsReward:
        return ShopAdsLeft(_save.counters.shopGemsAdsUsedToday);
    default:
        return 0;
    }
}

bool AdsGate::EverUsed(Placement placement) const {
    return (placement == Placement::ShopCashReward && _save.monetization.shopCashAdRewardUsed) ||
           (placement == Placement::ShopGemsReward && _save.monetization.shopGemsAdRewardUsed);
}

bool AdsGate::Request(Placement placement, std::function<void()> onGranted) {
    if (!CanShow(placement)) {
        return false;
    }
    // Grant books the reward before the caller's function runs, so that function already sees the
    // new counters.
    const auto finish = [this, placement, onGranted = std::move(onGranted)](bool rewarded) {
        if (!rewarded) {
            return;
        }
        Grant(placement);
        if (onGranted) {
            onGranted();
        }
    };
    // CanShow has been asked by now, so the caps hold for owners of no-ads-plus too. They skip
    // only the ad.
    if (NoAdsPlusProvider()) {
        finish(true);
        return true;
    }
    if (!_ads.IsReady(placement)) {
        return false;
    }
    // The callback captures `this` and may come long after this call returns, so it is tied to the
    // gate's lifetime.
    _ads.Show(placement, _lifetime.Guard(finish));
    return true;
}

void AdsGate::Tick(float dt) {
    ResetOnNewDay();
    if (!IncomeX2Active()) {
        return;
    }
    _save.ads.incomeX2RemainingSec = std::max(0.0f, IncomeX2RemainingSec() - dt);
    // Reached only if the boost was active before the subtraction, so its end is announced once
    // and not on every idle tick.
    if (!IncomeX2Active()) {
        OnStateChanged.Raise();
    }
}

void AdsGate::ResetOnNewDay() {
    auto& counters = _save.counters;
    const int today = _clock.LocalDayNumber();
    if (counters.lastAdResetDayLocal == today) {
        return;
    }
    // Stored before the event is raised: a handler that queries the gate comes back here, finds
    // the day current and returns.
    counters.lastAdResetDayLocal = today;
    counters.adCapsUsedToday = counters.shopCashAdsUsedToday = counters.shopGemsAdsUsedToday = 0;
    OnStateChanged.Raise();
}

void AdsGate::Grant(Placement placement) {
    OnGranted.Raise(placement, NoAdsPlusProvider());
    switch (placement) {
    case Placement::IncomeX2:
        ++_save.counters.adCapsUsedToday;
        // Adds to the time left instead of restarting it, so two grants in a row give twice the
        // duration.
        _save.ads.incomeX2RemainingSec += BoostSecondsPerAd;
        break;
    case Placement::OfflineBankX2:
        _save.ads.offlineX2UsedThisReturn = true;
        break;
    case Placement::ShopCashReward:
        ++_save.counters.shopCashAdsUsedToday;
        _save.monetization.shopCashAdRewardUsed = true;
        break;
    case Placement::ShopGemsReward:
        ++_save.counters.shopGemsAdsUsedToday;
        _save.monetization.shopGemsAdRewardUsed = true;
        break;
    case Placement::ShowcaseRefresh:
        break;
    }
    OnStateChanged.Raise();
}

} // namespace Kestrava::Services
