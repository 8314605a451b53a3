/*
 * Sets an animator's root motion flag for a while and then puts the earlier flag back, with the
 * model's height if asked.
 */
#include "presentation/fighter/locomotion/root_motion_override.h"

#include "platform/animation/animator.h"
#include "platform/scene/transform.h"

#include <utility>

namespace Varkos::Fighter {

void RootMotionOverride::Begin(Animator& animator, bool applyRootMotion, bool keepHeight) {
    _animator = &animator;
    _previous = std::exchange(animator.applyRootMotion, applyRootMotion);
    _keepHeight = keepHeight;
    _height = animator.GetTransform().Position().y;
}

void RootMotionOverride::Restore() {
    // Emptying the handle makes a second Restore do nothing until the next Begin.
    Animator* animator = std::exchange(_animator, {}).Get();
    if (animator == nullptr) {
        return;
    }
    animator->applyRootMotion = _previous;
    if (_keepHeight) {
        Transform& model = animator->GetTransform();
        // Only the height is undone; the clip's horizontal travel stays.
        model.SetPosition({model.Position().x, _height, model.Position().z});
    }
}

} // namespace Varkos::Fighter
