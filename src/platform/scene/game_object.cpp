#include "platform/scene/game_object.h"

#include "platform/scene/scene.h"

namespace Kestrava::Engine {

GameObject::~GameObject() {
    // Last added, first destroyed: a component may lean on those that were there before it.
    while (!_components.empty()) {
        const std::unique_ptr<Component> dying = std::move(_components.back());
        _components.pop_back();
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    return _scene.CreateObject(std::move(name), &_transform);
}

GameObject* GameObject::FindDescendant(std::string_view name) {
    if (_name == name)
        return this;
    for (const Transform* child : _transform.Children()) {
        if (GameObject* match = child->GetObject().FindDescendant(name))
            return match;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void GameObject::Destroy() {
    _scene._condemned.emplace_back(this);
}

void GameObject::Adopt(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._object = this;
    _scene._components.push_back(&component);
    component.RefreshActivity();
}

void GameObject::Unlink() {
    // Cut from parent and children alike, the objects of a branch can be freed in any order.
    for (Transform* child : std::vector(_transform.Children()))
        child->SetParent(nullptr);
    _transform.SetParent(nullptr);
}

void GameObject::RefreshActivity() {
    // The whole branch changes before any component hears of it, so that none sees it half switched.
    std::vector<GameObject*> changed;
    MarkActivity(changed);
    for (GameObject* object : changed) {
        for (std::size_t index = 0; index < object->_components.size(); ++index)
            object->_components[index]->RefreshActivity();
    }
}

void GameObject::MarkActivity(std::vector<GameObject*>& changed) {
    const Transform* parent = _transform.Parent();
    const bool active = _activeSelf && !_doomed && (!parent || parent->GetObject()._active);
    if (std::exchange(_active, active) == active)
        return;
    changed.push_back(this);
    for (const Transform* child : _transform.Children())
        child->GetObject().MarkActivity(changed);
}

} // namespace Kestrava::Engine
