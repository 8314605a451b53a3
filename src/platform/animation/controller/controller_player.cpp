/*
 * Plays a controller: it keeps a current value for each parameter and a LayerPlayer for each
 * layer, both in the controller's order, so one index serves definition and player alike. Callers
 * set values, Advance follows transitions and moves time on, and Sample stacks the layers into a
 * pose without changing anything. Names and layer numbers are checked on the way in.
 */
#include "platform/animation/controller/controller_player.h"

#include "base/errors.h"

namespace Kestrava::Engine {

// Keeps a pointer to the controller, which must outlive the player and keep its parameters and
// layers as they are.
ControllerPlayer::ControllerPlayer(const AnimatorController& controller) : _controller(&controller) {
    for (const AnimatorParameter& parameter : controller.parameters) {
        _values.push_back(parameter.initial);
    }
    for (const AnimatorLayer& layer : controller.layers) {
        _layers.emplace_back(layer);
    }
}

float ControllerPlayer::Value(std::string_view parameter) const {
    return _values[ParameterIndex(parameter)];
}

// Values of all types are stored as floats; a true bool or a set trigger has to be given as 1 to
// meet a bare condition.
void ControllerPlayer::SetValue(std::string_view parameter, float value) {
    _values[ParameterIndex(parameter)] = value;
}

LayerPlayer& ControllerPlayer::Layer(int layer) {
    return _layers[LayerIndex(layer)];
}

const LayerPlayer& ControllerPlayer::Layer(int layer) const {
    return _layers[LayerIndex(layer)];
}

// Goes straight to the state, whatever transitions the layer has. LayerIndex throws before the
// layer is touched if the number is out of range.
void ControllerPlayer::Enter(std::string_view state, int layer, float fadeSeconds, float normalizedTime) {
    const auto index = _controller->layers[LayerIndex(layer)].FindState(state);
    if (!index) {
        throw ArgumentError("The animator has no state '" + std::string(state) + "' on that layer.");
    }
    Layer(layer).Enter(*index, fadeSeconds, normalizedTime);
}

// An unknown state gives null, but an unknown layer still throws.
const AnimatorState* ControllerPlayer::FindState(int layer, std::string_view state) const {
    const AnimatorLayer& definition = _controller->layers[LayerIndex(layer)];
    const auto index = definition.FindState(state);
    return index ? &definition.states[*index] : nullptr;
}

void ControllerPlayer::CopyStateFrom(const ControllerPlayer& other) {
    // Compares addresses, so a controller and its override count as different and nothing is
    // copied.
    if (other._controller != _controller) {
        return;
    }
    for (std::size_t i = 0; i < _values.size(); ++i) {
        // Triggers keep this player's own value, so one that is pending on the other does not fire
        // here as well.
        if (_controller->parameters[i].type != ParameterType::Trigger) {
            _values[i] = other._values[i];
        }
    }
    _layers = other._layers;
}

Vec3 ControllerPlayer::Advance(float seconds) {
    Vec3 travel(0.0f);
    for (LayerPlayer& layer : _layers) {
        // Transitions come first, so a state that ended in the last step has been seen to end before it is left.
        layer.FollowTransitions(_values, _controller->parameters);
        // The travel of all layers is added up, so two layers that both move the body carry it by
        // the sum.
        travel += layer.Advance(seconds, _values);
    }
    return travel;
}

BodyPose ControllerPlayer::Sample(const ClipActors& actors) const {
    BodyPose pose = BodyPose::AtRest(actors.skeleton);
    for (const LayerPlayer& layer : _layers) {
        // Each layer works on the result of those before it, so later layers lie on top, and the
        // rest pose shows where none of them acts.
        pose = layer.Apply(pose, _values, actors);
    }
    return pose;
}

std::size_t ControllerPlayer::ParameterIndex(std::string_view parameter) const {
    const auto index = _controller->FindParameter(parameter);
    if (!index) {
        throw ArgumentError(_controller->fileName + ": there is no parameter '" + std::string(parameter) + "'.");
    }
    return *index;
}

std::size_t ControllerPlayer::LayerIndex(int layer) const {
    // The negative case must be caught before the cast, which would turn -1 into a huge index.
    // With two layers, 0 and 1 pass.
    if (layer < 0 || layer >= std::ssize(_layers)) {
        throw ArgumentOutOfRangeError("The animator has no layer " + std::to_string(layer) + ".");
    }
    return static_cast<std::size_t>(layer);
}

} // namespace Kestrava::Engine
