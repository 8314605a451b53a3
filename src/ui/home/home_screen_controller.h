#pragma once

#include "platform/scene/component.h"
#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// The player's one screen. It builds the sections of the page and every tab and modal, connects them, and gives them
/// the frame's time. Each of them follows the game's services by itself.
class HomeScreenController : public Engine::Component {
public:
    /// `root` holds the home document.
    HomeScreenController(Element root, Core::GameRoot& game);
    ~HomeScreenController() override;

private:
    class Page;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Element _root;
    Core::GameRoot& _game;
    std::unique_ptr<Page> _page;
};

} // namespace Kestrava::UI::Home
