#pragma once

#include "base/event.h"
#include "base/lifetime.h"
#include "core/game_clock.h"
#include "core/save_data.h"
#include "meta/ads/ads_service.h"
#include <cstdint>
#include <functional>

namespace Kestrava::Services {

/// Decides whether a rewarded ad may be offered, and books its reward into the document.
/// The queries that are not const first start a new day's counters when the local day has changed.
class AdsGate {
public:
    AdsGate(IAdsService& ads, Core::SaveData& save, const Core::IGameClock& clock);

    Event<> OnStateChanged;                 ///< A new day began, the income boost ran out, or a reward was granted.
    Event<Core::Placement, bool> OnGranted; ///< Raised first on each grant, with whether no-ads-plus is owned.

    std::function<bool()> NoAdsPlusProvider = [] { return false; };
    bool ShowcaseRefreshEnabled = false;

    float IncomeX2RemainingSec() const { return _save.ads.incomeX2RemainingSec; }
    bool IncomeX2Active() const { return IncomeX2RemainingSec() > 0; }
    int IncomeX2UsedToday();
    std::int64_t SecondsToDailyReset() const;

    bool CanShow(Core::Placement placement);
    /// These two know the shop's placements only.
    int RemainingToday(Core::Placement placement);
    bool EverUsed(Core::Placement placement) const;

    /// Answers false when nothing will happen. `onGranted` runs after a grant only: at once with no-ads-plus, and never
    /// for an ad that is closed early.
    bool Request(Core::Placement placement, std::function<void()> onGranted);

    /// `dt` is in real seconds; time away counts too.
    void Tick(float dt);
    /// Allows the offline bank to be doubled again.
    void BeginReturnSession() { _save.ads.offlineX2UsedThisReturn = false; }

    bool CanManagePrivacy() const { return _ads.CanManagePrivacy(); }
    bool IsShowingAd() const { return _ads.IsShowingAd(); }
    void ShowPrivacySettings(std::function<void(bool)> onFinished) { _ads.ShowPrivacySettings(std::move(onFinished)); }

private:
    void ResetOnNewDay();
    void Grant(Core::Placement placement);

    IAdsService& _ads;
    Core::SaveData& _save;
    const Core::IGameClock& _clock;
    Lifetime _lifetime;
};

} // namespace Kestrava::Services
