/*
 * Turns each kind of shape into filled areas for the brush, and fills the atlas with the glyphs,
 * pictures and gradient ramps that they sample. Each drawing operator sets up the brush's vertex
 * values and shader state first and fills last, so the order of those lines matters. Plain areas
 * go without the costlier shader features, which are kept for edges and curves. The lookups in the
 * atlas are shared between drawing and rasterising ahead, so both arrive at the same entries.
 */
#include "platform/ui/draw/shape_drawer.h"

#include "base/errors.h"
#include "base/log.h"
#include "platform/ui/draw/gradient.h"
#include "platform/ui/paint/hash.h"
#include "platform/ui/text/glyph_filters.h"

#include <cstring>

namespace Kestrava::Engine::Ui {
namespace {

/// Glyphs are rasterised at so many places within a pixel, which keeps their spacing even.
constexpr float GlyphPhases = 4.0f;
/// A box with a smaller inside is drawn in one piece.
constexpr float SmallestCore = 16.0f;

/// A smooth step this much wider than the blur radius follows a Gaussian edge closely.
float Softness(float blur) {
    // Without blur the step is one pixel wide, which smooths the edge; a blur of 10 gives 1 / 19.
    // The lower bound also keeps the division away from zero.
    return 1.0f / std::max(1.0f, 1.9f * blur);
}

bool IsOnWholePixels(const Box& box) {
    const Vec4 edges{box.left, box.top, box.right, box.bottom};
    return edges == glm::round(edges);
}

// The font size, outline and blur are all scaled to raster pixels here, so the bitmap and its
// offset are in those and not in panel units.
AtlasImage RasterizeGlyph(const PlacedGlyph& glyph, const TextRun& run, float shift) {
    GlyphBitmap bitmap =
        glyph.font->Rasterize(glyph.id, run.fontSize * run.rasterScale, shift, run.outline * run.rasterScale);
    if (run.isSilhouette) {
        bitmap = Silhouette(bitmap, run.blur * run.rasterScale);
    }
    AtlasImage picture{Image(bitmap.size), bitmap.offset};
    if (!bitmap.pixels.empty()) {
        std::memcpy(picture.image.pixels.data(), bitmap.pixels.data(), bitmap.pixels.size());
    }
    return picture;
}

// A source of 100 by 50 wanted at 200 by 100 keeps its shape and is rasterised at just that.
// Wanted at 200 by 50, it would be 50 pixels off, so it is rasterised at twice its own size, 200
// by 100, and squeezed when drawn. Either way the scale stays within what the atlas takes as its
// largest image.
AtlasImage RasterizePicture(const SpriteSource& source, Vec2 size) {
    const float largest = Atlas::LargestImage / std::max(source.size.x, source.size.y);
    const Vec2 ratio = size / source.size;
    // A stretched picture is rasterised in its own shape, finely enough for its longer side.
    const bool keepsShape = std::abs(size.x * source.size.y / source.size.x - size.y) <= 1.0f && ratio.x <= largest;
    const Vec2 wanted = keepsShape ? size : glm::floor(source.size * std::min(std::max(ratio.x, ratio.y), largest));
    try {
        Image image = Image::FromSvg(source.svg, glm::max(wanted, 1.0f));
        image.Premultiply();
        return {std::move(image)};
    } catch (const FormatError& error) {
        // A broken picture costs only itself: the error ends here, and the rest of the UI is still
        // drawn.
        Log::Error("A picture of the UI cannot be drawn: {}", error.what());
        return {};
    }
}

// The size is part of the key, so one source shown at two sizes has two entries. Place and tint
// are not, so they can change without rasterising again.
const Atlas::Region& FindPicture(Atlas& atlas, const Picture& picture) {
    return atlas.Find(HashValues(picture.source->id, picture.rasterSize),
                      [&] { return RasterizePicture(*picture.source, picture.rasterSize); });
}

/// Glyphs drawn unstretched and upright are placed on whole rows and on a few places within a pixel.
bool IsAligned(const TextRun& run, const Shape& shape) {
    return run.pixelsPerUnit / run.rasterScale == 1.0f && shape.transform.IsUpright();
}

// Holds what RasterizeGlyph reads from the run. A new setting that changes a glyph's pixels must
// be added here too, or runs that differ in it would share glyphs. Colour is left out because the
// vertices carry it.
std::uint64_t RunKey(const TextRun& run) {
    return HashValues(run.fontSize, run.rasterScale, run.isSilhouette, run.blur, run.outline);
}

struct GlyphSpot {
    Vec2 pen;
    float shift; ///< Within its pixel, which it is rasterised at.
};

// An aligned pen at x = 10.3 snaps to 10.25, so the glyph is rasterised with a shift of 0.25 and
// placed at 10. At 10.9 it snaps to 11 with no shift. Coloured glyphs have no shifted versions,
// and unaligned ones keep their exact pen.
GlyphSpot PlaceGlyph(const PlacedGlyph& glyph, const TextRun& run, bool isAligned) {
    Vec2 pen = run.origin + glyph.pen * run.pixelsPerUnit;
    float shift = 0.0f;
    if (isAligned) {
        pen = {std::round(pen.x * GlyphPhases) / GlyphPhases, std::round(pen.y)};
        shift = glyph.font->IsColored() ? 0.0f : glm::fract(pen.x);
        pen.x = std::floor(pen.x);
    }
    return {pen, shift};
}

const Atlas::Region& FindGlyph(Atlas& atlas, const PlacedGlyph& glyph, const TextRun& run, std::uint64_t runKey,
                               float shift) {
    return atlas.Find(HashValues(runKey, glyph.font, glyph.id, shift),
                      [&] { return RasterizeGlyph(glyph, run, shift); });
}

} // namespace

// Must reach the same keys as the drawer, shift included, or the work done ahead would be wasted.
// Gradient ramps are not made here but when first drawn.
void Rasterize(Atlas& atlas, const Shape& shape) {
    if (const auto* picture = std::get_if<Picture>(&shape.what)) {
        FindPicture(atlas, *picture);
    } else if (const auto* run = std::get_if<TextRun>(&shape.what)) {
        const bool isAligned = IsAligned(*run, shape);
        const std::uint64_t runKey = RunKey(*run);
        for (const PlacedGlyph& glyph : run->text->glyphs) {
            FindGlyph(atlas, glyph, *run, runKey, PlaceGlyph(glyph, *run, isAligned).shift);
        }
    }
}

void ShapeDrawer::operator()(const ColorFill& fill) {
    _brush.vertex.color = Premultiplied(fill.color);
    FillRounded(fill.area);
}

void ShapeDrawer::operator()(const GradientFill& fill) {
    const Gradient& gradient = *fill.gradient;
    const FittedGradient fitted(fill);
    const auto& stops = fitted.stops;
    _brush.toTexture = fitted.space;
    // The common gradient, from edge to edge in two colours, is no more than colours at the corners.
    if (gradient.kind == Gradient::Kind::Linear && stops.size() == 2 && stops[0].position == 0.0f &&
        stops[1].position == 1.0f) {
        // The colour at position 0 and its change up to position 1 are enough for the brush, so
        // this case needs neither a ramp in the atlas nor a gradient shader.
        _brush.vertex.color = stops[0].color;
        _brush.colorSlope = stops[1].color - stops[0].color;
    } else {
        const Atlas::Region& ramp = _atlas.Find(fitted.RampKey(), [&] { return AtlasImage{fitted.Ramp()}; });
        const unsigned kind = gradient.kind == Gradient::Kind::Linear   ? Linear
                              : gradient.kind == Gradient::Kind::Radial ? Radial
                                                                        : Conic;
        // This replaces the whole state, so it has to come before FillRounded, which adds its own
        // feature to it.
        _brush.state = {kind | (gradient.repeats ? Repeats : 0u), ramp.page};
        // Half a texel leads to the middle of the ramp's first texel, where filtering does not mix
        // in what lies beside it.
        _brush.vertex.ramp = {(ramp.texels.Position() + 0.5f) / float{Atlas::PageSize}, stops.front().position,
                              1.0f / fitted.Span()};
    }
    FillRounded(fill.area);
}

void ShapeDrawer::FillRounded(const RoundedBox& area) {
    const bool isAligned = _shape.transform.IsUpright() && IsOnWholePixels(area.box);
    if (isAligned && area.LargestRadius() == 0.0f) {
        _brush.Fill(area.box);
        return;
    }
    // The core stays clear of the edge's smoothing. One that is 17 wide shrinks to 15 and is given
    // up, while 18 leaves 16 and is kept.
    Box core = area.Core().Grown(-1.0f);
    if (core.Width() < SmallestCore || core.Height() < SmallestCore) {
        core = {};
    }
    // Filled before Rounded is set, so the large middle is spared the edge shader.
    _brush.Fill(core);
    _brush.state.features |= Rounded;
    _brush.vertex.outer = area;
    // Unaligned edges fade over the pixel outside the box, so the frame reaches one further;
    // aligned ones end exactly on a pixel's border.
    _brush.FillFrame(area.box.Grown(isAligned ? 0.0f : 1.0f), core);
}

void ShapeDrawer::operator()(const Ring& ring) {
    _brush.state.features = Rounded | Hollow;
    _brush.vertex.outer = ring.outer;
    _brush.vertex.inner = ring.inner;
    _brush.vertex.softness = {Softness(ring.outerBlur), Softness(ring.innerBlur)};
    const Box reach = ring.outer.box.Grown(ring.outerBlur + 1.0f);
    // Inside the hole the ring shows nothing even with its blur, so no pixels are spent there.
    const Box hole = ring.inner.Core().Grown(-ring.innerBlur - 1.0f).Intersection(reach);
    const Sides<Color>& colors = ring.colors;
    if (colors == Sides<Color>{colors.top, colors.top, colors.top, colors.top}) {
        _brush.vertex.color = Premultiplied(colors.top);
        _brush.FillFrame(reach, hole);
        return;
    }
    // The sides are numbered from 0 in the order of this list, top, right, bottom, left; the two
    // must stay in step. With no hole, the sides meet in the inner box's centre instead.
    int side = 0;
    for (const Color& color : {colors.top, colors.right, colors.bottom, colors.left}) {
        _brush.vertex.color = Premultiplied(color);
        _brush.FillSide(reach, hole.IsEmpty() ? Box::At(ring.inner.box.Center(), {}) : hole, side++);
    }
}

void ShapeDrawer::operator()(const Picture& picture) {
    const Atlas::Region& region = FindPicture(_atlas, picture);
    _brush.vertex.color = Premultiplied(picture.tint);
    FillWith(region, picture.place, _shape.transform.IsUpright() ? 0.0f : 0.5f);
}

void ShapeDrawer::operator()(const TextRun& run) {
    // Turns raster pixels into screen pixels: 3 pixels a unit rasterised at a scale of 2 are drawn
    // 1.5 times as large.
    const float stretch = run.pixelsPerUnit / run.rasterScale;
    const bool isAligned = IsAligned(run, _shape);
    const std::uint64_t runKey = RunKey(run);
    for (const PlacedGlyph& glyph : run.text->glyphs) {
        const auto [pen, shift] = PlaceGlyph(glyph, run, isAligned);
        const Atlas::Region& region = FindGlyph(_atlas, glyph, run, runKey, shift);
        // A coloured glyph keeps its own colours and takes only the run's alpha. Others prefer the
        // glyph's colour to the run's. A silhouette is in the run's colour throughout.
        const Color own = glyph.font->IsColored() ? NoTint.WithAlpha(run.color.a) : glyph.color.value_or(run.color);
        _brush.vertex.color = Premultiplied(run.isSilhouette ? run.color : own);
        FillWith(region, Box::At(pen + region.offset * stretch, region.texels.Size() * stretch),
                 isAligned ? 0.0f : 0.5f);
    }
}

/// A margin lets edges that fall between pixels fade out into the region's clear border.
void ShapeDrawer::FillWith(const Atlas::Region& region, const Box& place, float margin) {
    if (region.page == nullptr) {
        return;
    }
    // Texels for each unit of the place. With 64 texels from 10 on, shown 32 wide at 100, the
    // scale is 2 and the offset 10 - 200, so 100 leads to 10 and 132 to 74. The mapping is made
    // from the place without its margin, so the margin does not stretch the picture.
    const Vec2 scale = region.texels.Size() / place.Size();
    _brush.state = {Textured, region.page};
    _brush.toTexture = Affine::Scaling(1.0f / Atlas::PageSize) *
                       Affine{{scale.x, 0.0f}, {0.0f, scale.y}, region.texels.Position() - place.Position() * scale};
    _brush.Fill(place.Grown(margin));
}

} // namespace Kestrava::Engine::Ui
