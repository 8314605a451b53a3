#pragma once

#include <glm/glm.hpp>

#include <variant>
#include <vector>

namespace Kestrava::Bake {

// The solids a fighter is sculpted from. Each answers its signed distance in metres: negative inside.

struct Ellipsoid {
    glm::vec3 centre;
    glm::vec3 half;
    glm::mat3 toLocal;

    float Distance(glm::vec3 point) const;
};

struct RoundedBox {
    glm::vec3 centre;
    glm::vec3 half; ///< Includes the rounding.
    glm::mat3 toLocal;
    float round;

    float Distance(glm::vec3 point) const;
};

/// A segment whose radius changes along it, with round ends.
struct Cone {
    glm::vec3 from;
    glm::vec3 to;
    glm::vec2 radii;

    float Distance(glm::vec3 point) const;
};

/// A cone with flat ends.
struct Tube {
    Cone cone;
    float round;

    float Distance(glm::vec3 point) const;
};

/// A polygon drawn on the front or the side view and pushed through the body.
struct Prism {
    std::vector<glm::vec2> corners;
    bool sideView; ///< Corners are (z, y) and the span runs along x; else (x, y) and along z.
    glm::vec2 span;
    float round;

    float Distance(glm::vec3 point) const;
};

using Shape = std::variant<Ellipsoid, RoundedBox, Cone, Tube, Prism>;

/// Distance to the shape or to its mirror image: only the right half of the body is sculpted.
float MirroredDistance(const Shape& shape, glm::vec3 point);

} // namespace Kestrava::Bake
