/*
 * Each impact and phase sound is a one-shot moment that is compared with a clip's own time, not
 * with the phase time. BeginPlay arms all the moments and records the strike positions; AdvanceTo
 * then fires the sounds first and the impacts after them. An impact reaching its contact goes
 * through Land, which chooses between submission, knockout and plain hit, and passes the first two
 * to the terminal outcome. Listeners run inside these calls and can end the session.
 */
#include "presentation/fighter/paired/session/phase_impacts.h"

#include "presentation/fighter/impact/fighter_hit_stop.h"
#include "presentation/fighter/paired/actor/paired_blow.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/paired/session/terminal_outcome.h"

#include <utility>

namespace Varkos::Fighter {

namespace {

// Both fighters' listeners hear of the blow, the source's first. If one controller plays both
// parts it is told once.
void RaiseImpact(const PairedBlow& blow, bool knockout) {
    const PairedImpactContext context{&blow.source.Controller(), &blow.target.Controller(), blow.impact, blow.point,
                                      knockout};
    context.source->PairedImpactOccurred.Raise(context);
    if (context.target != context.source) {
        context.target->PairedImpactOccurred.Raise(context);
    }
}

} // namespace

bool PhaseImpacts::Moment::FiresIn(NormalizedRange played, float time, float now) {
    // The test asks for "reached", not "equal", so a long frame cannot skip a moment: with a range
    // from 0.25 and a time of 0.40, a step from 0.38 to 0.45 fires it. A time of 0.10 lies before
    // the range and does not fire in this play.
    const bool fires = !fired && played.Start() <= time && time <= now;
    fired |= fires;
    return fires;
}

void PhaseImpacts::BeginPlay() {
    const PairedInteractionPhase& phase = _session.Phase();
    _sounds.assign(phase.sounds.size(), {});
    _impacts.clear();
    for (const PairedImpact& impact : phase.impacts) {
        _impacts.push_back(
            {.capturedPoint = _session.Fighter(impact.targetActor).Resolve(impact),
             .previousStrikePosition = _session.Fighter(impact.sourceActor).PositionOf(impact.attackingBodyPart)});
    }
}

void PhaseImpacts::AdvanceTo(float phaseTime) {
    AdvanceSounds(phaseTime);
    // The state is checked again before each impact, because a listener of the last one may have
    // released the session.
    for (int i = 0; i < std::ssize(_impacts) && _session.state != SessionState::Released; ++i) {
        AdvanceImpact(i, phaseTime);
    }
}

bool PhaseImpacts::AreKnockoutEffectsComplete() const {
    const auto& decider = _session.knockout.DecidingImpact();
    // The runtimes belong to the current phase alone, so the decider's index means nothing once
    // the phase has changed.
    if (!_session.knockout.IsTriggered() || !decider || decider->phase != _session.phaseIndex) {
        return false;
    }
    const Runtime& runtime = _impacts[decider->impact];
    return runtime.contact.fired && runtime.sound.fired && runtime.particles.fired && runtime.hitStop.fired;
}

void PhaseImpacts::AdvanceImpact(int index, float phaseTime) {
    const PairedImpact& impact = _session.Phase().impacts[index];
    const PairedActorAnimation& animation = _session.Phase().animations[impact.sourceActor];
    const auto fires = [&](Moment& moment, float time) {
        return moment.FiresIn(animation.clipRange, time, animation.ClipTime(phaseTime));
    };

    Runtime& runtime = _impacts[index];
    PairedFighter& source = _session.Fighter(impact.sourceActor);
    PairedFighter& target = _session.Fighter(impact.targetActor);
    const Vec3 strikePosition = source.PositionOf(impact.attackingBodyPart);
    // The exchange runs on each advance, whether or not anything fires, so the blow carries the
    // strike's travel since the last advance only.
    const PairedBlow blow{impact, source, target, impact.followTarget ? target.Resolve(impact) : runtime.capturedPoint,
                          strikePosition - std::exchange(runtime.previousStrikePosition, strikePosition)};

    if (fires(runtime.contact, impact.contactTime)) {
        Land(blow, {_session.phaseIndex, index});
    }
    if (fires(runtime.sound, impact.effects.soundTime)) {
        source.PlaySound(impact.effect);
    }
    if (fires(runtime.particles, impact.effects.particleTime)) {
        blow.PlayParticles();
    }
    // The moment is tested before the disabled flag, so a disabled hit stop still counts as fired
    // and cannot hold up AreKnockoutEffectsComplete.
    if (const auto& hitStop = impact.effects.hitStop;
        fires(runtime.hitStop, hitStop.hitStopTime) && !hitStop.disabled) {
        FighterHitStop::Play(source.Controller().GetScene(), hitStop.duration, hitStop.timeScale);
    }
}

void PhaseImpacts::AdvanceSounds(float phaseTime) {
    const PairedInteractionPhase& phase = _session.Phase();
    const PairedActorAnimation& animation = phase.animations.initiator;
    for (std::size_t i = 0; i < _sounds.size(); ++i) {
        if (_sounds[i].FiresIn(animation.clipRange, phase.sounds[i].time, animation.ClipTime(phaseTime))) {
            _session.Fighter(PairedActor::Initiator).PlaySound(phase.sounds[i].effect);
        }
    }
}

void PhaseImpacts::Land(const PairedBlow& blow, PairedImpactIndex index) {
    if (_session.knockout.MatchesSubmissionImpact(index)) {
        blow.PushTarget();
        _outcome.Submit(blow.point);
    } else if (_session.knockout.MatchesKnockoutImpact(index)) {
        // The knockout is triggered before the event is raised, so listeners already find the
        // victim down.
        _outcome.KnockOut(blow);
        RaiseImpact(blow, /*knockout=*/true);
    } else {
        blow.PushTarget();
        RaiseImpact(blow, /*knockout=*/false);
    }
}

} // namespace Varkos::Fighter
