#include "platform/render/passes/figure_layer.h"

#include <GLES3/gl3.h>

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

constexpr int RestStream = 0;
constexpr int PosedStream = 1;

void DrawTriangles(VertexArray& array, const std::vector<MeshIndex>& indices) {
    array.SetIndices(indices);
    array.DrawIndexed(0, indices.size());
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

} // namespace

void FigureLayer::Render(const std::vector<Figure>& figures, const View& view, const ShadowMap& shadows,
                         GpuAssets& assets) {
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
    if (!_sheet || _sheet->Size() != size)
        _sheet.emplace(size, RenderTarget::Kind::ColorWithDepth);
    _sheet->Clear();
    glViewport(0, 0, used.x, used.y);
    glEnable(GL_DEPTH_TEST);
    // A figure just out of sight still casts its shadow into it, but is not drawn.
    for (std::size_t index = 0; index < figures.size(); ++index) {
        if (!areas[index].IsEmpty())
            DrawFigure(*figures[index].renderer, view, view.ToClip(_covered.Moved(view.visible.min)), shadows, assets);
    }
    glDisable(GL_DEPTH_TEST);
}

void FigureLayer::Composite(const View& view, GpuAssets& assets, QuadBatch& quads) const {
    if (_covered.IsEmpty())
        return;
    const Vec2 screen(view.visible.Size());
    const Vec2 sheet(_sheet->Size());
    for (const PixelRect& area : _laidOver) {
        const Vec2 corner = Vec2(area.min) / screen;
        const Vec2 size = Vec2(area.Size()) / screen;
        const Vec2 from = Vec2((area.min - _covered.min) * Supersampling) / sheet;
        const Vec2 used = Vec2(area.Size() * Supersampling) / sheet;
        quads.Add({.centre = {2.0f * corner + size - 1.0f, 0},
                   .halfRight = WorldRight * size.x,
                   .halfUp = -WorldUp * size.y,
                   .uv = {from.x, from.y, used.x, used.y}});
    }
    assets.Use("sprite").Set("toClip", Mat4(1));
    _sheet->Texture().Bind(0);
    quads.Flush();
}

VertexArray& FigureLayer::ArrayFor(const SkinnedMesh& mesh) {
    const auto [entry, isNew] = _arrays.try_emplace(&mesh);
    if (isNew) {
        AddVertexStream(entry->second);
        AddPosedStream(entry->second);
        entry->second.SetVertices(RestStream, mesh.mesh.vertices);
    }
    return entry->second;
}

void FigureLayer::SortTriangles(const SkinnedMeshRenderer& renderer, const Mesh& mesh, const View& view) {
    const Vec3 away = view.Forward();
    const auto isNearRim = [&](const PosedVertex& vertex) { return glm::dot(vertex.normal, away) < RimDepth; };
    _batches.assign(renderer.materials.size(), {});
    for (const MeshPart& part : mesh.parts) {
        if (!renderer.Shows(part))
            continue;
        Batch& batch = _batches.at(part.materialSlot);
        for (auto corners = part.indices.begin(); corners != part.indices.end(); corners += 3) {
            const PosedVertex &a = _posed[corners[0]], &b = _posed[corners[1]], &c = _posed[corners[2]];
            if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), away) < 0)
                batch.front.insert(batch.front.end(), corners, corners + 3);
            else if (isNearRim(a) || isNearRim(b) || isNearRim(c))
                batch.rim.insert(batch.rim.end(), corners, corners + 3);
        }
    }
}

void FigureLayer::DrawFigure(const SkinnedMeshRenderer& renderer, const View& view, const Mat4& toClip,
                             const ShadowMap& shadows, GpuAssets& assets) {
    const ModelDetail detail = view.pixelsPerMetre > CloseUpScale ? ModelDetail::Close : ModelDetail::Distant;
    const SkinnedMesh& mesh = renderer.Model().At(detail);
    renderer.Skin(detail, _posed);
    SortTriangles(renderer, mesh.mesh, view);
    VertexArray& array = ArrayFor(mesh);
    array.SetVertices(PosedStream, _posed);

    for (std::size_t slot = 0; slot < _batches.size(); ++slot) {
        const ShaderProgram& program = assets.Use(renderer.materials[slot], renderer.overrides);
        program.Set("toClip", toClip);
        program.Set("toCamera", -view.Forward());
        shadows.ApplyTo(program);
        program.Set("outline", 0.0f);
        DrawTriangles(array, _batches[slot].front);
        program.Set("outline", 1.0f);
        DrawTriangles(array, _batches[slot].rim);
    }
}

} // namespace Kestrava::Engine
