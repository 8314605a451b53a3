#pragma once

#include "platform/render/gl/gpu_texture.h"
#include "platform/render/passes/figure.h"
#include "platform/render/passes/gpu_assets.h"
#include "platform/render/passes/quad_batch.h"
#include "platform/render/raster/depth_map.h"

namespace Kestrava::Engine {

/// The figures as the key light sees them, and the shadows that they cast on the floor, which lies at y = 0.
///
/// The map is drawn on the processor, where the figures' lighting looks it up, and handed to the graphics library for
/// the floor's shadows: its few thousand triangles cost far less here than the library's fixed work for each.
class ShadowMap {
public:
    ShadowMap();

    void Render(const std::vector<Figure>& figures);
    /// How much of the key light reaches a point of the world, from 0 in shadow to 1, filtered as the floor's is.
    float Lit(Vec3 world) const { return _depth.Lit(ToMap(world)); }
    /// Towards the light, of unit length.
    static Vec3 ToKeyLight();
    /// Gives the shader in use the uniforms of `shaders/shadow.glsl`.
    void ApplyTo(const ShaderProgram& program) const;
    /// The part of the floor that the shadows may darken.
    Quad FloorQuad() const;
    /// Darkens what is already drawn of the floor.
    void DrawOnFloor(const Mat4& toClip, GpuAssets& assets, QuadBatch& quads) const;

private:
    void Aim(const std::vector<Figure>& figures);
    void DrawCaster(const Figure& figure);
    /// Hands the map over to the texture where it may differ from what the texture holds.
    void HandOver();
    /// From the world to the map's units: 0 to 1 across it and in depth.
    Vec3 ToMap(Vec3 world) const { return Vec3(_toClip * Vec4(world, 1)) * 0.5f + 0.5f; }

    DepthMap _depth;
    GpuTexture _texture;
    std::vector<RasterPoint> _corners;
    std::vector<float> _depths;
    Mat4 _toClip{1};
    Bounds _floorArea; ///< Around every shadow on the floor.
    /// The texels that casters may cover: in the map as drawn, and in it as last handed over. Elsewhere the texture
    /// holds the cleared map already.
    PixelRect _cast;
    PixelRect _handedOver;
};

} // namespace Kestrava::Engine
