#pragma once

#include "platform/render/gl/render_target.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/passes/gpu_assets.h"
#include "platform/render/passes/view.h"

#include <cstdint>
#include <optional>

namespace Kestrava::Engine {

/// The scenery, kept as a picture that is larger than what is seen, so that a frame only has to copy a part of it.
/// While the camera zooms from one frame to the next, the picture is stretched rather than painted in every frame,
/// and it is painted anew at the first frame whose scale stands still.
class Backdrop {
public:
    /// Fills the visible part of the screen, after painting the picture anew if it no longer serves. `frame` numbers
    /// the frames, so that a zoom can be told from two drawings far apart.
    void Draw(const std::vector<MeshRenderer*>& scenery, const View& view, Color background, GpuAssets& assets,
              std::int64_t frame);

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

    static void DrawPiece(const Piece& piece, const Mat4& toClip, GpuAssets& assets);
    void Repaint(const View& view, GpuAssets& assets);
    /// Whether the scale changed since the frame before, and nothing else but the scale differs from the picture.
    bool IsZooming(const Content& content, std::int64_t frame) const;
    /// The part of the picture that shows, at its own scale, what `wanted` shows at `pixelsPerMetre`; none when the
    /// picture does not hold all of it, or would have to be stretched too far.
    std::optional<PixelRect> StretchedSource(const PixelRect& wanted, float pixelsPerMetre) const;

    Content _content; ///< As painted.
    PixelRect _area;  ///< What the picture covers of the view's plane.
    std::optional<RenderTarget> _picture;
    std::int64_t _lastFrame = -1;
    float _lastPixelsPerMetre = 0;
};

} // namespace Kestrava::Engine
