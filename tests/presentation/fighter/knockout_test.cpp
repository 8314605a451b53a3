/*
 * Runs sparring bouts up to a knockout and checks how the defender's ragdoll falls, then tests the
 * parts behind such a fall one at a time: the muscle multipliers, the stabilizer and the impulse.
 * The fixture supplies the attacker, the defender and the scene. The bout tests throw a blow, run
 * to its impact and then measure bones or bodies while the simulation goes on; the others act on
 * the defender's puppet directly. Muscle 0 is read as the pelvis.
 */
#include "presentation/fighter/puppet/fighter_knockout_physics_stabilizer.h"
#include "presentation/fighter/puppet/knockout.h"
#include "presentation/fighter/sparring_fixture.h"

#include <array>

namespace Varkos::Fighter {
namespace {

using KnockoutTest = SparringFixture;

TEST_F(KnockoutTest, FellsTheDefenderAwayFromTheBlow) {
    // Read before the blow, because a stabilizer lowers this value while it works; the last checks
    // expect the same value back once he lies still.
    const float depenetration = defendersPuppet.Muscles()[0]->Body().maxDepenetrationVelocity;
    Throw(FighterAttackId::RightHandLongFrontRightJaw, AttackOutcome::Knockout);
    ASSERT_TRUE(RunUntilImpact());
    // Taken at the impact, so that the head's later travel of over half a metre along +x is due to
    // the fall and not to the approach.
    const Vec3 struck = DefendersHead();
    EXPECT_FALSE(defender.CanAttack());

    ASSERT_TRUE(RunUntil([&] { return defendersPuppet.IsAtRest(); }));
    EXPECT_LT(DefendersHead().y, 0.35f);
    EXPECT_GT(DefendersHead().x, struck.x + 0.5f);
    EXPECT_EQ(defendersPuppet.Muscles()[0]->Body().maxDepenetrationVelocity, depenetration);
    EXPECT_TRUE(attacker.CanAttack());
}

class KnockoutFeetTest : public SparringFixture {
protected:
    /// How far each of the defender's toes slides on the canvas, from the blow until his hips are down.
    std::array<float, 2> SlideAsHeGoesDown(FighterAttackId attack) {
        const Animator& animator = *defender.Parts().animator;
        const Transform* toes[] = {animator.Bone(HumanBone::LeftToes), animator.Bone(HumanBone::RightToes)};
        // Measured before the blow, while he still stands: the fall counts as over once the hips
        // drop below 60% of this height.
        const float standingHips = animator.Bone(HumanBone::Hips)->Position().y;
        Throw(attack, AttackOutcome::Knockout);
        EXPECT_TRUE(RunUntilImpact());

        std::array<float, 2> slid{};
        Vec3 last[2] = {toes[0]->Position(), toes[1]->Position()};
        EXPECT_TRUE(RunUntil([&] {
            for (int foot = 0; foot < 2; ++foot) {
                const Vec3 now = toes[foot]->Position();
                // Both the last and the present height must be under 5 cm, so a foot that is
                // lifted, or has just landed, adds nothing for its way through the air.
                if (now.y < 0.05f && last[foot].y < 0.05f) {
                    slid[foot] += glm::length(Horizontal(now - last[foot]));
                }
                last[foot] = now;
            }
            return animator.Bone(HumanBone::Hips)->Position().y < 0.6f * standingHips;
        }));
        return slid;
    }
};

// The dying legs shape the fold toward feet set behind him; unheld, they drag his planted feet along the canvas.
TEST_F(KnockoutFeetTest, AFighterDoubledOverByALiverBlowKeepsHisFeetWhereTheyStand) {
    const auto [left, right] = SlideAsHeGoesDown(FighterAttackId::LeftHandShortLeftLiver);
    EXPECT_LT(left, 0.03f);
    EXPECT_LT(right, 0.03f);
}

// A kick low on the shin pushes the kicked foot itself along the canvas, some 7 cm unheld; held while the push lasts,
// the knee gives over it instead, and it rolls only a little as he goes over onto his hip.
TEST_F(KnockoutFeetTest, ACalfKickTakesTheLegNotTheFoot) {
    // Index 0 is the left foot, the one kicked; the other foot's slide is not checked.
    EXPECT_LT(SlideAsHeGoesDown(FighterAttackId::RightLegLowKickShine)[0], 0.05f);
}

TEST_F(KnockoutTest, AStruckMuscleRecoversAtItsSetPace) {
    const MuscleMultipliers& pelvis = defendersPuppet.Muscles()[0]->multipliers;
    defendersPuppet.Hit({.unPin = 0.5f});
    EXPECT_EQ(pelvis.pinWeight, 0.5f);
    // The pin has 0.5 to regain and must be back at exactly 1 after 0.1 s in all, so recovery has
    // to stop at 1 and not run past it.
    scene.Step(0.04);
    EXPECT_NEAR(pelvis.muscleWeight, 0.74f, 1e-4f);
    scene.Step(0.06);
    EXPECT_EQ(pelvis.pinWeight, 1.0f);
}

TEST_F(KnockoutTest, AMuscleThatWasWeakAtTheKillIsStrongAfterTheRevival) {
    const MuscleMultipliers& pelvis = defendersPuppet.Muscles()[0]->multipliers;
    defendersPuppet.Hit({.unPin = 1.0f});
    KillPuppetInCurrentPose(&defendersPuppet);
    // A living muscle regains half its pin within 0.1 s, as the test above shows. Here 0.3 s pass
    // and the pin stays at 0, so a killed puppet does not recover by itself; the revival has to
    // restore both weights at once.
    sparring.Run(0.3);
    EXPECT_EQ(pelvis.pinWeight, 0.0f);
    defendersPuppet.Resurrect();
    EXPECT_EQ(pelvis.pinWeight, 1.0f);
    EXPECT_EQ(pelvis.muscleWeight, 1.0f);
}

TEST_F(KnockoutTest, TheStabilizerCapsAllButFallingUntilItsTailRunsOut) {
    RigidBody& body = defendersPuppet.Muscles()[0]->Body();
    body.maxDepenetrationVelocity = 10.0f;
    body.SetVelocity({3.0f, -5.0f, 4.0f});
    body.SetAngularVelocity({0.0f, 20.0f, 0.0f});
    // The constructor already applies the caps. The sideways speed (3, 4) has length 5 and is
    // scaled as a whole to 2.5, giving (1.5, 2) in the same direction, while the fall of -5 is
    // left alone.
    FighterKnockoutPhysicsStabilizer stabilizer{&defendersPuppet};
    EXPECT_EQ(body.Velocity(), (Vec3{1.5f, -5.0f, 2.0f}));
    EXPECT_FLOAT_EQ(body.AngularVelocity().y, 12.0f);
    EXPECT_EQ(body.maxDepenetrationVelocity, 1.0f);

    // A false before the first true does not end the work. After the true, ten calls with false
    // still cap a rise of 4 to 1.5, and the tenth answers false because the tail is used up.
    EXPECT_TRUE(stabilizer.ApplyStep(false));
    EXPECT_TRUE(stabilizer.ApplyStep(true));
    for (int step = 1; step <= 10; ++step) {
        body.SetVelocity({0.0f, 4.0f, 0.0f});
        EXPECT_EQ(stabilizer.ApplyStep(false), step < 10);
        EXPECT_EQ(body.Velocity().y, 1.5f);
    }
    // The end of the tail gives back the value that the body had before the stabilizer was made.
    EXPECT_EQ(body.maxDepenetrationVelocity, 10.0f);
    EXPECT_FALSE(FighterKnockoutPhysicsStabilizer{nullptr}.ApplyStep(true));
}

TEST_F(KnockoutTest, ThePushIsScaledAndCapped) {
    KillPuppetInCurrentPose(&defendersPuppet);
    const Muscle& pelvis = *defendersPuppet.Muscles()[0];
    // Scaled first and capped second: 3 times 0.5 is 1.5, which the cap cuts to 1. In the other
    // order the result would be 0.5.
    ApplyKnockoutImpulse(defender, &defendersPuppet, pelvis, {3.0f, 0.0f, 0.0f}, pelvis.Body().CentreOfMass(),
                         {0.5f, 1.0f});
    scene.Step(0.02);
    EXPECT_LT(glm::distance(pelvis.Body().Velocity(), Vec3{1.0f, 0.0f, 0.0f}), 1e-4f);
}

} // namespace
} // namespace Varkos::Fighter
