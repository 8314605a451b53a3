/*
 * Fits a list of actions into a time limit by cutting it at a standing moment and padding the rest
 * with evaded strikes and a pause. Fit looks for the last terminal action: with one, FitFinish
 * reserves time for the ending and fits the lead into what remains; without one, FitDecision fits
 * the whole list. Both build the result in a Timeline, which tracks the total time, whether the
 * fighters are grounded and the last point at which they stood. An unknown duration makes either
 * give up with no value, and Fit then returns its input.
 */
#include "presentation/playback/planning/fight_action_duration_planner.h"

#include <algorithm>
#include <span>

namespace Varkos::Fighter::FightActionDurationPlanner {
namespace {

using ActionSpan = std::span<const FightAction>;

constexpr float ShortestPause = 0.001f;
constexpr std::size_t FewestFillersToSpread = 3;

/// The places before each ordinary standing strike, and the end when the fighters stand there.
std::vector<std::size_t> StandingSlots(ActionSpan actions) {
    // Slots are positions in the list as given, in rising order, which SpreadFillers relies on
    // when it inserts.
    std::vector<std::size_t> slots;
    bool grounded = false;
    for (std::size_t index = 0; index < actions.size(); ++index) {
        if (!grounded && actions[index].Type() == FightActionType::Stand && !actions[index].IsTerminal())
            slots.push_back(index);
        grounded = IsGroundedAfter(actions[index], grounded);
    }
    if (!grounded)
        slots.push_back(actions.size());
    return slots;
}

/// The evaded strikes of a list, stripped of what tied them to their place in it.
FightActions EvadesOf(ActionSpan actions) {
    FightActions evades;
    for (const FightAction& action : actions) {
        // The rebuilt strikes keep just the side and the attack; damage and scores stay behind.
        if (action.IsStrike(FightResult::Evade))
            evades.push_back(
                FightAction::Stand(action.Side(), static_cast<FighterAttackId>(action.Index()), FightResult::Evade));
    }
    return evades;
}

/// A list being fitted, and how long it lasts so far.
class Timeline {
public:
    explicit Timeline(const DurationOf& durationOf) : _durationOf(durationOf) {}

    FightActions Take() { return std::move(_actions); }
    std::size_t Size() const { return _actions.size(); }
    bool IsGrounded() const { return _grounded; }

    /// Appends actions until one would pass the limit. Answers false on meeting one of unknown length.
    bool AppendWhileFitting(ActionSpan actions, float limit) {
        for (const FightAction& action : actions) {
            const std::optional<float> seconds = _durationOf(action);
            // Both cases stop the loop, but the answer differs: true when the action is merely too
            // long, false when its length is unknown.
            if (!seconds || _total + *seconds > limit)
                return seconds.has_value();
            Append(action, *seconds);
        }
        return true;
    }

    void Append(const FightAction& action, float seconds) {
        _actions.push_back(action);
        _total += seconds;
        _grounded = IsGroundedAfter(action, _grounded);
        // The mark moves with each action that leaves the fighters standing. It starts at zero, so
        // a list that never stands again is cut back to nothing.
        if (!_grounded)
            _lastStanding = {_actions.size(), _total};
    }

    /// A list must never end in the middle of a ground exchange.
    void CutBackToStanding() {
        // For a strike of 2 s, a takedown of 3 s and a ground attack of 2 s, just the strike
        // remains and the total goes back from 7 to 2.
        _actions.resize(_lastStanding.size);
        _total = _lastStanding.total;
        _grounded = false;
    }

    void RepeatEvades(ActionSpan source, float limit) {
        const FightActions evades = EvadesOf(source);
        // Stops at the first evade that does not fit, even if a shorter one would; FillUpTo then
        // tries the others.
        for (std::size_t next = 0; !evades.empty() && TryAppendFiller(evades[next], limit);)
            next = (next + 1) % evades.size();
    }

    void FillUpTo(float limit, ActionSpan source) {
        FightActions pool = EvadesOf(source);
        // One strike for each side is added, so the pool is not empty even when the source has no
        // evades.
        for (const FightSide side : {FightSide::Left, FightSide::Right})
            pool.push_back(FightAction::Stand(side, FighterAttackId::LeftHandShortRightJaw, FightResult::Evade));

        const std::size_t firstFiller = _actions.size();
        // Ends when the whole pool has been refused in a row. With lengths of 1, 2 and 1.5 s and 3
        // s to fill, the first two are taken, and three refusals follow.
        for (std::size_t next = 0, refusals = 0; refusals < pool.size(); next = (next + 1) % pool.size())
            refusals = TryAppendFiller(pool[next], limit) ? 0 : refusals + 1;
        // Spreading comes before the pause is added, so the pause stays last. It changes the order
        // but not the total.
        SpreadFillers(firstFiller);

        if (const float rest = limit - _total; rest > ShortestPause)
            Append(FightAction::Pause(rest), rest);
    }

private:
    struct Mark {
        std::size_t size = 0;
        float total = 0;
    };

    bool TryAppendFiller(const FightAction& filler, float limit) {
        const float seconds = _durationOf(filler).value_or(0);
        // Unknown and zero lengths are refused, because a filler that takes no time would keep the
        // loops running forever.
        if (seconds <= 0 || _total + seconds > limit)
            return false;
        Append(filler.WithDecisionScores(CurrentScores()), seconds);
        return true;
    }

    std::optional<DecisionScores> CurrentScores() const {
        const auto scored = std::find_if(_actions.rbegin(), _actions.rend(),
                                         [](const auto& action) { return action.Scores().has_value(); });
        return scored != _actions.rend() ? scored->Scores() : std::nullopt;
    }

