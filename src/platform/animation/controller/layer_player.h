#pragma once

#include "platform/animation/controller/animator_controller.h"

#include <span>

namespace Kestrava::Engine {

/// What a layer is playing.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0.0f; ///< In clip lengths; it runs on past 1.
    const AnimationClip* clip = nullptr;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Runs one layer of a controller: its current state, and the states that are still fading out under it.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimatorLayer& layer);

    float weight = 1.0f;

    AnimatorStateInfo Current() const;
    bool IsFading() const { return _playing.size() > 1; }

    void Enter(std::size_t state, float fadeSeconds, float normalizedTime);

    /// Takes at most one transition, consuming its triggers.
    void FollowTransitions(std::span<float> values, std::span<const AnimatorParameter> parameters);

    /// Answers the root motion of the step, in model space.
    Vec3 Advance(float seconds, std::span<const float> values);

    /// Lays this layer over the pose of those below.
    BodyPose Apply(const BodyPose& below, std::span<const float> values, const ClipActors& actors) const;

private:
    struct Playing {
        std::size_t state = 0;
        float normalizedTime = 0.0f;
        float fadeSeconds = 0.0f;
        float age = 0.0f;

        float Presence() const;
    };

    bool IsOpen(const AnimatorTransition& transition, std::span<const float> values) const;
    Vec3 Advance(Playing& playing, float seconds, std::span<const float> values) const;

    const AnimatorLayer* _layer;
    std::vector<Playing> _playing; ///< Oldest first; the last is the current state.
};

} // namespace Kestrava::Engine
