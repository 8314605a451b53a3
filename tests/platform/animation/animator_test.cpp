/*
 * Plays a small state machine on the test body and checks where the bones end up in the scene. The
 * fixture parses clips and controller from text, adds an Animator to a new object and steps the
 * scene by a sixteenth of a second, a length that floats hold exactly, so that frame counts turn
 * into exact clip times. The later tests add IK components to the same object and compare the
 * bones with their goals after a step.
 */
#include "animation_fixture.h"
#include "platform/animation/animation_graph.h"
#include "platform/animation/animator.h"
#include "platform/animation/ik/full_body_ik.h"
#include "platform/animation/ik/look_at_ik.h"
#include "platform/animation/rig/rotations.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Kestrava::Engine {
namespace {

using enum HumanBone;

// Hips stand at 0.88 in Idle and at 0.6 in Crouch, and most expected heights below are blends of
// these two. Lunge carries its root and its pose 1 forward within half a second.
constexpr const char* Clips = R"(
    clip Idle loop
      key 1 stand
    clip Crouch
      key 1 stand
        hips at 0 0.6 0
        rightHand at 0.3 1.3 0.2
    clip Lunge
      key 0 stand
      key 0.5 stand shift 0 0 1 linear
        root at 0 0 1
    clip Grip
      key 1 stand
        rightHand on Chest 0 0 0.1)";

// The body starts in Idle, and the Arms layer starts in a state without a clip, so it has no say
// until a test plays something on it.
constexpr const char* Machine = R"(
    parameter trigger Go
    parameter int Index
    parameter float Speed 1
    layer Base whole
      state Idle
      state Crouch
      state Grip
      state Lunge speed Speed then Idle 0.2
      from any to Lunge 0 when Go and Index == 2
    layer Arms upper
      state Empty empty
      state Crouch)";

