/*
 * Steps rigid bodies in a Bullet world and tells them what they touched. One rule, MayTouch, is
 * asked when the dispatcher considers a pair, again just before solving, and once more when
 * contacts are reported, so a changed rule also reaches contacts that Bullet already holds. Bodies
 * are borrowed, not owned: the native object's user pointer leads back to its RigidBody, and the
 * floor has none. ReportContacts reads what the last Advance left behind, so it belongs after it.
 */
#include "platform/physics/bullet/bullet_world.h"

#include "platform/physics/bullet/bullet_math.h"
#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Kestrava::Engine {
namespace {

constexpr int SolverIterations = 20;
constexpr float SolvedResidual = 1e-6f;    ///< (m/s)²; lets the solver stop early on bodies that simply follow.
constexpr float TouchingDistance = 0.002f; ///< Bullet also keeps contacts that are merely about to happen.

/// None for the floor.
RigidBody* BodyOf(const btCollisionObject& object) {
    return static_cast<RigidBody*>(object.getUserPointer());
}

bool Moves(const RigidBody& body) {
    return !body.IsKinematic() && !body.IsAsleep();
}

std::uint64_t PairKey(ColliderId first, ColliderId second) {
    const auto [low, high] = std::minmax(first, second);
    // The smaller id fills the upper half, so the order of the arguments does not matter: 5 and 2,
    // or 2 and 5, give 2 << 32 | 5.
    return static_cast<std::uint64_t>(low) << 32 | static_cast<std::uint64_t>(high);
}

class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const BulletWorld& rules)
        : btCollisionDispatcher(&configuration), _rules(rules) {
        // A fixed 2 cm look-ahead catches a falling limb before it is in the floor.
        setDispatcherFlags(getDispatcherFlags() & ~CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    }

    // Replaces Bullet's own test altogether, so its activation states have no say in which pairs
    // collide.
    bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override {
        return _rules.MayTouch(*first, *second);
    }

private:
    const BulletWorld& _rules;
};

class Dynamics : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Bullet calls this after finding contacts and before solving them, so what is changed here
    // counts in the same step.
    void solveConstraints(btContactSolverInfo& info) override {
        for (int index = 0; index < getDispatcher()->getNumManifolds(); ++index) {
            PrepareContacts(*getDispatcher()->getManifoldByIndexInternal(index), info);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

private:
    void PrepareContacts(btPersistentManifold& manifold, const btContactSolverInfo& info) {
        // Contacts outlive the rule that allowed them.
        if (!getDispatcher()->needsCollision(manifold.getBody0(), manifold.getBody1())) {
            manifold.clearManifold();
            return;
        }
        float friction = 1.0f;
        float depenetration = BT_LARGE_FLOAT;
        for (const RigidBody* body : {BodyOf(*manifold.getBody0()), BodyOf(*manifold.getBody1())}) {
            if (body != nullptr) {
                // The lower friction wins, where Bullet would multiply: 0.8 on 0.5 gives 0.5. The
                // floor adds no value of its own, and the result is at most 1.
                friction = std::min(friction, body->friction);
                depenetration = std::min(depenetration, body->maxDepenetrationVelocity);
            }
        }
        // The solver undoes a fixed share of the overlap, so understating the overlap limits the speed.
        const float deepest = depenetration * info.m_timeStep / info.m_erp2;
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            btManifoldPoint& point = manifold.getContactPoint(index);
            point.m_combinedFriction = friction;
            // Overlap is a negative distance, so the larger value is the shallower one. Contacts
            // that are still apart keep their distance.
            point.setDistance(std::max(point.getDistance(), -deepest));
        }
    }
};

} // namespace

