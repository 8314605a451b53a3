/*
 * Drives one simulated career by ticking the game, its clock and the bot together in fixed steps.
 * The constructor wires the game to the simulated services, fills in the new save and starts the
 * machine, after which sessions and offline gaps can be played in turn. Both paths share the
 * trainer fund, which a return from offline fills and shopping drains, and both end up in the same
 * round of occasional bot actions.
 */
#include "balance_sim/world/sim_world.h"
#include "base/assets.h"
#include "base/numeric.h"
#include "meta/analytics/analytics_time.h"
#include <algorithm>

namespace Kestrava::BalanceSim {

namespace {

constexpr double MetaActionIntervalSec = 5;

} // namespace

SimData SimData::FromAssets() {
    return {ReadAsset(RostersAsset), ReadAsset(CardsAsset)};
}

SimWorld::SimWorld(int seed, SimProfile profile, const SimData& data)
    : _profile(std::move(profile)), _rng(seed),
      _game(
          _save, _ads, _analytics, _store, _rng, data.rostersCsv, data.cardsCsv,
          [this] {
              return Services::AnalyticsTime::MinutesSinceRegistration(SimClock::EpochUtc, _clock.UtcNowSeconds());
          },
          seed, &_clock),
      _bot(_game, _profile) {
    Core::SaveData& document = _save.Data();
    document.balanceVersion = Core::GameConfig::BalanceVersion;
    document.service.sessionCount = 1;
    // The clock has not moved yet, so this equals the EpochUtc from which the telemetry minutes
    // are counted.
    document.service.registeredUtc = _clock.UtcNowSeconds();
    _game.Retention().EnsureDailyQuests();

    _game.Machine().SetDeterministicOutcome(_profile.deterministicFights);
    _game.Machine().SetFastBalanceResolution(_profile.fastFightResolution);
    _game.Machine().ManagerLinesEnabled = false;
    _game.Career().PlaceByEntryChance = _profile.placeByEntryChance;
    _game.Career().SetBoardEntryPower(_game.State().Power());
    _game.BeginTelemetryBoard();
    _game.Machine().Start();
}

void SimWorld::PlaySession(double minutes) {
    // Counting whole steps keeps the session length free of accumulated rounding: 60 minutes at
    // 0.1 s make 36000 steps. Zero or negative minutes play nothing.
    for (auto steps = SaturatingCast<std::int64_t>(RoundHalfEven(minutes * 60 / StepSeconds)); steps > 0; --steps) {
        Step();
    }
}

void SimWorld::GoOffline(double seconds) {
    auto& offline = _game.Offline();
    // Must come before the clock advances, so that the absence lies between the snapshot and
    // ComputeOnLoad.
    offline.WriteSnapshot(_game.Economy().PassiveRatePerMinNoAd());
    _clock.Advance(seconds);
    // The simulated save service reports no loaded save, so the flag is set by hand before the
    // computation.
    offline.HadSaveOnLoad = true;
    offline.ComputeOnLoad();
    _game.Ads().Tick(static_cast<float>(offline.Duration().elapsedSeconds));
    _game.Ads().BeginReturnSession();

    const double cashBefore = _game.State().Cash();
    if (_profile.collectsOffline) {
        _game.CollectOfflineBank(false);
    }
    if (_profile.buysTrainersFromOfflineBank) {
        // Only what the collection added is held back: cash going from 500 to 800 gives a fund of
        // 300. Without a collection it is 0.
        _trainerFund = _game.State().Cash() - cashBefore;
        // The window runs on active seconds, so another absence does not use it up; 10 minutes
        // last 600 seconds of play.
        _shoppingUntilSec = _activeSeconds + _profile.trainerShoppingMinutes * 60;
        ShopWithFund();
    }
    RunMetaActions();
}

int SimWorld::CompletedBoards() const {
    return static_cast<int>(_analytics.Named(Services::BalanceTelemetry::Events::BoardCompleted).size());
}

void SimWorld::Step() {
    _game.Tick(StepSeconds);
    _clock.Advance(StepSeconds);
    _activeSeconds += StepSeconds;
    _bot.Spend(TrainerFund());

    _metaTimer += StepSeconds;
    if (_metaTimer >= MetaActionIntervalSec) {
        _metaTimer = 0;
        if (IsShopping()) {
            ShopWithFund();
        }
        RunMetaActions();
    }
}

void SimWorld::ShopWithFund() {
    const double cashBefore = _game.State().Cash();
    _bot.ShopForTrainers();
    // The fund shrinks by what the shopping cost: with a fund of 300, cash falling from 800 to 700
    // leaves 200.
    _trainerFund = std::max(0.0, _trainerFund - (cashBefore - _game.State().Cash()));
}

void SimWorld::RunMetaActions() {
    _bot.ClaimRetention();
    _bot.RollGear();
    _bot.GrantAssumedCorner();
    _bot.UpgradeScout();
    _bot.EquipTrainers();
    _bot.Spend(TrainerFund());
}

} // namespace Kestrava::BalanceSim
