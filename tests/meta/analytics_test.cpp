/*
 * Tests how analytics events are turned into JSON, enriched with session data and handed to
 * outside SDKs. Small fake SDKs play the part of a failing or slow service, and clocks are plain
 * lambdas over local variables. The remote and the social service are shown to differ: the first
 * keeps events until they can be sent, the second drops what comes before it is ready.
 */
#include "base/log.h"
#include "meta/analytics/analytics_session.h"
#include "meta/analytics/file_analytics.h"
#include "meta/analytics/level_analytics.h"
#include "meta/analytics/remote_analytics.h"
#include "meta/analytics/sdk/remote_analytics_sdk.h"
#include "meta/analytics/sdk/social_sdk.h"
#include "meta/analytics/social_events_service.h"
#include "support/meta_fakes.h"
#include <cmath>
#include <gmock/gmock.h>

namespace Kestrava::Services {

namespace {

using testing::ElementsAre;

TEST(AnalyticsJson, WritesEveryKindOfValue) {
    // Whole doubles lose their fraction, exponents have a sign and at least two digits, and NaN
    // has no JSON form and becomes null. The float 0.1f is written with its own shortest digits,
    // not as the longer double it would widen to. Decimal keeps its scale, so 4990 with 3 places
    // stays 4.990.
    const std::pair<AnalyticsValue, std::string> cases[] = {
        {{}, "null"},
        {NAN, "null"},
        {152.0, "152"},
        {2.5e20, "2.5E+20"},
        {0.00001, "1E-05"},
        {0.1f, "0.1"},
        {1e7f, "1E+07"},
        {Decimal{4990, 3}, "4.990"},
        {Decimal{-5, 2}, "-0.05"},
        {std::vector{1, 2}, "[1,2]"},
        {AnalyticsParameters{{"a", true}}, R"({"a":true})"},
        {"\"\\\t\x01/я", R"("\"\\\t\u0001/я")"},
    };
    for (const auto& [value, json] : cases) {
        EXPECT_EQ(AnalyticsJson::SerializePayload({{"v", value}}), "{\"v\":" + json + "}");
    }
}

TEST(AnalyticsSession, CommonKeysFollowTheCallersAndOverwriteAllButArena) {
    float now = 10;
    const AnalyticsSession session([&] { return now; }, {.power = [] { return 152.9; }}, [] { return 99; });
    // The session began at 10, so 3.9 seconds have passed and are cut to 3; the power of 152.9 is
    // cut to 152 in the same way.
    now = 13.9f;
    AnalyticsParameters payload = session.CreatePayload({{"power", 1}, {"arena", 4}});
    EXPECT_THAT(*payload.Find("sessionId")->As<std::string>(), testing::MatchesRegex("[0-9a-f]{12}"));
    // The id differs from session to session, so its form is checked above and a fixed value takes
    // its place for the comparison.
    payload.Set("sessionId", "id");
    EXPECT_EQ(
        AnalyticsJson::SerializePayload(payload),
        R"({"power":152,"arena":4,"ts":99,"sessionId":"id","secondsInGame":3,"cash":0,"gems":0,"balance_version":7})");
}

struct FlakySdk final : IRemoteAnalyticsSdk {
    bool failing = false;
    std::vector<std::string> reported;

    void Activate(const RemoteAnalyticsConfig&) override {}
    void ReportEvent(std::string_view name, std::string_view) override {
        // The exception is thrown while the argument is evaluated, so a failed report leaves the
        // list untouched.
        reported.emplace_back(failing ? throw std::runtime_error("offline") : name);
    }
    void SendEventsBuffer() override {}
};

TEST(RemoteAnalytics, EventsWaitForAKeyAndSurviveAFailureInOrder) {
    // Only the first key is usable. The placeholder and the blank one count as no key, so nothing
    // is sent and no failure is logged for them.
    for (const std::string key : {"key", "YOUR_KEY", " "}) {
        const LogCapture log;
        const AnalyticsSession session([] { return 0.0f; }, {});
        FileAnalytics local;
        FlakySdk sdk;
        RemoteAnalytics analytics(session, local, sdk, {key});
        analytics.Track("early");
        // An event without a name is discarded and must not appear when the queue is sent.
        analytics.Track("");
        EXPECT_TRUE(sdk.reported.empty());
        analytics.Activate();
        sdk.failing = true;
        analytics.Track("failed");
        sdk.failing = false;
        // The event that failed is sent again ahead of this one, which keeps the order.
        analytics.Track("late");
        EXPECT_EQ(sdk.reported,
                  (key == "key" ? std::vector<std::string>{"early", "failed", "late"} : std::vector<std::string>{}));
        EXPECT_EQ(log.Contains("Event report failed: offline"), key == "key");
    }
}

TEST(LevelAnalytics, TimesOnlyTheLevelThatWasStarted) {
    Testing::RecordedAnalytics sink;
    float now = 1;
    LevelAnalytics levels(
        sink, 1, [&] { return now; }, [] { return 2 * 86400; });
    // The level number is 2 * 10 + 3 = 23.
    const Career::FighterDef enemy{.globalBoard = 2, .position = 3};
    levels.TrackStart(enemy);
    now = 8.5f;
    // 8.5 - 1 = 7.5 seconds are reported as 7. This result also ends the timing, so the next one,
    // with no start of its own, reports 0.
    levels.TrackResult({.playerWon = true}, enemy);
    levels.TrackResult({.finishType = Core::FinishType::KO}, enemy);
    EXPECT_THAT(sink.lines, ElementsAre(R"(level_start{"level":23,"days_since_reg":1})",
                                        R"(level_complete{"level":23,"days_since_reg":1,"time_spent":7})",
                                        R"(level_fail{"level":23,"days_since_reg":1,"time_spent":0,"reason":"ko"})"));
}

// Holds back the completion callback so that a test decides when, and how often, the SDK becomes
// ready.
struct SlowSocialSdk final : ISocialSdk {
    std::function<void(bool)> complete;
    std::vector<std::string> reported;

    bool IsConfigured() const override { return true; }
    void Initialize(std::function<void(bool)> onCompleted) override { complete = onCompleted; }
    void SetAutomaticEventLogging(bool) override {}
    void SetAdvertiserIdCollection(bool) override {}
    void ReportAppActivation() override { reported.push_back("activation"); }
    void LogPurchase(const SocialPurchase& purchase) override { reported.push_back(purchase.contentId); }
};

TEST(SocialEventsService, ReportsOnlyWhileReady) {
    SlowSocialSdk sdk;
    SocialEventsService social(sdk);
    social.Initialize();
    // Comes before the SDK is ready and is lost, not queued.
    social.LogPurchase({499, 2}, "USD", "early");
    sdk.complete(true);
    social.LogPurchase({499, 2}, "USD", "gems_320");
    social.Dispose();
    // A completion that arrives after Dispose must neither report an activation nor make the
    // service ready again.
    sdk.complete(true);
    social.OnPauseChanged(false);
    EXPECT_THAT(sdk.reported, ElementsAre("activation", "gems_320"));
}

} // namespace

} // namespace Kestrava::Services
