#pragma once

#include "platform/render/gl/render_target.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/passes/gpu_assets.h"
#include "platform/render/passes/view.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Kestrava::Engine {

/// The scenery, kept as a picture that is larger than what is seen, so that a frame only has to copy a part of it.
/// While the camera zooms from one frame to the next, the picture is stretched rather than painted in every frame.
/// Once the scale stands still, the picture is painted anew a band at a time over the next frames, and stretched
/// until it is done; so it is too, around the camera, once the camera has panned near its edge, and once the scenery
/// changes, while the old picture still shows. Anything else that the picture no longer serves has it painted at once.
class Backdrop {
public:
    /// How much of a picture, in its supersampled pixels, is painted in a frame after a zoom. The scenery costs tens of
    /// nanoseconds a pixel on one core, so that such a frame takes a few milliseconds more than an ordinary one.
    static constexpr int PixelsPerFrame = 32 * 1024;

    /// Makes the picture ready for a frame, painting it anew if it no longer serves. `frame` numbers the frames, so
    /// that a zoom can be told from two drawings far apart. Answers whether the visible part shows exactly what it
    /// showed in the last frame, so that a frame may restore only the parts of it that something was drawn over.
    bool Prepare(const std::vector<MeshRenderer*>& scenery, const View& view, Color background, GpuAssets& assets,
                 std::int64_t frame);
    /// Fills `area` of the visible part of the screen with what `Prepare` made ready for `view`.
    void Show(const View& view, const PixelRect& area) const;
    /// Whether the visible part shows the picture pixel for pixel, rather than stretched.
    bool IsShownAsIs() const { return _shown && _shown->source.Size() == _shown->visible.Size(); }
    /// Fills `area` of `court`, the visible part from its bottom row up and `width` pixels wide, as `Show` fills the
    /// screen. The picture must be shown as it is.
    void CopyInto(std::vector<Pixel>& court, int width, const PixelRect& area) const;
    /// Stretches a small picture onto the visible part of the screen, which the next drawing covers.
    static void WarmUp(const View& view);

private:
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        Mat4 toWorld;
        std::vector<Material> materials;
        MaterialProperties overrides;

        bool operator==(const Piece&) const = default;
    };

    /// Everything that decides how the picture looks.
    struct Content {
        std::vector<Piece> pieces;
        Quat rotation = NoRotation;
        float pixelsPerMetre = 0;
        Color background;

        bool operator==(const Content&) const = default;
    };

    /// The rows of the supersampled picture that each triangle of a piece's part may reach, lowest and highest.
    using Reach = std::vector<std::pair<float, float>>;

    /// A picture on its way, painted supersampled a band of rows at a time from the bottom up.
    struct Painting {
        Painting(Content content, const PixelRect& area);

        Content content;
        PixelRect area;
        RenderTarget picture;
        int paintedRows = 0; ///< Of the supersampled one.
        /// For each piece, its vertices handed over once, and each part's triangles' reach, found at the first band.
        std::vector<VertexArray> arrays;
        std::vector<std::vector<Reach>> reaches;
        std::vector<MeshIndex> indices; ///< Of the triangles that reach a band, kept for their memory.
    };

    /// Draws the triangles of a piece that may reach the rows from `from` to `to`, which are all its triangles when
    /// the whole picture is painted at once.
    static void DrawPiece(const Piece& piece, const Mat4& toClip, GpuAssets& assets, VertexArray& array,
                          const std::vector<Reach>& reaches, std::vector<MeshIndex>& indices, int from, int to);
    /// Where each triangle of each of the piece's parts lies in rows of a target `height` pixels high.
    static std::vector<Reach> ReachOf(const Piece& piece, const Mat4& toClip, int height);
    /// Paints the next rows, about `pixels` of them, and puts the picture to use once it is done.
    void PaintSome(const View& view, const PixelRect& wanted, GpuAssets& assets, int pixels = PixelsPerFrame);
    /// The part of the view's plane that a picture for `wanted` covers, with room to pan and zoom out.
    static PixelRect AreaAround(const PixelRect& wanted);
    /// Whether the camera has panned through more than half of the picture's room on some side. The picture is then
    /// painted anew around it while it still serves, so that a zoom soon after does not run out of picture.
    bool IsNearEdge(const PixelRect& wanted) const;
    /// Whether nothing but the scale differs from the picture.
    bool IsRescaled(const Content& content) const;
    /// Whether the scenery alone may differ from the picture.
    bool IsRedressed(const Content& content) const;
    /// The part of the picture that shows, at its own scale, what `wanted` shows at `pixelsPerMetre`; none when the
    /// picture does not hold all of it, or would have to be stretched too far.
    std::optional<PixelRect> StretchedSource(const PixelRect& wanted, float pixelsPerMetre) const;

    /// How the visible part is filled: the part of the picture, by its number, copied or stretched onto it.
    struct Shown {
        int picture = 0;
        PixelRect source;
        PixelRect visible;

        bool operator==(const Shown&) const = default;
    };

    Content _content; ///< As painted.
    PixelRect _area;  ///< What the picture covers of the view's plane.
    std::optional<RenderTarget> _picture;
    std::vector<Pixel> _pixels;  ///< Of the picture, from its bottom row up, for the frames composed here.
    int _pictureNumber = 0;      ///< Counts the pictures put to use.
    std::optional<Shown> _shown; ///< By the last frame.
    std::optional<Painting> _painting;
    std::optional<RenderTarget> _large; ///< Where a painting is supersampled, kept for the next one of its size.
    std::int64_t _lastFrame = -1;
    float _lastPixelsPerMetre = 0;
};

} // namespace Kestrava::Engine
