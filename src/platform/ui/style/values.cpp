/*
 * Turns the texts of property values into numbers, lengths, colours and small structures.
 * TryNumber is the base for decimal numbers: it checks the unit and refuses leftovers, so the
 * readers above it only choose units and keywords. Expect makes a throwing reader out of one that
 * answers none. Compound values are cut into words first, and missing words get defaults before
 * they are read.
 */
#include "platform/ui/style/values.h"

#include "platform/ui/style/css_text.h"

#include <charconv>
#include <cmath>

namespace Kestrava::Engine::Ui {
namespace {

constexpr float MaxChannel = 255.0f;

// `what` completes the message about what was expected, and `text` is the value that did not fit.
template <class T>
T Expect(std::optional<T> value, std::string_view what, std::string_view text) {
    if (!value) {
        FailExpecting(what, text);
    }
    return *value;
}

// Up to four digits mean one for each channel, more mean two. Thus 3, 4, 6 and 8 digits pass; 5 or
// 7 leave a remainder, and 2 or 10 give a wrong number of channels.
std::optional<Color> TryHexColor(std::string_view digits) {
    const std::size_t digitsPerChannel = digits.size() <= 4 ? 1 : 2;
    const std::size_t channelCount = digits.size() / digitsPerChannel;
    if (digits.size() % digitsPerChannel != 0 || channelCount < 3 || channelCount > 4) {
        return std::nullopt;
    }
    // Alpha stays 1 when only three channels are given.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t index = 0; index < channelCount; ++index) {
        const char* first = digits.data() + index * digitsPerChannel;
        unsigned value = 0;
        // Comparing the end pointer catches a bad second digit, as in "fg", where from_chars
        // succeeds but stops early.
        if (std::from_chars(first, first + digitsPerChannel, value, 16).ptr != first + digitsPerChannel) {
            return std::nullopt;
        }
        // A single digit stands for itself twice: 8 becomes 0x88, which is 136 / 255 or about
        // 0.53.
        channels[index] = static_cast<float>(digitsPerChannel == 1 ? value * 0x11 : value) / MaxChannel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Alpha is already a share of 1 and is not divided: 255, 0, 0, 0.5 gives 1, 0, 0, 0.5. Channels
// out of range are not clamped here.
Color ParseRgb(std::string_view arguments) {
    const Words parts = SplitOutsideBrackets(arguments, ',');
    if (parts.size() != 3 && parts.size() != 4) {
        FailExpecting("red, green, blue and perhaps alpha", arguments);
    }
    return {ParseNumber(parts[0]) / MaxChannel, ParseNumber(parts[1]) / MaxChannel, ParseNumber(parts[2]) / MaxChannel,
            parts.size() == 4 ? ParseNumber(parts[3]) : 1.0f};
}

Words OneOrTwoWords(std::string_view text) {
    Words words = SplitWords(text);
    if (words.empty() || words.size() > 2) {
        FailExpecting("one or two values", text);
    }
    return words;
}

Length ParseCoordinate(std::string_view word) {
    if (word == "left" || word == "top") {
        return Percent(0.0f);
    }
    if (word == "right" || word == "bottom") {
        return Percent(100.0f);
    }
    return word == "center" ? Percent(50.0f) : ParseLength(word);
}

// Only the order of the lengths matters; "inset" and the colour may stand anywhere among them. A
// word that is neither a length nor "inset" must be a colour, or ParseColor throws.
Shadow ParseShadow(std::string_view text) {
    Shadow shadow;
    std::vector<float> numbers;
    std::optional<Color> color;
    for (const std::string_view word : SplitWords(text)) {
        if (word == "inset") {
            shadow.isInset = true;
        } else if (const auto number = TryPoints(word)) {
            numbers.push_back(*number);
        } else {
            color = ParseColor(word);
        }
    }
    if (numbers.size() < 2 || numbers.size() > 4 || !color) {
        FailExpecting("x y [blur [spread]] colour", text);
    }
    // Fills a missing blur and spread with 0, so the reads below stay within the vector.
    numbers.resize(4);
    shadow.offset = {numbers[0], numbers[1]};
    // A negative blur counts as none, while a negative spread is kept.
    shadow.blur = std::max(numbers[2], 0.0f);
    shadow.spread = numbers[3];
    shadow.color = *color;
    return shadow;
}

} // namespace

// What follows the number must equal the unit: "12px" fits "px", but neither "12" nor "12 px"
// does. from_chars accepts no leading space or plus sign and ignores the locale. It does read
// "inf" and "nan", hence the check for finite values.
std::optional<float> TryNumber(std::string_view text, std::string_view unit) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || std::string_view(rest, end) != unit || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A bare number counts as px, so "12" and "12px" are the same.
std::optional<float> TryPoints(std::string_view text) {
    return TryNumber(text, text.ends_with("px") ? "px" : "");
}

std::optional<Color> TryColor(std::string_view text) {
    if (text.starts_with('#')) {
        return TryHexColor(text.substr(1));
    }
    if (const auto arguments = ArgumentsOf(text, text.starts_with("rgba") ? "rgba" : "rgb")) {
        // Throws for wrong arguments, so this function answers none only for text that does not
        // look like a colour call.
        return ParseRgb(*arguments);
    }
    if (text == "transparent") {
        return NoColor;
    }
    if (text == "white" || text == "black") {
        return TryHexColor(text == "white" ? "fff" : "000");
    }
    return std::nullopt;
}

float ParseNumber(std::string_view text) {
    return Expect(TryNumber(text), "a number", text);
}

float ParsePoints(std::string_view text) {
    return Expect(TryPoints(text), "a length in px", text);
}

float ParseDegrees(std::string_view text) {
    return text == "0" || text == "none" ? 0.0f : Expect(TryNumber(text, "deg"), "an angle in deg", text);
}

// 0 stands for "no ratio", which is why a written ratio has to be positive.
float ParseRatio(std::string_view text) {
    if (text == "auto") {
        return 0.0f;
    }
    const Words parts = SplitOutsideBrackets(text, '/');
    const float ratio = parts.size() == 2 ? ParseNumber(parts[0]) / ParseNumber(parts[1]) : ParseNumber(text);
    // The negated comparison also refuses the NaN of "0 / 0"; "1 / 0" is infinite and fails the
    // second check.
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) {
        FailExpecting("a positive ratio", text);
    }
    return ratio;
}

float ParseFontWeight(std::string_view text) {
    return text == "normal" ? 400.0f : text == "bold" ? 700.0f : ParseNumber(text);
}

Length ParseLength(std::string_view text) {
    const auto percent = TryNumber(text, "%");
    return percent ? Percent(*percent) : Length(Expect(TryPoints(text), "a length in px or %", text));
}

Length ParseLengthOrAuto(std::string_view text) {
    return text == "auto" || text == "none" ? Length() : ParseLength(text);
}

// A bare number is a factor, so it must be tried before ParseLength, which would take it for px:
// "1.5" is 150%, "20px" a fixed length.
Length ParseLineHeight(std::string_view text) {
    if (const auto factor = TryNumber(text)) {
        return Percent(*factor * 100.0f);
    }
    return text == "normal" ? Length() : ParseLength(text);
}

// Ems are kept as a percentage, "0.05em" as 5%. A value written with % is refused, since
// ParsePoints reads the rest.
Length ParseLetterSpacing(std::string_view text) {
    if (const auto ems = TryNumber(text, "em")) {
        return Percent(*ems * 100.0f);
    }
    return text == "normal" ? 0.0f : ParsePoints(text);
}

Color ParseColor(std::string_view text) {
    return Expect(TryColor(text), "a colour", text);
}

// With one word, front and back are the same, so "2" scales both axes. In ParseTranslate a missing
// second word means 0 instead.
Vec2 ParseScale(std::string_view text) {
    const Words words = OneOrTwoWords(text == "none" ? "1" : text);
    return {ParseNumber(words.front()), ParseNumber(words.back())};
}

LengthPair ParseTranslate(std::string_view text) {
    const Words words = OneOrTwoWords(text == "none" ? "0" : text);
    return {ParseLength(words[0]), words.size() == 2 ? ParseLength(words[1]) : Length(0.0f)};
}

// The answer is horizontal, then vertical. "top" is filled up to "top center" and swapped to
// "center top", which gives 50% and 0%.
LengthPair ParsePosition(std::string_view text) {
    Words words = OneOrTwoWords(text);
    words.resize(2, "center");
    if (words[0] == "top" || words[0] == "bottom" || words[1] == "left" || words[1] == "right") {
        std::swap(words[0], words[1]);
    }
    return {ParseCoordinate(words[0]), ParseCoordinate(words[1])};
}

// The flag tells "cover" from the rest, and "contain" leaves both lengths at their default. A lone
// width gets an automatic height.
PictureSize ParsePictureSize(std::string_view text) {
    if (text == "contain" || text == "cover") {
        return {text == "cover", {}};
    }
    Words words = OneOrTwoWords(text);
    words.resize(2, "auto");
    return {false, {ParseLengthOrAuto(words[0]), ParseLengthOrAuto(words[1])}};
}

SharedList<Shadow> ParseShadows(std::string_view text) {
    std::vector<Shadow> shadows;
    for (const std::string_view part : ListItems(text)) {
        shadows.push_back(ParseShadow(part));
    }
    return SharedList<Shadow>(std::move(shadows));
}

} // namespace Kestrava::Engine::Ui
