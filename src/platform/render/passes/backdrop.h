#pragma once

#include "platform/render/gl/render_target.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/passes/gpu_assets.h"
#include "platform/render/passes/view.h"

namespace Kestrava::Engine {

/// The scenery, kept as a picture that is larger than what is seen, so that a frame only has to copy a part of it.
class Backdrop {
public:
    /// Fills the visible part of the screen, after painting the picture anew if it no longer serves.
    void Draw(const std::vector<MeshRenderer*>& scenery, const View& view, Color background, GpuAssets& assets);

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

    Content _content;
    PixelRect _area; ///< What the picture covers of the view's plane.
    std::optional<RenderTarget> _picture;
};

} // namespace Kestrava::Engine
