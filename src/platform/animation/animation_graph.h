#pragma once

#include "platform/animation/controller/controller_player.h"
#include "platform/scene/handle.h"

namespace Kestrava::Engine {

class Animator;

/// A clip whose time is set by hand.
struct ClipPlayable {
    const AnimationClip* clip = nullptr; ///< None leaves the input unconnected.
    float seconds = 0.0f;
    bool footIk = true; ///< Feet go in a straight line while the clip is blended with another input.
};

/// Takes over an animator for as long as it exists, with a mix of three inputs: a clip whose time is set by hand,
/// a frozen earlier clip, and a running copy of the animator's controller.
///
/// Of several graphs on one animator the newest is in charge. A graph may outlive its animator.
class AnimationGraph {
public:
    struct Weights {
        float clip = 0.0f;
        float previous = 0.0f;
        float controller = 1.0f;
    };

    /// The controller input starts as a copy of the animator's parameters (but no triggers), states and layer weights.
    AnimationGraph(Animator& animator, std::string name);
    ~AnimationGraph();
    AnimationGraph(const AnimationGraph&) = delete;
    AnimationGraph& operator=(const AnimationGraph&) = delete;

    ClipPlayable clip; ///< Moving its time forward gives root motion, when the animator applies it.
    ClipPlayable previous;
    Weights weights; ///< Taken in proportion to their sum.

    const std::string& Name() const { return _name; }

    /// Poses the bones now, with no time passing and no root motion.
    void Evaluate();

    void CopyControllerFromAnimator();
    /// Lets the animator carry on from where the copy has got to.
    void CopyControllerToAnimator() const;

private:
    friend class Animator;

    Vec3 Advance(float seconds);
    BodyPose Sample(const ClipActors& actors) const;

    Handle<Animator> _animator;
    std::string _name;
    ControllerPlayer _controller;
    std::optional<float> _advancedTo; ///< The clip's time in the last frame.
};

} // namespace Kestrava::Engine
