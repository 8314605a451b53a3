#pragma once

#include "base/log.h"
#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/paired/fighter_paired_interaction_controller.h"
#include "presentation/fighter/sparring.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <gtest/gtest.h>

#include <functional>

namespace Varkos::Fighter {

constexpr int Index(FighterInteractionId id) {
    return static_cast<int>(id);
}

/// One fighter's components, by short names.
struct Grappler {
    explicit Grappler(FighterAttackController& attacks)
        : attacks(attacks), paired(*attacks.GetObject().GetComponent<FighterPairedInteractionController>()),
          puppet(*attacks.Parts().puppet) {}

    Vec3 Position(HumanBone bone) const { return attacks.Parts().animator->Bone(bone)->Position(); }

    FighterAttackController& attacks;
    FighterPairedInteractionController& paired;
    Ragdoll& puppet;
};

/// Two fighters on their marks. The left one is the initiator.
struct GrapplingBout {
    explicit GrapplingBout(const SparringSizes& sizes = {}) : sparring(scene, sizes) {}

    /// False when that takes more than ten seconds.
    bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            sparring.Step();
        }
        return done();
    }

    bool RunToRelease() {
        return RunUntil([&] { return !left.paired.IsActive(); });
    }

    /// Takes the partner down, and switches from the mount as soon as that is allowed.
    void PlayFromMount(FighterInteractionId id, FightResult result = FightResult::Hit) {
        left.paired.StartInteractionByIndex(Index(FighterInteractionId::FullMountTakedown));
        ASSERT_TRUE(RunUntil([&] { return left.paired.CanSwitchInteraction(Index(id), result); }));
        left.paired.SwitchInteractionByIndex(Index(id), result);
    }

    LogCapture log;
    Scene scene;
    Sparring sparring;
    Grappler left{sparring.Left()};
    Grappler right{sparring.Right()};
};

} // namespace Varkos::Fighter
