#pragma once

#include "platform/scene/math.h"

#include <string>

namespace Kestrava::App {

/// Reads "WxH", in pixels. None for anything else, and for sizes that no screen has.
std::optional<Engine::PixelSize> ParseScreenSize(std::string_view text);

/// For the command-line parser: what is wrong with the text, or nothing.
std::string CheckScreenSize(const std::string& text);

} // namespace Kestrava::App
