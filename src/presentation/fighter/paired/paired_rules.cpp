/*
 * Decides from profile data alone whether an interaction may start, follow another or end the
 * fight, and which impact settles it. The functions only read the profiles, and they build on one
 * another: a profile's shape decides whether it can knock out, its last impact is then the blow,
 * and that impact's target is the victim. The start and switch checks use the same finish test as
 * the creation of the runtime, so a finish refused there also gives a runtime without a finish.
 */
#include "presentation/fighter/paired/paired_rules.h"

#include <algorithm>

namespace Varkos::Fighter::PairedRules {

namespace {

using Profile = FighterPairedInteractionProfile;
using Availability = PairedInteractionAvailability;

// `Custom` phases always pass, and so does a profile without phases, so callers must rule out an
// empty profile themselves.
bool HasOnlyPhasesOf(const Profile& profile, PairedPhaseType type) {
    return std::ranges::all_of(profile.phases, [type](const PairedInteractionPhase& phase) {
        return phase.type == type || phase.type == PairedPhaseType::Custom;
    });
}

bool IsShapedForKnockout(const Profile& profile) {
    switch (profile.availability) {
    // A knockout from the formation has to close the chain, so a profile that names a next
    // interaction is refused; one played during an interaction must instead name a
    // `knockoutInteraction`.
    case Availability::FromFormation:
        return !profile.nextInteraction && HasOnlyPhasesOf(profile, PairedPhaseType::Finisher);
    case Availability::DuringInteraction:
        return profile.knockoutInteraction && HasOnlyPhasesOf(profile, PairedPhaseType::GroundStrike);
    case Availability::AutomaticOnly:
        break;
    }
    return false;
}

// Expects at least one impact, since index 0 is also the starting answer.
int FindLatestImpact(const PairedInteractionPhase& phase) {
    int latest = 0;
    float latestTime = 0.0f;
    for (int i = 0; i < std::ssize(phase.impacts); ++i) {
        const PairedImpact& impact = phase.impacts[i];
        // Each contact time is converted through the clip of the actor who strikes, so that blows
        // by different actors compare on the phase's clock. With phase times 0.4, 0.9 and 0.9, the
        // `>=` moves the answer from 0 to 1 and then to 2.
        const float time = phase.animations[impact.sourceActor].PhaseTime(impact.contactTime);
        if (time >= latestTime) {
            latest = i;
            latestTime = time;
        }
    }
    return latest;
}

bool IsFinish(FightResult result) {
    return result == FightResult::Knockout || result == FightResult::Submission;
}

} // namespace

std::optional<PairedImpactIndex> FindLastImpact(const Profile& profile) {
    // Trailing phases without impacts are skipped: with 2, 1 and 0 impacts the answer is phase 1,
    // impact 0. No phases means a start at -1 and no answer.
    for (int phase = static_cast<int>(profile.phases.size()) - 1; phase >= 0; --phase) {
        if (!profile.phases[phase].impacts.empty()) {
            return PairedImpactIndex{phase, FindLatestImpact(profile.phases[phase])};
        }
    }
    return std::nullopt;
}

std::optional<PairedImpactIndex> FindKnockoutImpact(const Profile& profile) {
    return IsShapedForKnockout(profile) ? FindLastImpact(profile) : std::nullopt;
}

std::optional<PairedActor> FindKnockoutVictim(const Profile& profile) {
    const auto blow = FindKnockoutImpact(profile);
    if (!blow) {
        return std::nullopt;
    }
    return profile.phases[blow->phase].impacts[blow->impact].targetActor;
}

bool SupportsSubmission(const Profile& profile) {
    // The way out may be part of the clip itself or a separate `knockoutInteraction`; one of the
    // two is enough. Impacts are not required, unlike for a knockout.
    const bool hasExit =
        profile.terminalExitMode == PairedTerminalExitMode::IncludedInMainInteraction || profile.knockoutInteraction;
    return profile.submissionOnly && profile.availability == Availability::DuringInteraction &&
           !profile.phases.empty() && hasExit && HasOnlyPhasesOf(profile, PairedPhaseType::Submission);
}

bool SupportsFinish(const Profile& profile, FightResult result) {
    if (result == FightResult::Knockout) {
        return FindKnockoutImpact(profile).has_value();
    }
    // A result that is no finish asks nothing of the profile and passes.
    return result != FightResult::Submission || SupportsSubmission(profile);
}

bool CanStart(const Profile& profile, FightResult result) {
    return profile.availability == Availability::FromFormation && !profile.phases.empty() &&
           SupportsFinish(profile, result);
}

bool CanSwitch(const Profile& running, const Profile& next, FightResult result) {
    const bool onlyFinishes = next.knockoutOnly || next.submissionOnly;
    // Profiles are compared by address, so a copy of the running one would count as different.
    // Without a required source, any running interaction may lead here.
    const bool mayFollow = !next.requiredSourceInteraction || next.requiredSourceInteraction == &running;
    return &next != &running && next.availability == Availability::DuringInteraction && mayFollow &&
           !next.phases.empty() && (IsFinish(result) ? SupportsFinish(next, result) : !onlyFinishes);
}

PairedKnockoutRuntime CreateTerminalRuntime(const Profile& profile, FightResult result) {
    if (!IsFinish(result) || !SupportsFinish(profile, result)) {
        return {};
    }
    // The knockout branch may dereference this because `SupportsFinish` has already found the same
    // impact. A submission may have none, and the empty value is passed on.
    const auto lastImpact = FindLastImpact(profile);
    return result == FightResult::Knockout ? PairedKnockoutRuntime::Knockout(*lastImpact)
                                           : PairedKnockoutRuntime::Submission(lastImpact);
}

// The pairs are directional and not transitive: `Takedown` to `GroundControl` and `GroundControl`
// to `GroundStrike` qualify, but `Takedown` straight to `GroundStrike` does not.
bool UsesDirectGroundBlend(PairedPhaseType previous, PairedPhaseType next) {
    using enum PairedPhaseType;
    if (previous == GroundControl) {
        return next == GroundStrike || next == StandUp;
    }
    return next == GroundControl && (previous == Takedown || previous == GroundStrike);
}

} // namespace Varkos::Fighter::PairedRules
