#pragma once

#include "base/lifetime.h"
#include "meta/shop/offer_analytics_context.h"
#include "platform/scene/handle.h"

#include <functional>

namespace Kestrava::Shop {
class ShopService;
}

namespace Kestrava::UI {
class ResourceGainAnimation;
}

namespace Kestrava::UI::Offers {

/// Takes one purchase at a time to the store, and celebrates the ones that go through.
class OfferCheckout {
public:
    OfferCheckout(Kestrava::Shop::ShopService& shop, Engine::Handle<ResourceGainAnimation> resourceGainAnimation);

    /// True until the store has answered.
    bool IsPending() const { return _isPending; }
    /// Does nothing while a purchase is pending. `onDone` is dropped when the answer outlives this object.
    void Purchase(std::string_view sku, const Kestrava::Shop::OfferAnalyticsContext& context,
                  std::function<void(bool succeeded)> onDone = {});

private:
    void Celebrate(std::string_view sku) const;

    Kestrava::Shop::ShopService& _shop;
    Engine::Handle<ResourceGainAnimation> _resourceGainAnimation;
    bool _isPending = false;
    Lifetime _lifetime;
};

} // namespace Kestrava::UI::Offers
