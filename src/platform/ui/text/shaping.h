#pragma once

#include "platform/ui/text/font.h"
#include "platform/ui/text/markup.h"

namespace Kestrava::Engine::Ui {

/// A shaped glyph, in panel units.
struct Glyph {
    const Font* font;
    std::uint32_t id;
    std::uint32_t letterIndex; ///< In code points from the start of the text.
    char32_t letter;
    float advance;
    Vec2 offset;
    float lineHeight;
    std::optional<Color> color;

    bool IsBlank() const { return letter == U' ' || letter == U'\n'; }
    bool AllowsBreakAfter() const { return letter == U' ' || letter == U'-' || letter == U'—'; }
};

/// Takes emoji, and whatever else the text font lacks, from the emoji font.
std::vector<Glyph> ShapeText(std::span<const TextSpan> spans);
/// How many texts have been shaped in this run.
std::size_t ShapingCount();

} // namespace Kestrava::Engine::Ui
