#pragma once

#include "career/career_service.h"
#include "core/economy_service.h"
#include "core/forward_clock.h"
#include "core/save_service.h"
#include "fight/fight_machine.h"
#include "meta/analytics/balance_telemetry.h"
#include "meta/offline/offline_service.h"
#include "meta/retention/retention_service.h"
#include "meta/scouting/scouting_service.h"
#include "meta/shop/shop_service.h"
#include <functional>
#include <string>
#include <string_view>

namespace Kestrava::Core {

/// One whole game world: it owns every service and holds the rules between them. It knows no engine, so the game and
/// the balance simulator build the very same thing. Its rules subscribe first, and so run before anyone else's
/// handlers.
class GameComposition {
public:
    /// Everything that is passed by reference must outlive the composition. `save` must have loaded its document.
    /// Without a clock it uses the system's; either way its rules see it through a `ForwardClock`.
    GameComposition(ISaveService& save, Services::IAdsService& ads, Services::IAnalytics& analytics,
                    Shop::IStoreAdapter& store, Random& rng, std::string_view rostersCsv, std::string_view cardsCsv,
                    std::function<double()> minutesSinceInstall, int rollSalt, const IGameClock* clock = nullptr);
    GameComposition(const GameComposition&) = delete;
    GameComposition& operator=(const GameComposition&) = delete;

    ISaveService& Save() { return _save; }
    const IGameClock& Clock() const { return _clock; }
    const Scouting::CardsDatabase& Cards() const { return _cards; }
    GameState& State() { return _state; }
    Career::CareerService& Career() { return _career; }
    Fight::FightMachine& Machine() { return _machine; }
    EconomyService& Economy() { return _economy; }
    Scouting::ScoutingService& Scouting() { return _scouting; }
    Corner::CollectionService& Collection() { return _collection; }
    OfflineFlow::OfflineService& Offline() { return _offline; }
    Services::AdsGate& Ads() { return _ads; }
    Retention::RetentionService& Retention() { return _retention; }
    Shop::ShopService& Shop() { return _shop; }
    Services::BalanceTelemetry& Telemetry() { return _telemetry; }

    /// These two cover the services that keep their state outside the document.
    void ReadFrom(const SaveData& document);
    void WriteTo(SaveData& document) const;

    /// One headless step, in seconds. The running game steps real time and game time apart instead.
    void Tick(double step);

    /// The way into the collection for a card from any source.
    void AddCard(const std::string& personId);
    /// Pays the waiting bank, and answers the amount.
    double CollectOfflineBank(bool x2);
    void BeginTelemetryBoard();
    Services::BalanceEconomySnapshot CaptureEconomySnapshot() const;
    void RefreshCornerBonuses();

private:
    void WireEconomyProviders();
    void WireMetaProviders();
    void WireUpgradeAndCardRules();
    void WireFightRules();

    void OnFightFinished(const Fight::FightResult& result, const Career::FighterDef& enemy);
    void OfferFighterPack(const Fight::FightResult& result, const Career::FighterDef& enemy);
    void RecordFightTelemetry(const Fight::FightResult& result, const Career::FighterDef& enemy);
    void RecordWin(const Fight::FightResult& result, const Career::FighterDef& enemy);
    void CountFinish(const Fight::FightResult& result);

    ISaveService& _save;
    SaveData& _document;
    SystemClock _systemClock;
    ForwardClock _clock;
    Scouting::CardsDatabase _cards;
    GameState _state;
    Career::RosterDatabase _rosters;
    Career::CareerService _career;
    Fight::FightMachine _machine;
    EconomyService _economy;
    Scouting::ScoutingService _scouting;
    Corner::CollectionService _collection;
    OfflineFlow::OfflineService _offline;
    Services::AdsGate _ads;
    Retention::RetentionService _retention;
    Shop::ShopService _shop;
    Services::BalanceTelemetry _telemetry;
    Subscriptions _rules;
};

} // namespace Kestrava::Core
