#include "platform/animation/rig/skeleton.h"

#include "base/errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Kestrava::Engine {
namespace {

Vec3 RestPlaceOf(const nlohmann::json& rig, const std::string& name) {
    const auto joint = std::find_if(rig.begin(), rig.end(), [&](const auto& item) { return item.at("bone") == name; });
    if (joint == rig.end()) {
        throw FormatError("The sculpt's rig has no bone " + name + ".");
    }
    const auto rest = joint->at("rest").get<std::array<float, 3>>();
    return {rest[0], rest[1], rest[2]};
}

} // namespace

Skeleton Skeleton::FromSculpt(std::string_view json) {
    try {
        const auto sculpt = nlohmann::json::parse(json);
        Skeleton skeleton;
        for (const HumanBone bone : AllHumanBones) {
            skeleton.rest[bone] = RestPlaceOf(sculpt.at("rig"), std::string(NameOf(bone)));
        }
        return skeleton;
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(std::string("The sculpt's rig cannot be read: ") + error.what());
    }
}

Vec3 Skeleton::Offset(HumanBone bone) const {
    const auto parent = ParentOf(bone);
    return parent ? rest[bone] - rest[*parent] : rest[bone];
}

} // namespace Kestrava::Engine
