#pragma once

namespace Varkos {

/// Eases a value, which starts at 0, towards a target. A new target starts a whole new ease from where the value is.
class WorldOffsetTransition {
public:
    float Advance(float nextTarget, float deltaTime, float duration);

private:
    float _start = 0;
    float _target = 0;
    float _current = 0;
    float _elapsed = 0;
};

} // namespace Varkos
