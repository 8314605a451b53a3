#include "platform/animation/ik/full_body_ik.h"
#include "platform/physics/physics_world.h"
#include "platform/render/particle_system.h"
#include "presentation/fighter/data/fighter_assets.h"
#include "presentation/fighter/impact/fighter_hit_stop.h"
#include "presentation/fighter/locomotion/fighter_size_controller.h"
#include "presentation/fighter/sparring_fixture.h"
#include "presentation/fighter/strike/fighter_attack_collision_filter.h"

namespace Varkos::Fighter {
namespace {

using enum AttackOutcome;

constexpr auto Cross = FighterAttackId::RightHandLongFrontRightJaw;
constexpr auto AxeKick = FighterAttackId::RightLegAxeKickForehead;

class StrikeTest : public SparringFixture {
protected:
    bool PelvisesIgnoreEachOther() const {
        return attackersPuppet.World().IsCollisionIgnored(attackersPuppet.Muscles()[0]->Body().Collider(),
                                                          defendersPuppet.Muscles()[0]->Body().Collider());
    }

    void ExpectNothingLeftOfTheStrike() {
        EXPECT_EQ(attacker.Phase(), Phase::Idle);
        EXPECT_EQ(attackersPuppet.Mode(), RagdollMode::Active);
        EXPECT_EQ(attacker.Parts().animator->GetInteger("AlignmentMotion"), 0);
        EXPECT_EQ(attacker.Parts().ik->GetEffector(Effector::RightHand).positionWeight, 0.0f);
        for (const Muscle* muscle : attackersPuppet.Muscles()) {
            EXPECT_EQ(muscle->properties.pinWeight, 1.0f);
        }
    }

    /// The forearm and glove, or the shin and foot, of each limb, as they are drawn.
    std::vector<Capsule> LimbEnds(const FighterAttackController& fighter, std::initializer_list<Limb> arms) const {
        std::vector<Capsule> shapes;
        for (const Limb arm : arms) {
            for (const HumanBone bone : {BonesOf(arm).middle, BonesOf(arm).end}) {
                shapes.push_back(fighter.Parts().FindMuscle(fighter.Parts().animator->Bone(bone))->DrawnShape());
            }
        }
        return shapes;
    }

    /// How deep the striking forearm and glove, or shin and foot, are in the defender's `guards`, as they are drawn.
    float DepthIn(Limb striking, const std::vector<Capsule>& guards) const {
        constexpr int Samples = 9;
        float deepest = 0.0f;
        for (const Capsule& blow : LimbEnds(attacker, {striking})) {
            for (const Capsule& guard : guards) {
                const Capsule core{guard.from, guard.to, 0.0f};
                for (int sample = 0; sample < Samples; ++sample) {
                    const Vec3 point = glm::mix(blow.from, blow.to, sample / float(Samples - 1));
                    deepest =
                        std::max(deepest, blow.radius + guard.radius - glm::distance(point, core.ClosestPoint(point)));
                }
            }
        }
        return deepest;
    }

