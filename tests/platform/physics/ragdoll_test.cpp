/*
 * Drives a ragdoll of three muscles under a simple animated figure and checks how far the drawn
 * bones stray from the animation. In each frame the figure poses its bones in the Animation phase
 * and notes where that puts the hand; the ragdoll then works on the same bones, and Stray gives
 * the distance between the two. Tests change the figure's pose fields, hit, kill or resurrect the
 * ragdoll, run the scene for a while and look at the bones and bodies.
 */
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll/balance_behaviour.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Kestrava::Engine {
namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr Vec3 PelvisPlace{0.0f, 1.0f, 0.0f};

/// A trunk with one arm that hangs down and swings forward.
RagdollDefinition Mannequin() {
    // With its rounded ends the capsule reaches from the joint down to 0.3 below it, the distance
    // at which the next bone and the hand are placed.
    const Capsule limb{{0.0f, -0.05f, 0.0f}, {0.0f, -0.25f, 0.0f}, 0.05f};
    const Vec3 down{0.0f, -1.0f, 0.0f};
    // The tests use the muscles by their index here: 0 is the pelvis, 1 the arm and 2 the forearm.
    return {.muscles{
        {.bone = "Pelvis", .shape{{-0.1f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}, 0.12f}, .mass = 20.0f},
        {.bone = "Arm",
         .shape = limb,
         .mass = 3.0f,
         .torque = 150.0f,
         .range{down, Vec3{-60.0f}, Vec3{60.0f}},
         .hitShare = 0.5f},
        {.bone = "Forearm",
         .shape = limb,
         .mass = 2.0f,
         .torque = 100.0f,
         .range{down, {0.0f, -5.0f, -5.0f}, {140.0f, 5.0f, 5.0f}},
         .hitShare = 0.5f},
    }};
}

/// Records the hits that it hears of, and pushes the bodies.
struct Flinch : RagdollBehaviour {
    using RagdollBehaviour::RagdollBehaviour;

    // The hit's force is applied as a change of velocity. The index is used unchecked, so it has
    // to name an existing muscle.
    void OnMuscleHit(const MuscleHit& hit) override {
        hits.push_back(hit);
        Owner().Muscles()[hit.muscleIndex]->Body().AddVelocityChange(hit.force, hit.position);
    }

    std::vector<MuscleHit> hits;
};

struct Figure {
    // The bones are created before the ragdoll, whose muscles refer to them by name. The
    // subscription captures this, so a figure has to stay where it was built.
    Figure(Scene& scene, const Vec3& place, RagdollDefinition definition = Mannequin())
        : model(scene.CreateObject("Model")) {
        model.GetTransform().SetPosition(place);
        pelvis = &AddBone(model.GetTransform(), "Pelvis", PelvisPlace);
        arm = &AddBone(*pelvis, "Arm", {0.2f, 0.0f, 0.0f});
        forearm = &AddBone(*arm, "Forearm", {0.0f, -0.3f, 0.0f});
        ragdoll = &model.AddComponent<Ragdoll>(std::move(definition));
        animation = scene.Phase(FramePhase::Animation).Subscribe([this] { Animate(); });
    }

    static Transform& AddBone(Transform& parent, const char* name, const Vec3& place) {
        Transform& bone = parent.GetObject().CreateChild(name).GetTransform();
        bone.SetLocalPosition(place);
        return bone;
    }

    // Rewrites the whole pose from the fields, which wipes out what the ragdoll did to the bones
    // in the frame before. The hand is noted last, once every joint above it is set.
    void Animate() {
        pelvis->SetLocalPosition(pelvisPlace);
        pelvis->SetLocalRotation(FromRotationVector({pelvisPitch, 0.0f, 0.0f}));
        // A turn about x by a negative angle swings a hanging arm towards positive z, so positive
        // fields mean forward.
        arm->SetLocalRotation(FromRotationVector({-swing, 0.0f, 0.0f}));
        forearm->SetLocalRotation(FromRotationVector({-elbow, 0.0f, 0.0f}));
        animatedHand = Hand();
    }

    Vec3 Hand() const { return forearm->TransformPoint({0.0f, -0.3f, 0.0f}); }
    /// Radians between the upper arm and the forearm, as they are drawn.
    float ElbowBend() const {
        const Vec3 upper = forearm->Position() - arm->Position();
        const Vec3 lower = Hand() - forearm->Position();
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives no
        // number.
        return std::acos(std::clamp(glm::dot(glm::normalize(upper), glm::normalize(lower)), -1.0f, 1.0f));
    }
    float Stray() const { return glm::distance(Hand(), animatedHand); }
    RigidBody& Body(int index) const { return ragdoll->Muscles()[index]->Body(); }

    GameObject& model;
    Transform* pelvis;
    Transform* arm;
    Transform* forearm;
    Ragdoll* ragdoll;
    Subscription animation;
    Vec3 pelvisPlace = PelvisPlace;
    float pelvisPitch = 0.0f;
    float swing = 0.0f;
    float elbow = 0.0f;
    Vec3 animatedHand{};
};

class RagdollTest : public testing::Test {
protected:
    void Run(float seconds) {
        // Rounds to whole frames, so that 0.1 s is 6 frames and 0.25 s is 15, whatever the
        // division leaves over.
        for (long frame = std::lround(seconds / Frame); frame > 0; --frame) {
            scene.Step(Frame);
        }
    }

    // A get-up whose first pose lies flat on the back or the front, as the side it is played for asks.
    BalanceBehaviour& AddGetUpLyingFlat() {
        // The callback calls Animate itself, so the bones lie in the first pose of the get-up as
        // soon as it returns and not one frame later.
        return ragdoll.AddBehaviour<BalanceBehaviour>([this](LyingSide side) {
            figure.pelvisPlace.y = 0.13f;
            figure.pelvisPitch = side == LyingSide::Supine ? -1.57f : 1.57f;
            figure.Animate();
            return 1.0f;
        });
    }

    Scene scene;
    // The order matters: the figure creates its objects in the scene, and the reference below is
    // taken from the figure.
    Figure figure{scene, Vec3{0.0f}};
    Ragdoll& ragdoll = *figure.ragdoll;
};

TEST_F(RagdollTest, KeepsUpWithAFastSwingAtAnyFrameRate) {
    for (const float frame : {1.0f / 144.0f, 1.0f / 60.0f, 1.0f / 25.0f, 0.3f}) {
        for (float time = 0.0f; time < 1.2f; time += frame) {
            // The swing goes from 0 to 1.4 radians and back every 0.4 s, so the slowest rate, at
            // 0.3 s a frame, leaps over most of a swing at once.
            figure.swing = 0.7f * (1.0f - std::cos(time * glm::two_pi<float>() / 0.4f));
            scene.Step(frame);
            ASSERT_LT(figure.Stray(), 0.01f) << frame << " at " << time;
        }
        // Puts the bodies back on a still pose, so that one frame rate does not start with the
        // motion left over from another.
        figure.swing = 0.0f;
        ragdoll.MoveToTargets();
    }
}

TEST_F(RagdollTest, StaysTrueToAClipThatBreaksItsLimitsAndPressesIntoTheFloor) {
    Run(0.1f);
    // The pelvis capsule has a radius of 0.12, so at this height it reaches 0.02 into the floor,
    // and the hanging arm reaches far deeper. The negative elbow bends against the forearm's
    // range, which starts at 0.
    figure.pelvisPlace.y = 0.1f;
    figure.elbow = -0.8f;
    for (int frame = 0; frame < 60; ++frame) {
        Run(Frame);
        ASSERT_LT(figure.Stray(), 0.005f) << frame;
    }
}

TEST_F(RagdollTest, RecoilsFromAHitThatSpreadsAndThenRecovers) {
    const Flinch& flinch = ragdoll.AddBehaviour<Flinch>();
    Run(0.1f);
    ragdoll.Hit({.muscleIndex = 2, .unPin = 1.0f, .force{0.0f, 0.0f, 4.0f}, .position = figure.Hand()});
    // The muscles are numbered 0 to 2, so index 3 names none. The count of 3 below comes from the
    // first hit alone as it spreads along the limb, and the second hit heard carries a quarter of
    // its force.
    ragdoll.Hit({.muscleIndex = 3});
    ASSERT_EQ(flinch.hits.size(), 3u);
    EXPECT_EQ(flinch.hits[1].force.z, 1.0f);
    Run(0.1f);
    EXPECT_GT(figure.Stray(), 0.1f);
    Run(0.8f);
    EXPECT_LT(figure.Stray(), 0.005f);
}

TEST_F(RagdollTest, FallsFromAnyModeRestsOnTheFloorAndRises) {
    for (const RagdollMode mode : {RagdollMode::Active, RagdollMode::Kinematic, RagdollMode::Disabled}) {
        ragdoll.SetMode(mode);
        // Leaves time for the change of mode to finish, as the kill below has to start from the
        // settled mode.
        Run(0.3f);
        EXPECT_FALSE(ragdoll.IsSwitchingMode());
        EXPECT_EQ(figure.Body(0).IsKinematic(), mode != RagdollMode::Active);

        ragdoll.Kill();
        EXPECT_TRUE(ragdoll.IsKilling());
        // Four seconds are allowed for the whole fall, after which dying must be over and the
        // bodies at rest.
        Run(4.0f);
        EXPECT_FALSE(ragdoll.IsKilling());
        EXPECT_TRUE(ragdoll.IsAtRest());
        EXPECT_LT(figure.pelvis->Position().y, 0.3f);
        for (const Muscle* muscle : ragdoll.Muscles()) {
            // Resting bodies may sink into the floor by less than a centimetre.
            EXPECT_GT(muscle->Body().WorldShape().Bottom(), -0.01f);
        }

        ragdoll.Resurrect();
        Run(1.2f);
        EXPECT_LT(figure.Stray(), 0.005f);
    }
}

// A knockout's fall is shaped by the clip that plays on: the dying elbow bends with it, as long as it holds.
TEST_F(RagdollTest, DyingMusclesReachForTheAnimationOnlyWhenAskedTo) {
    RagdollDefinition slowToGoLimp = Mannequin();
    for (MuscleDefinition& muscle : slowToGoLimp.muscles) {
        // With a second to go limp, the muscles still have strength when the elbows are measured
        // after 0.25 s.
        muscle.limpSeconds = 1.0f;
    }
    // Both stand 3 away from the fixture's own figure, on either side, so that no body falls on
    // another.
    Figure animated{scene, Vec3{3.0f, 0.0f, 0.0f}, slowToGoLimp};
    Figure held{scene, Vec3{-3.0f, 0.0f, 0.0f}, slowToGoLimp};
    Run(0.1f);
    animated.ragdoll->Kill(DyingPose::Animated);
    held.ragdoll->Kill(DyingPose::AsKilled);
    // The elbows bend after the kill. The figure killed with AsKilled therefore keeps the straight
    // arm it had at that moment, while the other follows the new bend.
    animated.elbow = held.elbow = 1.4f;
    Run(0.25f);
    EXPECT_GT(animated.ElbowBend(), 0.8f);
    EXPECT_LT(held.ElbowBend(), 0.3f);
}

TEST_F(RagdollTest, TravelsAndRescalesWithItsModelWhileDead) {
    ragdoll.Kill();
    Run(4.0f);
    const Vec3 lying = figure.pelvis->Position();
    figure.model.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    figure.model.GetTransform().SetLocalScale(Vec3{2.0f});
    Run(0.2f);
    // The model stood at the origin at scale 1, so its new place is 5 along x plus twice the old
    // offset. The pelvis radius doubles from 0.12 to 0.24 with it.
    EXPECT_LT(glm::distance(figure.pelvis->Position(), Vec3{5.0f, 0.0f, 0.0f} + 2.0f * lying), 0.005f);
    EXPECT_FLOAT_EQ(figure.Body(0).Shape().radius, 0.24f);
}

TEST_F(RagdollTest, GetsUpFromWhereItLiesWithoutAJump) {
    auto& balance = AddGetUpLyingFlat();
    const Flinch& flinch = ragdoll.AddBehaviour<Flinch>();
    Run(0.1f);
    ragdoll.Kill();
    // The push carries the body away from the model, which is what makes a jump possible when the
    // figure gets up.
    ragdoll.Push({.force{2.0f, 0.0f, 1.0f}, .position = PelvisPlace});
    Run(4.0f);
    Vec3 pelvis = figure.pelvis->Position();
    ASSERT_GT(pelvis.x, 0.5f);

    ragdoll.Resurrect();
    // Activating one behaviour turns the other off, as the check on flinch shows.
    balance.Activate();
    balance.SetState(BalanceState::GetUp);
    EXPECT_FALSE(flinch.IsEnabled());
    // The model has been moved to the pelvis, so the animation starts where the body lies.
    EXPECT_NEAR(figure.model.GetTransform().Position().x, pelvis.x, 0.01f);
    for (int frame = 0; frame < 63; ++frame) {
        Run(Frame);
        // The exchange hands over the place from the frame before and stores the present one, so
        // the limit of 0.05 holds for each single frame. The 63 frames make 1.05 s.
        ASSERT_LT(glm::distance(figure.pelvis->Position(), std::exchange(pelvis, figure.pelvis->Position())), 0.05f)
            << frame;
    }
    EXPECT_EQ(balance.State(), BalanceState::Puppet);
    EXPECT_LT(figure.Stray(), 0.01f);
}

TEST_F(RagdollTest, LaysTheGetUpOverLimbsThatLieCrookedToTheSpine) {
    auto& balance = AddGetUpLyingFlat();
    Run(0.1f);
    ragdoll.Kill();
    ragdoll.Push({.force{2.0f, 0.0f, 1.0f}, .position = PelvisPlace});
    Run(4.0f);
    // The arm is swung round a quarter turn on the canvas, about the pelvis, as a fall can leave it.
    const Vec3 pivot = figure.Body(0).Pose().position;
    const Quat quarter = glm::angleAxis(1.57f, WorldUp);
    for (int limb : {1, 2}) {
        const RigidPose lying = figure.Body(limb).Pose();
        // Place and rotation turn together about the pelvis, so arm and forearm still fit each
        // other while the pelvis stays as it was.
        figure.Body(limb).SetPose({pivot + quarter * (lying.position - pivot), quarter * lying.rotation});
    }

    ragdoll.Resurrect();
    balance.Activate();
    balance.SetState(BalanceState::GetUp);
    // The first pose lies along the arm, so that the muscles need not sweep it back round across the canvas.
    const auto flat = [](Vec3 point) { return Vec3{point.x, 0.0f, point.z}; };
    // Heights are left out, since the first pose has its own height above the floor and only its
    // direction across the floor is in question.
    EXPECT_LT(glm::distance(flat(figure.forearm->Position()), flat(figure.Body(2).Pose().position)), 0.1f);
    EXPECT_LT(glm::distance(flat(figure.pelvis->Position()), flat(figure.Body(0).Pose().position)), 0.01f);
}

TEST_F(RagdollTest, TouchesAnotherUnlessThePairIsIgnored) {
    // The two pelvis capsules have a radius of 0.12 each, so at a distance of 0.22 they overlap by
    // 0.02.
    Figure other{scene, {0.0f, 0.0f, 0.22f}};
    int touches = 0;
    const Subscription listening = figure.Body(0).Touched.Subscribe([&](const Contact& contact) {
        // Adds 1 for a contact with the other pelvis whose normal points almost straight along z,
        // the direction in which the two stand apart.
        touches += contact.other == other.Body(0).Collider() && contact.normal.z > 0.9f;
    });
    Run(0.2f);
    EXPECT_GT(touches, 0);

    // The pair is given in one order here and asked for in the other below, so the rule has to
    // hold both ways.
    ragdoll.World().IgnoreCollision(other.Body(0).Collider(), figure.Body(0).Collider(), true);
    EXPECT_TRUE(ragdoll.World().IsCollisionIgnored(figure.Body(0).Collider(), other.Body(0).Collider()));
    touches = 0;
    Run(0.2f);
    EXPECT_EQ(touches, 0);
    // With the pair ignored, nothing pushes the figure aside any more, and the hand is back on its
    // animation.
    EXPECT_LT(figure.Stray(), 0.002f);
}

} // namespace
} // namespace Kestrava::Engine
