/*
 * Hides the jump between two clips by comparing where the hips were with where the new clips put
 * them. A cut is corrected once, after the next animation; a blend slides the roots along with its
 * progress.
 */
#include "presentation/fighter/paired/session/hips_continuity.h"

#include "platform/scene/transform.h"

#include <utility>

namespace Varkos::Fighter {

HipsContinuity::Places HipsContinuity::CaptureHips() const {
    return {_session.actors.initiator.fighter.HipsPosition(), _session.actors.partner.fighter.HipsPosition()};
}

void HipsContinuity::ApplyPendingRebase() {
    if (const auto hips = std::exchange(_pendingRebase, std::nullopt)) {
        for (PairedActor actor : BothActors) {
            _session.Fighter(actor).RebaseHipsTo((*hips)[actor]);
        }
    }
}

void HipsContinuity::BeginDrift(const Places& hips) {
    // The new clips are posed at full weight just to measure their hips, then set back to zero,
    // where the blend starts.
    ShowClips(1.0f);
    const Places clipHips = CaptureHips();
    ShowClips(0.0f);

    _drift.emplace();
    for (PairedActor actor : BothActors) {
        // With the root at x 0.5, the old hips at 1.0 and the clip's hips at 1.3, the root's
        // target is 0.2, which brings the clip's hips to 1.0.
        const Vec3 root = _session.Fighter(actor).Root().Position();
        (*_drift)[actor] = {root, root + hips[actor] - clipHips[actor]};
    }
}

void HipsContinuity::UpdateDrift(float blendProgress) {
    if (!_drift) {
        return;
    }
    for (PairedActor actor : BothActors) {
        const Drift& drift = (*_drift)[actor];
        _session.Fighter(actor).Root().SetPosition(glm::mix(drift.start, drift.target, SmoothStep(blendProgress)));
    }
    if (blendProgress >= 1.0f) {
        _drift.reset();
    }
}

void HipsContinuity::ShowClips(float blendProgress) {
    for (SessionActor* actor : _session.Both()) {
        actor->player.BlendToClip(blendProgress);
        actor->player.Evaluate();
    }
}

} // namespace Varkos::Fighter
