/*
 * Replaces some actions of a planned fight with paired interactions, leaving damage totals, sides
 * and results as they were. Variation walks the list once from the front: a run of similar hits
 * may become one combo, and a finish may become another finish of its kind. Every replacement goes
 * through Pick, which checks the move's profile and its duration, and whatever finds no match is
 * kept unchanged. All draws come from one random stream in list order, so an added or moved draw
 * changes the choices after it.
 */
#include "presentation/playback/planning/fight_action_variety_planner.h"

#include "base/random.h"
#include "core/config/bout.h"
#include "presentation/fighter/paired/data/fighter_paired_interaction_profile.h"

#include <cmath>

namespace Varkos::Fighter {
namespace {

namespace Config = Kestrava::Core::GameConfig;

using enum FighterInteractionId;
using Candidates = std::span<const FighterInteractionId>;

// Candidates for a run of hits and for a knockout are kept apart; the leg strikes of both share
// KickCombo.
constexpr FighterInteractionId HandCombos[] = {Grab3PunchCombo, Grab3KneesToRibs, ClinchKneeStrike};
constexpr FighterInteractionId HandFinishers[] = {JumpingDownwardElbow, Grab3PunchCombo, ClinchKneeStrike,
                                                  Grab3KneesToRibs};
constexpr FighterInteractionId KickCombo[] = {KickCombo01};

struct Odds {
    double base;
    double strikingWeight;
};

constexpr Odds FinisherOdds{Config::FightScriptKoComboBaseChance, Config::FightScriptKoComboStatWeight};
constexpr Odds SeriesOdds{Config::FightScriptStandingComboBaseChance, Config::FightScriptStandingComboStatWeight};
constexpr double HighestChance = Config::FightScriptComboChanceMax;
constexpr std::size_t LongestSeries = 3;
/// Keeps these draws apart from those that chose the strikes from the same seed.
constexpr int SeedSalt = 0x51ed270b;

double ComboChance(const Fight::FightStatProfile& profile, Odds odds) {
    // Striking of 60 against a norm of 50 gives a lean of 0.2; with a weight of 0.5 that adds 0.1
    // to the base. A weaker striker gets a negative lean, and a norm of zero leaves the base
    // alone.
    const double lean = profile.Norm() > 0 ? profile.striking / profile.Norm() - 1 : 0;
    return std::clamp(odds.base + lean * odds.strikingWeight, 0.0, HighestChance);
}

/// The plain hits at the front of a list that one fighter lands with one kind of limb.
std::span<const FightAction> LeadingSeries(std::span<const FightAction> actions) {
    // Reads the front, so the list must not be empty; Run sees to that. If the front is itself no
    // plain hit, the series comes out empty.
    const auto belongs = [&first = actions.front()](const FightAction& action) {
        return action.IsStrike(FightResult::Hit) && !action.IsTerminal() && action.Side() == first.Side() &&
               action.IsLegStrike() == first.IsLegStrike();
    };
    actions = actions.first(std::min(actions.size(), LongestSeries));
    return {actions.begin(), std::ranges::find_if_not(actions, belongs)};
}

class Variation {
public:
    // Holds a reference to the plan, which must outlive this object.
    explicit Variation(const FightActionVarietyPlanner& plan) : _plan(plan), _random(plan.seed ^ SeedSalt) {}

    FightActions Run(std::span<const FightAction> actions) {
        FightActions varied;
        while (!actions.empty()) {
            const auto series = LeadingSeries(actions);
            // Of four matching hits the first three are tried. If that succeeds, they become one
            // action and the fourth is looked at alone; if not, the first is kept and the other
            // three are tried next.
            const std::optional<FightAction> combo = series.size() > 1 ? TryCombo(series) : std::nullopt;
            varied.push_back(combo ? *combo : TryOtherFinish(actions.front()).value_or(actions.front()));
            actions = actions.subspan(combo ? series.size() : 1);
        }
        return varied;
    }

private:
    std::optional<FightAction> TryCombo(std::span<const FightAction> series) {
        const FightAction& last = series.back();
        if (!Rolls(last.Side(), SeriesOdds))
            return std::nullopt;
        // The combo carries the sum, so hits of 5, 7 and 4 become one of 16 and the fight's damage
        // stays the same. It takes its scores from the last strike, as they stand after the whole
        // series.
        double damage = 0;
        for (const FightAction& strike : series)
            damage += strike.Damage();
        return PickStanding(last, damage, last.IsLegStrike() ? Candidates(KickCombo) : Candidates(HandCombos));
    }

