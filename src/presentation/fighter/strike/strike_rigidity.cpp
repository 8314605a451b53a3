/*
 * Stiffens the muscles of the striking limb in step with the aim's weight and relaxes them
 * afterwards. Capture must come before Apply, since only captured muscles are changed.
 */
#include "presentation/fighter/strike/strike_rigidity.h"

#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"

#include <cmath>

namespace Varkos::Fighter {

void StrikeRigidity::Capture() {
    const std::optional<LimbBones> bones = GetRigidityBones(_strike.Definition().attackingBodyPart);
    if (!bones) {
        return;
    }
    for (const HumanBone bone : {bones->upper, bones->middle, bones->end}) {
        if (const Muscle* muscle = _strike.attacker.FindMuscle(_strike.attacker.animator->Bone(bone))) {
            // A muscle already stored keeps its first entry, so capturing again before Restore
            // can't take stiffened values for relaxed ones.
            _relaxed.emplace(muscle->Index(), muscle->properties);
        }
    }
}

void StrikeRigidity::Apply(float normalizedTime) {
    Stiffen(_strike.Definition().EvaluateIK(normalizedTime));
}

void StrikeRigidity::Restore() {
    // A zero share makes each multiplier 1, which writes back the captured weights.
    Stiffen(0.0f);
    _relaxed.clear();
}

void StrikeRigidity::Stiffen(float share) {
    if (!_strike.attacker.puppet) {
        return;
    }
    const AttackRigiditySettings& settings = _strike.Definition().rigidity;
    // Scaling starts from the captured values, so repeated frames don't compound: a multiplier of
    // 3 at share 0.5 gives twice the relaxed value.
    for (const auto& [index, relaxed] : _relaxed) {
        _strike.attacker.puppet->Muscles()[index]->properties = {
            .pinWeight = relaxed.pinWeight * std::lerp(1.0f, settings.PinMultiplier(), share),
            .muscleWeight = relaxed.muscleWeight * std::lerp(1.0f, settings.MuscleMultiplier(), share),
            .muscleDamper = relaxed.muscleDamper * std::lerp(1.0f, settings.DamperMultiplier(), share),
        };
    }
}

} // namespace Varkos::Fighter
