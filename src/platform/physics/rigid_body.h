#pragma once

#include "base/event.h"
#include "platform/physics/capsule.h"
#include "platform/physics/rigid_pose.h"

#include <cstdint>
#include <memory>

class btRigidBody;

namespace Kestrava::Engine {

class PhysicsWorld;
class RigidBody;

/// Names one body's collider. Never reused, so it stays safe to hold after the body has gone.
enum class ColliderId : std::uint32_t { None = 0 };

/// A point at which two bodies touch. World space.
struct Contact {
    Vec3 point{};
    Vec3 normal{}; ///< Unit length, from the body that reports it toward the other.
    ColliderId other = ColliderId::None;
};

/// What a body collides with. Two bodies touch only when both agree.
struct CollisionRules {
    const void* family = nullptr; ///< Bodies of one family pass through each other.
    bool withFloor = true;
    bool withBodies = true;
};

/// A solid capsule that the physics world moves. It is its own collider.
class RigidBody {
public:
    /// The capsule is given in the body's own frame, and its centre is the centre of mass.
    RigidBody(PhysicsWorld& world, const Capsule& shape, float mass);
    ~RigidBody();

    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    ColliderId Collider() const { return _id; }
    float Mass() const { return _mass; }

    /// The body's own frame in world space.
    RigidPose Pose() const;
    void SetPose(const RigidPose& pose);
    Vec3 CentreOfMass() const;
    const Capsule& Shape() const { return _shape; }
    Capsule WorldShape() const;

    /// Replaces the capsule, and leaves the body's frame where it is.
    void Reshape(const Capsule& shape);

    Vec3 Velocity() const; ///< Of the centre of mass, m/s.
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const; ///< Rad/s.
    void SetAngularVelocity(const Vec3& velocity);

    /// Changes the body's velocity by `change`, whatever its mass; off centre it spins the body too.
    void AddVelocityChange(const Vec3& change, const Vec3& worldPoint);

    /// A kinematic body goes only where it is put, and pushes other bodies aside.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    /// A sleeping body keeps its place and touches nothing until it is woken.
    bool IsAsleep() const { return _asleep; }
    void Sleep();
    void WakeUp();

    float maxDepenetrationVelocity = 2.0f; ///< The fastest it is pushed out of an overlap, m/s.
    float friction = 0.6f;
    CollisionRules collisions;

    /// Raised after each physics step for every other body that it touches.
    Event<const Contact&> Touched;

    /// For this module's own constraints.
    btRigidBody& Native() const;

private:
    struct Parts;

    void ApplyMassAndMotionType();

    PhysicsWorld& _world;
    std::unique_ptr<Parts> _parts;
    ColliderId _id;
    Capsule _shape;
    RigidPose _massFrame; ///< The centre of mass, Y along the capsule, in the body's own frame.
    float _mass;
    bool _kinematic = false;
    bool _asleep = false;
};

} // namespace Kestrava::Engine
