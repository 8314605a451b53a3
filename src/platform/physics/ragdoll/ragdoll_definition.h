#pragma once

#include "platform/physics/capsule.h"

#include <string>
#include <vector>

namespace Kestrava::Engine {

/// How far a joint turns from the rest pose. The clips always win: the range widens to hold the animated pose.
struct JointRange {
    Vec3 along{0.0f, 1.0f, 0.0f}; ///< The direction of the limb in the bone's space, which is the joint's Y axis.
    Vec3 min{};                   ///< Degrees about the joint's X, Y (twist) and Z axes.
    Vec3 max{};
};

/// One body of a ragdoll, and the joint that hangs it from the nearest body above its bone. At scale 1.
struct MuscleDefinition {
    std::string bone;
    Capsule shape;       ///< In the bone's space.
    float mass = 1.0f;   ///< Kg.
    float torque = 0.0f; ///< The most that the joint exerts at muscle weight 1, N·m.
    JointRange range;
    float limpSeconds = 0.3f; ///< How long the muscle takes to give way after a kill.
    float hitShare = 0.0f;    ///< How much of a hit crosses the joint, in either direction. 0..1.
    /// A leg's: it holds the floor, so a hit that reaches it from another body pushes it but does not loosen it.
    bool footing = false;
};

/// For a skeleton whose bones all have the model's axes in the rest pose.
struct RagdollDefinition {
    std::vector<MuscleDefinition> muscles; ///< The pelvis first, and parents before their children.
    std::vector<std::string> looseBones;   ///< Too small for a body, such as toes: they relax when it is dead.
    float killSeconds = 0.8f;              ///< How long it counts as being killed.
    float reviveSeconds = 0.5f;            ///< How long its strength takes to return.
};

} // namespace Kestrava::Engine
