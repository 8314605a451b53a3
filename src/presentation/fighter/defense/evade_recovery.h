#pragma once

#include "presentation/fighter/locomotion/alignment_walk.h"
#include "presentation/fighter/puppet/puppet_mode_override.h"

#include <optional>

namespace Varkos::Fighter {

/// Brings a fighter back after an evade has carried him off: his feet hold still while the clip fades, then he walks
/// to where he stood as seen from the attacker. The feet, not the hips, since the rest pose sways its hips over feet
/// that stay planted: holding the hips would slide the feet under them.
class EvadeRecovery {
public:
    /// Before the evade, while he stands on the place to come back to.
    EvadeRecovery(Animator& animator, Ragdoll* puppet, Transform& anchor, const AlignmentSettings& settings);

    /// At the end of the evade's clip.
    void Begin(float blendOutSeconds);
    bool IsActive() const { return _stage != Stage::Waiting; }

    /// One frame. Answers true when he is back.
    bool Advance();

    /// After animation.
    void HoldFeet() const;

    /// Stops the walk and gives the puppet its mode back.
    void End();

private:
    enum class Stage { Waiting, Rebasing, Walking, Settling };

    bool StepBack();

    Handle<Animator> _animator;
    Handle<Ragdoll> _puppet;
    Handle<Transform> _anchor;
    AlignmentSettings _settings;
    Vec3 _placeByAnchor; ///< In the anchor's space.
    Stage _stage = Stage::Waiting;
    float _secondsLeft = 0.0f;
    Vec3 _footing{}; ///< Where his feet stood as the clip ended.
    std::optional<AlignmentWalk> _walk;
    PuppetModeOverride _puppetMode;
};

} // namespace Varkos::Fighter
