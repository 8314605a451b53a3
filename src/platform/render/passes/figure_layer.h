#pragma once

#include "platform/render/passes/shadow_map.h"
#include "platform/render/passes/view.h"

namespace Kestrava::Engine {

/// The lit and outlined figures, drawn at twice the screen's resolution on a clear sheet that is then laid over it.
/// The sheet holds only the part of the screen that they may cover, and only the parts around each figure are laid
/// over the screen, since laying a pixel costs about as much as drawing one.
///
/// A software rasteriser pays for every triangle that it is handed, so the figures are skinned once, here, and only
/// the triangles that can be seen are passed on.
class FigureLayer {
public:
    void Render(const std::vector<Figure>& figures, const View& view, const ShadowMap& shadows, GpuAssets& assets);
    /// Blends what was rendered onto the screen, whose viewport is the view's visible part.
    void Composite(const View& view, GpuAssets& assets, QuadBatch& quads) const;

private:
    /// The triangles of one material that are worth drawing.
    struct Batch {
        std::vector<MeshIndex> front;
        std::vector<MeshIndex> rim; ///< Facing away, but near enough to the silhouette to make its outline.
    };

    VertexArray& ArrayFor(const SkinnedMesh& mesh);
    void SortTriangles(const SkinnedMeshRenderer& renderer, const Mesh& mesh, const View& view);
    void DrawFigure(const SkinnedMeshRenderer& renderer, const View& view, const Mat4& toClip, const ShadowMap& shadows,
                    GpuAssets& assets);

    std::optional<RenderTarget> _sheet;
    PixelRect _covered;               ///< Of the visible part, by the figures rendered last.
    std::vector<PixelRect> _laidOver; ///< The parts of `_covered` that hold figures; they do not overlap.
    std::map<const SkinnedMesh*, VertexArray> _arrays;
    std::vector<PosedVertex> _posed;
    std::vector<Batch> _batches;
};

} // namespace Kestrava::Engine