    float DepthInGuard(Limb striking) const {
        return DepthIn(striking, LimbEnds(defender, {Limb::LeftArm, Limb::RightArm}));
    }
};

TEST_F(StrikeTest, IgnoresBadIndexesAndSecondOrders) {
    attacker.PlayAttackByArrayIndex(-1);
    attacker.PlayAttackByArrayIndex(attacker.AttackCount());
    EXPECT_TRUE(attacker.CanAttack());

    Throw(Cross, Hit);
    EXPECT_FALSE(attacker.CanAttack());
    Throw(AxeKick, Knockout);
    ASSERT_TRUE(RunUntilBothAreFree());
    ASSERT_EQ(impacts.size(), 1u);
    EXPECT_EQ(impacts[0].attackingBodyPart, AttackingBodyPart::RightFist);
    EXPECT_EQ(impacts[0].target, &defender);
    EXPECT_TRUE(log.Problems().empty());
    ExpectNothingLeftOfTheStrike();
}

TEST_F(StrikeTest, WalksUpAndSettlesFromAfarButSlidesFromNearby) {
    const AttackDistanceRange range = attacker.Attacks()[static_cast<int>(Cross)]->definition.attackDistance;
    defender.GetTransform().SetPosition({1.5f, 0.0f, 1.0f});
    Throw(Cross, Miss);
    ASSERT_TRUE(RunUntil([&] { return attacker.Phase() == Phase::SettlingAlignment; }));
    EXPECT_NEAR(Distance(), range.max, 0.03f);
    EXPECT_EQ(attackersPuppet.Mode(), RagdollMode::Kinematic);
    ASSERT_TRUE(RunUntilBothAreFree());

    defender.GetTransform().SetPosition(attacker.Parts().Model().TransformPoint({0.0f, 0.0f, range.min - 0.2f}));
    Throw(Cross, Miss);
    ASSERT_TRUE(RunUntil([&] { return attacker.Phase() != Phase::Aligning; }));
    EXPECT_EQ(attacker.Phase(), Phase::Attacking);
    EXPECT_NEAR(Distance(), range.min, 0.03f);
}

TEST_F(StrikeTest, SnapsTheHeadBackAndLetsItReturn) {
    Throw(Cross, Hit);
    ASSERT_TRUE(RunUntilImpact());
    const Vec3 struck = DefendersHead();
    EXPECT_LT(glm::distance(impacts[0].point, struck), 0.1f);
    sparring.Run(0.2);
    EXPECT_GT(DefendersHead().x - struck.x, 0.1f);
    sparring.Run(1.0);
    EXPECT_NEAR(DefendersHead().x, struck.x, 0.08f);
}

TEST_F(StrikeTest, CancellingUndoesEverythingAtAnyMoment) {
    for (const double seconds : {0.1, 0.6, 0.85}) {
        attacker.Parts().Model().SetPosition({-1.2f, 0.0f, 0.0f});
        Throw(Cross, Block);
        sparring.Run(seconds);
        attacker.CancelAttack();
        ExpectNothingLeftOfTheStrike();
        EXPECT_FALSE(PelvisesIgnoreEachOther());
        EXPECT_TRUE(defender.CanAttack());
        sparring.Run(1.0);
    }
}

TEST_F(StrikeTest, AListenerMayCancelItAtTheImpact) {
    const Subscription cancelling = attacker.AttackImpactOccurred.Subscribe([&] { attacker.CancelAttack(); });
    Throw(Cross, Knockout);
    ASSERT_TRUE(RunUntilImpact());
    ExpectNothingLeftOfTheStrike();
    EXPECT_TRUE(defendersPuppet.IsAlive());
}

TEST_F(StrikeTest, IsCancelledWhenTheOpponentIsDestroyed) {
    Throw(Cross, Block);
    sparring.Run(0.2);
    defender.GetObject().Destroy();
    sparring.Run(0.05);
    ExpectNothingLeftOfTheStrike();
    EXPECT_TRUE(log.Problems().empty());

    Throw(Cross, Hit);
    EXPECT_TRUE(attacker.CanAttack());
    EXPECT_TRUE(log.Contains("Left: no opponent found for the attack."));
}

TEST_F(StrikeTest, IsRefusedByAControllerThatDisabledItself) {
    auto& bodiless = scene.CreateObject("Ghost").AddComponent<FighterAttackController>(&StandardAttackProfile());
    EXPECT_TRUE(log.Contains("Ghost: Animator was not found."));
    bodiless.SetOpponent(&defender);
    bodiless.PlayAttackByArrayIndex(0);
    EXPECT_EQ(bodiless.Phase(), Phase::Idle);
}

TEST_F(StrikeTest, BecomesAMissWhenTheDefenderCannotAnswer) {
    defender.SetPairedInteractionLocked(true);
    Throw(Cross, Block);
    ASSERT_TRUE(RunUntil([&] { return attacker.CanAttack(); }));
    EXPECT_TRUE(impacts.empty());
    EXPECT_TRUE(
        log.Contains("Right: no matching defense reaction was found for 'Cross'. The attack will be played as Miss."));
}

TEST_F(StrikeTest, AnEvaderWhoRetreatsStaysLockedUntilHeIsBack) {
    Throw(AxeKick, Evade);
    ASSERT_TRUE(RunUntil([&] { return Distance() > 1.3f; }));
    EXPECT_TRUE(defense.IsDefending());
    EXPECT_FALSE(defender.CanAttack());
    ASSERT_TRUE(RunUntilBothAreFree());
    EXPECT_NEAR(Distance(), 1.0f, 0.03f);
    EXPECT_EQ(defendersPuppet.Mode(), RagdollMode::Active);
    EXPECT_FALSE(defender.Parts().animator->applyRootMotion);
}

TEST_F(StrikeTest, BringsAnElbowOrAKneeOntoItsTarget) {
    for (const auto& [strike, part, target] :
         {std::tuple{Cross, AttackingBodyPart::RightElbow, HitTarget::CenterChest},
          {FighterAttackId::RightLegMidKickChest, AttackingBodyPart::RightKnee, HitTarget::CenterAbdomen}}) {
        FighterAttack attack = *StandardAttackProfile().attacks[static_cast<int>(strike)];
        attack.definition.attackingBodyPart = part;
        attack.definition.target = target;
        const FighterAttackProfile profile{.attacks = std::vector<const FighterAttack*>(FighterAttackIdCount, &attack)};
        attacker.SetProfile(&profile);
        Throw(strike, Hit);
        ASSERT_TRUE(RunUntilImpact());
        EXPECT_LT(glm::distance(attacker.CurrentStrike()->StrikePoint(), attacker.CurrentStrike()->ContactPoint()),
                  0.1f);
        ASSERT_TRUE(RunUntilBothAreFree());
        sparring.Run(0.5);
    }
}

TEST_F(StrikeTest, ABodyBlowThatLandsBendsTheDefenderRoundItAndLetsHimStraightenUp) {
    for (const FighterAttackId strike :
         {FighterAttackId::LeftHandShortLeftLiver, FighterAttackId::RightHandLongFrontRightLiver,
          FighterAttackId::LeftHandLongFrontRightLiver, FighterAttackId::LeftHandLongSideRightLiver}) {
        const std::string name = attacker.GetAttackName(static_cast<int>(strike));
        const std::string& flinch =
            StandardAttackProfile().Attacks()[static_cast<int>(strike)]->definition.hitReaction.flinch;
        ASSERT_FALSE(flinch.empty()) << name;
        const float standing = DefendersHead().y;
        Throw(strike, Hit);
        ASSERT_TRUE(RunUntilImpact()) << name;
        sparring.Step();
        EXPECT_EQ(defender.Parts().animator->CurrentState(0).name, flinch) << name;
        float lowest = standing;
        for (int frame = 0; frame < 24; ++frame) {
            sparring.Step();
            lowest = std::min(lowest, DefendersHead().y);
        }
        EXPECT_GT(standing - lowest, 0.08f) << name;
        ASSERT_TRUE(RunUntilBothAreFree()) << name;
        sparring.Run(1.0);
        EXPECT_NEAR(DefendersHead().y, standing, 0.03f) << name;
    }
}

TEST_F(StrikeTest, ABlowThatLandsLeavesThePlantedFeetWhereTheyStood) {
    constexpr float FootOnTheFloor = 0.02f;
    using enum HumanBone;
    for (const auto& [strike, feet] :
         {std::pair{FighterAttackId::RightHandLongFrontRightLiver, std::vector{LeftToes, RightToes}},
          {FighterAttackId::LeftHandLongSideRightLiver, std::vector{LeftToes, RightToes}},
          {FighterAttackId::RightLegMidKickChest, std::vector{LeftToes, RightToes}},
          {FighterAttackId::RightLegLowKickThigh, std::vector{RightToes}}}) {
        std::vector<Vec3> planted;
        for (const HumanBone foot : feet) {
            planted.push_back(defender.Parts().animator->Bone(foot)->Position());
        }
        Throw(strike, Hit);
        float slid = 0.0f;
        ASSERT_TRUE(RunUntil([&] {
            for (std::size_t index = 0; index < feet.size(); ++index) {
                const Vec3 now = defender.Parts().animator->Bone(feet[index])->Position();
                if (now.y < planted[index].y + FootOnTheFloor) {
                    slid = std::max(slid, glm::length(Horizontal(now - planted[index])));
                }
            }
            return attacker.CanAttack() && defender.CanAttack();
        }));
        EXPECT_LT(slid, 0.03f) << attacker.GetAttackName(static_cast<int>(strike));
        sparring.Run(1.0);
    }
}

TEST_F(StrikeTest, AHeadPunchPartsTheGuardInsteadOfGoingThroughIt) {
    for (const auto& [strike, arm] : {std::pair{FighterAttackId::RightHandUppercutJaw, Limb::RightArm},
                                      {FighterAttackId::LeftHandUppercutJaw, Limb::LeftArm},
                                      {FighterAttackId::LeftHandShortLeftJaw, Limb::LeftArm},
                                      {FighterAttackId::LeftHandLongFrontJaw, Limb::LeftArm},
                                      {Cross, Limb::RightArm}}) {
        for (const AttackOutcome outcome : {Hit, Miss}) {
            Throw(strike, outcome);
            float deepest = 0.0f;
            ASSERT_TRUE(RunUntil([&] {
                deepest = std::max(deepest, DepthInGuard(arm));
                return attacker.CanAttack() && defender.CanAttack();
            }));
            EXPECT_LT(deepest, 0.04f) << attacker.GetAttackName(static_cast<int>(strike))
                                      << (outcome == Hit ? " landing" : " missing");
            sparring.Run(0.5);
            EXPECT_EQ(defender.Parts().ik->GetEffector(Effector::LeftHand).positionWeight, 0.0f);
        }
    }
}

// A knockout blow that its strike marks to part the guard must not pass through the gloves on its way to the chin:
// the parted guard leaves daylight, where the clip's own guard is cut by some 3 cm.
TEST_F(StrikeTest, AKnockoutMarkedToPartTheGuardLandsClearOfIt) {
    Throw(FighterAttackId::LeftHandLongFrontJaw, Knockout);
    float deepest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        deepest = std::max(deepest, DepthInGuard(Limb::LeftArm));
        return !impacts.empty();
    }));
    EXPECT_LT(deepest, 0.01f);
}

