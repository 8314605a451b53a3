/*
 * Collects balance figures for the board being played and sends them as analytics events.
 * BeginBoard opens a fresh record, Tick adds play time, the Record methods raise its counters or
 * send events of their own, and CompleteBoard closes it and sends the summary. Economy snapshots
 * go out separately, on a timer in Tick or when TrackEconomySnapshot is called. The Fill methods
 * read the same record to add context to payloads built elsewhere.
 */
#include "meta/analytics/balance_telemetry.h"

#include "base/numeric.h"
#include "core/economy_formulas.h"
#include "core/game_config.h"
#include <algorithm>
#include <utility>

namespace Kestrava::Services {

namespace {

// Rounds before the cast, so 2.6 seconds is sent as 3 and not cut to 2.
std::int64_t WholeSeconds(double seconds) {
    return SaturatingCast<std::int64_t>(RoundHalfEven(seconds));
}

/// The keys that end both a snapshot and a board's record.
void AddEconomy(AnalyticsParameters& parameters, BalanceEconomySnapshot snapshot) {
    // `snapshot` is a copy, so rounding the bonuses here leaves the caller's figures exact.
    for (double& bonus : snapshot.cornerBonuses) {
        bonus = RoundHalfEven(bonus, 3);
    }
    parameters.Add({
        {"passivePerSec", RoundHalfEven(snapshot.passivePerSec, 2)},
        {"incomeLevels", snapshot.incomeLevels},
        {"skillLevels", snapshot.totalSkillLevels},
        {"cornerBonuses", snapshot.cornerBonuses},
        {"scout", snapshot.scoutLevel},
        {"championTable", Core::EconomyFormulas::ChampionTableHash()},
    });
}

} // namespace

// `snapshot` and `utcNow` are called without a test and must hold a function;
// `minutesSinceInstall` may be empty.
BalanceTelemetry::BalanceTelemetry(IAnalytics& analytics, std::function<BalanceEconomySnapshot()> snapshot,
                                   std::function<std::int64_t()> utcNow, std::function<double()> minutesSinceInstall)
    : _analytics(analytics), _snapshot(std::move(snapshot)), _utcNow(std::move(utcNow)),
      _minutesSinceInstall(std::move(minutesSinceInstall)) {}

std::string_view BalanceTelemetry::Phase(int arena, int boardInArena) {
    return Core::EconomyFormulas::IsPressureBoard(arena, boardInArena) ? "pressure" : "rest";
}

void BalanceTelemetry::BeginBoard(int globalBoard, int arena, int boardInArena, double championPower,
                                  double expectedEntry) {
    // Replaces the whole record, so the last board's counters and times are gone, and a board
    // still open is dropped without an event. Entry power is read now because CompleteBoard can
    // only see the power at the end.
    _board = {
        .open = true,
        .globalBoard = globalBoard,
        .arena = arena,
        .boardInArena = boardInArena,
        .startedUtc = _utcNow(),
        .powerEntry = _snapshot().power,
        .championPower = championPower,
        .expectedEntry = expectedEntry,
    };
}

void BalanceTelemetry::CompleteBoard() {
    // Closing first makes a second call, or one with no board open, send nothing. Only `open`
    // changes: the counters stay readable for the Fill methods until the next BeginBoard.
    if (!std::exchange(_board.open, false)) {
        return;
    }
    // One snapshot serves both `powerExit` and the economy keys, so they describe the same moment.
    const BalanceEconomySnapshot snapshot = _snapshot();
    AnalyticsParameters parameters = DescribeBoard(snapshot.power);
    AddEconomy(parameters, snapshot);
    _analytics.Track(Events::BoardCompleted, parameters);
    _analytics.Flush();
}

void BalanceTelemetry::Tick(double deltaSeconds, bool adX2Active) {
    if (deltaSeconds <= 0) {
        return;
    }
    if (_board.open) {
        _board.activeSec += deltaSeconds;
        // A share of `activeSec`, not an addition to it: ten seconds of play with four boosted
        // give 10 and 4.
        _board.adX2Sec += adX2Active ? deltaSeconds : 0;
    }
    _sinceSnapshotSec += deltaSeconds;
    if (_sinceSnapshotSec >= Core::GameConfig::TelemetryEconomySnapshotSec) {
        // Starts over from zero and drops the excess: were the interval 60, a tick bringing the
        // sum to 130 would send one snapshot, not two.
        _sinceSnapshotSec = 0;
        TrackEconomySnapshot("interval");
    }
}

void BalanceTelemetry::TrackEconomySnapshot(std::string_view reason) {
    AnalyticsParameters parameters{{"reason", reason}, {"board", CurrentBoard()}};
    AddEconomy(parameters, _snapshot());
    _analytics.Track(Events::EconomySnapshot, parameters);
}

void BalanceTelemetry::RecordFight(bool isChampion, bool playerWon, double chanceShown) {
    ++_board.fights;
    _board.losses += playerWon ? 0 : 1;
    if (isChampion) {
        ++_board.championAttempts;
        // Keeps the chance shown at the first champion fight: 0.4 followed by 0.6 stays 0.4.
        _board.firstTitleChance = _board.firstTitleChance.value_or(chanceShown);
    }
}

void BalanceTelemetry::RecordMercy(int globalBoard, int position, bool isChampion, double chanceShown,
                                   int lossesToEnemy) {
    // Counts on the current record, whatever `globalBoard` says; that number goes only into the
    // event.
    ++_board.mercyForced;
    _analytics.Track(Events::MercyForced, {{"board", globalBoard},
                                           {"position", position},
                                           {"champ", isChampion},
                                           {"chance", RoundHalfEven(chanceShown, 3)},
                                           {"lossesToEnemy", lossesToEnemy}});
}

void BalanceTelemetry::RecordRatingDrop(int globalBoard, int fromPosition, int toPosition, bool wasChampion) {
    // `attemptsOnBoard` holds the attempts recorded so far, so RecordFight must come first if the
    // fight behind the drop is to be included.
    ++_board.ratingDrops;
    _analytics.Track(Events::RatingDrop, {{"board", globalBoard},
                                          {"fromPosition", fromPosition},
                                          {"toPosition", toPosition},
                                          {"champ", wasChampion},
                                          {"attemptsOnBoard", _board.championAttempts}});
}

void BalanceTelemetry::RecordRematch(int globalBoard, int position, bool won, double powerGainPercent,
                                     int fightsOnPath) {
    // Leaves the record alone: a rematch raises `fights` or `losses` only through RecordFight.
    _analytics.Track(Events::RematchResult, {{"board", globalBoard},
                                             {"position", position},
                                             {"win", won},
                                             {"powerGainPercent", RoundHalfEven(powerGainPercent, 1)},
                                             {"fightsOnPath", fightsOnPath}});
}

void BalanceTelemetry::RecordAdvice(int globalBoard, std::string_view kind, double passiveRatio) {
    _analytics.Track(Events::AdviceShown,
                     {{"board", globalBoard}, {"kind", kind}, {"passiveRatio", RoundHalfEven(passiveRatio, 2)}});
}

void BalanceTelemetry::RecordAd(std::string_view placement, bool noAdsPlus) {
    _analytics.Track(Events::AdWatched,
                     {{"placement", placement}, {"board", CurrentBoard()}, {"noAdsPlus", noAdsPlus}});
}

void BalanceTelemetry::RecordOfflineCollected(std::int64_t elapsedSeconds, std::int64_t bankedSeconds, bool capped,
                                              bool doubled, double amount) {
    // Adds the banked time, not the time away: 28800 seconds away with 7200 banked adds 7200.
    // Several collections on one board add up.
    _board.offlineSec += static_cast<double>(bankedSeconds);
    _analytics.Track(Events::OfflineCollected, {{"board", CurrentBoard()},
                                                {"elapsedSec", elapsedSeconds},
                                                {"bankedSec", bankedSeconds},
                                                {"capped", capped},
                                                {"x2", doubled},
                                                {"amount", std::floor(amount)}});
}

void BalanceTelemetry::RecordOnboardingStep(std::string_view step) {
    // Without a provider the step is still sent, with 0 minutes.
    const double minutes = _minutesSinceInstall ? _minutesSinceInstall() : 0;
    _analytics.Track(Events::OnboardingStep,
                     {{"step", step}, {"minutesSinceInstall", minutes}, {"board", CurrentBoard()}});
    _analytics.Flush();
}

void BalanceTelemetry::FillSessionEnd(AnalyticsParameters& payload) const {
    // Add replaces values already stored under these keys and appends the others.
    payload.Add({{"board", CurrentBoard()},
                 {"attemptsOnBoard", _board.championAttempts},
                 {"lossesOnBoard", _board.losses},
                 {"phase", Phase(_board.arena, _board.boardInArena)}});
}

void BalanceTelemetry::FillOfferContext(AnalyticsParameters& payload) const {
    payload.Add({{"board", CurrentBoard()},
                 {"attemptsOnBoard", _board.championAttempts},
                 {"phase", Phase(_board.arena, _board.boardInArena)}});
}

// Without a champion fight `firstTitleChance` is an empty value, which the JSON writer turns into
// null, so the key is still present. `wallClockSec` comes from the UTC clock and `activeSec` from
// ticks, so the two can differ; a clock set back, say from 1000 to 940, gives 0.
AnalyticsParameters BalanceTelemetry::DescribeBoard(double powerExit) const {
    return {
        {"board", _board.globalBoard},
        {"arena", _board.arena},
        {"boardInArena", _board.boardInArena},
        {"phase", Phase(_board.arena, _board.boardInArena)},
        {"powerEntry", std::floor(_board.powerEntry)},
        {"powerExit", std::floor(powerExit)},
        {"championPower", std::floor(_board.championPower)},
        {"expectedEntry", std::floor(_board.expectedEntry)},
        {"firstTitleChance", _board.firstTitleChance ? RoundHalfEven(*_board.firstTitleChance, 3) : AnalyticsValue()},
        {"championAttempts", _board.championAttempts},
        {"fights", _board.fights},
        {"losses", _board.losses},
        {"ratingDrops", _board.ratingDrops},
        {"mercyForced", _board.mercyForced},
        {"activeSec", WholeSeconds(_board.activeSec)},
        {"wallClockSec", std::max<std::int64_t>(0, _utcNow() - _board.startedUtc)},
        {"adX2Sec", WholeSeconds(_board.adX2Sec)},
        {"offlineSec", WholeSeconds(_board.offlineSec)},
    };
}

} // namespace Kestrava::Services
