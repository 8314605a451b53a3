/*
 * Turns styled spans into one flat list of glyphs. Each span is decoded into code points and cut
 * into stretches that take the same font, text or emoji, and each stretch is shaped on its own.
 * Letter indices run on across stretches and spans, so they refer to the whole text without its
 * tags.
 */
#include "platform/ui/text/shaping.h"

#include "base/unicode.h"

namespace Kestrava::Engine::Ui {
namespace {

constexpr char32_t Joiner = 0x200D;
constexpr char32_t AsEmoji = 0xFE0F;
constexpr char32_t Keycap = 0x20E3;
constexpr char32_t FirstSymbol = 0x2190;
constexpr char32_t FirstPictograph = 0x1F000;

std::size_t shapingCount = 0;

bool IsEmojiAt(std::u32string_view letters, std::size_t index, const Font& textFont) {
    const char32_t letter = letters[index];
    // These belong to the letter before them and must share its font, or the sequence would be
    // torn apart. In `1`, 0xFE0F, 0x20E3 both followers step back to the digit and get its answer.
    if (index > 0 && (letter == Joiner || letter == AsEmoji || letter == Keycap)) {
        return IsEmojiAt(letters, index - 1, textFont);
    }
    if (index + 1 < letters.size() && letters[index + 1] == AsEmoji) {
        return Font::Emoji().Has(letter);
    }
    // From 0x1F000 on the emoji font comes first; between 0x2190 and there it only fills in for
    // the text font. What neither has stays with the text font.
    return letter >= FirstSymbol && (letter >= FirstPictograph || !textFont.Has(letter)) && Font::Emoji().Has(letter);
}

void AppendRun(const TextSpan& span, const Font& font, std::u32string_view letters, std::size_t firstIndex,
               std::vector<Glyph>& glyphs) {
    const FontStyle& style = span.font;
    const float spacing = Resolve(style.letterSpacing, style.size);
    for (const Font::Shaped& shaped : font.Shape(letters, style.hasTabularDigits)) {
        const char32_t letter = letters[shaped.letter];
        // Glyphs without an advance of their own get no spacing either, so a letter with a
        // separate mark is spaced once.
        const float advance = letter == U'\n' || shaped.advance == 0.0f ? 0.0f : shaped.advance * style.size + spacing;
        // Half of the spacing goes before the glyph, so that spaced text stays centred.
        glyphs.push_back({&font, shaped.glyph, static_cast<std::uint32_t>(firstIndex + shaped.letter), letter, advance,
                          shaped.offset * style.size + Vec2(spacing * 0.5f, 0.0f), LineHeightOf(style), span.color});
    }
}

} // namespace

std::vector<Glyph> ShapeText(std::span<const TextSpan> spans) {
    ++shapingCount;
    std::vector<Glyph> glyphs;
    std::size_t spanStart = 0;
    for (const TextSpan& span : spans) {
        const std::u32string letters = DecodeUtf8(span.text);
        const Font& textFont = Font::Text(span.font.weight, span.font.isItalic);
        for (std::size_t start = 0, end = 0; start < letters.size(); start = end) {
            const bool isEmoji = IsEmojiAt(letters, start, textFont);
            // `end` equals `start` at first, so the same question is asked again and at least one
            // letter is taken.
            while (end < letters.size() && IsEmojiAt(letters, end, textFont) == isEmoji) {
                ++end;
            }
            AppendRun(span, isEmoji ? Font::Emoji() : textFont, std::u32string_view(letters).substr(start, end - start),
                      spanStart + start, glyphs);
        }
        spanStart += letters.size();
    }
    return glyphs;
}

std::size_t ShapingCount() {
    return shapingCount;
}

} // namespace Kestrava::Engine::Ui
