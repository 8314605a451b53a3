/*
 * Turns a posed skeleton into a flat list of discs in screen pixels, tagged by body part. Bone
 * positions come from the animator, points are placed along the lines between pairs of bones, and
 * the camera projects each point. The tables Torso and Limbs decide which pairs are joined, and
 * the list holds the head first, then the torso, then the limbs.
 */
#include "playtest/body_on_screen.h"

#include "platform/scene/transform.h"

namespace Kestrava::Playtest {
namespace {

using namespace Engine;
using enum HumanBone;

/// Metres. The head reaches well above its bone, which sits at the base of the skull.
constexpr float HeadRadius = 0.13f;
constexpr float HeadCentreAboveBone = 0.11f;
constexpr float TorsoRadius = 0.09f;
constexpr float LimbRadius = 0.05f;
// No larger than the smallest radius, so neighbouring discs on a line overlap and leave no gap.
constexpr float DiscSpacing = 0.05f;

struct Bones {
    HumanBone from;
    HumanBone to;
};

/// The spine, and the outline from shoulder to shoulder to hip to hip.
constexpr Bones Torso[] = {{Hips, Chest},
                           {Chest, Neck},
                           {LeftUpperArm, RightUpperArm},
                           {LeftUpperLeg, RightUpperLeg},
                           {LeftUpperArm, LeftUpperLeg},
                           {RightUpperArm, RightUpperLeg}};
constexpr Bones Limbs[] = {{LeftUpperArm, LeftLowerArm}, {LeftLowerArm, LeftHand},       {RightUpperArm, RightLowerArm},
                           {RightLowerArm, RightHand},   {LeftUpperLeg, LeftLowerLeg},   {LeftLowerLeg, LeftFoot},
                           {LeftFoot, LeftToes},         {RightUpperLeg, RightLowerLeg}, {RightLowerLeg, RightFoot},
                           {RightFoot, RightToes}};

} // namespace

std::vector<BodyDisc> BodyOnScreen(const Animator& animator, const Camera& camera, Vec2 screenPixels) {
    // The result of Bone is dereferenced directly, so the rig must have every bone named in this
    // file.
    const auto at = [&](HumanBone bone) { return animator.Bone(bone)->Position(); };
    const auto onScreen = [&](Vec3 point) { return Vec2(camera.WorldToViewportPoint(point)) * screenPixels; };
    // One scale serves all discs, whatever their depth. It is the horizontal distance on screen
    // between the projected origin and WorldRight, so world right has to run to the right in the
    // picture.
    const float pixelsPerMetre = onScreen(WorldRight).x - onScreen({}).x;
    std::vector<BodyDisc> discs;
    const auto add = [&](BodyPart part, Vec3 centre, float radius) {
        discs.push_back({part, onScreen(centre), radius * pixelsPerMetre});
    };
    const auto string = [&](BodyPart part, Vec3 from, Vec3 to, float radius) {
        // Rounding up keeps the gaps at or below DiscSpacing: 0.23 m gives 5 steps, so 6 discs
        // 0.046 m apart. The minimum of 1 avoids dividing by zero when both bones coincide.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / DiscSpacing)));
        for (int step = 0; step <= steps; ++step)
            add(part, glm::mix(from, to, static_cast<float>(step) / steps), radius);
    };
    // The offset follows the line from neck to head, so the disc tilts with the head. The two
    // bones must not coincide, or there is no direction to normalize.
    add(BodyPart::Head, at(Head) + glm::normalize(at(Head) - at(Neck)) * HeadCentreAboveBone, HeadRadius);
    for (const Bones& bones : Torso)
        string(BodyPart::Torso, at(bones.from), at(bones.to), TorsoRadius);
    for (const Bones& bones : Limbs)
        string(BodyPart::Limb, at(bones.from), at(bones.to), LimbRadius);
    return discs;
}

} // namespace Kestrava::Playtest
