/*
 * Brings the attacker to his stand-off distance over many frames and reports when he may strike.
 * Advance steps the walk until it arrives, then counts out a settling time if he was still
 * walking. During that count the defender's position is no longer looked at.
 */
#include "presentation/fighter/strike/strike_approach.h"

#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/locomotion/fighter_alignment_locomotion.h"

namespace Varkos::Fighter {
namespace {

/// Any closer, and there is no telling which way to face.
constexpr float SamePlaceDistance = 0.01f;

} // namespace

bool StrikeApproach::Advance() {
    if (_settledSeconds) {
        return (*_settledSeconds += _strike.attacker.animator->GetTime().Delta()) >= AlignmentWalk::SettleDuration;
    }
    if (!StepIntoRange()) {
        return false;
    }
    // Without a walk, or with one that isn't walking, there is no stride to come to rest from, so
    // he is ready in this same frame.
    if (!_walk || !_walk->IsWalking()) {
        return true;
    }
    FighterAlignmentLocomotion::Stop(_strike.attacker.animator.Get());
    _settledSeconds = 0.0f;
    return false;
}

void StrikeApproach::End() {
    FighterAlignmentLocomotion::Stop(_strike.attacker.animator.Get());
    _puppetMode.Restore();
}

bool StrikeApproach::StepIntoRange() {
    const Vec3 toDefender = Horizontal(_strike.TowardDefender());
    const float distance = glm::length(toDefender);
    if (distance < SamePlaceDistance) {
        return true;
    }
    const float standOff = _strike.Definition().ClampApproachDistance(distance, _strike.pairScale, _movementScale);
    // At a distance of 3 and a stand-off of 1 the factor is 1 - 1/3, which puts the goal 2 along
    // the way.
    const Vec3 goal = _strike.attacker.Model().Position() + toDefender * (1.0f - standOff / distance);
    Animator& animator = *_strike.attacker.animator;
    if (!_walk) {
        _walk.emplace(animator, goal, _settings, false);
        if (_walk->IsWalking() || _walk->IsShortStep()) {
            _puppetMode.MakeKinematic(_strike.attacker.puppet.Get(), 0.0f);
        }
    }
    return _walk->Step(animator, goal, LookRotation(toDefender));
}

} // namespace Varkos::Fighter
