/*
 * Finds the controllers that a fight needs on a fighter and cancels what they are doing.
 * Construction is strict and throws when one is missing, whereas cancelling is lenient, because it
 * also has to work after a failure, when a fighter may already be gone.
 */
#include "presentation/playback/sequence/fight_participants.h"

#include "base/log.h"
#include "platform/scene/game_object.h"
#include "presentation/fighter/defense/fighter_defense_controller.h"

namespace Varkos::Fighter {
namespace {

template <class Controller>
Controller* Require(GameObject& fighter, std::string_view name) {
    if (Controller* controller = fighter.GetComponent<Controller>())
        return controller;
    throw MissingComponentError(fmt::format("{}: {} is missing.", fighter.Name(), name));
}

template <class Controller>
void Cancel(const FightActorControllers& fighter, void (Controller::*cancel)()) {
    try {
        // The method pointer decides which component is looked up; a fighter without that
        // component is passed over.
        if (Controller* controller = fighter ? fighter.Object().GetComponent<Controller>() : nullptr)
            (controller->*cancel)();
    } catch (const std::exception& error) {
        // Logged and not passed on, so that one failed cancel does not keep the next ones from
        // running.
        Log::Error("{}: {}", fighter.Object().Name(), error.what());
    }
}

} // namespace

FightActorControllers::FightActorControllers(GameObject& fighter)
    : attack(Require<FighterAttackController>(fighter, "FighterAttackController")),
      interaction(Require<FighterPairedInteractionController>(fighter, "FighterPairedInteractionController")) {}

void FightActorControllers::StopSoloActions() const {
    Cancel(*this, &FighterAttackController::CancelAttack);
    Cancel(*this, &FighterDefenseController::CancelDefense);
}

void FightStateRecovery::Recover(const FightParticipants& fighters) {
    Cancel(fighters.left, &FighterPairedInteractionController::CancelInteraction);
    Cancel(fighters.right, &FighterPairedInteractionController::CancelInteraction);
    fighters.left.StopSoloActions();
    fighters.right.StopSoloActions();
}

} // namespace Varkos::Fighter
