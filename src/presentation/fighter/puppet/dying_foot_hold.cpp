#include "presentation/fighter/puppet/dying_foot_hold.h"

#include "platform/animation/animator.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <utility>

namespace Varkos::Fighter {
namespace {

/// A foot whose sole is this far off the canvas has lifted: the fall is stepping it, not dragging it.
constexpr float LiftedHeight = 0.03f;
/// Below this share of their height when he was felled, his hips no longer stand on his feet.
constexpr float DownHipsShare = 0.6f;
/// The first of the fold, while his weight is still on his feet; the dying legs are weak enough by then.
constexpr float HoldSeconds = 0.3f;
/// After it, the longest that the feet of a man felled holding his pose keep their grip while he sinks over them.
constexpr float GripSeconds = 1.0f;
/// A kicked foot is held only while the blow's push would drag it; then it goes with the fall.
constexpr float KickedFootHoldSeconds = 0.22f;
/// What is left of a held leg's muscle: enough to shape the fold, too little to drag the foot.
constexpr float HeldLegTone = 0.45f;
/// The same, for legs that die holding the pose he was felled in. They brace against his tipping weight, and a shin
/// that tips braced lifts its foot and drags it along: weaker, they give at the knee at once.
constexpr float HeldBracedLegTone = 0.3f;
/// Above this, the hips of a fighter of any size stand on his legs. A kneeling man's legs are folded already, and
/// weaker ones would only sprawl under him.
constexpr float StandingHipsHeight = 0.6f;
/// A knee lower than this rests on the canvas: he kneels, as the top man of a mount does, and has no feet to sink over.
constexpr float KneelingKneeHeight = 0.2f;
/// What is left of a held ankle that slackens: the sole lies as the canvas holds it, not as the fall clip turns it.
constexpr float HeldAnkleTone = 0.6f;

bool Kneels(const Animator& animator) {
    return std::min(animator.Bone(HumanBone::LeftLowerLeg)->Position().y,
                    animator.Bone(HumanBone::RightLowerLeg)->Position().y) < KneelingKneeHeight;
}

bool OnCanvas(const Muscle& foot) {
    return foot.Body().WorldShape().Bottom() < LiftedHeight;
}

} // namespace

void DyingFootHold::Begin(Ragdoll& puppet, DyingPose dying, DyingFeet feet) {
    End();
    const auto* animator = puppet.GetObject().GetComponent<Animator>();
    if (animator == nullptr) {
        return;
    }
    const auto muscle = [&](HumanBone bone) { return puppet.FindMuscle(animator->Bone(bone)); };
    _legs = {Leg{muscle(HumanBone::LeftFoot), {muscle(HumanBone::LeftUpperLeg), muscle(HumanBone::LeftLowerLeg)}},
             Leg{muscle(HumanBone::RightFoot), {muscle(HumanBone::RightUpperLeg), muscle(HumanBone::RightLowerLeg)}}};
    if (feet != DyingFeet::Both) {
        _legs[feet == DyingFeet::Left ? 1 : 0] = {};
    }
    _secondsLeft = feet == DyingFeet::Both ? HoldSeconds : KickedFootHoldSeconds;
    _hips = muscle(HumanBone::Hips);
    for (const auto& [leg, toes] :
         {std::pair{&_legs[0], HumanBone::LeftToes}, std::pair{&_legs[1], HumanBone::RightToes}}) {
        if (leg->foot != nullptr) {
            leg->ball = leg->foot->Body().Pose().Inverse() * animator->Bone(toes)->Position();
        }
    }
    _slackAnkles = dying == DyingPose::Animated;
    _grips = dying == DyingPose::AsKilled && !Kneels(*animator);
    if (_hips == nullptr) {
        return;
    }
    const bool braced = !_slackAnkles && _hips->Body().CentreOfMass().y > StandingHipsHeight;
    _legTone = braced ? HeldBracedLegTone : HeldLegTone;
    _downHeight = DownHipsShare * _hips->Body().CentreOfMass().y;
    // Each substep: the dying muscles push on the feet within a step, and a hold once a step lets them slide.
    _substeps = puppet.World().SubstepBeginning.Subscribe([this](const Substep& substep) { Hold(substep.seconds); });
}

void DyingFootHold::End() {
    _substeps = {};
    for (Leg& leg : _legs) {
        Slacken(leg, false);
    }
    _legs = {};
    _hips = nullptr;
}

void DyingFootHold::Hold(float seconds) {
    _secondsLeft -= seconds;
    const bool folding = _secondsLeft > 0.0f;
    const bool over = _secondsLeft <= (_grips ? -GripSeconds : 0.0f);
    if (over || _hips->Body().CentreOfMass().y < _downHeight) {
        End();
        return;
    }
    for (Leg& leg : _legs) {
        const bool held = leg.foot != nullptr && OnCanvas(*leg.foot);
        Slacken(leg, held && folding);
        if (!held) {
            leg.spot.reset();
        } else {
            // Stopping the foot at the start of each substep leaves the joints to drag it a little within it, and
            // over the second that he takes to sink that adds up to a slide; so once he is sinking, the ball is put
            // back on its spot too.
            if (!folding) {
                Grip(leg);
            }
            RigidBody& body = leg.foot->Body();
            body.SetVelocity({0.0f, body.Velocity().y, 0.0f});
            const Vec3 spin = body.AngularVelocity();
            body.SetAngularVelocity({spin.x, 0.0f, spin.z});
        }
    }
}

void DyingFootHold::Grip(Leg& leg) {
    RigidBody& body = leg.foot->Body();
    RigidPose pose = body.Pose();
    const Vec3 ball = pose * leg.ball;
    if (!leg.spot) {
        leg.spot = ball;
    }
    pose.position += Vec3{leg.spot->x - ball.x, 0.0f, leg.spot->z - ball.z};
    body.SetPose(pose);
}

void DyingFootHold::Slacken(Leg& leg, bool slack) {
    if (leg.foot != nullptr && _slackAnkles) {
        leg.foot->multipliers.muscleWeight = slack ? HeldAnkleTone : 1.0f;
    }
    for (Muscle* joint : leg.joints) {
        if (joint != nullptr) {
            joint->multipliers.muscleWeight = slack ? _legTone : 1.0f;
        }
    }
}

} // namespace Varkos::Fighter
