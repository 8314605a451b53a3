/*
 * Orders the strike's clip from the animator and reports how far it has played. Start must succeed
 * before the time or rest state is asked for, because it finds the layer that both read.
 */
#include "presentation/fighter/strike/strike_animation.h"

#include "base/log.h"
#include "platform/animation/animator.h"

namespace Varkos::Fighter {

bool StrikeAnimation::Start(const std::string& fighterName) {
    const AttackDefinition& definition = _strike.Definition();
    Animator& animator = *_strike.attacker.animator;
    const std::string layerName{EnumName(definition.layer)};
    _layer = animator.LayerIndex(layerName);
    // Returns before any parameter or root motion is changed.
    if (_layer < 0) {
        Log::Error(fighterName + ": Animator layer '" + layerName + "' was not found.");
        return false;
    }
    if (definition.movement.mode == AttackMovementMode::RootMotion && !definition.UsesRootMotion()) {
        Log::Warning(fighterName + ": attack '" + _strike.attack.DisplayName() +
                     "' uses Root Motion, but is not on the FullBody layer. Root Motion was disabled for this attack.");
    }
    _rootMotion.Begin(animator, definition.UsesRootMotion(), definition.UsesRootMotion());
    animator.SetFloat("AttackSpeed", definition.AnimationSpeed());
    // The animator counts attacks from one, so array index 0 is sent as 1. Speed and index are set
    // ahead of the trigger that uses them.
    animator.SetInteger("AttackIndex", _arrayIndex + 1);
    animator.SetTrigger("Attack");
    return true;
}

std::optional<float> StrikeAnimation::NormalizedTime() const {
    const AnimatorStateInfo state = _strike.attacker.animator->CurrentState(_layer);
    // A time past the clip's end, such as 1.3, reads as 1.
    return state.IsName(_strike.Definition().stateName) ? std::optional{Clamp01(state.normalizedTime)} : std::nullopt;
}

bool StrikeAnimation::IsAtRest() const {
    return _strike.attacker.animator->CurrentState(_layer).IsName(RestStateOf(_strike.Definition().layer));
}

// Also runs for strikes cancelled during the approach, with no Start before it.
void StrikeAnimation::End() {
    _rootMotion.Restore();
    if (_strike.attacker.animator) {
        _strike.attacker.animator->SetFloat("AttackSpeed", 1.0f);
    }
}

} // namespace Varkos::Fighter
