/*
 * Rebuilds the canvas layer for a loaded scene, handing the new controller the document's root and
 * the services held by the game root.
 */
#include "ui/overlays/canvas/game_ui_bootstrap.h"

#include "platform/scene/scene.h"
#include "platform/ui/ui_document.h"
#include "shell/game_root.h"
#include "ui/kit/canvas/ui_kit.h"
#include "ui/overlays/canvas/game_ui_controller.h"

namespace Kestrava::UI::GameUIBootstrap {

void OnSceneLoaded(Engine::Scene& scene) {
    constexpr const char* RootName = "GameUI";
    Core::GameRoot* root = Core::GameRoot::Instance();
    if (!root)
        return;
    // Without this, a second load would leave two controllers raising the same toasts.
    if (Engine::GameObject* earlier = scene.FindObject(RootName))
        earlier->Destroy();
    Engine::GameObject& object = scene.CreateObject(RootName);
    // The document comes first because the controller's constructor builds its groups in this
    // root.
    const Element canvas = object.AddComponent<Engine::UiDocument>(UiKit::CanvasSettings).Root();
    object.AddComponent<GameUIController>(
        canvas, GameUIController::Services{root->State(), root->CareerService(), root->Scouting(), root->Save()});
}

} // namespace Kestrava::UI::GameUIBootstrap
