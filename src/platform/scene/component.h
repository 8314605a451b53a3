#pragma once

#include "base/lifetime.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

#include <vector>

namespace Kestrava::Engine {

class GameObject;
class Scene;
class Time;
class Transform;

/// Behaviour attached to an object. The object, and so the scene, can be reached from Awake on, not in the constructor.
///
/// Frame callbacks run in the order in which the components were added. An exception from one is logged and the frame
/// goes on; one from Awake or OnEnable reaches whoever added or activated the component.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;

    GameObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Time& GetTime() const;
    std::weak_ptr<const void> Token() const { return _lifetime.Token(); }

    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _live; }
    void SetEnabled(bool enabled);

    /// Runs the routine's first step at once. Routines outlast SetEnabled(false), but stop when the object is
    /// deactivated or destroyed; on an inactive object none starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, as soon as the component is on an active object.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame callback.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After the animators, before IK.
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken, while everything destroyed along with it is still in memory.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    void RefreshActivity();

    GameObject* _object = nullptr;
    Lifetime _lifetime;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
};

} // namespace Kestrava::Engine