// A knockout to the body keeps the guard, and the fall from it drops the limp gloves through the way that the shovel
// hook's fist draws back by, some 6 cm deep: the fist takes another way back, clear of them.
TEST_F(StrikeTest, AShovelHooksKnockoutDrawsTheFistBackClearOfTheFallingGloves) {
    Throw(FighterAttackId::LeftHandShortLeftLiver, Knockout);
    float deepest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        if (!impacts.empty()) {
            deepest = std::max(deepest, DepthInGuard(Limb::LeftArm));
        }
        return attacker.CanAttack();
    }));
    EXPECT_LT(deepest, 0.04f);
}

TEST_F(StrikeTest, TheGuardMakesWayForTheWholeFootOfABackKick) {
    for (const AttackOutcome outcome : {Miss, Hit}) {
        Throw(FighterAttackId::RightLegJumpingBackKickJaw, outcome);
        float deepest = 0.0f;
        ASSERT_TRUE(RunUntil([&] {
            deepest = std::max(deepest, DepthInGuard(Limb::RightLeg));
            return attacker.CanAttack() && defender.CanAttack();
        }));
        EXPECT_LT(deepest, 0.04f) << (outcome == Hit ? "landing" : "missing");
        sparring.Run(1.0);
    }
}

// A kick that misses is aimed short of the head: aimed at it, a high kick that the man does not answer would pass
// through his raised glove (4 cm deep) on its way to a chin it never touches.
TEST_F(StrikeTest, AMissedKickPassesInFrontOfTheGuard) {
    for (const auto strike : {FighterAttackId::RightLegHighKickJaw, FighterAttackId::RightLegJumpingBackKickJaw}) {
        Throw(strike, Miss);
        float deepest = 0.0f;
        ASSERT_TRUE(RunUntil([&] {
            deepest = std::max(deepest, DepthInGuard(Limb::RightLeg));
            return attacker.CanAttack() && defender.CanAttack();
        }));
        EXPECT_LT(deepest, 0.01f) << attacker.GetAttackName(static_cast<int>(strike));
        sparring.Run(1.0);
    }
}

