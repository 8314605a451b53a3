/*
 * Moves activity and strength towards their goals while the ragdoll lives, and just counts the
 * seconds while it is dead.
 */
#include "platform/physics/ragdoll/ragdoll_vitals.h"

#include "platform/scene/math.h"

namespace Kestrava::Engine {
namespace {

float Approach(float value, float goal, float seconds, float duration) {
    // Over 0.1 s, a step of 0.02 s moves the value by 0.2. A duration of 0 jumps to the goal
    // without dividing.
    return duration > 0.0f ? MoveTowards(value, goal, seconds / duration) : goal;
}

} // namespace

void RagdollVitals::Kill() {
    _alive = false;
    _secondsDead = 0.0f;
    _activity = 1.0f;
    _strength = 0.0f;
}

void RagdollVitals::Resurrect() {
    // `_strength` is still 0 after a kill; `Advance` raises it from there.
    _alive = true;
}

void RagdollVitals::Advance(float seconds) {
    if (!_alive) {
        _secondsDead += seconds;
        return;
    }
    _activity = Approach(_activity, WantedActivity(), seconds, _blendTime);
    // Bodies that are not simulated have nothing to gather their strength for.
    _strength = _activity > 0.0f ? Approach(_strength, 1.0f, seconds, _reviveSeconds) : 1.0f;
}

} // namespace Kestrava::Engine
