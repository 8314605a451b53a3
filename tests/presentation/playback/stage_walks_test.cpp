#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"
#include "presentation/fighter/sparring.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/playback/stage/stage_walks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Varkos::Fighter {
namespace {

using enum FightSide;

/// The player on his mark and the opponent on his, as a fight leaves them.
class StageWalksTest : public testing::Test {
protected:
    StageWalksTest() {
        walks.Snap(player, Left);
        walks.Snap(opponent, Right);
        sparring.Step();
    }

    /// Runs a walk to its end, calling `watch` after every frame. Answers the seconds it took.
    template <class Watch>
    double Play(Routine walk, Watch watch) {
        const double start = scene.GetTime().Now();
        const RoutineHandle handle = sparring.Left().StartRoutine(std::move(walk));
        for (int frame = 0; frame < 600 && handle; ++frame) {
            sparring.Step();
            watch();
        }
        EXPECT_FALSE(handle) << "the walk did not end";
        return scene.GetTime().Now() - start;
    }

    Vec3 Toes(const GameObject& fighter, HumanBone bone) const {
        return fighter.GetComponentInChildren<Animator>()->Bone(bone)->Position();
    }

    Scene scene;
    Sparring sparring{scene};
    GameObject& player = sparring.Left().GetObject();
    GameObject& opponent = sparring.Right().GetObject();
    const StageWalks walks = StageWalks::Standard();
};

/// Watched frame by frame, the farthest that a flat foot of his slides along the canvas over one plant.
class FootSlides {
public:
    explicit FootSlides(const GameObject& fighter) : _animator(*fighter.GetComponentInChildren<Animator>()) {
        for (Foot& foot : _feet) {
            foot.flatHeight = ToesOf(foot).y;
            foot.last = ToesOf(foot);
        }
    }

    void Watch() {
        for (Foot& foot : _feet) {
            const Vec3 now = ToesOf(foot);
            const bool flat = now.y < foot.flatHeight + 0.01f;
            foot.slid = flat ? foot.slid + glm::length(Horizontal(now - foot.last)) : 0.0f;
            foot.last = now;
            _longest = std::max(_longest, foot.slid);
        }
    }

    float Longest() const { return _longest; }

private:
    struct Foot {
        HumanBone toes;
        float flatHeight = 0;
        Vec3 last{};
        float slid = 0;
    };

    Vec3 ToesOf(const Foot& foot) const { return _animator.Bone(foot.toes)->Position(); }

