#pragma once

#include "balance_sim/bot/sim_bot.h"
#include "balance_sim/world/sim_analytics.h"
#include "balance_sim/world/sim_services.h"
#include <string>

namespace Kestrava::BalanceSim {

/// The authored data that a world is built from.
struct SimData {
    static constexpr std::string_view RostersAsset = "data/roster.csv";
    static constexpr std::string_view CardsAsset = "data/cards.csv";

    std::string rostersCsv;
    std::string cardsCsv;

    /// The game's own two files.
    static SimData FromAssets();
};

/// One new career, played headless by a bot in simulated time. The same inputs always give the same play, and worlds
/// share nothing, so each may run on a thread of its own.
class SimWorld {
public:
    static constexpr double StepSeconds = 0.1;

    SimWorld(int seed, SimProfile profile, const SimData& data);

    void PlaySession(double minutes);
    /// An absence, and the return from it.
    void GoOffline(double seconds);

    Core::GameComposition& Game() { return _game; }
    SimAnalytics& Analytics() { return _analytics; }
    double ActiveSeconds() const { return _activeSeconds; }
    int CompletedBoards() const;
    /// What is left of the collected bank while it is held back for trainers.
    double TrainerFund() const { return IsShopping() ? _trainerFund : 0; }

private:
    bool IsShopping() const { return _activeSeconds < _shoppingUntilSec; }
    void Step();
    void ShopWithFund();
    void RunMetaActions();

    SimProfile _profile;
    SimClock _clock;
    SimSaveService _save;
    SimAdsService _ads;
    SimAnalytics _analytics;
    Shop::MockStoreAdapter _store;
    Random _rng;
    Core::GameComposition _game;
    SimBot _bot;

    double _activeSeconds = 0;
    double _metaTimer = 0;
    double _trainerFund = 0;
    double _shoppingUntilSec = 0; ///< In active seconds.
};

} // namespace Kestrava::BalanceSim
