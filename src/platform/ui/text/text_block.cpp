/*
 * Measures, wraps and places the glyphs of one text. Shaping happens on demand in `Glyphs`, which
 * also caches the extreme widths and the unwrapped height; the measuring methods and `Typeset`
 * build on that. Lines are views into the cached glyphs and are good only until the next
 * invalidation. `Typeset` keeps its last result as well, for as long as box, alignment and content
 * stay the same.
 */
#include "platform/ui/text/text_block.h"

#include "platform/ui/layout/flex.h"

#include <algorithm>
#include <limits>

namespace Kestrava::Engine::Ui {
namespace {

using Run = std::span<const Glyph>;

/// A box that was sized to a text must not wrap it through rounding.
constexpr float Tolerance = 0.02f;
constexpr float Unbounded = std::numeric_limits<float>::infinity();

float WidthOf(Run glyphs) {
    float width = 0.0f;
    for (const Glyph& glyph : glyphs) {
        width += glyph.advance;
    }
    return width;
}

Run WithoutTrailingBlanks(Run glyphs) {
    while (!glyphs.empty() && glyphs.back().IsBlank()) {
        glyphs = glyphs.first(glyphs.size() - 1);
    }
    return glyphs;
}

/// How many glyphs go on the next line. A word that is wider than the line overflows it.
std::size_t LineLength(Run glyphs, float width) {
    // Counts the glyphs up to and including the last place to break; 0 means none yet, which lets
    // a long first word overflow. With advances of 10, `ab cd` in a width of 40 passes the edge at
    // `d` and returns 3, the space included.
    std::size_t lastBreak = 0;
    float length = 0.0f;
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const Glyph& glyph = glyphs[index];
        length += glyph.advance;
        // The newline counts into the line that it ends. A line thus takes at least one glyph, and
        // the loops over the rest come to an end.
        if (glyph.letter == U'\n') {
            return index + 1;
        }
        // Blanks may hang over the edge, as callers trim them from a wrapped line.
        if (lastBreak > 0 && !glyph.IsBlank() && length > width + Tolerance) {
            return lastBreak;
        }
        // A dash that begins a word is a sign, and stays with it.
        if (glyph.AllowsBreakAfter() && (glyph.IsBlank() || (index > 0 && !glyphs[index - 1].IsBlank()))) {
            lastBreak = index + 1;
        }
    }
    return glyphs.size();
}

/// The width of the longest line when wrapped to a width.
float LongestLine(Run rest, float width) {
    float longest = 0.0f;
    while (!rest.empty()) {
        const Run line = rest.first(LineLength(rest, width));
        rest = rest.subspan(line.size());
        // Trailing blanks count only at the end of a text measured without a limit: `ab ` is three
        // glyphs wide there and two when wrapped.
        longest = std::max(longest, WidthOf(rest.empty() && width == Unbounded ? line : WithoutTrailingBlanks(line)));
    }
    return longest;
}

} // namespace

void TextBlock::SetText(std::string_view text) {
    _text = text;
    Invalidate();
}

void TextBlock::SetRich(bool isRich) {
    _isRich = isRich;
    Invalidate();
}

void TextBlock::Invalidate() {
    _glyphs.reset();
    // Only the id is reset; `Typeset` takes 0 as a sign to set the text anew.
    _set.id = 0;
}

std::string TextBlock::ShownText() const {
    std::string shown;
    for (const TextSpan& span : ReadSpans(_text, _style.font, _isRich)) {
        shown += span.text;
    }
    return shown;
}

const std::vector<Glyph>& TextBlock::Glyphs() {
    if (!_glyphs) {
        _glyphs = ShapeText(ReadSpans(_text, _style.font, _isRich));
        _widest = LongestLine(*_glyphs, Unbounded);
        // With an ellipsis any width will do. A wrapping text needs its widest unbreakable piece,
        // found by wrapping at width 0, and any other needs its longest line.
        _narrowest = _style.fit.hasEllipsis ? 0.0f : _style.font.wraps ? LongestLine(*_glyphs, 0.0f) : _widest;
        _unwrappedHeight = 0.0f;
        // `BreakLines` calls `Glyphs` again, so `_glyphs` must be filled by now or the two would
        // recurse without end.
        for (const Line& line : BreakLines(Unbounded)) {
            _unwrappedHeight += line.height;
        }
    }
    return *_glyphs;
}

std::vector<TextBlock::Line> TextBlock::BreakLines(float width) {
    const auto maxLines = static_cast<std::size_t>(_style.fit.maxLines);
    std::vector<Line> lines;
    for (Run rest = Glyphs(); !rest.empty();) {
        // Checked only while glyphs are left over, so a text that just fills its last allowed line
        // is not marked as cut. A maximum of 0 is no limit.
        if (maxLines > 0 && lines.size() == maxLines) {
            lines.back().isCut = true;
            break;
        }
        const Run line = rest.first(LineLength(rest, _style.font.wraps ? width : Unbounded));
        rest = rest.subspan(line.size());
        // The height is read from the last glyph before trimming, so a line holding nothing but a
        // newline still takes up space.
        lines.push_back({rest.empty() && WidthOf(line) <= width + Tolerance ? line : WithoutTrailingBlanks(line),
                         line.back().lineHeight});
    }
    return lines;
}

