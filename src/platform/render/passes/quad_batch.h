#pragma once

#include "platform/render/gl/vertex_array.h"
#include "platform/render/passes/view.h"
#include "platform/scene/math.h"

namespace Kestrava::Engine {

/// A parallelogram in the world. The texture's top left lies at centre - halfRight + halfUp.
struct Quad {
    Vec3 centre;
    Vec3 halfRight;
    Vec3 halfUp;
    Color color{1, 1, 1, 1};
    Rect uv{0, 0, 1, 1};
};

/// The pixels of the view's screen that a quad drawn with the view's projection may touch.
PixelRect ScreenReach(const Quad& quad, const View& view);

/// Collects quads and draws them at once with the shader in use, whose inputs are position, uv and colour.
class QuadBatch {
public:
    QuadBatch();

    void Add(const Quad& quad);
    void Flush();

private:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec4 color; ///< Premultiplied.
    };

    VertexArray _array;
    std::vector<Corner> _corners;
};

} // namespace Kestrava::Engine
