/*
 * Brings a fighter back to his place relative to an anchor after an evade. Begin notes where his
 * feet are and makes the puppet kinematic; Advance then moves through rebasing, walking and
 * settling, and returns true when done. HoldFeet acts only while rebasing, and End stops the
 * locomotion and restores the puppet's mode.
 */
#include "presentation/fighter/defense/evade_recovery.h"

#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"

#include <algorithm>

namespace Varkos::Fighter {
namespace {

constexpr float ShortestRebase = 0.05f;
constexpr float SamePlaceDistance = 0.01f;

/// The spot between his feet, on which he stands.
Vec3 FootingOf(const Animator& animator) {
    return 0.5f * (animator.Bone(HumanBone::LeftFoot)->Position() + animator.Bone(HumanBone::RightFoot)->Position());
}

} // namespace

// The place to return to is taken here, in the anchor's space, so the fighter must stand where he
// belongs when this is constructed.
EvadeRecovery::EvadeRecovery(Animator& animator, Ragdoll* puppet, Transform& anchor, const AlignmentSettings& settings)
    : _animator(&animator), _puppet(puppet), _anchor(&anchor), _settings(settings),
      _placeByAnchor(anchor.InverseTransformPoint(animator.GetTransform().Position())) {}

void EvadeRecovery::Begin(float blendOutSeconds) {
    _stage = Stage::Rebasing;
    _secondsLeft = std::max(blendOutSeconds, ShortestRebase);
    _footing = FootingOf(*_animator);
    _puppetMode.MakeKinematic(_puppet.Get(), _secondsLeft);
}

bool EvadeRecovery::Advance() {
    _secondsLeft -= _animator->GetTime().Delta();
    if (_stage == Stage::Rebasing) {
        // Both must be over, the blend and the puppet's switch of mode, before the walk may move
        // him.
        if (_secondsLeft > 0.0f || (_puppet && _puppet->IsSwitchingMode())) {
            return false;
        }
        // This last correction must come before the change of stage, after which HoldFeet does
        // nothing.
        HoldFeet();
        _stage = Stage::Walking;
    }
    // Without an anchor there is no place to walk to, so the recovery ends here.
    if (!_anchor) {
        return true;
    }
    if (_stage == Stage::Walking && StepBack()) {
        FighterAlignmentLocomotion::Halt(_animator.Get());
        _stage = Stage::Settling;
        // The timer has run on below zero during the walk, so it is set afresh for settling.
        _secondsLeft = AlignmentWalk::SettleDuration;
    }
    return _stage == Stage::Settling && _secondsLeft <= 0.0f;
}

void EvadeRecovery::HoldFeet() const {
    if (_stage == Stage::Rebasing) {
        Transform& model = _animator->GetTransform();
        // The model moves by the feet's drift: if their midpoint went from x = 1.0 to 1.2, it
        // shifts by -0.2. The drift is measured anew at each call, so corrections do not add up.
        model.SetPosition(model.Position() + Horizontal(_footing - FootingOf(*_animator)));
    }
}

void EvadeRecovery::End() {
    if (IsActive()) {
        FighterAlignmentLocomotion::Stop(_animator.Get());
        _puppetMode.Restore();
    }
}

bool EvadeRecovery::StepBack() {
    const Transform& model = _animator->GetTransform();
    // The goal is worked out at each step, so it follows an anchor that moves or turns.
    const Vec3 goal = model.Position() + Horizontal(_anchor->TransformPoint(_placeByAnchor) - model.Position());
    const Vec3 toAnchor = Horizontal(_anchor->Position() - model.Position());
    if (!_walk) {
        _walk.emplace(*_animator, goal, _settings, true);
    }
    // Within a centimetre of the anchor the direction to it is no reliable heading, so he keeps
    // his present rotation.
    return _walk->Step(*_animator, goal,
                       glm::length(toAnchor) > SamePlaceDistance ? LookRotation(toAnchor) : model.Rotation());
}

} // namespace Varkos::Fighter
