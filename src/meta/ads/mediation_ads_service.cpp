/*
 * Adapts a mediation SDK to the ads port. Initialize subscribes to the SDK's events and starts it;
 * from then on those events drive loading, showing and reporting. At most one rewarded show is
 * open, held in _show from Show until the ad is hidden or fails to display, and its end starts
 * loading the next ad. Interstitial events are only passed on as lifecycle events and never touch
 * _show.
 */
#include "meta/ads/mediation_ads_service.h"

#include "core/game_config.h"
#include "meta/log_failure.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace Kestrava::Services {

namespace {

/// Like a `finally` block: `then` runs even when `first` throws.
void RunBoth(const std::function<void()>& first, const std::function<void()>& then) {
    try {
        first();
    } catch (...) {
        // When `first` throws, `then` still runs and the same exception goes on to the caller.
        then();
        throw;
    }
    then();
}

AdLifecycleEvent InterstitialEvent(AdLifecycleStage stage, const MediationAd& ad) {
    return {AdFormat::Interstitial, stage, ad.info ? ad.info->placement : "", ad.errorCode, ad.errorMessage};
}

} // namespace

MediationAdsService::MediationAdsService(IMediationSdk& sdk, AdUnitIds adUnits, Scheduler schedule)
    : _sdk(sdk), _adUnits(std::move(adUnits)), _schedule(std::move(schedule)) {}

void MediationAdsService::Initialize(std::function<void(bool)> onSdkInitializationCompleted) {
    _onSdkInitializationCompleted = std::move(onSdkInitializationCompleted);
    _sdk.DeliverCallbacksOnMainThread();

    const auto listen = [this](auto& event, auto handler) {
        _subscriptions += event.Subscribe(std::bind_front(handler, this));
    };
    // All handlers are in place before Start, because the SDK could raise an event from within
    // that call and it would be lost.
    listen(_sdk.OnStarted, &MediationAdsService::HandleStarted);
    listen(_sdk.OnLoaded, &MediationAdsService::HandleLoaded);
    listen(_sdk.OnLoadFailed, &MediationAdsService::HandleLoadFailed);
    listen(_sdk.OnDisplayed, &MediationAdsService::HandleDisplayed);
    listen(_sdk.OnDisplayFailed, &MediationAdsService::HandleDisplayFailed);
    listen(_sdk.OnRevenuePaid, &MediationAdsService::HandleRevenuePaid);
    listen(_sdk.OnRewardReceived, &MediationAdsService::HandleRewardReceived);
    listen(_sdk.OnHidden, &MediationAdsService::HandleHidden);
    _sdk.Start();
}

void MediationAdsService::Dispose() {
    _onSdkInitializationCompleted = nullptr;
    _initialized = false;
    // Retry attempts are numbered from 1, so a retry still waiting in the scheduler no longer
    // matches and loads nothing.
    _retryAttempt = 0;
    _show.reset();
    _subscriptions.Clear();
}

bool MediationAdsService::CanManagePrivacy() const {
    return _initialized && _sdk.IsInConsentRegion() && _sdk.HasConsentForm();
}

// The placement is ignored because all placements share one rewarded ad unit. An open show makes
// the service not ready, which keeps a second Show from replacing the first one's callback.
bool MediationAdsService::IsReady(Core::Placement) const {
    return _initialized && !_show && _sdk.IsRewardedReady(_adUnits.rewarded);
}

void MediationAdsService::Show(Core::Placement placement, std::function<void(bool)> onFinished) {
    const std::string name(ToString(placement));
    if (!IsReady(placement)) {
        // The refusal is published as NotStarted and answered within this call, without touching
        // the SDK or a show that is already open.
        Publish({AdFormat::Rewarded, AdLifecycleStage::NotStarted, name});
        onFinished(false);
        return;
    }
    // Stored before the SDK call, so that events raised from within it find the show they belong
    // to.
    _show = RewardedShow{name, std::move(onFinished)};
    _sdk.ShowRewarded(_adUnits.rewarded, name);
}

void MediationAdsService::ShowPrivacySettings(std::function<void(bool)> onFinished) {
    if (!onFinished) {
        onFinished = [](bool) {};
    }
    if (CanManagePrivacy()) {
        _sdk.ShowConsentForm(std::move(onFinished));
    } else {
        onFinished(false);
    }
}

void MediationAdsService::HandleStarted(bool succeeded) {
    const auto reportConsent = [this] {
        // Taking the callback out of the member means that a second start event cannot report
        // consent twice.
        if (const auto callback = std::exchange(_onSdkInitializationCompleted, nullptr)) {
            // Outside the consent region the answer is true. Inside it, a missing answer counts as
            // a refusal.
            callback(!_sdk.IsInConsentRegion() || _sdk.ConsentAnswer().value_or(false));
        }
    };
    // Consent is reported before the first ad is loaded. Even if that callback throws,
    // _initialized is set; after a failed start it is false and LoadRewarded does nothing.
    RunBoth(reportConsent, [this, succeeded] {
        _initialized = succeeded;
        LoadRewarded();
    });
}

