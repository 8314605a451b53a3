/*
 * Puts the loading screen object into the scene and mutes the sound, leaving it to the controller
 * to end both.
 */
#include "ui/overlays/loading/loading_screen_bootstrap.h"

#include "base/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_document.h"
#include "ui/kit/audio/audio_fade.h"
#include "ui/overlays/loading/loading_screen_controller.h"

namespace Kestrava::UI::Loading::LoadingScreenBootstrap {
namespace {

/// Above the home screen and the toasts.
const Engine::PanelSettings LoadingPanelSettings{.sortingOrder = 30000};

} // namespace

void OnSceneLoaded(Engine::Scene& scene) {
    if (Engine::GameObject* earlier = scene.FindObject(RootName))
        earlier->Destroy();
    // Muted before the document is tried, so the failure path below must fade the sound in again
    // or the game would stay silent.
    scene.System<MetaUI::AudioFade>().Mute();

    Engine::GameObject& object = scene.CreateObject(std::string(RootName));
    const Element root = object.AddComponent<Engine::UiDocument>(LoadingPanelSettings).Root();
    // The controller looks its elements up in the constructor, so the document has to be in place
    // first.
    if (root.AddDocument("LoadingScreen")) {
        object.AddComponent<LoadingScreenController>(root);
        return;
    }
    Log::Error("LoadingScreenBootstrap: документ LoadingScreen не найден, экран загрузки пропущен.");
    object.Destroy();
    scene.System<MetaUI::AudioFade>().FadeIn();
}

// The object's presence is the only state, so there is no flag to reset when the screen ends.
bool IsShowing(const Engine::Scene& scene) {
    return scene.FindObject(RootName) != nullptr;
}

} // namespace Kestrava::UI::Loading::LoadingScreenBootstrap
