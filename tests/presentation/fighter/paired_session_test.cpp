/*
 * Plays whole paired sessions between two fighters and checks how they start, switch, strike and
 * end. Either fighter can cancel, and ending a session must return ragdolls, collisions, foot
 * holds and the right to attack. Several tests follow drawn bones frame by frame to catch sliding
 * feet or bodies passing through each other. CustomProfiles adds a controller with altered copies
 * of profiles, for cases that the shipped data does not contain. The last two tests drive limb
 * contacts and foot plants directly on one fighter.
 */
#include "paired_fixture.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/physics/physics_world.h"
#include "presentation/fighter/fighter_factory.h"
#include "presentation/fighter/paired/actor/foot_plant.h"
#include "presentation/fighter/paired/actor/limb_contact.h"
#include "presentation/fighter/paired/actor/paired_fighter.h"
#include "presentation/fighter/paired/actor/puppet_tools.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace Varkos::Fighter {
namespace {

using enum FighterInteractionId;
using Profile = FighterPairedInteractionProfile;

ColliderId ColliderOf(const Grappler& fighter, int muscle) {
    return fighter.puppet.Muscles()[muscle]->Body().Collider();
}

// Checks that a fighter is his own master after a session: out of it, upright, with an active and
// fully pinned ragdoll, and able to throw a strike and finish it.
void ExpectOwnAgain(GrapplingBout& bout, Grappler& fighter) {
    EXPECT_FALSE(fighter.paired.IsActive());
    EXPECT_EQ(fighter.puppet.Mode(), RagdollMode::Active);
    EXPECT_EQ(fighter.puppet.Muscles().front()->properties.pinWeight, 1.0f);
    EXPECT_GT(fighter.Position(HumanBone::Head).y, 1.2f);

    // CanAttack turning false shows that the strike was accepted; its turning true again shows
    // that nothing of the session blocks its end.
    fighter.attacks.PlayAttackByArrayIndex(0, AttackOutcome::Miss);
    EXPECT_FALSE(fighter.attacks.CanAttack()) << "the strike did not start";
    EXPECT_TRUE(bout.RunUntil([&] { return fighter.attacks.CanAttack(); }));
    FullBodyIk& ik = *fighter.attacks.Parts().animator->GetObject().GetComponent<FullBodyIk>();
    // Read only after the strike has run its course, which gives a fading foot hold time to reach
    // zero.
    for (const Effector foot : {Effector::LeftFoot, Effector::RightFoot}) {
        EXPECT_EQ(ik.GetEffector(foot).positionWeight, 0.0f) << "a foot is still held";
    }
}

TEST(PairedSession, CancellingInAnyStateGivesEverythingBack) {
    // Walks through the states by number and stops before Released, so it depends on the order of
    // the enum.
    for (int value = 0; value < static_cast<int>(SessionState::Released); ++value) {
        SCOPED_TRACE(value);
        const auto state = static_cast<SessionState>(value);
        // These states are reached by way of a knockout, so the bout must take that road to meet
        // them; the others are met on the way through a plain stand-up.
        const bool afterKnockout =
            state == SessionState::PlayingKnockoutInteraction || state >= SessionState::BlendingKnockoutSurvivor;
        GrapplingBout bout;
        PhysicsWorld& world = bout.left.puppet.World();
        // One pair is ignored before the session starts. Afterwards it must still be ignored while
        // pair 0 collides again, so the session has to restore what it found rather than clear
        // everything.
        world.IgnoreCollision(ColliderOf(bout.left, 1), ColliderOf(bout.right, 1), true);

        // Between the two passes of a frame, where the states that last no longer than that can be met too.
        bool cancelled = false;
        const Subscription hook = bout.scene.Phase(FramePhase::Animation).Subscribe([&] {
            if (bout.right.paired.State() == state) {
                // Cancelled through the partner, not the owner, yet the session must end for both.
                bout.right.paired.CancelInteraction();
                cancelled = true;
            }
        });
        bout.left.paired.StartInteractionByIndex(Index(FullMountTakedown));
        ASSERT_TRUE(bout.RunUntil([&] {
            // Asked for on every frame: the request is turned down until the mount allows it, and
            // being turned down must not log a problem.
            bout.left.paired.SwitchInteractionByIndex(Index(afterKnockout ? FullMountDoublePunch : FullMountStandUp),
                                                      afterKnockout ? FightResult::Knockout : FightResult::Hit);
            return cancelled;
        }));

        EXPECT_FALSE(world.IsCollisionIgnored(ColliderOf(bout.left, 0), ColliderOf(bout.right, 0)));
        EXPECT_TRUE(world.IsCollisionIgnored(ColliderOf(bout.left, 1), ColliderOf(bout.right, 1)));
        // Cancelling does not undo a knockout: the loser stays defeated and locked, so only the
        // winner is checked for having everything back.
        EXPECT_EQ(bout.right.paired.IsTerminallyDefeated(), afterKnockout);
        EXPECT_EQ(bout.right.attacks.CanAttack(), !afterKnockout);
        ExpectOwnAgain(bout, bout.left);
        if (!afterKnockout) {
            ExpectOwnAgain(bout, bout.right);
        }
        EXPECT_TRUE(bout.log.Problems().empty());
    }
}

TEST(PairedSession, EndsWhenAListenerCancelsItOrThePartnerIsDestroyed) {
    GrapplingBout bout;
    int impacts = 0;
    // Cancels from inside the session's own event. The combo has three impacts, but the count must
    // stop at one, and the knockout must not follow.
    const Subscription cancelling = bout.left.paired.PairedImpactOccurred.Subscribe([&] {
        ++impacts;
        bout.left.paired.CancelInteraction();
    });
    bout.left.paired.StartInteractionKnockoutByIndex(Index(KickCombo01));
    ASSERT_TRUE(bout.RunToRelease());
    EXPECT_EQ(impacts, 1);
    EXPECT_TRUE(bout.right.attacks.CanAttack());

    bout.PlayFromMount(FullMountDoublePunch);
    // The listener above is still subscribed, but the partner is gone before another frame is
    // stepped, so it is his loss and not an impact that ends this session.
    bout.right.paired.GetObject().Destroy();
    bout.sparring.Run(0.2);
    EXPECT_FALSE(bout.left.paired.IsActive());
    EXPECT_TRUE(bout.left.attacks.CanAttack());
}

TEST(PairedSession, AStandingManFellsWithHisFeetWhereTheyWereDrawn) {
    GrapplingBout bout;
    bout.left.paired.StartInteractionKnockoutByIndex(Index(Grab3PunchCombo));
    const auto toes = [&] {
        return std::array{bout.right.Position(HumanBone::LeftToes), bout.right.Position(HumanBone::RightToes)};
    };
    auto before = toes();
    ASSERT_TRUE(bout.RunUntil([&] {
        // Returns before `before` is refreshed, so it keeps the feet of the last frame in which he
        // stood. The first comparison below therefore spans the very frame of the felling.
        if (bout.right.paired.IsTerminallyDefeated()) {
            return true;
        }
        before = toes();
        return false;
    }));
    // The frame that he is felled in, and the first steps of his fall: his soles do not jump to the clip's.
    for (int frame = 0; frame < 3; ++frame) {
        const auto now = toes();
        for (std::size_t foot = 0; foot < now.size(); ++foot) {
            // Only the sideways part counts, at most 2 cm for each frame; the feet may rise or
            // sink.
            EXPECT_LT(glm::length(Horizontal(now[foot] - before[foot])), 0.02f)
                << "foot " << foot << " jumped at frame " << frame;
        }
        before = now;
        bout.sparring.Step();
    }
}

// Felled by the clinch knee, he sinks to his knees over his feet for the best part of a second, his weight still on
// them. Unheld, they crept along the canvas as he sank; at Brute,Small the knee jolts him off his soles in the very
// frame he is felled, and they were not held at all.
TEST(PairedSession, AManFelledByTheClinchKneeSinksOverHisFeetWithoutSlidingThem) {
    using enum Core::FighterSize;
    const std::pair<const char*, SparringSizes> cases[] = {{"Large,Normal", {Large, Normal}},
                                                           {"Brute,Small", {Brute, Small}}};
    for (const auto& [name, sizes] : cases) {
        GrapplingBout bout{sizes};
        const HumanBone toes[] = {HumanBone::LeftToes, HumanBone::RightToes};
        const HumanBone ankles[] = {HumanBone::LeftFoot, HumanBone::RightFoot};
        // A foot lies flat while its ankle and its toes are within 2 cm of their heights in his stance.
        std::array<Vec2, 2> flat{};
        // Taken from his own stance before the start, since ankle and toe heights differ with
        // size. In each Vec2, x is the limit for the ankle and y the one for the toes.
        for (std::size_t foot = 0; foot < flat.size(); ++foot) {
            flat[foot] = {bout.right.Position(ankles[foot]).y + 0.02f, bout.right.Position(toes[foot]).y + 0.02f};
        }
        const float standingHips = bout.right.Position(HumanBone::Hips).y;
        bout.left.paired.StartInteractionKnockoutByIndex(Index(ClinchKneeStrike));
        ASSERT_TRUE(bout.RunUntil([&] { return bout.right.paired.IsTerminallyDefeated(); }));

        // The slide of each foot over the frames that it lies flat in a row, while he is still on his feet.
        std::array<float, 2> slid{}, worst{};
        std::array<std::optional<Vec3>, 2> last;
        ASSERT_TRUE(bout.RunUntil([&] {
            for (std::size_t foot = 0; foot < slid.size(); ++foot) {
                const Vec3 now = bout.right.Position(toes[foot]);
                if (bout.right.Position(ankles[foot]).y > flat[foot].x || now.y > flat[foot].y) {
                    // Forgetting the last position ends the run, so the way that a foot travels in
                    // the air is not counted as a slide.
                    last[foot].reset();
                    continue;
                }
                // The first flat frame after a lift starts again from zero. Slides of 1 cm and 1
                // cm, a lift and then 1 cm more leave a worst run of 2 cm.
                slid[foot] = last[foot] ? slid[foot] + glm::length(Horizontal(now - *last[foot])) : 0.0f;
                worst[foot] = std::max(worst[foot], slid[foot]);
                last[foot] = now;
            }
            return bout.right.Position(HumanBone::Hips).y < 0.6f * standingHips;
        }));
        for (std::size_t foot = 0; foot < worst.size(); ++foot) {
            EXPECT_LT(worst[foot], 0.03f) << name << ", foot " << foot;
        }
    }
}

/// How deep two capsules reach into each other, to within a centimetre.
float OverlapOf(const Capsule& one, const Capsule& other) {
    // With a radius of zero the nearest point is sought on the axis itself, and the radius is
    // counted once, in the sum at the end.
    const Capsule axis{other.from, other.to, 0.0f};
    float nearest = std::numeric_limits<float>::infinity();
    for (int step = 0; step <= 32; ++step) {
        const Vec3 point = glm::mix(one.from, one.to, static_cast<float>(step) / 32.0f);
        nearest = std::min(nearest, glm::distance(point, axis.ClosestPoint(point)));
    }
    return one.radius + other.radius - nearest;
}

TEST(PairedSession, AWinnerUnderTheLimpManRollsHimOffAsHeRises) {
    GrapplingBout bout;
    // The man on his back strikes here, so the left fighter goes limp on top of the right one.
    bout.PlayFromMount(FullMountBottomLeftPunch, FightResult::Knockout);
    ASSERT_TRUE(bout.RunUntil([&] { return bout.left.paired.IsTerminallyDefeated(); }));
    // The limp man's leg lay across the winner's lap, and the winner sat up and stood up through it. His hands may
    // touch it: they shove it off.
    const auto bodiesOf = [](const Grappler& fighter, std::initializer_list<HumanBone> bones) {
        std::vector<const Muscle*> bodies;
        for (const HumanBone bone : bones) {
            bodies.push_back(fighter.puppet.FindMuscle(fighter.attacks.Parts().animator->Bone(bone)));
        }
        return bodies;
    };
    using enum HumanBone;
    const auto limpLegs = bodiesOf(bout.left, {LeftUpperLeg, LeftLowerLeg, RightUpperLeg, RightLowerLeg});
    // The lower arms and hands are left out, because they are allowed to push against the leg.
    const auto winner = bodiesOf(bout.right, {Hips, Spine, Chest, Head, LeftUpperArm, RightUpperArm, LeftUpperLeg,
                                              LeftLowerLeg, RightUpperLeg, RightLowerLeg});
    // Starting from zero makes pairs that stay apart, with their negative overlap, count as no
    // overlap.
    float deepest = 0.0f;
    ASSERT_TRUE(bout.RunUntil([&] {
        for (const Muscle* leg : limpLegs) {
            for (const Muscle* body : winner) {
                // Compares the shapes as drawn, since it is the visible picture that must not show
                // a leg inside a body.
                deepest = std::max(deepest, OverlapOf(leg->DrawnShape(), body->DrawnShape()));
            }
        }
        return bout.right.Position(HumanBone::Head).y > 1.2f;
    }));
    EXPECT_LT(deepest, 0.04f);
}

TEST(PairedSession, FallsBackOnTheNearestFreeFighterAndWarnsWithoutOne) {
    GrapplingBout bout;
    // Takes the only other fighter out of the choice, so the start has to fail with a warning and
    // leave the left one free.
    bout.right.paired.MarkTerminalDefeat();
    EXPECT_FALSE(bout.right.paired.CanStartInteraction(Index(KickCombo01)));
    bout.left.paired.StartInteractionByIndex(Index(KickCombo01));
    EXPECT_FALSE(bout.left.paired.IsActive());
    EXPECT_TRUE(bout.log.Contains("Left: no free partner found for paired interaction."));

    const auto spawnAt = [&](float z) {
        return CreateFighter(bout.scene, {.position = {0, 0, z}}).GetComponent<FighterPairedInteractionController>();
    };
    // The farther one is created first, so picking the nearer shows that distance decides and not
    // the order of creation.
    const auto* far = spawnAt(4.0f);
    const auto* near = spawnAt(2.0f);
    bout.left.paired.StartInteractionByIndex(Index(KickCombo01));
    EXPECT_TRUE(bout.left.paired.IsSessionOwner());
    EXPECT_TRUE(near->IsActive());
    // Both fighters are active in the session, but it is owned by the one who started it.
    EXPECT_FALSE(near->IsSessionOwner() || far->IsActive());
}

TEST(PairedSession, BothWalkBackToTheSidesTheyCameFrom) {
    GrapplingBout bout({Core::FighterSize::Small, Core::FighterSize::Brute});
    bout.PlayFromMount(FullMountPushOff);
    // PlayFromMount has just asked for the push-off, and a second request is refused while that
    // one waits.
    EXPECT_FALSE(bout.left.paired.CanSwitchInteraction(Index(FullMountStandUp))) << "one switch is already pending";
    ASSERT_TRUE(bout.RunToRelease());
    // Within 1 mm of the marks for this pairing, 0.52 to either side of the middle, with the left
    // man facing his partner along +x again.
    EXPECT_LT(glm::distance(bout.left.paired.GetTransform().Position(), Vec3(-0.52f, 0, 0)), 1e-3f);
    EXPECT_LT(glm::distance(bout.right.paired.GetTransform().Position(), Vec3(0.52f, 0, 0)), 1e-3f);
    EXPECT_GT(bout.left.paired.GetTransform().Forward().x, 0.999f);
}

// The profile has three impacts. The first two are reported as such, and the third turns into the
// submission; on each occasion the left fighter hears of it before the right one.
TEST(PairedSession, ASubmissionIsReportedOnceOnEachFighterInPlaceOfItsImpact) {
    GrapplingBout bout;
    std::string heard;
    Subscriptions listening;
    for (const auto& [fighter, name] : {std::pair{&bout.left, 'L'}, {&bout.right, 'R'}}) {
        listening += fighter->paired.PairedImpactOccurred.Subscribe([&heard, name] { heard += {'i', name, ' '}; });
        listening += fighter->paired.PairedSubmissionOccurred.Subscribe([&heard, name] { heard += {'s', name, ' '}; });
    }
    bout.PlayFromMount(FullMountHeadSmash, FightResult::Submission);
    ASSERT_TRUE(bout.RunToRelease());
    EXPECT_EQ(heard, "iL iR iL iR sL sR ");
}

/// The left fighter plays copies of the game's profiles, which a test may change first.
class CustomProfiles : public testing::Test, protected GrapplingBout {
protected:
    // Both copies are declared before the controller that is given their addresses, so they exist
    // when it is built, and a change made in a test reaches it. In its list `first` has index 0
    // and `second` has index 1.
    Profile first = *left.paired.GetInteractionProfile(Index(Grab3PunchCombo));
    Profile second = *left.paired.GetInteractionProfile(Index(FullMountStrangle));
    FighterPairedInteractionController& paired =
        left.paired.GetObject().AddComponent<FighterPairedInteractionController>(
            FighterPairedInteractionController::Interactions{&first, &second});
    int impacts = 0;
    Subscription counting = paired.PairedImpactOccurred.Subscribe([this] { ++impacts; });

