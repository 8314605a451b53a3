#include "platform/render/passes/figure_layer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstring>
#include <limits>

namespace Kestrava::Engine {
namespace {

constexpr int Supersampling = 2;
/// Above this many pixels a metre, the distant mesh shows its facets.
constexpr float CloseUpScale = 260;
/// A back face joins the outline unless all its normals point away from the camera by more than this cosine.
constexpr float RimDepth = 0.35f;

/// The sheet's sides are whole steps of this many pixels, so that it need not be made anew for every move.
constexpr int SheetStep = 128;

/// The texture that holds the figures at the screen's resolution for a part of `size`: its sides are whole steps too,
/// and never powers of two, since the library builds its code for laying a texture apart for sides of each kind, and
/// so the one kind is built before the first frame drawn (`FigureLayer::WarmUp`).
PixelSize TextureSizeFor(PixelSize size) {
    constexpr int Step = SheetStep / 2;
    const auto side = [](int length) {
        int steps = (std::max(length, 1) + Step - 1) / Step * Step;
        while (std::has_single_bit(static_cast<unsigned>(steps)))
            steps += Step;
        return steps;
    };
    return {side(size.x), side(size.y)};
}

/// From clip space to the pixels of a sheet of `size`, with depth from 0 to 1.
Mat4 ToPixels(PixelSize size) {
    const Vec3 half(Vec2(size) / 2.0f, 0.5f);
    Mat4 toPixels(1);
    for (int axis = 0; axis < 3; ++axis)
        toPixels[axis][axis] = half[axis];
    toPixels[3] = Vec4(half, 1);
    return toPixels;
}

/// The skin's ink map: the overrides' if they have one.
const Texture& InkOf(const Material& material, const MaterialProperties& overrides) {
    static const Texture none;
    for (const MaterialProperties* properties : {&overrides, &material.properties}) {
        const auto entry = properties->All().find("_BaseMap");
        if (entry == properties->All().end())
            continue;
        if (const auto* texture = std::get_if<Texture>(&entry->second))
            return *texture;
    }
    return none;
}

/// The part of the visible screen that a figure may cover, from its bottom left: around its silhouette, by as much as
/// the drawn surface can stand out of it.
PixelRect AreaOf(const Figure& figure, const View& view) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const PosedVertex& vertex : figure.silhouette) {
        const Vec2 point = view.ToScreen(vertex.position);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const float room = SkinnedMeshRenderer::SilhouetteError * view.pixelsPerMetre;
    return PixelRect::Around(min - room, max + room).Within(view.visible).Moved(-view.visible.min);
}

PixelRect Around(const PixelRect& one, const PixelRect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// The areas that are not empty, those that overlap merged into one, so that no pixel is laid over the screen twice.
std::vector<PixelRect> SeparateAreas(const std::vector<PixelRect>& figureAreas) {
    std::vector<PixelRect> areas;
    for (PixelRect area : figureAreas) {
        if (area.IsEmpty())
            continue;
        // Merging can make an area overlap one that it missed before, so what it absorbs is looked at again.
        for (auto other = areas.begin(); other != areas.end();) {
            if (other->Within(area).IsEmpty()) {
                ++other;
                continue;
            }
            area = Around(area, *other);
            areas.erase(other);
            other = areas.begin();
        }
        areas.push_back(area);
    }
    return areas;
}

/// Bit for bit, since values that compare equal, as 0 and -0, may still paint apart.
bool IsSame(const FigureShader::Palette& one, const FigureShader::Palette& other) {
    static_assert(sizeof(FigureShader::Palette) == 27 * sizeof(float), "A palette holds floats alone.");
    return std::memcmp(&one, &other, sizeof one) == 0;
}

} // namespace

void FigureLayer::Render(const std::vector<Figure>& figures, const View& view, const ShadowMap& shadows,
                         GpuAssets& assets) {
    ++_frame;
    std::vector<PixelRect> areas;
    for (const Figure& figure : figures)
        areas.push_back(AreaOf(figure, view));
    _laidOver = SeparateAreas(areas);
    _covered = {};
    for (const PixelRect& area : _laidOver)
        _covered = _covered.IsEmpty() ? area : Around(_covered, area);
    if (_covered.IsEmpty())
        return;
    // The sheet holds only what the figures cover, since clearing a pixel costs about as much as drawing one.
    const PixelSize used = _covered.Size() * Supersampling;
    const PixelSize size = (used + SheetStep - 1) / SheetStep * SheetStep;
    const PixelSize textureSize = TextureSizeFor(_covered.Size());
    if (!_texture || _texture->Size() != textureSize)
        _texture.emplace(textureSize, GpuTexture::Filter::Nearest);
    _sheet.Clear(used, size);
    const Mat4 toSheet = ToPixels(used) * view.ToClip(_covered.Moved(view.visible.min));
    // A figure just out of sight still casts its shadow into it, but is not drawn.
    for (std::size_t index = 0; index < figures.size(); ++index) {
        if (!areas[index].IsEmpty())
            DrawFigure(*figures[index].renderer, view, toSheet, shadows, assets);
    }
    // The library would lay the sheet with a lookup halfway between four of its pixels at each of the screen's, which
    // costs more than taking their means here, and four times the picture to hand over.
    _sheet.HalveAndClear(_halved);
    _texture->Write(_halved, {0, 0});
}

void FigureLayer::WarmUp(GpuAssets& assets, QuadBatch& quads) {
    const GpuTexture blank(Image(TextureSizeFor({1, 1})), GpuTexture::Filter::Nearest);
    quads.Add({.centre = {}, .halfRight = WorldRight, .halfUp = -WorldUp, .color = {0, 0, 0, 0}});
    assets.Use("sprite").Set("toClip", Mat4(1));
    blank.Bind(0);
    quads.Flush();
}

void FigureLayer::Composite(const View& view, GpuAssets& assets, QuadBatch& quads, int upTo) const {
    if (_covered.IsEmpty())
        return;
    const Vec2 screen(view.visible.Size());
    const Vec2 sheet(_texture->Size());
    for (PixelRect area : _laidOver) {
        area.max.y = std::min(area.max.y, upTo);
        if (area.IsEmpty())
            continue;
        const Vec2 corner = Vec2(area.min) / screen;
        const Vec2 size = Vec2(area.Size()) / screen;
        const Vec2 from = Vec2(area.min - _covered.min) / sheet;
        const Vec2 used = Vec2(area.Size()) / sheet;
        quads.Add({.centre = {2.0f * corner + size - 1.0f, 0},
                   .halfRight = WorldRight * size.x,
                   .halfUp = -WorldUp * size.y,
                   .uv = {from.x, from.y, used.x, used.y}});
    }
    assets.Use("sprite").Set("toClip", Mat4(1));
    _texture->Bind(0);
    quads.Flush();
}

void FigureLayer::CompositeInto(std::vector<Pixel>& court, int width, const PixelRect& area, int from) const {
    for (PixelRect part : _laidOver) {
        part.min.y = std::max(part.min.y, from);
        part = part.Within(area);
        if (part.IsEmpty())
            continue;
        const auto layOne = [](Pixel& beneath, const Pixel& over) {
            if (over[3] == 255)
                beneath = over;
            else if (over != Pixel{})
                beneath = LaidOver(beneath, over);
        };
        for (int y = part.min.y; y < part.max.y; ++y) {
            const Pixel* over = &_halved.At(part.min.x - _covered.min.x, y - _covered.min.y);
            Pixel* beneath = &court[static_cast<std::size_t>(y) * width + part.min.x];
            int x = 0;
#if defined(__SSE2__)
            // Most of the sheet is clear or opaque, four pixels at a time.
            for (; x + 4 <= part.Size().x; x += 4) {
                const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over + x));
                const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(four, _mm_set1_epi8(-1)));
                if ((opaque & 0x8888) == 0x8888) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(beneath + x), four);
                    continue;
                }
                if (_mm_movemask_epi8(_mm_cmpeq_epi8(four, _mm_setzero_si128())) == 0xFFFF)
                    continue;
                for (int each = x; each < x + 4; ++each)
                    layOne(beneath[each], over[each]);
            }
