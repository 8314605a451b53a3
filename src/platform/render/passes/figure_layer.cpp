#include "platform/render/passes/figure_layer.h"

#include <GLES3/gl3.h>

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

/// The part of the visible screen that the figures may cover, from its bottom left.
PixelRect CoveredArea(const std::vector<Figure>& figures, const View& view) {
    Bounds covered;
    for (const Figure& figure : figures) {
        covered.Add(figure.bounds.min);
        covered.Add(figure.bounds.max);
    }
    return view.ToScreen(covered).Within(view.visible).Moved(-view.visible.min);
}

} // namespace

void FigureLayer::Render(const std::vector<Figure>& figures, const View& view, const ShadowMap& shadows,
                         GpuAssets& assets) {
    _covered = CoveredArea(figures, view);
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
    for (const Figure& figure : figures)
        DrawFigure(*figure.renderer, view, view.ToClip(_covered.Moved(view.visible.min)), shadows, assets);
    glDisable(GL_DEPTH_TEST);
}

void FigureLayer::Composite(const View& view, GpuAssets& assets, QuadBatch& quads) const {
    const PixelRect& area = _covered;
    if (area.IsEmpty())
        return;
    const Vec2 corner = Vec2(area.min) / Vec2(view.visible.Size());
    const Vec2 size = Vec2(area.Size()) / Vec2(view.visible.Size());
    const Vec2 used = Vec2(area.Size() * Supersampling) / Vec2(_sheet->Size());
    assets.Use("sprite").Set("toClip", Mat4(1));
    _sheet->Texture().Bind(0);
    quads.Add({.centre = {2.0f * corner + size - 1.0f, 0},
               .halfRight = WorldRight * size.x,
               .halfUp = -WorldUp * size.y,
               .uv = {0, 0, used.x, used.y}});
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
