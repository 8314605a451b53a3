/*
 * Builds and starts the game, then passes the application's focus, pause and quit on to it. Awake
 * runs in a strict order: find the stage, load the save document, build the services from it,
 * restore progress, subscribe the listeners and open the session. The services share that one
 * document, which is filled from the live game just before each save. OnDestroy undoes the links
 * that reach outside the root.
 */
#include "shell/game_root.h"

#include "base/log.h"
#include "base/numeric.h"
#include "core/loc.h"
#include "core/save/balance_migration.h"
#include "core/sfx_level.h"
#include "meta/analytics/analytics_time.h"
#include "platform/scene/game_object.h"
#include "shell/game_analytics.h"
#include "shell/outside_services.h"
#include "shell/presence.h"
#include "shell/review_prompt.h"
#include "shell/transaction_saves.h"

namespace Kestrava::Core {
namespace {

GameRoot* liveRoot = nullptr;

// Looks only on the systems object itself. A missing component throws, which stops Awake before
// the save is loaded.
template <class Stage>
Stage* Require(const Engine::GameObject& systems, std::string_view name) {
    if (Stage* component = systems.GetComponent<Stage>())
        return component;
    throw MissingComponentError(fmt::format("GameSystems must contain {}.", name));
}

/// The number of the furthest fight that the career shows as won.
int HighestFightWon(const Career::CareerService& career) {
    // Walks down from the last cell to the first one won, or to 0 if there is none. If
    // ChampionPosition were 10, board 2 with position 4 won would give 2 * 10 + 4 = 24. The sum is
    // done in double so that it cannot overflow before the saturating cast.
    int position = GameConfig::CellsPerBoard;
    while (position > 0 && !career.Won(position))
        --position;
    return SaturatingCast<int>(static_cast<double>(career.GlobalBoard()) * GameConfig::ChampionPosition + position);
}

ReviewConfirmation LocalizedReviewConfirmation() {
    using Kestrava::Settings::Loc::T;
    return {T("rma_title"), T("rma_description"), T("rma_button_ok"), T("rma_button_cancel"),
            T("rma_button_remind_later")};
}

} // namespace

GameRoot::GameRoot(GameEnvironment environment)
    : _environment(std::move(environment)), _rng(_environment.seed), _save(_environment.preferences) {}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
GameRoot::~GameRoot() = default;

GameRoot* GameRoot::Instance() {
    return liveRoot;
}

Services::IAnalytics& GameRoot::Analytics() {
    return _outside->analytics;
}

bool GameRoot::GameplaySuspended() const {
    // The presence does not exist until BuildServices, and before that the game counts as not
    // suspended.
    return _presence && _presence->IsSuspended();
}

int GameRoot::CurrentFightNumber() {
    const int finished = _save.Data().counters.fightsTotal;
    const bool fighting = _game && Machine().CurrentPhase() == Fight::FightMachine::Phase::Fighting;
    // With 4 fights finished this gives 5 during a fight and 4 between fights. Before any fight is
    // finished it gives 1, never 0.
    return fighting ? SaturatingSum(finished, 1) : std::max(1, finished);
}

double GameRoot::MinutesSinceInstall() {
    return Services::AnalyticsTime::MinutesSinceRegistration(_save.Data().service.registeredUtc,
                                                             TimeUtil::UtcNowSeconds());
}

bool GameRoot::TryBuyOfflineCapUpgrade() {
    if (!Offline().TryBuyCapUpgrade(State()))
        return false;
    // The bank is worked out again under the new cap before the save. A refused purchase returns
    // earlier, with nothing tracked or saved.
    Offline().RecomputeCurrentBank();
    Analytics().Track("offline_cap_upgrade",
                      {{"level", Offline().CapUpgradeLevel()}, {"capHours", Offline().CapHours()}});
    _save.SaveNow("offline_cap_upgrade");
    return true;
}

void GameRoot::OpenWebAddress(std::string_view address) const {
    if (_environment.openWebAddress)
        _environment.openWebAddress(address);
}

void GameRoot::RequestStoreReview() {
    try {
        _environment.reviewPrompt.Ask(LocalizedReviewConfirmation());
    } catch (const std::exception& error) {
        // A failed prompt is logged and dropped, so it cannot interrupt the retention code that
        // asks for it.
        Log::Warning("[Review] The review prompt failed: {}", error.what());
    }
}

void GameRoot::Awake() {
    // Set before anything is built, so Instance() can return a root that is not ready. Callers
    // such as GameLoop check IsRunning as well.
    liveRoot = this;
    FindStage();
    OpenDocument();
    BuildServices();
    RestoreProgress();
    _presence->Arrive();
    Subscribe();
    BeginSession();
    _running = true;
}

void GameRoot::FindStage() {
    _fights = Require<IFightManager>(GetObject(), "FightManager");
    _fights->Initialize();
    _fighterFlow = Require<IFighterFlow>(GetObject(), "FighterFlowController");
    _fightPlayback = Require<IFightPlayback>(GetObject(), "FightPlaybackController");
}

void GameRoot::OpenDocument() {
    SaveData::ServiceBlock& service = _save.Load().service;
    // A negative stored count is treated as 0, so -3 becomes session 1, while 7 becomes 8.
    _sessionNumber = service.sessionCount = SaturatingSum(std::max(0, service.sessionCount), 1);
    // Must be set before BuildServices, which gives this time to the level reports and takes the
    // roll salt from it.
    if (service.registeredUtc <= 0)
        service.registeredUtc = TimeUtil::UtcNowSeconds();
}

void GameRoot::BuildServices() {
    SaveData& document = _save.Data();
    // Comes before the game composition, which takes its ads and analytics from here.
    _outside = std::make_unique<OutsideServices>(*this, _environment);
    const auto rollSalt = static_cast<std::int32_t>(document.service.registeredUtc);
    _game.emplace(
        _save, _outside->ads, _outside->analytics, _environment.store, _rng, _environment.rostersCsv,
        _environment.cardsCsv, [this] { return MinutesSinceInstall(); }, rollSalt);
    _shopBadges.emplace([this] { return CareerService().ChampionKilled(GameConfig::ShopAdRewards::BadgeArena); },
                        [this](Placement placement) { return Shop().AdRewardEverUsed(placement); });
    _settings.emplace(document, _environment.preferences, _rng);
    // The source reads this root's settings, so OnDestroy has to clear it.
    Settings::SfxLevel::SetSource([this] { return _settings->SfxVolume(); });
    _presence = std::make_unique<Presence>(*this);
    // Waits until the game exists, because the analytics providers read arena, power, cash and
    // gems from it.
    _outside->Start();
    Retention().RequestStoreReview = [this] { RequestStoreReview(); };
}

void GameRoot::RestoreProgress() {
    SaveData& document = _save.Data();
    if (_save.HasLoadedSave()) {
        // Migration changes the document before the game reads it, and the document is then marked
        // dirty so that the result gets written.
        BalanceMigration::Apply(document);
        _save.MarkDirty();
        _game->ReadFrom(document);
        Retention().RecordFightWin(HighestFightWon(CareerService()));
    } else {
        // A new game has nothing to migrate, so it is only stamped with the current balance
        // version.
        document.balanceVersion = GameConfig::BalanceVersion;
    }
    _game->BeginTelemetryBoard();
}

// The order is a promise: for any one event the game's rule runs first, then the save, then the analytics.
void GameRoot::Subscribe() {
    _saves += _save.OnBeforeSave.Subscribe([this](SaveData& document) {
        _game->WriteTo(document);
        _presence->NoteStillHere();
    });
    // A purchase is acknowledged to the store only once a save holds what it bought.
    _saves += _save.OnSaved.Subscribe([this] { Shop().AcknowledgeSavedPurchases(); });
    SubscribeTransactionSaves(*this, _saves);
    _analyticsEvents = std::make_unique<GameAnalytics>(*this, *_outside, _environment.store);
}

void GameRoot::BeginSession() {
    Scouting().TryCompleteExpiredScoutUpgrade();
    Retention().EnsureDailyQuests();
    // Runs after Subscribe, so purchases claimed here reach the save and analytics listeners.
    Shop().ClaimRedeliveredPurchases();
    Analytics().Track("session_start");
    Machine().Start();
    _fighterFlow->Initialize(*this);
    _fightPlayback->Initialize(*this);
    _save.SaveNow("session_start");
    Offline().HadSaveOnLoad = true;
}

void GameRoot::OnApplicationFocus(bool focused) {
    // Focus changes during the wake are ignored, since the presence may not be built yet.
    if (_running)
        focused ? _presence->Return() : _presence->Leave();
}

void GameRoot::OnApplicationPause(bool paused) {
    if (_running)
        _outside->social.OnPauseChanged(paused);
    OnApplicationFocus(!paused);
}

void GameRoot::OnApplicationQuit() {
    if (_running)
        _presence->Quit();
}

void GameRoot::OnDestroy() {
    // A root that never woke, or is no longer the live one, must not clear the shared state. The
    // null checks below cover a wake that stopped part way.
    if (liveRoot != this)
        return;
    if (_fights)
        _fights->Shutdown();
    if (_outside)
        _outside->Dispose();
    Settings::SfxLevel::SetSource({});
    liveRoot = nullptr;
}

} // namespace Kestrava::Core
