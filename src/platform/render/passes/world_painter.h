#pragma once

#include "platform/render/passes/backdrop.h"
#include "platform/render/passes/figure_layer.h"
#include "platform/render/passes/sprite_pass.h"
#include "platform/scene/scene.h"

namespace Kestrava::Engine {

template <class T>
std::vector<T*> FindEnabled(const Scene& scene) {
    std::vector<T*> components = scene.FindComponents<T>();
    std::erase_if(components, [](const T* component) { return !component->IsEnabled(); });
    return components;
}

/// Draws a camera's picture in layers: scenery, floor shadows, figures, particles, texts. It owns all of the GL
/// objects, and leaves the whole screen bound, with blending, culling, the scissor and the depth test off.
class WorldPainter {
public:
    /// Answers the part of the screen that it drew. On a screen that keeps its picture from frame to frame, what lies
    /// around the visible part stays as it was unless the screen's shape or colour changed; and while the camera and
    /// the scenery stand still, so does what lies around the figures, their shadows, the particles and the texts, as
    /// they are now and as they were in the last frame.
    /// `beneathUi` is a part of the screen that must be drawn afresh besides, since the UI blends it anew.
    PixelRect Paint(const Scene& scene, const View& view, Color background, bool screenKeepsPicture,
                    const PixelRect& beneathUi = {});

private:
    /// What the screen around the visible part holds.
    struct Surround {
        PixelRect screen;
        PixelRect visible;
        Color background;

        bool operator==(const Surround&) const = default;
    };

    /// Answers the part of the screen that it drew: all of the visible part unless `isPictureKept`.
    PixelRect PaintVisiblePart(const Scene& scene, const View& view, Color background, bool isPictureKept,
                               const PixelRect& beneathUi);
    /// The rasteriser builds the code for each combination of shader, texture and blending when it first meets it,
    /// which stalls that frame by tens of milliseconds. The first frame meets, unseen, the combinations that would
    /// otherwise first come up later: texts, particles and a zoom.
    void WarmUp(const View& view);
    /// Fills `area` of the screen with the scenery and the figures from the row `from` of the visible part up, put
    /// together here and handed over as one picture, so that the library touches each of those pixels once.
    void ShowComposed(const View& view, const PixelRect& area, int from);

    std::optional<Surround> _surround; ///< As the last frame left it.
    std::optional<View> _lastView;
    PixelRect _lastMarks; ///< What the last frame drew over the scenery.
    bool _isWarm = false;
    GpuAssets _assets;
    QuadBatch _quads;
    Backdrop _backdrop;
    std::vector<Pixel> _court;                ///< The visible part as put together here, from its bottom row up.
    std::optional<RenderTarget> _courtTarget; ///< Holds `_court` for the library to copy.
    ShadowMap _shadows;
    FigureLayer _figures;
    SpritePass _sprites{_assets, _quads};
};

} // namespace Kestrava::Engine
