#pragma once

#include "presentation/fighter/anatomy/strike_settings.h"

namespace Kestrava::Engine {
struct IkEffector;
}

/// Aims a foot so that its toe, its heel or an authored point meets a target.
namespace Varkos::Fighter::FighterFootIKUtility {

inline constexpr float HeelToToeLengthRatio = 0.35f;
inline constexpr float MinimumHeelLength = 0.025f;

bool IsFoot(AttackingBodyPart bodyPart);

/// A `maxCorrection` of 0 is no limit. Does nothing for other parts, or for settings that are not enabled.
void Apply(IkEffector& effector, const Animator& animator, AttackingBodyPart bodyPart, const Vec3& hitPoint,
           float weight, float maxCorrection, const FootIKSettings& settings);

Quat ResolveRotation(const Transform& foot, const Transform& fighterRoot, const FootIKSettings& settings);

/// In the foot bone's space.
Vec3 ResolveLocalContactPoint(const Transform& foot, const Animator& animator, AttackingBodyPart bodyPart,
                              FootContactPoint contactPoint);

} // namespace Varkos::Fighter::FighterFootIKUtility
