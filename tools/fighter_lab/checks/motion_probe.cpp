#include "fighter_lab/checks/motion_probe.h"

#include "platform/animation/animator.h"
#include "platform/physics/ragdoll/ragdoll.h"
#include "platform/scene/transform.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kestrava::Lab {

using namespace Varkos::Fighter;

MotionProbe::MotionProbe(const Sparring& sparring) {
    for (const FighterAttackController* fighter : {&sparring.Left(), &sparring.Right()}) {
        const FighterParts& parts = fighter->Parts();
        _muscles.insert(_muscles.end(), parts.puppet->Muscles().begin(), parts.puppet->Muscles().end());
        for (const HumanBone name : {HumanBone::Hips, HumanBone::Head}) {
            const Transform* bone = parts.animator->Bone(name);
            _landmarks.push_back({bone, bone->Position()});
        }
    }
}

void MotionProbe::Observe() {
    for (const Muscle* muscle : _muscles) {
        const Capsule shape = muscle->DrawnShape();
        _sawNonFinitePose |= !std::isfinite(glm::length(shape.Centre()) + glm::length(muscle->Body().CentreOfMass()));
        _belowFloor = std::max(_belowFloor, -shape.Bottom());
    }
    for (Landmark& landmark : _landmarks) {
        const Vec3 position = landmark.bone->Position();
        _maxJump = std::max(_maxJump, glm::distance(position, std::exchange(landmark.position, position)));
    }
}

} // namespace Kestrava::Lab
