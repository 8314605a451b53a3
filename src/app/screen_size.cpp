/*
 * Turns the text of a window size into pixels and explains a refusal. CheckScreenSize asks
 * ParseScreenSize itself, so the two cannot disagree on what is valid.
 */
#include "app/screen_size.h"

#include "base/number_text.h"
#include "base/text.h"

#include <fmt/core.h>

namespace Kestrava::App {
namespace {

constexpr int ShortestSide = 100;
constexpr int LongestSide = 8192;

} // namespace

std::optional<Engine::PixelSize> ParseScreenSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;
    // A side that is no number becomes 0 and fails the range check: "1280x720" passes, "1280xtall"
    // does not.
    const Engine::PixelSize size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    const bool plausible = std::min(size.x, size.y) >= ShortestSide && std::max(size.x, size.y) <= LongestSide;
    return plausible ? std::optional(size) : std::nullopt;
}

std::string CheckScreenSize(const std::string& text) {
    return ParseScreenSize(text) ? "" : fmt::format("expected WxH, each from {} to {}", ShortestSide, LongestSide);
}

} // namespace Kestrava::App
