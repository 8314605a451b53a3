/*
 * Plays a short game without a screen on whatever input a fuzzer supplies. PlayBriefly builds a
 * BriefGame over the input's preferences and tables, plays two days and then loads the save that
 * the game left there. Each day collects what the absence brought, gives the commands of the
 * services, finishes two fights, checks the wallet, saves and moves the clock on. Broken rules end
 * in Require, which aborts the process.
 */
#include "fuzz/brief_game.h"

#include "base/assets.h"
#include "base/log.h"
#include "core/economy/display.h"
#include "core/loc.h"
#include "core/save/balance_migration.h"
#include "core/settings_service.h"
#include "core/string_tables.h"
#include "game/game_composition.h"
#include "support/meta_fakes.h"

#include <cmath>
#include <cstdlib>

namespace Kestrava::Fuzz {
namespace {

using namespace Core;

constexpr int FightsPerDay = 2;
constexpr double StepSeconds = 2;
// At two seconds a step, a fight gets 200 seconds of game time before it counts as stuck.
constexpr int MostStepsPerFight = 100;
/// One day in so many has a purchase: pricing a pack for absurd levels takes longer than all the rest.
constexpr int PurchaseOdds = 8;

// Works in builds where assert is compiled out, and the abort is what makes a fuzzer keep the
// input as a crash.
void Require(bool holds, const char* complaint) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", complaint);
        std::abort();
    }
}

struct NoAnalytics final : Services::IAnalytics {
    void Track(std::string_view, const Services::AnalyticsParameters&) override {}
    void Flush() override {}
};

/// Different inputs play differently, and each always the same.
std::int64_t SeedOf(const GameInput& input) {
    // Only the lengths count, so a mutation that keeps them keeps the random draws too, and the
    // effect of the changed bytes stands alone.
    return std::ssize(input.preferences.GetString(SaveService::DefaultKey, "")) + std::ssize(input.rosterCsv) +
           std::ssize(input.cardsCsv);
}

// Returns its argument so that the save can be loaded inside a member initializer, before the game
// is built on it.
SaveService& Loaded(SaveService& save) {
    save.Load();
    return save;
}

class BriefGame {
public:
    explicit BriefGame(GameInput& input)
        : _rng(SeedOf(input)), _save(input.preferences),
          _game(
              Loaded(_save), _ads, _analytics, _store, _rng, input.rosterCsv, input.cardsCsv, [] { return 0.0; }, 0,
              &_clock),
          _settings(_save.Data(), input.preferences, _rng) {
        // The migration comes before ReadFrom, so that the services read a document already
        // brought up to the current balance. A new game skips both and keeps its starting state.
        if (_save.HasLoadedSave()) {
            BalanceMigration::Apply(_save.Data());
            _game.ReadFrom(_save.Data());
        }
        _game.BeginTelemetryBoard();
        _game.Machine().Start();
        // The first bout is staged in full; staging them all would take most of the time.
        _game.Machine().SetFastBalanceResolution(true);
    }

    // The order matters across days: Leave stores the game and moves the clock on by a day, and
    // the next ComeBack then has that day's absence to reckon with.
    void PlayADay() {
        ComeBack();
        BuyUpgrades();
        Scout();
        ClaimRewards();
        GoShopping();
        for (int fight = 0; fight < FightsPerDay; ++fight)
            FinishAFight();
        ReadTheScreen();
        Leave();
    }

private:
    void ComeBack() {
        // Set whether or not a save was loaded, so that a new game goes through the offline
        // reckoning too.
        _game.Offline().HadSaveOnLoad = true;
        _game.Offline().ComputeOnLoad();
        // Uses the duration that ComputeOnLoad has just worked out, so it cannot move above that
        // call.
        _game.Ads().Tick(static_cast<float>(_game.Offline().Duration().elapsedSeconds));
        _game.CollectOfflineBank(true);
        _game.Scouting().TryCompleteExpiredScoutUpgrade();
    }

    // The answers are ignored here and in the other commands: a refusal is as good a case as a
    // purchase.
    void BuyUpgrades() {
        for (const SkillType skill : AllSkills)
            _game.State().TryBuySkill(skill);
        for (int line = 0; line < GameConfig::IncomeLineCount; ++line)
            _game.State().TryBuyIncome(line);
        _game.Offline().TryBuyCapUpgrade(_game.State());
    }

    void Scout() {
        // The scouting service is handed these callbacks to take payment and deliver cards, so the
        // money still passes through the wallet's own checks.
        const auto payCash = [this](double amount) { return _game.State().TrySpendCash(amount); };
        const auto payGems = [this](int amount) { return _game.State().TrySpendGems(amount, "fuzz"); };
        const auto addCard = [this](const std::string& id) { _game.AddCard(id); };
        Scouting::ScoutingService& scouting = _game.Scouting();
        scouting.OpenShowcase();
        // A negative answer, when no slot is affordable, becomes slot 0, so the purchase is tried
        // and its refusal is exercised as well.
        scouting.TryBuySlot(std::max(0, scouting.BestAffordableUpgradeSlot(_game.State().Cash())), payCash, addCard);
        scouting.TryInstantRefresh(payGems);
        scouting.CloseShowcase();
        for (const Rarity rarity : {Rarity::Rare, Rarity::Mythic})
            scouting.TryGuaranteedRoll(rarity, GameConfig::GearRareRollGems, payGems, addCard);
        scouting.ScoutUpgradeProgress01();
        // Skipping comes before starting: it concerns an upgrade left from the save or the day
        // before, while one started here stays under way for the next ComeBack to find.
        scouting.TrySkipScoutUpgrade(payGems);
        scouting.TryStartScoutUpgrade(payCash);
        scouting.TryConsumeScoutUpgradeToast();
        _game.Collection().EquipBest();
    }

