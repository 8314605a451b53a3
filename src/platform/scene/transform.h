#pragma once

#include "platform/scene/math.h"

#include <memory>
#include <vector>

namespace Kestrava::Engine {

class GameObject;

/// An object's place, turn and scale, and its seat in the hierarchy. Values are in world space unless named Local.
/// Scales multiply axis by axis, so a turned child of an unevenly scaled parent is not sheared.
class Transform {
public:
    explicit Transform(GameObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetObject() const { return _object; }
    std::weak_ptr<const void> Token() const;

    Transform* Parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    /// Keeps the local values unless told to keep the world ones.
    void SetParent(Transform* parent, bool keepWorldPose = false);
    /// True for the transform itself too.
    bool IsWithin(const Transform& ancestor) const;

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Mat4 WorldMatrix() const;

private:
    struct Placement {
        Vec3 position{};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    const Placement& World() const;
    void Invalidate();

    GameObject& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Placement _local;
    mutable Placement _world;
    mutable bool _stale = false; ///< Whenever a transform is stale, so is everything below it.
};

} // namespace Kestrava::Engine
