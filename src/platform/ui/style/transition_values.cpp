/*
 * Reads a list of transitions such as "opacity 200ms ease-in, scale 1s". ParseTransitions takes
 * the first word of an item as the channel and hands the rest to ParseTiming, which sorts the
 * words into times and an easing. An item that names several channels becomes one Transition for
 * each, so users of the list can search it by a single channel.
 */
#include "platform/ui/style/css_text.h"
#include "platform/ui/style/values.h"

#include <map>
#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

using Curve = std::array<float, 4>;

// The four numbers are the x and y of the first control point, then of the second. Words that are
// not times also end up here, hence the message that mentions a time.
Curve ParseEasing(std::string_view text) {
    static const std::map<std::string_view, Curve> Named{{"linear", {0.0f, 0.0f, 1.0f, 1.0f}},
                                                         {"ease", {0.25f, 0.1f, 0.25f, 1.0f}},
                                                         {"ease-in", {0.42f, 0.0f, 1.0f, 1.0f}},
                                                         {"ease-out", {0.0f, 0.0f, 0.58f, 1.0f}},
                                                         {"ease-in-out", {0.42f, 0.0f, 0.58f, 1.0f}}};
    if (const auto named = Named.find(text); named != Named.end()) {
        return named->second;
    }
    const Words points = SplitOutsideBrackets(ArgumentsOf(text, "cubic-bezier").value_or(""), ',');
    if (points.size() != 4) {
        FailExpecting("a time or an easing", text);
    }
    return {ParseNumber(points[0]), ParseNumber(points[1]), ParseNumber(points[2]), ParseNumber(points[3])};
}

// "250ms" gives 0.25. A bare "0" has no unit and so is no time.
std::optional<float> TrySeconds(std::string_view text) {
    const auto milliseconds = TryNumber(text, "ms");
    return milliseconds ? *milliseconds / 1000.0f : TryNumber(text, "s");
}

std::vector<PoseChannel> ParseChannels(std::string_view text) {
    using enum PoseChannel;
    static const std::map<std::string_view, std::vector<PoseChannel>> Named{
        {"opacity", {Opacity}},
        {"translate", {Translate}},
        {"scale", {Scale}},
        {"rotate", {Rotate}},
        {"all", {Opacity, Translate, Scale, Rotate}}};
    const auto named = Named.find(text);
    if (named == Named.end()) {
        FailExpecting("opacity, translate, scale, rotate or all", text);
    }
    return named->second;
}

Transition ParseTiming(std::span<const std::string_view> words) {
    Transition transition{.curve = ParseEasing("ease")};
    bool hasDuration = false;
    for (const std::string_view word : words) {
        if (const auto seconds = TrySeconds(word)) {
            (std::exchange(hasDuration, true) ? transition.delaySeconds : transition.seconds) = *seconds;
        } else {
            transition.curve = ParseEasing(word);
        }
    }
    return transition;
}

} // namespace

SharedList<Transition> ParseTransitions(std::string_view text) {
    std::vector<Transition> transitions;
    for (const std::string_view part : ListItems(text)) {
        const Words words = SplitWords(part);
        Transition transition = ParseTiming(std::span(words).subspan(1));
        for (const PoseChannel channel : ParseChannels(words[0])) {
            transition.channel = channel;
            transitions.push_back(transition);
        }
    }
    return SharedList<Transition>(std::move(transitions));
}

} // namespace Kestrava::Engine::Ui
