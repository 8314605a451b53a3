/*
 * Runs the shop page: it compares the products to show with the keys kept in `_shown`, then renews
 * the blocks in place or makes them anew. Changes of the shop are gathered into one scheduled
 * Refresh, while a language change forgets the keys and refreshes at once. Tick handles the
 * countdown, the ad cells and the daily dot in between. Without the screen document nothing is
 * subscribed, and Tick and Refresh leave early.
 */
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

/// Shows the blocks, one for each key: the shown ones are renewed in place when the keys are the ones shown.
void ShowBlocks(const Element& list, std::optional<std::vector<std::string>>& shownKeys, std::vector<std::string> keys,
                const std::vector<Element>& blocks) {
    // Keys that were never set differ even from an empty list, so the first call takes the path
    // below. Renew leaves a block at the same index whether it updates or replaces it, which keeps
    // the loop in step.
    if (shownKeys == keys && list.ChildCount() == blocks.size()) {
        for (std::size_t index = 0; index < blocks.size(); ++index)
            ShopCards::Renew(list.Child(index), blocks[index]);
        return;
    }
    list.Clear();
    for (const Element& block : blocks)
        list.Add(block);
    shownKeys = std::move(keys);
}

// Becomes part of the block's key, so a pack that is unlocked or bought gets a new key and the
// strip is made anew. A purchase counts before the unlock.
std::string FighterPackState(const ShopService& shop, const std::string& sku) {
    if (shop.Purchased(sku))
        return ":purchased";
    return shop.FighterPackUnlocked(sku) ? ":on-sale" : ":locked";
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
    // The keys hold SKUs and no texts, so a new language would not change them; forgetting them
    // forces a full rebuild.
    _subscriptions += Loc::OnChanged.Subscribe([this] {
        ForgetShown();
        Refresh();
    });
    ScheduleRefresh();
}

ShopScreenController::~ShopScreenController() {
    // The click handlers on the page hold `this`, so the page must not outlive the controller.
    _screen.Destroy();
}

void ShopScreenController::Tick(float unscaledDeltaTime) {
    _timerRefreshRemaining -= unscaledDeltaTime;
    if (!_screen || _timerRefreshRemaining > 0)
        return;
    // Starts a full second again and drops the overshoot: from 1, frames of 0.3 s leave 0.7, 0.4,
    // 0.1 and -0.2, so the work is done on the fourth.
    _timerRefreshRemaining = TimerRefreshSeconds;
    // When the time runs out while the label is still shown, the pack is looked at again; once its
    // block is gone the label is none and this stops.
    if (const std::int64_t remaining = _root.Shop().StarterPackRemainingSeconds(); remaining > 0)
        _starterPackTimer.SetText(Offers::ExpirationText(remaining));
    else if (_starterPackTimer)
        RefreshStarterPack();
    RefreshAdRewards();
    RefreshDailyDot();
}

// On the next tick, so that the click or the store's answer that changed the shop ends before its button does.
void ShopScreenController::ScheduleRefresh() {
    // A refresh still pending covers later changes too, since it reads the shop when it runs.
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
    const Element list = _screen.Get("shop-starter-pack");
    const auto data = OfferPresentationFactory::Create(_root, shop.StarterPackSku());
    std::vector<std::string> skus;
    std::vector<Element> blocks;
    if (data && shop.StarterPackAvailable()) {
        skus.push_back(data->product.sku);
        blocks.push_back(ShopCards::BuildStarterPack(_root, *data, Purchase(data->product.sku)));
    }
    ShowBlocks(list, _shown.starterPack, std::move(skus), blocks);
    // Looked up after ShowBlocks, which may have put in a new block or copied an empty text over
    // the countdown. The time is then written at once, and the next turn of the timer is put off
    // by a full second.
    _starterPackTimer = list.Find(".starter-deal__timer-label");
    if (_starterPackTimer) {
        _starterPackTimer.SetText(Offers::ExpirationText(shop.StarterPackRemainingSeconds()));
        _timerRefreshRemaining = TimerRefreshSeconds;
    }
    list.SetDisplayed(list.ChildCount() > 0);
}

