#pragma once

#include "platform/physics/ragdoll/ragdoll_vitals.h"
#include "presentation/fighter/engine_types.h"

namespace Varkos::Fighter {

/// Makes a puppet kinematic for a while, so that it follows a sliding root exactly, and then gives it its mode back.
class PuppetModeOverride {
public:
    /// Does nothing without a puppet, or while it holds one already.
    void MakeKinematic(Ragdoll* puppet, float blendTime);
    void Restore();

private:
    Handle<Ragdoll> _puppet;
    RagdollMode _mode = RagdollMode::Active;
    float _blendTime = 0.0f;
};

} // namespace Varkos::Fighter
