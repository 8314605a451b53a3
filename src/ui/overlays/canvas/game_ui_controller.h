#pragma once

#include "platform/scene/component.h"
#include "ui/overlays/canvas/fight_zone_background.h"

#include <optional>
#include <string>

namespace Kestrava::Career {
class CareerService;
}
namespace Kestrava::Core {
class GameState;
class ISaveService;
} // namespace Kestrava::Core
namespace Kestrava::Scouting {
class ScoutingService;
}

namespace Kestrava::UI {

/// The canvas layer over the home screen: it frames the fight zone and turns the game's news into toasts, which rise
/// on a layer of their own above every popup.
class GameUIController : public Engine::Component {
public:
    /// What the toasts tell of. All must outlive the controller's last frame.
    struct Services {
        Core::GameState& state;
        Career::CareerService& career;
        Scouting::ScoutingService& scouting;
        Core::ISaveService& save;
    };

    GameUIController(const Element& canvas, Services services);

    /// Shows the content panel with this index and hides the others.
    void SelectContentPanel(int index);
    /// Where the toasts are.
    const Element& Toasts() const { return _toasts; }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void AnnounceScoutUpgrade(int fallbackLevel);

    Element _canvas;
    Services _services;
    FightZoneBackground _background;
    Element _content;
    Element _fightZone;
    Element _toasts;
    /// Set while a scout upgrade may be waiting for its toast, to the level to show if the save names none.
    std::optional<int> _unannouncedScoutLevel = 0;
    /// The key of news about the save that waits for the loading screen to go.
    std::optional<std::string> _unannouncedSaveNews;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI
