/*
 * Builds a controller from script lines, and variants of it with other clips. Parse feeds each
 * line to a ControllerReader, which adds parameters and layers and puts states and transitions
 * into the latest layer. Names are resolved to indices as they are read, so whatever a line refers
 * to must stand above it. ParseOverride copies a finished controller and swaps clip pointers only,
 * which keeps those indices valid in the copy.
 */
#include "platform/animation/controller/animator_controller.h"

#include "base/errors.h"
#include "platform/animation/clip/clip_library.h"
#include "platform/animation/text/script_line.h"

#include <algorithm>

namespace Kestrava::Engine {
namespace {

// Gives a position and not a pointer, since positions survive both the growth of the vector and a
// copy of the controller. Of two items with the same name, the first is found.
template <typename Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& items, std::string_view name) {
    const auto item = std::find_if(items.begin(), items.end(), [&](const Named& each) { return each.name == name; });
    return item == items.end() ? std::nullopt : std::optional(static_cast<std::size_t>(item - items.begin()));
}

// Sees only what has been read so far, so a name that is declared further down counts as unknown.
template <typename Named>
std::size_t ReadIndex(ScriptLine& line, const std::vector<Named>& items, std::string_view kind) {
    const std::string_view name = line.Word();
    const auto index = IndexOf(items, name);
    if (!index) {
        line.FailUnknown(kind, name);
    }
    return *index;
}

// A word is consumed only if it matches, so the offending one is still there to be named in the
// error. FailUnknown must not return, as there is no value to give back.
template <typename T>
T ReadChoice(ScriptLine& line, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [word, meaning] : choices) {
        if (line.Accept(word)) {
            return meaning;
        }
    }
    line.FailUnknown("word", line.Word());
}

// An unknown name ends in an error, so callers need not test the result for null. The pointer
// leads into the library, which therefore has to outlive the controller.
const AnimationClip* GetClip(const ScriptLine& line, const ClipLibrary& clips, std::string_view name) {
    const AnimationClip* clip = clips.Find(name);
    if (!clip) {
        line.FailUnknown("clip", name);
    }
    return clip;
}

// Fills the controller line by line. The only context it keeps between lines is the controller
// itself, whose last layer is the one being described.
class ControllerReader {
public:
    ControllerReader(AnimatorController& controller, const ClipLibrary& clips)
        : _controller(controller), _clips(clips) {}

    void Read(ScriptLine& line) {
        if (line.Accept("parameter")) {
            ReadParameter(line);
        } else if (line.Accept("layer")) {
            ReadLayer(line);
        } else if (_controller.layers.empty()) {
            // A state or transition needs a layer to go into, and back() on an empty vector is
            // undefined.
            line.Fail("expected 'parameter' or 'layer'");
        } else if (line.Accept("state")) {
            ReadState(line, _controller.layers.back());
        } else if (line.Accept("from")) {
            ReadTransition(line, _controller.layers.back());
        }
        // Catches leftover words, and also a line whose first word matched no branch, because that
        // word has not been consumed.
        line.ExpectEnd();
    }

private:
    void ReadParameter(ScriptLine& line) {
        using enum ParameterType;
        AnimatorParameter& parameter = _controller.parameters.emplace_back();
        parameter.type =
            ReadChoice<ParameterType>(line, {{"bool", Bool}, {"int", Integer}, {"float", Float}, {"trigger", Trigger}});
        parameter.name = line.Word();
        // `parameter float speed 1` starts at 1; without the number it starts at 0, which is false
        // for a bool and unset for a trigger.
        parameter.initial = line.AtEnd() ? 0.0f : line.Number();
    }

    void ReadLayer(ScriptLine& line) {
        using enum BodyMask;
        AnimatorLayer& layer = _controller.layers.emplace_back();
        layer.name = line.Word();
        layer.mask = ReadChoice<BodyMask>(line, {{"whole", Whole}, {"upper", Upper}, {"lower", Lower}});
    }

    // The options have a fixed order: `empty` or `clip`, then `speed`, `offset` and `then`. One
    // that is out of place is left over and fails at the end of the line.
    void ReadState(ScriptLine& line, AnimatorLayer& layer) {
        AnimatorState state;
        state.name = line.Word();
        if (!line.Accept("empty")) {
            // Without `clip`, the state plays the clip that bears its own name.
            state.clip = GetClip(line, _clips, line.Accept("clip") ? line.Word() : state.name);
        }
        if (line.Accept("speed")) {
            state.speedParameter = ReadIndex(line, _controller.parameters, "parameter");
        }
        if (line.Accept("offset")) {
            state.offsetParameter = ReadIndex(line, _controller.parameters, "parameter");
        }
        if (line.Accept("then")) {
            AnimatorTransition& exit = ReadDestination(line, layer);
            // The state is added only at the end, so the present count is the index it will get:
            // with two states in the layer, this one becomes 2. It also means that `then` can lead
            // only to a state above, not to itself.
            exit.from = layer.states.size();
            exit.afterEnd = true;
        }
        layer.states.push_back(std::move(state));
    }

