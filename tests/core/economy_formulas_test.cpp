/*
 * Pins the economy's formulas, from saturating arithmetic through skill prices, power and board
 * strength to the texts the player reads. Some tests hold tuned values exactly; others check
 * relations that must survive a retuning, such as growth from board to board or an inverse that
 * agrees with its formula. Amounts stay between 0 and 1e300, and NaN counts as 0, so the large
 * inputs must end at that ceiling and not at infinity.
 */
#include "base/errors.h"
#include "core/economy_formulas.h"
#include "core/game_config.h"
#include "core/scoped_asset_texts.h"
#include <climits>
#include <cmath>
#include <gmock/gmock.h>

namespace Kestrava::Core::EconomyFormulas {

namespace {

using enum SkillType;

TEST(Saturating, NeverLeavesTheEconomyRange) {
    EXPECT_EQ(ClampEconomyValue(NAN), 0);
    EXPECT_EQ(ClampEconomyValue(-5), 0);
    EXPECT_EQ(ClampEconomyValue(INFINITY), 1e300);
    EXPECT_EQ(SaturatingAdd(9e299, 2e299), 1e300);
    EXPECT_EQ(SaturatingMultiply(1e200, 1e101), 1e300);
    // The plain product would overflow a double to infinity.
    EXPECT_EQ(SaturatingMultiply(1e300, 1e300), 1e300);
    EXPECT_EQ(SaturatingMultiply(1e300, 0.75), 1e300 * 0.75);
    EXPECT_EQ(SaturatingMultiply(5, NAN), 0);
    EXPECT_EQ(SaturatingPow(NAN, 0), 1);
    // A negative exponent gives 0, not the fraction 0.5.
    EXPECT_EQ(SaturatingPow(2, -1), 0);
    EXPECT_EQ(SaturatingPow(1.5, 2000), 1e300);
    // A price at the ceiling cannot be paid even with equal cash, as its true size is lost. A
    // price of 0 is refused too.
    EXPECT_FALSE(CanAffordPrice(1e300, 1e300));
    EXPECT_FALSE(CanAffordPrice(10, 0));
}

TEST(SkillCurve, GivesTheTunedPricesAndPowers) {
    const double prices[][2] = {{42, 51}, {109, 131}, {279, 335}, {697, 837}};
    for (const SkillType skill : AllSkills) {
        const int start = GameConfig::SkillStartLevels[SkillIndex(skill)];
        // Levels below the start cost as much as the start level, so level 0 has no cheaper price.
        EXPECT_EQ(SkillCost(skill, 0), prices[SkillIndex(skill)][0]);
        EXPECT_EQ(SkillCost(skill, start), prices[SkillIndex(skill)][0]);
        EXPECT_EQ(SkillCost(skill, start + 1), prices[SkillIndex(skill)][1]);
    }
    EXPECT_EQ(SkillUpgradeRangeCost(Striking, 20, 2), 42 + 51);
    EXPECT_NEAR(Power(GameConfig::SkillStartLevels), 163.07448, 1e-5);
    EXPECT_NEAR(LegacySkillPower(5), 10, 1e-12);
    EXPECT_DOUBLE_EQ(GameConfig::LegacyBaseSkillPowerDelta, 1.953658582125704);
    EXPECT_EQ(SkillCurveExponent(30), 45);
    EXPECT_NEAR(SkillCurveExponent(1000), 215.226, 1e-3);
}

TEST(SkillCurve, DeltasAndInversesAgreeWithThePower) {
    for (const SkillType skill : AllSkills) {
        // The levels lie on both sides of 15, 20 and 50, where an inverse or a delta could slip by
        // one, with 700 far beyond them.
        for (const int level : {0, 14, 15, 19, 20, 49, 50, 51, 700}) {
            const double power = SkillPower(skill, level);
            const double delta = SkillUpgradePowerDelta(skill, level);
            EXPECT_NEAR(power + delta, SkillPower(skill, level + 1), (power + delta) * 1e-12) << level;
            // Half a delta lies between two levels, and the search must return the upper one, the
            // first that reaches the power.
            EXPECT_EQ(FindNewLevelForBasePower(skill, power + delta / 2), level + 1);
        }
    }
    EXPECT_EQ(SkillPurchasesForExponent(1e9), MaxSkillPurchases);
    EXPECT_NEAR(Power(ReferenceSkillLevels(9)) / ExpectedPower(9), 1.03, 0.03);
}

// The start power is about 163.07, so 0.6 % of it is 0.978. One level adds 0.46 and falls short,
// two add 0.99 and suffice, at 42 + 51.
TEST(SkillCurve, APowerGainIsPricedCheapestLevelFirst) {
    EXPECT_EQ(CashForPowerGain(GameConfig::SkillStartLevels, 0), 0);
    // Two striking levels add 0.46 and 0.53, which is just over 0.6 % of the start power.
    EXPECT_EQ(CashForPowerGain(GameConfig::SkillStartLevels, 0.006), 42 + 51);
}

TEST(SkillCurve, AbsurdLevelsArePricedInBoundedTime) {
    // Far out, cost grows as power to a fixed exponent, so the bulk prices can be held against the exact ones.
    const auto priceOfHalfMore = [](int level) {
        // Dividing by the price of one level and by the level itself takes out the growth, so the
        // two results can be compared directly.
        return CashForPowerGain({level, level, level, level}, 0.5) / SkillCost(Striking, level) / level;
    };
    EXPECT_NEAR(priceOfHalfMore(1'000'000'000) / priceOfHalfMore(10'000), 1, 0.02);
    // Skills at or next to the largest int have no levels left to buy, and the endless gain must
    // still end in a price.
    EXPECT_GT(CashForPowerGain({INT_MAX, 0, INT_MAX - 1, 20}, INFINITY), 0);
    EXPECT_LT(SkillUpgradeRangeCost(Block, 0, INT_MAX), 1e300);
    // Five levels from here would pass the largest int, so the price is the ceiling.
    EXPECT_EQ(SkillUpgradeRangeCost(Block, INT_MAX - 2, 5), 1e300);
}

TEST(Boards, ArenasAndGlobalBoardsMapBothWays) {
    for (int board = 0; board <= GameConfig::SupportedGlobalBoardMax; ++board) {
        const auto [arena, boardInArena] = ArenaOf(board);
        EXPECT_EQ(GetGlobalBoardIndex(arena, boardInArena), board);
    }
    EXPECT_EQ(ArenaOf(9), (BoardPlace{6, 1}));
    // Boards past the table stay on the last one, board 6 of arena 30.
    EXPECT_EQ(ArenaOf(200), (BoardPlace{30, 6}));
    EXPECT_EQ(GetGlobalBoardIndex(31, 1), 139);
    EXPECT_EQ(GetGlobalBoardIndex(INT_MAX, 6), INT_MAX);
}

TEST(Boards, EveryChampionMeetsTheExpectedPlayerAtTheEntryChance) {
    for (int board = 0; board < GameConfig::SupportedGlobalBoardMax; ++board) {
        const auto [arena, boardInArena] = ArenaOf(board);
        const int percent = EntryChancePercent(board, arena, boardInArena);
        const double power = ExpectedPower(board);
        // The chance is the player's share of both powers: equal powers would give 50 %.
        EXPECT_EQ(ShownChancePercent(power / (power + BoardEnemyPower(board, 10, 1))), percent) << board;
        // Scaled for placement, the champion has 100 - percent, so against a player of power
        // percent the two add up to 100 and the share is the percentage itself.
        EXPECT_NEAR(BoardEnemyPower(board, 10, PlacementScale(board, percent, percent)), 100 - percent, 1e-9);
        EXPECT_GT(ExpectedPower(board + 1), power);
        EXPECT_GT(ExpectedPassivePerMin(board + 1), ExpectedPassivePerMin(board));
    }
    EXPECT_EQ(ChampionPower(500), 1.5790258268755424e25);
}

TEST(Boards, TheFirstBoardHasItsTunedPowersAndRewards) {
    const double powers[] = {22.34, 27.47, 34.70, 42.60, 50.98, 64.35, 84.07, 105.35, 121.00, 169.02};
    const double rewards[] = {12, 15, 19, 23, 28, 35, 46, 58, 67, 97};
    for (int position = 1; position <= 10; ++position) {
        // The table holds two decimals, hence half a hundredth of tolerance, while rewards are
        // whole and must match exactly.
        EXPECT_NEAR(BoardEnemyPower(0, position, 1), powers[position - 1], 0.005);
        EXPECT_EQ(Reward(0, position, 60), rewards[position - 1]);
    }
}

TEST(Boards, TheFingerprintNoticesARetuning) {
    // A deliberate change to the champion table needs a new value here.
    EXPECT_EQ(ChampionTableHash(), "788f0e47");
}

TEST(Rewards, StayFiniteAndKeepGrowingOnEveryBoard) {
    const int levels[] = {50, 50, 50, 50};
    // From the last board of arena 30 up to the largest int. An infinite reward would fail the
    // upper bound, and NaN fails both.
    for (const int board : {138, 1500, 1580, 1620, 1700, INT_MAX}) {
        const double rate = PassiveRatePerMin(levels, board);
        for (int position = 1; position <= 10; ++position)
            EXPECT_THAT(Reward(board, position, rate), testing::AllOf(testing::Gt(rate / 10), testing::Le(1e300)))
                << board;
    }
}

// Arguments outside their range throw and are not pulled back into it. The skills are 0 to 3, the
// positions 1 to 10, and arena 1 has only one board.
TEST(Formulas, RejectArgumentsOutOfRange) {
    EXPECT_THROW(SkillCost(static_cast<SkillType>(4), 1), ArgumentOutOfRangeError);
    EXPECT_THROW(SkillCost(Striking, -1), ArgumentOutOfRangeError);
    EXPECT_THROW(IncomeCost(4, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(BoardEnemyPower(0, 11, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(ChampionPower(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(GetGlobalBoardIndex(1, 2), ArgumentOutOfRangeError);
    EXPECT_THROW(Reward(0, 1, -1), ArgumentOutOfRangeError);
    EXPECT_THROW(ScoutUpgradeCostMinutes(9), ArgumentOutOfRangeError);
}

TEST(Display, NumbersAreCutAndNeverRoundedUp) {
    const struct {
        double value;
        const char *plain, *steady, *precise;
    } cases[] = {
        {999.9, "999", "999", "999"},   {1050, "1K", "1.05K", "1.05K"},          {1200, "1.2K", "1.20K", "1.2K"},
        {12000, "12K", "12.0K", "12K"}, {999999, "999.9K", "999.9K", "999K"},    {-1500, "-1.5K", "-1.50K", "-1.5K"},
        {1e15, "1aa", "1.00aa", "1aa"}, {2.555e93, "2.5ba", "2.55ba", "2.55ba"}, {INFINITY, "1dr", "1.00dr", "1dr"},
        {NAN, "0", "0", "0"},
    };
    // Digits are cut, so 999999 stays 999.9K and never shows as 1000K. Letter pairs begin at 1e15
    // with aa and move on every three powers of ten: ba is 26 steps on, 15 + 78 = 93, and infinity
    // is held at 1e300, which is dr.
    for (const auto& [value, plain, steady, precise] : cases) {
        EXPECT_EQ(FormatNumber(value), plain);
        EXPECT_EQ(FormatResourceNumber(value), steady);
        EXPECT_EQ(FormatPreciseNumber(value), precise);
    }
    // Power is shown times ten: 999.99 becomes 9999.9 and is cut to 9999.
    EXPECT_EQ(FormatPower(999.99), "9999");
    EXPECT_EQ(FormatPower(1000), "10K");
    // The sign is dropped; only the size of the change is shown.
    EXPECT_EQ(FormatPowerChangeDelta(-0.46), "4.6");
    EXPECT_EQ(FormatPowerChangeDelta(0.3), "3");
    // Chances do round: 12.5 becomes 13.
    EXPECT_EQ(ShownChancePercent(0.125), 13);
}

TEST(Display, DurationsRoundUpToTheSecond) {
    const Settings::ScopedAssetTexts texts;
    // 59.2 goes up to 60 seconds, a full minute.
    EXPECT_EQ(FormatTimer(59.2), "1:00");
    // 3725 s are 1 h 2 min 5 s, and from an hour on the seconds are left out.
    EXPECT_EQ(FormatTimer(3725), "1h 2m");
    EXPECT_EQ(FormatFightClock(24.1), "00:25");
    EXPECT_EQ(FormatFightClock(NAN), "00:00");
    EXPECT_EQ(FormatCountdown(-5), "00:00");
    // Hours run on past a day: 90061 = 25 * 3600 + 61.
    EXPECT_EQ(FormatCountdown(90061), "25:01:01");
}

} // namespace

} // namespace Kestrava::Core::EconomyFormulas
