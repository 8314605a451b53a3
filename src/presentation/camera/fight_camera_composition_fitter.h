#pragma once

#include "platform/render/camera.h"
#include "presentation/camera/composition_targets.h"
#include "presentation/camera/world_offset_transition.h"

namespace Varkos {

/// Owns the camera's height and size: in every frame it fits them so that the two world markers appear at the heights
/// of the court's two anchors, whatever the screen's shape. While the offer slot shows, the picture rises, and shrinks
/// a little, to clear it.
class FightCameraCompositionFitter : public Kestrava::Engine::Component {
public:
    /// The camera is the one on the same object.
    explicit FightCameraCompositionFitter(Kestrava::Engine::Camera& camera) : _camera(camera) {}

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool TryResolveTargets();
    float ViewportHeightOf(const CompositionTargets::Anchor& anchor) const;
    /// From 0 to 1, as the offer slot comes in.
    void FitComposition(float offerSlotShown);

    Kestrava::Engine::Camera& _camera;
    CompositionTargets _targets;
    WorldOffsetTransition _worldOffsetTransition;
};

} // namespace Varkos
