#pragma once

#include "base/event.h"
#include "meta/shop/shop_catalog.h"
#include "ui/screens/offer/offer_checkout.h"
#include "ui/screens/shop/ad_reward_cell.h"

#include <optional>
#include <string>
#include <vector>

namespace Kestrava::UI::Shop {

/// The shop tab. The page is brought up to date whenever the shop changes, and its countdowns tick each second. A
/// block is made anew only when the products that it shows change; otherwise it stays and is updated where it
/// stands, so that a price button the player holds while a fight behind the shop changes it still buys when let go.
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
    /// Forgets what the page shows, so that the next refresh makes every block anew.
    void ForgetShown();
    void RefreshAdRewards();
    /// The click handler of a price button.
    Element::Action Purchase(const std::string& sku);

    Core::GameRoot& _root;
    Offers::OfferCheckout _checkout;
    AdRewardCell _gemsAdReward;
    AdRewardCell _cashAdReward;
    Element _screen; ///< None when the document is missing.
    /// The products that each block shows, in its order; none before the block is first made.
    struct ShownProducts {
        std::optional<std::vector<std::string>> starterPack, fighterOffers, deals, gems, cash;
    } _shown;
    Element _starterPackTimer;
    float _timerRefreshRemaining = 0; ///< Seconds.
    ScheduledTask _scheduledRefresh;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI::Shop
