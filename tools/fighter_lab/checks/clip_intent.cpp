/*
 * Works out what the animation intends for each fighter, so that measured motion can be judged
 * against it. During a paired session it finds the running phase through the fighter who owns the
 * session and times that phase with a clock of its own, which Observe must update each frame
 * before any question is asked. From the elapsed time it derives the place in each actor's clip
 * and looks up airborne marks or limb holds there. Outside a followed phase, the airborne answer
 * comes from the fighter's animator and no hold is meant.
 */
#include "fighter_lab/checks/clip_intent.h"

#include "fighter_lab/checks/limb_contact.h"
#include "fighter_lab/interaction_chain.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip/animation_clip.h"
#include "presentation/fighter/paired/data/paired_interaction_library.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;
using Engine::HumanBone;

bool IsAirborneAt(const AnimationClip* clip, float seconds) {
    return clip != nullptr && clip->HasMark("airborne") && clip->HasMark("grounded") &&
           seconds >= clip->Mark("airborne") && seconds < clip->Mark("grounded");
}

// The controller gives the current phase by name, so it is matched against the profile's phases;
// the first of that name wins.
const PairedInteractionPhase* PhaseOf(const FighterPairedInteractionController& fighter) {
    const FighterPairedInteractionProfile* profile = fighter.ActiveProfile();
    if (!fighter.IsActive() || profile == nullptr) {
        return nullptr;
    }
    const std::string name = fighter.CurrentPhaseName();
    for (const PairedInteractionPhase& phase : profile->phases) {
        if (phase.DisplayName() == name) {
            return &phase;
        }
    }
    return nullptr;
}

} // namespace

ClipIntent::ClipIntent(const Sparring& sparring) : _fighters{&sparring.Left(), &sparring.Right()} {}

int ClipIntent::SessionOwner() const {
    for (int index = 0; index < 2; ++index) {
        if (const FighterPairedInteractionController& paired = PairedControllerOf(*_fighters[index]);
            paired.IsActive() && paired.IsSessionOwner()) {
            return index;
        }
    }
    return -1;
}

void ClipIntent::Observe(double seconds) {
    const int owner = SessionOwner();
    const PairedInteractionPhase* phase = owner < 0 ? nullptr : PhaseOf(PairedControllerOf(*_fighters[owner]));
    // Phases are compared by address. A new phase, or the end of one, restarts the clock, so the
    // first frame seen of a phase has an elapsed time of zero.
    if (phase != _clock.phase) {
        _clock = {.phase = phase, .startedAt = seconds};
    }
    _clock.now = seconds;
}

const PairedInteractionPhase* ClipIntent::FollowedPhase() const {
    const int owner = SessionOwner();
    const PairedInteractionPhase* phase = owner < 0 ? nullptr : PhaseOf(PairedControllerOf(*_fighters[owner]));
    // If the session has moved on since the last Observe, the clock still belongs to the former
    // phase, so none is returned rather than a wrong time.
    return phase != nullptr && phase == _clock.phase ? phase : nullptr;
}

std::optional<float> ClipIntent::ClipTimeOf(int fighter, const PairedInteractionPhase& phase, int owner) const {
    // The role depends on who started the session, not on the side: when the right fighter owns
    // it, he is the Initiator and the left one the Partner.
    const PairedActorAnimation& animation =
        phase.animations[fighter == owner ? PairedActor::Initiator : PairedActor::Partner];
    // The duration is a divisor below, so a phase without length has no clip time.
    if (animation.clip == nullptr || phase.duration <= 0.0f) {
        return std::nullopt;
    }
    // A fraction of the phase: 0.5 s into a 2 s phase gives 0.25 at speed 1 and 0.5 at speed 2.
    const float phaseTime =
        static_cast<float>((_clock.now - _clock.startedAt) * phase.AnimationSpeed()) / phase.duration;
    return animation.ClipTime(phaseTime);
}

bool ClipIntent::MeansAirborne(int fighter) const {
    if (const PairedInteractionPhase* phase = FollowedPhase()) {
        const std::optional<float> clipTime = ClipTimeOf(fighter, *phase, SessionOwner());
        const AnimationClip* clip =
            phase->animations[fighter == SessionOwner() ? PairedActor::Initiator : PairedActor::Partner].clip;
        // The marks are in seconds, so normalized time is scaled by the length: 0.25 of a 1.2 s
        // clip is 0.3 s. A clip time exists only when the clip does, so testing it first also
        // guards the call to Length.
        return clipTime && IsAirborneAt(clip, *clipTime * clip->Length());
    }
    const AnimatorStateInfo state = _fighters[fighter]->Parts().animator->CurrentState(0);
    return state.clip != nullptr && IsAirborneAt(state.clip, state.normalizedTime * state.clip->Length());
}

bool ClipIntent::MeansHeld(int fighter, HumanBone own, HumanBone other) const {
    const PairedInteractionPhase* phase = FollowedPhase();
    if (phase == nullptr || PairedControllerOf(*_fighters[0]).IsTerminallyDefeated() ||
        PairedControllerOf(*_fighters[1]).IsTerminallyDefeated()) {
        return false;
    }
    const int owner = SessionOwner();
    const PairedActor actor = fighter == owner ? PairedActor::Initiator : PairedActor::Partner;
    const std::optional<float> clipTime = ClipTimeOf(fighter, *phase, owner);
    return clipTime && IsPairedHold(*phase, actor, *clipTime, own, other);
}

} // namespace Kestrava::Lab
