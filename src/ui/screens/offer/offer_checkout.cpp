/*
 * Holds a pending flag from the request until the shop's answer, and on success plays the gains
 * and a sound before it tells the caller.
 */
#include "ui/screens/offer/offer_checkout.h"

#include "meta/shop/shop_service.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/overlays/resource_gain/resource_gain_animation.h"

namespace Kestrava::UI::Offers {

using namespace Kestrava::Shop;
using MetaUI::UiSfx;
namespace UiSounds = MetaUI::UiSounds;

OfferCheckout::OfferCheckout(ShopService& shop, Engine::Handle<ResourceGainAnimation> resourceGainAnimation)
    : _shop(shop), _resourceGainAnimation(std::move(resourceGainAnimation)) {}

void OfferCheckout::Purchase(std::string_view sku, const OfferAnalyticsContext& context,
                             std::function<void(bool)> onDone) {
    // Sets the flag and tests its old value in one step, so a second tap returns before the sound
    // and its `onDone` is not called.
    if (std::exchange(_isPending, true))
        return;
    UiSounds::Play(UiSfx::Tap);
    // The SKU is copied, since the caller's view may dangle by the time the answer comes.
    _shop.Purchase(sku, context, _lifetime.Guard([this, sku = std::string(sku), onDone](bool succeeded) {
        // Cleared first, so that `onDone` can start another purchase.
        _isPending = false;
        if (succeeded)
            Celebrate(sku);
        if (onDone)
            onDone(succeeded);
    }));
}

void OfferCheckout::Celebrate(std::string_view sku) const {
    const ShopItem& item = *ShopCatalog::FindProduct(sku);
    if (_resourceGainAnimation && item.powerGain > 0)
        _resourceGainAnimation->PlayCash();
    if (_resourceGainAnimation && item.gems > 0)
        _resourceGainAnimation->PlayGems();
    UiSounds::Play(UiSfx::Buy);
}

} // namespace Kestrava::UI::Offers