TEST_F(StrikeTest, AHighBlockMeetsTheFistOnTheForearmAndNotInTheUpperArmBesideIt) {
    struct Case {
        FighterAttackId strike;
        Limb arm;
        HumanBone upperArm;
    };
    for (const auto& [strike, arm, upperArm] :
         {Case{FighterAttackId::LeftHandShortRightJaw, Limb::LeftArm, HumanBone::RightUpperArm},
          Case{FighterAttackId::RightHandBackSwingRighJaw, Limb::RightArm, HumanBone::RightUpperArm},
          Case{FighterAttackId::LeftHandLongSideJaw, Limb::LeftArm, HumanBone::RightUpperArm},
          Case{FighterAttackId::RightHandOverhead, Limb::RightArm, HumanBone::LeftUpperArm}}) {
        Throw(strike, Block);
        float deepest = 0.0f;
        ASSERT_TRUE(RunUntil([&] {
            const Capsule blocking =
                defender.Parts().FindMuscle(defender.Parts().animator->Bone(upperArm))->DrawnShape();
            deepest = std::max(deepest, DepthIn(arm, {blocking}));
            return attacker.CanAttack() && defender.CanAttack();
        }));
        EXPECT_LT(deepest, 0.04f) << attacker.GetAttackName(static_cast<int>(strike));
        sparring.Run(0.5);
    }
}

