#include "platform/render/passes/shadow_map.h"

#include "platform/render/passes/view.h"

#include <GLES3/gl3.h>

#include <limits>

namespace Kestrava::Engine {
namespace {

constexpr int Resolution = 256;
constexpr float FinestTexel = 0.014f;
/// Room around the casters for the blur, in metres.
constexpr float BlurRoom = 0.08f;

PixelRect Around(const PixelRect& one, const PixelRect& other) {
    if (one.IsEmpty())
        return other;
    return other.IsEmpty() ? one : PixelRect{glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

} // namespace

// The texture starts out unknown, so the first map is handed over whole.
ShadowMap::ShadowMap()
    : _depth(PixelSize(Resolution)), _texture(GpuTexture::ForShadows(PixelSize(Resolution))),
      _handedOver{{0, 0}, PixelSize(Resolution)} {}

Vec3 ShadowMap::ToKeyLight() {
    // High, from the camera's left.
    static const Vec3 toKeyLight = Normalized({-0.3f, 0.8f, -0.52f});
    return toKeyLight;
}

void ShadowMap::Render(const std::vector<Figure>& figures) {
    Aim(figures);
    // Only the casters' texels were drawn on since the map was last cleared.
    _depth.Clear(_cast);
    _cast = {};
    for (const Figure& figure : figures)
        DrawCaster(figure);
    HandOver();
}

void ShadowMap::HandOver() {
    // The map is cleared whole for each frame, but only the casters' texels change: the texture holds the rest from
    // the frame before, cleared too but where the casters were then.
    const PixelRect changed = Around(_cast, _handedOver);
    _handedOver = _cast;
    if (changed.IsEmpty())
        return;
    _texture.Bind(0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, Resolution);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed.min.x, changed.min.y, changed.Size().x, changed.Size().y,
                    GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                    &_depth.Depths()[static_cast<std::size_t>(changed.min.y) * Resolution + changed.min.x]);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void ShadowMap::ApplyTo(const ShaderProgram& program) const {
    _texture.Bind(GpuAssets::ShadowUnit);
    program.Set("shadowMap", GpuAssets::ShadowUnit);
    program.Set("toShadowClip", _toClip);
    program.Set("toKeyLight", ToKeyLight());
}

void ShadowMap::DrawOnFloor(const Mat4& toClip, GpuAssets& assets, QuadBatch& quads) const {
    const ShaderProgram& program = assets.Use("floor_shadow");
    program.Set("toClip", toClip);
    ApplyTo(program);
    quads.Add(FloorQuad());
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    quads.Flush();
}

Quad ShadowMap::FloorQuad() const {
    const Vec3 half = _floorArea.Size() / 2.0f + BlurRoom;
    return {_floorArea.Center(), WorldRight * half.x, WorldForward * half.z};
}

void ShadowMap::Aim(const std::vector<Figure>& figures) {
    const Quat rotation = LookRotation(-ToKeyLight());
    const glm::mat3 toLight = glm::mat3_cast(glm::conjugate(rotation));
    Bounds seenByLight;
    _floorArea = {};
    for (const Figure& figure : figures) {
        for (const PosedVertex& vertex : figure.silhouette) {
            seenByLight.Add(toLight * vertex.position);
            _floorArea.Add(vertex.position - ToKeyLight() * (vertex.position.y / ToKeyLight().y));
        }
    }
    const float extent = std::max(seenByLight.Size().x, seenByLight.Size().y) + 2 * BlurRoom;
    View view{.rotation = rotation,
              .pixelsPerMetre = std::min(1 / FinestTexel, Resolution / extent),
              .screen = {{0, 0}, PixelSize(Resolution)}};
    view.PlaceCentre(rotation * seenByLight.Center());
    _toClip = view.ToClip(view.screen);
}

void ShadowMap::DrawCaster(const Figure& figure) {
    _corners.clear();
    _depths.clear();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const PosedVertex& vertex : figure.silhouette) {
        const Vec3 point = ToMap(vertex.position);
        _corners.push_back({point.x * Resolution, point.y * Resolution});
        _depths.push_back(point.z);
        min = glm::min(min, Vec2(_corners.back().x, _corners.back().y));
        max = glm::max(max, Vec2(_corners.back().x, _corners.back().y));
    }
    // A texel is drawn where its centre lies inside a triangle, so within the corners; a texel more for their snapping.
    if (!figure.silhouette.empty()) {
        const PixelRect map{{0, 0}, PixelSize(Resolution)};
        _cast = Around(_cast, PixelRect{PixelSize(glm::floor(min)) - 1, PixelSize(glm::ceil(max)) + 1}.Within(map));
    }
    // Only the far side of a body casts, so that its lit side cannot shadow itself. Our space is left-handed, so the
    // far side is the one whose corners run anticlockwise on the map.
    for (const MeshPart& part : figure.renderer->Model().At(ModelDetail::Silhouette).mesh.parts) {
        if (!figure.renderer->Shows(part))
            continue;
        for (auto corner = part.indices.begin(); corner != part.indices.end(); corner += 3) {
            const MeshIndex a = corner[0], b = corner[1], c = corner[2];
            _depth.DrawFront({_corners[a], _corners[b], _corners[c]}, {_depths[a], _depths[b], _depths[c]});
        }
    }
}

} // namespace Kestrava::Engine
