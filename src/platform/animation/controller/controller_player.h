#pragma once

#include "platform/animation/controller/layer_player.h"

namespace Kestrava::Engine {

/// A controller in motion: parameter values and the state of each layer. A copy carries on from the same moment.
///
/// An unknown parameter or state is an ArgumentError, a layer out of range an ArgumentOutOfRangeError.
class ControllerPlayer {
public:
    /// The controller must outlive the player.
    explicit ControllerPlayer(const AnimatorController& controller);

    const AnimatorController& Controller() const { return *_controller; }

    float Value(std::string_view parameter) const;
    void SetValue(std::string_view parameter, float value);

    LayerPlayer& Layer(int layer);
    const LayerPlayer& Layer(int layer) const;
    void Enter(std::string_view state, int layer, float fadeSeconds, float normalizedTime);
    const AnimatorState* FindState(int layer, std::string_view state) const;

    /// Takes over all of another player of the same controller, except its triggers.
    void CopyStateFrom(const ControllerPlayer& other);

    /// Answers the root motion of the step, in model space.
    Vec3 Advance(float seconds);
    BodyPose Sample(const ClipActors& actors) const;

private:
    std::size_t ParameterIndex(std::string_view parameter) const;
    std::size_t LayerIndex(int layer) const;

    const AnimatorController* _controller;
    std::vector<float> _values;
    std::vector<LayerPlayer> _layers;
};

} // namespace Kestrava::Engine
