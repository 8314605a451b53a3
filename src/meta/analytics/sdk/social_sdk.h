#pragma once

#include "meta/analytics/decimal.h"
#include <functional>
#include <string>
#include <string_view>

namespace Kestrava::Services {

struct SocialPurchase {
    Decimal amount;
    std::string currency;
    std::string contentId;
    std::string contentType;
};

/// What the game needs of a social SDK's app-events service.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// The SDK's own settings hold a valid app id and a client token.
    virtual bool IsConfigured() const = 0;
    virtual void Initialize(std::function<void(bool initialized)> onCompleted) = 0;
    virtual void SetAutomaticEventLogging(bool enabled) = 0;
    virtual void SetAdvertiserIdCollection(bool enabled) = 0;
    virtual void ReportAppActivation() = 0;
    virtual void LogPurchase(const SocialPurchase& purchase) = 0;
};

} // namespace Kestrava::Services
