#include "platform/animation/ik/footing.h"

#include "platform/animation/ik/two_bone_ik.h"
#include "platform/animation/rig/rotations.h"

#include <algorithm>
#include <cmath>

namespace Kestrava::Engine {
namespace {

constexpr float MaxHeelPitch = 62.0f;
/// The share of the most reach a heel can give that is met in full when easing into it.
constexpr float KneeShare = 0.5f;
constexpr float ToeLength = 0.08f;
/// Between these pitches the foot rolls over onto its instep, and the toes uncurl.
constexpr float SteepestStandingPitch = 85.0f;
constexpr float InstepPitch = 125.0f;

/// Degrees by which the heel is above the toes.
float PitchOf(const Quat& foot) {
    return Degrees(std::atan2(-(foot * WorldForward).y, (foot * WorldUp).y));
}

/// The reach asked of the heel: what is `needed` up to a share of the `most` the foot can give, then easing towards
/// `most`, so that the heel's pitch follows the hips smoothly towards its end.
float EasedGain(float needed, float most) {
    const float knee = KneeShare * most;
    const float room = most - knee;
    if (needed <= knee || room <= 0.0f) {
        return std::min(needed, most);
    }
    return knee + room * (1.0f - std::exp(-(needed - knee) / room));
}

} // namespace

JointFrame RaiseHeelIntoReach(const Skeleton& skeleton, const BodyPose& pose, Limb leg, const JointFrame& ankle,
                              float weight, bool eased) {
    constexpr int Halvings = 10;
    constexpr int NearestSearchSteps = 16;
    constexpr float ComfortableReach = 0.99f;
    const Vec3 toBall = skeleton.Offset(ToesOf(leg));
    const Vec3 hip = pose[BonesOf(leg).upper].position;
    const auto raised = [&](float degrees) {
        const Quat rotation = ankle.rotation * Pitch(degrees);
        return JointFrame{ankle.ToModel(toBall) - rotation * toBall, rotation};
    };
    const auto distance = [&](float degrees) { return glm::distance(raised(degrees).position, hip); };
    const float reach = ComfortableReach * ReachOf(skeleton, leg);
    const float flat = glm::distance(ankle.position, hip);
    if (flat <= reach) {
        return ankle;
    }
    float tooLow = 0.0f;
    float enough = std::clamp(MaxHeelPitch - PitchOf(ankle.rotation), 0.0f, MaxHeelPitch);
    float goal = reach;
    if (eased) {
        // The ankle swings on an arc about the ball, so past some pitch a higher heel carries it away from the hip
        // again. The raise is sought below that pitch, where each degree brings the ankle nearer.
        float before = 0.0f;
        for (int i = 0; i < NearestSearchSteps; ++i) {
            const float third = (enough - before) / 3.0f;
            const float low = before + third;
            const float high = enough - third;
            if (distance(low) < distance(high)) {
                enough = high;
            } else {
                before = low;
            }
        }
        enough = 0.5f * (before + enough);
        goal = flat - EasedGain(flat - reach, std::max(0.0f, flat - distance(enough)));
    }
    for (int i = 0; i < Halvings; ++i) {
        const float middle = 0.5f * (tooLow + enough);
        (distance(middle) <= goal ? enough : tooLow) = middle;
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
