/*
 * Covers the edges of the number helpers: casts and sums that stop at the limits of their type,
 * and a seeded generator with fixed draws and even spread.
 */
#include "base/errors.h"
#include "base/numeric.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <array>

namespace Kestrava {

TEST(Numeric, CastsAndSumsSaturate) {
    EXPECT_EQ(SaturatingCast<int>(1e300), INT32_MAX);
    // 2 to the power 63 is one more than the largest 64-bit integer.
    EXPECT_EQ(SaturatingCast<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(SaturatingCast<int>(-INFINITY), INT32_MIN);
    EXPECT_EQ(SaturatingCast<int>(NAN), 0);
    EXPECT_EQ(SaturatingSum(INT32_MAX, 5), INT32_MAX);
    EXPECT_EQ(SaturatingSum(INT32_MIN, -5), INT32_MIN);
}

// Generated opponents and arena looks hang on these draws: changing them changes every player's career.
TEST(Random, ASeedAlwaysGivesTheSameDraws) {
    Random random(0);
    EXPECT_EQ(random.NextBits(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.NextBits(), 0x6E789E6AA1B965F4u);
}

TEST(Random, CoversARangeEvenly) {
    Random random(7);
    std::array<int, 5> counts{};
    // The upper bound is exclusive: -2 to 2 are five values, about 2000 draws each, and at()
    // throws on a draw outside them.
    for (int draw = 0; draw < 10'000; ++draw)
        ++counts.at(random.Next(-2, 3) + 2);
    for (const int count : counts)
        EXPECT_NEAR(count, 2000, 150);
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_THROW(random.Next(-1), ArgumentOutOfRangeError);
}

} // namespace Kestrava
