#pragma once

#include "base/event.h"
#include "meta/analytics/decimal.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    /// The SKUs of completed purchases that the game has not acknowledged, oldest first. A store delivers them again
    /// at each start until it does, so that a purchase whose grant could not be saved is not lost.
    virtual std::vector<std::string> Unacknowledged() const { return {}; }
    /// The game has saved what the oldest unacknowledged purchase of `sku` bought. False when the store could not
    /// take it, so that the game tries again after its next save.
    virtual bool Acknowledge(std::string_view /*sku*/) { return true; }
};

/// A store in which every purchase succeeds at once and nothing has a price.
class MockStoreAdapter : public IStoreAdapter {
public:
    void Purchase(std::string_view, std::function<void(bool)> onFinished) override { onFinished(true); }
    std::string LocalizedPrice(std::string_view) const override { return {}; }
    std::optional<Services::StorePrice> GetPrice(std::string_view) const override { return std::nullopt; }
};

} // namespace Kestrava::Shop
