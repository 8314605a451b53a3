/*
 * Mixes a clip timed by hand, an earlier clip and a controller copy into one pose and one root
 * movement. A graph joins its animator's list when built and leaves it when destroyed. While it is
 * last in that list, the animator takes travel from Advance and then the pose from Sample. Uses of
 * the animator after construction first test the handle, since the animator may be gone.
 */
#include "platform/animation/animation_graph.h"

#include "platform/animation/animator.h"

#include <utility>

namespace Kestrava::Engine {
namespace {

// An input without a clip weighs 0, so Sample may dereference the clip of any input whose weight
// is positive.
AnimationGraph::Weights ConnectedWeights(const AnimationGraph& graph) {
    return {graph.clip.clip ? graph.weights.clip : 0.0f, graph.previous.clip ? graph.weights.previous : 0.0f,
            graph.weights.controller};
}

} // namespace

AnimationGraph::AnimationGraph(Animator& animator, std::string name)
    : _animator(&animator), _name(std::move(name)), _controller(animator.Controller()) {
    CopyControllerFromAnimator();
    animator._graphs.push_back(this);
}

AnimationGraph::~AnimationGraph() {
    if (_animator) {
        std::erase(_animator->_graphs, this);
    }
}

void AnimationGraph::Evaluate() {
    if (_animator) {
        _animator->WritePose();
    }
}

void AnimationGraph::CopyControllerFromAnimator() {
    if (_animator) {
        _controller.CopyStateFrom(_animator->_player);
    }
}

void AnimationGraph::CopyControllerToAnimator() const {
    if (_animator) {
        _animator->_player.CopyStateFrom(_controller);
    }
}

Vec3 AnimationGraph::Advance(float seconds) {
    const Weights share = ConnectedWeights(*this);
    const float total = share.clip + share.previous + share.controller;
    Vec3 travel = share.controller * _controller.Advance(seconds);
    // The first call has no earlier time, so it measures from the present one and the clip adds no
    // travel.
    const float since = std::exchange(_advancedTo, clip.seconds).value_or(clip.seconds);
    if (clip.clip && clip.seconds > since) {
        travel += share.clip * (clip.clip->RootTravel(clip.seconds) - clip.clip->RootTravel(since));
    }
    // The previous clip adds no travel but counts in the total: with weights 3, 1 and 0, a clip
    // travel of 0.4 becomes 0.3.
    return total > 0.0f ? travel / total : Vec3(0.0f);
}

BodyPose AnimationGraph::Sample(const ClipActors& actors) const {
    const Weights share = ConnectedWeights(*this);
    BodyPose pose = _controller.Sample(actors);
    float total = share.controller;
    // Each input is blended in by its share of the total so far. With controller 1, previous 1 and
    // clip 2, the steps use 1/2 and 2/4, which leaves shares of 1/4, 1/4 and 1/2.
    for (const auto& [input, weight] : {std::pair(previous, share.previous), std::pair(clip, share.clip)}) {
        if (weight > 0.0f) {
            total += weight;
            pose = PoseBlend{.weight = weight / total, .footIk = input.footIk}.Run(
                actors.skeleton, pose, input.clip->Sample(input.seconds, actors));
        }
    }
    return pose;
}

} // namespace Kestrava::Engine
