#pragma once

#include "presentation/fighter/paired/session/session_context.h"

#include <optional>

namespace Varkos::Fighter {

/// Keeps both fighters' hips from jumping when one clip replaces another, by moving the roots under them.
class HipsContinuity {
public:
    using Places = ActorPair<Vec3>;

    explicit HipsContinuity(SessionContext& session) : _session(session) {}

    Places CaptureHips() const;

    /// For a cut: after the next animation, the hips go back to these places.
    void RebaseOnce(const Places& hips) { _pendingRebase = hips; }
    void ApplyPendingRebase();

    /// For a blend into the clips that have just started: the roots drift so that the hips end on these places.
    void BeginDrift(const Places& hips);
    void UpdateDrift(float blendProgress);

    bool IsBusy() const { return _pendingRebase || _drift; }

private:
    struct Drift {
        Vec3 start;
        Vec3 target;
    };

    void ShowClips(float blendProgress);

    SessionContext& _session;
    std::optional<Places> _pendingRebase;
    std::optional<ActorPair<Drift>> _drift;
};

} // namespace Varkos::Fighter