float TextBlock::NarrowestWidth() {
    Glyphs();
    return _narrowest;
}

float TextBlock::WidestWidth() {
    Glyphs();
    return _widest;
}

float TextBlock::HeightAt(float width) {
    // `WidestWidth` also makes sure that the text is shaped, which sets `_unwrappedHeight` before
    // it is read.
    if (width + Tolerance >= WidestWidth()) {
        return _unwrappedHeight;
    }
    float height = 0.0f;
    for (const Line& line : BreakLines(width)) {
        height += line.height;
    }
    return height;
}

float TextBlock::TopIn(Vec2 boxSize) {
    return Distribute(_style.fit.verticalAlign, boxSize.y - HeightAt(boxSize.x), 1).before;
}

float TextBlock::BaselineIn(const Line& line) const {
    // Centres ascent and descent in the line. For a height of 30, a size of 20, an ascent of 0.9
    // and a descent of 0.3 this gives 21: 3 of free space and 18 of ascent.
    return (line.height + _style.font.size * (FontAscent - FontDescent)) * 0.5f;
}

float TextBlock::Baseline(Vec2 boxSize) {
    const std::vector<Line> lines = BreakLines(boxSize.x);
    return lines.empty() ? boxSize.y : TopIn(boxSize) + BaselineIn(lines.front());
}

float TextBlock::OffsetOf(std::size_t letterIndex) {
    const std::vector<Glyph>& glyphs = Glyphs();
    const auto isBefore = [letterIndex](const Glyph& glyph) { return glyph.letterIndex < letterIndex; };
    // The binary search relies on letter indices that do not fall along the glyphs. An index past
    // the end gives the full width.
    return WidthOf({glyphs.begin(), std::ranges::partition_point(glyphs, isBefore)});
}

const TypesetText& TextBlock::Typeset(Vec2 boxSize, Align align) {
    static std::uint32_t lastId = 0;
    if (_set.id != 0 && boxSize == _setSize && align == _setAlign) {
        return _set;
    }
    _setSize = boxSize;
    _setAlign = align;
    float top = TopIn(boxSize);
    // The corners start inside out so that the first line sets both; without lines their x stays
    // infinite. The id comes from a counter shared by all blocks and starts at 1, which keeps 0
    // free to mean stale.
    _set = {{}, {Unbounded, top}, {-Unbounded, top}, ++lastId};
    for (const Line& line : BreakLines(boxSize.x)) {
        SetLine(line, top);
        top += line.height;
    }
    _set.high.y = top;
    return _set;
}

void TextBlock::SetLine(const Line& line, float top) {
    const bool isTooWide = _style.fit.hasEllipsis && WidthOf(line.glyphs) > _setSize.x + Tolerance;
    const std::vector<Glyph> shortened =
        line.isCut || isTooWide ? WithEllipsis(line.glyphs, _setSize.x) : std::vector<Glyph>();
    // `glyphs` may view `shortened`, which must therefore outlive it. `WithEllipsis` returns at
    // least the dots, so an empty vector means that the line stands as it is.
    const Run glyphs = shortened.empty() ? line.glyphs : shortened;
    Vec2 pen{Distribute(_setAlign, _setSize.x - WidthOf(glyphs), 1).before, top + BaselineIn(line)};
    _set.low.x = std::min(_set.low.x, pen.x);
    for (const Glyph& glyph : glyphs) {
        if (!glyph.IsBlank()) {
            _set.glyphs.push_back({glyph.font, glyph.id, pen + glyph.offset, glyph.color});
        }
        pen.x += glyph.advance;
    }
    _set.high.x = std::max(_set.high.x, pen.x);
}

std::vector<Glyph> TextBlock::WithEllipsis(Run glyphs, float width) const {
    const TextSpan dots{"…", _style.font, {}};
    const Glyph ellipsis = ShapeText({&dots, 1}).front();
    // With advances of 10, four glyphs and the dots need 50; in a width of 35 two glyphs remain.
    // If not even the dots fit, they are left alone on the line.
    while (!glyphs.empty() && WidthOf(glyphs) + ellipsis.advance > width + Tolerance) {
        glyphs = WithoutTrailingBlanks(glyphs.first(glyphs.size() - 1));
    }
    std::vector<Glyph> shortened(glyphs.begin(), glyphs.end());
    shortened.push_back(ellipsis);
    return shortened;
}

} // namespace Kestrava::Engine::Ui
