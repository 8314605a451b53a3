#pragma once

#include "platform/scene/component.h"
#include "platform/ui/panel.h"
#include "ui/overlays/power_change/power_popup.h"
#include "ui/overlays/power_change/sliding_banner.h"

namespace Kestrava::Core {
class GameState;
}

namespace Kestrava::UI {

/// What appears over the fight but under the home screen: each change of the player's power, and the banners of a
/// title fight and a rematch. Keep it in an `Engine::Handle`: it ends with `Dispose` or with its scene.
class PowerChangeWidget : public Engine::Component {
public:
    /// The home screen's elements that the widget places itself by.
    struct Anchors {
        Element fightScreen;
        Element fightStatusHeader;
        Element fightCourt;
    };

    /// `panelSettings` are the home screen's. Null, with an error logged, when an element or the document is missing.
    static PowerChangeWidget* Create(Engine::Scene& scene, Engine::PanelSettings panelSettings, Core::GameState& state,
                                     const Element& fightScreen, const Element& fightStatusHeader,
                                     const Element& fightCourt);

    PowerChangeWidget(const Element& document, Core::GameState& state, Anchors anchors);

    /// Both may be called on every refresh: a banner plays once each time its flag comes on. A rematch waits until
    /// the fight is on screen, and gives way to a title fight.
    void SetTitleFight(bool active);
    void SetRematch(bool active);
    void Dispose();

private:
    bool IsComplete() const;
    void Awake() override;
    void Update() override;
    void RefreshTexts() const;
    void PlaceOnFightScreen() const;
    Box BoxOnStage(const Element& anchor) const;

    Anchors _anchors;
    Element _stage;
    Element _safeArea;
    PowerPopup _popup;
    SlidingBanner _titleBanner;
    SlidingBanner _rematchBanner;
    bool _isTitleFight = false;
    bool _rematchBannerShown = false;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::UI
