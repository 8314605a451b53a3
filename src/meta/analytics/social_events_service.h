#pragma once

#include "base/lifetime.h"
#include "meta/analytics/decimal.h"
#include <string_view>

namespace Kestrava::Services {

class ISocialSdk;

/// Reports app activations and purchases to the social SDK. It stays silent until `Initialize`, which needs consent.
class SocialEventsService {
public:
    /// Begins every log line about the social SDK.
    static constexpr std::string_view LogTag = "[Social]";

    explicit SocialEventsService(ISocialSdk& sdk) : _sdk(sdk) {}

    void Initialize();
    void OnPauseChanged(bool paused);
    void LogPurchase(Decimal amount, std::string_view currency, std::string_view sku);
    void Dispose() { _state = LifecycleState::Disposed; }

private:
    enum class LifecycleState { NotInitialized, Initializing, Ready, Disabled, Disposed };

    void CompleteInitialization(bool initialized);
    void Disable(std::string_view reason);

    ISocialSdk& _sdk;
    LifecycleState _state = LifecycleState::NotInitialized;
    Lifetime _lifetime;
};

} // namespace Kestrava::Services
