#pragma once

#include "base/event.h"
#include "meta/ads/ad_lifecycle_event.h"
#include "meta/ads/placement.h"
#include <functional>

namespace Kestrava::Services {

/// The ads port. Every `onFinished` is called exactly once, within the call or later on the main thread.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    Event<const AdLifecycleEvent&> OnLifecycleEvent;

    virtual bool CanManagePrivacy() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual bool IsReady(Core::Placement placement) const = 0;
    /// Answers true only when the reward was earned.
    virtual void Show(Core::Placement placement, std::function<void(bool)> onFinished) = 0;
    /// Answers true when the consent form closed without an error.
    virtual void ShowPrivacySettings(std::function<void(bool)> onFinished) = 0;
};

} // namespace Kestrava::Services
