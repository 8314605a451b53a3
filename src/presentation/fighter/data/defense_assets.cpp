/*
 * Builds the shared defence profile from its JSON asset on first use. Each reaction starts from
 * its clip's response mark, takes the file's defaults, then its own fields over them, and is
 * clamped last. Effects and strikes are found by name and kept as pointers into data that lives as
 * long as the program. Naming a strike loads the attack profile, so loading that profile must not
 * in turn ask for this one.
 */
#include "presentation/fighter/data/data_node.h"
#include "presentation/fighter/data/fighter_assets.h"
#include "presentation/fighter/defense/fighter_defense_profile.h"
#include "presentation/fighter/motion/fighter_motion.h"
#include "presentation/fighter/strike/fighter_attack_profile.h"

namespace Varkos::Fighter {
namespace {

/// A set of flags is a list of their names; `flags` has them from the lowest bit up.
template <class Mask>
void ReadMask(const DataNode& node, std::string_view key, std::initializer_list<std::string_view> flags, Mask& mask) {
    // A list replaces the whole mask and is not merged with the defaults; an empty list clears it.
    if (node.Has(key)) {
        unsigned bits = 0;
        for (const DataNode& flag : node.Items(key)) {
            // The position in `flags` is the bit number: "High" and "Low" give 1 | 4 = 5. The
            // names must therefore stay in the order of the mask's bits.
            bits |= 1u << flag.IndexAmong(flags);
        }
        mask = static_cast<Mask>(bits);
    }
}

// The result points into the static attack profile, so a reaction may keep it, and
// DefenseReactionDefinition::Answers can compare strikes by address.
const FighterAttack* FindAttack(const DataNode& name) {
    for (const FighterAttack* attack : StandardAttackProfile().attacks) {
        if (attack->name == name.As<std::string>()) {
            return attack;
        }
    }
    name.Fail("there is no such strike");
}

void ReadFields(const DataNode& node, DefenseReactionDefinition& definition) {
    node.Read("type", definition.reactionType);
    node.Read("layer", definition.layer);
    ReadMask(node, "zones", {"High", "Middle", "Low"}, definition.zones);
    ReadMask(node, "sides", {"Left", "Right", "Center"}, definition.incomingSides);
    ReadMask(node, "limbs", {"Fists", "Elbows", "Knees", "Feet", "Head"}, definition.incomingAttacks);
    for (const DataNode& name : node.Items("against")) {
        // This appends, so strikes named in the defaults stay beside those named by the reaction
        // itself.
        definition.specificAttacks.push_back(FindAttack(name));
    }
    node.Read("contactPolicy", definition.contactPolicy);
    node.Read("contactPart", definition.contactPart);
    node.Read("contactOffset", definition.contactLocalOffset);
    node.Read("speed", definition.animationSpeed);
    node.Read("clipRange", definition.clipRange);
    node.Read("blendIn", definition.blendIn);
    node.Read("blendOut", definition.blendOut);
    node.Read("rootMotion", definition.applyRootMotion);
}

FighterDefenseReaction ReadReaction(const DataNode& node, const DataNode& defaults) {
    FighterDefenseReaction reaction{.name = node["name"].As<std::string>()};
    DefenseReactionDefinition& definition = reaction.definition;
    definition.displayName = definition.stateName = reaction.name;
    reaction.clip = &node["name"].Lookup(FighterClip);
    // No key overrides this mark; only Clamp can move it, into the clip range.
    definition.responseTime = reaction.clip->NormalizedMark("response");
    ReadFields(defaults, definition);
    ReadFields(node, definition);
    // Clamping waits for both reads, because the clip range that bounds the response time may come
    // from either.
    definition.Clamp();
    return reaction;
}

FighterDefenseProfile ReadProfile(const DataNode& file) {
    FighterDefenseProfile profile{.defaultBlockImpactEffect = &file["blockImpactEffect"].Lookup(ImpactEffect)};
    for (const DataNode& node : file.Items("reactions")) {
        // The defaults are looked up per reaction, so a file without reactions may omit them.
        profile.reactions.push_back(ReadReaction(node, file["defaults"]));
    }
    return profile;
}

} // namespace

const FighterDefenseProfile& StandardDefenseProfile() {
    static const FighterDefenseProfile Profile = ReadProfile(DataNode::Load("fighter/defenses.json"));
    return Profile;
}

} // namespace Varkos::Fighter
