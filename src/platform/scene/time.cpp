/*
 * Turns the real length of a frame into game time, and pays that time out in fixed physics steps
 * until less than one step is left.
 */
#include "platform/scene/time.h"

#include "base/numeric.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

constexpr float ShortestFixedDelta = 1e-4f;

} // namespace

void Time::SetScale(float scale) {
    _scale = std::max(scale, 0.0f);
}

void Time::SetFixedDelta(float seconds) {
    seconds = std::max(seconds, ShortestFixedDelta);
    // Keeping the share, not the seconds, spares slow motion a burst of catching-up steps.
    _unsimulated *= seconds / _fixedDelta;
    _fixedDelta = seconds;
}

float Time::StepShare() const {
    return Clamp01(static_cast<float>(_unsimulated / _fixedDelta));
}

void Time::BeginFrame(double realSeconds) {
    ++_frameNumber;
    _realNow += realSeconds;
    // A frame of 1 s counts as 1/3 s, so at scale 1 and a step of 0.02 s it adds 16 steps and a
    // remainder.
    _unscaledDelta = std::min(static_cast<float>(realSeconds), MaxDelta);
    _delta = _unscaledDelta * _scale;
    _now += _delta;
    _unsimulated += _delta;
}

bool Time::NextPhysicsStep() {
    _inPhysicsStep = _scale > 0 && _unsimulated >= _fixedDelta;
    if (_inPhysicsStep)
        _unsimulated -= _fixedDelta;
    return _inPhysicsStep;
}

} // namespace Kestrava::Engine
