#pragma once

#include "platform/animation/rig/body_pose.h"

#include <string>

namespace Kestrava::Engine {

/// What a point or a direction of a key pose is measured from.
enum class Anchor {
    Model,
    OwnBone,
    PartnerBone,
    FootBall, ///< A point is that of the ball of the foot; a direction turns with the foot.
};

/// A point or a direction that travels with its anchor.
struct Place {
    Vec3 value{0.0f};
    Anchor anchor = Anchor::Model;
    HumanBone bone = HumanBone::Hips; ///< For the two bone anchors.
    float overhang = 0.0f;            ///< Hands: the place is that of a point this far past the wrist.
};

/// An arm or a leg in a key pose. Angles are in degrees.
struct LimbKey {
    std::optional<Place> end;     ///< The wrist or ankle.
    std::optional<Place> bend;    ///< The way the elbow or knee points.
    std::optional<float> twist;   ///< Arms: turns the palm down.
    std::optional<float> flex;    ///< Bends the wrist towards the palm, or points a hanging foot.
    std::optional<Quat> rotation; ///< Legs: the foot in model space.
    std::optional<float> hanging; ///< Legs: 0 takes `rotation`, 1 hangs the foot from the shin.

    bool IsEmpty() const { return !end && !bend && !twist && !flex && !rotation && !hanging; }
};

/// A pose as an animator gives it: places in model space, any of which may be left to the neighbouring keys.
struct KeyPose {
    std::optional<Vec3> root;
    std::optional<Vec3> fit; ///< How far the body moves for each unit by which the partner's size exceeds its own.
    std::optional<Vec3> hipsPlace;
    std::optional<Quat> hips;
    std::optional<Quat> chest;
    std::optional<Quat> head;
    PerLimb<LimbKey> limbs;

    /// Takes over whatever the other pose sets.
    void Override(const KeyPose& other);

    void Mirror();
    void Turn(const Quat& turn);
    void Shift(const Vec3& offset);
};

/// How a key is reached from the one before.
enum class Easing {
    Flow,   ///< Passes through without a change of pace.
    Stop,   ///< Comes to rest.
    Snap,   ///< Accelerates all the way and stops dead.
    Burst,  ///< Sets off at full speed and slows down.
    Linear, ///< Keeps one speed.
};

struct ClipKey {
    float seconds = 0.0f;
    KeyPose pose;
    Easing easing = Easing::Flow;
    std::string mark; ///< Names the moment; may be empty.
};

} // namespace Kestrava::Engine
