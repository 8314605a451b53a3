#pragma once

#include "platform/scene/math.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>

namespace Kestrava::Engine {

class BulletWorld;
class RigidBody;

/// The impulses, N·s or N·m·s, that a row may spend in one substep.
struct ImpulseRange {
    float min = -BT_LARGE_FLOAT;
    float max = BT_LARGE_FLOAT;

    static ImpulseRange UpTo(float impulse) { return {-impulse, impulse}; }
};

/// Asks the solver for velocities of a body, relative to a parent body or to the world, with capped force.
/// Its owner writes the rows afresh before every substep.
class VelocityConstraint : private btTypedConstraint {
public:
    VelocityConstraint(BulletWorld& world, RigidBody& body, RigidBody* parent);
    ~VelocityConstraint() override;

    void Clear();

    /// The velocity of the point at `arm` from the body's centre, less that of the point at `parentArm`.
    void WantVelocity(const Vec3& velocity, const Vec3& arm, const Vec3& parentArm, ImpulseRange impulse);
    void WantSpin(const Vec3& angularVelocity, ImpulseRange impulse);
    void WantSpinAbout(const Vec3& axis, float speed, ImpulseRange impulse);

private:
    struct Row {
        Vec3 linear;
        Vec3 angular;
        Vec3 parentAngular;
        float speed;
        ImpulseRange impulse;
    };

    /// A point, a spin and a limit about each axis.
    static constexpr int MaxRows = 9;

    void Add(const Row& row);
    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0.0f; }

    BulletWorld& _world;
    std::array<Row, MaxRows> _rows{};
    int _rowCount = 0;
};

} // namespace Kestrava::Engine
