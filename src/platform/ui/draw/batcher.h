#pragma once

#include "platform/render/gl/gpu_texture.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/vertex_array.h"
#include "platform/ui/paint/tile_map.h"

namespace Kestrava::Engine::Ui {

/// As ui.frag names them.
enum Feature : unsigned {
    Copy = 1 << 0,
    Textured = 1 << 1,
    Linear = 1 << 2,
    Radial = 1 << 3,
    Conic = 1 << 4,
    Repeats = 1 << 5,
    Rounded = 1 << 6,
    Hollow = 1 << 7,
    Clipped = 1 << 8,
};

/// As ui.vert reads it.
struct Vertex {
    Vec2 position{};
    Vec4 color{};
    Vec2 inShape{};
    Vec2 inTexture{};
    RoundedBox outer;
    RoundedBox inner;
    Vec2 softness{1.0f};
    Vec4 ramp{};
    RoundedBox clip;
};

/// What triangles must share to be drawn together.
struct DrawState {
    unsigned features = 0;
    const GpuTexture* texture = nullptr;
    bool blends = true;

    bool operator==(const DrawState&) const = default;
};

/// Collects triangles into few draw calls. A polygon joins the earliest batch of its state that comes no sooner than
/// everything it overlaps, so the picture is that of drawing all in order.
class Batcher {
public:
    Batcher();

    /// Follows the bound target: layers keep their top row at y = 0, the screen its bottom row.
    void Begin(Vec2 targetSize, bool isScreen);
    /// A convex polygon within `bounds`, which are whole pixels of the target.
    void Add(const DrawState& state, std::span<const Vertex> polygon, const Box& bounds);
    void Flush();
    /// Builds the shader of a state without a texture, and has the rasteriser build its code for the bound target,
    /// by drawing a triangle of no area. Either costs tens of milliseconds at first use.
    void WarmUp(const DrawState& state);

    /// The vertices that the batcher has room for, which follows the largest flush and not the history of its batches.
    std::size_t HeldVertices() const { return _added.capacity() + _upload.capacity(); }

private:
    struct Batch {
        DrawState state;
        std::size_t vertexCount = 0;
        std::size_t first = 0; ///< In the upload.
    };
    /// Triangles that went into one batch one after the other.
    struct Run {
        std::size_t batch;
        std::size_t first; ///< Among those added.
        std::size_t count;
    };

    std::size_t BatchFor(const DrawState& state, const Box& bounds);
    void Apply(const DrawState& state);

    Vec2 _targetSize{};
    Vec4 _toTarget{};
    std::vector<Batch> _batches;
    Grid<std::size_t> _topBatch;
    // All vertices wait in one list, in the order they came, and are sorted by batch on the way to the GPU. Had each
    // batch a list of its own, each would keep the room of the most it ever held, and their sum would creep upwards
    // over a long session as the busiest batch moves from one place to another.
    std::vector<Vertex> _added;
    std::vector<Run> _runs;
    std::vector<Vertex> _upload;
    VertexArray _array;
    std::map<unsigned, ShaderProgram> _programs;
};

} // namespace Kestrava::Engine::Ui
