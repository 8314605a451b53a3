#pragma once

#include "platform/scene/scene.h"
#include "presentation/fighter/engine_types.h"

namespace Varkos::Fighter {

/// The scene's one component of a kind. The first call puts it on a new object with that name.
template <class Singleton>
Singleton& SceneSingleton(Scene& scene, const char* objectName) {
    Singleton* existing = scene.FindComponent<Singleton>();
    return existing != nullptr ? *existing : scene.CreateObject(objectName).AddComponent<Singleton>();
}

} // namespace Varkos::Fighter
