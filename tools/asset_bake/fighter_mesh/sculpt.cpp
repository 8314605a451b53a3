/*
 * Reads the sculpt's JSON text into bones and shells. `Sculpt::Parse` reads the rig first, because
 * the shells turn bone names into indexes through `FindBone` while they are read. Primitives and
 * paint stand in lists of their own at the root, and each shell collects the entries that carry
 * its name. Keys read with `at` are required and throw when absent, while those read with `value`
 * or tested with `contains` have a default.
 */
#include "asset_bake/fighter_mesh/sculpt.h"

#include "base/errors.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Kestrava::Bake {
namespace {

using Json = nlohmann::json;
using Names = std::vector<std::string>;

// Scales the mean blockage in the shell baker's `Openness`: at 1.8, a point that is half blocked
// keeps an openness of 0.1.
constexpr float DefaultOcclusion = 1.8f;

// Being `[[noreturn]]`, it can end a function that has to return a value, as in `ReadShape` and
// `IndexOf`.
[[noreturn]] void RejectName(std::string_view name) {
    throw FormatError("The sculpt uses the unknown name \"" + std::string(name) + "\".");
}

/// The enumerator whose name, in declaration order, is `name`.
template <typename Enum>
Enum Choose(const std::string& name, std::initializer_list<std::string_view> names) {
    // The position in the list becomes the enumerator's value: "cut" in {"add", "cut", "keep"} is
    // at 1, which is `Operation::Cut`. A new enumerator therefore needs its name at the same place
    // in the list.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        RejectName(name);
    }
    return static_cast<Enum>(found - names.begin());
}

glm::vec2 ReadPair(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

glm::vec3 ReadPoint(const Json& json) {
    return {ReadPair(json), json.at(2).get<float>()};
}

// `rot` holds degrees about x, y and z. The turn about z applies first, then x, then y. The
// inverse is returned because the solids bring the measured point into their own space instead of
// turning themselves.
glm::mat3 ReadToLocal(const Json& json) {
    const glm::vec3 angles = json.contains("rot") ? glm::radians(ReadPoint(json["rot"])) : glm::vec3(0);
    const glm::quat rotation = glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) *
                               glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
                               glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
    return glm::mat3_cast(glm::inverse(rotation));
}

Cone ReadCone(const Json& json) {
    return {ReadPoint(json.at("from")), ReadPoint(json.at("to")), ReadPair(json.at("radii"))};
}

Prism ReadPrism(const Json& json, float round) {
    // The presence of "zy" alone selects the side view. Without it "xy" is required.
    Prism prism{{}, json.contains("zy"), ReadPair(json.at("span")), round};
    for (const Json& corner : json.at(prism.sideView ? "zy" : "xy")) {
        prism.corners.push_back(ReadPair(corner));
    }
    return prism;
}

Shape ReadShape(const Json& json) {
    const auto kind = json.at("shape").get<std::string>();
    // Read for every kind, but only the box, tube and prism use it.
    const float round = json.value("round", 0.0f);
    if (kind == "ellipsoid") {
        return Ellipsoid{ReadPoint(json.at("at")), ReadPoint(json.at("half")), ReadToLocal(json)};
    }
    if (kind == "box") {
        return RoundedBox{ReadPoint(json.at("at")), ReadPoint(json.at("half")), ReadToLocal(json), round};
    }
    if (kind == "cone") {
        return ReadCone(json);
    }
    if (kind == "tube") {
        return Tube{ReadCone(json), round};
    }
    if (kind == "prism") {
        return ReadPrism(json, round);
    }
    RejectName(kind);
}

SurfaceColour ReadColour(const Json& root, const Json& user) {
    const Json& json = root.at("colours").at(user.at("colour").get<std::string>());
    // The text is bare hexadecimal digits, since `std::stoul` throws on a leading "#". Each cast
    // below keeps the lowest eight bits: "c08040" becomes 192, 128 and 64.
    const unsigned long hex = std::stoul(json.at("hex").get<std::string>(), nullptr, 16);
    return {{std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex)},
            Choose<TintChannel>(json.at("channel"), {"fixed", "skin", "hair", "stubble", "clothes", "accent"})};
}

