#pragma once

#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "shell/fight_composition.h"

namespace Varkos {

/// The two world markers and the two UI anchors that the camera brings together.
struct CompositionTargets {
    struct Marker {
        Kestrava::Engine::Handle<Kestrava::Engine::Transform> transform;
        float baseLocalY = 0; ///< Its height as it was found, so that offsets never add up.
    };

    struct Anchor {
        Kestrava::Engine::Handle<Kestrava::Engine::Component> owner; ///< Tells whether `anchor` is still there.
        const Kestrava::Core::IFightUiScreenAnchor* anchor = nullptr;
    };

    Marker worldBottom, worldTop;
    Anchor uiBottom, uiTop;

    /// Looks all four up by their tags, among inactive objects too.
    static CompositionTargets Find(const Kestrava::Engine::Scene& scene);

    bool HasWorldTargets() const { return worldBottom.transform && worldTop.transform; }
    bool IsValid() const { return HasWorldTargets() && uiBottom.owner && uiTop.owner; }

    /// Sets both markers to their base heights plus the offset, unless they are within `tolerance` of that.
    void ApplyWorldTargetOffset(float offsetY, float tolerance) const;
};

} // namespace Varkos
