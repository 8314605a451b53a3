/*
 * Takes a defeated fighter from the end of his ragdoll's kill back to fighting. A ragdoll with a
 * `BalanceBehaviour` gets up physically from where it lies; otherwise, including when there is no
 * ragdoll, the fighter is put on a formation slot in a stand pose. Both ways begin after the kill
 * is over and end in the same clearing of the defeat. The routines hold references to the fighter
 * across frames, so he must outlive them.
 */
#include "presentation/fighter/paired/recovery/knockout_recovery.h"

#include "platform/physics/ragdoll/balance_behaviour.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/locomotion/fighter_size_controller.h"
#include "presentation/fighter/paired/actor/paired_fighter.h"
#include "presentation/fighter/paired/actor/puppet_hold.h"
#include "presentation/fighter/paired/actor/puppet_tools.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/paired/session/formation.h"
#include "presentation/fighter/puppet/knockout.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

namespace Varkos::Fighter::KnockoutRecovery {

namespace {

// Used only for the formation reset; a physical get-up takes its blend time from the balance
// behaviour.
constexpr float ResetBlendSeconds = 0.2f;

RagdollBehaviour* FindBehaviourInCharge(const Ragdoll& puppet, const BalanceBehaviour& except) {
    for (const auto& behaviour : puppet.Behaviours()) {
        if (behaviour.get() != &except && behaviour->IsEnabled()) {
            return behaviour.get();
        }
    }
    return nullptr;
}

Routine GetUp(PairedFighter& fighter, Ragdoll& puppet, BalanceBehaviour& balance) {
    // Looked up before `balance` is activated, so that the behaviour that was in charge until now
    // can be handed control again at the end. The first enabled one counts.
    RagdollBehaviour* previous = FindBehaviourInCharge(puppet, balance);
    fighter.ReleaseTerminalPose();
    fighter.RestoreAnimator(false, 0.0f);

    // All in one frame, so that the first pose that the revived muscles strive for is a lying one.
    puppet.Resurrect();
    PuppetTools::StopMotion(&puppet);
    PuppetTools::SetMode(&puppet, RagdollMode::Active, balance.blendToAnimationTime);
    balance.Activate();
    balance.SetState(BalanceState::GetUp);
    // The end of the mode switch alone is not enough: the get-up is over only when `balance` has
    // gone back to its `Puppet` state.
    while (puppet.IsSwitchingMode() || balance.State() != BalanceState::Puppet) {
        co_await NextFrame();
    }

    fighter.Binding().Commit();
    SynchronizePuppetWithAnimator(&puppet);
    if (previous) {
        previous->Activate();
    } else {
        balance.SetEnabled(false);
    }
}

/// The slot across from the opponent; without one, the slot on his own side.
void PlaceInFormationSlot(PairedFighter& fighter, const FighterFormationSettings& formation) {
    const FighterAttackController* opponent = fighter.Attacks() ? fighter.Attacks()->Opponent() : nullptr;
    // An opponent at +0.8 along the line sends him to the negative slot, one at -0.8 to the
    // positive. Alone, he keeps his side, so -0.8 gives the negative slot. Exactly at the centre,
    // both tests choose the negative one.
    const bool negative = opponent ? AlongFormation(formation, opponent->GetTransform().Position()) >= 0.0f
                                   : AlongFormation(formation, fighter.Root().Position()) <= 0.0f;
    const FormationSlot slot = negative ? FormationSlot::Negative : FormationSlot::Positive;
    const float pairScale = FighterSizeUtility::PairScale(&fighter.Controller(), opponent);
    SetWorldPose(fighter.Root(), SlotPose(formation, slot, pairScale));
}

Routine ResetToFormation(PairedFighter& fighter, FighterFormationSettings formation) {
    Ragdoll* puppet = fighter.Puppet();
    // Taken before the revival changes the ragdoll's mode, as the hold is what brings the mode
    // back at the end.
    PuppetHold hold(puppet);
    PuppetTools::ReviveKinematic(puppet);
    co_await PuppetTools::WaitOutModeSwitch(puppet);

    fighter.ReleaseTerminalPose();
    // The jump to the slot waits until the ragdoll is kinematic, and the ragdoll is matched to the
    // stand before the blend back begins. Otherwise the blend would start from where he lay.
    PlaceInFormationSlot(fighter, formation);
    fighter.RestoreStandPose(/*rebindAnimator=*/false);
    SynchronizePuppetWithAnimator(puppet);

    hold.SetOriginalMode(ResetBlendSeconds);
    co_await PuppetTools::WaitOutModeSwitch(puppet);
    hold.RestoreMode();
}

} // namespace

Routine WaitForDeath(PairedFighter& fighter) {
    Ragdoll* puppet = fighter.Puppet();
    co_await NextPhysicsStep();
    co_await PuppetTools::WaitOutKill(puppet);
    // Only a ragdoll that ended up dead gets this further physics step.
    if (puppet && !puppet->IsAlive()) {
        co_await NextPhysicsStep();
    }
}

// `formation` is taken by value because the routine still needs it after suspending, when a
// caller's temporary would be gone.
Routine Recover(PairedFighter& fighter, FighterFormationSettings formation) {
    fighter.Controller().CancelInteraction();
    fighter.CancelSoloActions();
    fighter.SetAttackLock(false);

    Ragdoll* puppet = fighter.Puppet();
    co_await PuppetTools::WaitOutKill(puppet);
    // A null `balance` covers both a missing ragdoll and one without the behaviour, so `*puppet`
    // is dereferenced only when it exists.
    if (auto* balance = puppet ? puppet->FindBehaviour<BalanceBehaviour>() : nullptr) {
        co_await GetUp(fighter, *puppet, *balance);
    } else {
        co_await ResetToFormation(fighter, formation);
    }
    // Cleared only after he is up, so that the defeat mark lasts through the whole recovery.
    fighter.ClearTerminalDefeat();
    fighter.SetAttackLock(false);
}

} // namespace Varkos::Fighter::KnockoutRecovery