    // Without this the strangle could follow only the interaction that it names as its source;
    // cleared, it can follow `first`.
    CustomProfiles() { second.requiredSourceInteraction = nullptr; }
};

TEST_F(CustomProfiles, ASwitchIsRefusedDuringTheEnterBlendAndAfterAKnockout) {
    paired.StartInteractionKnockoutByIndex(0);
    ASSERT_TRUE(RunUntil([&] { return paired.State() == SessionState::Playing; }));
    EXPECT_FALSE(paired.CanSwitchInteractionSubmission(1));
    // Long enough for the enter blend to pass, after which the same question gets the opposite
    // answer.
    sparring.Run(0.2);
    EXPECT_TRUE(paired.CanSwitchInteractionSubmission(1));

    ASSERT_TRUE(RunUntil([&] { return right.paired.IsTerminallyDefeated(); }));
    // The state is the same as when the switch was allowed, so it is the knockout that forbids it
    // now.
    EXPECT_EQ(paired.State(), SessionState::Playing);
    EXPECT_FALSE(paired.CanSwitchInteractionSubmission(1));
}

TEST_F(CustomProfiles, PhasesFollowEachOtherAndALoopFiresItsImpactsOnEveryLap) {
    // Copied before the next index is set, so the copy does not inherit a link to phase 1, which
    // would be itself.
    first.phases.push_back(first.phases[0]);
    first.phases[0].nextPhaseIndex = 1;
    first.phases[1].loop = true;
    first.phases[1].displayName = "Again";
    paired.StartInteractionByIndex(0);
    ASSERT_TRUE(RunUntil([&] { return paired.CurrentPhaseName() == "Again"; }));
    EXPECT_EQ(impacts, 3);
    // Three impacts from the first phase and three from each of two laps make nine.
    EXPECT_TRUE(RunUntil([&] { return impacts == 9; }));
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(CustomProfiles, AnAlignmentThatCannotArriveWarnsAndGoesOn) {
    // A target 3 m off cannot be reached within the 0.1 s allowed, so the timeout must end the
    // approach; after 0.2 s the clip is already playing.
    first.phases[0].alignment.localPoses.initiator.position.z = -3.0f;
    first.phases[0].alignment.motion.timeout = 0.1f;
    paired.StartInteractionByIndex(0);
    sparring.Run(0.2);
    EXPECT_EQ(paired.State(), SessionState::Playing);
    EXPECT_TRUE(log.Contains("Left: alignment timeout in phase 'Finisher', snapping to targets."));
}

TEST_F(CustomProfiles, ACutKeepsTheHipsInPlaceAndWakesTheRagdollsLater) {
    first.phases[0].puppetMode = PairedPhasePuppetMode::Kinematic;
    // No blend means a cut from one clip to the next. The hips must still stay within 2 cm of
    // where they were.
    second.phases[0].enterBlendDuration = 0.0f;
    second.phases[0].transitionStabilizationDuration = 0.4f;
    paired.StartInteractionByIndex(0);
    sparring.Run(0.4);

    const Vec3 hips = right.Position(HumanBone::Hips);
    paired.SwitchInteractionSubmissionByIndex(1);
    sparring.Run(0.05);
    EXPECT_EQ(paired.ActiveProfile(), &second);
    EXPECT_LT(glm::distance(right.Position(HumanBone::Hips), hips), 0.02f);
    // 0.05 s after the switch the 0.4 s of stabilization are still running. Another 0.45 s on they
    // have passed, and the ragdoll may be active again.
    EXPECT_EQ(right.puppet.Mode(), RagdollMode::Kinematic);
    sparring.Run(0.45);
    EXPECT_EQ(right.puppet.Mode(), RagdollMode::Active);
}

TEST_F(CustomProfiles, ASubmissionWithoutAnImpactComesAtTheEndAndWarnsOnceOfAMissingExit) {
    // Has no phases and so nothing for the survivor to play. It is declared outside the loop
    // because `second` keeps its address through both passes.
    const Profile emptyExit;
    second.knockoutInteraction = &emptyExit;
    for (const bool hasImpact : {true, false}) {
        // The strangle has one impact, so the first pass leaves it as it is and the second removes
        // it; without it the defeat has to come at the end of the clip.
        second.phases[0].impacts.resize(hasImpact ? 1 : 0);
        log.Clear();
        // Brings the partner back on his feet for the second pass, as the first one leaves him
        // defeated and no longer free to be chosen.
        right.paired.PrepareForEntranceImmediately();
        paired.StartInteractionByIndex(0);
        sparring.Run(1.0);
        paired.SwitchInteractionSubmissionByIndex(1);
        ASSERT_TRUE(RunUntil([&] { return !paired.IsActive(); }));
        EXPECT_TRUE(right.paired.IsTerminallyDefeated());
        // Comparing the whole list, cleared at the start of the pass, shows that the warning came
        // exactly once and that nothing else was logged.
        EXPECT_EQ(log.Problems(), std::vector<std::string>{
                                      "Left: terminal ground interaction has no animation for the surviving fighter."});
    }
}

TEST(PairedContact, DrivesTheTargetObjectAndIgnoresItWhileItIsStale) {
    GrapplingBout bout;
    PairedFighter fighter(bout.left.paired);
    IkEffector& hand = fighter.Ik()->GetEffector(Effector::LeftHand);
    const RigidPose goal{hand.bone->Position() + Vec3(0.3f, 0, 0), AngleAxis(40, WorldUp)};

    PairedIKContact contact;
    contact.effector = AttackingBodyPart::LeftElbow;
    contact.guideLimb = true;
    // Puts the target object far from the hand, as if left over from an earlier use. The contact
    // must not take its start from there.
    hand.target->SetPosition({9, 9, 9});
    const Vec3 elbow = fighter.PositionOf(AttackingBodyPart::LeftElbow);
    // With guideLimb set, the contact steers the bend of the arm, so the goal to look at is the
    // elbow's and not the hand's.
    LimbContact{contact, {elbow}}.Apply(fighter);
    EXPECT_LT(glm::distance(fighter.Ik()->GetBend(Limb::LeftArm).goal->Position(), elbow), 1e-3f);

    contact = {};
    contact.correctRotation = true;
    LimbContact{contact, goal, 1.0f, 0.12f}.Apply(fighter);
    // The goal is 0.3 away but the reach is limited to 0.12, counted from the hand bone. Counted
    // from the stale target, the result would lie near 9.
    EXPECT_NEAR(hand.target->Position().x - hand.bone->Position().x, 0.12f, 1e-4f);
    // The limit holds back the position alone; the rotation is taken over in full.
    EXPECT_LT(AngleBetween(hand.target->Rotation(), goal.rotation), 0.1f);
}

TEST(FootPlants, HoldAFlatFootUnderASlidingBodyAndStepItOnceItIsDraggedTooFar) {
    GrapplingBout bout;
    PairedFighter fighter(bout.left.paired);
    Transform& root = fighter.Root();
    PuppetTools::SetMode(&bout.left.puppet, RagdollMode::Kinematic, 0.0f); // As the root is moved in a session.
    FootPlants feet;
    feet.Begin(fighter.GetAnimator());
    bool hold = true;
    // Runs just before the solver, so the plants' goals count in the same frame. `hold` is
    // captured by reference, which lets the test release the feet further down.
    const Subscription hook = fighter.Ik()->PreUpdate.Subscribe(
        [&] { feet.Apply(fighter.GetAnimator(), *fighter.Ik(), fighter.DeltaTime(), hold); });

    // One step under the hook comes first, so that the feet are planted before the body begins to
    // move.
    bout.sparring.Step();
    const Vec3 planted = bout.left.Position(HumanBone::LeftFoot);
    float highest = planted.y;
    for (int frame = 0; frame < 40; ++frame) {
        // 5 mm a frame makes 6 cm over the first 12 frames, in which the foot must stay put, and
        // 20 cm over all 40, which is more than the leg may trail.
        root.SetPosition(root.Position() + Vec3(0.005f, 0, 0));
        bout.sparring.Step();
        const Vec3 ankle = bout.left.Position(HumanBone::LeftFoot);
        if (frame < 12) {
            EXPECT_LT(glm::length(Horizontal(ankle - planted)), 0.005f) << "the foot slid at frame " << frame;
        }
        highest = std::max(highest, ankle.y);
    }
    // A foot pulled along the canvas would catch up as well, so the rise of over 3 cm is what
    // proves a step.
    EXPECT_GT(highest - planted.y, 0.03f) << "the foot was dragged, not stepped";
    EXPECT_GT(bout.left.Position(HumanBone::LeftFoot).x - planted.x, 0.08f) << "the foot never caught up";

    hold = false;
    // Letting go is gradual: the plants need some frames before they are free, and by then the
    // effector's weight must be exactly zero.
    ASSERT_TRUE(bout.RunUntil([&] { return feet.AreFree(); }));
    EXPECT_EQ(fighter.Ik()->GetEffector(Effector::LeftFoot).positionWeight, 0.0f);
}

} // namespace
} // namespace Varkos::Fighter
