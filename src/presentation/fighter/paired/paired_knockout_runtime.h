#pragma once

#include "presentation/fighter/paired/data/paired_actor.h"

#include <optional>

namespace Varkos::Fighter {

/// Names one impact of a profile.
struct PairedImpactIndex {
    int phase = 0;
    int impact = 0;

    bool operator==(const PairedImpactIndex&) const = default;
};

/// The finish that the fight script asked of an interaction, and whether it has happened. By default there is none.
class PairedKnockoutRuntime {
public:
    static PairedKnockoutRuntime Knockout(PairedImpactIndex blow) { return {Kind::Knockout, blow}; }

    /// Without a deciding impact the partner submits when the phase ends.
    static PairedKnockoutRuntime Submission(std::optional<PairedImpactIndex> decider) {
        return {Kind::Submission, decider};
    }

    PairedKnockoutRuntime() = default;

    bool IsPendingSubmission() const { return _kind == Kind::Submission && !IsTriggered(); }
    bool MatchesKnockoutImpact(PairedImpactIndex index) const {
        return _kind == Kind::Knockout && !IsTriggered() && _decider == index;
    }
    bool MatchesSubmissionImpact(PairedImpactIndex index) const { return IsPendingSubmission() && _decider == index; }
    const std::optional<PairedImpactIndex>& DecidingImpact() const { return _decider; }

    void Trigger(PairedActor victim) { _victim = victim; }
    bool IsTriggered() const { return _victim.has_value(); }
    bool IsVictim(PairedActor actor) const { return _victim == actor; }

    /// These two are for a finish that has been triggered.
    PairedActor Victim() const { return _victim.value(); }
    PairedActor Survivor() const { return Other(Victim()); }

private:
    enum class Kind { None, Knockout, Submission };

    PairedKnockoutRuntime(Kind kind, std::optional<PairedImpactIndex> decider) : _kind(kind), _decider(decider) {}

    Kind _kind = Kind::None;
    std::optional<PairedImpactIndex> _decider;
    std::optional<PairedActor> _victim;
};

} // namespace Varkos::Fighter