    const Animator& _animator;
    std::array<Foot, 2> _feet{Foot{HumanBone::LeftToes}, Foot{HumanBone::RightToes}};
    float _longest = 0;
};

std::pair<Vec3, Vec3> BoundsOf(const GameObject& fighter) {
    Vec3 low{1e9f}, high{-1e9f};
    for (const Renderer* renderer : fighter.GetComponentsInChildren<Renderer>()) {
        low = glm::min(low, renderer->WorldBounds().min);
        high = glm::max(high, renderer->WorldBounds().max);
    }
    return {low, high};
}

// A standing opponent walks the lane: he gets there within the second by his own pace, never snapped over the last
// of it, and goes by behind the player without the two bodies meeting.
TEST_F(StageWalksTest, AStandingOpponentWalksOffBehindThePlayerWithinTheSecond) {
    const Vec3 start = opponent.GetTransform().Position();
    Vec3 last = start;
    float longestStep = 0;
    bool met = false;
    const double seconds = Play(walks.MoveOutgoing(opponent, player, OutgoingGait::Walking), [&] {
        const Vec3 now = opponent.GetTransform().Position();
        longestStep = std::max(longestStep, glm::distance(now, last));
        last = now;
        // Once on his way along the lane, he is wholly behind the player wherever the two are level.
        const auto [low, high] = BoundsOf(opponent);
        const auto [stayerLow, stayerHigh] = BoundsOf(player);
        met |= now.x < start.x - 0.05f && low.x < stayerHigh.x && high.x > stayerLow.x && low.z < stayerHigh.z;
    });
    EXPECT_NEAR(seconds, 1.0, 2 * Sparring::FrameSeconds);
    EXPECT_NEAR(opponent.GetTransform().Position().x, start.x - walks.settings.offscreenDistance, 1e-4f);
    EXPECT_FALSE(met);
    // A last jump to the exit would be longer than any frame's walk.
    EXPECT_LT(longestStep, 0.1f);
    EXPECT_LT(glm::dot(opponent.GetTransform().Rotation() * WorldForward, WorldRight), -0.99f)
        << "he does not face his way out";
}

// A standing opponent turns to face his way out on the spot: a foot that stays on the canvas stays put, and one that
// must follow steps, rather than the two sliding round with him.
TEST_F(StageWalksTest, AStandingOpponentStepsRoundAsHeTurns) {
    sparring.Run(0.5); // Until he stands settled in his guard.
    FootSlides slides(opponent);
    bool turned = false;
    Play(walks.MoveOutgoing(opponent, player, OutgoingGait::Walking), [&] {
        // His way starts straight back, into the lane; once he faces it within some 30 degrees, he runs, and turns the
        // rest of the way as he goes.
        turned |= glm::dot(opponent.GetTransform().Rotation() * WorldForward, WorldForward) > 0.85f;
        if (!turned)
            slides.Watch();
    });
    // Sliding round with him, a foot goes some 50 cm; held, it gives a few centimetres as the turn begins.
    EXPECT_LT(slides.Longest(), 0.06f);
}

// A standing opponent has a second to be gone, which the walk covers only at twice its speed: he runs instead, and
// the run is played at about its own speed, so that his steps keep pace with the ground he covers.
TEST_F(StageWalksTest, AStandingOpponentRunsOffAtThePaceOfHisStrides) {
    using FighterAlignmentLocomotion::AlignmentMotion;
    const Animator& animator = *opponent.GetComponentInChildren<Animator>();
    const auto motion = [&] { return static_cast<AlignmentMotion>(animator.GetInteger("AlignmentMotion")); };
    bool ran = false;
    float fastest = 0;
    Play(walks.MoveOutgoing(opponent, player, OutgoingGait::Walking), [&] {
        if (motion() == AlignmentMotion::Idle)
            return;
        ran |= motion() == AlignmentMotion::RunForward;
        fastest = std::max(fastest, animator.GetFloat("AlignmentMotionSpeed"));
    });
    EXPECT_TRUE(ran);
    EXPECT_LT(fastest, 1.2f);
}

// A player who got up behind and to the side of his mark walks back to it: he sets off gently, and his feet step
// after his sideways drift. Set off at full pace with his feet to the clip's, they slide some 10 cm.
TEST_F(StageWalksTest, APlayerOffHisMarkWalksBackOnToItWithoutSlidingHisFeet) {
    player.GetTransform().SetPosition(walks.marks.left.position + Vec3{-0.9f, 0, 0.3f});
    sparring.Run(0.5);
    FootSlides slides(player);
    Play(walks.MoveToMarks({player, {}}), [&] { slides.Watch(); });
    EXPECT_EQ(player.GetTransform().Position(), walks.marks.left.position);
    EXPECT_LT(slides.Longest(), 0.03f);
}

// A fighter put into his stance as his walk to his mark begins, a few centimetres from where the fight left him,
// keeps his feet where they stood and steps them after it: snapped with the stance, both soles jump along the canvas.
TEST_F(StageWalksTest, AStancePutOnAsTheWalkBeginsStepsTheFeetAfterIt) {
    sparring.Run(0.5);
    const Vec3 shifted = walks.marks.left.position + Vec3{0.06f, 0, 0};
    FootSlides slides(player);
    Play(walks.MoveToMarks({player, {}}, [&] { player.GetTransform().SetPosition(shifted); }), [&] { slides.Watch(); });
    EXPECT_EQ(player.GetTransform().Position(), walks.marks.left.position);
    EXPECT_LT(slides.Longest(), 0.03f);
}

/// The fight camera as it frames the stage between fights: 2.2 m each side of the centre of the canvas.
void AddGameCamera(Scene& scene) {
    Transform& place = scene.CreateObject("Camera").GetTransform();
    place.SetRotation(FromEuler({15, 0, 0}));
    place.SetPosition(-place.Forward() * 8.0f);
    const PixelSize screen = scene.GetDisplay().size;
    place.GetObject().AddComponent<Camera>().orthographicSize =
        2.2f * static_cast<float>(screen.y) / static_cast<float>(screen.x);
}

/// How far a point on the canvas is from the octagon's fence, which stands 2.6 m from the centre on eight sides.
float FenceClearance(Vec3 point) {
    float clearance = 2.6f;
    for (int side = 0; side < 8; ++side) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(side) / 4;
        clearance = std::min(clearance, 2.6f - (point.x * std::sin(angle) + point.z * std::cos(angle)));
    }
    return clearance;
}

