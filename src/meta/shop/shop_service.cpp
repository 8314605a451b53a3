/*
 * Takes a purchase from the request through the store to its grant, and also runs the pack popups
 * and the ad rewards. The ledger and the list of unacknowledged purchases live in the save
 * document, while the waiting popup and the cooldown are in memory and end with the session. A
 * grant is recorded first, saved by the application on OnChanged, and only then acknowledged to
 * the store. AddCard does nothing until it is set, so it must be set before redelivered purchases
 * are claimed.
 */
#include "meta/shop/shop_service.h"

#include "meta/shop/pack_cash.h"
#include "meta/shop/shop_ad_badges.h"
#include <algorithm>
#include <utility>

namespace Kestrava::Shop {

namespace {

void Answer(const std::function<void(bool)>& callback, bool success) {
    if (callback) {
        callback(success);
    }
}

} // namespace

// The ledger is a member declared ahead of the two pack offers because both are built with it. The
// save, state, store and clock are not copied and must outlive the shop.
ShopService::ShopService(Core::SaveData& save, Core::GameState& state, IStoreAdapter& store,
                         const Core::IGameClock& clock)
    : _state(state), _store(store), _clock(clock), _unacknowledged(save.monetization.unacknowledgedPurchases),
      _ledger(save.monetization), _starterPack(save.monetization, _ledger, clock), _fighterPacks(save, _ledger),
      _storeReady(store.OnReady.Subscribe([this] { OnChanged.Raise(); })) {}

bool ShopService::IsVisible(const ShopItem& item) const {
    switch (item.kind) {
    case ProductKind::StarterPack:
        return _starterPack.Offers(item.sku);
    case ProductKind::IncomeTier:
        return _ledger.IsTierOnSale(item.incomeTier, _clock.UtcNowSeconds());
    case ProductKind::NoAdsPlus:
        return !NoAdsPlus();
    default:
        return true;
    }
}

std::string ShopService::DisplayPrice(const ShopItem& item) const {
    const std::string localized = _store.LocalizedPrice(item.sku);
    return localized.empty() ? item.priceUsd : localized;
}

void ShopService::Purchase(std::string_view sku, OfferAnalyticsContext context, std::function<void(bool)> onDone) {
    const ShopItem* item = FindProduct(sku);
    if (!item || !CanPurchase(*item)) {
        Answer(onDone, false);
        return;
    }
    // The callback keeps the catalog item instead of the sku view, whose text may be gone by the
    // time the store answers.
    _store.Purchase(item->sku,
                    _lifetime.Guard([this, item, context = std::move(context), onDone = std::move(onDone)](bool paid) {
                        if (paid) {
                            CompletePurchase(*item, context);
                        }
                        Answer(onDone, paid);
                    }));
}

double ShopService::CashForPowerGain(double gain) const {
    return PackCashFor(_state, gain);
}

double ShopService::PackCash(std::string_view sku) const {
    return CashForPowerGain(PackPowerGain(sku));
}

double ShopService::PreviewCashAmount(std::string_view sku) const {
    const ShopItem* item = FindProduct(sku);
    // Starter and fighter packs have a power gain too, but only cash packs get a preview here.
    return item && item->kind == ProductKind::CashPack ? PackCash(sku) : 0;
}

bool ShopService::ActivateStarterPack() {
    if (!_starterPack.CanActivate()) {
        return false;
    }
    _starterPack.Activate(StarterPackRecommendationProvider());
    OnChanged.Raise();
    return true;
}

std::optional<std::int64_t> ShopService::TryGetLimitedOfferRemainingSeconds(std::string_view sku) const {
    if (!IsStarterPack(sku)) {
        return std::nullopt;
    }
    // A starter pack other than the activated one answers 0, meaning no time left; an empty
    // optional would mean that it has no limit.
    return sku == StarterPackSku() ? StarterPackRemainingSeconds() : 0;
}

bool ShopService::HandleFighterPackUnlock(const FighterPackUnlockContext& context) {
    const FighterPackDefinition* pack = FighterPackShelf::TriggeredBy(context);
    if (!pack) {
        return false;
    }
    const bool locked = !FighterPackUnlocked(pack->Sku);
    // A locked pack is queued as a first showing, and an unlocked one as a reminder if it can
    // still be promoted. Either replaces a popup already waiting. The pack stays locked until the
    // popup is shown.
    if (locked || FighterPackPromotionAvailable(pack->Sku)) {
        _pendingPopup = PendingFighterPackPopup{{std::string(pack->Sku), context}, locked};
    }
    return locked;
}

void ShopService::UnlockFighterPack(FighterPackUnlock unlock) {
    if (_fighterPacks.Unlock(unlock.sku)) {
        OnChanged.Raise();
        OnFighterPackUnlocked.Raise(unlock);
    }
}

int ShopService::UnlockMissedFighterPacksForPassedBoards(int globalBoard) {
    // A popup queued on board 4 is dropped once board 5 is passed in, but kept while the value is
    // 4.
    if (_pendingPopup && _pendingPopup->unlock.context.globalBoard < globalBoard) {
        _pendingPopup.reset();
    }
    const FighterPackShelf::LateUnlocks late = _fighterPacks.UnlockPacksBefore(globalBoard);
    // Raised once for the whole batch and before the reports. Two boards that missed 1 and 2 packs
    // give two reports and a result of 3.
    if (late.anyNew) {
        OnChanged.Raise();
    }
    int count = 0;
    for (const MissedFighterPacks& missed : late.boards) {
        OnFighterPacksMissed.Raise(missed);
        count += missed.count;
    }
    return count;
}

bool ShopService::TryShowRecoveryOfferAutomatically() {
    // A waiting popup comes first, and if the cooldown refuses it nothing else is tried. Next
    // comes the recommended fighter pack. The starter pack gets its turn only while no fighter
    // pack has been unlocked.
    if (_pendingPopup) {
        return ShowPendingPopup();
    }
    if (const std::string sku = FighterPackRecommendationProvider(); FighterPackPromotionAvailable(sku)) {
        return TriggerRecoveryOffer(sku, OfferPlacements::ScriptedRecovery);
    }
    return !HasUnlockedFighterPack() && StarterPackAvailable() &&
           TriggerRecoveryOffer(StarterPackSku(), OfferPlacements::ScriptedRecovery);
}

bool ShopService::TriggerRecoveryOffer(std::string sku, std::string_view placement) {
    // Before the first pack offer is presented there is no time to compare, so nothing is held
    // back. Triggering does not start the cooldown; ReportOfferPresented does, so the UI must
    // report what it opened.
    const bool coolingDown =
        _lastRecoveryOfferOpenedUtc && _clock.UtcNowSeconds() - *_lastRecoveryOfferOpenedUtc <
                                           Core::GameConfig::FightOfferSlot::StarterPackAutoPopupCooldownSec;
    if (sku.empty() || coolingDown) {
        return false;
    }
    OnOfferTriggered.Raise(sku, OfferAnalyticsContext::Automatic(placement));
    return true;
}

void ShopService::ReportOfferPresented(std::string sku, OfferAnalyticsContext context) {
    // The context is not looked at, so a pack that the player opened also holds back the automatic
    // offers.
    if (IsStarterPack(sku) || IsFighterPack(sku)) {
        _lastRecoveryOfferOpenedUtc = _clock.UtcNowSeconds();
    }
    OnOfferPresented.Raise(sku, context);
}

double ShopService::PreviewAdCashReward() const {
    return AdRewardCashFor(_state);
}

void ShopService::RequestAdReward(Core::Placement placement, std::function<void(bool)> onFinished) {
    const auto onGranted = _lifetime.Guard([this, placement, onFinished] {
        GrantAdReward(placement);
        Answer(onFinished, true);
    });
    // The checks run left to right, so a placement that is not one of the shop's never reaches the
    // ads gate.
    if (!_ads || !ShopAdBadges::IsAdReward(placement) || !_ads->Request(placement, onGranted)) {
        Answer(onFinished, false);
    }
}

bool ShopService::CanPurchase(const ShopItem& item) const {
    switch (item.kind) {
    case ProductKind::StarterPack:
        return _starterPack.Offers(item.sku);
    case ProductKind::FighterPack:
        return FighterPackAvailable(item.sku);
    default:
        return true;
    }
}

void ShopService::CompletePurchase(const ShopItem& item, const OfferAnalyticsContext& context) {
    // Delivery comes before the events, so listeners see the new balance and a save made on
    // OnChanged includes the grant.
    Deliver(item);
    OnPurchase.Raise(item.sku, context);
    OnChanged.Raise();
}

void ShopService::Deliver(const ShopItem& item) {
    if (IsPermanent(item.sku)) {
        _ledger.RecordPermanent(item.sku, _clock.UtcNowSeconds());
    } else {
        Grant(item);
        _ledger.RecordConsumable(item.sku);
    }
    // The list is in the same document as the grant. If the game stops before a save, both are
    // lost together and the store's next delivery grants the purchase again.
    _unacknowledged.push_back(item.sku);
}

void ShopService::ClaimRedeliveredPurchases() {
    // Those that the store no longer delivers were acknowledged after the save that holds them.
    std::vector<std::string> granted = std::exchange(_unacknowledged, {});
    bool delivered = false;
    for (const std::string& sku : _store.Unacknowledged()) {
        // Each match uses up one held entry. If the store delivers gems_100 twice and one is held,
        // the first is kept for acknowledgement and the second is granted.
        if (const auto found = std::ranges::find(granted, sku); found != granted.end()) {
            granted.erase(found);
            _unacknowledged.push_back(sku);
        } else if (const ShopItem* item = FindProduct(sku)) {
            // Paid for once already, and tracked then: only the grant is new.
            Deliver(*item);
            delivered = true;
        }
    }
    if (delivered) {
        OnChanged.Raise();
    }
}

void ShopService::AcknowledgeSavedPurchases() {
    // A purchase that the store does not accept stays listed for the next save. OnChanged is not
    // raised, as it would cause another save and lead back here.
    std::erase_if(_unacknowledged, [this](const std::string& sku) { return _store.Acknowledge(sku); });
}

void ShopService::Grant(const ShopItem& item) {
    // Worked out when the grant happens, so it can differ from a preview made at other skill
    // levels.
    _state.AddCash(CashForPowerGain(item.powerGain));
    _state.AddGems(item.gems, item.gemSource);
    for (const std::string& cardId : item.cardIds) {
        AddCard(cardId);
    }
}

void ShopService::GrantAdReward(Core::Placement placement) {
    if (placement == Core::Placement::ShopCashReward) {
        _state.AddCash(PreviewAdCashReward());
    } else {
        // RequestAdReward lets only the two shop placements through, so this branch is the gems
        // reward.
        _state.AddGems(Core::GameConfig::ShopAdRewards::Gems, Core::GameConfig::GemSources::ShopAdReward);
    }
    OnChanged.Raise();
}

bool ShopService::ShowPendingPopup() {
    // The caller has checked that a popup is waiting. It is cleared before any event is raised, so
    // a reminder refused by the cooldown is spent and not tried again.
    const PendingFighterPackPopup popup = *std::exchange(_pendingPopup, std::nullopt);
    if (!popup.bypassCooldown) {
        return TriggerRecoveryOffer(popup.unlock.sku, OfferPlacements::FighterPackReminder);
    }
    // Unlocking comes before the trigger so that the pack is already unlocked when the UI opens
    // it. This path ignores the cooldown.
    UnlockFighterPack(popup.unlock);
    OnOfferTriggered.Raise(popup.unlock.sku, OfferAnalyticsContext::Automatic(OfferPlacements::FighterPackUnlock));
    return true;
}

} // namespace Kestrava::Shop
