#pragma once

#include "base/lifetime.h"
#include "meta/ads/ads_service.h"
#include "meta/ads/mediation_sdk.h"
#include <functional>
#include <string>

namespace Kestrava::Services {

/// The ads port over a mediation SDK: keeps one rewarded ad loaded and reports every step of every ad.
class MediationAdsService final : public IAdsService {
public:
    struct AdUnitIds {
        std::string rewarded;
        std::string interstitial;
    };
    /// Runs `action` on the main thread after a delay in real seconds.
    using Scheduler = std::function<void(float delaySeconds, std::function<void()> action)>;

    MediationAdsService(IMediationSdk& sdk, AdUnitIds adUnits, Scheduler schedule);

    /// Starts the SDK. The callback learns whether the player's consent allows outside analytics.
    void Initialize(std::function<void(bool analyticsAllowed)> onSdkInitializationCompleted);
    /// Stops listening to the SDK. A show under way never answers.
    void Dispose();

    bool CanManagePrivacy() const override;
    bool IsShowingAd() const override { return _show.has_value(); }
    bool IsReady(Core::Placement placement) const override;
    void Show(Core::Placement placement, std::function<void(bool)> onFinished) override;
    void ShowPrivacySettings(std::function<void(bool)> onFinished) override;

private:
    struct RewardedShow {
        std::string placement;
        std::function<void(bool)> onFinished;
        bool startedReported = false;
        bool outcomeReported = false;
        bool rewardReceived = false;
    };

    void HandleStarted(bool succeeded);
    void HandleLoaded(const MediationAd& ad);
    void HandleLoadFailed(const MediationAd& ad);
    void HandleDisplayed(const MediationAd& ad);
    void HandleDisplayFailed(const MediationAd& ad);
    void HandleRevenuePaid(const MediationAd& ad);
    void HandleRewardReceived(const MediationAd& ad);
    void HandleHidden(const MediationAd& ad);

    bool IsRewardedUnit(const MediationAd& ad) const;
    bool IsInterstitialUnit(const MediationAd& ad) const;
    bool IsOnShow(const MediationAd& ad) const { return _show && IsRewardedUnit(ad); }
    void LoadRewarded();
    void ReportOutcome(AdLifecycleStage stage, const MediationAd& ad);
    void CompleteShow(bool rewarded);
    void Publish(const AdLifecycleEvent& adEvent);

    IMediationSdk& _sdk;
    AdUnitIds _adUnits;
    Scheduler _schedule;
    std::function<void(bool)> _onSdkInitializationCompleted;
    bool _initialized = false;
    int _retryAttempt = 0; ///< Failed loads in a row.
    std::optional<RewardedShow> _show;
    Subscriptions _subscriptions;
    Lifetime _lifetime;
};

} // namespace Kestrava::Services
