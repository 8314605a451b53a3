#pragma once

#include "platform/physics/rigid_body.h"

namespace Kestrava::Engine {

class Transform;

/// How strongly a body follows its animation. 1 is normal; more is stiffer.
struct MuscleProperties {
    float pinWeight = 1.0f;    ///< Pulls the body to its animated place in the world.
    float muscleWeight = 1.0f; ///< Turns its joint to the animated angle.
    float muscleDamper = 1.0f; ///< The joint's resistance to turning when it is slack.
};

/// Factors on the properties, for behaviours that weaken a muscle for a while.
struct MuscleMultipliers {
    float pinWeight = 1.0f;
    float muscleWeight = 1.0f;
    float mappingWeight = 1.0f; ///< How much of the body's departure from the animation its bone shows.
};

/// One body of a ragdoll, with the bone that it follows and poses. The body's own frame is the bone's.
class Muscle {
public:
    Muscle(PhysicsWorld& world, int index, Transform& bone, const Capsule& shape, float mass)
        : _index(index), _bone(bone), _body(world, shape, mass) {}

    int Index() const { return _index; }
    Transform& Bone() const { return _bone; }
    RigidBody& Body() { return _body; }
    const RigidBody& Body() const { return _body; }

    /// The body's capsule where its bone is drawn, which is a little ahead of where the simulation has it.
    Capsule DrawnShape() const;

    MuscleProperties properties;
    MuscleMultipliers multipliers;

    /// The motion of the animated bone, which the body starts with when it stops being kinematic.
    Vec3 mappedVelocity{};
    Vec3 mappedAngularVelocity{};

private:
    int _index;
    Transform& _bone;
    RigidBody _body;
};

} // namespace Kestrava::Engine
