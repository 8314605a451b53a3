#pragma once

#include "platform/scene/math.h"

#include <array>
#include <string>
#include <vector>

namespace Kestrava::Engine {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
    /// An sRGB tone, then how open the point is to ambient light.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    /// Which of its material's colours tints the vertex; each shader gives the numbers their meaning.
    float channel = 0;
};

using MeshIndex = std::uint16_t;

/// Triangles that share a material, each ordered so that cross(b - a, c - a) points outwards.
struct MeshPart {
    std::string option; ///< A part with an option is drawn only by renderers that choose it.
    int materialSlot = 0;
    std::vector<MeshIndex> indices;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<MeshPart> parts;
};

} // namespace Kestrava::Engine
