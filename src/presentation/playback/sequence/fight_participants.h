#pragma once

#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/playback/actions/fight_action.h"

namespace Varkos::Fighter {

/// The two controllers through which the stage orders one fighter about.
struct FightActorControllers {
    FightActorControllers() = default;
    /// A fighter who lacks either is a MissingComponentError.
    explicit FightActorControllers(GameObject& fighter);

    explicit operator bool() const { return attack && interaction; }
    GameObject& Object() const { return attack->GetObject(); }

    /// Cancels his strike and his defence, but leaves a paired interaction alone.
    void StopSoloActions() const;

    Handle<FighterAttackController> attack;
    Handle<FighterPairedInteractionController> interaction;
};

using FightParticipants = BySide<FightActorControllers>;

namespace FightStateRecovery {

/// Cancels everything that either fighter may be doing. It passes over one who is gone, and logs what goes wrong.
void Recover(const FightParticipants& fighters);

} // namespace FightStateRecovery

} // namespace Varkos::Fighter