TEST_F(StrikeTest, OverlappingFiltersRestoreWhatWasThereBeforeTheFirst) {
    for (const bool ignoredBefore : {false, true}) {
        attackersPuppet.World().IgnoreCollision(attackersPuppet.Muscles()[0]->Body().Collider(),
                                                defendersPuppet.Muscles()[0]->Body().Collider(), ignoredBefore);
        auto first = FighterAttackCollisionFilter::BeginMiss(&attackersPuppet, &defendersPuppet);
        auto second = FighterAttackCollisionFilter::BeginMiss(&defendersPuppet, &attackersPuppet);
        first.reset();
        EXPECT_TRUE(PelvisesIgnoreEachOther());
        second.reset();
        EXPECT_EQ(PelvisesIgnoreEachOther(), ignoredBefore);
    }
}

TEST_F(StrikeTest, HitStopsOverlapAndNeverThawAFrozenGame) {
    FighterHitStop::Play(scene, 0.1f, 0.05f);
    sparring.Run(0.05);
    FighterHitStop::Play(scene, 0.11f, 0.5f);
    sparring.Run(0.1);
    EXPECT_EQ(scene.GetTime().Scale(), 0.5f);
    sparring.Run(0.02);
    EXPECT_EQ(scene.GetTime().Scale(), 1.0f);

    FighterHitStop::Play(scene, 0.1f, 0.05f);
    Core::GameTimeScale::Freeze();
    sparring.Run(0.2);
    EXPECT_EQ(scene.GetTime().Scale(), 0.0f);
}

TEST_F(StrikeTest, ImpactsReuseTheirParticles) {
    for (int blow = 0; blow < 2; ++blow) {
        Throw(Cross, Hit);
        ASSERT_TRUE(RunUntilImpact());
        ASSERT_EQ(scene.FindComponents<ParticleSystem>(true).size(), 1u);
        EXPECT_FALSE(scene.FindComponent<ParticleSystem>()->Particles().empty());
        sparring.Run(1.5);
        EXPECT_EQ(scene.FindComponent<ParticleSystem>(), nullptr);
    }
}

TEST_F(StrikeTest, SizesNeverCompound) {
    auto& size = *attacker.GetObject().GetComponent<FighterSizeController>();
    size.Configure(Core::FighterSize::Brute);
    size.Configure(Core::FighterSize::Small);
    EXPECT_FLOAT_EQ(attacker.Parts().Model().WorldScale().y, 0.9f);
}

/// Over the next `frames` frames, the farthest that the defender's lead forearm or glove lands from where its last two
/// frames carried it: a jerk of the guard, as the eye sees it.
float SharpestGuardJerk(const Sparring& sparring, int frames) {
    using enum HumanBone;
    const Animator& guard = *sparring.Right().Parts().animator;
    std::vector<std::array<Vec3, 2>> seen;
    for (int frame = 0; frame < frames; ++frame) {
        sparring.Step();
        seen.push_back({guard.Bone(LeftLowerArm)->Position(), guard.Bone(LeftHand)->Position()});
    }
    float sharpest = 0.0f;
    for (std::size_t frame = 2; frame < seen.size(); ++frame) {
        for (std::size_t bone = 0; bone < 2; ++bone) {
            const Vec3 carried = 2.0f * seen[frame - 1][bone] - seen[frame - 2][bone];
            sharpest = std::max(sharpest, glm::distance(seen[frame][bone], carried));
        }
    }
    return sharpest;
}

