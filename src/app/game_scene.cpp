#include "app/game_scene.h"

#include "app/stage_setup.h"
#include "app/stand_ins/ads_stand_in.h"
#include "app/stand_ins/reporting_stand_ins.h"
#include "app/stand_ins/review_stand_in.h"
#include "app/stand_ins/store_stand_in.h"
#include "base/assets.h"
#include "platform/scene/scene.h"
#include "presentation/looks/arena/arena.h"
#include "shell/game_loop.h"
#include "shell/scene_time_scale.h"
#include "ui/home/home_screen_bootstrap.h"
#include "ui/overlays/canvas/game_ui_bootstrap.h"
#include "ui/overlays/loading/loading_screen_bootstrap.h"

namespace Kestrava::App {
namespace {

using namespace Engine;

Core::ServiceKeys BuildSettings() {
    namespace Config = Core::GameConfig;
    // The values are matched to the fields by position, and all four are strings, so the compiler
    // would not notice two of them swapped.
    return {std::string(Config::MediationRewardedAdUnitId), std::string(Config::MediationInterstitialAdUnitId),
            std::string(Config::RemoteAnalyticsApiKey), std::string(Config::Attribution::DevKey)};
}

/// The outside services of a desktop build.
struct StandIns final : Component {
    StandIns(StandInDialogs& dialogs, Desktop& desktop)
        : store(dialogs, desktop.folder.PathOf("store.json")), ads(dialogs), review(dialogs, desktop.journal),
          analytics(desktop.journal), attribution(desktop.journal), social(desktop.journal) {}

    StoreStandIn store;
    AdsStandIn ads;
    ReviewStandIn review;
    AnalyticsStandIn analytics;
    AttributionStandIn attribution;
    SocialStandIn social;
    /// Analytics give way to a save that finds no room.
    Subscription journalGivesWay;
};

Core::GameEnvironment EnvironmentOf(StandIns& standIns, Desktop& desktop, std::int64_t seed) {
    return {
        .preferences = desktop.preferences,
        .store = standIns.store,
        .mediation = standIns.ads,
        .remoteAnalytics = standIns.analytics,
        .attribution = standIns.attribution,
        .social = standIns.social,
        .reviewPrompt = standIns.review,
        .keys = BuildSettings(),
        .rostersCsv = ReadAsset("data/roster.csv"),
        .cardsCsv = ReadAsset("data/cards.csv"),
        .seed = seed,
        .version = KESTRAVA_VERSION,
        .openWebAddress = desktop.openWebAddress,
    };
}

Core::GameRoot& AddSystems(Scene& scene, Core::GameEnvironment environment) {
    GameObject& systems = scene.CreateObject("GameSystems");
    // Inactive while its components are added, and activated only when the loop, the stage and the
    // root are all in place.
    systems.SetActive(false);
    systems.AddComponent<Core::GameLoop>();
    auto& flow = AddStage(systems);
    auto& root = systems.AddComponent<Core::GameRoot>(std::move(environment));
    systems.SetActive(true);
    // Comes after the root and the stage, because it needs the career service of one and the
    // OpponentChanged event of the other.
    ArenaEnvironment::CreateArena(scene).Follow(root.CareerService(), flow.OpponentChanged);
    return root;
}

} // namespace

Core::GameRoot& BuildGameScene(Scene& scene, Desktop& desktop, std::int64_t seed) {
    scene.System<Core::SceneTimeScale>();
    GameObject& standInsObject = scene.CreateObject("StandIns");
    // The dialogs are added first, as the argument is evaluated before the call: StandIns takes
    // them in its constructor.
    auto& standIns = standInsObject.AddComponent<StandIns>(standInsObject.AddComponent<StandInDialogs>(), desktop);
    Core::GameRoot& root = AddSystems(scene, EnvironmentOf(standIns, desktop, seed));
    // Saving may already be failing before anyone has subscribed, so the present state is checked
    // once and the subscription covers later failures.
    if (root.Save().Failing())
        desktop.journal.GiveWay();
    // The subscription is kept in the StandIns component, and its callback refers to the desktop,
    // which therefore has to outlive the scene.
    standIns.journalGivesWay = root.Save().OnSaveFailed.Subscribe([&desktop] { desktop.journal.GiveWay(); });
    UI::Loading::LoadingScreenBootstrap::OnSceneLoaded(scene);
    UI::GameUIBootstrap::OnSceneLoaded(scene);
    UI::Home::HomeScreenBootstrap::OnSceneLoaded(scene);
    return root;
}

} // namespace Kestrava::App
