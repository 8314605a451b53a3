#include "ui/screens/shop/shop_screen_controller.h"

#include "base/log.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/controls/pressable.h"
#include "ui/screens/offer/offer_cover.h"
#include "ui/screens/offer/offer_presentation_factory.h"
#include "ui/screens/shop/shop_cards.h"

#include <algorithm>

namespace Kestrava::UI::Shop {
namespace {

namespace Loc = Settings::Loc;
namespace OfferPresentationFactory = Offers::OfferPresentationFactory;

constexpr float TimerRefreshSeconds = 1;

/// In the catalog's order.
std::vector<const ShopItem*> VisibleItems(const ShopService& shop, ProductKind kind) {
    std::vector<const ShopItem*> items;
    for (const ShopItem& item : ShopCatalog::Catalog())
        if (item.kind == kind && shop.IsVisible(item))
            items.push_back(&item);
    return items;
}

} // namespace

ShopScreenController::ShopScreenController(const Element& parent, Core::GameRoot& root,
                                           Engine::Handle<ResourceGainAnimation> resourceGainAnimation)
    : _root(root), _checkout(root.Shop(), resourceGainAnimation),
      _gemsAdReward(root, Core::Placement::ShopGemsReward, resourceGainAnimation),
      _cashAdReward(root, Core::Placement::ShopCashReward, resourceGainAnimation) {
    if (!parent.AddDocument("ShopScreen")) {
        Log::Error("ShopScreenController: документ ShopScreen не найден в ресурсах.");
        return;
    }
    _screen = parent.Get("shop-screen");
    DesignSystem::DesignSystemKit::MakePressable(_screen.Get("shop-daily-banner")).OnClick([this] {
        if (OnDailyBannerClick)
            OnDailyBannerClick();
    });
    _subscriptions += root.Shop().OnChanged.Subscribe([this] { ScheduleRefresh(); });
    _subscriptions += root.ShopBadges().OnChanged.Subscribe([this] { RefreshAdRewards(); });
    _subscriptions += Loc::OnChanged.Subscribe([this] { Refresh(); });
    ScheduleRefresh();
}

ShopScreenController::~ShopScreenController() {
    _screen.Destroy();
}

void ShopScreenController::Tick(float unscaledDeltaTime) {
    _timerRefreshRemaining -= unscaledDeltaTime;
    if (!_screen || _timerRefreshRemaining > 0)
        return;
    _timerRefreshRemaining = TimerRefreshSeconds;
    if (const std::int64_t remaining = _root.Shop().StarterPackRemainingSeconds(); remaining > 0)
        _starterPackTimer.SetText(Offers::ExpirationText(remaining));
    else if (_starterPackTimer)
        RefreshStarterPack();
    RefreshAdRewards();
    RefreshDailyDot();
}

// On the next tick, so that the click or the store's answer that changed the shop ends before its button does.
void ShopScreenController::ScheduleRefresh() {
    if (!_scheduledRefresh.IsActive())
        _scheduledRefresh = _screen.Schedule([this] { Refresh(); });
}

void ShopScreenController::Refresh() {
    if (!_screen)
        return;
    RefreshTexts();
    RefreshDailyDot();
    RefreshStarterPack();
    RefreshFighterOffers();
    RefreshDeals();
    RefreshGrid(_screen.Get("shop-gems-grid"), ProductKind::GemPack, _gemsAdReward);
    RefreshGrid(_screen.Get("shop-cash-grid"), ProductKind::CashPack, _cashAdReward);
}

void ShopScreenController::RefreshTexts() {
    _screen.Get("shop-daily-title").SetText(Loc::T("retention_title"));
    for (const std::string section : {"daily", "special", "offers", "gems", "cash"})
        _screen.Get("shop-sec-" + section).SetText(Loc::T("shop_sec_" + section));
}

void ShopScreenController::RefreshDailyDot() {
    _screen.Get("shop-daily-dot").SetDisplayed(_root.Retention().CalendarRewardAvailable());
}

void ShopScreenController::RefreshStarterPack() {
    const ShopService& shop = _root.Shop();
    const Element list = _screen.Get("shop-starter-pack").Clear();
    const auto data = OfferPresentationFactory::Create(_root, shop.StarterPackSku());
    if (data && shop.StarterPackAvailable()) {
        list.Add(ShopCards::BuildStarterPack(_root, *data, Purchase(data->product.sku)));
        _starterPackTimer = list.Get(".starter-deal__timer-label");
        _starterPackTimer.SetText(Offers::ExpirationText(shop.StarterPackRemainingSeconds()));
        _timerRefreshRemaining = TimerRefreshSeconds;
    }
    list.SetDisplayed(list.ChildCount() > 0);
}

void ShopScreenController::RefreshFighterOffers() {
    const ShopService& shop = _root.Shop();
    std::vector<const ShopItem*> packs = VisibleItems(shop, ProductKind::FighterPack);
    std::ranges::stable_partition(packs, [&](const ShopItem* pack) { return !shop.Purchased(pack->sku); });

    const Element strip = _screen.Get("shop-fighter-offers").Clear();
    for (const ShopItem* pack : packs)
        if (const auto data = OfferPresentationFactory::Create(_root, pack->sku))
            strip.Add(ShopCards::BuildFighterPack(_root, *data, Purchase(pack->sku)));
    HideWhenEmpty(strip, "shop-sec-special");
}

void ShopScreenController::RefreshDeals() {
    const Element list = _screen.Get("shop-deals").Clear();
    for (const ProductKind kind : {ProductKind::NoAdsPlus, ProductKind::IncomeTier})
        for (const ShopItem* item : VisibleItems(_root.Shop(), kind))
            list.Add(ShopCards::BuildDeal(_root, *item, Purchase(item->sku)));
    HideWhenEmpty(list, "shop-sec-offers");
}

void ShopScreenController::HideWhenEmpty(const Element& list, std::string_view sectionTitle) {
    const bool hasContent = list.ChildCount() > 0;
    list.SetDisplayed(hasContent);
    _screen.Get(sectionTitle).Parent().SetDisplayed(hasContent);
}

void ShopScreenController::RefreshGrid(const Element& grid, ProductKind kind, AdRewardCell& adReward) {
    std::vector<Element> cells{adReward.Build()};
    for (const ShopItem* item : VisibleItems(_root.Shop(), kind))
        cells.push_back(ShopCards::BuildPackCell(_root, *item, Purchase(item->sku)));
    ShopCards::FillGrid(grid, cells);
}

void ShopScreenController::RefreshAdRewards() {
    _cashAdReward.Refresh();
    _gemsAdReward.Refresh();
}

Element::Action ShopScreenController::Purchase(const std::string& sku) {
    return [this, sku] { _checkout.Purchase(sku, OfferAnalyticsContext::Button(OfferPlacements::Shop)); };
}

} // namespace Kestrava::UI::Shop
