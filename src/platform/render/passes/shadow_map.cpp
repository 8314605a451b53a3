#include "platform/render/passes/shadow_map.h"

#include "platform/render/passes/view.h"

#include <GLES3/gl3.h>

namespace Kestrava::Engine {
namespace {

/// High, from the camera's left.
const Vec3 ToKeyLight = Normalized({-0.3f, 0.8f, -0.52f});

constexpr int Resolution = 256;
constexpr float FinestTexel = 0.014f;
/// Room around the casters for the blur, in metres.
constexpr float BlurRoom = 0.08f;

} // namespace

ShadowMap::ShadowMap() : _target(PixelSize(Resolution), RenderTarget::Kind::ShadowMap) {
    AddPosedStream(_array);
}

void ShadowMap::Render(const std::vector<Figure>& figures, GpuAssets& assets) {
    Aim(figures);
    _target.Clear();
    assets.Use("shadow_caster").Set("toClip", _toClip);
    // Only the far side of a body casts, so that its lit side cannot shadow itself. Our space is
    // left-handed, so the side that GL calls the back is the one that faces the light.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const Figure& figure : figures)
        DrawCaster(figure);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void ShadowMap::ApplyTo(const ShaderProgram& program) const {
    _target.Texture().Bind(GpuAssets::ShadowUnit);
    program.Set("shadowMap", GpuAssets::ShadowUnit);
    program.Set("toShadowClip", _toClip);
    program.Set("toKeyLight", ToKeyLight);
}

void ShadowMap::DrawOnFloor(const Mat4& toClip, GpuAssets& assets, QuadBatch& quads) const {
    const ShaderProgram& program = assets.Use("floor_shadow");
    program.Set("toClip", toClip);
    ApplyTo(program);
    const Vec3 half = _floorArea.Size() / 2.0f + BlurRoom;
    quads.Add({_floorArea.Center(), WorldRight * half.x, WorldForward * half.z});
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    quads.Flush();
}

void ShadowMap::Aim(const std::vector<Figure>& figures) {
    const Quat rotation = LookRotation(-ToKeyLight);
    const glm::mat3 toLight = glm::mat3_cast(glm::conjugate(rotation));
    Bounds seenByLight;
    _floorArea = {};
    for (const Figure& figure : figures) {
        for (const PosedVertex& vertex : figure.silhouette) {
            seenByLight.Add(toLight * vertex.position);
            _floorArea.Add(vertex.position - ToKeyLight * (vertex.position.y / ToKeyLight.y));
        }
    }
    const float extent = std::max(seenByLight.Size().x, seenByLight.Size().y) + 2 * BlurRoom;
    View view{.rotation = rotation,
              .pixelsPerMetre = std::min(1 / FinestTexel, Resolution / extent),
              .screen = {{0, 0}, _target.Size()}};
    view.PlaceCentre(rotation * seenByLight.Center());
    _toClip = view.ToClip(view.screen);
}

void ShadowMap::DrawCaster(const Figure& figure) {
    _indices.clear();
    for (const MeshPart& part : figure.renderer->Model().At(ModelDetail::Silhouette).mesh.parts) {
        if (figure.renderer->Shows(part))
            _indices.insert(_indices.end(), part.indices.begin(), part.indices.end());
    }
    _array.SetVertices(0, figure.silhouette);
    _array.SetIndices(_indices);
    _array.DrawIndexed(0, _indices.size());
}

} // namespace Kestrava::Engine
