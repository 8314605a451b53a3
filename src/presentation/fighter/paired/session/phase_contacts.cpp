/*
 * Pulls limbs to the phase's contact points through IK. `BeginPhase` records every target pose at
 * the start, and `Apply` then works on one fighter at a time, using either the recorded pose or
 * the present one.
 */
#include "presentation/fighter/paired/session/phase_contacts.h"

#include "platform/scene/transform.h"
#include "presentation/fighter/paired/actor/limb_contact.h"

namespace Varkos::Fighter {

void PhaseContacts::BeginPhase() {
    _capturedTargets.clear();
    for (const PairedIKContact& contact : _session.Phase().ikContacts) {
        // Recorded even for contacts that follow their target, so that the indices match those of
        // `ikContacts` in `Apply`.
        _capturedTargets.push_back(ResolveTargetPose(contact));
    }
}

void PhaseContacts::Apply(PairedActor actor, float phaseTime) const {
    PairedFighter& fighter = _session.Fighter(actor);
    // Comes before the early return, so a triggered knockout also clears the contacts of the frame
    // before.
    fighter.ResetIk();
    if (_session.knockout.IsTriggered()) {
        return;
    }
    const PairedInteractionPhase& phase = _session.Phase();
    const float clipTime = phase.animations[actor].ClipTime(phaseTime);
    for (std::size_t i = 0; i < phase.ikContacts.size(); ++i) {
        const PairedIKContact& contact = phase.ikContacts[i];
        // Contacts of the other fighter get zero weight and are skipped, but `i` still counts
        // them.
        const float weight = contact.sourceActor == actor ? contact.EvaluateWeight(clipTime) : 0.0f;
        if (weight > 0.0f) {
            const float scale = fighter.PairScaleWith(_session.Fighter(contact.targetActor));
            const RigidPose target = contact.followTarget ? ResolveTargetPose(contact) : _capturedTargets[i];
            LimbContact{contact, target, weight, contact.maxCorrection * scale}.Apply(fighter);
        }
    }
}

RigidPose PhaseContacts::ResolveTargetPose(const PairedIKContact& contact) const {
    const PairedFighter& fighter = _session.Fighter(contact.targetActor);
    // Multiplied on the right, so the offset turns in the target's own axes and follows its
    // rotation.
    return {fighter.Resolve(contact),
            fighter.PointOf(contact.target).Rotation() * FromEuler(contact.targetLocalEulerOffset)};
}

} // namespace Varkos::Fighter
