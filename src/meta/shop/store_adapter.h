#pragma once

#include "base/event.h"
#include "meta/analytics/decimal.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrava::Services {

/// A positive amount in a named currency.
struct StorePrice {
    Decimal amount;
    std::string currency;
};

} // namespace Kestrava::Services

namespace Kestrava::Shop {

/// The port to the in-app store.
class IStoreAdapter {
public:
    virtual ~IStoreAdapter() = default;

    Event<> OnReady; ///< Product information has arrived, so prices can be shown.

    /// Calls `onFinished` exactly once, within the call or later on the main thread: true when the player has paid.
    virtual void Purchase(std::string_view sku, std::function<void(bool)> onFinished) = 0;
    /// Empty while the store has no price.
    virtual std::string LocalizedPrice(std::string_view sku) const = 0;
    virtual std::optional<Services::StorePrice> GetPrice(std::string_view sku) const = 0;
};

/// A store in which every purchase succeeds at once and nothing has a price.
class MockStoreAdapter : public IStoreAdapter {
public:
    void Purchase(std::string_view, std::function<void(bool)> onFinished) override { onFinished(true); }
    std::string LocalizedPrice(std::string_view) const override { return {}; }
    std::optional<Services::StorePrice> GetPrice(std::string_view) const override { return std::nullopt; }
};

} // namespace Kestrava::Shop
