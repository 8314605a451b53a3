#pragma once

#include "base/event.h"
#include "meta/shop/shop_catalog.h"
#include "ui/screens/offer/offer_checkout.h"
#include "ui/screens/shop/ad_reward_cell.h"

namespace Kestrava::UI::Shop {

/// The shop tab. The page is rebuilt whenever the shop changes; between rebuilds its countdowns tick each second.
class ShopScreenController {
public:
    ShopScreenController(const Element& parent, Core::GameRoot& root,
                         Engine::Handle<ResourceGainAnimation> resourceGainAnimation);
    ~ShopScreenController();

    std::function<void()> OnDailyBannerClick;

    void OnShown() { Refresh(); }
    /// Every frame, whichever tab is shown. Real seconds.
    void Tick(float unscaledDeltaTime);

private:
    void ScheduleRefresh();
    void Refresh();
    void RefreshTexts();
    void RefreshDailyDot();
    void RefreshStarterPack();
    void RefreshFighterOffers();
    void RefreshDeals();
    void HideWhenEmpty(const Element& list, std::string_view sectionTitle);
    void RefreshGrid(const Element& grid, ProductKind kind, AdRewardCell& adReward);
    void RefreshAdRewards();
    /// The click handler of a price button.
    Element::Action Purchase(const std::string& sku);

    Core::GameRoot& _root;
    Offers::OfferCheckout _checkout;
    AdRewardCell _gemsAdReward;
    AdRewardCell _cashAdReward;
    Element _screen; ///< None when the document is missing.
    Element _starterPackTimer;
    float _timerRefreshRemaining = 0; ///< Seconds.
    ScheduledTask _scheduledRefresh;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Shop
