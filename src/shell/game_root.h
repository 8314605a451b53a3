#pragma once

#include "core/settings_service.h"
#include "game/game_composition.h"
#include "meta/analytics/analytics.h"
#include "meta/shop/shop_ad_badges.h"
#include "platform/scene/component.h"
#include "shell/fight_stage.h"
#include "shell/game_environment.h"

#include <optional>

namespace Kestrava::Core {

class GameAnalytics;
class OutsideServices;
class Presence;

/// Builds the whole game when it wakes, and is the one door through which the screens and the stage reach it.
/// It sits on the systems object beside the three stage components, so add them all before activating that object.
class GameRoot : public Engine::Component {
public:
    explicit GameRoot(GameEnvironment environment);
    ~GameRoot() override;

    /// The live root, or null.
    static GameRoot* Instance();

    Event<> OnOfflineIncomeAvailable; ///< The player is back, and the return screen should show.
    Event<>
        OnOfflineBankPaidOnLeaving; ///< The player left without collecting, so the return screen has no more to give.
    Event<> OnCornerBadgeRequested; ///< A trainer was hired.

    GameState& State() { return _game->State(); }
    Career::CareerService& CareerService() { return _game->Career(); }
    Fight::FightMachine& Machine() { return _game->Machine(); }
    EconomyService& Economy() { return _game->Economy(); }
    const Scouting::CardsDatabase& Cards() { return _game->Cards(); }
    Scouting::ScoutingService& Scouting() { return _game->Scouting(); }
    Corner::CollectionService& Collection() { return _game->Collection(); }
    OfflineFlow::OfflineService& Offline() { return _game->Offline(); }
    Services::AdsGate& Ads() { return _game->Ads(); }
    Retention::RetentionService& Retention() { return _game->Retention(); }
    Shop::ShopService& Shop() { return _game->Shop(); }
    Services::BalanceTelemetry& Telemetry() { return _game->Telemetry(); }
    Services::IAnalytics& Analytics();
    ISaveService& Save() { return _save; }
    Shop::ShopAdBadges& ShopBadges() { return *_shopBadges; }
    Settings::SettingsService& Settings() { return *_settings; }

    IFightManager& Fights() { return *_fights; }
    IFighterFlow& FighterFlow() { return *_fighterFlow; }
    IFightPlayback& FightPlayback() { return *_fightPlayback; }

    /// False until the wake has run to its end.
    bool IsRunning() const { return _running; }
    /// True while the game is in the background.
    bool GameplaySuspended() const;
    /// Counts the starts of this install, from 1.
    int SessionNumber() const { return _sessionNumber; }
    /// The fight being fought; between two fights, the last one.
    int CurrentFightNumber();
    double MinutesSinceInstall();
    const std::string& Version() const { return _environment.version; }

    bool TrySpendGems(int amount, std::string_view source) { return State().TrySpendGems(amount, source); }
    void AddGems(int amount, std::string_view source) { State().AddGems(amount, source); }
    void AddCardInstrumented(const std::string& personId) { _game->AddCard(personId); }
    double CollectOfflineBank(bool x2) { return _game->CollectOfflineBank(x2); }
    bool TryBuyOfflineCapUpgrade();
    void RequestStoreReview();
    void OpenWebAddress(std::string_view address) const;

private:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void FindStage();
    void OpenDocument();
    void BuildServices();
    void RestoreProgress();
    void Subscribe();
    void BeginSession();

    GameEnvironment _environment;
    Random _rng;
    SaveService _save;
    std::unique_ptr<OutsideServices> _outside;
    std::optional<GameComposition> _game;
    std::optional<Shop::ShopAdBadges> _shopBadges;
    std::optional<Settings::SettingsService> _settings;
    std::unique_ptr<Presence> _presence;
    std::unique_ptr<GameAnalytics> _analyticsEvents;
    Subscriptions _saves;

    IFightManager* _fights = nullptr;
    IFighterFlow* _fighterFlow = nullptr;
    IFightPlayback* _fightPlayback = nullptr;
    int _sessionNumber = 0;
    bool _running = false;
};

} // namespace Kestrava::Core
