#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Kestrava::Engine {

/// The joints of a humanoid. A parent always comes before its children.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
};

enum class Limb { LeftArm, RightArm, LeftLeg, RightLeg };

inline constexpr std::size_t HumanBoneCount = 19;
inline constexpr std::array AllLimbs{Limb::LeftArm, Limb::RightArm, Limb::LeftLeg, Limb::RightLeg};
inline constexpr auto AllHumanBones = [] {
    std::array<HumanBone, HumanBoneCount> bones{};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i] = static_cast<HumanBone>(i);
    }
    return bones;
}();

/// One value for each member of an enumeration.
template <typename Key, typename Value, std::size_t Count>
struct KeyedArray {
    std::array<Value, Count> values{};

    Value& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
    const Value& operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }
};

template <typename Value>
using PerBone = KeyedArray<HumanBone, Value, HumanBoneCount>;
template <typename Value>
using PerLimb = KeyedArray<Limb, Value, AllLimbs.size()>;

/// Shoulder, elbow and wrist, or hip, knee and ankle.
struct LimbBones {
    HumanBone upper;
    HumanBone middle;
    HumanBone end;
};

std::string_view NameOf(HumanBone bone);
std::optional<HumanBone> FindHumanBone(std::string_view name);

/// None for the hips.
std::optional<HumanBone> ParentOf(HumanBone bone);

/// The twin on the other side of the body; a bone of the trunk is its own.
HumanBone MirrorOf(HumanBone bone);
Limb MirrorOf(Limb limb);

LimbBones BonesOf(Limb limb);
HumanBone ToesOf(Limb leg);

constexpr bool IsArm(Limb limb) {
    return limb == Limb::LeftArm || limb == Limb::RightArm;
}

constexpr bool IsLeft(Limb limb) {
    return limb == Limb::LeftArm || limb == Limb::LeftLeg;
}

} // namespace Kestrava::Engine