/// Over the next `frames` frames, the deepest that the striker's `blows` go into the defender's forearms and gloves.
float DeepestIntoTheGuard(const Sparring& sparring, std::initializer_list<HumanBone> blows, int frames) {
    using enum HumanBone;
    const auto shapes = [](const FighterParts& parts, std::initializer_list<HumanBone> bones) {
        std::vector<Capsule> found;
        for (const HumanBone bone : bones) {
            found.push_back(parts.FindMuscle(parts.animator->Bone(bone))->DrawnShape());
        }
        return found;
    };
    float deepest = 0.0f;
    for (int frame = 0; frame < frames; ++frame) {
        sparring.Step();
        for (const Capsule& blow : shapes(sparring.Left().Parts(), blows)) {
            for (const Capsule& arm :
                 shapes(sparring.Right().Parts(), {LeftLowerArm, LeftHand, RightLowerArm, RightHand})) {
                const Capsule core{arm.from, arm.to, 0.0f};
                for (int sample = 0; sample <= 8; ++sample) {
                    const Vec3 point = glm::mix(blow.from, blow.to, sample / 8.0f);
                    deepest =
                        std::max(deepest, blow.radius + arm.radius - glm::distance(point, core.ClosestPoint(point)));
                }
            }
        }
    }
    return deepest;
}

/// The same for `strike` thrown from a standing start by the left fighter, at the two sizes.
float DeepestIntoTheGuard(const SparringSizes& sizes, FighterAttackId strike, AttackOutcome outcome,
                          std::initializer_list<HumanBone> blows, int frames) {
    Scene scene;
    const Sparring sparring{scene, sizes};
    sparring.Run(0.3);
    sparring.Left().PlayAttackByArrayIndex(static_cast<int>(strike), outcome);
    return DeepestIntoTheGuard(sparring, blows, frames);
}

// A big man's rear uppercut parts the guard further than the arm can swing round its shoulder. Closing from that
// shift, the forearm would hang where the swing holds it and then jump off at full speed.
TEST(GuardOpening, ClosesFromWhereTheArmIsSeen) {
    Scene scene;
    const Sparring sparring{scene, {Core::FighterSize::Brute, Core::FighterSize::Brute}};
    sparring.Run(0.3);
    sparring.Left().PlayAttackByArrayIndex(static_cast<int>(FighterAttackId::RightHandUppercutJaw), Miss);
    EXPECT_LT(SharpestGuardJerk(sparring, 80), 0.06f);
}

// A punch that parts the guard, with the striker's and the guard's sizes, and the check that the guard's hand does
// not jump as the punch draws back past it.
struct DrawnBackPunch {
    FighterAttackId strike;
    Core::FighterSize striker;
    Core::FighterSize guard;
};

void ExpectSteadyGuardAsItDrawsBack(const DrawnBackPunch& punch) {
    Scene scene;
    const Sparring sparring{scene, {punch.striker, punch.guard}};
    sparring.Run(0.3);
    sparring.Left().PlayAttackByArrayIndex(static_cast<int>(punch.strike), Hit);
    EXPECT_LT(SharpestGuardJerk(sparring, 60), 0.06f)
        << static_cast<int>(punch.strike) << ' ' << static_cast<int>(punch.striker) << ' '
        << static_cast<int>(punch.guard);
}

// A body punch draws back past the lead guard that it parted, on the far side of the hand from the one that it came
// in on. The guard must stay where it was opened to, not be swung round the arm to the other side in a few frames.
// Under the body cross he doubles over with the guard still held open, and a lead hand folded in close to its shoulder
// flings the elbow out as the trunk bends.
TEST(GuardOpening, HoldsStillAsABodyPunchDrawsBack) {
    using enum Core::FighterSize;
    for (const DrawnBackPunch& punch : {DrawnBackPunch{FighterAttackId::LeftHandLongFrontRightLiver, Large, Small},
                                        DrawnBackPunch{FighterAttackId::LeftHandLongFrontRightLiver, Normal, Small},
                                        DrawnBackPunch{FighterAttackId::RightHandLongFrontRightLiver, Large, Normal}})
        ExpectSteadyGuardAsItDrawsBack(punch);
}

// A head punch drawing back past the guard that it parted asks the hand to move again. The fist goes back more slowly
// than it came in, and a glove sent off after it at the speed that cleared the punch is seen to jump.
TEST(GuardOpening, EasesAsideAsAHeadPunchDrawsBack) {
    using enum Core::FighterSize;
    for (const DrawnBackPunch& punch : {DrawnBackPunch{FighterAttackId::LeftHandShortLeftJaw, Normal, Brute},
                                        DrawnBackPunch{FighterAttackId::LeftHandShortLeftJaw, Small, Large},
                                        DrawnBackPunch{FighterAttackId::RightHandUppercutJaw, Large, Large}})
        ExpectSteadyGuardAsItDrawsBack(punch);
}

