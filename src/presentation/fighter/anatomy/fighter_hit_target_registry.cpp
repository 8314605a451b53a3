/*
 * Builds and looks up the points on a fighter that blows are aimed at. EnsureDefaultTargets goes
 * through the default table, keeps each point that GetPoint already finds and creates the others
 * as children of their bones. The finished list then replaces the old one, so later lookups see
 * authored and default points alike. A separate helper shifts a target position by an offset given
 * in the fighter's own axes.
 */
#include "presentation/fighter/anatomy/fighter_hit_target_registry.h"

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"

namespace Varkos::Fighter {
namespace {

using Definition = FighterHitTargetRegistry::HitPointDefinition;

// The new object is a child of the bone's object, so the point follows the bone through the
// animation without further updates.
Transform* CreatePoint(const Definition& definition, const Animator& animator) {
    Transform& point =
        animator.Bone(definition.bone)->GetObject().CreateChild(std::string{definition.name}).GetTransform();
    point.SetLocalPosition(definition.localPosition);
    return &point;
}

} // namespace

std::span<const Definition> FighterHitTargetRegistry::Defaults() {
    using enum HitTarget;
    using Bone = HumanBone;
    // The rebuilt list holds just the targets in this table, so a new HitTarget needs a row here
    // to get a point. Negative x is the fighter's left.
    static const Definition Points[]{
        {LeftTemple, "Hit Left Temple", Bone::Head, {-0.094f, 0.13f, 0.083f}},
        {Forehead, "Hit Forehead", Bone::Head, {0.0f, 0.17f, 0.134f}},
        {RightTemple, "Hit Right Temple", Bone::Head, {0.094f, 0.13f, 0.083f}},
        {LeftJaw, "Hit Left Jaw", Bone::Head, {-0.07f, 0.015f, 0.098f}},
        {CenterJaw, "Hit Center Jaw", Bone::Head, {0.0f, -0.02f, 0.142f}},
        {RightJaw, "Hit Right Jaw", Bone::Head, {0.07f, 0.015f, 0.098f}},
        {LeftChest, "Hit Left Chest", Bone::Chest, {-0.125f, 0.11f, 0.138f}},
        {CenterChest, "Hit Center Chest", Bone::Chest, {0.0f, 0.11f, 0.14f}},
        {RightChest, "Hit Right Chest", Bone::Chest, {0.125f, 0.11f, 0.138f}},
        {LeftLiver, "Hit Left Liver", Bone::Spine, {-0.09f, 0.08f, 0.1f}},
        {CenterAbdomen, "Hit Center Abdomen", Bone::Spine, {0.0f, 0.06f, 0.122f}},
        {RightLiver, "Hit Right Liver", Bone::Spine, {0.09f, 0.08f, 0.1f}},
        {LeftThigh, "Hit Left Thigh", Bone::LeftUpperLeg, {-0.135f, -0.23f, 0.065f}},
        {Groin, "Hit Groin", Bone::Hips, {0.0f, -0.07f, 0.115f}},
        {RightThigh, "Hit Right Thigh", Bone::RightUpperLeg, {0.135f, -0.23f, 0.065f}},
        {LeftKnee, "Hit Left Knee", Bone::LeftLowerLeg, {0.0f, -0.005f, 0.075f}},
        {RightKnee, "Hit Right Knee", Bone::RightLowerLeg, {0.0f, -0.005f, 0.075f}},
        {LeftShin, "Hit Left Shin", Bone::LeftLowerLeg, {-0.075f, -0.16f, 0.025f}},
        {RightShin, "Hit Right Shin", Bone::RightLowerLeg, {0.075f, -0.16f, 0.025f}},
        {LeftShoulder, "Hit Left Shoulder", Bone::LeftUpperArm, {-0.07f, 0.04f, 0.065f}},
        {Neck, "Hit Neck", Bone::Neck, {0.0f, 0.02f, 0.09f}},
        {RightShoulder, "Hit Right Shoulder", Bone::RightUpperArm, {0.07f, 0.04f, 0.065f}},
        {RightHand, "IK Right Hand", Bone::RightHand, {0.0f, 0.0f, 0.0f}},
    };
    return Points;
}

Transform* FighterHitTargetRegistry::GetPoint(HitTarget target) const {
    // An entry with an empty handle is passed over, so a later entry for the same target can still
    // answer; among several usable ones the first wins.
    for (const HitTargetReference& reference : _targets) {
        if (reference.target == target && reference.point) {
            return reference.point.Get();
        }
    }
    return nullptr;
}

void FighterHitTargetRegistry::EnsureDefaultTargets(const Animator& animator) {
    // Built apart from the member because GetPoint still searches the old list while the loop
    // runs.
    std::vector<HitTargetReference> complete;
    for (const Definition& definition : Defaults()) {
        // Points made by an earlier call are found here as well, so calling again creates no
        // second set while they exist.
        Transform* authored = GetPoint(definition.target);
        complete.push_back({definition.target, authored != nullptr ? authored : CreatePoint(definition, animator)});
    }
    // Leaves one entry per target, in table order. Further authored entries for the same target
    // drop out of the list, but their objects stay in the scene.
    _targets = std::move(complete);
}

Vec3 FighterTargetOffsetUtility::ResolveWorldPoint(const Transform& fighter, const Vec3& targetPosition,
                                                   const Vec3& offset) {
    // The scale is applied before the turn, so it acts along the fighter's own axes: at twice the
    // size, an offset of 0.1 forward moves the point 0.2 the way he faces.
    return targetPosition + fighter.Rotation() * (offset * fighter.WorldScale());
}

} // namespace Varkos::Fighter
