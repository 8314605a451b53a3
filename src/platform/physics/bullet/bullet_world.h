#pragma once

#include "platform/physics/rigid_body.h"

#include <memory>
#include <unordered_set>
#include <vector>

class btCollisionObject;
class btTypedConstraint;

namespace Kestrava::Engine {

/// The Bullet world, taught our bodies' collision rules, friction and depenetration limits.
class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();

    ColliderId NextColliderId() { return static_cast<ColliderId>(++_lastId); }
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(btTypedConstraint& constraint);
    void Remove(btTypedConstraint& constraint);

    void SetIgnored(ColliderId first, ColliderId second, bool ignored);
    bool IsIgnored(ColliderId first, ColliderId second) const;
    bool MayTouch(const btCollisionObject& first, const btCollisionObject& second) const;

    void Advance(float seconds);

    /// Raises `RigidBody::Touched` for what touched in the last advance.
    void ReportContacts();

private:
    struct Parts;

    RigidBody* Find(ColliderId id) const;
    bool HasMovingBodies() const;

    std::vector<RigidBody*> _bodies;
    std::unordered_set<std::uint64_t> _ignoredPairs;
    std::uint32_t _lastId = 0;
    std::unique_ptr<Parts> _parts;
};

} // namespace Kestrava::Engine