// A big man's rear uppercut rises under a smaller man's lead forearm. The glove cleared out of its way must not be
// sent on towards him, where it would end in his own shoulder as the arm follows the fist up.
TEST(GuardOpening, NeverReachesIntoTheStrikersArm) {
    using enum HumanBone;
    Scene scene;
    const Sparring sparring{scene, {Core::FighterSize::Brute, Core::FighterSize::Normal}};
    sparring.Run(0.3);
    sparring.Left().PlayAttackByArrayIndex(static_cast<int>(FighterAttackId::RightHandUppercutJaw), Hit);
    const FighterParts& striker = sparring.Left().Parts();
    const FighterParts& guard = sparring.Right().Parts();
    const auto shape = [](const FighterParts& parts, HumanBone bone) {
        return parts.FindMuscle(parts.animator->Bone(bone))->DrawnShape();
    };
    float deepest = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        sparring.Step();
        const Capsule arm = shape(striker, RightUpperArm);
        for (const HumanBone bone : {LeftLowerArm, LeftHand}) {
            const Capsule glove = shape(guard, bone);
            const Capsule core{arm.from, arm.to, 0.0f};
            for (int sample = 0; sample <= 8; ++sample) {
                const Vec3 point = glm::mix(glove.from, glove.to, sample / 8.0f);
                deepest = std::max(deepest, glove.radius + arm.radius - glm::distance(point, core.ClosestPoint(point)));
            }
        }
    }
    EXPECT_LT(deepest, 0.04f);
}

// A small man's jab sweeps past where a big man's clip holds his lead glove. The glove that was pushed aside to let it
// by must stay on that side, not be pushed back across the forearm as the blow goes past.
TEST(GuardOpening, KeepsTheSideItClearedAHeadPunchOn) {
    using enum HumanBone;
    EXPECT_LT(DeepestIntoTheGuard({Core::FighterSize::Small, Core::FighterSize::Brute},
                                  FighterAttackId::LeftHandShortLeftJaw, Hit, {LeftLowerArm, LeftHand}, 40),
              0.04f);
}

// A big man stepping in with a shovel hook brings his rear glove up close to the other's lead glove. The guard that
// parts for the hook must make way for that glove as well, not be pushed on along the rear forearm into it.
TEST(GuardOpening, PartsClearOfTheStrikersOtherGlove) {
    using enum Core::FighterSize;
    for (const auto& [striker, guard] : {std::pair{Brute, Large}, std::pair{Large, Normal}}) {
        EXPECT_LT(DeepestIntoTheGuard({striker, guard}, FighterAttackId::LeftHandShortLeftLiver, Hit,
                                      {HumanBone::RightHand}, 30),
                  0.04f)
            << static_cast<int>(striker) << ' ' << static_cast<int>(guard);
    }
}

// An overhand thrown at a taller man's head and missed leaves his guard where it stood, just under the fist. Let down
// at once as it draws back, the fist sweeps down through his lead glove; held up a while, it comes back over it.
TEST(StrikeReach, AMissedOverhandDrawsBackOverTheGuard) {
    using enum Core::FighterSize;
    for (const auto& [striker, guard] : {std::pair{Normal, Brute}, std::pair{Small, Large}}) {
        EXPECT_LT(DeepestIntoTheGuard({striker, guard}, FighterAttackId::RightHandOverhead, Miss,
                                      {HumanBone::RightLowerArm, HumanBone::RightHand}, 50),
                  0.04f)
            << static_cast<int>(striker) << ' ' << static_cast<int>(guard);
    }
}

// An uppercut rises up the middle, close in front of the gloves, its forearm swinging up from under the guard to
// stand beneath the chin. A guard only held back from the striker, or cleared of the fist's line alone, stays in its
// way, and the fist and forearm pass through the gloves as it goes by.
TEST(GuardOpening, ClearsAnUppercutGoingPast) {
    using enum HumanBone;
    using Core::FighterSize;
    struct Case {
        FighterAttackId strike;
        FighterSize striker;
        FighterSize guard;
        AttackOutcome outcome;
    };
    for (const Case& c : {Case{FighterAttackId::LeftHandUppercutJaw, FighterSize::Normal, FighterSize::Normal, Miss},
                          Case{FighterAttackId::LeftHandUppercutJaw, FighterSize::Brute, FighterSize::Brute, Miss},
                          Case{FighterAttackId::LeftHandUppercutJaw, FighterSize::Brute, FighterSize::Normal, Hit},
                          Case{FighterAttackId::RightHandUppercutJaw, FighterSize::Normal, FighterSize::Brute, Hit},
                          Case{FighterAttackId::RightHandUppercutJaw, FighterSize::Large, FighterSize::Large, Hit}}) {
        EXPECT_LT(DeepestIntoTheGuard({c.striker, c.guard}, c.strike, c.outcome,
                                      {LeftLowerArm, LeftHand, RightLowerArm, RightHand}, 45),
                  0.04f)
            << static_cast<int>(c.strike) << ' ' << static_cast<int>(c.striker) << ' ' << static_cast<int>(c.guard);
    }
}

