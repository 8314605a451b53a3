#pragma once

#include "platform/ui/style/computed_style.h"

#include <optional>
#include <string>

namespace Kestrava::Engine::Ui {

/// A stretch of text in one style.
struct TextSpan {
    std::string text;
    FontStyle font;
    std::optional<Color> color;
};

/// Applies the font's `text-transform` and, in a rich text, its tags. What is no known tag stays as text.
std::vector<TextSpan> ReadSpans(std::string_view text, const FontStyle& font, bool isRich);
/// In panel units.
float LineHeightOf(const FontStyle& font);

} // namespace Kestrava::Engine::Ui
