#pragma once

#include "platform/render/mesh.h"

namespace Kestrava::ArenaEnvironment {

/// Assembles one mesh for the scenery shader from flat and turned shapes.
class SceneryBuilder {
public:
    /// The vertex channels of `shaders/scenery.vert`.
    enum class Finish {
        Plain,   ///< The texture as it is.
        Floor,   ///< Tinted by the base colour, and dimmer away from the lamps.
        Rounded, ///< Shaded by its normals.
    };

    struct Corner {
        Engine::Vec3 position;
        Engine::Vec2 uv;
    };

    /// The polygon must be convex.
    void AddPolygon(const std::vector<Corner>& corners, Finish finish);
    void AddRectangle(Engine::Vec3 topLeft, Engine::Vec3 right, Engine::Vec3 down, Engine::Rect uv, Finish finish);

    // Turned shapes take their one colour from the point `swatch` of the texture.

    /// An open cylinder.
    void AddRod(Engine::Vec3 from, Engine::Vec3 to, float radius, Engine::Vec2 swatch);
    /// An upright cylinder with a softly domed top above `height`.
    void AddPaddedPost(Engine::Vec3 foot, float height, float radius, Engine::Vec2 swatch);

    Engine::Mesh Take();

private:
    /// A circle of a turned shape.
    struct Ring {
        float along;
        float radius;
        float tilt = 0; ///< Radians by which its normals lean towards the axis's end.
    };

    void AddTurned(Engine::Vec3 origin, Engine::Vec3 axis, const std::vector<Ring>& rings, Engine::Vec2 swatch);
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);

    std::vector<Engine::Vertex> _vertices;
    std::vector<Engine::MeshIndex> _indices;
};

} // namespace Kestrava::ArenaEnvironment