#endif
            for (; x < part.Size().x; ++x)
                layOne(beneath[x], over[x]);
        }
    }
}

void FigureLayer::SortTriangles(const SkinnedMeshRenderer& renderer, const Mesh& mesh, const View& view) {
    const Vec3 away = view.Forward();
    const auto isNearRim = [&](const PosedVertex& vertex) { return glm::dot(vertex.normal, away) < RimDepth; };
    // The batches keep their room from frame to frame, and from one figure to the next.
    _batches.resize(renderer.materials.size());
    for (Batch& batch : _batches) {
        batch.front.clear();
        batch.rim.clear();
    }
    std::uint32_t first = 0;
    for (const MeshPart& part : mesh.parts) {
        const std::uint32_t next = first + static_cast<std::uint32_t>(part.indices.size() / 3);
        if (!renderer.Shows(part)) {
            first = next;
            continue;
        }
        Batch& batch = _batches.at(part.materialSlot);
        std::uint32_t number = first;
        for (auto corners = part.indices.begin(); corners != part.indices.end(); corners += 3, ++number) {
            const PosedVertex &a = _posed[corners[0]], &b = _posed[corners[1]], &c = _posed[corners[2]];
            const Triangle triangle{{corners[0], corners[1], corners[2]}, number};
            if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), away) < 0)
                batch.front.push_back(triangle);
            else if (isNearRim(a) || isNearRim(b) || isNearRim(c))
                batch.rim.push_back(triangle);
        }
        first = next;
    }
}