    /// Deals the fillers out among the standing strikes, or the fight would end in a long string of misses.
    void SpreadFillers(std::size_t firstFiller) {
        const FightActions fillers(_actions.begin() + firstFiller, _actions.end());
        const std::vector<std::size_t> slots = StandingSlots(ActionSpan(_actions).first(firstFiller));
        // With a single slot there is nothing to spread over. That is so for a pure standing fill,
        // whose only slot is the start.
        if (fillers.size() < FewestFillersToSpread || slots.size() < 2)
            return;
        _actions.resize(firstFiller);
        for (std::size_t dealt = 0; dealt < fillers.size(); ++dealt) {
            // Four slots and three fillers give the slot indexes 1, 2 and 3. The divisor is one
            // more than the number of fillers, so the index stays below the number of slots.
            const std::size_t slot = slots[(dealt + 1) * slots.size() / (fillers.size() + 1)];
            // Each filler inserted earlier has shifted the later places by one, hence the addition
            // of dealt.
            _actions.insert(_actions.begin() + slot + dealt, fillers[dealt]);
        }
    }

    const DurationOf& _durationOf;
    FightActions _actions;
    float _total = 0;
    bool _grounded = false;
    Mark _lastStanding;
};

/// What must be played for a finish to make sense, and the actions that lead up to it.
struct Ending {
    ActionSpan lead;
    FightActions actions;
};

Ending EndingAt(ActionSpan actions, std::size_t terminal) {
    Ending ending{actions.first(terminal), {}};
    // Walks back from a finish on the ground to the takedown that led to it, and stops at a
    // get-up. For strike, takedown, ground attack, finish, the lead is the strike and the ending
    // is takedown and finish; the ground attack between them is dropped.
    for (std::size_t index = terminal;
         actions[terminal].IsGroundAttack() && index-- > 0 && !actions[index].IsGetUp();) {
        if (actions[index].IsTakedown()) {
            ending = {actions.first(index), {actions[index]}};
            break;
        }
    }
    ending.actions.push_back(actions[terminal]);
    // Of what follows the finish, just the first get-up is kept.
    const ActionSpan after = actions.subspan(terminal + 1);
    if (const auto exit = std::ranges::find_if(after, &FightAction::IsGetUp); exit != after.end())
        ending.actions.push_back(*exit);
    return ending;
}

std::optional<FightActions> FitFinish(ActionSpan actions, std::size_t terminal, const DurationOf& durationOf,
                                      float maxDuration) {
    const Ending ending = EndingAt(actions, terminal);
    float budget = maxDuration;
    for (const FightAction& action : ending.actions) {
        const std::optional<float> seconds = durationOf(action);
        if (!seconds)
            return std::nullopt;
        budget -= *seconds;
    }
    // The ending alone is already too long, so it is played whole and runs past the limit.
    if (budget < 0)
        return ending.actions;

    Timeline timeline(durationOf);
    if (!timeline.AppendWhileFitting(ending.lead, budget))
        return std::nullopt;
    // With a limit of 10 s and an ending of 7 s, the lead gets 3 s. It is cut to standing and
    // filled up to exactly that, so the ending starts on time. Evades from the part that was cut
    // can serve as fillers.
    timeline.CutBackToStanding();
    timeline.FillUpTo(budget, actions);
    FightActions fitted = timeline.Take();
    fitted.insert(fitted.end(), ending.actions.begin(), ending.actions.end());
    return fitted;
}

std::optional<FightActions> FitDecision(ActionSpan actions, const DurationOf& durationOf, float maxDuration) {
    // Time is set aside for a closing get-up, so that the fight can stay on the ground until the last moment.
    const bool closesWithExit = !actions.empty() && actions.back().IsGetUp();
    const std::optional<float> exitSeconds = closesWithExit ? durationOf(actions.back()) : 0;
    if (!exitSeconds)
        return std::nullopt;
    if (*exitSeconds > maxDuration)
        return FightActions{};

    Timeline timeline(durationOf);
    // closesWithExit counts as 0 or 1 here, leaving the closing get-up out of the list.
    if (!timeline.AppendWhileFitting(actions.first(actions.size() - closesWithExit), maxDuration - *exitSeconds))
        return std::nullopt;
    // If the fighters already stand, the get-up is dropped and its time goes to fillers. Once
    // appended, it leaves them standing, so the next line cuts nothing.
    if (closesWithExit && timeline.IsGrounded())
        timeline.Append(actions.back(), *exitSeconds);
    timeline.CutBackToStanding();
    // Equal sizes mean that nothing was cut.
    if (timeline.Size() == actions.size())
        timeline.RepeatEvades(actions, maxDuration);
    timeline.FillUpTo(maxDuration, actions);
    return timeline.Take();
}

} // namespace

FightActions Fit(const FightActions& actions, const DurationOf& durationOf, float maxDuration) {
    const auto terminal = std::find_if(actions.rbegin(), actions.rend(), std::mem_fn(&FightAction::IsTerminal));
    if (terminal == actions.rend())
        return FitDecision(actions, durationOf, maxDuration).value_or(actions);
    // Turns the reverse iterator into an index: for a finish at the end of five actions, 5 - 1 =
    // 4.
    return FitFinish(actions, actions.rend() - terminal - 1, durationOf, maxDuration).value_or(actions);
}

FightActions CreateStandingFill(const DurationOf& durationOf, float maxDuration) {
    Timeline timeline(durationOf);
    timeline.FillUpTo(maxDuration, {});
    return timeline.Take();
}

} // namespace Varkos::Fighter::FightActionDurationPlanner
