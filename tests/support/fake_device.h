#pragma once

#include "base/assets.h"
#include "base/errors.h"
#include "meta/ads/mediation_sdk.h"
#include "meta/analytics/sdk/attribution_sdk.h"
#include "meta/analytics/sdk/remote_analytics_sdk.h"
#include "meta/analytics/sdk/social_sdk.h"
#include "platform/scene/scene.h"
#include "shell/game_root.h"
#include "shell/review_prompt.h"

// What a GameRoot needs around it in order to run in a test.
namespace Kestrava::Core {

/// A whole phone that writes down, in one list, each save and each analytics event.
struct Device : MemoryPreferences,
                Services::IMediationSdk,
                Services::IRemoteAnalyticsSdk,
                Services::IAttributionSdk,
                Services::ISocialSdk,
                IReviewPrompt {
    std::vector<std::string> trail;
    /// Each write fails, as on a full disk.
    bool refusingWrites = false;
    /// Writes begun from now on end only when the test ends them, or waits for them, as on a slow disk.
    bool holdingWrites = false;
    std::uint64_t flushesBegun = 0;

    GameEnvironment Environment(Shop::IStoreAdapter& store) {
        const ServiceKeys keys{"0000000000000001", "0000000000000002", "key", "key"};
        return {*this,
                store,
                *this,
                *this,
                *this,
                *this,
                *this,
                keys,
                ReadAsset("data/roster.csv"),
                ReadAsset("data/cards.csv")};
    }

    void Flush() override {
        trail.push_back("save");
        if (refusingWrites)
            throw IoError("disk full");
    }
    std::uint64_t BeginFlush() override {
        if (!holdingWrites)
            EndWrites(flushesBegun + 1);
        return ++flushesBegun;
    }
    /// Ends the writes up to flush `number` with one write, as the disk's writer does.
    void EndWrites(std::uint64_t number) {
        FlushOutcome outcome{number, {}};
        try {
            Flush();
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
        _ended.push_back(std::move(outcome));
        _endedUpTo = number;
    }
    std::vector<FlushOutcome> TakeFlushOutcomes() override { return std::exchange(_ended, {}); }
    void WaitForFlushes() override {
        if (_endedUpTo < flushesBegun)
            EndWrites(flushesBegun);
    }

    void ReportEvent(std::string_view name, std::string_view) override { trail.emplace_back(name); }
    void Ask(const ReviewConfirmation&) override { throw Error("no store"); }

    std::string Name() const override { return "test"; }
    std::string CountryCode() const override { return {}; }
    void DeliverCallbacksOnMainThread() override {}

    bool IsInConsentRegion() const override { return false; }
    std::optional<bool> ConsentAnswer() const override { return {}; }
    bool HasConsentForm() const override { return false; }
    void ShowConsentForm(std::function<void(bool)>) override {}
    void LoadRewarded(std::string_view) override {}
    bool IsRewardedReady(std::string_view) const override { return true; }
    void ShowRewarded(std::string_view, std::string_view) override {}
    void Activate(const Services::RemoteAnalyticsConfig&) override {}
    void SendEventsBuffer() override {}
    void SetDebugLogging(bool) override {}
    void Initialize(std::string_view, std::string_view) override {}
    void CollectConsentString(bool) override {}
    void StartObservingPurchases(const Services::PurchaseObservation&) override {}
    void StopObservingPurchases() override {}
    void Start() override {}
    void LogAdRevenue(const Services::AttributedAdRevenue&) override {}
    bool IsConfigured() const override { return true; }
    void Initialize(std::function<void(bool)>) override {}
    void SetAutomaticEventLogging(bool) override {}
    void SetAdvertiserIdCollection(bool) override {}
    void ReportAppActivation() override {}
    void LogPurchase(const Services::SocialPurchase&) override {}

private:
    std::vector<FlushOutcome> _ended;
    std::uint64_t _endedUpTo = 0;
};

struct Manager : Engine::Component, IFightManager {
    void Initialize() override {}
    void Shutdown() override {}
};

/// Shows nothing, and so leaves the fight machine on its own timer.
struct EmptyStage : Engine::Component, IFighterFlow, IFightPlayback {
    void Initialize(GameRoot&) override {}
};

/// Wakes a game that has no stage. Destroy its object before what the environment refers to.
inline GameRoot& StartStagelessGame(Engine::Scene& scene, GameEnvironment environment) {
    Engine::GameObject& systems = scene.CreateObject("GameSystems");
    systems.SetActive(false);
    systems.AddComponent<Manager>();
    systems.AddComponent<EmptyStage>();
    GameRoot& game = systems.AddComponent<GameRoot>(std::move(environment));
    systems.SetActive(true);
    return game;
}

} // namespace Kestrava::Core
