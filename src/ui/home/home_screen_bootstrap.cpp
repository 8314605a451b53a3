/*
 * Assembles the home screen's object when a scene has loaded: first the UI document, then the
 * controller, the two frames and the fight anchors, which all work on that document's root. If the
 * document is missing, nothing half-built stays behind.
 */
#include "ui/home/home_screen_bootstrap.h"

#include "base/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_document.h"
#include "shell/game_root.h"
#include "ui/home/framing/fight_ui_anchors.h"
#include "ui/home/framing/fight_zone_frame.h"
#include "ui/home/framing/safe_area_frame.h"
#include "ui/home/home_screen_controller.h"

namespace Kestrava::UI::Home::HomeScreenBootstrap {
namespace {

using Engine::GameObject;

/// A screen that is wider than a phone's gets margins rather than a shorter page.
const Engine::PanelSettings HomePanelSettings{.showsWholeReference = true};

template <class Anchor>
void AddAnchor(GameObject& home, std::string_view tag, FightViewportUiToolkitAnchor& viewport) {
    // The tag serves as the object's name too. Each anchor reports one edge, but both measure
    // through the same viewport component.
    GameObject& object = home.CreateChild(std::string(tag));
    object.SetTag(std::string(tag));
    object.AddComponent<Anchor>(viewport);
}

void BuildFightUiAnchors(GameObject& home, const Element& root) {
    // Needs the loaded document, since the court is looked up in it.
    auto& viewport = home.AddComponent<FightViewportUiToolkitAnchor>(root.Find("court"));
    AddAnchor<FightUiTopAnchor>(home, Core::FightCompositionTags::UiTopTarget, viewport);
    AddAnchor<FightUiBottomAnchor>(home, Core::FightCompositionTags::UiBottomTarget, viewport);
}

} // namespace

void OnSceneLoaded(Engine::Scene& scene) {
    Core::GameRoot* game = Core::GameRoot::Instance();
    if (!game)
        return;
    // An earlier screen goes first, so that loading again does not leave two under the same name.
    if (GameObject* earlier = scene.FindObject(RootName))
        earlier->Destroy();

    GameObject& home = scene.CreateObject(std::string(RootName));
    const Element root = home.AddComponent<Engine::UiDocument>(HomePanelSettings).Root();
    if (!root.AddDocument("HomeScreen")) {
        // Without its document the screen has nothing to show, so the new object is destroyed
        // before any controller or frame is added.
        Log::Error("HomeScreenBootstrap: документ HomeScreen не найден, главный экран не будет построен.");
        home.Destroy();
        return;
    }
    home.AddComponent<HomeScreenController>(root, *game);
    home.AddComponent<FightZoneUiToolkitFrame>(root);
    home.AddComponent<SafeAreaUiToolkitFrame>(root);
    BuildFightUiAnchors(home, root);
}

} // namespace Kestrava::UI::Home::HomeScreenBootstrap
