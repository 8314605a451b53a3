#pragma once

#include "platform/animation/clip/animation_clip.h"
#include "platform/animation/rig/pose_blend.h"

namespace Kestrava::Engine {

class ClipLibrary;

enum class ParameterType { Bool, Integer, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float initial = 0.0f;
};

struct AnimatorState {
    std::string name;
    const AnimationClip* clip = nullptr;        ///< None lets the layers below show.
    std::optional<std::size_t> speedParameter;  ///< Multiplies the playback speed.
    std::optional<std::size_t> offsetParameter; ///< Shifts the clip by a fraction of its length.
};

struct TransitionCondition {
    std::size_t parameter = 0;
    float value = 1.0f; ///< A set trigger and a true bool are 1.
    bool equal = true;
};

struct AnimatorTransition {
    std::optional<std::size_t> from; ///< None for any state.
    std::size_t to = 0;
    float fadeSeconds = 0.0f;
    bool afterEnd = false; ///< Waits until the state has shown its last frame.
    std::vector<TransitionCondition> conditions;
};

struct AnimatorLayer {
    std::string name;
    BodyMask mask = BodyMask::Whole;
    std::vector<AnimatorState> states;           ///< The layer starts in the first.
    std::vector<AnimatorTransition> transitions; ///< The first that is open is taken.

    std::optional<std::size_t> FindState(std::string_view stateName) const;
};

/// A state machine over clips: the immutable part of an animator.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    const AnimatorController* base = nullptr; ///< The controller that this one overrides, if it is an override.
    std::string fileName;                     ///< Where its parameters were read, for the errors of what plays it.

    /// Throws FormatError, with file and line. The clips must outlive the controller.
    static AnimatorController Parse(std::string_view fileName, std::string_view text, const ClipLibrary& clips);

    /// The same machine with some clips replaced, from lines of `replace CLIP CLIP`. This one must outlive it.
    AnimatorController ParseOverride(std::string_view fileName, std::string_view text, const ClipLibrary& clips) const;

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindLayer(std::string_view name) const;
};

} // namespace Kestrava::Engine
