/*
 * Compares the system clock with the C library's time, and drives the global time scale against a
 * fake engine that merely stores scale and step. The developer offsets and the binding are shared
 * state, so the tests put them back or let them end with the scope.
 */
#include "core/game_clock.h"
#include "core/game_time_scale.h"
#include <ctime>
#include <gtest/gtest.h>

namespace Kestrava::Core {

namespace {

TEST(SystemClock, CountsLocalDaysFrom2020AndTakesTheDeveloperOffsets) {
    const SystemClock clock;
    TimeUtil::DebugDayOffset = 2;
    TimeUtil::DebugTimeOffsetSeconds = 90.7;
    const std::time_t now = std::time(nullptr);
    // The fraction of the seconds is cut, 90.7 to 90.
    EXPECT_EQ(TimeUtil::DebugOffsetSeconds(), 2 * 86400 + 90);
    EXPECT_NEAR(clock.UtcNowSeconds() - now, 2 * 86400 + 90, 60);
    TimeUtil::DebugDayOffset = 0;
    TimeUtil::DebugTimeOffsetSeconds = 0;

    constexpr std::time_t StartOf2020 = 1577836800;
    // The end of today less the time left is the local time now: on day 0 with 3600 s left, 86400
    // - 3600 = 82800.
    const double localSecondsSince2020 = (clock.LocalDayNumber() + 1) * 86400.0 - clock.SecondsToLocalMidnight();
    EXPECT_NEAR(localSecondsSince2020, now + std::localtime(&now)->tm_gmtoff - StartOf2020, 60);
}

struct EngineClock : ITimeScale {
    void SetScale(float value) override { scale = value; }
    float FixedStep() const override { return step; }
    void SetFixedStep(float seconds) override { step = seconds; }

    std::pair<float, float> Both() const { return {scale, step}; }

    float scale = 1;
    float step = 0.02f;
};

TEST(GameTimeScale, ThePhysicsStepFollowsEveryScaleButZero) {
    EngineClock engine;
    const GameTimeScale::Binding binding(engine);
    GameTimeScale::ApplySlowMotion(0.5f);
    GameTimeScale::ApplySlowMotion(0.25f);
    // The step comes from the normal 0.02, not from the step already slowed: 0.02 * 0.25 = 0.005.
    EXPECT_EQ(engine.Both(), std::pair(0.25f, 0.005f));
    EXPECT_TRUE(GameTimeScale::SlowMotionActive());
    GameTimeScale::Freeze();
    // A freeze keeps the last step, since a physics step of zero could not advance anything.
    EXPECT_EQ(engine.Both(), std::pair(0.0f, 0.005f));
    EXPECT_FALSE(GameTimeScale::SlowMotionActive());
    GameTimeScale::Restore();
    EXPECT_EQ(engine.Both(), std::pair(1.0f, 0.02f));
    GameTimeScale::ApplySlowMotion(-1);
    EXPECT_EQ(engine.Both(), std::pair(0.0f, 0.02f));
}

} // namespace

} // namespace Kestrava::Core
