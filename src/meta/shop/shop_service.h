#pragma once

#include "base/event.h"
#include "base/lifetime.h"
#include "core/game_state.h"
#include "meta/ads/ads_gate.h"
#include "meta/shop/fighter_pack_shelf.h"
#include "meta/shop/offer_analytics_context.h"
#include "meta/shop/starter_pack_offer.h"
#include "meta/shop/store_adapter.h"
#include <functional>
#include <optional>

namespace Kestrava::Shop {

/// The shop: purchases and their grants, the limited offers, and the two ad rewards. It changes the live document and
/// raises `OnChanged`, on which the application saves. An empty SKU stands for none. The static queries are
/// `ShopCatalog`'s.
class ShopService : public ShopCatalog {
public:
    ShopService(Core::SaveData& save, Core::GameState& state, IStoreAdapter& store, const Core::IGameClock& clock);

    Event<> OnChanged;
    Event<const std::string&, const OfferAnalyticsContext&> OnPurchase;
    Event<const std::string&, const OfferAnalyticsContext&> OnOfferPresented;
    Event<const std::string&, const OfferAnalyticsContext&> OnOfferTriggered; ///< Asks the UI to open an offer now.
    Event<const FighterPackUnlock&> OnFighterPackUnlocked;
    Event<const MissedFighterPacks&> OnFighterPacksMissed;

    std::function<void(const std::string&)> AddCard = [](const std::string&) {};
    std::function<std::string()> StarterPackRecommendationProvider = [] {
        return std::string(Core::GameConfig::StarterPacks::StrikingSku);
    };
    std::function<std::string()> FighterPackRecommendationProvider = [] { return std::string(); };

    void ConfigureAds(Services::AdsGate& ads) { _ads = &ads; }

    // Buying.
    bool IsVisible(const ShopItem& item) const;
    std::string DisplayPrice(const ShopItem& item) const;
    /// An unknown SKU, or a pack that is not on offer, is refused before the store is asked. `onDone` comes last.
    void Purchase(std::string_view sku, OfferAnalyticsContext context, std::function<void(bool)> onDone = {});
    /// At start-up: grants each purchase that the store delivers again and the document does not hold yet.
    void ClaimRedeliveredPurchases();
    /// After each save that worked: tells the store of the purchases whose grants the saved document holds.
    void AcknowledgeSavedPurchases();
    bool Purchased(std::string_view sku) const { return _ledger.Purchased(sku); }
    bool NoAdsPlus() const { return _ledger.NoAdsPlus(); }
    int PermIncomeTier() const { return _ledger.PermIncomeTier(); }

    // The cash that a product would give now; 0 for one of another kind.
    double CashForPowerGain(double gain) const;
    double PackCash(std::string_view sku) const;
    double PreviewCashAmount(std::string_view sku) const;
    double FighterPackCash(std::string_view sku) const { return IsFighterPack(sku) ? PackCash(sku) : 0; }

    // The starter pack.
    /// Opens its 24-hour window. Only the first call of an install acts.
    bool ActivateStarterPack();
    std::string StarterPackSku() const { return _starterPack.Sku(); }
    bool StarterPackAvailable() const { return _starterPack.Available(); }
    std::int64_t StarterPackRemainingSeconds() const { return _starterPack.RemainingSeconds(); }
    /// Nothing for a product that never expires.
    std::optional<std::int64_t> TryGetLimitedOfferRemainingSeconds(std::string_view sku) const;

    // Fighter packs.
    bool FighterPackUnlocked(std::string_view sku) const { return _fighterPacks.Unlocked(sku); }
    bool FighterPackAvailable(std::string_view sku) const { return _fighterPacks.Available(sku); }
    /// Available, and not outclassed by a bought pack of the same skill.
    bool FighterPackPromotionAvailable(std::string_view sku) const { return _fighterPacks.PromotionAvailable(sku); }
    bool HasUnlockedFighterPack() const { return _fighterPacks.AnyUnlocked(); }
    std::string LatestAvailableFighterPackSku(std::optional<Core::SkillType> leadSkill = std::nullopt) const {
        return _fighterPacks.LatestAvailableSku(leadSkill);
    }
    /// Queues the popup of the pack that a lost fight triggers; true when showing it will unlock the pack.
    bool HandleFighterPackUnlock(const FighterPackUnlockContext& context);
    void UnlockFighterPack(FighterPackUnlock unlock);
    /// Answers how many packs were reported as missed.
    int UnlockMissedFighterPacksForPassedBoards(int globalBoard);

    // Offers that the shop opens by itself after a loss.
    bool TryShowRecoveryOfferAutomatically();
    /// Refused for ten minutes after a pack offer was presented.
    bool TriggerRecoveryOffer(std::string sku, std::string_view placement);
    void ReportOfferPresented(std::string sku, OfferAnalyticsContext context);

    // Rewarded ads.
    int AdRewardRemaining(Core::Placement placement) const { return _ads ? _ads->RemainingToday(placement) : 0; }
    bool AdRewardEverUsed(Core::Placement placement) const { return _ads && _ads->EverUsed(placement); }
    std::int64_t AdRewardResetSeconds() const { return _ads ? _ads->SecondsToDailyReset() : 0; }
    double PreviewAdCashReward() const;
    /// `onFinished` gets false at once when no ad can start and true after the grant; an ad closed early never answers.
    void RequestAdReward(Core::Placement placement, std::function<void(bool)> onFinished = {});

private:
    bool CanPurchase(const ShopItem& item) const;
    void CompletePurchase(const ShopItem& item, const OfferAnalyticsContext& context);
    /// Records and grants what was paid for; the store is told once a save holds it.
    void Deliver(const ShopItem& item);
    void Grant(const ShopItem& item);
    void GrantAdReward(Core::Placement placement);
    bool ShowPendingPopup();

    struct PendingFighterPackPopup {
        FighterPackUnlock unlock;
        bool bypassCooldown = false; ///< A first showing, as against a reminder.
    };

    Core::GameState& _state;
    IStoreAdapter& _store;
    const Core::IGameClock& _clock;
    Services::AdsGate* _ads = nullptr;
    std::vector<std::string>& _unacknowledged;
    PurchaseLedger _ledger;
    StarterPackOffer _starterPack;
    FighterPackShelf _fighterPacks;
    std::optional<PendingFighterPackPopup> _pendingPopup;
    std::optional<std::int64_t> _lastRecoveryOfferOpenedUtc;
    Subscription _storeReady;
    Lifetime _lifetime;
};

} // namespace Kestrava::Shop
