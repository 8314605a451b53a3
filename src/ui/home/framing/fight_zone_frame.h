#pragma once

#include "platform/scene/component.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI::Home {

/// The court's ancestors are transparent, so that the fight shows through them. This lays the page's backdrop in four
/// sections around that hole, and rounds the hole's lower corners.
class FightZoneUiToolkitFrame : public Engine::Component {
public:
    explicit FightZoneUiToolkitFrame(const Element& root);

private:
    void Update() override;
    void Reframe() const;

    Element _root;
    Element _page;
    Element _court;
    Element _top;
    Element _left;
    Element _right;
    Element _bottom;
    Subscriptions _geometry;
};

} // namespace Kestrava::UI::Home
