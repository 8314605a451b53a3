/*
 * Brings a fighter from any state to a locked stand with a kinematic ragdoll, and later gives the
 * body back to physics. Preparation first drops sessions, defeat and solo actions, then revives
 * the ragdoll, and only then poses the animated body and matches the ragdoll to it. The routines
 * keep a reference to the fighter across frames, so he must outlive them.
 */
#include "presentation/fighter/paired/recovery/fighter_entrance.h"

#include "presentation/fighter/paired/actor/paired_fighter.h"
#include "presentation/fighter/paired/actor/puppet_tools.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/puppet/knockout.h"

namespace Varkos::Fighter::FighterEntrance {

namespace {

/// Answers whether he had been defeated, in which case his animator is to start afresh.
bool DropEverything(PairedFighter& fighter) {
    // Read first, because the defeat is cleared below. Cancelling the session does not raise a
    // finished fighter, hence the separate clearing.
    const bool wasDefeated = fighter.Controller().IsTerminallyDefeated();
    fighter.Controller().CancelInteraction();
    fighter.ClearTerminalDefeat();
    fighter.CancelSoloActions();
    return wasDefeated;
}

void LockInStandPose(PairedFighter& fighter, bool rebindAnimator) {
    fighter.RestoreStandPose(rebindAnimator);
    // Follows the pose, so that the ragdoll takes up the stand and not the pose before it.
    SynchronizePuppetWithAnimator(fighter.Puppet());
    fighter.SetAttackLock(true);
}

} // namespace

Routine Prepare(PairedFighter& fighter) {
    const bool wasDefeated = DropEverything(fighter);
    if (Ragdoll* puppet = fighter.Puppet()) {
        co_await PuppetTools::WaitOutKill(puppet);
        PuppetTools::ReviveKinematic(puppet);
        // Both conditions must hold before the pose is set, so that bodies still under physics do
        // not work against it.
        while (puppet->IsSwitchingMode() || !PuppetTools::AreBodiesKinematic(*puppet)) {
            co_await NextFrame();
        }
    }
    fighter.RestoreStandPose(wasDefeated);
    co_await NextFrame();
    // The stand is set again one frame later without a second rebind, and this time the ragdoll is
    // matched and strikes are locked.
    LockInStandPose(fighter, /*rebindAnimator=*/false);
}

void PrepareImmediately(PairedFighter& fighter) {
    const bool wasDefeated = DropEverything(fighter);
    PuppetTools::ReviveKinematic(fighter.Puppet());
    LockInStandPose(fighter, wasDefeated);
}

Routine Complete(PairedFighter& fighter) {
    // A ragdoll without bodies would count as kinematic for ever.
    if (Ragdoll* puppet = fighter.Puppet(); puppet && !puppet->Muscles().empty()) {
        PuppetTools::SetMode(puppet, RagdollMode::Active, 0.0f);
        while (puppet->IsSwitchingMode() || PuppetTools::AreBodiesKinematic(*puppet)) {
            co_await NextFrame();
        }
    }
    // Reached only after the wait, so he cannot strike with a body that is still kinematic.
    fighter.SetAttackLock(false);
}

void ResetImmediately(PairedFighter& fighter) {
    PrepareImmediately(fighter);
    if (Ragdoll* puppet = fighter.Puppet()) {
        PuppetTools::SetMode(puppet, RagdollMode::Active, 0.0f);
    }
    fighter.SetAttackLock(false);
}

} // namespace Varkos::Fighter::FighterEntrance
