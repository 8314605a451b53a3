#pragma once

#include "base/event.h"
#include "platform/scene/handle.h"

#include <vector>

namespace Kestrava::Engine {

class Animator;
class FullBodyIk;
class LookAtIk;
class Scene;

/// Runs a scene's animators and IK solvers at their places in the frame. The components join it by themselves.
class AnimationSystem {
public:
    explicit AnimationSystem(Scene& scene);

    void Add(Animator& animator);
    void Add(FullBodyIk& solver);
    void Add(LookAtIk& solver);

private:
    void Animate(float seconds);

    std::vector<Handle<Animator>> _animators;
    std::vector<Handle<FullBodyIk>> _bodySolvers;
    std::vector<Handle<LookAtIk>> _lookSolvers;
    Subscriptions _phases;
};

} // namespace Kestrava::Engine
