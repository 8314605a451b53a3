#pragma once

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace Kestrava::Bake {

/// Point indices, ordered so that cross(b - a, c - a) points outwards.
using Triangle = std::array<int, 3>;

struct TriangleMesh {
    std::vector<glm::vec3> points;
    std::vector<Triangle> triangles;
};

} // namespace Kestrava::Bake
