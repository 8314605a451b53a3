#pragma once

#include "base/event.h"
#include "base/random.h"
#include "platform/scene/display.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"

#include <array>
#include <typeindex>

namespace Kestrava::Engine {

/// The points at which the engine's modules join a frame, in their order. The components' own callbacks lie between.
enum class FramePhase {
    Input,     ///< Ahead of everything else in the frame.
    Physics,   ///< Once a physics step: after FixedUpdate, before the routines that wait for physics.
    Animation, ///< After Update and the routines, before LateUpdate.
    Ik,
    LookAt,
    RagdollPose, ///< Ragdolls read their targets and pose the bones.
    Ui,          ///< Scheduler and layout.
    DrawWorld,   ///< The last two run only in frames that are drawn.
    DrawUi,
};

/// Owns every object and runs the frame. It needs no window: a host, or a test, calls Step.
class Scene {
public:
    explicit Scene(std::int64_t seed = 0);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// The newest living scene, for static utilities that are handed none. Without one, an InvalidOperationError.
    static Scene& Current();
    static bool Exists();

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Input& GetInput() { return _input; }
    Display& GetDisplay() { return _display; }
    /// Shared by everything that is only for show, such as sound variants and sparks.
    Random& GetRandom() { return _random; }
    Event<>& Phase(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// The first active object with that name or tag.
    GameObject* FindObject(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag, bool includeInactive = false) const;

    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component); match && (includeInactive || component->_object->IsActive()))
                matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        const std::vector<T*> matches = FindComponents<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    /// The scene's one T, made on first use from the scene or from nothing. Systems outlive every object.
    template <class T>
    T& System() {
        if (void* existing = FindSystem(typeid(T)))
            return *static_cast<T*>(existing);
        std::shared_ptr<T> system;
        if constexpr (std::is_constructible_v<T, Scene&>)
            system = std::make_shared<T>(*this);
        else
            system = std::make_shared<T>();
        _systems.push_back({typeid(T), system});
        return *system;
    }

    /// Runs one frame, all but its drawing.
    void Step(double realSeconds);
    /// Draws into the current GL context's default framebuffer.
    void Draw();

    /// What a phone reports when the game leaves the screen or comes back: first the focus, then the pause.
    void SetBackground(bool background);
    bool IsInBackground() const { return _background; }
    /// Tells the components that the application is about to end.
    void Quit();

private:
    friend class Component;
    friend class GameObject;

    struct SystemEntry {
        std::type_index type;
        std::shared_ptr<void> system;
    };

    void* FindSystem(std::type_index type) const;
    RoutineHandle StartRoutine(Routine routine, std::vector<RoutineHandle>& owner);
    void RunPhase(FramePhase phase);
    void CallLiveComponents(void (Component::*callback)());
    template <class Call>
    void TellAwakeComponents(Call call);
    void ResumeRoutines(bool (RunningRoutine::*isDue)() const);
    void DestroyCondemned();
    void Retire(GameObject& object);
    void FreeRetired();

    Scene* _previous;
    Time _time;
    Input _input;
    Display _display;
    Random _random;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::DrawUi) + 1> _phases;
    std::vector<SystemEntry> _systems;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
    std::vector<Handle<GameObject>> _condemned;
    bool _background = false;
};

} // namespace Kestrava::Engine
