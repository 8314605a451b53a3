#pragma once

#include "base/event.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrava::Services {

enum class MediationAdKind { Rewarded, Interstitial, Banner };

/// What the SDK knows about one served ad.
struct MediationAdInfo {
    std::string format = {};
    std::string placement = {};
    std::string networkName = {};
    std::string networkPlacement = {};
    double revenue = 0; ///< US dollars; negative when unknown.
    std::string revenuePrecision = {};
};

/// The subject of an SDK callback.
struct MediationAd {
    MediationAdKind kind = MediationAdKind::Rewarded;
    std::string unitId = {};
    std::optional<MediationAdInfo> info = {};
    std::string errorCode = {};    ///< Failures only.
    std::string errorMessage = {}; ///< Failures only.
};

/// What the game needs of an ad-mediation SDK. A watched ad raises `OnDisplayed`, `OnRewardReceived`, `OnHidden`.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    Event<bool> OnStarted; ///< Whether the start succeeded.
    Event<const MediationAd&> OnLoaded;
    Event<const MediationAd&> OnLoadFailed;
    Event<const MediationAd&> OnDisplayed;
    Event<const MediationAd&> OnDisplayFailed;
    Event<const MediationAd&> OnRevenuePaid;
    Event<const MediationAd&> OnRewardReceived;
    Event<const MediationAd&> OnHidden;

    /// How attribution names this mediation network.
    virtual std::string Name() const = 0;
    virtual std::string CountryCode() const = 0;

    virtual void DeliverCallbacksOnMainThread() = 0;
    virtual void Start() = 0;

    virtual bool IsInConsentRegion() const = 0;
    /// Nothing until the player has answered.
    virtual std::optional<bool> ConsentAnswer() const = 0;
    virtual bool HasConsentForm() const = 0;
    virtual void ShowConsentForm(std::function<void(bool closedWithoutError)> onClosed) = 0;

    virtual void LoadRewarded(std::string_view unitId) = 0;
    virtual bool IsRewardedReady(std::string_view unitId) const = 0;
    virtual void ShowRewarded(std::string_view unitId, std::string_view placement) = 0;
};

} // namespace Kestrava::Services