    void ClaimRewards() {
        Retention::RetentionService& retention = _game.Retention();
        retention.ClaimCalendar();
        for (int quest = 0; quest < std::ssize(retention.DailyQuestIds()); ++quest)
            retention.TryClaimQuest(quest);
        // Tried after the single quests, when as many of them are claimed as can be.
        retention.TryClaimDailySetBonus();
        for (const Retention::AchievementDef* achievement : retention.ClaimableAchievements())
            retention.TryClaimAchievement(achievement->id);
    }

    void GoShopping() {
        Shop::ShopService& shop = _game.Shop();
        shop.ActivateStarterPack();
        shop.StarterPackRemainingSeconds();
        shop.UnlockMissedFighterPacksForPassedBoards(_game.Career().GlobalBoard());
        shop.TryShowRecoveryOfferAutomatically();
        _game.Ads().Request(Placement::IncomeX2, [] {});
        shop.RequestAdReward(Placement::ShopGemsReward);
        // Both packs are looked up even on days without a purchase, so that the lookups run on
        // each input.
        const std::string starterPack = shop.StarterPackSku();
        const std::string fighterPack = shop.LatestAvailableFighterPackSku();
        if (_rng.Next(PurchaseOdds) == 0) {
            const std::array skus{starterPack, fighterPack, _rng.Pick(Shop::ShopCatalog::Catalog()).sku};
            shop.Purchase(_rng.Pick(skus), {});
        }
    }

    void FinishAFight() {
        bool finished = false;
        // The handler writes to a local variable, so the subscription is held here and must not
        // outlive this function.
        const Subscription watch = _game.Machine().OnFightFinished.Subscribe([&](auto&&...) { finished = true; });
        for (int step = 0; step < MostStepsPerFight && !finished; ++step)
            _game.Tick(StepSeconds);
        Require(finished, "The fights have stopped.");
    }

    void ReadTheScreen() {
        const GameState& state = _game.State();
        // The sign alone would let an infinite sum of cash pass, hence the test for a finite one.
        // Gems are whole numbers, where an overflow would tend to show as a negative count.
        Require(std::isfinite(state.Cash()) && state.Cash() >= 0 && state.Gems() >= 0, "The wallet is spoilt.");
        // The texts are thrown away; formatting is done for the sake of the sanitizers, which
        // watch how it copes with extreme values.
        EconomyFormulas::FormatNumber(state.Cash());
        EconomyFormulas::FormatPreciseNumber(_game.Economy().PassiveRatePerSec());
        EconomyFormulas::FormatPower(state.Power());
        EconomyFormulas::FormatTimer(_game.Scouting().ShowcaseRemainingSec());
        EconomyFormulas::FormatTimer(_game.Ads().IncomeX2RemainingSec());
        EconomyFormulas::FormatCountdown(_game.Scouting().ScoutUpgradeRemainingSeconds());
        _game.Machine().Target().ShortName();
        _game.Machine().CurrentChance();
    }

    void Leave() {
        // The snapshot is taken before WriteTo fills the document, and the clock moves after the
        // save, so that the coming day counts as time away.
        _game.Offline().WriteSnapshot(_game.Economy().PassiveRatePerMinNoAd());
        _game.WriteTo(_save.Data());
        _save.SaveNow("fuzz");
        _clock.now += Testing::ManualClock::Day;
    }

    // Members are built in this order. The game is given the clock, the ads, the store, the
    // analytics, the generator and the save, so they stand above it; the settings read the
    // document that the game's initializer has loaded.
    Testing::ManualClock _clock;
    Testing::ScriptedAds _ads;
    Testing::ScriptedStore _store;
    NoAnalytics _analytics;
    Random _rng;
    SaveService _save;
    GameComposition _game;
    Settings::SettingsService _settings;
};

} // namespace

GameInput::GameInput() {
    // Read once per process, since a fuzzer calls this very often. The input holds mere views,
    // which stay valid because these strings are never destroyed before exit; whoever replaces a
    // view must keep its bytes alive while the game runs.
    static const std::string roster = ReadAsset("data/roster.csv");
    static const std::string cards = ReadAsset("data/cards.csv");
    rosterCsv = roster;
    cardsCsv = cards;
}

void PlayBriefly(GameInput& input) {
    static const Settings::StringTables texts = Settings::StringTables::FromAssets("en");
    const LogCapture silence;
    const Settings::Loc::Binding localization(texts, input.preferences);

    BriefGame game(input);
    game.PlayADay();
    game.PlayADay();

    // A fresh service reads what the last Leave stored in the same preferences.
    SaveService reloaded(input.preferences);
    Require(Loaded(reloaded).HasLoadedSave(), "The game rejects its own save.");
}

} // namespace Kestrava::Fuzz
