/*
 * Condenses the beats of a script into the counts by which a bout is scored. Lead changes and
 * repeats depend on the order of the beats and get a pass each; the remaining figures are tallied
 * per beat in From.
 */
#include "fight/drama/script_stats.h"

namespace Kestrava::Fight {

namespace {

constexpr int ToleratedRun = 3;
/// Scores closer than this show no leader.
constexpr double LeadMargin = 0.02;

bool IsOpeningAction(const FightBeat& beat) {
    return beat.kind != FightBeatKind::GetUp && beat.kind != FightBeatKind::Submission;
}

bool IsThreat(const FightBeat& beat) {
    using enum FightBeatOutcome;
    return beat.outcome == Hit || beat.outcome == Knockdown || beat.outcome == Success || beat.outcome == Finished;
}

bool LookAlike(const FightBeat& a, const FightBeat& b) {
    return a.actorIsPlayer == b.actorIsPlayer && a.kind == b.kind && a.outcome == b.outcome;
}

// Answers 1 when the player leads, -1 when the enemy does, and 0 within the margin or when the
// beat carries no score.
int LeadSign(const FightBeat& beat) {
    const double lead = beat.hasDecisionScore ? beat.playerDecisionScore - beat.enemyDecisionScore : 0;
    return (lead > LeadMargin) - (lead < -LeadMargin);
}

int CountLeadChanges(const std::vector<FightBeat>& beats) {
    int changes = 0;
    int leader = 0;
    for (const FightBeat& beat : beats) {
        // Level beats are skipped and the last leader is remembered, so leads of 0.05, 0.01 and
        // -0.03 make one change. The first leader makes none, as leader starts at 0.
        if (const int sign = LeadSign(beat); sign != 0) {
            changes += sign == -leader;
            leader = sign;
        }
    }
    return changes;
}

int CountRepeats(const std::vector<FightBeat>& beats) {
    int repeats = 0;
    int run = 1;
    for (std::size_t index = 1; index < beats.size(); ++index) {
        run = LookAlike(beats[index - 1], beats[index]) ? run + 1 : 1;
        // Each beat past the tolerated run counts once, so five alike in a row add 2.
        repeats += run > ToleratedRun;
    }
    return repeats;
}

} // namespace

ScriptStats ScriptStats::From(const FightScript* script, bool targetPlayerWon) {
    // A missing script and one without beats both give the defaults, with empty still true.
    if (!script || script->beats.empty())
        return {};
    ScriptStats stats{
        .empty = false, .leadChanges = CountLeadChanges(script->beats), .repeatPenalty = CountRepeats(script->beats)};
    for (const FightBeat& beat : script->beats) {
        const bool byTarget = beat.actorIsPlayer == targetPlayerWon;
        stats.targetActions += byTarget;
        stats.loserThreatActions += !byTarget && IsThreat(beat);
        (beat.actorIsPlayer ? stats.playerOpened : stats.enemyOpened) |= IsOpeningAction(beat);
    }
    return stats;
}

} // namespace Kestrava::Fight
