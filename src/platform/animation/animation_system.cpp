/*
 * Subscribes to three frame phases and runs the registered animators, body solvers and look
 * solvers in them. The Add overloads fill the lists, and ForEachRunning drops dead handles and
 * skips inactive components on every walk.
 */
#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/animation/ik/look_at_ik.h"
#include "platform/scene/scene.h"

namespace Kestrava::Engine {
namespace {

template <typename T, typename Visit>
void ForEachRunning(std::vector<Handle<T>>& components, Visit visit) {
    std::erase_if(components, [](const Handle<T>& component) { return !component; });
    // By index, since an IK hook may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The handle is tested again because an earlier visit in this walk may have destroyed the
        // component. The visit gets the component and not the handle, so growth of the vector does
        // not disturb it.
        if (components[i] && components[i]->IsActiveAndEnabled()) {
            visit(*components[i]);
        }
    }
}

} // namespace

AnimationSystem::AnimationSystem(Scene& scene) {
    // The time step is read when the phase runs, not when it is subscribed to.
    _phases += scene.Phase(FramePhase::Animation).Subscribe([this, &scene] { Animate(scene.GetTime().Delta()); });
    const auto solve = [](auto& solver) { solver.Solve(); };
    _phases += scene.Phase(FramePhase::Ik).Subscribe([this, solve] { ForEachRunning(_bodySolvers, solve); });
    _phases += scene.Phase(FramePhase::LookAt).Subscribe([this, solve] { ForEachRunning(_lookSolvers, solve); });
}

void AnimationSystem::Add(Animator& animator) {
    _animators.emplace_back(&animator);
}

void AnimationSystem::Add(FullBodyIk& solver) {
    _bodySolvers.emplace_back(&solver);
}

void AnimationSystem::Add(LookAtIk& solver) {
    _lookSolvers.emplace_back(&solver);
}

void AnimationSystem::Animate(float seconds) {
    ForEachRunning(_animators, [seconds](Animator& animator) { animator.Advance(seconds); });
    // Grips were placed on partners who had not all moved yet.
    ForEachRunning(_animators, [](Animator& animator) {
        // This pass lets no time pass: WritePose reads the partner's bones again and samples the
        // same moment.
        if (animator._partner) {
            animator.WritePose();
        }
    });
}

} // namespace Kestrava::Engine
