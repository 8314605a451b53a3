/*
 * Builds the component's panel in the scene's UI context when it awakes.
 */
#include "platform/ui/ui_document.h"

#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"

namespace Kestrava::Engine {

void UiDocument::Awake() {
    _panel.emplace(GetScene().System<UiSystem>().Context(), _settings);
}

} // namespace Kestrava::Engine
