#pragma once

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

#include <string>
#include <string_view>

namespace Kestrava::Engine {

/// A named thing in a scene: a transform and its components. Made by Scene::CreateObject or CreateChild.
/// Every search below an object takes in the object itself and inactive objects.
class GameObject {
public:
    GameObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)), _transform(*this) {}
    ~GameObject();

    Scene& GetScene() const { return _scene; }
    Transform& GetTransform() const { return _transform; }
    std::weak_ptr<const void> Token() const { return _lifetime.Token(); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    GameObject& CreateChild(std::string name);
    GameObject* FindDescendant(std::string_view name);

    /// Whether the object and all above it are switched on.
    bool IsActive() const { return _active; }
    /// Components that must find each other when they wake are added while their object is switched off.
    void SetActive(bool active);

    /// Disables and destroys the object, with all below it, at the end of the frame.
    void Destroy();

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Adopt(std::move(owned));
        return component;
    }

    /// T may be any class or interface of the component.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (auto child = _transform.Children().begin(); !match && child != _transform.Children().end(); ++child)
            match = (*child)->GetObject().GetComponentInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !_transform.Parent() ? match : _transform.Parent()->GetObject().GetComponentInParent<T>();
    }

private:
    friend class Scene;
    friend class Transform;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        }
        for (const Transform* child : _transform.Children())
            child->GetObject().Collect(matches);
    }

    void Adopt(std::unique_ptr<Component> component);
    void Unlink();
    void RefreshActivity();
    void MarkActivity(std::vector<GameObject*>& changed);

    Scene& _scene;
    std::string _name;
    std::string _tag;
    mutable Transform _transform;
    Lifetime _lifetime;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = true;
    bool _doomed = false;
};

} // namespace Kestrava::Engine
