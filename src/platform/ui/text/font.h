#pragma once

#include "platform/scene/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Kestrava::Engine::Ui {

/// The text font's line, as shares of its size.
inline constexpr float FontAscent = 0.96875f;
inline constexpr float FontDescent = 0.24148f;

/// A glyph's picture: premultiplied RGBA, rows from the top.
struct GlyphBitmap {
    PixelSize size{};
    PixelSize offset{}; ///< Of its top left from the pen, y down.
    std::vector<std::uint8_t> pixels;
};

/// One typeface. Faces are opened on first use and stay open.
class Font {
public:
    /// In shares of the font size, y down.
    struct Shaped {
        std::uint32_t glyph;
        std::uint32_t letter; ///< The index of the first code point that it stands for.
        float advance;
        Vec2 offset;
    };

    static const Font& Text(float weight, bool isItalic);
    static const Font& Emoji();

    /// Throws IoError.
    explicit Font(const std::string& path);
    ~Font();

    bool Has(char32_t letter) const;
    /// Its glyphs are coloured pictures; the others' are white.
    bool IsColored() const;
    std::vector<Shaped> Shape(std::u32string_view letters, bool tabularDigits) const;
    /// `shift` moves it right by part of a pixel, and `outline` thickens it all round by so many pixels.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift, float outline) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

} // namespace Kestrava::Engine::Ui
