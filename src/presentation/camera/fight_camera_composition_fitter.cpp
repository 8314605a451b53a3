#include "presentation/camera/fight_camera_composition_fitter.h"

#include "base/log.h"
#include "meta/shop/offer_catalogs.h"
#include "platform/scene/time.h"
#include "shell/game_root.h"

#include <cmath>

namespace Varkos {
namespace {

using namespace Kestrava;
using namespace Kestrava::Engine;

/// Smaller changes are not written, so that a settled layout leaves the camera, and its backdrop, alone.
constexpr float SynchronizationTolerance = 0.001f;
constexpr float OfferSlotOffsetY = -0.25f;
/// The share of the span between the anchors that the picture also gives up at its foot while the offer slot shows:
/// the lift alone would cost a jumping fighter his head, and the two together keep the limbs of one lying in front
/// above the slot.
constexpr float OfferSlotSpanShare = 0.08f;
constexpr float OffsetSeconds = 1;
constexpr float LeastUpwardShare = 1e-6f;

float WorldTargetOffsetY() {
    Core::GameRoot* root = Core::GameRoot::Instance();
    const bool slotShows = root && Shop::FightOfferCatalog::ShouldShowSlot(root->Shop(), root->CurrentFightNumber());
    return slotShows ? OfferSlotOffsetY : 0;
}

} // namespace

void FightCameraCompositionFitter::Update() {
    if (!TryResolveTargets())
        return;
    const float offset = _worldOffsetTransition.Advance(WorldTargetOffsetY(), GetTime().UnscaledDelta(), OffsetSeconds);
    _targets.ApplyWorldTargetOffset(offset, SynchronizationTolerance);
    _camera.visibleRect = _targets.uiTop.anchor->CourtOnScreen();
    FitComposition(offset / OfferSlotOffsetY);
}

void FightCameraCompositionFitter::OnDisable() {
    _targets.ApplyWorldTargetOffset(0, 0);
    _worldOffsetTransition = {};
}

bool FightCameraCompositionFitter::TryResolveTargets() {
    if (!_targets.IsValid()) {
        // A marker that is found again must not take its offset for its base.
        _targets.ApplyWorldTargetOffset(0, 0);
        _targets = CompositionTargets::Find(GetScene());
    }
    if (!_targets.IsValid())
        Log::Error("Fight composition targets were not found by tag.");
    return _targets.IsValid();
}

float FightCameraCompositionFitter::ViewportHeightOf(const CompositionTargets::Anchor& anchor) const {
    return _camera.ScreenToViewportPoint(anchor.anchor->ScreenPosition()).y;
}

void FightCameraCompositionFitter::FitComposition(float offerSlotShown) {
    const Vec3 up = GetTransform().Up();
    const Vec3 bottom = _targets.worldBottom.transform->Position();
    const float span = glm::dot(up, _targets.worldTop.transform->Position() - bottom);
    const float topShare = ViewportHeightOf(_targets.uiTop);
    float bottomShare = ViewportHeightOf(_targets.uiBottom);
    bottomShare += OfferSlotSpanShare * offerSlotShown * (topShare - bottomShare);
    const float size = span / (2 * (topShare - bottomShare));
    // A court that is hidden, or not laid out yet, has nothing to fit to.
    if (!std::isfinite(size) || size <= 0)
        return;
    if (std::abs(up.y) < LeastUpwardShare) {
        Log::Error("Camera Y cannot affect the composition with its current rotation.");
        return;
    }

    const Vec3 position = GetTransform().Position();
    const float rise = (glm::dot(up, bottom - position) - (bottomShare - 0.5f) * 2 * size) / up.y;
    if (std::abs(_camera.orthographicSize - size) > SynchronizationTolerance)
        _camera.orthographicSize = size;
    if (std::abs(rise) > SynchronizationTolerance)
        GetTransform().SetPosition(position + WorldUp * rise);
}

} // namespace Varkos
