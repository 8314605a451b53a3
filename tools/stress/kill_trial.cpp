#include "base/temp_folder.h"
#include "meta/shop/offer_analytics_context.h"
#include "playtest/played_game.h"
#include "stress/child_process.h"
#include "stress/trial.h"
#include "stress/trials.h"

#include <thread>

namespace Kestrava::Stress {
namespace {

using Playtest::PlayedGame;
using Seconds = std::chrono::duration<double>;

constexpr Seconds LongestLife{0.04};
constexpr int StartKillOdds = 5; ///< One kill in so many comes while the game starts.
constexpr int AbsenceOdds = 4;
constexpr int StoreOdds = 4; ///< One purchase in so many is of gems, in the store's dialog.
constexpr std::string_view GemsSku = "gems_100";
constexpr int GemsBought = 100;
constexpr double AbsenceSeconds = 1800;
/// The clock counts whole seconds, so a restart may find this much time unpaid.
constexpr double SlackSeconds = 2;

/// What the player has at one moment.
struct Holdings {
    enum class Moment { Loaded, Passing, Acknowledged };

    Moment moment;
    int levels;
    int gems;
    double worth; ///< The cash, and the offline bank while it waits.
    double incomePerSecond;
    std::int64_t utc;
};

Holdings HoldingsOf(Core::GameRoot& root, Holdings::Moment moment) {
    const double waiting = root.Offline().Collected() ? 0 : root.Offline().Bank();
    return {moment,
            root.State().TotalSkillLevels(),
            root.State().Gems(),
            root.State().Cash() + waiting,
            root.Economy().PassiveRatePerSec(),
            Core::TimeUtil::UtcNowSeconds()};
}

/// The child's side: buys without end, and tells of every state that may reach the disk.
class Buyer {
public:
    Buyer(const Playtest::PlayOptions& options, ChildProcess::Sender send)
        : _game(options), _root(_game.Root()), _rng(options.seed), _send(send) {}

    [[noreturn]] void Run() {
        Tell(Holdings::Moment::Loaded);
        for (;;) {
            if (_rng.Next(AbsenceOdds) == 0)
                _game.StayAway(AbsenceSeconds);
            Tell(Holdings::Moment::Passing);
            _root.CollectOfflineBank(false);
            if (_rng.Next(StoreOdds) == 0)
                BuyGems();
            else
                Buy(_rng.Pick(Core::AllSkills));
        }
    }

private:
    void Tell(Holdings::Moment moment) { _send(HoldingsOf(_root, moment)); }

    void Buy(Core::SkillType skill) {
        const double cost = _root.State().GetSkillCost(skill);
        // Enough to pay twice, so that paying twice would show.
        _root.State().AddCash(std::max(0.0, 2 * cost - _root.State().Cash()));
        Holdings bought = HoldingsOf(_root, Holdings::Moment::Passing);
        ++bought.levels;
        bought.worth -= cost;
        _send(bought);
        Require(_root.State().TryBuySkill(skill), "The purchase was refused.");
        // The purchase counts once its save is on the disk, which the writer reaches a little later.
        _root.Save().FinishWrites();
        Tell(Holdings::Moment::Acknowledged);
        _game.Host().Step();
    }

    /// The store keeps the purchase from the moment it completes, so the gems may come back at a restart from then on.
    void BuyGems() {
        Holdings bought = HoldingsOf(_root, Holdings::Moment::Passing);
        bought.gems += GemsBought;
        bool paid = false;
        _root.Shop().Purchase(GemsSku, Shop::OfferAnalyticsContext::Button("shop"),
                              [&](bool success) { paid = success; });
        _send(bought);
        _game.Press(_game.Reach("store-confirm"), 0);
        Require(paid, "The store refused the purchase.");
        _root.Save().FinishWrites();
        Tell(Holdings::Moment::Acknowledged);
        _game.Host().Step();
    }

    PlayedGame _game;
    Core::GameRoot& _root;
    Random _rng;
    ChildProcess::Sender _send;
};

/// The parent's side: knows the states from the last acknowledged one on, which are all that a restart may load.
class Auditor {
public:
    void Hear(const Holdings& holdings) {
        if (holdings.moment == Holdings::Moment::Loaded)
            CheckRestart(holdings);
        if (holdings.moment != Holdings::Moment::Passing)
            _possible.clear();
        _possible.push_back(holdings);
        purchases += holdings.moment == Holdings::Moment::Acknowledged;
    }

    std::int64_t Utc() const { return _possible.empty() ? StartUtc : _possible.back().utc; }

    int purchases = 0;
    int keptUnacknowledged = 0; ///< Kills between a save and its acknowledgement.

private:
    void CheckRestart(const Holdings& loaded) {
        if (_possible.empty())
            return;
        const auto matches = [&](const Holdings& told) {
            const double slack = SlackSeconds * told.incomePerSecond + 1e-9 * told.worth;
            return told.levels == loaded.levels && told.gems == loaded.gems &&
                   std::abs(told.worth - loaded.worth) <= slack;
        };
        const Holdings& sure = _possible.front();
        Require(
            std::ranges::any_of(_possible, matches),
            "A restart has {} levels and {} gems and is worth {}; last acknowledged were {} levels, {} gems and {}.",
            loaded.levels, loaded.gems, loaded.worth, sure.levels, sure.gems, sure.worth);
        keptUnacknowledged += loaded.levels > sure.levels || loaded.gems > sure.gems;
    }

    std::vector<Holdings> _possible;
};

class Killer {
public:
    explicit Killer(std::int64_t seed) : _rng(seed) {}

    void KillWhileBuying() {
        const auto began = std::chrono::steady_clock::now();
        ChildProcess game = StartGame();
        const std::optional<Holdings> loaded = game.Receive<Holdings>();
        Require(loaded.has_value(), "The game does not start.");
        _startTime = std::chrono::steady_clock::now() - began;
        auditor.Hear(*loaded);
        KillWithin(game, LongestLife);
    }

    void KillAtRandom() {
        if (_rng.Next(StartKillOdds) != 0)
            return KillWhileBuying();
        ChildProcess game = StartGame();
        KillWithin(game, _startTime);
    }

    Auditor auditor;
    int killsInsideAWrite = 0;

private:
    ChildProcess StartGame() {
        const Playtest::PlayOptions options{.dataPath = _folder.Path(), .seed = _rng.Next(), .startUtc = auditor.Utc()};
        return ChildProcess([&](ChildProcess::Sender send) { Buyer(options, send).Run(); });
    }

    void KillWithin(ChildProcess& game, Seconds longest) {
        std::this_thread::sleep_for(longest * _rng.NextDouble());
        Require(game.Kill(), "The game ended by itself.");
        while (const std::optional<Holdings> holdings = game.Receive<Holdings>())
            auditor.Hear(*holdings);
        killsInsideAWrite += std::filesystem::exists(_folder / "preferences.json.tmp");
    }

    TempFolder _folder;
    Random _rng;
    Seconds _startTime{};
};

} // namespace

std::string KillTrial(int kills, std::int64_t seed) {
    Killer killer(seed);
    for (int kill = 0; kill < kills; ++kill)
        killer.KillAtRandom();
    killer.KillWhileBuying(); // Its start audits the last kill.
    return fmt::format("{} kills over {} purchases: {} inside a write, {} between a save and its acknowledgement",
                       kills, killer.auditor.purchases, killer.killsInsideAWrite, killer.auditor.keptUnacknowledged);
}

} // namespace Kestrava::Stress
