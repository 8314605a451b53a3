/*
 * Sets two fighters against each other in a scene and steps it until something happens, as a base
 * for tests. A test orders a strike with Throw, steps the fight with one of the RunUntil methods,
 * then reads the puppets, the log and the impacts that a listener has gathered since construction.
 */
#pragma once

#include "base/log.h"
#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/defense/fighter_defense_controller.h"
#include "presentation/fighter/sparring.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/fighter/strike/fighter_attack_id.h"

#include <gtest/gtest.h>

namespace Varkos::Fighter {

/// The left fighter attacks the right one.
class SparringFixture : public testing::Test {
protected:
    using Phase = FighterAttackController::AttackPhase;

    SparringFixture() {
        attacker.AttackImpactOccurred.Subscribe([this](const auto& impact) { impacts.push_back(impact); }).Detach();
        sparring.Step();
    }

    void Throw(FighterAttackId strike, AttackOutcome outcome) {
        attacker.PlayAttackByArrayIndex(static_cast<int>(strike), outcome);
    }

    /// Answers false when five seconds pass first.
    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition done) {
        // The condition is asked before each step, so one that already holds costs no frame. It is
        // asked again on return, so it must bear being called twice in the same frame.
        for (int frame = 0; frame < 300 && !done(); ++frame) {
            sparring.Step();
        }
        return done();
    }

    [[nodiscard]] bool RunUntilImpact() {
        // The count is taken at the call, so impacts of earlier strikes do not end the wait.
        return RunUntil([this, before = impacts.size()] { return impacts.size() > before; });
    }

    [[nodiscard]] bool RunUntilBothAreFree() {
        return RunUntil([this] { return attacker.CanAttack() && defender.CanAttack(); });
    }

    float Distance() const {
        return glm::distance(attacker.Parts().Model().Position(), defender.Parts().Model().Position());
    }
    Vec3 DefendersHead() const { return defender.Parts().GetHitPoint(HitTarget::CenterJaw, Vec3{0.0f}); }

    LogCapture log;
    // Stands before the scene, so it is destroyed after it: the detached listener writes here.
    std::vector<FighterAttackImpactContext> impacts;
    Scene scene;
    Sparring sparring{scene};
    FighterAttackController& attacker = sparring.Left();
    FighterAttackController& defender = sparring.Right();
    // Dereferenced before the constructor's body runs, so Sparring must have added the component
    // by then.
    FighterDefenseController& defense = *defender.GetObject().GetComponent<FighterDefenseController>();
    Ragdoll& attackersPuppet = *attacker.Parts().puppet;
    Ragdoll& defendersPuppet = *defender.Parts().puppet;
};

} // namespace Varkos::Fighter
