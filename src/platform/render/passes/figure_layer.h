#pragma once

#include "platform/render/passes/shadow_map.h"
#include "platform/render/passes/view.h"
#include "platform/render/raster/figure_shader.h"
#include "platform/render/raster/figure_sheet.h"

#include <limits>

namespace Kestrava::Engine {

/// The lit and outlined figures, drawn at twice the screen's resolution on a clear sheet that is then brought down to
/// the screen's, each pixel the mean of four, and laid over it.
/// The sheet holds only the part of the screen that they may cover, and only the parts around each figure are laid
/// over the screen, since laying a pixel costs about as much as drawing one.
///
/// The graphics library's rasteriser pays a fixed price for every triangle, of which the figures have thousands of a
/// few pixels each, so they are skinned, culled, lit and drawn here on the processor, and the library is handed only
/// the finished sheet.
class FigureLayer {
public:
    void Render(const std::vector<Figure>& figures, const View& view, const ShadowMap& shadows, GpuAssets& assets);
    /// The part of the visible screen, from its bottom left, that the figures rendered last may cover.
    const PixelRect& Covered() const { return _covered; }
    /// Blends what was rendered onto the screen, whose viewport is the view's visible part, below the row `upTo` of
    /// the visible part only.
    void Composite(const View& view, GpuAssets& assets, QuadBatch& quads,
                   int upTo = std::numeric_limits<int>::max()) const;
    /// Blends what was rendered from the row `from` of the visible part up into `area` of `court`, the visible part
    /// from its bottom row up and `width` pixels wide, to the same values as the library's blending gives.
    void CompositeInto(std::vector<Pixel>& court, int width, const PixelRect& area, int from) const;
    /// Lays nothing over the screen as `Composite` lays the figures, so that the library builds the code for it
    /// before the first frame that shows them, rather than in it. Blending is to be set as for `Composite`.
    static void WarmUp(GpuAssets& assets, QuadBatch& quads);

private:
    struct Triangle {
        std::array<MeshIndex, 3> corners;
        std::uint32_t number; ///< Its place among the mesh's triangles, all its parts counted in order.
    };
    /// The triangles of one material that are worth drawing.
    struct Batch {
        std::vector<Triangle> front;
        std::vector<Triangle> rim; ///< Facing away, but near enough to the silhouette to make its outline.
    };
    /// For each of a mesh's triangles, the plain box of an ink map that its ink lies in, if there is one.
    using PlainInks = std::vector<std::optional<PlainInk>>;

    /// A vertex as one draw of a batch has it on the sheet, and the draw that last set it.
    struct Corner {
        SheetCorner corner;
        unsigned draw = 0;
    };

    /// A vertex's colour in a palette, as it is and in linear light, and its place in the ink map, which its pose does
    /// not change.
    struct PaintOfVertex {
        Vec3 paint, albedo;
        Vec2 ink;
    };
    /// The paint of a mesh's vertices in one palette, each worked out when it is first drawn.
    struct Paints {
        const Mesh* mesh;
        FigureShader::Palette palette;
        std::vector<PaintOfVertex> vertices;
        std::vector<bool> isKnown;
        std::uint64_t lastUse = 0; ///< The last frame that drew with it.

        /// With the shader's palette being this one.
        const PaintOfVertex& Of(MeshIndex index, const Vertex& rest, const FigureShader& shader);
    };

    void SortTriangles(const SkinnedMeshRenderer& renderer, const Mesh& mesh, const View& view);
    void DrawFigure(const SkinnedMeshRenderer& renderer, const View& view, const Mat4& toClip, const ShadowMap& shadows,
                    GpuAssets& assets);
    /// Draws the triangles, with `place` and `shade` giving each corner's place in the world and its shade, the latter
    /// from its paint in `paints`.
    template <class Place, class Shade>
    void DrawTriangles(const std::vector<Triangle>& triangles, const Mesh& mesh, Paints& paints, const Mat4& toClip,
                       const Image& ink, const PlainInks& plainInks, Place&& place, Shade&& shade);
    /// Worked out when a mesh is first drawn with a map, since it depends on nothing else.
    const PlainInks& PlainInksOf(const Mesh& mesh, const std::string& map, const Image& ink);
    Paints& PaintsOf(const Mesh& mesh, const FigureShader::Palette& palette);

    FigureSheet _sheet;
    Image _halved; ///< The sheet at the screen's resolution, as the library lays it, pixel for pixel.
    std::optional<GpuTexture> _texture; ///< Holds `_halved` for the graphics library to lay over the screen.
    PixelRect _covered;                 ///< Of the visible part, by the figures rendered last.
    std::vector<PixelRect> _laidOver;   ///< The parts of `_covered` that hold figures; they do not overlap.
    std::vector<PosedVertex> _posed;
    std::vector<Batch> _batches;
    FigureShader _shader;
    std::vector<Corner> _corners;
    std::vector<MeshIndex> _fresh; ///< The vertices that a draw meets first, in the order it meets them.
    unsigned _draw = 0;
    std::map<std::pair<const Mesh*, std::string>, PlainInks> _plainInks;
    std::vector<Paints> _paints;
    std::uint64_t _frame = 0;
};

} // namespace Kestrava::Engine
