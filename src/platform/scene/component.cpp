/*
 * Keeps a component's callbacks and routines in step with its object's activity and its own
 * enabled switch, and reaches the scene and its clock through that object.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace Kestrava::Engine {

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

Scene& Component::GetScene() const {
    return _object->GetScene();
}

Time& Component::GetTime() const {
    return GetScene().GetTime();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before Adopt has set the object only the flag changes; the refresh that Adopt makes then
    // reads it.
    if (_object)
        RefreshActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive())
        return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return GetScene().StartRoutine(std::move(routine), _routines);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : std::exchange(_routines, {}))
        handle.Stop();
}

void Component::RefreshActivity() {
    if (_object->IsActive() && !std::exchange(_awake, true))
        Awake();
    // The new state is stored before the callback runs, so a SetEnabled from inside OnEnable or
    // OnDisable is compared with the state just entered.
    if (const bool live = _enabled && _object->IsActive(); std::exchange(_live, live) != live)
        live ? OnEnable() : OnDisable();
    if (!_object->IsActive())
        StopAllRoutines();
}

} // namespace Kestrava::Engine
