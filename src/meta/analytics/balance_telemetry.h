/*
 * Declares the balance reporter, which keeps one board record at a time and reaches analytics
 * through the sink it is given. The economy, the clock and the time since install come in as
 * callbacks, so the class needs no link to the systems behind them. The recording methods take
 * what they need as plain values, and the two fill methods are const and write only to the payload
 * they are handed.
 */
#pragma once

#include "meta/analytics/analytics.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Kestrava::Services {

/// The economy at one moment.
struct BalanceEconomySnapshot {
    double power = 0;
    double cash = 0;
    int gems = 0;
    double passivePerSec = 0;
    // Both vectors start empty, so a default snapshot has no entry for a skill; check the size
    // before indexing.
    std::vector<int> incomeLevels;
    int totalSkillLevels = 0;
    std::vector<double> cornerBonuses; ///< One for each skill.
    int scoutLevel = 0;
};

/// Measures how the balance plays out: a record of each board, periodic snapshots and single moments.
class BalanceTelemetry {
public:
    // Each name is a compile-time view of a string literal, so it can be stored or passed on
    // without a copy.
    struct Events {
        static constexpr std::string_view BoardCompleted = "board_completed";
        static constexpr std::string_view EconomySnapshot = "economy_snapshot";
        static constexpr std::string_view MercyForced = "mercy_forced";
        static constexpr std::string_view RatingDrop = "rating_drop";
        static constexpr std::string_view RematchResult = "rematch_result";
        static constexpr std::string_view AdWatched = "ad_watched";
        static constexpr std::string_view OfflineCollected = "offline_collected";
        static constexpr std::string_view OnboardingStep = "onboarding_step";
        static constexpr std::string_view AdviceShown = "advice_shown";
    };

    // `analytics` is kept by reference and must outlive this object. `minutesSinceInstall` may be
    // left out; it is then an empty function, and calling one throws `std::bad_function_call`, so
    // test it first.
    BalanceTelemetry(IAnalytics& analytics, std::function<BalanceEconomySnapshot()> snapshot,
                     std::function<std::int64_t()> utcNow, std::function<double()> minutesSinceInstall = {});

    /// "pressure" or "rest".
    static std::string_view Phase(int arena, int boardInArena);
    // Gives 0 until a first board begins. It doesn't look at `open`, so a number here doesn't
    // prove that a record is open.
    int CurrentBoard() const { return _board.globalBoard; }

    /// Opens a fresh record; one still open is dropped unsent.
    void BeginBoard(int globalBoard, int arena, int boardInArena, double championPower, double expectedEntry);
    void CompleteBoard();
    void Tick(double deltaSeconds, bool adX2Active);
    void TrackEconomySnapshot(std::string_view reason);

    void RecordFight(bool isChampion, bool playerWon, double chanceShown);
    void RecordMercy(int globalBoard, int position, bool isChampion, double chanceShown, int lossesToEnemy);
    void RecordRatingDrop(int globalBoard, int fromPosition, int toPosition, bool wasChampion);
    void RecordRematch(int globalBoard, int position, bool won, double powerGainPercent, int fightsOnPath);
    void RecordAdvice(int globalBoard, std::string_view kind, double passiveRatio);
    void RecordAd(std::string_view placement, bool noAdsPlus);
    void RecordOfflineCollected(std::int64_t elapsedSeconds, std::int64_t bankedSeconds, bool capped, bool doubled,
                                double amount);
    void RecordOnboardingStep(std::string_view step);

    /// Add the board's context to someone else's event.
    void FillSessionEnd(AnalyticsParameters& payload) const;
    void FillOfferContext(AnalyticsParameters& payload) const;

private:
    // The defaults describe a closed, empty record, so assigning a new `BoardRecord` resets every
    // counter at once.
    struct BoardRecord {
        bool open = false;
        int globalBoard = 0;
        int arena = 0;
        int boardInArena = 0;
        std::int64_t startedUtc = 0;
        double powerEntry = 0;
        double championPower = 0;
        double expectedEntry = 0;
        // Empty means that no chance has been noted yet, which a plain 0 could not tell from a
        // real chance of 0.
        std::optional<double> firstTitleChance = std::nullopt;
        int championAttempts = 0;
        int fights = 0;
        int losses = 0;
        int mercyForced = 0;
        int ratingDrops = 0;
        double activeSec = 0;
        double adX2Sec = 0;
        double offlineSec = 0;
    };

    // The power at exit is passed in because the record holds only the power at entry.
    AnalyticsParameters DescribeBoard(double powerExit) const;

    IAnalytics& _analytics;
    std::function<BalanceEconomySnapshot()> _snapshot;
    std::function<std::int64_t()> _utcNow;
    std::function<double()> _minutesSinceInstall;
    BoardRecord _board;
    // Lives outside `BoardRecord`, so replacing the record doesn't restart this count.
    double _sinceSnapshotSec = 0;
};

} // namespace Kestrava::Services
