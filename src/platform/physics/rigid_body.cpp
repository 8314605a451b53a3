/*
 * Wraps a Bullet capsule whose origin is the centre of mass, and converts between that frame and
 * the caller's own frame through `_massFrame`. Kinematic and sleeping states both end in
 * ApplyMassAndMotionType, which gives Bullet a mass of zero while either one holds. The
 * constructor sets mass and pose before the body joins the world, and the destructor takes it out
 * before the parts are freed.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/bullet/bullet_math.h"
#include "platform/physics/bullet/bullet_world.h"
#include "platform/physics/physics_world.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <utility>

namespace Kestrava::Engine {
namespace {

// Thin limbs between heavy ones make the solver ring; a generous inertia calms it.
constexpr float InertiaFactor = 3.0f;
// A floor for each axis, applied after the factor: a scaled inertia of 0.004 becomes 0.02.
constexpr float MinimumInertia = 0.02f;
constexpr float LinearDamping = 0.05f;
constexpr float AngularDamping = 0.6f;

std::unique_ptr<btCapsuleShape> MakeShape(const Capsule& capsule) {
    return std::make_unique<btCapsuleShape>(capsule.radius, glm::distance(capsule.from, capsule.to));
}

// Bullet's capsule runs along Y, so the frame turns Y onto the segment. Equal ends make a ball
// with no direction to normalise, so it keeps the default rotation.
RigidPose MassFrameOf(const Capsule& capsule) {
    return capsule.from == capsule.to ? RigidPose{capsule.from}
                                      : RigidPose{capsule.Centre(), FrameAlong(capsule.to - capsule.from)};
}

} // namespace

struct RigidBody::Parts {
    Parts(const Capsule& capsule, float mass) : shape(MakeShape(capsule)), body(mass, nullptr, shape.get()) {}

    // Declared before the body, which holds a raw pointer to it: the shape is built first and
    // destroyed last.
    std::unique_ptr<btCapsuleShape> shape;
    btRigidBody body;
};

RigidBody::RigidBody(PhysicsWorld& world, const Capsule& shape, float mass)
    : _world(world), _parts(std::make_unique<Parts>(shape, mass)), _id(world.Native().NextColliderId()), _shape(shape),
      _massFrame(MassFrameOf(shape)), _mass(mass) {
    // Bullet keeps this raw address, which stays right because a body can be neither copied nor
    // moved.
    Native().setUserPointer(this);
    Native().setDamping(LinearDamping, AngularDamping);
    // Bullet's own sleeping is off, so that rest is decided through Sleep and WakeUp.
    Native().setActivationState(DISABLE_DEACTIVATION);
    Native().setFlags(0); // No gyroscopic forces.
    ApplyMassAndMotionType();
    SetPose({});
    _world.Native().Add(*this);
}

RigidBody::~RigidBody() {
    _world.Native().Remove(*this);
}

btRigidBody& RigidBody::Native() const {
    return _parts->body;
}

// Undoes SetPose. With a capsule from (0,0,0) to (0,2,0), a pose at (5,0,0) puts Bullet's origin
// at (5,1,0), and the inverse mass frame brings it back to (5,0,0).
RigidPose RigidBody::Pose() const {
    return FromBullet(Native().getWorldTransform()) * _massFrame.Inverse();
}

void RigidBody::SetPose(const RigidPose& pose) {
    Native().setCenterOfMassTransform(ToBullet(pose * _massFrame));
}

Vec3 RigidBody::CentreOfMass() const {
    return FromBullet(Native().getCenterOfMassPosition());
}

Capsule RigidBody::WorldShape() const {
    const RigidPose pose = Pose();
    return {pose * _shape.from, pose * _shape.to, _shape.radius};
}

void RigidBody::Reshape(const Capsule& shape) {
    // Read before `_massFrame` changes, since Pose depends on it.
    const RigidPose pose = Pose();
    auto native = MakeShape(shape);
    // Bullet must point to the new shape before the next line frees the old one.
    Native().setCollisionShape(native.get());
    _parts->shape = std::move(native);
    _shape = shape;
    _massFrame = MassFrameOf(shape);
    ApplyMassAndMotionType();
    SetPose(pose);
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(Native().getLinearVelocity());
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    // Bullet counts a body of zero mass as static, so a velocity given to a kinematic or sleeping
    // body is dropped.
    if (!Native().isStaticObject()) {
        Native().setLinearVelocity(ToBullet(velocity));
    }
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(Native().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    if (!Native().isStaticObject()) {
        Native().setAngularVelocity(ToBullet(velocity));
    }
}

void RigidBody::AddVelocityChange(const Vec3& change, const Vec3& worldPoint) {
    // Must come first: an impulse does nothing to a body of zero mass. One that is also kinematic
    // stays unmoved even so.
    WakeUp();
    // Bullet divides the impulse by the mass again: a change of 2 m/s on 3 kg is an impulse of 6
    // and adds 2 m/s.
    Native().applyImpulse(ToBullet(change * _mass), ToBullet(worldPoint - CentreOfMass()));
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(_kinematic, kinematic) != kinematic) {
        ApplyMassAndMotionType();
    }
}

void RigidBody::Sleep() {
    if (!std::exchange(_asleep, true)) {
        ApplyMassAndMotionType();
    }
}

void RigidBody::WakeUp() {
    if (std::exchange(_asleep, false)) {
        ApplyMassAndMotionType();
    }
}

// To Bullet, a body without mass is one that nothing moves.
void RigidBody::ApplyMassAndMotionType() {
    btVector3 inertia{0.0f, 0.0f, 0.0f};
    const bool held = _kinematic || _asleep;
    if (held) {
        // The old motion is cleared, so that it does not come back when the body is released.
        Native().setLinearVelocity(inertia);
        Native().setAngularVelocity(inertia);
    } else {
        _parts->shape->calculateLocalInertia(_mass, inertia);
        inertia *= InertiaFactor;
        inertia.setMax({MinimumInertia, MinimumInertia, MinimumInertia});
    }
    // Either flag alone keeps the mass at zero, so waking a kinematic body does not set it free.
    Native().setMassProps(held ? 0.0f : _mass, inertia);
    // Brings the world-space inertia in line with the local one just set.
    Native().updateInertiaTensor();
}

} // namespace Kestrava::Engine
