#pragma once

#include "platform/animation/ik/full_body_ik.h"
#include "presentation/fighter/anatomy/anatomy.h"

namespace Varkos::Fighter {

/// The hand or foot at the end of a limb.
Effector EndEffectorOf(Limb limb);

/// The shoulder or thigh at its start.
Effector ProximalEffectorOf(Limb limb);

/// The effector that moves a body part: its limb's end, or the body for the head.
Effector EffectorOf(AttackingBodyPart part);

/// These write the effector's own goal and its target object alike, so the two never disagree.
void SetGoalPosition(IkEffector& effector, const Vec3& position, float weight);
void SetGoalRotation(IkEffector& effector, const Quat& rotation, float weight);

/// Gives each limb a bend goal and a target object below `fighter`, unless it has them.
void EnsureIKTargets(FullBodyIk& ik, GameObject& fighter);

} // namespace Varkos::Fighter
