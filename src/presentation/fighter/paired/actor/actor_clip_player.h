#pragma once

#include "platform/animation/animation_graph.h"
#include "presentation/fighter/paired/data/paired_interaction_phase.h"

#include <memory>

namespace Varkos::Fighter {

/// Takes over one fighter's animator with a clip whose time the session sets. It blends in from the clip before, or
/// from the fighter's own controller, which keeps running underneath. Without a clip every call does nothing.
class ActorClipPlayer {
public:
    enum class BlendFrom { Controller, PreviousClip };

    /// Starts with none of the clip showing.
    void Play(Animator& animator, const PairedActorAnimation& animation, BlendFrom from);
    void Stop() { _graph.reset(); }

    void Sample(float phaseTime);

    /// Both take the linear progress of a blend, 0..1, and ease it.
    void BlendToClip(float progress);
    void BlendToAnimator(float progress);

    /// Poses the bones now.
    void Evaluate();

    /// Stops, and lets the animator carry on from where its controller has got to. False when nothing was playing.
    bool RestoreAnimatorController(Animator& animator);

private:
    std::unique_ptr<AnimationGraph> _graph;
    PairedActorAnimation _animation;
};

} // namespace Varkos::Fighter
