#include "platform/animation/ik/footing.h"

#include "platform/animation/ik/two_bone_ik.h"
#include "platform/animation/rig/rotations.h"

#include <algorithm>
#include <cmath>

namespace Kestrava::Engine {
namespace {

constexpr float MaxHeelPitch = 62.0f;
constexpr float ToeLength = 0.08f;
/// Between these pitches the foot rolls over onto its instep, and the toes uncurl.
constexpr float SteepestStandingPitch = 85.0f;
constexpr float InstepPitch = 125.0f;

/// Degrees by which the heel is above the toes.
float PitchOf(const Quat& foot) {
    return Degrees(std::atan2(-(foot * WorldForward).y, (foot * WorldUp).y));
}

} // namespace

JointFrame RaiseHeelIntoReach(const Skeleton& skeleton, const BodyPose& pose, Limb leg, const JointFrame& ankle,
                              float weight) {
    constexpr int Halvings = 10;
    constexpr float ComfortableReach = 0.99f;
    const Vec3 toBall = skeleton.Offset(ToesOf(leg));
    const Vec3 hip = pose[BonesOf(leg).upper].position;
    const auto raised = [&](float degrees) {
        const Quat rotation = ankle.rotation * Pitch(degrees);
        return JointFrame{ankle.ToModel(toBall) - rotation * toBall, rotation};
    };
    const float reach = ComfortableReach * ReachOf(skeleton, leg);
    if (glm::distance(ankle.position, hip) <= reach) {
        return ankle;
    }
    float tooLow = 0.0f;
    float enough = std::clamp(MaxHeelPitch - PitchOf(ankle.rotation), 0.0f, MaxHeelPitch);
    for (int i = 0; i < Halvings; ++i) {
        const float middle = 0.5f * (tooLow + enough);
        (glm::distance(raised(middle).position, hip) <= reach ? enough : tooLow) = middle;
    }
    return raised(weight * enough);
}

void SettleToes(const Skeleton& skeleton, BodyPose& pose, Limb leg) {
    const JointFrame& foot = pose[BonesOf(leg).end];
    const HumanBone toes = ToesOf(leg);
    const float clearance = foot.ToModel(skeleton.Offset(toes)).y - skeleton.rest[toes].y;
    const float freePitch = Degrees(std::asin(std::clamp(clearance / ToeLength, 0.0f, 1.0f)));
    const float pitch = PitchOf(foot.rotation);
    const float standing = 1.0f - glm::smoothstep(SteepestStandingPitch, InstepPitch, pitch);
    pose.Attach(skeleton, toes, foot.rotation * Pitch(-standing * std::max(0.0f, pitch - freePitch)));
}

} // namespace Kestrava::Engine
