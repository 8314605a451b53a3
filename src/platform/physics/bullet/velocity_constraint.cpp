/*
 * Turns wanted velocities into rows of a Bullet constraint. The Want methods append rows through
 * Add, which also enables the constraint, and Bullet then asks getInfo1 for their number and
 * getInfo2 for their contents. Rows pile up until Clear drops them and disables the constraint, so
 * an owner clears before it writes a new set.
 */
#include "platform/physics/bullet/velocity_constraint.h"

#include "platform/physics/bullet/bullet_world.h"

namespace Kestrava::Engine {
namespace {

constexpr std::array WorldAxes{WorldRight, WorldUp, WorldForward};

void Write(btScalar* destination, const Vec3& vector) {
    destination[0] = vector.x;
    destination[1] = vector.y;
    destination[2] = vector.z;
}

} // namespace

// Without a parent the second body is Bullet's fixed one, which makes the wanted velocities
// relative to the world. The destructor calls the world again, so the world must outlive the
// constraint.
VelocityConstraint::VelocityConstraint(BulletWorld& world, RigidBody& body, RigidBody* parent)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, body.Native(), parent != nullptr ? parent->Native() : getFixedBody()),
      _world(world) {
    Clear();
    _world.Add(*this);
}

VelocityConstraint::~VelocityConstraint() {
    _world.Remove(*this);
}

void VelocityConstraint::Clear() {
    _rowCount = 0;
    setEnabled(false);
}

void VelocityConstraint::WantVelocity(const Vec3& velocity, const Vec3& arm, const Vec3& parentArm,
                                      ImpulseRange impulse) {
    for (const Vec3& axis : WorldAxes) {
        // A point at arm r moves at v + w × r, whose part along the axis is v · axis + w · (r ×
        // axis); hence the cross products. The impulse range caps each axis by itself, not the
        // vector's length.
        Add({axis, glm::cross(arm, axis), glm::cross(parentArm, axis), glm::dot(velocity, axis), impulse});
    }
}

void VelocityConstraint::WantSpin(const Vec3& angularVelocity, ImpulseRange impulse) {
    for (const Vec3& axis : WorldAxes) {
        WantSpinAbout(axis, glm::dot(angularVelocity, axis), impulse);
    }
}

void VelocityConstraint::WantSpinAbout(const Vec3& axis, float speed, ImpulseRange impulse) {
    Add({Vec3{0.0f}, axis, axis, speed, impulse});
}

void VelocityConstraint::Add(const Row& row) {
    // A tenth row makes at() throw.
    _rows.at(_rowCount++) = row;
    setEnabled(true);
}

void VelocityConstraint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = _rowCount;
    info->nub = 0;
}

void VelocityConstraint::getInfo2(btConstraintInfo2* info) {
    for (int index = 0; index < _rowCount; ++index) {
        const Row& row = _rows[index];
        // Bullet interleaves the rows of its solver, so the values of one row lie rowskip scalars
        // after those of the row before.
        const int at = index * info->rowskip;
        Write(info->m_J1linearAxis + at, row.linear);
        Write(info->m_J1angularAxis + at, row.angular);
        // The parent's side is negated, so the row measures the body's velocity less the parent's.
        Write(info->m_J2linearAxis + at, -row.linear);
        Write(info->m_J2angularAxis + at, -row.parentAngular);
        info->m_constraintError[at] = row.speed;
        info->m_lowerLimit[at] = row.impulse.min;
        info->m_upperLimit[at] = row.impulse.max;
    }
}

} // namespace Kestrava::Engine
