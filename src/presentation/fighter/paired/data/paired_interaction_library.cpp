/*
 * Builds the profiles of paired interactions from a document and hands them out by pointer. The
 * constructor enters the names first, then fills in settings, links and phases, and then checks
 * and clamps one profile after another. Links between profiles are plain pointers into the
 * library's own vector, so that vector must not grow once the first link is made.
 */
#include "presentation/fighter/paired/data/paired_interaction_library.h"

#include "presentation/fighter/data/data_node.h"
#include "presentation/fighter/paired/data/paired_names.h"
#include "presentation/fighter/paired/data/paired_phase_reader.h"
#include "presentation/fighter/paired/data/paired_profile_check.h"

#include <algorithm>

namespace Varkos::Fighter {

namespace {

using Profile = FighterPairedInteractionProfile;

FighterFormationSettings ReadFormation(const DataNode& node) {
    // The values are clamped after reading, so a distance or speed of zero in the document becomes
    // the smallest one permitted.
    FighterFormationSettings formation;
    node.Read("worldCenter", formation.worldCenter);
    node.Read("worldYaw", formation.worldYaw);
    node.Read("lineLocalZ", formation.lineLocalZ);
    node.Read("defaultDistance", formation.defaultDistance);
    node.Read("returnBlendDuration", formation.returnBlendDuration);
    ReadMotion(node, formation.motion);
    formation.Clamp();
    return formation;
}

void ReadPhysics(const DataNode& node, PairedPhysicsSettings& physics) {
    node.Read("ignoreMutualCollisions", physics.ignoreMutualCollisions);
    node.Read("pinMultiplier", physics.pinMultiplier);
    node.Read("muscleMultiplier", physics.muscleMultiplier);
    node.Read("damperMultiplier", physics.damperMultiplier);
}

} // namespace

PairedInteractionLibrary::PairedInteractionLibrary(const DataNode& document)
    : _formation(ReadFormation(document["formation"])) {
    const std::vector<DataNode> nodes = document.Items("interactions");

    // Every name first, so that a profile can link to a later one.
    for (const DataNode& node : nodes) {
        // This is the last growth of the vector. A later push_back could move the profiles and
        // leave the links that FindLink gave out dangling.
        _profiles.push_back({.name = node["name"].As<std::string>()});
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ReadProfile(nodes[i], _profiles[i]);
        for (const DataNode& phase : nodes[i].Items("phases")) {
            _profiles[i].phases.push_back(ReadPairedPhase(phase, document));
        }
    }
    // Checking waits until the profiles are read, because it follows links into other profiles and
    // looks at their availability and phases. The first fault found stops the load.
    for (Profile& profile : _profiles) {
        if (const auto faults = FindProfileFaults(profile); !faults.empty()) {
            document.Fail(faults.front());
        }
        profile.Clamp();
    }
}

std::vector<const Profile*> PairedInteractionLibrary::Interactions() const {
    std::vector<const Profile*> interactions;
    for (const Profile& profile : _profiles) {
        // The pointers are good for as long as the library lives, which the caller must respect.
        interactions.push_back(&profile);
    }
    return interactions;
}

void PairedInteractionLibrary::ReadProfile(const DataNode& node, Profile& profile) const {
    node.Read("displayName", profile.displayName);
    node.Read("availability", profile.availability);
    node.Read("knockoutOnly", profile.knockoutOnly);
    node.Read("submissionOnly", profile.submissionOnly);
    node.Read("terminalExitMode", profile.terminalExitMode);
    profile.requiredSourceInteraction = FindLink(node, "requiredSourceInteraction");
    profile.nextInteraction = FindLink(node, "nextInteraction");
    profile.knockoutInteraction = FindLink(node, "knockoutInteraction");
    if (node.Has("physics")) {
        ReadPhysics(node["physics"], profile.physics);
    }
}

const Profile* PairedInteractionLibrary::FindLink(const DataNode& node, std::string_view key) const {
    // A missing key means no link, whereas a name that matches nothing is an error. With duplicate
    // names the first profile in the document is taken.
    if (!node.Has(key)) {
        return nullptr;
    }
    const auto name = node[key].As<std::string>();
    const auto found = std::ranges::find(_profiles, name, &Profile::name);
    if (found == _profiles.end()) {
        node[key].Fail("there is no interaction named '" + name + "'");
    }
    return &*found;
}

const PairedInteractionLibrary& FighterInteractions() {
    // The language runs this initialisation once, even with several threads. If loading throws,
    // the next call tries again.
    static const PairedInteractionLibrary Library(DataNode::Load("fighter/interactions.json"));
    return Library;
}

} // namespace Varkos::Fighter
