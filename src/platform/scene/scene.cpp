/*
 * Owns the objects, systems and routines of a scene and drives them through each frame in a fixed
 * order. Objects lie in one flat list in order of creation, with the tree kept in their
 * transforms, while components are listed a second time as plain pointers for the callbacks.
 * Destruction in a running scene waits for the end of Step, so those pointers and the indices of a
 * pass hold while callbacks run. It has two stages: Retire tells the components, then FreeRetired
 * releases the memory.
 */
#include "platform/scene/scene.h"

#include "base/log.h"
#include "platform/scene/running_routine.h"

namespace Kestrava::Engine {
namespace {

// The newest living scene; the others follow through _previous.
Scene* currentScene = nullptr;

/// One failing callback must not take the frame, and with it an idle game, down.
template <class Call>
void LogFailureOf(std::string_view culprit, Call call) {
    // An exception ends only this one call. The culprit's name goes into the log.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", culprit, error.what());
    }
}

template <class Matches>
GameObject* FindFirst(const std::vector<std::unique_ptr<GameObject>>& objects, Matches matches) {
    const auto found = std::ranges::find_if(objects, [&](const auto& each) { return matches(*each); });
    return found != objects.end() ? found->get() : nullptr;
}

} // namespace

Scene::Scene(std::int64_t seed) : _previous(std::exchange(currentScene, this)), _random(seed) {}

Scene::~Scene() {
    // Newest first, so that what was built on the game's root goes before the root does.
    while (!_objects.empty()) {
        // Retiring a root takes its whole branch along. Objects that a callback creates meanwhile
        // are appended, and the outer loop comes round for them.
        for (std::size_t index = _objects.size(); index-- > 0;) {
            if (!_objects[index]->GetTransform().Parent())
                Retire(*_objects[index]);
        }
        FreeRetired();
    }
    _routines.clear();
    // Systems go after the objects and routines, which may still use them while they are being
    // destroyed, and the last added goes first.
    while (!_systems.empty()) {
        const SystemEntry dying = std::move(_systems.back());
        _systems.pop_back();
    }
    // Scenes need not end in the reverse order of their creation, so this one is cut out of the
    // chain wherever it stands.
    Scene** link = &currentScene;
    while (*link != this)
        link = &(*link)->_previous;
    *link = _previous;
}

Scene& Scene::Current() {
    if (!currentScene)
        throw InvalidOperationError("There is no scene.");
    return *currentScene;
}

bool Scene::Exists() {
    return currentScene != nullptr;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    // The object has its own allocation, so the reference holds when the list grows.
    GameObject& object = *_objects.emplace_back(std::make_unique<GameObject>(*this, std::move(name)));
    if (parent)
        object.GetTransform().SetParent(parent);
    return object;
}

GameObject* Scene::FindObject(std::string_view name) const {
    return FindFirst(_objects, [&](const GameObject& object) { return object.Name() == name && object.IsActive(); });
}

GameObject* Scene::FindWithTag(std::string_view tag, bool includeInactive) const {
    return FindFirst(_objects, [&](const GameObject& object) {
        return object.Tag() == tag && (includeInactive || object.IsActive());
    });
}

void Scene::Step(double realSeconds) {
    _time.BeginFrame(realSeconds);
    RunPhase(FramePhase::Input);
    // May run several times in a frame or not at all. FixedUpdate comes before the physics phase
    // and waiting routines after it, so that they see the solved step.
    while (_time.NextPhysicsStep()) {
        CallLiveComponents(&Component::FixedUpdate);
        RunPhase(FramePhase::Physics);
        ResumeRoutines(&RunningRoutine::WaitsForPhysics);
    }
    CallLiveComponents(&Component::Update);
    ResumeRoutines(&RunningRoutine::IsDueThisFrame);
    RunPhase(FramePhase::Animation);
    CallLiveComponents(&Component::LateUpdate);
    for (const FramePhase phase : {FramePhase::Ik, FramePhase::LookAt, FramePhase::RagdollPose, FramePhase::Ui})
        RunPhase(phase);
    // Last, so that an object destroyed during the frame stays valid through all phases above.
    DestroyCondemned();
}

void Scene::Draw() {
    // Raised without RunPhase, so an exception from drawing is not caught here.
    Phase(FramePhase::DrawWorld).Raise();
    Phase(FramePhase::DrawUi).Raise();
}

