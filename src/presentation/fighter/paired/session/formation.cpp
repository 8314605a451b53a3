/*
 * Measures and places fighters in a frame centred on `worldCenter` and turned by `worldYaw`, with
 * its x axis along the formation's line. Both directions use this frame, so they agree on which
 * side is negative.
 */
#include "presentation/fighter/paired/session/formation.h"

namespace Varkos::Fighter {

namespace {

constexpr float ShortestDirection = 0.01f; ///< Metres.

RigidPose FrameOf(const FighterFormationSettings& formation) {
    return {formation.worldCenter, AngleAxis(formation.worldYaw, WorldUp)};
}

} // namespace

float AlongFormation(const FighterFormationSettings& formation, const Vec3& point) {
    return (FrameOf(formation).Inverse() * point).x;
}

RigidPose SlotPose(const FighterFormationSettings& formation, FormationSlot slot, float pairScale) {
    const RigidPose frame = FrameOf(formation);
    const float side = slot == FormationSlot::Negative ? -1.0f : 1.0f;
    // Half the scaled distance to each side: 2 m at a pair scale of 1.1 gives -1.1 and +1.1.
    const float x = side * formation.defaultDistance * pairScale * 0.5f;
    return FacingPose(frame * Vec3{x, 0.0f, formation.lineLocalZ}, frame.rotation * Vec3{-side, 0.0f, 0.0f});
}

RigidPose FacingPose(const Vec3& position, const Vec3& direction) {
    const Vec3 level = ProjectOnPlane(direction, WorldUp);
    // Too short a level part gives no usable heading for `LookRotation`.
    if (glm::length(level) <= ShortestDirection) {
        return {position};
    }
    return {position, LookRotation(level)};
}

} // namespace Varkos::Fighter
