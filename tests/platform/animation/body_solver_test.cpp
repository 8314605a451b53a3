#include "animation_fixture.h"
#include "platform/animation/ik/body_solver.h"
#include "platform/animation/ik/two_bone_ik.h"

#include <vector>

namespace Kestrava::Engine {
namespace {

using enum HumanBone;

/// The worst change of a point's step from one sample to the next, as a share of the goal's own step: a body that
/// sets off at once after the goal changes its step by as much as the goal moves.
float WorstChangeOfStep(const std::vector<Vec3>& places, float goalStep) {
    float worst = 0.0f;
    for (std::size_t i = 2; i < places.size(); ++i) {
        const Vec3 change = (places[i] - places[i - 1]) - (places[i - 1] - places[i - 2]);
        worst = std::max(worst, glm::length(change) / goalStep);
    }
    return worst;
}

/// Where the hips go as a foot's goal sweeps out past the leg's reach.
std::vector<Vec3> HipsAfterASweepingFoot(float softness, float step) {
    const Skeleton skeleton = TestSkeleton();
    const Vec3 root = BodyPose::AtRest(skeleton)[RightUpperLeg].position;
    const Vec3 way = glm::normalize(Vec3{0.0f, 0.2f, 1.0f});
    const float reach = ReachOf(skeleton, Limb::RightLeg);
    std::vector<Vec3> hips;
    for (float distance = 0.7f * reach; distance < 1.3f * reach; distance += step) {
        BodySolver solver{.maxReachAssist = 0.45f};
        solver.limbs[Limb::RightLeg].end = {root + distance * way, 1.0f};
        solver.limbs[Limb::RightLeg].trunkGiveSoftness = softness;
        BodyPose pose = BodyPose::AtRest(skeleton);
        solver.Run(skeleton, pose);
        hips.push_back(pose[Hips].position);
    }
    return hips;
}

// A kick that passes out of reach carries the trunk after it. Were the trunk to set off at the speed of the foot as it
// passed that point, the whole body would jerk, and with it the standing foot; a goal that holds still needs none of
// this, and the trunk follows it exactly.
TEST(BodySolver, TheTrunkSetsOffGraduallyAfterAGoalThatSweepsOutOfReach) {
    constexpr float Step = 0.005f;
    const std::vector<Vec3> soft = HipsAfterASweepingFoot(0.05f, Step);
    const std::vector<Vec3> hard = HipsAfterASweepingFoot(0.0f, Step);
    EXPECT_LT(WorstChangeOfStep(soft, Step), 0.2f);
    EXPECT_GT(WorstChangeOfStep(hard, Step), 0.8f);
    // Well past the softened corner, both carry the trunk as far.
    EXPECT_TRUE(IsAt(soft.back(), hard.back(), 1e-4f));
    EXPECT_GT(glm::distance(soft.back(), soft.front()), 0.05f);
}

} // namespace
} // namespace Kestrava::Engine
