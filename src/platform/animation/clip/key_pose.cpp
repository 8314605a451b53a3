/*
 * Combines and transforms poses in which any field may be unset. Override lays one pose over
 * another, while Mirror, Turn and Shift change only what is set, so an unset field stays open for
 * another pose to fill. The helpers choose which rotations and points a transformation reaches.
 */
#include "platform/animation/clip/key_pose.h"

namespace Kestrava::Engine {
namespace {

template <typename T>
void TakeOver(std::optional<T>& value, const std::optional<T>& other) {
    if (other) {
        value = other;
    }
}

template <typename Visit>
void ForEachRotation(KeyPose& pose, Visit visit) {
    // Arm rotations are not visited: Turn leaves them alone, and Mirror only moves them to the
    // other arm.
    for (auto* rotation : {&pose.hips, &pose.chest, &pose.head, &pose.limbs[Limb::LeftLeg].rotation,
                           &pose.limbs[Limb::RightLeg].rotation}) {
        if (*rotation) {
            visit(**rotation);
        }
    }
}

/// Visits the points that are fixed to the floor, and so have to be carried along when the pose is moved.
template <typename Visit>
void ForEachModelPoint(KeyPose& pose, Visit visit) {
    if (pose.hipsPlace) {
        visit(*pose.hipsPlace);
    }
    for (LimbKey& limb : pose.limbs.values) {
        // Ends with other anchors keep their values when the pose is turned or shifted.
        if (limb.end && (limb.end->anchor == Anchor::Model || limb.end->anchor == Anchor::FootBall)) {
            visit(limb.end->value);
        }
    }
}

void MirrorPlace(std::optional<Place>& place) {
    if (place) {
        place->value.x = -place->value.x;
        // The bone changes sides as well, so a place on the left hand becomes one on the right.
        place->bone = MirrorOf(place->bone);
    }
}

} // namespace

void KeyPose::Override(const KeyPose& other) {
    TakeOver(root, other.root);
    TakeOver(fit, other.fit);
    TakeOver(hipsPlace, other.hipsPlace);
    TakeOver(hips, other.hips);
    TakeOver(chest, other.chest);
    TakeOver(head, other.head);
    for (const Limb limb : AllLimbs) {
        TakeOver(limbs[limb].end, other.limbs[limb].end);
        TakeOver(limbs[limb].bend, other.limbs[limb].bend);
        TakeOver(limbs[limb].twist, other.limbs[limb].twist);
        TakeOver(limbs[limb].flex, other.limbs[limb].flex);
        TakeOver(limbs[limb].rotation, other.limbs[limb].rotation);
        TakeOver(limbs[limb].hanging, other.limbs[limb].hanging);
    }
}

void KeyPose::Mirror() {
    for (auto* point : {&root, &fit, &hipsPlace}) {
        if (*point) {
            (*point)->x = -(*point)->x;
        }
    }
    // A reflection in x keeps turns about the x axis and reverses those about y and z, so a yaw of
    // 30 degrees becomes -30.
    ForEachRotation(*this, [](Quat& rotation) { rotation = Quat(rotation.w, rotation.x, -rotation.y, -rotation.z); });
    for (LimbKey& limb : limbs.values) {
        MirrorPlace(limb.end);
        MirrorPlace(limb.bend);
    }
    // Twist, flex and hanging change sides with their limb, their values unchanged.
    std::swap(limbs[Limb::LeftArm], limbs[Limb::RightArm]);
    std::swap(limbs[Limb::LeftLeg], limbs[Limb::RightLeg]);
}

void KeyPose::Turn(const Quat& turn) {
    // Multiplying from the left applies the turn after the existing rotation, about the model's
    // axes.
    ForEachRotation(*this, [&](Quat& rotation) { rotation = turn * rotation; });
    ForEachModelPoint(*this, [&](Vec3& point) { point = turn * point; });
    // The fit and the bends below are turned here but never shifted, so they behave as directions.
    // The root is left as it is.
    if (fit) {
        fit = turn * *fit;
    }
    for (LimbKey& limb : limbs.values) {
        if (limb.bend && limb.bend->anchor == Anchor::Model) {
            limb.bend->value = turn * limb.bend->value;
        }
    }
}

void KeyPose::Shift(const Vec3& offset) {
    // The order of Turn and Shift matters: a point at the origin, given a half turn about y and a
    // shift of 1 along x, ends at 1 if turned first and at -1 if shifted first.
    ForEachModelPoint(*this, [&](Vec3& point) { point += offset; });
}

} // namespace Kestrava::Engine
