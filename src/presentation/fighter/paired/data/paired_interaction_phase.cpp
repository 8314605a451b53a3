/*
 * Holds the time arithmetic of a phase and brings its authored numbers into range. Three scales
 * meet here: seconds, the phase's 0..1 and the whole clip's 0..1, in which contacts and impacts
 * are timed. Clamping a phase passes on to its alignment, clip ranges, contacts and impacts.
 */
#include "presentation/fighter/paired/data/paired_interaction_phase.h"

#include "base/text.h"
#include "presentation/fighter/paired/data/paired_names.h"

#include <algorithm>

namespace Varkos::Fighter {

float PairedActorAnimation::ClipTime(float phaseTime) const {
    // With a range of 0.2 to 0.6, phase time 0.5 gives clip time 0.4.
    return Lerp(clipRange.Start(), clipRange.End(), Clamp01(phaseTime));
}

float PairedActorAnimation::PhaseTime(float clipTime) const {
    return InverseLerp(clipRange.Start(), clipRange.End(), clipTime);
}

float PairedIKContact::EvaluateWeight(float clipTime) const {
    // The weight rises, holds and falls. With times 0.2, 0.4, 0.6 and 0.8 it is 0.5 at 0.3, 1 at
    // 0.5 and 0.5 again at 0.7. Equal neighbouring times skip their ramp, so no ramp has zero
    // length.
    if (clipTime < startTime || clipTime > endTime) {
        return 0.0f;
    }
    if (clipTime < fullWeightTime) {
        return SmoothStep(InverseLerp(startTime, fullWeightTime, clipTime));
    }
    return clipTime <= releaseTime ? 1.0f : SmoothStep(InverseLerp(endTime, releaseTime, clipTime));
}

void PairedIKContact::Clamp() {
    // Each time is the lower bound of the next, which keeps the four in order and the bounds valid
    // for std::clamp.
    startTime = Clamp01(startTime);
    fullWeightTime = std::clamp(fullWeightTime, startTime, 1.0f);
    releaseTime = std::clamp(releaseTime, fullWeightTime, 1.0f);
    endTime = std::clamp(endTime, releaseTime, 1.0f);
    maxCorrection = std::max(maxCorrection, 0.0f);
}

void PairedImpact::Clamp() {
    for (float* share : {&contactTime, &effects.soundTime, &effects.particleTime, &effects.hitStop.hitStopTime,
                         &effects.hitStop.timeScale}) {
        *share = Clamp01(*share);
    }
    effects.hitStop.duration = std::max(effects.hitStop.duration, 0.0f);
    reaction.Clamp();
}

std::string PairedInteractionPhase::DisplayName() const {
    return IsBlank(displayName) ? std::string(EnumName(type)) : displayName;
}

void PairedInteractionPhase::Clamp(int phaseCount) {
    alignment.Clamp();
    for (PairedActor actor : BothActors) {
        animations[actor].clipRange.Clamp();
    }
    // Goes through the accessor, so a speed of zero or less becomes 1 and not 0.01.
    animationSpeed = std::max(AnimationSpeed(), 0.01f);
    // The duration must be settled first, since it is the upper bound of the next two.
    duration = std::max(duration, MinimumPhaseDuration);
    transitionStabilizationDuration = std::clamp(transitionStabilizationDuration, 0.0f, duration);
    enterBlendDuration = std::clamp(enterBlendDuration, 0.0f, duration);
    nextInteractionBlendDuration = std::max(nextInteractionBlendDuration, 0.0f);
    lookAt.weight = Clamp01(lookAt.weight);
    lookAt.blendDuration = std::max(lookAt.blendDuration, 0.0f);
    if (nextPhaseIndex < 0 || nextPhaseIndex >= phaseCount) {
        nextPhaseIndex = -1;
    }
    std::ranges::for_each(ikContacts, &PairedIKContact::Clamp);
    std::ranges::for_each(impacts, &PairedImpact::Clamp);
}

float PairedInteractionPhase::Progress(float elapsed) const {
    // Not capped at 1: a 2 second phase at speed 2 takes 1 second, so 1.5 seconds give 1.5.
    return elapsed / std::max(PlaybackDuration(), MinimumPhaseDuration);
}

} // namespace Varkos::Fighter
