#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace Kestrava::Engine {

class Animator;

/// Turns the neck and head towards a target, after full-body IK. It sits on the animator's object or above it.
///
/// The trunk is left alone, so hands stay on their goals. The head lets go of a target that passes behind the body.
class LookAtIk : public Component {
public:
    Handle<Transform> target;
    float weight = 0.0f; ///< 0 keeps the animated head, 1 faces the target squarely.
    Vec3 bias{};         ///< Added to the unit direction of the target, in world space.

private:
    friend class AnimationSystem;

    void Awake() override;
    void Solve();

    Handle<Animator> _animator;
};

} // namespace Kestrava::Engine