// A knocked-out opponent, as he fell, is carried off behind the winner within the second. However wide he lies, his
// limbs go by the winner's feet and keep off the fence wherever the picture shows them, and nothing of him jumps or
// jolts round a bend of his way. Each knockout leaves him lying his own way: flat on his back from a chin shot, folded
// over a body shot, his leg taken by a kick.
TEST_F(StageWalksTest, AKnockedOutOpponentIsCarriedOffBehindThePlayerAndOffTheFence) {
    using enum Core::FighterSize;
    constexpr int Cross = 10, ShovelHook = 13, MidKick = 14, BodyCross = 16, LowShinKick = 9, Uppercut = 3,
                  BodyJab = 17, LiverHook = 18;
    struct Knockout {
        int strike;
        SparringSizes sizes;
    };
    const Knockout knockouts[] = {
        {Cross, {Normal, Normal}},   {Cross, {Brute, Brute}},         {ShovelHook, {Normal, Normal}},
        {MidKick, {Normal, Normal}}, {MidKick, {Brute, Brute}},       {BodyCross, {Normal, Normal}},
        {BodyCross, {Brute, Brute}}, {LowShinKick, {Normal, Normal}}, {Uppercut, {Normal, Normal}},
        {BodyJab, {Normal, Normal}}, {LiverHook, {Normal, Normal}},
    };
    for (const auto [strike, sizes] : knockouts) {
        SCOPED_TRACE(testing::Message() << "strike " << strike << ", sizes " << static_cast<int>(sizes.left) << ","
                                        << static_cast<int>(sizes.right));
        Scene sized;
        const Sparring pair{sized, sizes};
        AddGameCamera(sized);
        GameObject& winner = pair.Left().GetObject();
        GameObject& loser = pair.Right().GetObject();
        pair.Left().PlayAttackByArrayIndex(strike, AttackOutcome::Knockout);
        for (int frame = 0; frame < 900 && !pair.Right().Parts().puppet->IsAtRest(); ++frame)
            pair.Step();
        ASSERT_TRUE(pair.Right().Parts().puppet->IsAtRest());
        walks.Snap(winner, Left);
        pair.Step();

        const Animator& body = *loser.GetComponentInChildren<Animator>();
        const auto [stayerLow, stayerHigh] = BoundsOf(winner);
        std::array<Vec3, HumanBoneCount> last{};
        for (const HumanBone bone : AllHumanBones)
            last[static_cast<std::size_t>(bone)] = body.Bone(bone)->Position();
        std::array<Vec3, HumanBoneCount> beforeLast = last;
        float nearestFence = 1e9f;
        float longestStep = 0;
        float hardestJolt = 0;
        bool met = false;
        const double start = sized.GetTime().Now();
        const RoutineHandle walk = pair.Left().StartRoutine(walks.MoveOutgoing(loser, winner, OutgoingGait::Carried));
        for (int frame = 0; frame < 120 && walk; ++frame) {
            pair.Step();
            for (const HumanBone bone : AllHumanBones) {
                const Vec3 at = body.Bone(bone)->Position();
                const auto index = static_cast<std::size_t>(bone);
                // Where his last two frames would carry him: a bone far from it jolted.
                if (frame > 0 && std::abs(at.x) < 2.2f)
                    hardestJolt = std::max(hardestJolt, glm::distance(at, 2.0f * last[index] - beforeLast[index]));
                beforeLast[index] = last[index];
                longestStep = std::max(longestStep, glm::distance(at, std::exchange(last[index], at)));
                if (std::abs(at.x) < 2.2f)
                    nearestFence = std::min(nearestFence, FenceClearance(at));
                met |= at.x > stayerLow.x && at.x < stayerHigh.x && at.z > stayerLow.z && at.z < stayerHigh.z;
            }
        }
        ASSERT_FALSE(walk);
        EXPECT_NEAR(sized.GetTime().Now() - start, 1.0, 3 * Sparring::FrameSeconds);
        EXPECT_FALSE(met) << "he went through the winner";
        EXPECT_GT(nearestFence, 0.1f) << "he reached the fence";
        // He goes some 5 m in the second; a bone that jumped would go twice its frame's share.
        EXPECT_LT(longestStep, 0.22f);
        EXPECT_LT(hardestJolt, 0.06f) << "his way turned too sharply for his pace";
    }
}

// The new opponent comes in from off the picture and stops with his feet about where his guard has them. The walk's
// stance is a few centimetres off the guard's, which the fade makes up; a walk that stopped mid-stride would slide
// the foot that stands 20 cm.
TEST_F(StageWalksTest, TheIncomingOpponentStopsOnHisFeet) {
    for (const Core::FighterSize size : {Core::FighterSize::Normal, Core::FighterSize::Brute}) {
        Scene sized;
        const Sparring pair{sized, {.right = size}};
        GameObject& incoming = pair.Right().GetObject();
        walks.PlaceAtEntry(incoming);
        pair.Step();
        const RoutineHandle walk = pair.Left().StartRoutine(walks.MoveToMarks({pair.Left().GetObject(), incoming}));
        for (int frame = 0; frame < 300 && walk; ++frame)
            pair.Step();
        ASSERT_FALSE(walk);
        const Vec3 arrived = Toes(incoming, HumanBone::RightToes);
        pair.Run(0.5);
        EXPECT_LT(glm::distance(Horizontal(Toes(incoming, HumanBone::RightToes)), Horizontal(arrived)), 0.08f)
            << "size " << static_cast<int>(size);
    }
}

} // namespace
} // namespace Varkos::Fighter