// The order of the members matters: the dynamics world points to all the others, so it is built
// last and destroyed first.
struct BulletWorld::Parts {
    explicit Parts(const BulletWorld& rules) : dispatcher(configuration, rules) {}

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btStaticPlaneShape floorShape{btVector3{0.0f, 1.0f, 0.0f}, 0.0f};
    btRigidBody floor{0.0f, nullptr, &floorShape};
    Dynamics dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

BulletWorld::BulletWorld() : _parts(std::make_unique<Parts>(*this)) {
    btContactSolverInfo& solver = _parts->dynamics.getSolverInfo();
    solver.m_numIterations = SolverIterations;
    solver.m_leastSquaresResidualThreshold = SolvedResidual;
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // With split impulses off, overlap is corrected through the bodies' velocities in the main
    // solve, which is what the limit in PrepareContacts counts on.
    solver.m_splitImpulse = 0;
    _parts->dynamics.setGravity({0.0f, -PhysicsWorld::Gravity, 0.0f});
    _parts->dynamics.addRigidBody(&_parts->floor);
}

// Defined here because the unique_ptr can delete Parts only where the type is complete.
BulletWorld::~BulletWorld() = default;

void BulletWorld::Add(RigidBody& body) {
    _bodies.push_back(&body);
    // The filters are given outright because Bullet would otherwise file a body that is kinematic
    // when added under the static group, which never meets the floor, even if it moves later.
    _parts->dynamics.addRigidBody(&body.Native(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

void BulletWorld::Remove(RigidBody& body) {
    // SetIgnored accepts only ids of present bodies, so walking the present bodies finds every
    // pair that names this one.
    for (const RigidBody* other : _bodies) {
        _ignoredPairs.erase(PairKey(body.Collider(), other->Collider()));
    }
    std::erase(_bodies, &body);
    _parts->dynamics.removeRigidBody(&body.Native());
}

void BulletWorld::Add(btTypedConstraint& constraint) {
    // Bullet's option to stop linked bodies from colliding is off by default, so they too are
    // judged by MayTouch.
    _parts->dynamics.addConstraint(&constraint);
}

void BulletWorld::Remove(btTypedConstraint& constraint) {
    _parts->dynamics.removeConstraint(&constraint);
}

void BulletWorld::SetIgnored(ColliderId first, ColliderId second, bool ignored) {
    if (!ignored) {
        _ignoredPairs.erase(PairKey(first, second));
    } else if (Find(first) != nullptr && Find(second) != nullptr) {
        _ignoredPairs.insert(PairKey(first, second));
    }
}

bool BulletWorld::IsIgnored(ColliderId first, ColliderId second) const {
    return _ignoredPairs.contains(PairKey(first, second));
}

bool BulletWorld::MayTouch(const btCollisionObject& first, const btCollisionObject& second) const {
    const RigidBody* one = BodyOf(first);
    const RigidBody* other = BodyOf(second);
    if (one == nullptr || other == nullptr) {
        // There is one floor and Bullet does not pair an object with itself, so at least one of
        // the two is a body.
        const RigidBody& body = one != nullptr ? *one : *other;
        return Moves(body) && body.collisions.withFloor;
    }
    const auto isSolid = [](const RigidBody& body) { return body.collisions.withBodies && !body.IsAsleep(); };
    // A null family means no family: two bodies without one are not related.
    const bool related = one->collisions.family != nullptr && one->collisions.family == other->collisions.family;
    // At least one of the two must move, so a kinematic body meets a moving one but not another
    // kinematic one. A sleeping body touches nothing.
    return !related && isSolid(*one) && isSolid(*other) && (Moves(*one) || Moves(*other)) &&
           !IsIgnored(one->Collider(), other->Collider());
}

void BulletWorld::Advance(float seconds) {
    if (HasMovingBodies()) {
        // Zero substeps makes Bullet take a single step of the given length instead of cutting
        // time into fixed steps. When nothing moves the old manifolds stay, but MayTouch keeps
        // them out of the reports.
        _parts->dynamics.stepSimulation(seconds, 0);
    }
}

void BulletWorld::ReportContacts() {
    // Collected first: a listener may add or remove bodies.
    std::vector<std::pair<ColliderId, Contact>> reports;
    for (int index = 0; index < _parts->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_parts->dispatcher.getManifoldByIndexInternal(index);
        const RigidBody* one = BodyOf(*manifold.getBody0());
        const RigidBody* other = BodyOf(*manifold.getBody1());
        if (one == nullptr || other == nullptr || !MayTouch(*manifold.getBody0(), *manifold.getBody1())) {
            continue;
        }
        for (int pointIndex = 0; pointIndex < manifold.getNumContacts(); ++pointIndex) {
            const btManifoldPoint& point = manifold.getContactPoint(pointIndex);
            if (point.getDistance() <= TouchingDistance) {
                const Vec3 place = FromBullet(point.getPositionWorldOnB());
                const Vec3 towardOne = FromBullet(point.m_normalWorldOnB);
                // Bullet's normal points from the second body to the first, so it is turned round
                // for the first: each body is told the direction from itself towards the other.
                // The break leaves one report for each side of a manifold, however many points
                // touch.
                reports.emplace_back(one->Collider(), Contact{place, -towardOne, other->Collider()});
                reports.emplace_back(other->Collider(), Contact{place, towardOne, one->Collider()});
                break;
            }
        }
    }
    for (const auto& [id, contact] : reports) {
        // Looked up by id again, since an earlier listener may have removed the body; its
        // remaining reports are then dropped.
        if (RigidBody* body = Find(id)) {
            body->Touched.Raise(contact);
        }
    }
}

RigidBody* BulletWorld::Find(ColliderId id) const {
    const auto found = std::ranges::find(_bodies, id, &RigidBody::Collider);
    return found == _bodies.end() ? nullptr : *found;
}

bool BulletWorld::HasMovingBodies() const {
    return std::ranges::any_of(_bodies, [](const RigidBody* body) { return Moves(*body); });
}

} // namespace Kestrava::Engine