void MediationAdsService::HandleLoaded(const MediationAd& ad) {
    if (IsRewardedUnit(ad)) {
        // Ends the series of failures, so the next one starts again from the shortest delay.
        _retryAttempt = 0;
    }
}

void MediationAdsService::HandleLoadFailed(const MediationAd& ad) {
    if (!IsRewardedUnit(ad)) {
        return;
    }
    const int attempt = ++_retryAttempt;
    // The delay doubles with each failure in a row, 2, 4, then 8 seconds, until it meets the
    // configured maximum.
    const double delay = std::min<double>(Core::GameConfig::MediationAdLoadRetryMaxDelaySeconds, std::exp2(attempt));
    _schedule(static_cast<float>(delay), _lifetime.Guard([this, attempt] {
        // A newer failure or a successful load supersedes this retry.
        if (attempt == _retryAttempt) {
            LoadRewarded();
        }
    }));
}

void MediationAdsService::HandleDisplayed(const MediationAd& ad) {
    if (IsInterstitialUnit(ad)) {
        // The exchange in the branch below marks the start as reported while testing it, so a
        // repeated display event publishes nothing.
        Publish(InterstitialEvent(AdLifecycleStage::Started, ad));
    } else if (IsOnShow(ad) && !std::exchange(_show->startedReported, true)) {
        Publish({AdFormat::Rewarded, AdLifecycleStage::Started, _show->placement});
    }
}

void MediationAdsService::HandleDisplayFailed(const MediationAd& ad) {
    if (IsInterstitialUnit(ad)) {
        Publish(InterstitialEvent(AdLifecycleStage::Failed, ad));
    } else if (IsOnShow(ad)) {
        ReportOutcome(AdLifecycleStage::Failed, ad);
        CompleteShow(false);
    }
}

// Revenue does not look at _show and takes its placement from the ad itself, so it is published
// even when the show has already closed. Without ad info there is no amount to report, and the
// event is dropped.
void MediationAdsService::HandleRevenuePaid(const MediationAd& ad) {
    if (!ad.info || !(IsRewardedUnit(ad) || IsInterstitialUnit(ad))) {
        return;
    }
    Publish({
        .format = IsRewardedUnit(ad) ? AdFormat::Rewarded : AdFormat::Interstitial,
        .stage = AdLifecycleStage::Paid,
        .placement = ad.info->placement,
        .revenue = {ad.info->revenue, std::string(Core::GameConfig::MediationAdRevenueCurrency), ad.info->networkName,
                    ad.info->revenuePrecision},
    });
}

// The reward is only noted and published here. The caller gets its answer when the ad is hidden,
// so the game does not resume under an ad that is still open.
void MediationAdsService::HandleRewardReceived(const MediationAd& ad) {
    if (IsOnShow(ad)) {
        _show->rewardReceived = true;
        ReportOutcome(AdLifecycleStage::Complete, ad);
    }
}

void MediationAdsService::HandleHidden(const MediationAd& ad) {
    if (IsInterstitialUnit(ad)) {
        Publish(InterstitialEvent(AdLifecycleStage::Complete, ad));
    } else if (IsOnShow(ad)) {
        // Read before CompleteShow clears the show.
        const bool rewarded = _show->rewardReceived;
        // Has no effect if the reward came first: Complete was reported then, and ReportOutcome
        // lets the first outcome stand. Without a reward, Canceled is published and the caller is
        // answered false.
        ReportOutcome(AdLifecycleStage::Canceled, ad);
        CompleteShow(rewarded);
    }
}

// Both kind and unit id must match, so events of other units neither reset the retry count nor
// start a load.
bool MediationAdsService::IsRewardedUnit(const MediationAd& ad) const {
    return ad.kind == MediationAdKind::Rewarded && ad.unitId == _adUnits.rewarded;
}

bool MediationAdsService::IsInterstitialUnit(const MediationAd& ad) const {
    return ad.kind == MediationAdKind::Interstitial && ad.unitId == _adUnits.interstitial;
}

void MediationAdsService::LoadRewarded() {
    if (_initialized) {
        _sdk.LoadRewarded(_adUnits.rewarded);
    }
}

// Needs an open show; its callers check IsOnShow first. Each show publishes one outcome at most.
void MediationAdsService::ReportOutcome(AdLifecycleStage stage, const MediationAd& ad) {
    if (!std::exchange(_show->outcomeReported, true)) {
        Publish({AdFormat::Rewarded, stage, _show->placement, ad.errorCode, ad.errorMessage});
    }
}

void MediationAdsService::CompleteShow(bool rewarded) {
    // Cleared before the answer, so that the callback may start the next show.
    if (const std::optional<RewardedShow> show = std::exchange(_show, std::nullopt)) {
        // The next ad is requested even if the caller's callback throws.
        RunBoth([&] { show->onFinished(rewarded); }, [this] { LoadRewarded(); });
    }
}

void MediationAdsService::Publish(const AdLifecycleEvent& adEvent) {
    // Outcomes are published before CompleteShow answers the caller, so listeners run through
    // RunOrWarn instead of being called directly, to keep a failing one from holding up that
    // answer.
    RunOrWarn("[Ads] Lifecycle analytics failed", [&] { OnLifecycleEvent.Raise(adEvent); });
}

} // namespace Kestrava::Services
