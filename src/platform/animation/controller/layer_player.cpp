/*
 * Plays one layer as a list of states that overlap while they fade. Entering a state appends an
 * entry; advancing moves the clock of each entry, mixes their root motion and drops those that are
 * fully covered; applying mixes their poses in the same order and changes nothing. The list is
 * never empty, so the current state is read without a check.
 */
#include "platform/animation/controller/layer_player.h"

#include <algorithm>

namespace Kestrava::Engine {

LayerPlayer::LayerPlayer(const AnimatorLayer& layer) : _layer(&layer), _playing(1) {}

AnimatorStateInfo LayerPlayer::Current() const {
    const AnimatorState& state = _layer->states[_playing.back().state];
    return {state.name, _playing.back().normalizedTime, state.clip};
}

void LayerPlayer::Enter(std::size_t state, float fadeSeconds, float normalizedTime) {
    if (fadeSeconds <= 0.0f) {
        // A cut leaves nothing to fade from. The new entry is opaque at age 0 and becomes the
        // opaque bottom that `Advance` relies on.
        _playing.clear();
    }
    _playing.push_back({state, normalizedTime, fadeSeconds});
}

void LayerPlayer::FollowTransitions(std::span<float> values, std::span<const AnimatorParameter> parameters) {
    // List order is priority: the first open transition wins, and triggers that only the others
    // name stay set.
    for (const AnimatorTransition& transition : _layer->transitions) {
        if (!IsOpen(transition, values)) {
            continue;
        }
        for (const TransitionCondition& condition : transition.conditions) {
            if (parameters[condition.parameter].type == ParameterType::Trigger) {
                values[condition.parameter] = 0.0f;
            }
        }
        return Enter(transition.to, transition.fadeSeconds, 0.0f);
    }
}

bool LayerPlayer::IsOpen(const AnimatorTransition& transition, std::span<const float> values) const {
    const Playing& current = _playing.back();
    const auto holds = [&](const TransitionCondition& condition) {
        return (values[condition.parameter] == condition.value) == condition.equal;
    };
    // Without a `from` a transition leaves any state, and without conditions `all_of` is true, so
    // the first two tests decide.
    return transition.from.value_or(current.state) == current.state &&
           (!transition.afterEnd || current.normalizedTime >= 1.0f) &&
           std::all_of(transition.conditions.begin(), transition.conditions.end(), holds);
}

Vec3 LayerPlayer::Advance(float seconds, std::span<const float> values) {
    Vec3 travel(0.0f);
    for (Playing& playing : _playing) {
        const Vec3 ownTravel = Advance(playing, seconds, values);
        // 1 m from the old state and 2 m from a new one at presence 0.25 give 1.25 m.
        travel = glm::mix(travel, ownTravel, playing.Presence());
    }
    // A state that has faded in fully hides all that came before it.
    const auto isOpaque = [](const Playing& playing) { return playing.Presence() >= 1.0f; };
    const auto newestOpaque = std::find_if(_playing.rbegin(), _playing.rend(), isOpaque);
    // `base()` lies one past the entry found, so `prev` steps back onto it and it is kept: with A
    // and B opaque and C half in, only A goes. Time must not run backwards, or the search could
    // find nothing.
    _playing.erase(_playing.begin(), std::prev(newestOpaque.base()));
    return _layer->mask == BodyMask::Whole ? weight * travel : Vec3(0.0f);
}

Vec3 LayerPlayer::Advance(Playing& playing, float seconds, std::span<const float> values) const {
    const AnimatorState& state = _layer->states[playing.state];
    playing.age += seconds;
    if (!state.clip) {
        // Without a clip the time counts plain seconds, so a state entered at 0 passes `afterEnd`
        // after one second.
        playing.normalizedTime += seconds;
        return Vec3(0.0f);
    }
    const float length = state.clip->Length();
    const float speed = state.speedParameter ? values[*state.speedParameter] : 1.0f;
    const Vec3 before = state.clip->RootTravel(playing.normalizedTime * length);
    playing.normalizedTime += seconds * speed / length;
    return state.clip->RootTravel(playing.normalizedTime * length) - before;
}

BodyPose LayerPlayer::Apply(const BodyPose& below, std::span<const float> values, const ClipActors& actors) const {
    const auto sample = [&](const Playing& playing) {
        const AnimatorState& state = _layer->states[playing.state];
        if (!state.clip) {
            return below;
        }
        // The offset shifts only the sampled pose; transitions and root motion keep to the
        // unshifted time.
        const float offset = state.offsetParameter ? values[*state.offsetParameter] : 0.0f;
        const BodyPose own = state.clip->Sample((playing.normalizedTime + offset) * state.clip->Length(), actors);
        return PoseBlend{.weight = weight, .mask = _layer->mask}.Run(actors.skeleton, below, own);
    };
    BodyPose pose = below;
    for (const Playing& playing : _playing) {
        pose = PoseBlend{.weight = playing.Presence()}.Run(actors.skeleton, pose, sample(playing));
    }
    return pose;
}

float LayerPlayer::Playing::Presence() const {
    // The age test also keeps a fade of zero length out of `smoothstep`, which would divide by
    // zero.
    return age >= fadeSeconds ? 1.0f : glm::smoothstep(0.0f, fadeSeconds, age);
}

} // namespace Kestrava::Engine
