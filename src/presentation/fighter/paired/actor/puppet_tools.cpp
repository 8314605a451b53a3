/*
 * Stops, switches and revives a ragdoll, and lets routines wait until it has finished a kill or a
 * mode switch. A missing ragdoll is treated as one without muscles, or skips the call.
 */
#include "presentation/fighter/paired/actor/puppet_tools.h"

#include "platform/physics/ragdoll/balance_behaviour.h"

#include <algorithm>

namespace Varkos::Fighter::PuppetTools {

namespace {

std::span<Muscle* const> MusclesOf(const Ragdoll* puppet) {
    return puppet ? puppet->Muscles() : std::span<Muscle* const>{};
}

} // namespace

void StopMotion(Ragdoll* puppet) {
    for (Muscle* muscle : MusclesOf(puppet)) {
        // Kinematic bodies are driven by their pose and not by velocity, so they are passed over.
        if (RigidBody& body = muscle->Body(); !body.IsKinematic()) {
            body.SetVelocity({});
            body.SetAngularVelocity({});
        }
    }
}

void ClearMappedVelocities(Ragdoll* puppet) {
    for (Muscle* muscle : MusclesOf(puppet)) {
        muscle->mappedVelocity = {};
        muscle->mappedAngularVelocity = {};
    }
}

void SetStanding(Ragdoll* puppet) {
    if (auto* balance = puppet ? puppet->FindBehaviour<BalanceBehaviour>() : nullptr) {
        balance->SetState(BalanceState::Puppet);
    }
}

void SetMode(Ragdoll* puppet, RagdollMode mode, float blendSeconds) {
    if (puppet) {
        // The blend time is set first, so that it is in place when the switch begins. It stays on
        // the ragdoll afterwards.
        puppet->SetBlendTime(blendSeconds);
        puppet->SetMode(mode);
    }
}

void ReviveKinematic(Ragdoll* puppet) {
    if (puppet && !puppet->IsAlive()) {
        puppet->Resurrect();
    }
    // Comes before the switch, because StopMotion skips bodies that are already kinematic.
    StopMotion(puppet);
    SetMode(puppet, RagdollMode::Kinematic, 0.0f);
    SetStanding(puppet);
}

Routine WaitOutKill(const Ragdoll* puppet) {
    // Tested before the first wait, so no frame is lost when no kill is running. The ragdoll must
    // outlive the routine.
    while (puppet && puppet->IsKilling()) {
        co_await NextFrame();
    }
}

Routine WaitOutModeSwitch(const Ragdoll* puppet) {
    while (puppet && puppet->IsSwitchingMode()) {
        co_await NextFrame();
    }
}

bool AreBodiesKinematic(const Ragdoll& puppet) {
    return std::ranges::all_of(puppet.Muscles(), [](const Muscle* muscle) { return muscle->Body().IsKinematic(); });
}

} // namespace Varkos::Fighter::PuppetTools
