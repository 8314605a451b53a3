#pragma once

#include "platform/scene/scene.h"
#include "shell/fight_composition.h"

namespace Kestrava {

/// Stands in for the home screen: a court, with an anchor `inset` pixels inside its top edge and one as far inside its
/// bottom edge.
class FixedCourt {
public:
    Engine::Rect rect;

    FixedCourt(Engine::Scene& scene, Engine::Rect rect, float inset = 0) : rect(rect) {
        AddAnchor(scene, Core::FightCompositionTags::UiBottomTarget, 0, inset);
        AddAnchor(scene, Core::FightCompositionTags::UiTopTarget, 1, -inset);
    }

private:
    struct Anchor : Engine::Component, Core::IFightUiScreenAnchor {
        Anchor(const Engine::Rect& court, float share, float offset) : court(court), share(share), offset(offset) {}

        Engine::Vec2 ScreenPosition() const override {
            return {court.Center().x, court.y + court.height * share + offset};
        }
        Engine::Rect CourtOnScreen() const override { return court; }

        const Engine::Rect& court;
        float share;
        float offset;
    };

    void AddAnchor(Engine::Scene& scene, std::string_view tag, float share, float offset) {
        Engine::GameObject& object = scene.CreateObject(std::string(tag));
        object.SetTag(std::string(tag));
        object.AddComponent<Anchor>(rect, share, offset);
    }
};

} // namespace Kestrava
