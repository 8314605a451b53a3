/*
 * Switches a puppet to kinematic and later gives back the mode and blend time it had.
 */
#include "presentation/fighter/puppet/puppet_mode_override.h"

#include "platform/physics/ragdoll/ragdoll.h"

#include <utility>

namespace Varkos::Fighter {

void PuppetModeOverride::MakeKinematic(Ragdoll* puppet, float blendTime) {
    if (puppet == nullptr || _puppet) {
        return;
    }
    _puppet = puppet;
    _mode = puppet->Mode();
    _blendTime = puppet->BlendTime();
    puppet->SetBlendTime(blendTime);
    puppet->SetMode(RagdollMode::Kinematic);
}

void PuppetModeOverride::Restore() {
    // Emptying the handle makes a second Restore do nothing and allows a new hold; a destroyed
    // puppet is skipped.
    if (Ragdoll* puppet = std::exchange(_puppet, {}).Get()) {
        puppet->SetBlendTime(_blendTime);
        puppet->SetMode(_mode);
    }
}

} // namespace Varkos::Fighter