    // A knockout strike is replaced by chance, but a finishing interaction is changed whenever a
    // match exists. One whose result is a plain hit is kept.
    std::optional<FightAction> TryOtherFinish(const FightAction& action) {
        if (!action.IsTerminal())
            return std::nullopt;
        if (action.IsStrike(FightResult::Knockout) && Rolls(action.Side(), FinisherOdds))
            return PickStanding(action, action.Damage(),
                                action.IsLegStrike() ? Candidates(KickCombo) : Candidates(HandFinishers));
        if (action.Type() != FightActionType::Interaction || action.Result() == FightResult::Hit)
            return std::nullopt;
        return action.Result() == FightResult::Submission ? PickSubmission(action) : PickGroundKnockout(action);
    }

    std::optional<FightAction> PickStanding(const FightAction& source, double damage, Candidates candidates) {
        const FighterPairedInteractionController& actor = ActorOf(source);
        return Pick(source, damage, candidates, _plan.targetDuration, [&](const auto& profile, int index) {
            // A knockout needs a move that the actor can knock out with, while a series of hits
            // must not become a move reserved for knockouts.
            const bool knocksOut = source.Result() == FightResult::Knockout;
            return !profile.submissionOnly && (knocksOut ? actor.SupportsKnockout(index) : !profile.knockoutOnly);
        });
    }

    /// Also turns a finish that cannot submit anyone, such as punches from the mount, into one that can.
    std::optional<FightAction> PickSubmission(const FightAction& source) {
        // Submissions have no limit on their length, unlike the other replacements.
        return Pick(source, source.Damage(), RepertoireOf(source), INFINITY, [&](const auto& profile, int index) {
            return IsGroundMove(&profile) && ActorOf(source).SupportsSubmission(index);
        });
    }

    std::optional<FightAction> PickGroundKnockout(const FightAction& source) {
        const FighterPairedInteractionController& actor = ActorOf(source);
        // The new move must knock out the same victim as the old one, or the wrong fighter could
        // go down. A source that has no victim, or is no ground move, is left alone.
        const auto victim = actor.TryGetKnockoutVictim(source.Index());
        if (!victim || !IsGroundMove(actor.GetInteractionProfile(source.Index())))
            return std::nullopt;
        return Pick(source, source.Damage(), RepertoireOf(source), _plan.targetDuration,
                    [&](const auto& profile, int index) {
                        return IsGroundMove(&profile) && actor.TryGetKnockoutVictim(index) == victim;
                    });
    }

    /// The first candidate from a random start that suits and is short enough, standing in for `source`.
    template <class Suits>
    std::optional<FightAction> Pick(const FightAction& source, double damage, Candidates candidates, float longest,
                                    Suits suits) {
        // Wraps round the list: with four candidates and a start of 2, the order is 2, 3, 0, 1.
        // Each is tried at most once.
        const std::size_t start = _random.Next(static_cast<int>(candidates.size()));
        for (std::size_t tried = 0; tried < candidates.size(); ++tried) {
            // Side, result and terminal flag come from the source, so the fight's outcome does not
            // change with the move.
            const FightAction action =
                FightAction::Interaction(source.Side(), candidates[(start + tried) % candidates.size()], damage,
                                         source.Result(), source.IsTerminal());
            const auto* profile = ActorOf(source).GetInteractionProfile(action.Index());
            const std::optional<float> seconds = _plan.database.TryGetDuration(action, _plan.fighters);
            if (profile && suits(*profile, action.Index()) && seconds && *seconds <= longest)
                return action.WithDecisionScores(source.Scores());
        }
        return std::nullopt;
    }

    static bool IsGroundMove(const FighterPairedInteractionProfile* profile) {
        return profile && profile->availability == PairedInteractionAvailability::DuringInteraction;
    }

    std::vector<FighterInteractionId> RepertoireOf(const FightAction& action) const {
        // Interaction ids double as indexes into the actor's moves. The list is returned by value,
        // and the span made from it is valid just for the call to Pick.
        std::vector<FighterInteractionId> all;
        for (int index = 0; index < ActorOf(action).InteractionCount(); ++index)
            all.push_back(static_cast<FighterInteractionId>(index));
        return all;
    }

    const FighterPairedInteractionController& ActorOf(const FightAction& action) const {
        return *_plan.fighters[action.Side()].interaction;
    }

    bool Rolls(FightSide side, Odds odds) { return _random.NextDouble() < ComboChance(_plan.profiles[side], odds); }

    const FightActionVarietyPlanner& _plan;
    Random _random;
};

} // namespace

// Each call starts a new stream from the seed, so the same plan and actions give the same list.
FightActions FightActionVarietyPlanner::Apply(const FightActions& actions) const {
    return Variation(*this).Run(actions);
}

} // namespace Varkos::Fighter
