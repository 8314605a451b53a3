/*
 * Takes a snapshot of a ragdoll at construction and works out each later change from it, so that
 * repeated calls do not add up. It must therefore be built before anything else stiffens the
 * muscles or limits their bodies, or those values would be given back as the original ones.
 * Nothing is restored on destruction: the owner has to call the restoring methods.
 */
#include "presentation/fighter/paired/actor/puppet_hold.h"

#include "presentation/fighter/paired/actor/puppet_tools.h"

#include <algorithm>

namespace Varkos::Fighter {

namespace {

constexpr float GentleDepenetration = 1.0f; ///< m/s.

} // namespace

PuppetHold::PuppetHold(Ragdoll* puppet) : _puppet(puppet) {
    if (!puppet) {
        return;
    }
    _mode = puppet->Mode();
    _blendTime = puppet->BlendTime();
    for (Muscle* muscle : puppet->Muscles()) {
        _muscles.push_back({muscle, muscle->properties, muscle->Body().maxDepenetrationVelocity});
    }
}

void PuppetHold::SetKinematic(float blendSeconds) {
    PuppetTools::SetMode(_puppet, RagdollMode::Kinematic, blendSeconds);
}

void PuppetHold::SetOriginalMode(float blendSeconds) {
    PuppetTools::SetMode(_puppet, _mode, blendSeconds);
}

void PuppetHold::RestoreMode() {
    PuppetTools::SetMode(_puppet, _mode, _blendTime);
}

void PuppetHold::Stiffen(const PairedPhysicsSettings& settings) {
    _stiffness = settings;
    BlendRigidity(0.0f);
}

void PuppetHold::BlendRigidity(float progress) {
    // Halfway through, the boost is 0.5, so a pin multiplier of 2 gives a factor of 1.5 and an
    // original pin weight of 0.4 becomes 0.6.
    const float boost = 1.0f - SmoothStep(progress);
    const auto factor = [boost](float multiplier) { return 1.0f + (multiplier - 1.0f) * boost; };
    for (const auto& [muscle, original, depenetration] : _muscles) {
        muscle->properties = {.pinWeight = original.pinWeight * factor(_stiffness.pinMultiplier),
                              .muscleWeight = original.muscleWeight * factor(_stiffness.muscleMultiplier),
                              .muscleDamper = original.muscleDamper * factor(_stiffness.damperMultiplier)};
    }
}

void PuppetHold::LimitDepenetration() {
    for (const MuscleSnapshot& held : _muscles) {
        // Only ever lowers the limit: 10 becomes 1, while 0.5 stays.
        held.muscle->Body().maxDepenetrationVelocity = std::min(held.maxDepenetrationVelocity, GentleDepenetration);
    }
}

void PuppetHold::RestoreDepenetration() {
    for (const MuscleSnapshot& held : _muscles) {
        held.muscle->Body().maxDepenetrationVelocity = held.maxDepenetrationVelocity;
    }
}

} // namespace Varkos::Fighter
