/*
 * Turns one phase node of the interactions document into a phase ready to be checked. Settings are
 * read in two layers, first from a named preset and then from the phase itself. The clips come
 * next, because the times of contacts, impacts and sounds are worked out from their lengths and
 * marks. Times leave here as fractions of a whole clip and are not clamped; a missing clip or mark
 * fails at the node that names it.
 */
#include "presentation/fighter/paired/data/paired_phase_reader.h"

#include "presentation/fighter/data/data_node.h"
#include "presentation/fighter/data/fighter_assets.h"
#include "presentation/fighter/motion/fighter_motion.h"
#include "presentation/fighter/paired/data/paired_names.h"

namespace Varkos::Fighter {

namespace {

void ReadAlignment(const DataNode& node, PairedAlignmentSettings& alignment) {
    node.Read("anchor", alignment.anchor);
    node.Read("moveActors", alignment.moveActors);
    node.Read("usePhysicalAnchor", alignment.usePhysicalAnchor);
    node.Read("initiatorScaleWeight", alignment.initiatorScaleWeight);
    node.Read("sizeDifferenceWeight", alignment.sizeDifferenceWeight);
    node.Read("initiatorLocalPosition", alignment.localPoses.initiator.position);
    node.Read("initiatorLocalYaw", alignment.localPoses.initiator.yaw);
    node.Read("initiatorEntryLateralOffset", alignment.initiatorEntryLateralOffset);
    node.Read("partnerLocalPosition", alignment.localPoses.partner.position);
    node.Read("partnerLocalYaw", alignment.localPoses.partner.yaw);
    node.Read("settleDuration", alignment.settleDuration);
    ReadMotion(node, alignment.motion);
}

/// All that a preset may hold.
void ReadSettings(const DataNode& node, PairedInteractionPhase& phase) {
    // Runs once for the preset and once for the phase, on the same object, so what the phase
    // states itself wins.
    node.Read("displayName", phase.displayName);
    node.Read("type", phase.type);
    node.Read("animationSpeed", phase.animationSpeed);
    node.Read("enterBlendDuration", phase.enterBlendDuration);
    node.Read("nextInteractionBlendDuration", phase.nextInteractionBlendDuration);
    node.Read("transitionStabilizationDuration", phase.transitionStabilizationDuration);
    node.Read("puppetMode", phase.puppetMode);
    node.Read("enableMutualCollisions", phase.enableMutualCollisions);
    node.Read("loop", phase.loop);
    node.Read("holdAfterAnimation", phase.holdAfterAnimation);
    node.Read("nextPhaseIndex", phase.nextPhaseIndex);
    // One key serves both roles: the two clips get the same range and the same root motion flag.
    for (PairedActor actor : BothActors) {
        node.Read("clipRange", phase.animations[actor].clipRange);
        node.Read("applyRootMotion", phase.animations[actor].applyRootMotion);
    }
    if (node.Has("alignment")) {
        ReadAlignment(node["alignment"], phase.alignment);
    }
    if (node.Has("lookAt")) {
        // The mere presence of the node turns the override on. It replaces both numbers together,
        // so a phase cannot change the weight and keep its preset's blend time.
        phase.lookAt = {true, node["lookAt"]["weight"].As<float>(), node["lookAt"]["blendDuration"].As<float>()};
    }
}

void ReadClips(const DataNode& node, PairedInteractionPhase& phase) {
    for (PairedActor actor : BothActors) {
        // The document names the pair, and the role completes the name: "Choke" stands for
        // "Choke.Initiator" and "Choke.Partner". Both must exist.
        const std::string name = node.As<std::string>() + "." + std::string(EnumName(actor));
        phase.animations[actor].clip = FighterClips().Find(name);
        if (!phase.animations[actor].clip) {
            node.Fail("there is no clip named '" + name + "'");
        }
    }
    const PairedActorAnimation& lead = phase.animations.initiator;
    // The initiator's clip alone sets the length. A clip of 2 seconds played from 0.25 to 0.75
    // gives 1 second. The range must therefore have been read before this.
    phase.duration = lead.clip->Length() * (lead.clipRange.End() - lead.clipRange.Start());
}

/// The normalized time of the mark that the node names.
float ReadMark(const DataNode& node, const AnimationClip& clip) {
    const auto mark = node.As<std::string>();
    // Tested before the lookup, so that a misspelt mark is reported with the clip's name.
    if (!clip.HasMark(mark)) {
        node.Fail("clip '" + clip.Name() + "' has no mark '" + mark + "'");
    }
    return clip.NormalizedMark(mark);
}

/// The target is on the other fighter unless the node says otherwise.
void ReadTarget(const DataNode& node, PairedActor source, PairedTarget& target) {
    // The default goes in before the read that may replace it. The caller must have read the
    // source by then, or the wrong fighter becomes the target.
    target.targetActor = Other(source);
    node.Read("targetActor", target.targetActor);
    node["target"].To(target.target);
    node.Read("offset", target.targetLocalOffset);
    node.Read("followTarget", target.followTarget);
}

PairedIKContact ReadContact(const DataNode& node, const PairedInteractionPhase& phase) {
    PairedIKContact contact;
    node.Read("source", contact.sourceActor);
    node["effector"].To(contact.effector);
    ReadTarget(node, contact.sourceActor, contact);
    node.Read("footPoint", contact.footIK.contactPoint);
    node.Read("footOffset", contact.footIK.contactLocalOffset);
    node.Read("eulerOffset", contact.targetLocalEulerOffset);
    node.Read("correctRotation", contact.correctRotation);
    node.Read("maxCorrection", contact.maxCorrection);
    node.Read("guideLimb", contact.guideLimb);

    const std::vector<DataNode> seconds = node.Items("seconds");
    // The order of these pointers is the order of the numbers in the document.
    const std::array times{&contact.startTime, &contact.fullWeightTime, &contact.releaseTime, &contact.endTime};
    if (seconds.size() != times.size()) {
        node.Fail("'seconds' must be [start, full weight, release, end]");
    }
    // Dividing by the whole clip's length, not the played part's, gives the scale that
    // EvaluateWeight expects: 0.5 seconds into a 2 second clip is 0.25. The source must be known
    // first, since the two clips may differ in length.
    for (std::size_t i = 0; i < times.size(); ++i) {
        *times[i] = seconds[i].As<float>() / phase.animations[contact.sourceActor].clip->Length();
    }
    return contact;
}

PairedImpact ReadImpact(const DataNode& node, const PairedInteractionPhase& phase) {
    PairedImpact impact;
    // The mark serves twice, as the name shown in fault messages and as the moment of contact.
    node["mark"].To(impact.displayName);
    node.Read("source", impact.sourceActor);
    node["with"].To(impact.attackingBodyPart);
    ReadTarget(node, impact.sourceActor, impact);
    impact.contactTime = ReadMark(node["mark"], *phase.animations[impact.sourceActor].clip);
    // The phase keeps the address and does not own the effect, which has to outlive it.
    impact.effect = &node["effect"].Lookup(ImpactEffect);

    // The slow motion starts on the very frame of the blow, while the clips still hold the contact.
    impact.effects = AttackEffectsSettings::Create(impact.contactTime);
    impact.effects.hitStop.hitStopTime = impact.contactTime;
    node.Read("hitStop", impact.effects.hitStop.duration);

    // The reaction is on when a push is given, even one of zero; "unPin" alone does not enable it.
    impact.reaction.enabled = node.Has("push");
    node.Read("push", impact.reaction.velocityChange);
    node.Read("unPin", impact.reaction.unPin);
    return impact;
}

} // namespace

// The order matters: preset, own settings, clips, then whatever is timed by the clips. ReadContact
// and ReadImpact dereference the clips without a test and rely on ReadClips having failed if one
// was missing.
PairedInteractionPhase ReadPairedPhase(const DataNode& node, const DataNode& document) {
    PairedInteractionPhase phase;
    if (node.Has("preset")) {
        ReadSettings(document["presets"][node["preset"].As<std::string>()], phase);
    }
    ReadSettings(node, phase);
    ReadClips(node["clips"], phase);
    for (const DataNode& contact : node.Items("ikContacts")) {
        phase.ikContacts.push_back(ReadContact(contact, phase));
    }
    for (const DataNode& impact : node.Items("impacts")) {
        phase.impacts.push_back(ReadImpact(impact, phase));
    }
    for (const DataNode& sound : node.Items("sounds")) {
        // Sounds have no source of their own, so their marks are looked up in the initiator's
        // clip.
        phase.sounds.push_back(
            {&sound["effect"].Lookup(ImpactEffect), ReadMark(sound["mark"], *phase.animations.initiator.clip)});
    }
    return phase;
}

void ReadMotion(const DataNode& owner, FighterMotionSettings& motion) {
    // Without the node the settings stay as they are, so a phase keeps the motion that its preset
    // gave.
    if (!owner.Has("motion")) {
        return;
    }
    const DataNode node = owner["motion"];
    node.Read("moveSpeed", motion.moveSpeed);
    node.Read("rotationSpeed", motion.rotationSpeed);
    node.Read("positionTolerance", motion.positionTolerance);
    node.Read("angleTolerance", motion.angleTolerance);
    node.Read("timeout", motion.timeout);
}

} // namespace Varkos::Fighter
