/*
 * Rasterises one line of text with FreeType in two passes over the same characters. The first adds
 * up the advances to size the image, and the second renders each glyph and stamps it at its pen
 * position. Stamping only raises channel values, so rims and letters may overlap in any order.
 */
#include "platform/render/passes/label_font.h"

#include "base/errors.h"
#include "base/unicode.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace Kestrava::Engine {
namespace {

constexpr const char* FontPath = "/usr/share/fonts/opentype/inter/Inter-BlackItalic.otf";
constexpr int RimWidth = 4;
constexpr int Margin = 12;
constexpr int LineHeight = LabelFont::PixelsPerEm + 2 * Margin;
// Rows count from the top: a letter 35 pixels tall covers rows 18 to 52, which leaves 18 rows
// above it and 19 below in the 72 of a line.
constexpr int Baseline = 53;
constexpr int UnitsPerPixel = 64;
constexpr int RimStamps = 16;

/// Raises the channels from `firstChannel` on to the glyph's coverage.
void Stamp(Image& image, const FT_Bitmap& glyph, PixelSize corner, int firstChannel) {
    const PixelSize end = glm::min(corner + PixelSize(glyph.width, glyph.rows), image.size);
    for (int y = std::max(corner.y, 0); y < end.y; ++y) {
        for (int x = std::max(corner.x, 0); x < end.x; ++x) {
            const std::uint8_t coverage = glyph.buffer[(y - corner.y) * glyph.pitch + x - corner.x];
            for (int channel = firstChannel; channel < 4; ++channel)
                image.At(x, y)[channel] = std::max(image.At(x, y)[channel], coverage);
        }
    }
}

void StampWithRim(Image& image, const FT_Bitmap& glyph, PixelSize corner) {
    // The rim leaves the colour channels alone, so what it adds is dark under premultiplied alpha.
    constexpr int AlphaOnly = 3;
    for (int stamp = 0; stamp < RimStamps; ++stamp) {
        const float angle = 2 * Pi * static_cast<float>(stamp) / RimStamps;
        // Stamp 2, at 45 degrees, moves by 2.83 each way, rounded to (3, 3).
        const Vec2 offset = glm::round(Vec2(std::cos(angle), std::sin(angle)) * float{RimWidth});
        Stamp(image, glyph, corner + PixelSize(offset), AlphaOnly);
    }
    Stamp(image, glyph, corner, 0);
}

} // namespace

struct LabelFont::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closes the face too, and also runs when LabelFont's constructor throws, as `_face` is
    // already built by then.
    ~Face() { FT_Done_FreeType(library); }

    /// Calls `visit(glyph, penX)` for each character and answers the line's width.
    int ForEachGlyph(std::u32string_view text, FT_Int32 flags, auto visit) const {
        int pen = 0;
        for (const char32_t character : text) {
            // A character that fails to load is skipped and takes no width. The next load
            // overwrites the glyph slot, so `visit` must finish with it.
            if (FT_Load_Char(face, character, flags | FT_LOAD_NO_HINTING) == 0) {
                visit(*face->glyph, pen);
                // FreeType counts advances in 64ths of a pixel; the fraction is dropped, in both
                // passes alike.
                pen += static_cast<int>(face->glyph->advance.x / UnitsPerPixel);
            }
        }
        return pen;
    }
};

LabelFont::LabelFont() : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, FontPath, 0, &_face->face) != 0)
        throw IoError(std::string("Cannot read the font ") + FontPath + ".");
    FT_Set_Pixel_Sizes(_face->face, 0, PixelsPerEm);
}

LabelFont::~LabelFont() = default;

Image LabelFont::Render(std::string_view text) const {
    const std::u32string characters = DecodeUtf8(text);
    const int width = _face->ForEachGlyph(characters, FT_LOAD_DEFAULT, [](const FT_GlyphSlotRec&, int) {});
    Image image({width + 2 * Margin, LineHeight});
    _face->ForEachGlyph(characters, FT_LOAD_RENDER, [&](const FT_GlyphSlotRec& glyph, int pen) {
        StampWithRim(image, glyph.bitmap, {Margin + pen + glyph.bitmap_left, Baseline - glyph.bitmap_top});
    });
    return image;
}

} // namespace Kestrava::Engine
