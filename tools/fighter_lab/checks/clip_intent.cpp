#include "fighter_lab/checks/clip_intent.h"

#include "fighter_lab/interaction_chain.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip/animation_clip.h"
#include "presentation/fighter/paired/data/paired_interaction_library.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

namespace Kestrava::Lab {
namespace {

using namespace Varkos::Fighter;

bool IsAirborneAt(const AnimationClip* clip, float seconds) {
    return clip != nullptr && clip->HasMark("airborne") && clip->HasMark("grounded") &&
           seconds >= clip->Mark("airborne") && seconds < clip->Mark("grounded");
}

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
    if (phase != _clock.phase) {
        _clock = {.phase = phase, .startedAt = seconds};
    }
    _clock.now = seconds;
}

bool ClipIntent::MeansAirborne(int fighter) const {
    const int owner = SessionOwner();
    const PairedInteractionPhase* phase = owner < 0 ? nullptr : PhaseOf(PairedControllerOf(*_fighters[owner]));
    if (phase != nullptr && phase == _clock.phase) {
        const PairedActorAnimation& animation =
            phase->animations[fighter == owner ? PairedActor::Initiator : PairedActor::Partner];
        if (animation.clip == nullptr || phase->duration <= 0.0f) {
            return false;
        }
        const PhaseClock& clock = _clock;
        const float phaseTime =
            static_cast<float>((clock.now - clock.startedAt) * phase->AnimationSpeed()) / phase->duration;
        return IsAirborneAt(animation.clip, animation.ClipTime(phaseTime) * animation.clip->Length());
    }
    const AnimatorStateInfo state = _fighters[fighter]->Parts().animator->CurrentState(0);
    return state.clip != nullptr && IsAirborneAt(state.clip, state.normalizedTime * state.clip->Length());
}

} // namespace Kestrava::Lab
