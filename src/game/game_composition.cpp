/*
 * Builds the services of one game world and connects them, so that they need not know each other.
 * Connections take two forms: provider functions, through which a service pulls a current value
 * from another, and event subscriptions kept in _rules, which push a change onwards. The
 * constructor sets the providers first, then subscribes the rules. Loading, saving and ticking go
 * through the services in a fixed order, and some of them work directly on the shared save
 * document instead of taking part in ReadFrom and WriteTo.
 */
#include "game/game_composition.h"

#include "core/economy_formulas.h"
#include "meta/shop/pack_recommendations.h"

namespace Kestrava::Core {

// Members are built in the order the header declares them, not in the order of this list, so a
// service must be declared after those it is handed. The machine, scouting and retention share one
// `rng`: an extra draw in one changes what the others draw next.
GameComposition::GameComposition(ISaveService& save, Services::IAdsService& ads, Services::IAnalytics& analytics,
                                 Shop::IStoreAdapter& store, Random& rng, std::string_view rostersCsv,
                                 std::string_view cardsCsv, std::function<double()> minutesSinceInstall, int rollSalt,
                                 const IGameClock* clock)
    : _save(save), _document(save.Data()), _clock(clock ? *clock : _systemClock, _document), _cards(cardsCsv),
      _rosters(rostersCsv), _career(_rosters), _machine(_state, _career, rng, rollSalt), _economy(_state),
      _scouting(_cards, rng, _clock), _collection(_cards), _offline(_document, _clock), _ads(ads, _document, _clock),
      _retention(_document, _state, rng, _clock), _shop(_document, _state, store, _clock),
      _telemetry(
          analytics, [this] { return CaptureEconomySnapshot(); }, [this] { return _clock.UtcNowSeconds(); },
          std::move(minutesSinceInstall)) {
    _scouting.ConfigurePacing(_state, _collection);
    WireEconomyProviders();
    WireMetaProviders();
    WireUpgradeAndCardRules();
    // Follows the wiring because the notifications it sends can lead services to read through
    // their providers.
    RefreshCornerBonuses();
    WireFightRules();
}

void GameComposition::ReadFrom(const SaveData& document) {
    _state.ReadFrom(document);
    _career.ReadFrom(document);
    // Before scouting, which drops offers of cards that the collection holds at full stars.
    _collection.ReadFrom(document);
    _scouting.ReadFrom(document);
    _machine.ReadFrom(document);
}

void GameComposition::WriteTo(SaveData& document) const {
    // Stamps the document with the balance version of the running game, whatever version it was
    // loaded with.
    document.balanceVersion = GameConfig::BalanceVersion;
    _state.WriteTo(document);
    _career.WriteTo(document);
    _machine.WriteTo(document);
    _scouting.WriteTo(document);
    _collection.WriteTo(document);
}

void GameComposition::Tick(double step) {
    const auto timerStep = static_cast<float>(step);
    // Passive income is ticked before the ads, so it sees the boost as it stood at the start of
    // the step. Telemetry is ticked after them and is given the state that the step leaves behind.
    _economy.TickPassive(step);
    _scouting.Tick(timerStep);
    _ads.Tick(timerStep);
    _telemetry.Tick(step, _ads.IncomeX2Active());
    _machine.Tick(timerStep);
}

void GameComposition::AddCard(const std::string& personId) {
    _collection.AddCard(personId);
    // The achievement provider reads the owned count and rarities from the collection, so the
    // notice has to follow the insertion.
    _retention.NotifyRuntimeAchievementsChanged();
}

double GameComposition::CollectOfflineBank(bool x2) {
    // Read before the bank is collected, so that telemetry gets the time away that this payment
    // stands for.
    const OfflineFlow::OfflineDuration away = _offline.Duration();
    const double amount = _offline.Collect(x2);
    // An empty bank pays nothing and also leaves telemetry and the quest alone.
    if (amount <= 0) {
        return 0;
    }
    _state.AddCash(amount);
    _telemetry.RecordOfflineCollected(away.elapsedSeconds, away.bankedSeconds, away.IsCapped(), x2, amount);
    _retention.Progress(Retention::QuestIds::OfflineBank, 1);
    return amount;
}

void GameComposition::BeginTelemetryBoard() {
    const int board = _career.GlobalBoard();
    // The champion is measured at position FightersPerArena with the career's own board scale,
    // while the expected power depends on the board number alone.
    const double championPower =
        EconomyFormulas::BoardEnemyPower(board, GameConfig::FightersPerArena, _career.BoardPowerScale());
    _telemetry.BeginBoard(board, _career.ArenaIndex(), _career.BoardInArena(), championPower,
                          EconomyFormulas::ExpectedPower(board));
}

// Telemetry calls this through the function it got in the constructor, so the values are those of
// the moment it asks. Levels and bonuses are copied into the snapshot and do not follow later
// changes.
Services::BalanceEconomySnapshot GameComposition::CaptureEconomySnapshot() const {
    const IncomeLevels incomeLevels = _state.IncomeLevelsSnapshot();
    const SkillValues cornerBonuses = _collection.RoleBonuses();
    return {
        .power = _state.Power(),
        .cash = _state.Cash(),
        .gems = _state.Gems(),
        .passivePerSec = _economy.PassiveRatePerSec(),
        .incomeLevels = {incomeLevels.begin(), incomeLevels.end()},
        .totalSkillLevels = _state.TotalSkillLevels(),
        .cornerBonuses = {cornerBonuses.begin(), cornerBonuses.end()},
        .scoutLevel = _scouting.ScoutLevel(),
    };
}

void GameComposition::RefreshCornerBonuses() {
    _state.NotifyPowerChanged();
    _machine.NotifyPowerChanged();
    // Keeps the highest multiplier reached: after 1.4, a drop to 1.2 leaves 1.4 in the document.
    // It is updated before the achievements are told to look again.
    _document.counters.maxCardMultiplier = std::max(_document.counters.maxCardMultiplier, _collection.CardMultiplier());
    _retention.NotifyRuntimeAchievementsChanged();
}

// Each lambda reads its source when called, so a change of board, manager or boost needs no push
// to the economy. The lambdas hold `this`, which is one reason why the composition cannot be
// copied.
void GameComposition::WireEconomyProviders() {
    _state.RoleTrainerBonusProvider = [this](SkillType skill) { return _collection.RoleBonus(skill); };
    _economy.BoardProvider = _scouting.GlobalBoardProvider = [this] { return _career.GlobalBoard(); };
    _economy.ManagerBonusProvider = [this] { return _collection.ManagerBonus(); };
    _economy.PermIncomeTierProvider = [this] { return _shop.PermIncomeTier(); };
    _economy.AdX2ActiveProvider = [this] { return _ads.IncomeX2Active(); };
    _machine.RewardProvider = [this](int position) { return _economy.FightReward(position); };

    // Scouting, the collection and retention share this one function, so amounts they scale by
    // income rest on the same figure.
    const auto referenceIncome = [this] { return _economy.EconomyReferenceIncomePerMin(); };
    _scouting.FullIncomePerMinProvider = referenceIncome;
    _collection.FullIncomePerMinProvider = referenceIncome;
    _retention.FullIncomePerMinProvider = referenceIncome;
}

void GameComposition::WireMetaProviders() {
    _collection.SkillLevelsProvider = [this] { return _state.SkillLevelsSnapshot(); };
    _collection.AddCash = [this](double amount) { _state.AddCash(amount); };
    // Both sources of cards go through the composition's AddCard instead of the collection's, or
    // the achievements would not hear of the new card.
    _retention.AddCard = _shop.AddCard = [this](const std::string& personId) { AddCard(personId); };
    _retention.AchievementRuntimeProvider = [this] {
        return Retention::AchievementRuntime{_collection.OwnedCount(), _collection.OwnedRarityMask(),
                                             _scouting.ScoutLevel(), _collection.CardMultiplier(),
                                             _collection.ManagerBonus()};
    };

    _shop.ConfigureAds(_ads);
    _shop.StarterPackRecommendationProvider = [this] {
        return Shop::StarterPackRecommendation::Select(_state, _collection);
    };
    _shop.FighterPackRecommendationProvider = [this] {
        return Shop::FighterPackRecommendation::Select(_state, _collection, _shop);
    };
    // The shop owns the entitlement; the offline bank and the ads gate ask for it each time, so a
    // purchase takes effect without a restart.
    _offline.NoAdsPlusProvider = _ads.NoAdsPlusProvider = [this] { return _shop.NoAdsPlus(); };
}

// Skill and income purchases both move the Upgrades quest by 1 per purchase event. They reach
// scouting through separate calls.
void GameComposition::WireUpgradeAndCardRules() {
    _rules += _state.OnSkillPurchased.Subscribe([this](const SkillPurchase& purchase) {
        _scouting.RecordSkillPurchase(purchase);
        _retention.Progress(Retention::QuestIds::Upgrades, 1);
    });
    _rules += _state.OnIncomePurchased.Subscribe([this](const IncomePurchase& purchase) {
        _scouting.RecordIncomePurchase(purchase);
        _retention.Progress(Retention::QuestIds::Upgrades, 1);
    });
    _rules += _scouting.OnScoutLevelChanged.Subscribe([this] { _retention.NotifyRuntimeAchievementsChanged(); });
    _rules += _scouting.OnCardBought.Subscribe([this] { _retention.Progress(Retention::QuestIds::Card, 1); });
    // Equipping a card and changing its stars can both alter the role bonuses that feed into
    // power, hence the same refresh for each.
    _rules += _collection.OnCardEquipped.Subscribe([this] { RefreshCornerBonuses(); });
    _rules += _collection.OnStarsChanged.Subscribe([this] { RefreshCornerBonuses(); });
}

} // namespace Kestrava::Core
