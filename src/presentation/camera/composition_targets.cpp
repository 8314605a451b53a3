/*
 * Finds the world markers and UI anchors by tag, and shifts the markers up or down together. Each
 * marker's height is recorded when it is found, and offsets are measured from that, so the markers
 * must stand unshifted when Find runs.
 */
#include "presentation/camera/composition_targets.h"

#include "platform/scene/scene.h"

#include <cmath>

namespace Varkos {
namespace {

using namespace Kestrava::Core;
using namespace Kestrava::Engine;

CompositionTargets::Marker FindMarker(const Scene& scene, std::string_view tag) {
    const GameObject* marker = scene.FindWithTag(tag, true);
    if (!marker)
        return {};
    return {marker->GetTransform(), marker->GetTransform().LocalPosition().y};
}

CompositionTargets::Anchor FindUiAnchor(const Scene& scene, std::string_view tag) {
    for (IFightUiScreenAnchor* anchor : scene.FindComponents<IFightUiScreenAnchor>(true)) {
        // Whatever implements the anchor interface must also be a Component, or this cast throws.
        if (auto& owner = dynamic_cast<Component&>(*anchor); owner.GetObject().Tag() == tag)
            return {owner, anchor};
    }
    return {};
}

void Offset(const CompositionTargets::Marker& marker, float offsetY, float tolerance) {
    const Vec3 position = marker.transform->LocalPosition();
    // A base of 2 and an offset of -0.25 give 1.75, however often it is applied. A tolerance of 0
    // writes any difference.
    if (const float height = marker.baseLocalY + offsetY; std::abs(position.y - height) > tolerance)
        marker.transform->SetLocalPosition({position.x, height, position.z});
}

} // namespace

CompositionTargets CompositionTargets::Find(const Scene& scene) {
    namespace Tags = FightCompositionTags;
    return {FindMarker(scene, Tags::WorldBottomTarget), FindMarker(scene, Tags::WorldTopTarget),
            FindUiAnchor(scene, Tags::UiBottomTarget), FindUiAnchor(scene, Tags::UiTopTarget)};
}

void CompositionTargets::ApplyWorldTargetOffset(float offsetY, float tolerance) const {
    // Both markers move or neither does, which keeps the span between them.
    if (HasWorldTargets()) {
        Offset(worldBottom, offsetY, tolerance);
        Offset(worldTop, offsetY, tolerance);
    }
}

} // namespace Varkos