// A small man's jab cannot reach a big man's jaw from where his clip holds his shoulder. He must rise and lean in as
// he throws it; were the trunk carried only once the arm ran out of length, his whole body would leap in the last
// frames and his feet would be torn off the floor.
// A knockout rises too, short of the last two centimetres that the fist's own push carries the trunk over.
TEST(StrikeReach, RisesIntoAHigherTargetAsThePunchSetsOff) {
    for (const AttackOutcome outcome : {Hit, Knockout}) {
        SCOPED_TRACE(EnumName(outcome));
        Scene scene;
        const Sparring sparring{scene, {Core::FighterSize::Small, Core::FighterSize::Brute}};
        sparring.Run(0.3);
        const Animator& striker = *sparring.Left().Parts().animator;
        const float standingHips = striker.Bone(HumanBone::Hips)->Position().y;
        sparring.Left().PlayAttackByArrayIndex(static_cast<int>(FighterAttackId::LeftHandShortLeftJaw), outcome);
        using enum HumanBone;
        constexpr std::array Watched{Hips, LeftFoot, RightFoot, LeftToes, RightToes};
        std::vector<std::array<Vec3, Watched.size()>> frames;
        float highestHips = standingHips;
        for (int frame = 0; frame < 40; ++frame) {
            sparring.Step();
            auto& seen = frames.emplace_back();
            for (std::size_t bone = 0; bone < Watched.size(); ++bone) {
                seen[bone] = striker.Bone(Watched[bone])->Position();
            }
            highestHips = std::max(highestHips, seen[0].y);
        }
        float sharpest = 0.0f;
        for (std::size_t frame = 2; frame < frames.size(); ++frame) {
            for (std::size_t bone = 0; bone < Watched.size(); ++bone) {
                const Vec3 carried = 2.0f * frames[frame - 1][bone] - frames[frame - 2][bone];
                sharpest = std::max(sharpest, glm::distance(frames[frame][bone], carried));
            }
        }
        EXPECT_GT(highestHips - standingHips, 0.05f);
        EXPECT_LT(sharpest, 0.08f); // 0.13 m when the trunk waits for the arm
    }
}

// A small man cannot bring his heel down on a giant's forehead without leaving the floor, so his axe kick comes down on
// the shoulder, and on a man a little under that size part way down toward it: his standing foot stays down, and the
// heel still meets the man where the strike says it lands.
TEST(StrikeReach, BringsAnAxeKickDownWhereTheKickerKeepsHisFooting) {
    using enum Core::FighterSize;
    for (const SparringSizes sizes : {SparringSizes{Small, Brute}, SparringSizes{Normal, Brute}}) {
        SCOPED_TRACE(sizes.left == Small ? "a small kicker" : "a normal kicker");
        Scene scene;
        const Sparring sparring{scene, sizes};
        sparring.Run(0.3);
        FighterAttackController& kicker = sparring.Left();
        const Transform& standingToes = *kicker.Parts().animator->Bone(HumanBone::LeftToes);
        const float flat = standingToes.Position().y;
        std::optional<float> gap;
        const Subscription landing = kicker.AttackImpactOccurred.Subscribe([&] {
            const Strike& strike = *kicker.CurrentStrike();
            gap = glm::distance(strike.StrikePoint(), strike.TargetPoint(Vec3{0.0f}));
        });
        kicker.PlayAttackByArrayIndex(static_cast<int>(FighterAttackId::RightLegAxeKickForehead), Hit);
        float highest = flat;
        for (int frame = 0; frame < 70; ++frame) {
            sparring.Step();
            highest = std::max(highest, standingToes.Position().y);
        }
        ASSERT_TRUE(gap.has_value());
        EXPECT_LT(*gap, 0.05f);
        EXPECT_LT(highest - flat, 0.08f); // 0.3 m when he reaches for the forehead
    }
}

} // namespace
} // namespace Varkos::Fighter
