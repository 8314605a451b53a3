/*
 * Reads the rest place of each bone from a JSON document and derives the offsets between joints.
 * Whatever goes wrong with the content reaches the caller as a FormatError that starts with the
 * document's name.
 */
#include "platform/animation/rig/skeleton.h"

#include "base/errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Kestrava::Engine {
namespace {

/// A rest place is in metres; one beyond this is a slip, and one beyond a float would not even convert.
constexpr double FarthestRest = 100;

Vec3 RestPlaceOf(const nlohmann::json& rig, const std::string& name) {
    // The first entry with the name counts; later duplicates are ignored.
    const auto joint = std::find_if(rig.begin(), rig.end(), [&](const auto& item) { return item.at("bone") == name; });
    if (joint == rig.end()) {
        throw FormatError("the rig has no bone " + name + ".");
    }
    const auto rest = joint->at("rest").get<std::array<double, 3>>();
    // Checked while still in double, so that the narrowing below stays within a float's range.
    if (!std::ranges::all_of(rest, [](double x) { return std::abs(x) <= FarthestRest; })) {
        throw FormatError("the rest place of " + name + " is not within 100 metres.");
    }
    return {static_cast<float>(rest[0]), static_cast<float>(rest[1]), static_cast<float>(rest[2])};
}

} // namespace

Skeleton Skeleton::FromSculpt(std::string_view json, std::string_view name) {
    try {
        const auto sculpt = nlohmann::json::parse(json);
        Skeleton skeleton;
        for (const HumanBone bone : AllHumanBones) {
            skeleton.rest[bone] = RestPlaceOf(sculpt.at("rig"), std::string(NameOf(bone)));
        }
        return skeleton;
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(std::string(name) + ": the rig cannot be read: " + error.what());
    } catch (const FormatError& error) {
        // RestPlaceOf doesn't know the document, so its name is added here. A throw from the
        // handler above does not land in this one, which keeps the name from appearing twice.
        throw FormatError(std::string(name) + ": " + error.what());
    }
}

Vec3 Skeleton::Offset(HumanBone bone) const {
    const auto parent = ParentOf(bone);
    // No bone is rotated at rest, so the parent's axes are the model's and a subtraction is
    // enough: a parent at height 1.0 and a child at 1.4 give 0.4.
    return parent ? rest[bone] - rest[*parent] : rest[bone];
}

} // namespace Kestrava::Engine
