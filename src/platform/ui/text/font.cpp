/*
 * Opens typefaces, turns text into placed glyphs with HarfBuzz and draws single glyphs with
 * FreeType. Both libraries read the same file, so a glyph number from Shape is valid for Rasterize
 * of the same Font, but not of another. Shape answers shares of the font size and needs no size;
 * Rasterize works in pixels. Text and Emoji hand out fonts that stay open until the program ends.
 */
#include "platform/ui/text/font.h"

#include "base/errors.h"
#include "platform/ui/text/glyph_filters.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Kestrava::Engine::Ui {
namespace {

constexpr std::string_view TextFontPrefix = "/usr/share/fonts/opentype/inter/Inter-";
constexpr std::string_view EmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Ordered by weight from 100 to 900, as Text computes the index from the weight.
constexpr std::array<std::string_view, 9> WeightNames{"Thin",     "ExtraLight", "Light",     "Regular", "Medium",
                                                      "SemiBold", "Bold",       "ExtraBold", "Black"};

// Makes a deleter out of a C release function. It has no state, and unique_ptr does not call it
// for null.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64.0f);
}

// FreeType measures `top` upwards from the baseline, so it is negated for y down. Rows are stepped
// by the pitch, which may exceed the width.
GlyphBitmap ToRgba(const FT_Bitmap& source, int left, int top) {
    GlyphBitmap bitmap{PixelSize(source.width, source.rows), {left, -top}, {}};
    bitmap.pixels.reserve(std::size_t{4} * source.width * source.rows);
    for (int y = 0; y < bitmap.size.y; ++y) {
        const std::uint8_t* row = source.buffer + y * source.pitch;
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
                // Swaps blue and red; FreeType's colours are already premultiplied.
                bitmap.pixels.insert(bitmap.pixels.end(), {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]});
            } else {
                // The coverage goes into all four channels, which is white in premultiplied form.
                bitmap.pixels.insert(bitmap.pixels.end(), 4, row[x]);
            }
        }
    }
    return bitmap;
}

// Picture fonts come in fixed sizes, so the first one is loaded and scaled: a stored size of 128
// drawn at 32 gives a factor of 0.25. On failure the bitmap is empty.
GlyphBitmap RasterizePicture(FT_Face face, std::uint32_t glyph, float pixelSize) {
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) {
        return {};
    }
    const GlyphBitmap stored = ToRgba(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
    return Resized(stored, pixelSize / static_cast<float>(face->size->metrics.y_ppem));
}

void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, so the glyph grows and its inside stays filled. The call frees the
    // old glyph and puts a new one in its place, hence the parameter by reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap RasterizeOutline(FT_Face face, std::uint32_t id, float pixelSize, float shift, float outline) {
    FT_Glyph glyph = nullptr;
    // Zero resolutions mean 72 dpi, where a point is a pixel. Hinting would snap the outline to
    // the pixel grid and undo the fractional shift.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 || FT_Load_Glyph(face, id, FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0.0f) {
        Thicken(face->glyph->library, glyph, outline);
    }
    FT_Vector origin{ToFixed(shift), 0};
    const bool isRendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    // Ownership is taken only now, because the conversion replaces the glyph on success and leaves
    // the old one on failure. Either way `glyph` is the one to free.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    return isRendered ? ToRgba(rendered->bitmap, rendered->left, rendered->top) : GlyphBitmap();
}

} // namespace

struct Font::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library; ///< Owns the face.
    FT_Face face = nullptr;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

const Font& Font::Text(float weight, bool isItalic) {
    static std::array<std::unique_ptr<Font>, 2 * WeightNames.size()> opened;
    // 600 gives index 5, "SemiBold", and 650 rounds up to "Bold". Clamping keeps the index from 0
    // to 8.
    const auto index = static_cast<std::size_t>(std::lround(std::clamp(weight, 100.0f, 900.0f) / 100.0f) - 1);
    // Upright faces sit at even places, italic ones at odd. If opening throws, the place stays
    // empty and the next call tries again.
    std::unique_ptr<Font>& font = opened[2 * index + isItalic];
    if (!font) {
        // The regular italic file is named just "Italic", without a weight.
        const std::string_view name = isItalic && WeightNames[index] == "Regular" ? "" : WeightNames[index];
        font =
            std::make_unique<Font>(std::string(TextFontPrefix).append(name).append(isItalic ? "Italic.otf" : ".otf"));
    }
    return *font;
}

const Font& Font::Emoji() {
    static const Font font{std::string(EmojiFontPath)};
    return font;
}

Font::Font(const std::string& path) : _handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before the face is opened, so the library is released if the constructor throws.
    _handles->library.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &_handles->face) != 0) {
        throw IoError("The font " + path + " is missing");
    }
    // HarfBuzz counts references: the font keeps the face and the face keeps the file, so both
    // local handles may go at the end.
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    _handles->shaper.reset(hb_font_create(face.get()));
}

// Defined here because Handles is incomplete in the header.
Font::~Font() = default;

bool Font::Has(char32_t letter) const {
    return FT_Get_Char_Index(_handles->face, letter) != 0;
}

bool Font::IsColored() const {
    return FT_HAS_COLOR(_handles->face);
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view letters, bool tabularDigits) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(letters.data()),
                        static_cast<int>(letters.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset, such as the script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t tabular{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    // A count of 0 leaves the feature for equally wide digits out.
    hb_shape(_handles->shaper.get(), buffer.get(), &tabular, tabularDigits ? 1 : 0);

    const auto unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(_handles->shaper.get())));
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Shaped> shaped(hb_buffer_get_length(buffer.get()));
    for (std::size_t index = 0; index < shaped.size(); ++index) {
        // After shaping, `codepoint` holds the glyph's number and `cluster` an index into
        // `letters`. The font's scale is left at its units per em, so 1024 of 2048 units become
        // 0.5. HarfBuzz has y up, hence the minus.
        shaped[index] = {glyphs[index].codepoint, glyphs[index].cluster,
                         static_cast<float>(places[index].x_advance) / unitsPerEm,
                         Vec2(places[index].x_offset, -places[index].y_offset) / unitsPerEm};
    }
    return shaped;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, float pixelSize, float shift, float outline) const {
    // Coloured pictures ignore `shift` and `outline`.
    return IsColored() ? RasterizePicture(_handles->face, glyph, pixelSize)
                       : RasterizeOutline(_handles->face, glyph, pixelSize, shift, outline);
}

} // namespace Kestrava::Engine::Ui