const FigureLayer::PlainInks& FigureLayer::PlainInksOf(const Mesh& mesh, const std::string& map, const Image& ink) {
    // Meshes and maps are few, but what was drawn before is not told apart from what is gone: a mesh made where one
    // that is gone lay has its boxes worked out afresh once its triangles are counted otherwise.
    constexpr std::size_t MostKept = 32;
    std::size_t triangles = 0;
    for (const MeshPart& part : mesh.parts)
        triangles += part.indices.size() / 3;
    const auto key = std::pair(&mesh, map);
    if (const auto known = _plainInks.find(key); known != _plainInks.end()) {
        if (known->second.size() == triangles)
            return known->second;
        _plainInks.erase(known);
    }
    if (_plainInks.size() >= MostKept)
        _plainInks.clear();
    PlainInks plainInks;
    const std::optional<PlainInk> plainMap = PlainMap(ink);
    const Vec2 inkSize(ink.size);
    for (const MeshPart& part : mesh.parts) {
        for (auto corners = part.indices.begin(); corners != part.indices.end(); corners += 3) {
            Vec2 inkPoints[3];
            for (int k = 0; k < 3; ++k)
                inkPoints[k] = FigureShader::InkPoint(mesh.vertices[corners[k]]) * inkSize;
            plainInks.push_back(plainMap ? plainMap : PlainInkAround(ink, inkPoints));
        }
    }
    return _plainInks.emplace(key, std::move(plainInks)).first->second;
}

const FigureLayer::PaintOfVertex& FigureLayer::Paints::Of(MeshIndex index, const Vertex& rest,
                                                          const FigureShader& shader) {
    if (!isKnown[index]) {
        const Vec3 paint = shader.Paint(rest);
        vertices[index] = {paint, FigureShader::Albedo(paint), FigureShader::InkPoint(rest)};
        isKnown[index] = true;
    }
    return vertices[index];
}

FigureLayer::Paints& FigureLayer::PaintsOf(const Mesh& mesh, const FigureShader::Palette& palette) {
    const auto matches = [&](const Paints& paints) {
        return paints.mesh == &mesh && paints.vertices.size() == mesh.vertices.size() &&
               IsSame(paints.palette, palette);
    };
    if (const auto known = std::ranges::find_if(_paints, matches); known != _paints.end()) {
        known->lastUse = _frame;
        return *known;
    }
    // Palettes that no figure has worn since the frame before are let go.
    std::erase_if(_paints, [&](const Paints& paints) { return paints.lastUse + 1 < _frame; });
    return _paints.emplace_back(Paints{&mesh, palette, std::vector<PaintOfVertex>(mesh.vertices.size()),
                                       std::vector<bool>(mesh.vertices.size()), _frame});
}

