/*
 * Parses short clips from text, samples them at chosen times and checks the resulting poses in
 * model space. Each text is read together with the shared pose 'stand', so a key that names it and
 * then moves one part changes just that part. The last test feeds in faulty texts and checks the
 * file, line and wording of the error.
 */
#include "animation_fixture.h"
#include "base/errors.h"

namespace Kestrava::Engine {
namespace {

using enum HumanBone;

// One figure alone, so the places in these clips refer to its own body.
const ClipActors Actors = ClipActors::Alone(TestSkeleton());

TEST(Clip, MeetsItsPlacesWithJointsBentTheRightWay) {
    const auto clips = TestClips("clip A\n key 0 stand\n key 1 stand\n rightHand in Head 0.1 0 0.25");
    const BodyPose pose = clips.Get("A").Sample(1.0f, Actors);

    EXPECT_TRUE(IsAt(pose[LeftHand].position, {-0.2f, 1.2f, 0.3f}));
    EXPECT_TRUE(IsAt(pose[RightHand].position, pose[Head].position + Vec3(0.1f, 0.0f, 0.25f)));
    // The clip gives the ball of the foot just x and z; the height of 0.03 is that of the toes in
    // the test skeleton.
    EXPECT_TRUE(IsAt(pose[LeftToes].position, {-0.15f, 0.03f, 0.3f}));
    EXPECT_LT(pose[LeftLowerArm].position.y, pose[LeftHand].position.y);
    // The knee has to lie in front of the middle between hip and ankle, so that it bends forwards.
    EXPECT_GT(pose[RightLowerLeg].position.z, 0.5f * (pose[RightUpperLeg].position.z + pose[RightFoot].position.z));
}

TEST(Clip, KeepsAPlantedFootStillThroughAPivotALungeAndUntilItsStep) {
    const auto clips = TestClips(R"(
        clip A
          key 0 stand
          key 0.3 stand
            rightFoot rot 40 60 0
          key 0.6 stand
            hips at 0 0.88 0.2
          key 1 stand
            rightFoot ball 0.15 0.4)");
    // Sampling ends at 0.6 because the last key moves the ball to z 0.4, and from there on the
    // foot is meant to travel.
    for (float time = 0.0f; time <= 0.6f; time += 0.02f) {
        EXPECT_TRUE(IsAt(clips.Get("A").Sample(time, Actors)[RightToes].position, {0.15f, 0.03f, -0.1f})) << time;
    }
}

TEST(Clip, EasingShapesTheWayToAKey) {
    // Shares of the way after a quarter of the time. For 'stop', 3t² - 2t³ gives 0.156, and for
    // 'snap', t² gives 0.0625; 'burst' is already far ahead of 'linear'.
    const std::pair<std::string, float> cases[] = {
        {"stop", 0.156f}, {"snap", 0.0625f}, {"linear", 0.25f}, {"burst", 0.436f}};
    for (const auto& [easing, share] : cases) {
        const auto clips = TestClips("clip A\n key 0 stand\n key 1 " + easing + "\n hips at 1 0.88 0");
        EXPECT_NEAR(clips.Get("A").Sample(0.25f, Actors)[Hips].position.x, share, 0.001f) << easing;
    }
}

TEST(Clip, ABurstOutOfAHoldGathersSpeedOverAFewFrames) {
    const auto clips = TestClips("clip A\n key 0 stand\n key 0.2 stand\n key 0.35 burst\n hips at 0.5 0.88 0");
    const auto x = [&](int frame) { return clips.Get("A").Sample(0.2f + frame / 60.0f, Actors)[Hips].position.x; };
    float largestChange = 0.0f;
    for (int frame = 0; frame < 9; ++frame) {
        // This is the change of step between neighbouring frames. At frame 0 it reaches back into
        // the hold, where the start would show as a jerk: an ease of 1 - (1 - t)² over these nine
        // frames would set off with a step of 0.5 × (1 - (8/9)²), about 0.105, and break the limit
        // below.
        largestChange = std::max(largestChange, std::abs(x(frame + 1) - 2.0f * x(frame) + x(frame - 1)));
    }
    EXPECT_LT(largestChange, 0.06f);
    EXPECT_NEAR(x(9), 0.5f, 0.001f);
}

TEST(Clip, ALoopFlowsThroughItsSeam) {
    const auto clips = TestClips(R"(
        clip A loop
          key 0 stand
          key 0.25 stand shift 0.1 0 0
          key 0.75 stand shift -0.1 0 0
          key 1 stand)");
    const auto x = [&](float time) { return clips.Get("A").Sample(time, Actors)[Hips].position.x; };
    // The two times wrap to 0.01 and 0.99. Across the seam the hips go from -0.1 to 0.1 within 0.5
    // s, a speed of 0.4, which makes 0.008 in 0.02 s. A loop that halted at its ends would give
    // almost nothing.
    EXPECT_NEAR(x(2.01f) - x(1.99f), 0.008f, 0.001f);
}

TEST(Clip, AMirroredPoseIsTheMirrorImage) {
    const auto clips = TestClips(R"(
        pose lean from stand
          chest rot 20 30 10
          leftHand in Chest -0.1 0.2 0.3 elbow -1 -1 0 palm 40 wrist 20
        clip A
          key 0 lean
          key 1 lean mirror)");
    const BodyPose plain = clips.Get("A").Sample(0.0f, Actors);
    const BodyPose mirrored = clips.Get("A").Sample(1.0f, Actors);
    const Vec3 flip(-1, 1, 1);
    const Vec3 probe(0.1f, 0.2f, 0.3f);
    for (const HumanBone bone : AllHumanBones) {
        // Both the bone and the point on it are mirrored, so a wrong turn of a bone fails the test
        // as surely as a wrong place.
        EXPECT_TRUE(IsAt(mirrored[MirrorOf(bone)].ToModel(flip * probe), flip * plain[bone].ToModel(probe)))
            << NameOf(bone);
    }
}

TEST(Clip, MistakesNameTheirFileAndLine) {
    // Blank lines count, two keys at the same time are out of order, and a pose defined twice is
    // reported where it is met again, in the file read second.
    const std::pair<const char*, const char*> cases[] = {
        {"clip A\n key 0 nowhere", "test.clips:2: unknown pose 'nowhere'"},
        {"clip A\n key 0 stand\n\n hips at 0 x 0", "test.clips:4: 'x' is not a number"},
        {"clip A\n key 0 stand\n hips at 0 1e30 0", "test.clips:3: '1e30' is not a number from -1e6 to 1e6"},
        {"clip A\n key 0 stand\n leftHand in LeftFoot 0 0 0", "test.clips:3: 'in' takes a bone of the trunk"},
        {"clip A\n key 1 stand\n key 1 stand", "test.clips:1: the keys of clip 'A' are out of order"},
        {"pose p from p\nclip A\n key 1 p", "test.clips:1: pose 'p' is made from itself"},
        {"pose stand", "poses.clips:2: 'stand' is defined twice"},
        {"clip A\n key 1", "test.clips:1: clip 'A' needs a length"},
    };
    for (const auto& [text, message] : cases) {
        try {
            TestClips(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const FormatError& error) {
            // Only the start is compared, so a message may go on after the words listed here.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

} // namespace
} // namespace Kestrava::Engine