void ShopScreenController::RefreshFighterOffers() {
    const ShopService& shop = _root.Shop();
    std::vector<const ShopItem*> packs = VisibleItems(shop, ProductKind::FighterPack);
    // Bought packs go to the end and both groups keep the catalog's order: with A bought, A, B, C
    // becomes B, C, A.
    std::ranges::stable_partition(packs, [&](const ShopItem* pack) { return !shop.Purchased(pack->sku); });

    std::vector<std::string> keys;
    std::vector<Element> blocks;
    for (const ShopItem* pack : packs)
        if (const auto data = OfferPresentationFactory::Create(_root, pack->sku)) {
            keys.push_back(pack->sku + FighterPackState(shop, pack->sku));
            blocks.push_back(ShopCards::BuildFighterPack(_root, *data, Purchase(pack->sku)));
        }
    const Element strip = _screen.Get("shop-fighter-offers");
    ShowBlocks(strip, _shown.fighterOffers, std::move(keys), blocks);
    HideWhenEmpty(strip, "shop-sec-special");
}

void ShopScreenController::RefreshDeals() {
    std::vector<std::string> skus;
    std::vector<Element> blocks;
    // The outer loop puts the NoAdsPlus products before the income tiers, whatever their order in
    // the catalog.
    for (const ProductKind kind : {ProductKind::NoAdsPlus, ProductKind::IncomeTier})
        for (const ShopItem* item : VisibleItems(_root.Shop(), kind)) {
            skus.push_back(item->sku);
            blocks.push_back(ShopCards::BuildDeal(_root, *item, Purchase(item->sku)));
        }
    const Element list = _screen.Get("shop-deals");
    ShowBlocks(list, _shown.deals, std::move(skus), blocks);
    HideWhenEmpty(list, "shop-sec-offers");
}

void ShopScreenController::HideWhenEmpty(const Element& list, std::string_view sectionTitle) {
    const bool hasContent = list.ChildCount() > 0;
    list.SetDisplayed(hasContent);
    _screen.Get(sectionTitle).Parent().SetDisplayed(hasContent);
}

void ShopScreenController::RefreshGrid(const Element& grid, ProductKind kind, AdRewardCell& adReward) {
    std::vector<std::string> skus;
    std::vector<Element> packs;
    for (const ShopItem* item : VisibleItems(_root.Shop(), kind)) {
        skus.push_back(item->sku);
        packs.push_back(ShopCards::BuildPackCell(_root, *item, Purchase(item->sku)));
    }
    // A reference, so that the keys stored at the end land in `_shown`.
    auto& shownSkus = kind == ProductKind::GemPack ? _shown.gems : _shown.cash;
    // The ad cell takes the first place and has no SKU, hence the one more: three packs need four
    // shown cells, and pack 0 is renewed in cell 1.
    if (const std::vector<Element> shown = ShopCards::GridCells(grid);
        shownSkus == skus && shown.size() == packs.size() + 1) {
        adReward.Refresh();
        adReward.RefreshAmount();
        for (std::size_t index = 0; index < packs.size(); ++index)
            ShopCards::Renew(shown[index + 1], packs[index]);
        return;
    }
    // Built only when the grid is laid out again, because a new ad cell takes over from the one on
    // the page.
    std::vector<Element> cells{adReward.Build()};
    cells.insert(cells.end(), packs.begin(), packs.end());
    ShopCards::FillGrid(grid, cells);
    shownSkus = std::move(skus);
}

// Leaves the reward amounts alone; RefreshGrid brings those up to date.
void ShopScreenController::RefreshAdRewards() {
    _cashAdReward.Refresh();
    _gemsAdReward.Refresh();
}

void ShopScreenController::ForgetShown() {
    _shown = {};
}

Element::Action ShopScreenController::Purchase(const std::string& sku) {
    // The SKU is copied into the handler, which may run long after the caller's string is gone.
    return [this, sku] { _checkout.Purchase(sku, OfferAnalyticsContext::Button(OfferPlacements::Shop)); };
}

} // namespace Kestrava::UI::Shop
