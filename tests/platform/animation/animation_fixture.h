/*
 * Gives the animation tests one small body, one standing pose and one way to compare places, so
 * that their expected numbers rest on the same measures.
 */
#pragma once

#include "platform/animation/clip/clip_library.h"

#include <gtest/gtest.h>

namespace Kestrava::Engine {

inline Skeleton TestSkeleton() {
    using enum HumanBone;
    const std::pair<HumanBone, Vec3> rightHalf[] = {
        {Hips, {0, 0.96f, 0}},
        {Spine, {0, 1.07f, 0}},
        {Chest, {0, 1.22f, 0}},
        {Neck, {0, 1.48f, 0}},
        {Head, {0, 1.57f, 0}},
        {RightUpperArm, {0.23f, 1.41f, 0}},
        {RightLowerArm, {0.44f, 1.22f, 0}},
        {RightHand, {0.63f, 1.05f, 0}},
        {RightUpperLeg, {0.1f, 0.92f, 0}},
        {RightLowerLeg, {0.15f, 0.51f, 0}},
        {RightFoot, {0.2f, 0.09f, 0}},
        {RightToes, {0.2f, 0.03f, 0.13f}},
    };
    Skeleton skeleton;
    for (const auto& [bone, place] : rightHalf) {
        // Mirroring turns the right hand's x of 0.63 into -0.63 for the left. The mirrored place
        // is written first, so for a bone that is its own mirror the given place is the one that
        // stays.
        skeleton.rest[MirrorOf(bone)] = place * Vec3(-1, 1, 1);
        skeleton.rest[bone] = place;
    }
    return skeleton;
}

/// The given clips, which may use the pose `stand`.
inline ClipLibrary TestClips(std::string text) {
    return ClipLibrary({{"test.clips", std::move(text)}, {"poses.clips", R"(
        pose stand
          hips at 0 0.88 0 rot 0 0 0
          leftHand at -0.2 1.2 0.3 elbow 0 -1 0
          rightHand at 0.2 1.2 0.3 elbow 0 -1 0 palm 60
          leftFoot ball -0.15 0.3 rot 0 0 0
          rightFoot ball 0.15 -0.1 rot 0 0 0)"}});
}

inline testing::AssertionResult IsAt(const Vec3& actual, const Vec3& expected, float tolerance = 0.002f) {
    if (glm::distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is at " << actual.x << " " << actual.y << " " << actual.z;
}

} // namespace Kestrava::Engine
