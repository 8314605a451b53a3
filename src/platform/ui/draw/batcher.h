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

private:
    struct Batch {
        DrawState state;
        std::vector<Vertex> vertices;
    };

    Batch& BatchFor(const DrawState& state, const Box& bounds);
    void Apply(const DrawState& state);

    Vec2 _targetSize{};
    Vec4 _toTarget{};
    std::vector<Batch> _batches; ///< Those past the count only keep their memory.
    std::size_t _batchCount = 0;
    Grid<std::size_t> _topBatch;
    std::vector<Vertex> _upload;
    VertexArray _array;
    std::map<unsigned, ShaderProgram> _programs;
};

} // namespace Kestrava::Engine::Ui
