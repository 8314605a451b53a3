/*
 * Eases a value towards its target one step per call, keeping the start, target and elapsed time
 * between calls.
 */
#include "presentation/camera/world_offset_transition.h"

#include "platform/scene/math.h"

#include <algorithm>

namespace Varkos {

float WorldOffsetTransition::Advance(float nextTarget, float deltaTime, float duration) {
    using namespace Kestrava::Engine;
    if (nextTarget != _target) {
        _start = _current;
        _target = nextTarget;
        _elapsed = 0;
    }
    _elapsed = std::min(duration, _elapsed + std::max(0.0f, deltaTime));
    // A duration of zero or less jumps to the target at once, which also avoids dividing by zero.
    _current = duration > 0 ? Lerp(_start, _target, SmoothStep(_elapsed / duration)) : _target;
    return _current;
}

} // namespace Varkos
