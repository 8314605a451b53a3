/*
 * Carries the body's capsule over to the bone's current position and rotation, leaving its radius
 * and the body unchanged.
 */
#include "platform/physics/ragdoll/muscle.h"

#include "platform/scene/transform.h"

namespace Kestrava::Engine {

Capsule Muscle::DrawnShape() const {
    const RigidPose bone{_bone.Position(), _bone.Rotation()};
    const Capsule& shape = _body.Shape();
    return {bone * shape.from, bone * shape.to, shape.radius};
}

} // namespace Kestrava::Engine
