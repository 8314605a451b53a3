/*
 * Fells fighters in many ways and checks that they get up again, whether by the knockout recovery
 * or by the entrance into a new fight. A finish is begun, the bout is stepped until the loser
 * counts as defeated, and then his recovery or entrance is run to its end. The checks look for
 * smooth movement, an upright stance and the right to attack. Most of the waiting goes through the
 * bout's time limit, so a routine that hangs fails the test.
 */
#include "paired_fixture.h"
#include "presentation/fighter/motion/fighter_motion.h"
#include "presentation/fighter/strike/fighter_attack_id.h"

#include <algorithm>

namespace Varkos::Fighter {
namespace {

using enum FighterInteractionId;
using Core::FighterSize;

// The host starts the routine and the bout's frames carry it on. The answer is false if it is
// still running when the bout's time limit is reached.
bool RunRoutine(GrapplingBout& bout, Component& host, Routine routine) {
    const RoutineHandle running = host.StartRoutine(std::move(routine));
    return bout.RunUntil([&] { return !running.IsRunning(); });
}

/// Every strike and every paired finish in turn. Answers the fighter who goes down.
Grappler& BeginFinish(GrapplingBout& bout, int number) {
    constexpr FighterInteractionId Paired[]{ClinchKneeStrike, Grab3KneesToRibs,     JumpingDownwardElbow,
                                            KickCombo01,      FullMountDoublePunch, FullMountBottomLeftPunch,
                                            FullMountArmBar};
    // Numbers run through the strikes first and then through the list above, and start again after
    // its last entry: the number equal to FighterAttackIdCount gives ClinchKneeStrike.
    const int finish = number % (FighterAttackIdCount + static_cast<int>(std::size(Paired)));
    if (finish < FighterAttackIdCount) {
        bout.left.attacks.PlayAttackByArrayIndex(finish, AttackOutcome::Knockout);
        return bout.right;
    }
    const FighterInteractionId id = Paired[finish - FighterAttackIdCount];
    // Interactions that start from the formation begin at once; the rest need the takedown and the
    // mount first.
    if (bout.left.paired.CanStartInteractionKnockout(Index(id))) {
        bout.left.paired.StartInteractionKnockoutByIndex(Index(id));
    } else {
        bout.PlayFromMount(id, id == FullMountArmBar ? FightResult::Submission : FightResult::Knockout);
    }
    // In this one the man underneath strikes, so the initiator on top is the one who goes down.
    return id == FullMountBottomLeftPunch ? bout.left : bout.right;
}

TEST(KnockoutRecovery, StandsUpAfterEachOfAHundredFalls) {
    constexpr SparringSizes Sizes[]{{},
                                    {FighterSize::Small, FighterSize::Brute},
                                    {FighterSize::Brute, FighterSize::Small},
                                    {FighterSize::Large, FighterSize::Normal}};
    for (int fall = 0; fall < 100; ++fall) {
        SCOPED_TRACE(fall);
        // Four pairings of sizes with 25 falls each: fall 30, for instance, uses the second
        // pairing.
        GrapplingBout bout(Sizes[fall / 25]);
        Grappler& victim = BeginFinish(bout, fall);
        ASSERT_TRUE(bout.RunUntil([&] { return victim.paired.IsTerminallyDefeated(); }));
        ASSERT_TRUE(RunRoutine(bout, victim.paired, victim.paired.WaitForTerminalDeath()));
        bout.sparring.Run(1.25);
        // Makes sure that he really lies down after the 1.25 s of settling; a man still on his
        // feet would pass the checks below without recovering from anything.
        ASSERT_LT(victim.Position(HumanBone::Hips).y, 0.7f) << "he never fell";

        // Taken before the recovery begins, so the first distance measured also covers the change
        // from lying ragdoll to animation.
        Vec3 head = victim.Position(HumanBone::Head);
        float largestJump = 0.0f;
        victim.paired.RecoverFromKnockout();
        bout.sparring.Step();
        ASSERT_TRUE(bout.RunUntil([&] {
            const Vec3 now = victim.Position(HumanBone::Head);
            // The exchange stores the new position and hands back the last one. RunUntil asks once
            // more after success, which merely adds a distance of zero.
            largestJump = std::max(largestJump, glm::distance(now, std::exchange(head, now)));
            return !victim.paired.IsRecovering();
        }));
        EXPECT_LT(largestJump, 0.15f);
        // The expected height grows with the fighter's scale, as the pairings mix small men and
        // brutes.
        EXPECT_GT(head.y, 1.25f * victim.paired.GetTransform().WorldScale().y);
        EXPECT_TRUE(victim.attacks.CanAttack());
        EXPECT_TRUE(bout.log.Problems().empty());
    }
}

TEST(FighterEntrance, RevivesAFallingFighterAndKeepsHimLockedUntilItIsComplete) {
    for (const bool immediately : {false, true}) {
        GrapplingBout bout;
        Grappler& victim = bout.right;
        bout.PlayFromMount(FullMountDoublePunch, FightResult::Knockout);
        // Caught while the puppet is still dying, so the entrance has to break off a fall in
        // progress.
        ASSERT_TRUE(bout.RunUntil([&] { return victim.puppet.IsKilling(); }));
        if (immediately) {
            // The immediate way is a plain call and needs one frame to show in the pose; the other
            // is a routine that has to be run to its end.
            victim.paired.PrepareForSlotMovement();
            bout.sparring.Step();
        } else {
            ASSERT_TRUE(RunRoutine(bout, victim.paired, victim.paired.PrepareForEntrance()));
        }
        // He already stands, but stays kinematic and may not attack until CompleteEntrance has
        // run.
        EXPECT_FALSE(bout.left.paired.IsActive() || victim.paired.IsTerminallyDefeated() || victim.attacks.CanAttack());
        EXPECT_EQ(victim.puppet.Mode(), RagdollMode::Kinematic);
        EXPECT_GT(victim.Position(HumanBone::Head).y, 1.3f);

        ASSERT_TRUE(RunRoutine(bout, victim.paired, victim.paired.CompleteEntrance()));
        EXPECT_FALSE(victim.puppet.Muscles().front()->Body().IsKinematic());
        EXPECT_TRUE(victim.attacks.CanAttack());
    }
}

TEST(FighterEntrance, ARagdollWithNoBodiesHoldsUpNeitherTheEntranceNorTheRecovery) {
    GrapplingBout bout;
    GameObject& fighter = bout.scene.CreateObject("Bodiless");
    GameObject& model = fighter.CreateChild("Model");
    AddFighterAnimator(model);
    // An empty definition gives a ragdoll without muscles. A routine that waited for a body to
    // change its state would wait in vain here and run into the time limit.
    model.AddComponent<Ragdoll>(RagdollDefinition{});
    auto& paired = fighter.AddComponent<FighterPairedInteractionController>();
    EXPECT_TRUE(RunRoutine(bout, paired, paired.CompleteEntrance()));

    paired.MarkTerminalDefeat();
    paired.RecoverFromKnockout();
    ASSERT_TRUE(bout.RunUntil([&] { return !paired.IsRecovering(); }));
    EXPECT_FALSE(paired.IsTerminallyDefeated());
    EXPECT_FLOAT_EQ(fighter.GetTransform().Position().x, -0.5f);
}

} // namespace
} // namespace Varkos::Fighter
