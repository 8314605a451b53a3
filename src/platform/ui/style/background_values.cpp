/*
 * Turns the text of a background into a list of layers, each a picture or a gradient. Every list
 * item is tried as a url, then as each kind of gradient. A gradient's arguments are split at
 * commas: the first may describe the geometry, and the others are colour stops. Text that fits no
 * form ends in FailExpecting.
 */
#include "platform/ui/style/css_text.h"
#include "platform/ui/style/values.h"

#include <map>

namespace Kestrava::Engine::Ui {
namespace {

float ParseDirection(std::string_view text) {
    // Corners stand for fixed angles whatever the shape of the box: "to top right" is 45 degrees.
    // Other text must be an angle.
    static const std::map<std::string_view, float> Named{
        {"to top", 0.0f},      {"to top right", 45.0f},    {"to right", 90.0f}, {"to bottom right", 135.0f},
        {"to bottom", 180.0f}, {"to bottom left", 225.0f}, {"to left", 270.0f}, {"to top left", 315.0f}};
    const auto named = Named.find(text);
    return named != Named.end() ? named->second : ParseDegrees(text);
}

/// Reads "135deg", "circle at 50% 0" or "from 10deg at top".
void ParseGeometry(std::string_view text, Gradient& gradient) {
    // The centre is cut off first, so that only the shape or angle is left to compare: "circle at
    // 50% 0" sets the centre to 50% 0 and leaves "circle".
    if (const auto at = text.find("at "); at != std::string_view::npos) {
        gradient.center = ParsePosition(text.substr(at + 3));
        text = Trim(text.substr(0, at));
    }
    if (gradient.kind == Gradient::Kind::Linear) {
        gradient.degrees = ParseDirection(text);
    } else if (gradient.kind == Gradient::Kind::Conic && text.starts_with("from ")) {
        gradient.degrees = ParseDegrees(Trim(text.substr(5)));
    } else if (text == "circle") {
        gradient.isCircle = true;
    } else if (!text.empty() && text != "ellipse") {
        FailExpecting("a gradient's shape or first colour", text);
    }
}

/// Reads a colour with no, one or two positions.
void ParseStop(std::string_view text, Gradient& gradient) {
    const Words words = SplitWords(text);
    const Color color = ParseColor(words[0]);
    if (words.size() == 1) {
        // A stop without a position gets a default Length in place of a number.
        gradient.stops.push_back({Length(), color});
    }
    for (const std::string_view word : std::span(words).subspan(1)) {
        // Angles become percentages of a turn, so 90deg is stored as 25 %. A colour with two
        // positions makes two stops: "red 10% 30%" adds red at 10 % and again at 30 %.
        const auto degrees = TryNumber(word, "deg");
        gradient.stops.push_back({degrees ? Percent(*degrees / 3.6f) : ParseLength(word), color});
    }
}

Gradient ParseGradient(Gradient::Kind kind, bool repeats, std::string_view arguments) {
    Gradient gradient;
    gradient.kind = kind;
    gradient.repeats = repeats;
    // A linear gradient runs downwards unless told otherwise, and a conic one starts at the top.
    gradient.degrees = kind == Gradient::Kind::Linear ? 180.0f : 0.0f;
    // Commas within brackets do not split, so a colour such as rgb(1, 2, 3) stays whole.
    const Words parts = SplitOutsideBrackets(arguments, ',');
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Only the first part may be geometry, and it is taken as such when its first word is no
        // colour: "to right, red, blue" has geometry, "red, blue" has none and keeps the defaults.
        if (index == 0 && !TryColor(SplitWords(parts[0])[0])) {
            ParseGeometry(parts[0], gradient);
        } else {
            ParseStop(parts[index], gradient);
        }
    }
    if (gradient.stops.size() < 2) {
        FailExpecting("two colours or more", arguments);
    }
    return gradient;
}

Sprite ParsePicture(std::string_view path) {
    // The length is checked so that a lone quote is not taken for a pair, which would make the
    // size below wrap around.
    if (path.size() >= 2 && (path.front() == '"' || path.front() == '\'')) {
        path = path.substr(1, path.size() - 2);
    }
    const Sprite picture = Sprite::Load(path);
    // Load answers an empty sprite for a missing asset, which here counts as a mistake in the
    // sheet.
    if (!picture) {
        FailExpecting("the path of an SVG asset", path);
    }
    return picture;
}

BackgroundLayer ParseLayer(std::string_view text) {
    if (const auto path = ArgumentsOf(text, "url")) {
        return {ParsePicture(*path), {}};
    }
    constexpr std::string_view Repeating = "repeating-";
    constexpr std::pair<std::string_view, Gradient::Kind> Kinds[]{{"linear-gradient", Gradient::Kind::Linear},
                                                                  {"radial-gradient", Gradient::Kind::Radial},
                                                                  {"conic-gradient", Gradient::Kind::Conic}};
    const bool repeats = text.starts_with(Repeating);
    for (const auto& [name, kind] : Kinds) {
        // The prefix is dropped before the names are compared, so "repeating-linear-gradient(...)"
        // matches "linear-gradient" with repeats set.
        if (const auto arguments = ArgumentsOf(text.substr(repeats ? Repeating.size() : 0), name)) {
            return {{}, ParseGradient(kind, repeats, *arguments)};
        }
    }
    FailExpecting("url(...) or a gradient", text);
}

} // namespace

SharedList<BackgroundLayer> ParseBackgroundLayers(std::string_view text) {
    std::vector<BackgroundLayer> layers;
    // The order of the text is kept, which puts the topmost layer first.
    for (const std::string_view part : ListItems(text)) {
        layers.push_back(ParseLayer(part));
    }
    return SharedList<BackgroundLayer>(std::move(layers));
}

} // namespace Kestrava::Engine::Ui