    void ReadTransition(ScriptLine& line, AnimatorLayer& layer) {
        // `any` is tried before the state names and leaves the source empty, which stands for
        // every state.
        const auto from = line.Accept("any") ? std::nullopt : std::optional(ReadIndex(line, layer.states, "state"));
        if (!line.Accept("to")) {
            line.Fail("expected 'to'");
        }
        AnimatorTransition& transition = ReadDestination(line, layer);
        transition.from = from;
        // The first condition follows `when` and the others `and`, as in `from walk to run 0.2
        // when fast and armed`. With no condition at all, the loop is skipped and the list stays
        // empty.
        while (line.Accept(transition.conditions.empty() ? "when" : "and")) {
            transition.conditions.push_back(ReadCondition(line));
        }
    }

    // The reference points into the layer's vector, so it must be filled in before another
    // transition is added. Transitions keep the order of the text, and that order decides which
    // open one is taken.
    static AnimatorTransition& ReadDestination(ScriptLine& line, AnimatorLayer& layer) {
        AnimatorTransition& transition = layer.transitions.emplace_back();
        transition.to = ReadIndex(line, layer.states, "state");
        transition.fadeSeconds = line.Number();
        return transition;
    }

    TransitionCondition ReadCondition(ScriptLine& line) const {
        TransitionCondition condition;
        condition.parameter = ReadIndex(line, _controller.parameters, "parameter");
        // Only peeks, since the next word may be an `and` that belongs to the caller. A bare name
        // keeps the defaults and asks for a value of 1, so `when armed` is true for a set bool;
        // `armed != 1` asks for the opposite.
        if (line.Peek() == "==" || line.Peek() == "!=") {
            condition.equal = line.Word() == "==";
            condition.value = line.Number();
        }
        return condition;
    }

    AnimatorController& _controller;
    const ClipLibrary& _clips;
};

// Compares pointers, so it reaches each state in any layer that plays this very clip. Empty states
// stay empty, as the original is never null here.
void ReplaceClip(AnimatorController& controller, const AnimationClip* original, const AnimationClip* replacement) {
    for (AnimatorLayer& layer : controller.layers) {
        for (AnimatorState& state : layer.states) {
            if (state.clip == original) {
                state.clip = replacement;
            }
        }
    }
}

} // namespace

AnimatorController AnimatorController::Parse(std::string_view fileName, std::string_view text,
                                             const ClipLibrary& clips) {
    AnimatorController controller{.fileName = std::string(fileName)};
    ControllerReader reader(controller, clips);
    for (ScriptLine& line : ScriptLine::Split(fileName, text)) {
        reader.Read(line);
    }
    // A layer starts in its first state, so it cannot do without one. This can be checked only
    // after the last line, because states follow the line of their layer.
    for (const AnimatorLayer& layer : controller.layers) {
        if (layer.states.empty()) {
            throw FormatError(std::string(fileName) + ": layer '" + layer.name + "' has no state");
        }
    }
    return controller;
}

AnimatorController AnimatorController::ParseOverride(std::string_view fileName, std::string_view text,
                                                     const ClipLibrary& clips) const {
    AnimatorController variant = *this;
    // The copy keeps the file name of this controller, where the parameters come from, and points
    // back to it, so this one must not move either.
    variant.base = this;
    for (ScriptLine& line : ScriptLine::Split(fileName, text)) {
        if (line.Accept("replace")) {
            const AnimationClip* original = GetClip(line, clips, line.Word());
            // Replacements act on the variant one after another: after `replace A B` and `replace
            // B C`, a state that played A plays C. Two lines therefore cannot swap a pair of
            // clips. An original that no state plays changes nothing.
            ReplaceClip(variant, original, GetClip(line, clips, line.Word()));
        }
        line.ExpectEnd();
    }
    return variant;
}

// Returns nothing for an unknown name and leaves the error to the caller. ControllerPlayer uses
// the index for its own list of values too.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}

std::optional<std::size_t> AnimatorController::FindLayer(std::string_view name) const {
    return IndexOf(layers, name);
}

std::optional<std::size_t> AnimatorLayer::FindState(std::string_view stateName) const {
    return IndexOf(states, stateName);
}

} // namespace Kestrava::Engine
