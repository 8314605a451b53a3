#pragma once

#include "platform/physics/rigid_pose.h"
#include "presentation/fighter/paired/data/paired_placement.h"

namespace Varkos::Fighter {

enum class FormationSlot { Negative, Positive };

constexpr FormationSlot Opposite(FormationSlot slot) {
    return slot == FormationSlot::Negative ? FormationSlot::Positive : FormationSlot::Negative;
}

/// How far along the formation's line a point lies, in metres from its centre.
float AlongFormation(const FighterFormationSettings& formation, const Vec3& point);

/// The root pose of a fighter who stands in the slot and faces the other one.
RigidPose SlotPose(const FighterFormationSettings& formation, FormationSlot slot, float pairScale);

/// Upright, looking along `direction`; unturned when that is as good as vertical.
RigidPose FacingPose(const Vec3& position, const Vec3& direction);

} // namespace Varkos::Fighter
