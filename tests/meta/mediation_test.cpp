/*
 * Raises the events of a fake ad SDK by hand and checks what MediationAdsService and
 * AttributionService make of them. The fixture joins the parts: a show's answer goes into answers,
 * a requested delay and its retry are stored without any waiting, and lifecycle events pass
 * through AdLifecycleAnalytics into sink as text lines. The expected lists are exact, so an extra
 * answer, event or load fails a test just as a missing one does.
 */
#include "meta/ads/mediation_ads_service.h"
#include "meta/analytics/ad_lifecycle_analytics.h"
#include "meta/analytics/attribution_service.h"
#include "meta/analytics/sdk/attribution_sdk.h"
#include "support/meta_fakes.h"
#include <gmock/gmock.h>

namespace Kestrava::Services {

namespace {

using testing::ElementsAre;

// Reports a consent region with no answer given and drops the consent form's callback, so consent
// stays open for a whole test. A load is merely counted: the test itself must raise OnLoaded or
// OnLoadFailed.
struct FakeMediation final : IMediationSdk {
    int loads = 0;

    std::string Name() const override { return "fake"; }
    std::string CountryCode() const override { return "NO"; }
    void DeliverCallbacksOnMainThread() override {}
    void Start() override {}
    bool IsInConsentRegion() const override { return true; }
    std::optional<bool> ConsentAnswer() const override { return std::nullopt; }
    bool HasConsentForm() const override { return true; }
    void ShowConsentForm(std::function<void(bool)>) override {}
    void LoadRewarded(std::string_view) override { ++loads; }
    bool IsRewardedReady(std::string_view) const override { return true; }
    void ShowRewarded(std::string_view, std::string_view) override {}
};

struct Mediation : testing::Test {
    Mediation() {
        // analyticsAllowed is declared after ads, so the callback is handed over here in the body,
        // when every member already exists.
        ads.Initialize([this](bool allowed) { analyticsAllowed = allowed; });
    }

    void Show() {
        ads.Show(Core::Placement::IncomeX2, [this](bool rewarded) { answers.push_back(rewarded); });
    }

    FakeMediation sdk;
    std::vector<float> delays;
    std::vector<std::function<void()>> retries;
    MediationAdsService ads{sdk, {"rv", "int"}, [this](float delay, std::function<void()> retry) {
                                delays.push_back(delay);
                                retries.push_back(retry);
                            }};
    const MediationAd ad{.unitId = "rv"};
    std::optional<bool> analyticsAllowed;
    std::vector<bool> answers;
    Testing::RecordedAnalytics sink;
    Subscription onEvent = ads.OnLifecycleEvent.Subscribe(
        [this](const AdLifecycleEvent& event) { AdLifecycleAnalytics::Track(sink, event); });
};

TEST_F(Mediation, EachShowAnswersOnceWithOneOutcome) {
    Show();
    sdk.OnStarted.Raise(true);
    EXPECT_EQ(analyticsAllowed, false);
    Show();
    sdk.OnDisplayed.Raise(ad);
    // Another unit's ad must not end the show that is running, or the reward raised next would
    // come too late to count.
    sdk.OnHidden.Raise({.unitId = "another"});
    sdk.OnRewardReceived.Raise(ad);
    sdk.OnHidden.Raise(ad);
    Show();
    // Hidden without a reward before it counts as canceled, and the late reward neither changes
    // that answer nor adds a second one.
    sdk.OnHidden.Raise(ad);
    sdk.OnRewardReceived.Raise(ad);
    Show();
    sdk.OnDisplayFailed.Raise({.unitId = "rv", .errorCode = "NoFill"});

    EXPECT_THAT(answers, ElementsAre(false, true, false, false));
    EXPECT_THAT(sink.lines,
                ElementsAre(R"(rv_not_started{"placement":"IncomeX2"})", R"(rv_started{"placement":"IncomeX2"})",
                            R"(rv_complete{"placement":"IncomeX2"})", R"(rv_canceled{"placement":"IncomeX2"})",
                            R"(rv_failed{"placement":"IncomeX2","error_code":"NoFill"})"));
    // The count fits one load at the start and one after each of the three later shows; the show
    // before the start adds none.
    EXPECT_EQ(sdk.loads, 4);
}

TEST_F(Mediation, LoadsBackOffAndOnlyTheLatestRetryRuns) {
    sdk.OnStarted.Raise(true);
    for (int failure = 0; failure < 7; ++failure) {
        sdk.OnLoadFailed.Raise(ad);
    }
    // Of the seven stored retries just the last one loads, which with the load at the start makes
    // 2. The fake's load raises no event, so no retry is appended to the vector while it is
    // walked.
    for (const auto& retry : retries) {
        retry();
    }
    // A successful load sets the delay back, so the eighth failure asks for 2 again instead of 64.
    // Its retry then loads nothing, because the service is disposed before it runs.
    sdk.OnLoaded.Raise(ad);
    sdk.OnLoadFailed.Raise(ad);
    ads.Dispose();
    retries.back()();
    EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
    EXPECT_EQ(sdk.loads, 2);
}

struct FakeAttribution final : IAttributionSdk {
    std::vector<std::string> impressions;

    void SetDebugLogging(bool) override {}
    void Initialize(std::string_view, std::string_view) override {}
    void CollectConsentString(bool) override {}
    void StartObservingPurchases(const PurchaseObservation&) override {}
    void StopObservingPurchases() override {}
    void Start() override {}
    void LogAdRevenue(const AttributedAdRevenue& paid) override {
        impressions.push_back(AnalyticsJson::SerializePayload(paid.parameters));
    }
};

TEST_F(Mediation, AttributionGetsKnownRevenueOfAnyFormatUntilDisposed) {
    FakeAttribution attributionSdk;
    AttributionService attribution(attributionSdk, sdk, "key");
    attribution.InitializeAfterConsent();
    // Repeating the call must not listen twice, or the one banner payment would be recorded as two
    // impressions.
    attribution.InitializeAfterConsent();
    const MediationAd banner{MediationAdKind::Banner, "b", MediationAdInfo{.revenue = 0.01}};
    sdk.OnRevenuePaid.Raise(banner);
    // A negative revenue stands for an unknown amount and is not passed on.
    sdk.OnRevenuePaid.Raise({.info = MediationAdInfo{.revenue = -1}});
    attribution.Dispose();
    sdk.OnRevenuePaid.Raise(banner);
    EXPECT_THAT(
        attributionSdk.impressions,
        ElementsAre(
            R"({"ad_unit":"b","ad_type":"banner","placement":"","network_placement":"","revenue_precision":"","country":"NO"})"));
    EXPECT_TRUE(sink.lines.empty());
}

} // namespace

} // namespace Kestrava::Services