// The `weights` entry is either one of two keywords or the name of a bone. `falloff` is required
// only for "distance".
void ReadWeights(const Json& json, const Sculpt& sculpt, Shell& shell) {
    const auto weights = json.at("weights").get<std::string>();
    shell.smoothPasses = json.value("smoothPasses", 0);
    if (weights == "distance") {
        shell.weights = Shell::Weights::ByDistance;
        shell.falloff = json.at("falloff");
    } else if (weights == "nearestBody") {
        shell.weights = Shell::Weights::FromBody;
    } else {
        // `Shell::weights` already defaults to `Rigid`, so only the bone is set.
        shell.rigidBone = sculpt.FindBone(weights);
    }
}

// Needs `shell.name` to be set. Entries keep the order of the file, which matters for paint: where
// two shapes overlap, the later one recolours the faces.
void ReadShapes(const Json& root, const Sculpt& sculpt, Shell& shell) {
    for (const Json& json : root.at("primitives")) {
        if (json.at("shell") == shell.name) {
            shell.primitives.push_back(
                {ReadShape(json), Choose<Operation>(json.value("op", "add"), {"add", "cut", "keep"}),
                 json.value("blend", 0.0f), sculpt.FindBone(json.at("bone").get<std::string>())});
        }
    }
    for (const Json& json : root.at("paint")) {
        if (json.at("shell") == shell.name) {
            shell.paint.push_back({ReadShape(json), ReadColour(root, json)});
        }
    }
}

Shell ReadShell(const Json& root, const Json& json, const Sculpt& sculpt) {
    Shell shell;
    shell.name = json.at("name");
    shell.colour = ReadColour(root, json);
    shell.slot = Choose<MaterialSlot>(json.at("slot"), {"body", "leg", "shorts", "hand"});
    // The key must be tested first, because `[]` on a constant JSON object does not allow for an
    // absent key.
    if (json.contains("legsBelow")) {
        shell.legsBelow = json["legsBelow"].get<float>();
    }
    shell.optional = json.value("optional", false);
    shell.copyToLeft = json.value("copyToLeft", false);
    shell.growFrom = json.value("growFrom", "");
    shell.grow = json.value("grow", 0.0f);
    shell.min = ReadPoint(json.at("min"));
    shell.max = ReadPoint(json.at("max"));
    shell.cell = json.at("cell");
    shell.reduceTo = json.at("reduceTo");
    shell.occlusion = json.value("occlusion", DefaultOcclusion);
    shell.occludedBy = json.value("occludedBy", Names{});
    shell.hideInside = json.value("hideInside", Names{});
    ReadWeights(json, sculpt, shell);
    ReadShapes(root, sculpt, shell);
    return shell;
}

template <typename Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
    // With duplicate names the first one wins. An unknown name throws, so callers can use the
    // index unchecked.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].name == name) {
            return static_cast<int>(index);
        }
    }
    RejectName(name);
}

} // namespace

Sculpt Sculpt::Parse(std::string_view text) {
    const Json root = Json::parse(text);
    Sculpt sculpt;
    for (const Json& bone : root.at("rig")) {
        sculpt.bones.push_back({bone.at("bone"), ReadPoint(bone.at("rest"))});
    }
    for (const Json& shell : root.at("shells")) {
        sculpt.shells.push_back(ReadShell(root, shell, sculpt));
    }
    return sculpt;
}

// The reference points into `shells` and lasts only until that vector is changed.
const Shell& Sculpt::FindShell(std::string_view name) const {
    return shells[IndexOf(shells, name)];
}

int Sculpt::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

int Sculpt::LeftTwin(int bone) const {
    constexpr std::string_view Right = "Right";
    const std::string& name = bones[bone].name;
    // "RightHand" looks up "LeftHand", and throws if the rig has no such bone. Names without the
    // prefix return the index they came with.
    return name.starts_with(Right) ? FindBone("Left" + name.substr(Right.size())) : bone;
}

} // namespace Kestrava::Bake
