/*
 * Builds the shared attack profile from its JSON asset on first use. Each strike is read in
 * layers: values from its name and clip, then the file's defaults, then its own fields. Tolerances
 * and times in seconds gather in a separate tuning struct and are turned into ranges and
 * normalized times once both layers are in. The profile holds only pointers to the strikes, which
 * the book beside it owns, so the two must live together.
 */
#include "presentation/fighter/data/data_node.h"
#include "presentation/fighter/data/fighter_assets.h"
#include "presentation/fighter/motion/fighter_motion.h"
#include "presentation/fighter/strike/fighter_attack_profile.h"

#include <deque>

namespace Varkos::Fighter {
namespace {

/// The fields that are authored in seconds, or as a value and a tolerance.
struct StrikeTuning {
    // These values hold only when neither the defaults nor the strike gives the key.
    float distance = 0.8f;
    float distanceTolerance = 0.1f;
    float aimLead = 0.15f;
    float aimRelease = 0.15f;
};

// Runs once for the defaults and once for the strike. Since Read leaves a field alone when its key
// is absent, the second run changes only what the strike itself states.
void ReadFields(const DataNode& node, AttackDefinition& definition, StrikeTuning& tuning) {
    node.Read("displayName", definition.displayName);
    node.Read("layer", definition.layer);
    node.Read("movement", definition.movement.mode);
    node.Read("forwardTravel", definition.movement.forwardTravelToContact);
    node.Read("part", definition.attackingBodyPart);
    node.Read("footContact", definition.footIK.contactPoint);
    node.Read("footOffset", definition.footIK.contactLocalOffset);
    node.Read("bendWeight", definition.bendPlane.weight);
    node.Read("target", definition.target);
    node.Read("targetOffset", definition.targetLocalOffset);
    // An absent key keeps whatever the defaults set.
    if (node.Has("bigManTarget")) {
        definition.bigManTarget = node["bigManTarget"].As<HitTarget>();
    }
    node.Read("bigManScale", definition.bigManScale);
    node.Read("bigManBand", definition.bigManBand);
    node.Read("missShort", definition.missShort);
    node.Read("speed", definition.animationSpeed);
    node.Read("maxIKCorrection", definition.maxIKCorrection);
    node.Read("missHoldsLift", definition.missHoldsLift);
    node.Read("push", definition.hitReaction.velocityChange);
    node.Read("unPin", definition.hitReaction.unPin);
    node.Read("flinch", definition.hitReaction.flinch);
    node.Read("knockoutPartsGuard", definition.hitReaction.knockoutPartsGuard);
    node.Read("knockoutRelease", definition.hitReaction.knockoutRelease);
    node.Read("knockoutApproach", definition.hitReaction.knockoutApproach);
    node.Read("knockoutOtherHand", definition.hitReaction.knockoutOtherHand);
    node.Read("knockoutElbow", definition.hitReaction.knockoutElbow);
    node.Read("smallerManRelease", definition.hitReaction.smallerManRelease);
    node.Read("smallerManApproach", definition.hitReaction.smallerManApproach);
    node.Read("hitStop", definition.effects.hitStop.duration);
    node.Read("distance", tuning.distance);
    node.Read("distanceTolerance", tuning.distanceTolerance);
    node.Read("aimLead", tuning.aimLead);
    node.Read("aimRelease", tuning.aimRelease);
}

FighterAttack ReadAttack(const DataNode& node, const DataNode& defaults) {
    FighterAttack attack{.name = node["name"].As<std::string>()};
    attack.clip = &node["name"].Lookup(FighterClip);
    if (node.Has("effect")) {
        attack.impactEffect = &node["effect"].Lookup(ImpactEffect);
    }
    AttackDefinition& definition = attack.definition;
    // "displayName" may replace the shown name later, but no key changes the state name, which
    // stays equal to the strike's name.
    definition.displayName = definition.stateName = attack.name;
    definition.contactTime = attack.clip->NormalizedMark("contact");
    // This must follow the contact time, which it takes, and precede ReadFields, which writes the
    // hit stop into the same settings; later, it would wipe that value.
    definition.effects = AttackEffectsSettings::Create(definition.contactTime);

    StrikeTuning tuning;
    ReadFields(defaults, definition, tuning);
    ReadFields(node, definition, tuning);
    // Distance and tolerance are joined only now, so a strike may give one and inherit the other.
    definition.attackDistance = AttackDistanceRange::Around(tuning.distance, tuning.distanceTolerance);
    // Dividing by the clip's length turns seconds into normalized time. With contact at 0.4 in a
    // 1.5 s clip, a lead and release of 0.15 s are 0.1 each, so the correction runs from 0.3 to
    // 0.5. The bounds keep it within the clip. The strike's speed does not enter, so these are
    // seconds of the clip at its own pace.
    definition.ikStart = std::max(0.0f, definition.contactTime - tuning.aimLead / attack.clip->Length());
    definition.ikEnd = std::min(1.0f, definition.contactTime + tuning.aimRelease / attack.clip->Length());
    definition.hitReaction.enabled = true;
    definition.Clamp();
    return attack;
}

/// The profile, with the strikes that it points to.
struct StrikeBook {
    explicit StrikeBook(const DataNode& file) {
        file["knockout"].Read("impulseMultiplier", profile.knockout.impulseMultiplier);
        file["knockout"].Read("maxHitKO", profile.knockout.maxHitKO);
        profile.impactEffect = &file["impactEffect"].Lookup(ImpactEffect);
        profile.evadeImpactEffect = &file["evadeImpactEffect"].Lookup(ImpactEffect);
        for (const DataNode& node : file.Items("attacks")) {
            // The strike is stored first and the profile gets its address, in the order of the
            // file.
            profile.attacks.push_back(&attacks.emplace_back(ReadAttack(node, file["defaults"])));
        }
    }

    // A deque keeps its elements in place as it grows at the end; a vector would move them and
    // break the profile's pointers. Copying a book would likewise leave the new profile pointing
    // into the old book.
    std::deque<FighterAttack> attacks;
    FighterAttackProfile profile;
};

} // namespace

const FighterAttackProfile& StandardAttackProfile() {
    static const StrikeBook Book{DataNode::Load("fighter/strikes.json")};
    return Book.profile;
}

} // namespace Varkos::Fighter
