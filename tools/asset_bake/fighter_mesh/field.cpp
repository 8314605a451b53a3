/*
 * Turns a shell's list of primitives into a signed distance, negative inside and positive outside.
 * A shell may grow from another one, whose distance is then the starting point for its own
 * primitives. Normals and snapping are derived by sampling that distance around a point, so each
 * costs several passes over the primitives.
 */
#include "asset_bake/fighter_mesh/field.h"

#include <algorithm>
#include <cmath>

namespace Kestrava::Bake {
namespace {

constexpr float FarAway = 1e3f;
constexpr int SnapSteps = 3;

// Rounds the seam where two distances are within the blend of each other. Two zeros with a blend
// of 0.04 give an overlap of 0.04 and a result of -0.01, which fills the crease. A blend of zero
// leaves no overlap, so the division is not reached.
float SmoothMin(float first, float second, float blend) {
    const float overlap = blend - std::abs(first - second);
    return std::min(first, second) - (overlap > 0.0f ? overlap * overlap / (4.0f * blend) : 0.0f);
}

float Combine(float distance, const Primitive& primitive, glm::vec3 point) {
    const float own = MirroredDistance(primitive.shape, point);
    if (primitive.operation == Operation::Add) {
        return SmoothMin(distance, own, primitive.blend);
    }
    // Negating both sides turns the smooth minimum into a smooth maximum. A cut thus keeps what
    // lies outside the primitive, and the remaining case keeps what lies inside it.
    return -SmoothMin(-distance, primitive.operation == Operation::Cut ? own : -own, primitive.blend);
}

} // namespace

// The shell is kept by address, so the sculpt must outlive the field. Bases are built recursively,
// so the chain of shells to grow from has to end.
Field::Field(const Sculpt& sculpt, const Shell& shell) : _shell(&shell) {
    if (!shell.growFrom.empty()) {
        _base = std::make_unique<Field>(sculpt, sculpt.FindShell(shell.growFrom));
    }
}

float Field::Distance(glm::vec3 point) const {
    // Subtracting the growth moves the base's surface outwards by that much. Without a base the
    // start is empty space, so order matters: a cut made before anything is added removes nothing.
    float distance = _base ? _base->Distance(point) - _shell->grow : FarAway;
    for (const Primitive& primitive : _shell->primitives) {
        distance = Combine(distance, primitive, point);
    }
    return distance;
}

glm::vec3 Field::Normal(glm::vec3 point, float step) const {
    glm::vec3 slope{};
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 offset{};
        offset[axis] = step;
        // The difference is not divided by the step because only its direction is used. Where it
        // vanishes, the caller gets straight up instead of a division by zero.
        slope[axis] = Distance(point + offset) - Distance(point - offset);
    }
    return glm::length(slope) > 0.0f ? glm::normalize(slope) : glm::vec3(0, 1, 0);
}

glm::vec3 Field::Snap(glm::vec3 point) const {
    const float cell = _shell->cell;
    for (int step = 0; step < SnapSteps; ++step) {
        // The normal has unit length, so the distance is also the length of the move. It is
        // limited to one cell, which keeps a point within three cells of its start.
        point -= Normal(point, cell / 4) * std::clamp(Distance(point), -cell, cell);
    }
    return point;
}

FieldUnion::FieldUnion(const Sculpt& sculpt, const std::vector<std::string>& shellNames) {
    for (const std::string& name : shellNames) {
        _fields.emplace_back(sculpt, sculpt.FindShell(name));
    }
}

float FieldUnion::Distance(glm::vec3 point) const {
    // An empty union answers with this far distance. Shells meet here in a hard minimum, without
    // blending.
    float nearest = FarAway;
    for (const Field& field : _fields) {
        nearest = std::min(nearest, field.Distance(point));
    }
    return nearest;
}

} // namespace Kestrava::Bake