template <class Call>
void Scene::TellAwakeComponents(Call call) {
    // By index, since a callback may add components. None is removed before the end of the frame.
    for (std::size_t index = 0; index < _components.size(); ++index) {
        // Refers to the component itself and not to its place in the list, which may reallocate
        // when a callback adds another.
        if (Component& component = *_components[index]; component._awake)
            LogFailureOf(component._object->Name(), [&] { call(component); });
    }
}

void Scene::SetBackground(bool background) {
    if (std::exchange(_background, background) == background)
        return;
    // The release may never be reported once the game is in the background; the cancel also clears
    // the pointer's down state.
    if (_input.IsPointerDown())
        _input.Report({PointerInput::Kind::Cancel, _input.PointerPosition()});
    TellAwakeComponents([&](Component& component) { component.OnApplicationFocus(!background); });
    TellAwakeComponents([&](Component& component) { component.OnApplicationPause(background); });
}

void Scene::Quit() {
    TellAwakeComponents([](Component& component) { component.OnApplicationQuit(); });
}

void* Scene::FindSystem(std::type_index type) const {
    const auto found = std::ranges::find(_systems, type, &SystemEntry::type);
    return found != _systems.end() ? found->system.get() : nullptr;
}

RoutineHandle Scene::StartRoutine(Routine routine, std::vector<RoutineHandle>& owner) {
    // A shared copy, since the first step may start further routines and make the list reallocate.
    const auto running = _routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine), _time));
    // Recorded before the first step, so that a step which deactivates its own object also stops
    // this routine.
    owner.emplace_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void Scene::RunPhase(FramePhase phase) {
    LogFailureOf("Scene", [&] { Phase(phase).Raise(); });
}

void Scene::CallLiveComponents(void (Component::*callback)()) {
    TellAwakeComponents([&](Component& component) {
        // Marked as started before the call, so a Start that throws is not repeated. The failure
        // skips this callback, but later ones run.
        if (component._live && !std::exchange(component._started, true))
            component.Start();
        // Asked again because Start may have disabled the component.
        if (component._live)
            (component.*callback)();
    });
}

void Scene::ResumeRoutines(bool (RunningRoutine::*isDue)() const) {
    // The count is taken first: a routine started during this pass has already run its first step,
    // and if it waits for physics it must wait for the next step.
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index) {
        if (RunningRoutine& routine = *_routines[index]; (routine.*isDue)())
            routine.Resume();
    }
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Scene::DestroyCondemned() {
    while (!_condemned.empty()) {
        // Callbacks may condemn more objects. Those go into the emptied list and are dealt with in
        // the next round, still within this frame.
        for (const Handle<GameObject>& object : std::exchange(_condemned, {})) {
            // Reads as none if an earlier round freed the object along with its parent.
            if (object)
                Retire(*object);
        }
        FreeRetired();
    }
}

void Scene::Retire(GameObject& object) {
    // Stops a second round of callbacks for an object condemned twice, or both by itself and
    // through its parent.
    if (std::exchange(object._doomed, true))
        return;
    // The doomed mark makes the whole branch inactive, so its components are disabled and their
    // routines stopped before the first OnDestroy.
    LogFailureOf(object.Name(), [&] { object.RefreshActivity(); });
    for (std::size_t index = 0; index < object._components.size(); ++index) {
        if (Component& component = *object._components[index]; component._awake)
            LogFailureOf(object.Name(), [&] { component.OnDestroy(); });
    }
    // A copy, since OnDestroy may change the parents of objects and with them this list.
    for (const Transform* child : std::vector(object.GetTransform().Children()))
        Retire(child->GetObject());
}

void Scene::FreeRetired() {
    // Must come first, as it reads the mark through objects that are freed below.
    std::erase_if(_components, [](const Component* component) { return component->_object->_doomed; });
    std::vector<std::unique_ptr<GameObject>> retired;
    for (auto& object : _objects) {
        if (object->_doomed)
            retired.push_back(std::move(object));
    }
    std::erase(_objects, nullptr);

    // All are unlinked before one is freed, because Unlink reaches into parents and children. The
    // lists above are already tidy when the destructors run.
    for (const auto& object : retired)
        object->Unlink();
    // From the back, so the newest object is freed first.
    while (!retired.empty())
        retired.pop_back();
}

} // namespace Kestrava::Engine
