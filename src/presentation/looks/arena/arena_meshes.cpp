#include "presentation/looks/arena/arena_meshes.h"

#include "platform/render/mesh_renderer.h"
#include "presentation/looks/arena/fence.h"
#include "presentation/looks/arena/scenery_builder.h"

#include <algorithm>
#include <cmath>

namespace Kestrava::ArenaEnvironment {
namespace {

using namespace Engine;
using enum SceneryBuilder::Finish;

constexpr int SideCount = FenceSideCount;
constexpr float CentreToSide = FenceFromCentre;
constexpr float FenceHeight = 1.2f;
constexpr float RailRadius = 0.05f;
constexpr float PostRadius = 0.1f;
constexpr float PostHeight = 1.27f;
constexpr float StrapWidth = 0.022f;
constexpr float WireSpacing = 0.11f;
constexpr float WireRadius = 0.0028f;
constexpr float LogotypeRadius = 1.0f;
/// How far the canvas runs on past its open sides, so that a camera that pans or lifts never finds its edge.
constexpr float ApronWidth = 3.0f;
/// The apron repeats the canvas this far inside its rim, clear of the rim's soft edge.
constexpr float ApronSampleInset = 0.04f;
/// Keeps surfaces that lie on each other apart in depth.
constexpr float Layer = 0.005f;

constexpr float HallHalfWidth = 12;
constexpr float WallDistance = 3.1f;
constexpr Vec2 WallTile{3.2f, 1.6f};
constexpr float WallHeight = 4;

// The corners of the octagon's texture, which the canvas leaves free, hold the colours of the cage.
constexpr Vec2 LeftPostSwatch{0.03f, 0.03f};
constexpr Vec2 RightPostSwatch{0.97f, 0.03f};
constexpr Vec2 RailSwatch{0.03f, 0.97f};
constexpr Vec2 WireSwatch{0.97f, 0.97f};

/// Corner 0 is the right end of the far side; they count on to the right.
Vec3 Corner(int index) {
    const float halfSide = Pi / SideCount;
    const float angle = halfSide * static_cast<float>(2 * index + 1);
    return Vec3(std::sin(angle), 0, std::cos(angle)) * (CentreToSide / std::cos(halfSide));
}

void AddCanvas(SceneryBuilder& builder) {
    std::vector<SceneryBuilder::Corner> corners;
    for (int index = 0; index < SideCount; ++index) {
        const Vec3 point = Corner(index);
        corners.push_back({point, Vec2(point.x, -point.z) / (2 * CentreToSide) + 0.5f});
    }
    builder.AddPolygon(corners, Floor);
}

/// The open sides, towards the camera, run on outwards in the colour of the canvas's rim.
void AddApron(SceneryBuilder& builder) {
    const auto sample = [](Vec3 point) {
        const Vec3 inside = point * (1 - ApronSampleInset / CentreToSide);
        return Vec2(inside.x, -inside.z) / (2 * CentreToSide) + 0.5f;
    };
    const float grown = 1 + ApronWidth / CentreToSide;
    // The fence stands on the sides from corner -2 to corner 1; the others are open.
    for (int corner = 1; corner < SideCount - 2; ++corner) {
        const Vec3 from = Corner(corner);
        const Vec3 to = Corner(corner + 1);
        builder.AddPolygon(
            {{from, sample(from)}, {from * grown, sample(from)}, {to * grown, sample(to)}, {to, sample(to)}}, Floor);
    }
}

/// The wires that climb from one end of a side towards the other.
void AddWires(SceneryBuilder& builder, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    const Vec3 along = (to - from) / length;
    for (float start = -FenceHeight; start < length; start += WireSpacing) {
        const auto at = [&](float height) { return from + along * (start + height) + WorldUp * height; };
        builder.AddRod(at(std::max(0.0f, -start)), at(std::min(FenceHeight, length - start)), WireRadius, WireSwatch);
    }
}

void AddFenceSide(SceneryBuilder& builder, Vec3 from, Vec3 to) {
    AddWires(builder, from, to);
    AddWires(builder, to, from);
    for (const float height : {RailRadius, FenceHeight})
        builder.AddRod(from + WorldUp * height, to + WorldUp * height, RailRadius, RailSwatch);
}

void AddPost(SceneryBuilder& builder, Vec3 foot, Vec2 swatch) {
    builder.AddPaddedPost(foot, PostHeight, PostRadius, swatch);
    for (const float share : {0.24f, 0.8f}) {
        const Vec3 strap = foot + WorldUp * (PostHeight * share);
        builder.AddRod(strap, strap + WorldUp * StrapWidth, PostRadius + Layer, RailSwatch);
    }
}

Mesh Rectangle(Vec3 topLeft, Vec3 right, Vec3 down, SceneryBuilder::Finish finish) {
    SceneryBuilder builder;
    builder.AddRectangle(topLeft, right, down, {0, 0, 1, 1}, finish);
    return builder.Take();
}

Mesh FloorSquare(float halfSide, float height) {
    return Rectangle({-halfSide, height, halfSide}, WorldRight * (2 * halfSide), -WorldForward * (2 * halfSide), Floor);
}

} // namespace

Mesh OctagonMesh() {
    SceneryBuilder builder;
    AddCanvas(builder);
    AddApron(builder);
    for (int corner = -2; corner < 1; ++corner)
        AddFenceSide(builder, Corner(corner), Corner(corner + 1));
    for (int corner = -2; corner <= 1; ++corner)
        AddPost(builder, Corner(corner) - WorldForward * PostRadius, corner < 0 ? LeftPostSwatch : RightPostSwatch);
    return builder.Take();
}

Mesh LogotypeMesh() {
    return FloorSquare(LogotypeRadius, Layer);
}

Mesh GroundMesh() {
    return FloorSquare(HallHalfWidth, -Layer);
}

Mesh WallMesh() {
    const float tiles = 2 * HallHalfWidth / WallTile.x;
    const Vec3 across = WorldRight * (2 * HallHalfWidth);
    // The picture does not repeat upwards: its top edge is drawn on to the ceiling.
    constexpr float Edge = 0.005f;
    SceneryBuilder builder;
    builder.AddRectangle({-HallHalfWidth, WallTile.y, WallDistance}, across, -WorldUp * (WallTile.y + Layer),
                         {0.5f - tiles / 2, Edge, tiles, 1 - 2 * Edge}, Plain);
    builder.AddRectangle({-HallHalfWidth, WallHeight, WallDistance}, across, WorldUp * (WallTile.y - WallHeight),
                         {0.5f - tiles / 2, Edge, tiles, 0}, Plain);
    return builder.Take();
}

Mesh PropMesh(Vec3 foot, Vec2 size) {
    return Rectangle(foot + Vec3(-size.x / 2, size.y, 0), WorldRight * size.x, -WorldUp * size.y, Plain);
}

GameObject& AddScenery(GameObject& arena, std::string name, Mesh mesh, Texture baseMap) {
    Material material{"scenery"};
    material.properties.Set(BaseMapProperty, std::move(baseMap));
    material.properties.Set(BaseColorProperty, Color{1, 1, 1, 1});
    GameObject& object = arena.CreateChild(std::move(name));
    object.AddComponent<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)), std::move(material));
    return object;
}

} // namespace Kestrava::ArenaEnvironment
