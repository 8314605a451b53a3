#pragma once

#include "presentation/fighter/engine_types.h"

namespace Varkos::Fighter {

/// Switches an animator's root motion for the length of one clip.
class RootMotionOverride {
public:
    /// With `keepHeight`, the model is put back at its present height at the end.
    void Begin(Animator& animator, bool applyRootMotion, bool keepHeight);
    void Restore();

private:
    Handle<Animator> _animator;
    bool _previous = false;
    bool _keepHeight = false;
    float _height = 0.0f;
};

} // namespace Varkos::Fighter
