/*
 * Looks for authoring mistakes in one profile and returns them as text. Phases are checked one at
 * a time, then the links to other profiles, then the promises of a knockout or submission. A
 * failed requirement is noted and the checks go on, so one run can report several faults. Links
 * must already be resolved, since the checks follow them into other profiles.
 */
#include "presentation/fighter/paired/data/paired_profile_check.h"

#include "presentation/fighter/paired/paired_rules.h"

#include <algorithm>
#include <set>

#include <utility>

namespace Varkos::Fighter {

namespace {

using Profile = FighterPairedInteractionProfile;
using Availability = PairedInteractionAvailability;

class ProfileCheck {
public:
    // Only a reference is kept, so the profile must outlive the check.
    explicit ProfileCheck(const Profile& profile) : _profile(profile) {}

    std::vector<std::string> Run() {
        Require(!_profile.phases.empty(), "it has no phases");
        for (const PairedInteractionPhase& phase : _profile.phases) {
            CheckPhase(phase);
            CheckImpacts(phase);
        }
        CheckChain();
        CheckFinish();
        // A member is not moved out on return by itself. The list is given away here, so an object
        // is good for one run.
        return std::move(_faults);
    }

private:
    void Require(bool holds, const std::string& fault) {
        if (!holds) {
            _faults.push_back(_profile.name + ": " + fault);
        }
    }

    void CheckPhase(const PairedInteractionPhase& phase) {
        Require(phase.animations.initiator.clip && phase.animations.partner.clip, "an actor has no clip");
        // The signed size lets -1, meaning no next phase, pass; an unsigned comparison would turn
        // it into a huge number. With 3 phases, index 2 passes and 3 fails.
        Require(phase.nextPhaseIndex < std::ssize(_profile.phases), "a phase goes on to one that does not exist");
        for (const PairedIKContact& contact : phase.ikContacts) {
            // The 0 and 1 at the ends make one sorting test cover the range too. Equal times pass.
            const std::array times{
                0.0f, contact.startTime, contact.fullWeightTime, contact.releaseTime, contact.endTime, 1.0f};
            Require(std::ranges::is_sorted(times), "an IK contact's times are out of order or out of range");
        }
    }

    void CheckImpacts(const PairedInteractionPhase& phase) {
        float latest = 0.0f;
        for (const PairedImpact& impact : phase.impacts) {
            const PairedActorAnimation& animation = phase.animations[impact.sourceActor];
            const AttackEffectsSettings& effects = impact.effects;
            const std::array times{impact.contactTime, effects.soundTime, effects.particleTime,
                                   effects.hitStop.hitStopTime};
            Require(std::ranges::all_of(times, [&](float time) { return animation.clipRange.Contains(time); }),
                    "impact '" + impact.displayName + "' is outside the played range");

            const float time = animation.PhaseTime(impact.contactTime);
            // The exchange moves on even after a fault, so each impact is compared with its direct
            // predecessor. Of the times 0.2, 0.6, 0.4 and 0.5 only the third is reported.
            Require(time >= std::exchange(latest, time), "impact '" + impact.displayName + "' is out of order");
        }
    }

    void CheckChain() {
        const Profile* next = _profile.nextInteraction;
        // An absent link passes, here and in the checks below.
        Require(!next || next->availability != Availability::FromFormation, "its follow-up starts from the formation");
        Require(!FollowUpsCircle(), "its follow-ups go round in a circle");

        const Profile* source = _profile.requiredSourceInteraction;
        Require(!source || _profile.availability == Availability::DuringInteraction,
                "it names a source but cannot be switched into");
        Require(source != &_profile, "it can only be switched into from itself");
    }

    void CheckFinish() {
        Require(!_profile.knockoutOnly || PairedRules::FindKnockoutImpact(_profile), "it cannot knock out");
        Require(!_profile.submissionOnly || PairedRules::SupportsSubmission(_profile), "it cannot submit");
        const Profile* exit = _profile.knockoutInteraction;
        // Only the first phase of the exit is examined: it must exist and must not loop.
        Require(!exit || (!exit->phases.empty() && !exit->phases.front().loop), "its exit never ends");
    }

    bool FollowUpsCircle() const {
        std::set<const Profile*> seen;
        const Profile* link = &_profile;
        // Stops at the end of the chain or at the first profile met twice. A to B to nothing ends
        // with null; A to B to A ends on A, which means a circle. A circle further on that leaves
        // out the starting profile is found as well.
        while (link && seen.insert(link).second) {
            link = link->nextInteraction;
        }
        return link != nullptr;
    }

    const Profile& _profile;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<std::string> FindProfileFaults(const Profile& profile) {
    return ProfileCheck(profile).Run();
}

} // namespace Varkos::Fighter
