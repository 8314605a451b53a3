#include "base/temp_folder.h"
#include "playtest/played_game.h"
#include "stress/trial.h"
#include "stress/trials.h"

#include <algorithm>

namespace Kestrava::Stress {
namespace {

using Playtest::PlayedGame;

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 24 * Hour;
constexpr std::int64_t FarEast = 14 * Hour; ///< The time zones furthest apart.
constexpr std::int64_t FarWest = -11 * Hour;
constexpr double RealAbsence = 120;
/// The clock counts whole seconds, so each return may find a little more time than the host stepped.
constexpr double SlackSecondsPerReturn = 2;

/// What the trial saw the game pay.
struct Payments {
    double banks = 0;    ///< Offline banks, from every return.
    double realAway = 0; ///< The seconds that truly passed in the background.
    int returns = 0;
    int calendarClaims = 0;
    int questSets = 0;

    /// Half the passive income, over the time that really passed: what the offline banks may hold at most.
    double Earned(double ratePerMinute) const {
        return ratePerMinute / 2 / 60 * (realAway + SlackSecondsPerReturn * returns);
    }
};

/// Goes to the background, moves the clock by `clockStep` without time passing, stays `realSeconds` and returns.
void Travel(PlayedGame& game, Payments& paid, std::int64_t clockStep, double realSeconds) {
    Engine::OffscreenHost& host = game.Host();
    host.GetScene().SetBackground(true);
    game.Calendar().Shift(clockStep);
    host.StayAway(realSeconds);
    host.Step();
    paid.banks += game.Root().Offline().Bank();
    paid.realAway += realSeconds;
    ++paid.returns;
}

/// The clock flips a day back and a day forward while the daily caps are used up.
void FlipTheClock(PlayedGame& game, Payments& paid, int rounds) {
    Core::SaveData::CountersBlock& counters = game.Root().Save().Data().counters;
    counters.adCapsUsedToday = Core::GameConfig::AdIncomeX2DailyCap;
    for (int round = 0; round < rounds; ++round) {
        Travel(game, paid, -Day, 0);
        Travel(game, paid, Day, 0);
    }
    Require(counters.adCapsUsedToday == Core::GameConfig::AdIncomeX2DailyCap,
            "The daily ad caps were renewed with no new day: {} used.", counters.adCapsUsedToday);
}

/// The clock goes back an hour, and forward again while the player is away for two minutes.
void SetTheClockBackAnHour(PlayedGame& game, Payments& paid, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        Travel(game, paid, -Hour, 0);
        Travel(game, paid, Hour, RealAbsence);
    }
}

/// The time zone flips between the two furthest apart, the clock untouched, with a claim tried at each.
void FlipTheTimeZone(PlayedGame& game, Payments& paid, int rounds) {
    Retention::RetentionService& retention = game.Root().Retention();
    std::vector<std::string> quests = retention.DailyQuestIds();
    for (int round = 0; round < 2 * rounds; ++round) {
        game.Calendar().SetZone(round % 2 == 0 ? FarEast : FarWest);
        game.Host().Step();
        paid.calendarClaims += retention.ClaimCalendar() != nullptr;
        if (std::vector<std::string> now = retention.DailyQuestIds(); now != quests) {
            ++paid.questSets;
            quests = std::move(now);
        }
    }
    game.Calendar().SetZone(0);
}

} // namespace

std::string ClockTrial(int rounds, std::int64_t seed) {
    const TempFolder folder;
    PlayedGame game({.dataPath = folder.Path(), .seed = seed, .startUtc = StartUtc});
    game.Root().Retention().ClaimCalendar();
    const double ratePerMinute = game.Root().Economy().PassiveRatePerMinNoAd();

    Payments paid;
    FlipTheClock(game, paid, rounds);
    SetTheClockBackAnHour(game, paid, rounds);
    Require(paid.banks <= paid.Earned(ratePerMinute) + 1,
            "{} returns paid {:.0f} in offline banks for {:.0f} seconds truly away, which earn {:.0f}.", paid.returns,
            paid.banks, paid.realAway, paid.Earned(ratePerMinute));

    // Noon UTC is the next day at UTC+14 and still today at UTC-11: one new day, at most, for the first trip east.
    FlipTheTimeZone(game, paid, rounds);
    Require(paid.calendarClaims <= 1 && paid.questSets <= 1,
            "{} time-zone flips paid {} calendar claims and rolled {} new quest sets.", 2 * rounds, paid.calendarClaims,
            paid.questSets);
    return fmt::format("{} returns paid {:.0f} in offline banks for {:.0f} s away; {} time-zone flips paid {} "
                       "calendar claim(s) and rolled {} quest set(s)",
                       paid.returns, paid.banks, paid.realAway, 2 * rounds, paid.calendarClaims, paid.questSets);
}

} // namespace Kestrava::Stress
