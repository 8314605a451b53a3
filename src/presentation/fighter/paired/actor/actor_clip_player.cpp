/*
 * Plays a paired clip through an animation graph that exists only while the clip has hold of the
 * animator. The caller sets time and blend weights first, then evaluates the graph to pose the
 * bones.
 */
#include "presentation/fighter/paired/actor/actor_clip_player.h"

#include "platform/animation/animator.h"

namespace Varkos::Fighter {

void ActorClipPlayer::Play(Animator& animator, const PairedActorAnimation& animation, BlendFrom from) {
    // Copied before Stop destroys the graph that holds it. If no graph was running, the blend
    // falls back to the controller.
    const ClipPlayable previous = _graph && from == BlendFrom::PreviousClip ? _graph->clip : ClipPlayable{};
    Stop();
    _animation = animation;
    if (!animation.clip) {
        return;
    }
    _graph = std::make_unique<AnimationGraph>(animator, "Paired animation: " + animation.clip->Name());
    _graph->clip = {.clip = animation.clip, .footIk = animation.applyFootIK};
    _graph->previous = previous;
    Sample(0.0f);
    BlendToClip(0.0f);
}

void ActorClipPlayer::Sample(float phaseTime) {
    if (_graph) {
        // The clip time is a share of the length: 0.5 of a 2 s clip is 1 s.
        _graph->clip.seconds = _animation.ClipTime(phaseTime) * _animation.clip->Length();
    }
}

void ActorClipPlayer::BlendToClip(float progress) {
    if (_graph) {
        const float weight = SmoothStep(progress);
        const float rest = 1.0f - weight;
        // The weights stand for clip, previous clip and controller, and add up to 1. The clip's
        // remainder goes to whichever source it blends from.
        _graph->weights = _graph->previous.clip ? AnimationGraph::Weights{weight, rest, 0.0f}
                                                : AnimationGraph::Weights{weight, 0.0f, rest};
    }
}

void ActorClipPlayer::BlendToAnimator(float progress) {
    if (_graph) {
        const float weight = SmoothStep(progress);
        _graph->weights = {.clip = 1.0f - weight, .previous = 0.0f, .controller = weight};
    }
}

void ActorClipPlayer::Evaluate() {
    if (_graph) {
        _graph->Evaluate();
    }
}

bool ActorClipPlayer::RestoreAnimatorController(Animator& animator) {
    if (!_graph) {
        return false;
    }
    // The controller's state lives in the graph, so it must be copied out before Stop.
    _graph->CopyControllerToAnimator();
    Stop();
    animator.PoseNow();
    return true;
}

} // namespace Varkos::Fighter
