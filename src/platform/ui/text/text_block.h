#pragma once

#include "platform/ui/text/shaping.h"

namespace Kestrava::Engine::Ui {

struct PlacedGlyph {
    const Font* font;
    std::uint32_t id;
    Vec2 pen; ///< On the baseline, from the top left of the text's box.
    std::optional<Color> color;
};

/// A text set into a box.
struct TypesetText {
    std::vector<PlacedGlyph> glyphs;
    Vec2 low{}; ///< With `high`, the corners of all its lines.
    Vec2 high{};
    std::uint32_t id = 0; ///< Differs whenever the glyphs may.
};

/// A text in an element's style. It is shaped when first measured, and again only after a change.
class TextBlock {
public:
    explicit TextBlock(const ComputedStyle& style) : _style(style) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    bool IsRich() const { return _isRich; }
    void SetRich(bool isRich);
    /// Call when the style's font or fit has changed.
    void Invalidate();

    /// Without tags, and in the case that it is drawn in.
    std::string ShownText() const;
    float NarrowestWidth();
    float WidestWidth();
    float HeightAt(float width);
    /// Of the first line, from the top of a box of that size.
    float Baseline(Vec2 boxSize);
    /// How far along a single line the code point with that index begins.
    float OffsetOf(std::size_t letterIndex);
    const TypesetText& Typeset(Vec2 boxSize, Align align);

private:
    struct Line {
        std::span<const Glyph> glyphs;
        float height;
        bool isCut = false; ///< More text would follow it.
    };

    const std::vector<Glyph>& Glyphs();
    std::vector<Line> BreakLines(float width);
    float TopIn(Vec2 boxSize);
    float BaselineIn(const Line& line) const;
    void SetLine(const Line& line, float top);
    std::vector<Glyph> WithEllipsis(std::span<const Glyph> glyphs, float width) const;

    const ComputedStyle& _style;
    std::string _text;
    bool _isRich = false;

    std::optional<std::vector<Glyph>> _glyphs;
    float _narrowest = 0.0f;
    float _widest = 0.0f;
    float _unwrappedHeight = 0.0f;

    TypesetText _set; ///< Stale while its id is 0.
    Vec2 _setSize{};
    Align _setAlign = Align::Start;
};

} // namespace Kestrava::Engine::Ui
