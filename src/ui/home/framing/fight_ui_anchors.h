#pragma once

#include "platform/scene/component.h"
#include "shell/fight_composition.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI::Home {

/// Where the court is on the screen, in pixels from the bottom left, as of the last layout.
class FightViewportUiToolkitAnchor : public Engine::Component {
public:
    explicit FightViewportUiToolkitAnchor(Element court) : _court(std::move(court)) {}

    /// A point just inside the court's top or bottom edge. While there is no court to measure, a band across the
    /// screen's middle stands in for it.
    Vec2 GetEdgeScreenPosition(bool top) const;
    /// Empty while the court is hidden.
    Engine::Rect CourtOnScreen() const;

private:
    bool IsCourtLaidOut() const;

    Element _court;
};

/// One of the two screen heights between which the fight camera fits the fighters.
template <bool IsTop>
class FightUiAnchor : public Engine::Component, public Core::IFightUiScreenAnchor {
public:
    explicit FightUiAnchor(FightViewportUiToolkitAnchor& viewport) : _viewport(viewport) {}

    Vec2 ScreenPosition() const override { return _viewport ? _viewport->GetEdgeScreenPosition(IsTop) : Vec2(0); }
    Engine::Rect CourtOnScreen() const override { return _viewport ? _viewport->CourtOnScreen() : Engine::Rect(); }

private:
    Engine::Handle<FightViewportUiToolkitAnchor> _viewport;
};

using FightUiTopAnchor = FightUiAnchor<true>;
using FightUiBottomAnchor = FightUiAnchor<false>;

} // namespace Kestrava::UI::Home
