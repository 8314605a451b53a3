/*
 * Derives a blow's normal and rotation from its direction.
 */
#include "presentation/fighter/impact/impact_pose.h"

#include <cmath>

namespace Varkos::Fighter {
namespace {

constexpr float ShortestDirection = 0.01f;
// Beyond this the normal almost matches the up axis, which could no longer fix the roll, so
// forward takes its place.
constexpr float NearlyVertical = 0.99f;

} // namespace

ImpactPose::ImpactPose(const Vec3& position, const Vec3& direction)
    : position(position), normal(glm::length(direction) > ShortestDirection ? glm::normalize(direction) : WorldForward),
      rotation(LookRotation(normal, std::abs(normal.y) > NearlyVertical ? WorldForward : WorldUp)) {}

} // namespace Varkos::Fighter