class AnimatorTest : public testing::Test {
protected:
    Animator& AddBody() {
        GameObject& model = scene.CreateObject("Body");
        return model.AddComponent<Animator>(model, TestSkeleton(), controller);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(0.0625f);
        }
    }

    Vec3 At(HumanBone bone) const { return animator.Bone(bone)->Position(); }

    // The order of these members matters: the controller is parsed from the clips, and AddBody
    // needs both the scene and the controller.
    const ClipLibrary clips = TestClips(Clips);
    const AnimatorController controller = AnimatorController::Parse("test.animator", Machine, clips);
    Scene scene;
    Animator& animator = AddBody();
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndAStateIsSeenToEndBeforeItLeaves) {
    // Index is still 0, so the transition's second condition fails, and the trigger has to stay
    // set for the frames to come.
    animator.SetTrigger("Go");
    Run(2);
    EXPECT_EQ(animator.CurrentState(0).name, "Idle");

    animator.SetInteger("Index", 2);
    animator.SetFloat("Speed", 3.0f);
    // Three frames are 0.1875 s, and at speed 3 that is 0.5625 s of a clip 0.5 s long, hence
    // 1.125. The frame that takes the transition counts in full, and the state is still reported
    // after its end; the fade to Idle begins one frame later.
    Run(3);
    EXPECT_FALSE(animator.GetBool("Go"));
    EXPECT_EQ(animator.CurrentState(0).name, "Lunge");
    EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 1.125f);

    Run(1);
    EXPECT_EQ(animator.CurrentState(0).name, "Idle");
    EXPECT_TRUE(animator.IsInTransition(0));
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeNeitherJumpsNorMovesPlantedFeet) {
    // Read before any frame has run, so the comparison relies on a new animator already standing
    // in its first pose.
    const Vec3 toes = At(LeftToes);
    animator.CrossFade("Crouch", 0.5f, 0);
    EXPECT_EQ(animator.CurrentState(0).name, "Crouch");
    // Four frames are 0.25 s, half of the fade, which puts the hips midway between 0.88 and 0.6,
    // at 0.74.
    Run(4);
    EXPECT_NEAR(At(Hips).y, 0.74f, 0.001f);
    EXPECT_TRUE(IsAt(At(LeftToes), toes));

    animator.CrossFade("Idle", 0.5f, 0);
    // Posing without a step shows the new fade at its very start: it must set out from the
    // half-blended body and not from the full Crouch at 0.6.
    animator.PoseNow();
    EXPECT_NEAR(At(Hips).y, 0.74f, 0.001f);
    Run(8);
    EXPECT_NEAR(At(Hips).y, 0.88f, 0.001f);
    EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(AnimatorTest, AMaskedLayerLeavesTheRestOfTheBodyAlone) {
    animator.Play("Crouch", animator.LayerIndex("Arms"));
    animator.PoseNow();
    EXPECT_NEAR(At(Hips).y, 0.88f, 0.001f);
    // The hand keeps its place relative to the trunk. Crouch puts it at 1.3 over hips at 0.6, and
    // as the hips here stay 0.28 higher, it ends at 1.58.
    EXPECT_TRUE(IsAt(At(RightHand), {0.3f, 1.58f, 0.2f}));
}

TEST_F(AnimatorTest, RootMotionFollowsTheObjectsTurnAndScaleAndOnlyWhenApplied) {
    Transform& model = animator.GetTransform();
    model.SetRotation(Yaw(90.0f));
    model.SetLocalScale(Vec3(2.0f));
    animator.Play("Lunge", 0);
    Run(4);
    // Halfway through the lunge the body has not left its spot, since root motion is off; the
    // height is 0.88 times the scale of 2.
    EXPECT_TRUE(IsAt(At(Hips), {0.0f, 1.76f, 0.0f}));

    animator.applyRootMotion = true;
    // The remaining 0.25 s of the lunge hold 0.5 of its way. The scale doubles that to 1, and the
    // turn of 90 degrees points it along x. The frames after the clip's end add nothing.
    Run(8);
    EXPECT_TRUE(IsAt(model.Position(), {1.0f, 0.0f, 0.0f}));
}

TEST_F(AnimatorTest, AnOverrideSwapsClipsAndKnowsItsBase) {
    const AnimatorController variant = controller.ParseOverride("variant", "replace Idle Crouch", clips);
    animator.SetController(variant);
    animator.PoseNow();
    EXPECT_NEAR(At(Hips).y, 0.6f, 0.001f);
    EXPECT_EQ(animator.Controller().base, &controller);
    // The variant is a local and ends with this test, before the fixture's animator does, so the
    // animator gets back a controller that outlives it.
    animator.SetController(controller);
}

TEST_F(AnimatorTest, AGraphIsInChargeWhileItExistsAndHandsItsControllerBack) {
    {
        AnimationGraph graph(animator, "Test");
        graph.clip = {&clips.Get("Crouch")};
        graph.weights = {.clip = 0.25f, .controller = 0.75f};
        // The graph runs the controller on its own, so this Play does not show: a quarter of 0.6
        // and three quarters of 0.88 make 0.81, and the state copied back is Idle after 0.25 s.
        animator.Play("Lunge", 0);
        Run(4);
        EXPECT_NEAR(At(Hips).y, 0.81f, 0.001f);

        graph.CopyControllerToAnimator();
        EXPECT_EQ(animator.CurrentState(0).name, "Idle");
        EXPECT_FLOAT_EQ(animator.CurrentState(0).normalizedTime, 0.25f);
    }
    Run(1);
    EXPECT_NEAR(At(Hips).y, 0.88f, 0.001f);
}

TEST_F(AnimatorTest, AGripHoldsOnALargerPartnerInTheFrameHeMoves) {
    Animator& partner = AddBody();
    partner.GetTransform().SetPosition({0.1f, 0.0f, 0.5f});
    partner.GetTransform().SetRotation(Yaw(180.0f));
    partner.GetTransform().SetLocalScale(Vec3(1.2f));
    animator.SetPartner(&partner);
    animator.Play("Grip", 0);
    partner.Play("Crouch", 0);
    // One frame lowers the partner into his crouch and poses the grip as well, so the hand has to
    // meet the chest where that frame leaves it, not where it was before.
    Run(1);
    EXPECT_TRUE(IsAt(At(RightHand), partner.Bone(Chest)->TransformPoint({0.0f, 0.0f, 0.1f})));
}

TEST_F(AnimatorTest, IkReachesNearAndFarGoalsWithTheFeetOnTheFloor) {
    FullBodyIk& ik = animator.GetObject().AddComponent<FullBodyIk>();
    IkEffector& hand = ik.GetEffector(Effector::RightHand);
    const Vec3 toes = At(RightToes);
    hand.positionWeight = 1.0f;
    // The test skeleton's arm is about 0.54 long, so the second goal, 0.75 in front of the body,
    // is met only if the trunk comes along.
    for (const Vec3 goal : {Vec3(0.1f, 1.4f, 0.4f), Vec3(0.1f, 1.35f, 0.75f)}) {
        hand.position = goal;
        Run(2);
        EXPECT_TRUE(IsAt(At(RightHand), goal));
        EXPECT_TRUE(IsAt(At(RightToes), toes));
        EXPECT_LT(At(RightLowerArm).y, goal.y);
    }
}

TEST_F(AnimatorTest, IkBacksAwayFromACrampedGoalWhenAskedTo) {
    IkEffector& hand = animator.GetObject().AddComponent<FullBodyIk>().GetEffector(Effector::RightHand);
    const Vec3 shoulder = At(RightUpperArm);
    // The goal lies 0.1 behind the hand, towards the body. The arm could fold to meet it, but with
    // makeRoomWeight set the shoulder has to give way by more than 0.05.
    hand.position = At(RightHand) - 0.1f * WorldForward;
    hand.positionWeight = 1.0f;
    hand.makeRoomWeight = 1.0f;
    Run(1);
    EXPECT_TRUE(IsAt(At(RightHand), hand.position));
    EXPECT_LT(At(RightUpperArm).z, shoulder.z - 0.05f);
}

TEST_F(AnimatorTest, AnIkGoalWhereTheLimbAlreadyIsChangesNothing) {
    FullBodyIk& ik = animator.GetObject().AddComponent<FullBodyIk>();
    const BodyPose before = animator.Rig().Read();
    for (const Effector which : {Effector::RightHand, Effector::LeftFoot}) {
        IkEffector& effector = ik.GetEffector(which);
        effector.position = effector.bone->Position();
        effector.positionWeight = 1.0f;
    }
    Run(1);
    const BodyPose after = animator.Rig().Read();
    for (const HumanBone bone : AllHumanBones) {
        // A point off the joint is compared because it also moves when the bone merely turns,
        // which the joint's own position would not show.
        EXPECT_TRUE(IsAt(after[bone].ToModel(Vec3(0.1f)), before[bone].ToModel(Vec3(0.1f)))) << NameOf(bone);
    }
}

TEST_F(AnimatorTest, TheHeadFollowsATargetButNotBehindTheBack) {
    LookAtIk& look = animator.GetObject().AddComponent<LookAtIk>();
    look.target = &scene.CreateObject("Target").GetTransform();
    look.weight = 0.5f;
    // At half weight a target 40 degrees to the side turns the head by 20. One at 150 degrees is
    // behind the back, and the head faces straight ahead again.
    for (const auto& [bearing, turn] : {std::pair(40.0f, 20.0f), std::pair(150.0f, 0.0f)}) {
        look.target->SetPosition(At(Head) + Yaw(bearing) * Vec3(0.0f, 0.0f, 3.0f));
        Run(2);
        EXPECT_TRUE(IsAt(animator.Bone(Head)->Forward(), Yaw(turn) * Vec3(0.0f, 0.0f, 1.0f))) << bearing;
    }
}

} // namespace
} // namespace Kestrava::Engine
