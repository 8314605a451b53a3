#pragma once

#include "platform/render/gl/render_target.h"
#include "platform/render/passes/figure.h"
#include "platform/render/passes/gpu_assets.h"
#include "platform/render/passes/quad_batch.h"

namespace Kestrava::Engine {

/// The figures as the key light sees them, and the shadows that they cast on the floor, which lies at y = 0.
class ShadowMap {
public:
    ShadowMap();

    void Render(const std::vector<Figure>& figures, GpuAssets& assets);
    /// Gives the shader in use the uniforms of `shaders/shadow.glsl`.
    void ApplyTo(const ShaderProgram& program) const;
    /// Darkens what is already drawn of the floor.
    void DrawOnFloor(const Mat4& toClip, GpuAssets& assets, QuadBatch& quads) const;

private:
    void Aim(const std::vector<Figure>& figures);
    void DrawCaster(const Figure& figure);

    RenderTarget _target;
    VertexArray _array;
    std::vector<MeshIndex> _indices;
    Mat4 _toClip{1};
    Bounds _floorArea; ///< Around every shadow on the floor.
};

} // namespace Kestrava::Engine
