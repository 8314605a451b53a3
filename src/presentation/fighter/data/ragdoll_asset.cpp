/*
 * Builds the shared ragdoll definition from its JSON asset on first use. Only the right-hand and
 * central muscles need to be written: each muscle whose bone name starts with "Right" is followed
 * by a mirrored left twin. Bone names are checked against the rig's names while reading, so a
 * misspelt one is refused with its place.
 */
#include "platform/animation/rig/human_bone.h"
#include "platform/physics/ragdoll/ragdoll_definition.h"
#include "presentation/fighter/data/data_node.h"
#include "presentation/fighter/data/fighter_assets.h"

namespace Varkos::Fighter {
namespace {

constexpr std::string_view RightSide = "Right";

/// A bone is named as the fighter's rig names it.
std::string BoneOf(const DataNode& node) {
    // The table keeps views for the life of the program, so the text behind NameOf must last as
    // long.
    static const std::vector<std::string_view> Names = [] {
        std::vector<std::string_view> names;
        for (const Kestrava::Engine::HumanBone bone : Kestrava::Engine::AllHumanBones) {
            names.push_back(Kestrava::Engine::NameOf(bone));
        }
        return names;
    }();
    return std::string{Names[node.IndexAmong(Names)]};
}

/// A body has no size or weight of zero or less.
float PositiveAt(const DataNode& node, std::string_view key) {
    const auto value = node[key].As<float>();
    // The test runs after conversion to float, so a positive number too small for a float, which
    // becomes 0, is refused as well.
    if (!(value > 0)) {
        node[key].Fail("a number above 0 is expected");
    }
    return value;
}

bool IsLegBone(std::string_view name) {
    using namespace Kestrava::Engine;
    for (const Limb leg : {Limb::LeftLeg, Limb::RightLeg}) {
        const LimbBones bones = BonesOf(leg);
        for (const HumanBone bone : {bones.upper, bones.middle, bones.end, ToesOf(leg)}) {
            if (NameOf(bone) == name) {
                return true;
            }
        }
    }
    return false;
}

MuscleDefinition ReadMuscle(const DataNode& node) {
    // Bone, both ends, radius and mass are required; the fields read below keep their initial
    // values when absent.
    MuscleDefinition muscle{
        .bone = BoneOf(node["bone"]),
        .shape = {node["from"].As<Vec3>(), node["to"].As<Vec3>(), PositiveAt(node, "radius")},
        .mass = PositiveAt(node, "mass"),
    };
    node.Read("torque", muscle.torque);
    node.Read("along", muscle.range.along);
    node.Read("min", muscle.range.min);
    node.Read("max", muscle.range.max);
    node.Read("limp", muscle.limpSeconds);
    node.Read("share", muscle.hitShare);
    // The left twin copies this flag, which holds for it too, because IsLegBone covers both legs.
    muscle.footing = IsLegBone(muscle.bone);
    return muscle;
}

/// A mirror keeps a forward bend, and reverses twists and sideways bends.
MuscleDefinition LeftTwinOf(MuscleDefinition muscle) {
    // The caller must have checked that the name starts with "Right"; the first five letters are
    // replaced unseen.
    muscle.bone.replace(0, RightSide.size(), "Left");
    JointRange& range = muscle.range;
    for (Vec3* vector : {&muscle.shape.from, &muscle.shape.to, &range.along}) {
        vector->x = -vector->x;
    }
    // Negation reverses order, so the y and z limits also trade places: -10 to 30 becomes -30 to
    // 10. Without the swap, min would exceed max. The x limits are kept.
    range = {range.along, {range.min.x, -range.max.y, -range.max.z}, {range.max.x, -range.min.y, -range.min.z}};
    return muscle;
}

RagdollDefinition ReadRagdoll(const DataNode& file) {
    RagdollDefinition ragdoll;
    file.Read("killSeconds", ragdoll.killSeconds);
    file.Read("reviveSeconds", ragdoll.reviveSeconds);
    for (const DataNode& node : file.Items("looseBones")) {
        ragdoll.looseBones.push_back(BoneOf(node));
    }
    for (const DataNode& node : file.Items("muscles")) {
        // This is a copy, so adding the twin to the list cannot leave it dangling.
        const MuscleDefinition muscle = ragdoll.muscles.emplace_back(ReadMuscle(node));
        if (muscle.bone.starts_with(RightSide)) {
            // The twin inherits the right side's limp time unless the entry gives "leftLimp".
            node.Read("leftLimp", ragdoll.muscles.emplace_back(LeftTwinOf(muscle)).limpSeconds);
        }
    }
    return ragdoll;
}

} // namespace

const RagdollDefinition& FighterRagdoll() {
    static const RagdollDefinition Definition = ReadRagdoll(DataNode::Load("fighter/ragdoll.json"));
    return Definition;
}

} // namespace Varkos::Fighter