template <class Place, class Shade>
void FigureLayer::DrawTriangles(const std::vector<Triangle>& triangles, const Mesh& mesh, Paints& paints,
                                const Mat4& toSheet, const Image& ink, const PlainInks& plainInks, Place&& place,
                                Shade&& shade) {
    // A vertex is shared by several triangles, and is worked out once for each draw. Which corners a draw meets first
    // is not to be foreseen from one triangle to the next, so they are listed first without a branch for each, then
    // worked out, and only then are the triangles drawn.
    ++_draw;
    if (_fresh.size() < triangles.size() * 3)
        _fresh.resize(triangles.size() * 3);
    std::size_t fresh = 0;
    for (const Triangle& triangle : triangles) {
        for (const MeshIndex index : triangle.corners) {
            unsigned& draw = _corners[index].draw;
            _fresh[fresh] = index;
            fresh += draw != _draw;
            draw = _draw;
        }
    }
    for (std::size_t each = 0; each < fresh; ++each) {
        const MeshIndex index = _fresh[each];
        const PosedVertex& posed = _posed[index];
        const Vertex& rest = mesh.vertices[index];
        const Vec4 onSheet = toSheet * Vec4(place(posed), 1);
        const PaintOfVertex& known = paints.Of(index, rest, _shader);
        _corners[index].corner = {{onSheet.x, onSheet.y}, onSheet.z, shade(known, rest, posed), known.ink};
    }
    for (const Triangle& triangle : triangles) {
        const std::optional<PlainInk>& plain = plainInks[triangle.number];
        _sheet.Draw(_corners[triangle.corners[0]].corner, _corners[triangle.corners[1]].corner,
                    _corners[triangle.corners[2]].corner, ink, plain ? &*plain : nullptr);
    }
}

void FigureLayer::DrawFigure(const SkinnedMeshRenderer& renderer, const View& view, const Mat4& toSheet,
                             const ShadowMap& shadows, GpuAssets& assets) {
    const ModelDetail detail = view.pixelsPerMetre > CloseUpScale ? ModelDetail::Close : ModelDetail::Distant;
    const Mesh& mesh = renderer.Model().At(detail).mesh;
    renderer.Skin(detail, _posed, true);
    SortTriangles(renderer, mesh, view);
    _corners.resize(_posed.size());
    _shader.Aim(-view.Forward(), ShadowMap::ToKeyLight());

    const auto inPlace = [](const PosedVertex& posed) { return posed.position; };
    const auto lit = [&](const PaintOfVertex& known, const Vertex& rest, const PosedVertex& posed) {
        const Vec3 normal = glm::normalize(posed.normal);
        return _shader.Shade(known.albedo, rest, normal,
                             shadows.Lit(FigureShader::ShadowPoint(posed.position, normal)));
    };
    const auto outlinePlace = [&](const PosedVertex& posed) { return _shader.OutlinePlace(posed); };
    const auto outlineShade = [](const PaintOfVertex& known, const Vertex&, const PosedVertex&) {
        return FigureShader::OutlineShade(known.paint);
    };
    for (std::size_t slot = 0; slot < _batches.size(); ++slot) {
        const Material& material = renderer.materials[slot];
        _shader.Apply(material.properties);
        _shader.Apply(renderer.overrides);
        Paints& paints = PaintsOf(mesh, _shader.CurrentPalette());
        const Texture& inkMap = InkOf(material, renderer.overrides);
        const Image& ink = assets.Picture(inkMap);
        const PlainInks& plainInks = PlainInksOf(mesh, inkMap.asset, ink);
        const Batch& batch = _batches[slot];
        DrawTriangles(batch.front, mesh, paints, toSheet, ink, plainInks, inPlace, lit);
        DrawTriangles(batch.rim, mesh, paints, toSheet, ink, plainInks, outlinePlace, outlineShade);
    }
}

} // namespace Kestrava::Engine
