/*
 * Builds the ads, analytics, attribution and social services and connects them to the root through
 * small callbacks for delays, time and player figures. Start sets up ads first, and the rest
 * follows from its callback.
 */
#include "shell/outside_services.h"

#include "core/preferences.h"
#include "platform/scene/time.h"
#include "shell/game_root.h"

namespace Kestrava::Core {
namespace {

using namespace Services;

// The action is taken by value because the routine outlives the call that starts it.
Engine::Routine RunAfter(float realSeconds, std::function<void()> action) {
    co_await Engine::WaitRealSeconds(realSeconds);
    action();
}

MediationAdsService::Scheduler SchedulerOf(GameRoot& root) {
    return
        [&root](float delay, std::function<void()> action) { root.StartRoutine(RunAfter(delay, std::move(action))); };
}

std::function<float()> RealTimeOf(GameRoot& root) {
    return [&root] { return static_cast<float>(root.GetTime().RealNow()); };
}

// These are read when called, not when built, since the root's game does not exist yet at that
// point.
AnalyticsProviders ProvidersOf(GameRoot& root) {
    return {
        .arena = [&root] { return root.CareerService().ArenaIndex(); },
        .power = [&root] { return root.State().Power(); },
        .cash = [&root] { return root.State().Cash(); },
        .gems = [&root] { return root.State().Gems(); },
    };
}

RemoteAnalyticsActivator ActivatorOf(const GameEnvironment& environment) {
    return {
        .apiKey = environment.keys.remoteAnalytics,
        .hasSavedProfile = [&store = environment.preferences] { return store.HasKey(SaveService::DefaultKey); },
    };
}

} // namespace

// The root must have loaded its save already, because the registration time is read here.
OutsideServices::OutsideServices(GameRoot& root, const GameEnvironment& environment)
    : ads(environment.mediation, {environment.keys.rewardedAdUnit, environment.keys.interstitialAdUnit},
          SchedulerOf(root)),
      session(RealTimeOf(root), ProvidersOf(root)),
      analytics(session, localAnalytics, environment.remoteAnalytics, ActivatorOf(environment)),
      levels(analytics, root.Save().Data().service.registeredUtc, RealTimeOf(root), TimeUtil::UtcNowSeconds),
      attribution(environment.attribution, environment.mediation, environment.keys.attribution),
      social(environment.social) {}

void OutsideServices::Start() {
    ads.Initialize([this](bool analyticsAllowed) {
        analytics.Activate();
        attribution.InitializeAfterConsent();
        // Analytics and attribution start whatever the flag says; only social depends on it.
        if (analyticsAllowed)
            social.Initialize();
    });
}

void OutsideServices::Dispose() {
    social.Dispose();
    attribution.Dispose();
    ads.Dispose();
}

} // namespace Kestrava::Core
