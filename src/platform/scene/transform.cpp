/*
 * Computes world placements from local ones on demand and caches them. A setter changes only the
 * local values and marks the transform and its descendants stale; the next read through World
 * refreshes stale ancestors first, then the transform itself. World-space setters convert through
 * the parent and end in the local setters, so they mark staleness the same way.
 */
#include "platform/scene/transform.h"

#include "platform/scene/game_object.h"

namespace Kestrava::Engine {

std::weak_ptr<const void> Transform::Token() const {
    return _object.Token();
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent && parent->IsWithin(*this))
        throw InvalidOperationError(_object.Name() + ": an object cannot be its own ancestor.");
    // A copy, taken while the old parent still counts, because the cache that World refers to is
    // overwritten after the move.
    const Placement world = World();
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    Invalidate();
    if (keepWorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        SetLocalScale(parent ? world.scale / parent->WorldScale() : world.scale);
    }
    _object.RefreshActivity();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Transform::SetLocalPosition(Vec3 position) {
    _local.position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    // Conjugates serve as inverses in this class, which holds only for unit quaternions.
    _local.rotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Placement& world = World();
    return world.position + world.rotation * (world.scale * local);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    const Placement& world = World();
    // Undoes TransformPoint in reverse order: with a position of 10, a scale of 2 and no turn, 3
    // becomes 16, and (16 - 10) / 2 gives 3 again.
    return glm::conjugate(world.rotation) * (point - world.position) / world.scale;
}

Mat4 Transform::WorldMatrix() const {
    const Placement& world = World();
    Mat4 matrix = glm::mat4_cast(world.rotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= world.scale[axis];
    matrix[3] = Vec4(world.position, 1);
    return matrix;
}

const Transform::Placement& Transform::World() const {
    if (_stale) {
        _world = _parent ? Placement{_parent->TransformPoint(_local.position), _parent->Rotation() * _local.rotation,
                                     _parent->WorldScale() * _local.scale}
                         : _local;
        _stale = false;
    }
    return _world;
}

void Transform::Invalidate() {
    // A transform that was already stale has nothing fresh below it, so the walk can end here.
    if (std::exchange(_stale, true))
        return;
    for (Transform* child : _children)
        child->Invalidate();
}

} // namespace Kestrava::Engine
