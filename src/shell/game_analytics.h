/*
 * Declares the listener that joins the game's events to the analytics services. On binds a member
 * function to an event and keeps the subscription, and the handlers then read the root, the
 * outside services and the store through references held for the object's whole life.
 */
#pragma once

#include "game/game_composition.h"

namespace Kestrava::Core {

class GameRoot;
class OutsideServices;

/// Listens to the services, which know nothing of analytics, and reports what happens in the game. The few
/// application-level reactions that must keep their place among those reports are here too.
class GameAnalytics {
public:
    GameAnalytics(GameRoot& root, OutsideServices& outside, Shop::IStoreAdapter& store);

private:
    using Parameters = Services::AnalyticsParameters;

    // Args is deduced from both the event and the handler, so their parameter types must match
    // exactly; a mismatch fails to compile.
    template <class... Args>
    void On(const Event<Args...>& event, void (GameAnalytics::*handler)(Args...)) {
        // The bound handler keeps a raw pointer to this object, which must therefore stay at the
        // same address while subscribed.
        _subscriptions += event.Subscribe(std::bind_front(handler, this));
    }
    void Track(std::string_view name, const Parameters& parameters);

    void OnSkillPurchased(const SkillPurchase& purchase);
    void OnIncomePurchased(const IncomePurchase& purchase);
    void OnGemsGained(const GemTransaction& transaction);
    void OnGemsSpent(const GemTransaction& transaction);

    void OnFightPrepared(const Fight::FightPreparation& fight);
    void OnFightFinished(const Fight::FightResult& result, const Career::FighterDef& enemy, double reward);
    // Called from OnFightFinished rather than subscribed, which fixes its place after fight_result
    // and before the save.
    void TrackOnboardingMilestones(const Fight::FightResult& result, const Career::FighterDef& enemy);
    void CheckWallReached();
    void OnArenaFirstClear(int arena);

    void OnRollShown(const std::string& cardId, Rarity rarity, double price);
    void OnPacingOfferShown(const std::string& cardId, double skillEquivalent, double fairPrice, double price);
    void OnCardBought(const std::string& cardId);

    void OnAdGranted(Placement placement, bool noAdsPlus);
    void OnAdEvent(const Services::AdLifecycleEvent& adEvent);
    void OnOfferPresented(const std::string& sku, const Shop::OfferAnalyticsContext& context);
    void OnPurchase(const std::string& sku, const Shop::OfferAnalyticsContext& context);
    void OnFighterPackUnlocked(const Shop::FighterPackUnlock& unlock);
    void OnFighterPacksMissed(const Shop::MissedFighterPacks& missed);
    Parameters CreateOfferAnalyticsParameters(const std::string& sku, const Shop::OfferAnalyticsContext& context);

    // These three are not owned and must outlive this object.
    GameRoot& _root;
    OutsideServices& _outside;
    Shop::IStoreAdapter& _store;
    bool _wallReached = false; ///< Reported once a run.
    // Declared last, so it is destroyed first, while the members that the handlers use still
    // exist.
    Subscriptions _subscriptions;
};

} // namespace Kestrava::Core
