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
    void Paint(const Scene& scene, const View& view, Color background);

private:
    void PaintVisiblePart(const Scene& scene, const View& view, Color background);

    GpuAssets _assets;
    QuadBatch _quads;
    Backdrop _backdrop;
    ShadowMap _shadows;
    FigureLayer _figures;
    SpritePass _sprites{_assets, _quads};
};

} // namespace Kestrava::Engine
